#pragma once

#include <map>

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include "sensor/SortFilterProxyModel.h"

// A grid of text cells that also finds its rows by an unsigned key (the MMSI).
class CStringGridModel : public QStandardItemModel
{
    Q_OBJECT

public:
    typedef QList<QStandardItem*> Row;
    typedef std::map<unsigned int, Row> RowMap;

    explicit CStringGridModel(QObject* poParent = nullptr);

    // Appends a row of one item per text under the key; a key already present is refused.
    bool addItem(unsigned int uKey, const QStringList& texts);
    // Writes the texts into the row's items, position by position; unchanged texts are left
    // alone so that views and the sort proxy see only real changes.
    void updateItem(Row* poRow, const QStringList& texts);
    // Writes one cell's text and its sort key (by the column's sort kind).
    bool setCellText(QStandardItem* poItem, int iColumn, const QString& strText);
    // The owner's sort kind per column (iCount entries); the array must outlive the grid's use.
    void setColumnSortType(const CSortFilterProxyModel::SORT_T* poTypes, int iCount);
    void deleteItem(unsigned int uKey);
    void deleteAll();

    RowMap& rows() { return rowMap; }
    int keyCount() const { return static_cast<int>(rowMap.size()); }

private:
    QVariant keyOf(int iColumn, const QString& strText) const;

    RowMap rowMap;
    const CSortFilterProxyModel::SORT_T* pSortType = nullptr;
    int iSortCount = 0;
};
