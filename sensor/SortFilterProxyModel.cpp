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

bool CSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant leftData = sourceModel()->data(left, Qt::DisplayRole);
    const QVariant rightData = sourceModel()->data(right, Qt::DisplayRole);
    const int iColumn = left.column();
    if (!pSortType || iColumn < 0 || iColumn >= iSortCount)
        return leftData.toString() < rightData.toString();
    return compResult(leftData, rightData, pSortType[iColumn]);
}
