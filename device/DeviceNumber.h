#pragma once
// Number reading for device replies and reports: like atoi, but a long digit string
// saturates instead of overflowing.

#include <cstdint>

namespace DeviceNumber {

// Leading blanks, an optional sign and decimal digits; 0 when there are none. The
// result is clamped to the int range.
int toIntClamped(const char* pText);

// Like toIntClamped, but stops at pEnd (exclusive) when it is not null.
int toIntClamped(const char* pText, const char* pEnd);

// True when the text (up to pEnd) is a non-empty run of decimal digits.
bool isDigits(const char* pText, const char* pEnd);

} // namespace DeviceNumber
