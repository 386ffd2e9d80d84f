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
    for (const QString& strText : texts)
        row.append(new QStandardItem(strText));
    appendRow(row);
    rowMap.emplace(uKey, row);
    return true;
}

void CStringGridModel::updateItem(Row* poRow, const QStringList& texts)
{
    if (!poRow)
        return;
    const int iCount = qMin(poRow->size(), texts.size());
    for (int i = 0; i < iCount; ++i) {
        QStandardItem* poItem = poRow->at(i);
        if (poItem && poItem->data(Qt::DisplayRole).toString() != texts.at(i))
            poItem->setData(texts.at(i), Qt::DisplayRole);
    }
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
