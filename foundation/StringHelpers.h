#pragma once

#include <cstddef>
#include <string>

// Helpers for NUL-terminated texts. Forms without a size write at most the stated number of
// bytes (terminating NUL included); forms with a size never write more than it.
namespace Portal {
namespace Str {

// Decimal counts are held within 0..MAX_DECIMALS.
constexpr int MAX_DECIMALS = 9;
// The longest float text: sign, 39 digits, point, 9 decimals and the NUL.
constexpr size_t FLOAT_TEXT_SIZE = 51;
// "%d" of any int and the NUL.
constexpr size_t INT_TEXT_SIZE = 12;

// The value printed with cDecimals decimals, then trailing '0' characters and then trailing
// '.' or ',' characters removed ("12.50" -> "12.5", "3.0" -> "3"). "nan"/"inf" as printed.
// Writes at most FLOAT_TEXT_SIZE bytes.
void ConvtFloatToChar(char* pszOut, float fValue, char cDecimals);
void ConvtFloatToChar(char* pszOut, size_t uOutSize, float fValue, char cDecimals);
// "%d"; at most INT_TEXT_SIZE bytes.
void ConvtIntToChar(char* pszOut, int iValue);
// Removes, in place, trailing characters that occur in strSet.
void TrimEnd(char* pszText, const std::string& strSet);
// The first ',' reads as '.' unless it is the first character; then the text is read as a
// decimal number in the C locale (0 for no number). Out-of-range values are clamped to the
// largest finite double; a NaN reads as 0. The caller's text is not changed.
double ConvtStrToDouble(const char* pszText);
// '0'..'9', 'A'..'F', 'a'..'f' to 0..15; anything else 0.
int ConvtHexCharToInt(char c);
// Each pair of hexadecimal characters becomes one byte; a last unpaired character is ignored.
// Writes strlen(hex) / 2 bytes; the sized form at most uOutSize. Returns the bytes written.
size_t ConvtHexStrToChar(unsigned char* pucOut, const char* pszHex);
size_t ConvtHexStrToChar(unsigned char* pucOut, size_t uOutSize, const char* pszHex);
// 'a'..'z' to 'A'..'Z' in place.
void UpperCase(char* pszText);
// Copies at most uSize - 1 characters and always terminates (when uSize > 0).
void SafeStrCpy(char* pszOut, const char* pszIn, unsigned uSize);

} // namespace Str
} // namespace Portal
