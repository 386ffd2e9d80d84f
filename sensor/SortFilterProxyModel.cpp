#include "sensor/SortFilterProxyModel.h"

namespace {

bool placeholder(const QVariant& value)
{
    const QString strText = value.toString();
    return strText == QLatin1String("--") || strText == QLatin1String("N/A");
}

} // namespace

CSortFilterProxyModel::CSortFilterProxyModel(QObject* poParent)
    : QSortFilterProxyModel(poParent)
    , pSortType(nullptr)
    , iSortCount(0)
{
}

void CSortFilterProxyModel::setColumnSortType(const SORT_T* poTypes, int iCount)
{
    pSortType = poTypes;
    iSortCount = poTypes ? iCount : 0;
}

bool CSortFilterProxyModel::compResult(const QVariant& left, const QVariant& right, SORT_T eType)
{
    if (placeholder(left))
        return false;
    if (placeholder(right))
        return true;
    bool bLeftOk = false;
    bool bRightOk = false;
    switch (eType) {
    case SORT_T_REAL: {
        const double dLeft = left.toString().toDouble(&bLeftOk);
        const double dRight = right.toString().toDouble(&bRightOk);
        if (!bLeftOk)
            return false;
        if (!bRightOk)
            return true;
        return dLeft < dRight;
    }
    case SORT_T_INT: {
        const qlonglong llLeft = left.toString().toLongLong(&bLeftOk);
        const qlonglong llRight = right.toString().toLongLong(&bRightOk);
        if (!bLeftOk)
            return false;
        if (!bRightOk)
            return true;
        return llLeft < llRight;
    }
    default:
        return left.toString() < right.toString();
    }
}

QVariant CSortFilterProxyModel::sortKey(const QString& strText, SORT_T eType)
{
    if (placeholder(strText))
        return QVariant();
    bool bOk = false;
    if (eType == SORT_T_REAL) {
        const double dValue = strText.toDouble(&bOk);
        return bOk ? QVariant(dValue) : QVariant();
    }
    if (eType == SORT_T_INT) {
        const qlonglong llValue = strText.toLongLong(&bOk);
        return bOk ? QVariant(llValue) : QVariant();
    }
    return QVariant();
}

bool CSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int iKeyColumn = left.column();
    if (pSortType && iKeyColumn >= 0 && iKeyColumn < iSortCount && pSortType[iKeyColumn] != SORT_T_VARIANT) {
        // Both cells numbers: their keys decide as the texts would.
        const QVariant leftKey = sourceModel()->data(left, SORT_KEY_ROLE);
        const QVariant rightKey = sourceModel()->data(right, SORT_KEY_ROLE);
        if (leftKey.isValid() && rightKey.isValid()) {
            if (pSortType[iKeyColumn] == SORT_T_INT)
                return leftKey.toLongLong() < rightKey.toLongLong();
            return leftKey.toDouble() < rightKey.toDouble();
        }
    }
    const QVariant leftData = sourceModel()->data(left, Qt::DisplayRole);
    const QVariant rightData = sourceModel()->data(right, Qt::DisplayRole);
    const int iColumn = left.column();
    if (!pSortType || iColumn < 0 || iColumn >= iSortCount)
        return leftData.toString() < rightData.toString();
    return compResult(leftData, rightData, pSortType[iColumn]);
}
