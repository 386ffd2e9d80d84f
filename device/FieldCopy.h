#pragma once
// Copies into the fixed text fields of the device records: cut to the field's width,
// NUL-terminated, the rest of the field zeroed (the records are compared whole).

#include <cstddef>
#include <cstring>
#include <string>

namespace DeviceText {

// The text between pFrom and pTo (pFrom <= pTo).
template <size_t N>
void copyField(char (&cField)[N], const char* pFrom, const char* pTo)
{
    size_t uLen = static_cast<size_t>(pTo - pFrom);
    if (uLen > N - 1)
        uLen = N - 1;
    std::memcpy(cField, pFrom, uLen);
    std::memset(cField + uLen, 0, N - uLen);
}

template <size_t N>
void copyField(char (&cField)[N], const std::string& strValue)
{
    copyField(cField, strValue.data(), strValue.data() + strValue.size());
}

} // namespace DeviceText
