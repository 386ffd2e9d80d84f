/*
 * Works in place on arrays owned by the caller. The searches halve an index range and depend on
 * ascending order, which QuickSort can establish for int arrays; both insert overloads share one
 * template that shifts elements without checking order.
 */
#include "foundation/SearchSort.h"

#include <utility>

namespace Algorithm {

namespace {

template <typename T>
bool insertAt(T* pValues, T value, int iIndex, int iCount)
{
    if (!pValues || iIndex < 0 || iIndex >= iCount)
        return false;
    // Runs from the back so that each element is copied before it is overwritten.
    for (int i = iCount - 1; i > iIndex; --i)
        pValues[i] = pValues[i - 1];
    pValues[iIndex] = value;
    return true;
}

} // namespace

int BinarySearch(const int* piValues, int iKey, int iCount)
{
    if (!piValues)
        return -1;
    int iLow = 0;
    int iHigh = iCount - 1;
    while (iLow <= iHigh) {
        // Written this way so that the sum of two large indices cannot overflow.
        const int iMid = iLow + (iHigh - iLow) / 2;
        if (piValues[iMid] == iKey)
            return iMid;
        if (piValues[iMid] < iKey)
            iLow = iMid + 1;
        else
            iHigh = iMid - 1;
    }
    return -1;
}

int BinarySearch(bool* pbFound, const unsigned long* pulValues, unsigned long ulKey, int iCount)
{
    bool bFound = false;
    int iLow = 0;
    int iHigh = iCount - 1;
    while (pulValues && iLow <= iHigh) {
        const int iMid = iLow + (iHigh - iLow) / 2;
        if (pulValues[iMid] == ulKey) {
            bFound = true;
            iLow = iMid;
            break;
        }
        if (pulValues[iMid] < ulKey)
            iLow = iMid + 1;
        else
            iHigh = iMid - 1;
    }
    if (pbFound)
        *pbFound = bFound;
    // Without a match, iLow has passed every smaller value: key 5 in 2, 4, 8 ends at index 2.
    return iLow;
}

void QuickSort(int* piValues, int iFirst, int iLast)
{
    if (!piValues)
        return;
    // Recursion on the left part, iteration on the right keeps the stack shallow on the right.
    while (iFirst < iLast) {
        // The pivot is copied because the swaps may move its element.
        const int iPivot = piValues[iFirst + (iLast - iFirst) / 2];
        int i = iFirst;
        int j = iLast;
        while (i <= j) {
            while (piValues[i] < iPivot)
                ++i;
            while (piValues[j] > iPivot)
                --j;
            // Equal values are swapped too, so both indices advance and the loop ends even when
            // all elements are the same.
            if (i <= j) {
                std::swap(piValues[i], piValues[j]);
                ++i;
                --j;
            }
        }
        if (iFirst < j)
            QuickSort(piValues, iFirst, j);
        // Anything left between j and i equals the pivot and is already in place.
        iFirst = i;
    }
}

bool Insert(int* piValues, int iValue, int iIndex, int iCount)
{
    return insertAt(piValues, iValue, iIndex, iCount);
}

bool Insert(unsigned long* pulValues, unsigned long ulValue, int iIndex, int iCount)
{
    return insertAt(pulValues, ulValue, iIndex, iCount);
}

} // namespace Algorithm
