/*
 * Unpacks an armoured AIS payload once, in the constructor, into a string of '0' and '1'
 * characters that every later read slices by bit offset. The field readers all go through u(), so
 * a field past the end reads as zero bits instead of failing.
 */
#pragma once
// A deliberately small AIS payload reader for checking the simulator's encoder; written
// from the message layouts, sharing nothing with either encoder under test.
#include <cstdint>
#include <string>

class CAisCheckDecoder {
public:
    explicit CAisCheckDecoder(const std::string& strPayload, int iFillBits = 0)
    {
        for (char c : strPayload) {
            int v = static_cast<unsigned char>(c) - 48;
            // The armour leaves out eight codes after 'W' (39): '`' is 96 - 48 = 48, less 8 gives
            // 40.
            if (v > 40) v -= 8;
            for (int k = 5; k >= 0; --k) strBits += ((v >> k) & 1) ? '1' : '0';
        }
        if (iFillBits > 0 && iFillBits <= static_cast<int>(strBits.size())) strBits.resize(strBits.size() - iFillBits);
    }
    int bits() const { return static_cast<int>(strBits.size()); }
    uint32_t u(int iStart, int iLen) const
    {
        uint32_t uValue = 0;
        for (int i = iStart; i < iStart + iLen; ++i)
            uValue = (uValue << 1) | (i < bits() && strBits[i] == '1' ? 1u : 0u);
        return uValue;
    }
    int32_t s(int iStart, int iLen) const
    {
        const uint32_t uValue = u(iStart, iLen);
        // Two's complement by hand: eight bits holding 128 become 128 - 256 = -128.
        return (uValue & (1u << (iLen - 1))) ? static_cast<int32_t>(uValue) - static_cast<int32_t>(1u << iLen)
                                             : static_cast<int32_t>(uValue);
    }
    std::string text(int iStart, int iChars) const
    {
        std::string strOut;
        for (int i = 0; i < iChars; ++i) {
            const uint32_t v = u(iStart + 6 * i, 6);
            // Codes 1 to 26 become 'A' to 'Z'; 0 becomes '@', the padding stripped below.
            strOut += static_cast<char>(v < 32 ? v + 64 : v);
        }
        while (!strOut.empty() && (strOut.back() == '@' || strOut.back() == ' ')) strOut.pop_back();
        return strOut;
    }
    // Degrees from 1/10000 minute.
    double lon(int iStart) const { return s(iStart, 28) / 600000.0; }
    double lat(int iStart) const { return s(iStart, 27) / 600000.0; }

private:
    std::string strBits;
};
