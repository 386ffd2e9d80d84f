/*
 * Sorts rows by column type: number columns by numeric keys, other columns by their display text.
 * A comparison tries the cheapest source first: the keys held for one column, then the keys in the
 * grid's cells or, for another source model, in its key role, and finally the parsed text.
 * holdKeys needs the source model and the column types set beforehand. The held keys are a
 * snapshot by source row, so they must be dropped or taken again when rows or values change.
 */
#include "sensor/SortFilterProxyModel.h"

#include "sensor/StringGridModel.h"

namespace {

// Texts that stand for a missing value; compResult places them after real values.
bool placeholder(const QVariant& value)
{
    const QString strText = value.toString();
    return strText == QLatin1String("--") || strText == QLatin1String("N/A");
}

// With both keys present they decide, as the texts they were made from would.
bool keysDecide(const QVariant& leftKey, const QVariant& rightKey, CSortFilterProxyModel::SORT_T eType, bool* pbLess)
{
    // With a key missing on either side, pbLess stays untouched and the caller compares the texts,
    // where the placeholder rule applies.
    if (!leftKey.isValid() || !rightKey.isValid())
        return false;
    // Integers are compared as such because a double is exact only up to 2^53.
    if (eType == CSortFilterProxyModel::SORT_T_INT)
        *pbLess = leftKey.toLongLong() < rightKey.toLongLong();
    else
        *pbLess = leftKey.toDouble() < rightKey.toDouble();
    return true;
}

} // namespace

CSortFilterProxyModel::CSortFilterProxyModel(QObject* poParent)
    : QSortFilterProxyModel(poParent)
    , pSortType(nullptr)
    , iSortCount(0)
    , pGrid(nullptr)
    , iHeldColumn(-1)
{
}

// The table is kept by pointer and not copied, so it must outlive its use here. A null table makes
// every column sort as text.
void CSortFilterProxyModel::setColumnSortType(const SORT_T* poTypes, int iCount)
{
    pSortType = poTypes;
    iSortCount = poTypes ? iCount : 0;
}

void CSortFilterProxyModel::setSourceModel(QAbstractItemModel* poModel)
{
    // The held keys belong to rows of the old model, so they go before the base class can compare
    // rows of the new one.
    dropKeys();
    pGrid = qobject_cast<const CStringGridModel*>(poModel);
    QSortFilterProxyModel::setSourceModel(poModel);
}

// Reads one column's keys into an array ahead of a sort. When it returns early no keys are held,
// and lessThan takes its slower paths.
void CSortFilterProxyModel::holdKeys(int iColumn)
{
    dropKeys();
    if (!pGrid || sourceModel() != pGrid || iColumn < 0 || iColumn >= pGrid->columnCount())
        return;
    // Only number columns sort by keys.
    if (!pSortType || iColumn >= iSortCount || pSortType[iColumn] == SORT_T_VARIANT)
        return;
    const int iRows = pGrid->rowCount();
    heldKeys.resize(static_cast<size_t>(iRows));
    for (int iRow = 0; iRow < iRows; ++iRow) {
        const CGridCell* poCell = pGrid->cellAt(iRow, iColumn);
        SHeldKey& held = heldKeys[static_cast<size_t>(iRow)];
        held = SHeldKey{false, 0.0, 0};
        if (poCell) {
            held.bKey = poCell->realKey(&held.dKey);
            poCell->intKey(&held.llKey);
        }
    }
    iHeldColumn = iColumn;
    bHeldInt = pSortType[iColumn] == SORT_T_INT;
}

void CSortFilterProxyModel::dropKeys()
{
    heldKeys.clear();
    iHeldColumn = -1;
}

// A placeholder on the left is never less, and one on the right is greater than any real value:
// "5" against "--" is true, the reverse false. Two placeholders give false both ways and so count
// as equal, which keeps the order consistent for the sort. Unparsable numbers follow the same
// rule.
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
        // Numeric order puts 9 before 10, where text order would do the opposite.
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

// An invalid result means "no key" and sends the comparison to the texts. "12.5" in an integer
// column gives none, as toLongLong rejects the fraction.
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
    const int iColumn = left.column();
    // The held keys first: a re-sort comes here many times per row.
    if (iHeldColumn >= 0 && iColumn == iHeldColumn && left.model() == pGrid && right.model() == pGrid) {
        const size_t uLeft = static_cast<size_t>(left.row());
        const size_t uRight = static_cast<size_t>(right.row());
        // Rows beyond the snapshot, or without a key, fall through to the slower comparison.
        if (uLeft < heldKeys.size() && uRight < heldKeys.size() && heldKeys[uLeft].bKey && heldKeys[uRight].bKey) {
            if (bHeldInt)
                return heldKeys[uLeft].llKey < heldKeys[uRight].llKey;
            return heldKeys[uLeft].dKey < heldKeys[uRight].dKey;
        }
    }
    // A column past the end of the type table is compared as plain text.
    const bool bTyped = pSortType && iColumn >= 0 && iColumn < iSortCount;
    if (bTyped && pSortType[iColumn] != SORT_T_VARIANT) {
        bool bLess = false;
        // The grid's cells hold their keys; another source may carry them in the key role.
        const CGridCell* poLeft = pGrid && left.model() == pGrid ? pGrid->cellAt(left) : nullptr;
        const CGridCell* poRight = poLeft ? pGrid->cellAt(right) : nullptr;
        if (poLeft && poRight) {
            if (pSortType[iColumn] == SORT_T_INT) {
                qlonglong llLeft = 0;
                qlonglong llRight = 0;
                if (poLeft->intKey(&llLeft) && poRight->intKey(&llRight))
                    return llLeft < llRight;
            } else {
                double dLeft = 0.0;
                double dRight = 0.0;
                if (poLeft->realKey(&dLeft) && poRight->realKey(&dRight))
                    return dLeft < dRight;
            }
        } else if (keysDecide(sourceModel()->data(left, SORT_KEY_ROLE), sourceModel()->data(right, SORT_KEY_ROLE),
                              pSortType[iColumn], &bLess)) {
            return bLess;
        }
    }
    const QVariant leftData = sourceModel()->data(left, Qt::DisplayRole);
    const QVariant rightData = sourceModel()->data(right, Qt::DisplayRole);
    if (!bTyped)
        return leftData.toString() < rightData.toString();
    return compResult(leftData, rightData, pSortType[iColumn]);
}
