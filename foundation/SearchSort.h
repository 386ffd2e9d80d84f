#pragma once

// Search, sort and insert on plain arrays.
namespace Algorithm {

// Index of key in the ascending array, or -1.
int BinarySearch(const int* piValues, int iKey, int iCount);
// Index of key with found = true; otherwise found = false and the index at which key would
// be inserted (0 for an empty array).
int BinarySearch(bool* pbFound, const unsigned long* pulValues, unsigned long ulKey, int iCount);
// Sorts values[first..last] ascending.
void QuickSort(int* piValues, int iFirst, int iLast);
// Stores value at index, shifting the later elements up; the last element falls off.
// False for an index outside 0..count-1.
bool Insert(int* piValues, int iValue, int iIndex, int iCount);
bool Insert(unsigned long* pulValues, unsigned long ulValue, int iIndex, int iCount);

} // namespace Algorithm
