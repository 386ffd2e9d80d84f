#include "sensor/StringGridModel.h"

CStringGridModel::CStringGridModel(QObject* poParent)
    : QStandardItemModel(poParent)
{
}

bool CStringGridModel::addItem(unsigned int uKey, const QStringList& texts)
{
    if (rowMap.count(uKey))
        return false;
    Row row;
    row.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QStandardItem* poItem = new QStandardItem(texts.at(i));
        const QVariant key = keyOf(i, texts.at(i));
        if (key.isValid())
            poItem->setData(key, CSortFilterProxyModel::SORT_KEY_ROLE);
        row.append(poItem);
    }
    appendRow(row);
    rowMap.emplace(uKey, row);
    return true;
}

void CStringGridModel::updateItem(Row* poRow, const QStringList& texts)
{
    if (!poRow)
        return;
    const int iCount = qMin(poRow->size(), texts.size());
    for (int i = 0; i < iCount; ++i)
        setCellText(poRow->at(i), i, texts.at(i));
}

bool CStringGridModel::setCellText(QStandardItem* poItem, int iColumn, const QString& strText)
{
    if (!poItem || poItem->data(Qt::DisplayRole).toString() == strText)
        return false;
    // The key first: the text's change is what views and the proxy react to.
    poItem->setData(keyOf(iColumn, strText), CSortFilterProxyModel::SORT_KEY_ROLE);
    poItem->setData(strText, Qt::DisplayRole);
    return true;
}

void CStringGridModel::setColumnSortType(const CSortFilterProxyModel::SORT_T* poTypes, int iCount)
{
    pSortType = poTypes;
    iSortCount = poTypes ? iCount : 0;
}

QVariant CStringGridModel::keyOf(int iColumn, const QString& strText) const
{
    if (!pSortType || iColumn < 0 || iColumn >= iSortCount)
        return QVariant();
    return CSortFilterProxyModel::sortKey(strText, pSortType[iColumn]);
}

void CStringGridModel::deleteItem(unsigned int uKey)
{
    RowMap::iterator it = rowMap.find(uKey);
    if (it == rowMap.end())
        return;
    if (!it->second.isEmpty() && it->second.first())
        removeRow(it->second.first()->row());
    rowMap.erase(it);
}

void CStringGridModel::deleteAll()
{
    removeRows(0, rowCount());
    rowMap.clear();
}
