/*
 * Converts between NUL-terminated texts and numbers or bytes, and edits such texts in place. The
 * functions share no state except one C locale object, created at the first text-to-double
 * conversion. The unsized float and hexadecimal forms hand over to their sized forms, so the
 * limits are applied in one place. A null text or output pointer makes a public function do
 * nothing or return 0; SafeStrCpy reads null input as an empty text.
 */
#include "foundation/StringHelpers.h"

#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Portal {
namespace Str {

namespace {

locale_t cLocale()
{
    // Text is read the same way whatever locale the application has set.
    static const locale_t s_oLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return s_oLocale;
}

void trimFloatText(char* pszText)
{
    size_t uLen = std::strlen(pszText);
    // Only a text with a fractional part may lose trailing zeros.
    if (!std::strchr(pszText, '.') && !std::strchr(pszText, ','))
        return;
    // Zeros must go before the separator: "3.00" becomes "3." here and "3" in the next loop, while
    // "100" has already returned unchanged.
    while (uLen > 0 && pszText[uLen - 1] == '0')
        pszText[--uLen] = '\0';
    while (uLen > 0 && (pszText[uLen - 1] == '.' || pszText[uLen - 1] == ','))
        pszText[--uLen] = '\0';
}

} // namespace

void ConvtFloatToChar(char* pszOut, float fValue, char cDecimals)
{
    ConvtFloatToChar(pszOut, FLOAT_TEXT_SIZE, fValue, cDecimals);
}

void ConvtFloatToChar(char* pszOut, size_t uOutSize, float fValue, char cDecimals)
{
    if (!pszOut || uOutSize == 0)
        return;
    const int iDecimals = std::clamp(static_cast<int>(cDecimals), 0, MAX_DECIMALS);
    char szFormat[16];
    // Builds the format at run time; two decimals give "%.2f".
    std::snprintf(szFormat, sizeof(szFormat), "%s%d%s", "%.", iDecimals, "f");
    char szText[FLOAT_TEXT_SIZE + 8];
    std::snprintf(szText, sizeof(szText), szFormat, static_cast<double>(fValue));
    trimFloatText(szText);
    // Copied out only after trimming, so a short output buffer cuts the finished text and not the
    // untrimmed one.
    std::snprintf(pszOut, uOutSize, "%s", szText);
}

void ConvtIntToChar(char* pszOut, int iValue)
{
    if (pszOut)
        std::snprintf(pszOut, INT_TEXT_SIZE, "%d", iValue);
}

void TrimEnd(char* pszText, const std::string& strSet)
{
    if (!pszText)
        return;
    size_t uLen = std::strlen(pszText);
    while (uLen > 0 && strSet.find(pszText[uLen - 1]) != std::string::npos)
        pszText[--uLen] = '\0';
}

double ConvtStrToDouble(const char* pszText)
{
    if (!pszText)
        return 0.0;
    std::string strText(pszText);
    const size_t uComma = strText.find(',');
    // "12,5" is read as 12.5, but ",5" keeps its comma and reads as 0.
    if (uComma != std::string::npos && uComma != 0)
        strText[uComma] = '.';
    const double dValue = strtod_l(strText.c_str(), nullptr, cLocale());
    // NaN has to be caught before the clamp, which cannot order it; an overflowing text arrives as
    // infinity and is clamped.
    if (std::isnan(dValue))
        return 0.0;
    return std::clamp(dValue, -DBL_MAX, DBL_MAX);
}

int ConvtHexCharToInt(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

size_t ConvtHexStrToChar(unsigned char* pucOut, const char* pszHex)
{
    // The largest size_t switches the limit off, so the caller's buffer must hold half the length
    // of the text.
    return ConvtHexStrToChar(pucOut, static_cast<size_t>(-1), pszHex);
}

size_t ConvtHexStrToChar(unsigned char* pucOut, size_t uOutSize, const char* pszHex)
{
    if (!pucOut || !pszHex)
        return 0;
    size_t uCount = 0;
    // Testing p[0] before p[1] keeps an odd length from stepping past the NUL: "4A7" yields the
    // single byte 0x4A.
    for (const char* p = pszHex; p[0] != '\0' && p[1] != '\0' && uCount < uOutSize; p += 2)
        pucOut[uCount++] = static_cast<unsigned char>((ConvtHexCharToInt(p[0]) << 4) | ConvtHexCharToInt(p[1]));
    return uCount;
}

void UpperCase(char* pszText)
{
    if (!pszText)
        return;
    for (char* p = pszText; *p; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
}

void SafeStrCpy(char* pszOut, const char* pszIn, unsigned uSize)
{
    if (!pszOut || uSize == 0)
        return;
    std::snprintf(pszOut, uSize, "%s", pszIn ? pszIn : "");
}

} // namespace Str
} // namespace Portal
