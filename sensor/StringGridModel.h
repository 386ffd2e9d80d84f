#pragma once

#include <map>

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QVariant>

#include "sensor/CellText.h"
#include "sensor/SortFilterProxyModel.h"

// One text cell of the grid. Beside its text it holds the numeric key that number columns sort
// by, as a member rather than a role, so that the sort proxy reads it without a QVariant
// round trip through the model. A new text written through setData drops the key (the sort
// then compares the texts) until the grid sets the key of that text.
class CGridCell : public QStandardItem
{
public:
    enum { Type = QStandardItem::UserType + 1 };

    explicit CGridCell(const QString& strText = QString(), const QVariant& sortKey = QVariant());

    int type() const override { return Type; }
    QStandardItem* clone() const override;
    QVariant data(int iRole = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int iRole = Qt::UserRole + 1) override;

    // Invalid for a placeholder, a text that is not a number, or a text column.
    const QVariant& sortKey() const { return key; }
    // The key as a number, for the sort: false without a key.
    bool realKey(double* pdKey) const
    {
        *pdKey = dKey;
        return bKey;
    }
    bool intKey(qlonglong* pllKey) const
    {
        *pllKey = llKey;
        return bKey;
    }
    // Writes text and key together; signals as setData does (once, for the text).
    void setTextAndKey(const QString& strText, const QVariant& sortKey);
    // For a batch whose owner announces it (the grid's signals blocked): writes text and key
    // when the text differs from the one shown; false when it was shown already (the key then
    // stays).
    bool replaceText(const SCellText& text);

    // The value shown (the display and edit role).
    QVariant shown() const { return shortText.held() ? QVariant(shortText.toString()) : display; }
    // Whether the shown value equals the text as a variant (a string compared directly).
    bool showsText(const QString& strText) const;
    // Whether the shown value reads as the text.
    bool shownAsText(const QString& strText) const;

private:
    void setKey(const QVariant& sortKey);
    void show(const QVariant& value);
    void showText(const QString& strText);

    // The display role is held here rather than in the item's role list: a table refresh
    // writes thousands of texts while the grid's signals are blocked, and this saves the
    // list search and the change notification nobody can receive. A short text is held in
    // place (display then stays empty), so that the refresh compares and writes it without
    // reaching the characters of another string.
    QVariant display;
    SShortText shortText;
    QVariant key;
    // The key decoded once, as the sort compares it many times.
    bool bKey = false;
    double dKey = 0.0;
    qlonglong llKey = 0;
};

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
    // Writes one cell's text and its sort key (by the column's sort kind); false when the text
    // was already there.
    bool setCellText(QStandardItem* poItem, int iColumn, const QString& strText);
    // The same with the key already made by sortKeyOf for that column and text.
    bool setCellText(QStandardItem* poItem, const QString& strText, const QVariant& sortKey);
    // The same inside a batch the caller announces itself while the grid's signals are
    // blocked (see CGridCell::replaceText).
    bool setCellTextInBatch(QStandardItem* poItem, const SCellText& text);
    // The sort key a text gets in a column.
    QVariant sortKeyOf(int iColumn, const QString& strText) const;
    // The owner's sort kind per column (iCount entries); the array must outlive the grid's use.
    void setColumnSortType(const CSortFilterProxyModel::SORT_T* poTypes, int iCount);
    void deleteItem(unsigned int uKey);
    void deleteAll();

    // The grid cell at a source index; null when the index holds another kind of item.
    const CGridCell* cellAt(const QModelIndex& index) const;
    // The same by position; inline, as the sort proxy calls it for every row of a re-sort.
    const CGridCell* cellAt(int iRow, int iColumn) const { return asGridCell(item(iRow, iColumn)); }

    RowMap& rows() { return rowMap; }
    int keyCount() const { return static_cast<int>(rowMap.size()); }
    // Changes whenever a keyed row is added or deleted, or rows are inserted, removed, moved
    // or reordered, so that an owner holding pointers to the rows' items and their positions
    // can tell whether they still stand.
    quint64 rowGeneration() const { return ullRowGeneration; }

private:
    static const CGridCell* asGridCell(const QStandardItem* poItem)
    {
        return poItem && poItem->type() == CGridCell::Type ? static_cast<const CGridCell*>(poItem) : nullptr;
    }
    // Key first, then the text: the text's change is what views and the proxy react to.
    static void writeCell(QStandardItem* poItem, const QString& strText, const QVariant& sortKey);

    RowMap rowMap;
    quint64 ullRowGeneration = 0;
    const CSortFilterProxyModel::SORT_T* pSortType = nullptr;
    int iSortCount = 0;
};
