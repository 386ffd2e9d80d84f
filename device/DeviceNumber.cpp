/*
 * Reads decimal numbers from device text in place, in one forward scan that stops at the NUL, at
 * pEnd or at the first character that does not fit.
 */
#include "device/DeviceNumber.h"

#include <climits>

namespace DeviceNumber {

int toIntClamped(const char* pText)
{
    return toIntClamped(pText, nullptr);
}

int toIntClamped(const char* pText, const char* pEnd)
{
    if (!pText)
        return 0;
    const char* p = pText;
    auto atEnd = [&]() { return (pEnd && p >= pEnd) || *p == '\0'; };
    while (!atEnd() && (*p == ' ' || *p == '\t'))
        ++p;
    bool bNegative = false;
    if (!atEnd() && (*p == '+' || *p == '-')) {
        bNegative = (*p == '-');
        ++p;
    }
    long long llValue = 0;
    while (!atEnd() && *p >= '0' && *p <= '9') {
        llValue = llValue * 10 + (*p - '0');
        // The cap is one above INT_MAX, so "-2147483648" still comes out exact, while
        // "99999999999" sticks at the cap and is returned as INT_MAX.
        if (llValue > static_cast<long long>(INT_MAX) + 1)
            llValue = static_cast<long long>(INT_MAX) + 1;   // saturate, keep reading
        ++p;
    }
    if (bNegative)
        return static_cast<int>(-llValue < INT_MIN ? INT_MIN : -llValue);
    return static_cast<int>(llValue > INT_MAX ? INT_MAX : llValue);
}

bool isDigits(const char* pText, const char* pEnd)
{
    // An empty run is no number.
    if (!pText || pText >= pEnd)
        return false;
    for (const char* p = pText; p < pEnd; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

} // namespace DeviceNumber
