/*
 * Builds and takes apart the text frame around a sentence. FinishSentence() and HasValidChecksum()
 * share one checksum routine, so what one writes the other accepts. A receiver checks the line
 * first, then strips the tail and splits the fields. Caret escapes belong after the split, since
 * "^2C" turns into a comma.
 */
#include "SimNmeaText.h"

#include <cstdio>

namespace Sim {

namespace {
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string HexByte(unsigned char uValue)
{
    char cBuf[3];
    std::snprintf(cBuf, sizeof cBuf, "%02X", uValue);
    return cBuf;
}
} // namespace

unsigned char NmeaChecksum(const std::string& strBody)
{
    unsigned char uSum = 0;
    // Index 0 is skipped because the start character is not part of the sum.
    for (size_t i = 1; i < strBody.size() && strBody[i] != '*'; ++i)
        uSum ^= static_cast<unsigned char>(strBody[i]);
    return uSum;
}

std::string FinishSentence(const std::string& strBody)
{
    return strBody + "*" + HexByte(NmeaChecksum(strBody)) + "\r\n";
}

std::string FinishSentenceBadChecksum(const std::string& strBody)
{
    // Flipping the lowest bit guarantees a mismatch: 4A becomes 4B.
    return strBody + "*" + HexByte(static_cast<unsigned char>(NmeaChecksum(strBody) ^ 0x01)) + "\r\n";
}

bool HasValidChecksum(const std::string& strLine)
{
    const size_t uStar = strLine.rfind('*');
    // Both digits after the last '*' must be present; text behind them is not looked at.
    if (uStar == std::string::npos || uStar + 3 > strLine.size())
        return false;
    const int iHigh = HexValue(strLine[uStar + 1]);
    const int iLow = HexValue(strLine[uStar + 2]);
    if (iHigh < 0 || iLow < 0)
        return false;
    return NmeaChecksum(strLine.substr(0, uStar)) == iHigh * 16 + iLow;
}

std::string StripChecksum(const std::string& strLine)
{
    const size_t uStar = strLine.rfind('*');
    return uStar == std::string::npos ? strLine : strLine.substr(0, uStar);
}

// Empty fields are kept, so positions stay fixed: "A,,B" gives three fields, and an empty body
// gives one empty field.
std::vector<std::string> SplitFields(const std::string& strBody)
{
    std::vector<std::string> vFields;
    std::string strCur;
    for (char c : strBody) {
        if (c == ',') {
            vFields.push_back(strCur);
            strCur.clear();
        } else {
            strCur += c;
        }
    }
    vFields.push_back(strCur);
    return vFields;
}

std::string UnescapeCaret(const std::string& strText)
{
    std::string strOut;
    for (size_t i = 0; i < strText.size(); ++i) {
        // Needs two characters after the caret, so "^4" at the end of the text is copied
        // unchanged.
        if (strText[i] == '^' && i + 2 < strText.size()) {
            const int iHigh = HexValue(strText[i + 1]);
            const int iLow = HexValue(strText[i + 2]);
            if (iHigh >= 0 && iLow >= 0) {
                strOut += static_cast<char>(iHigh * 16 + iLow);
                i += 2;
                continue;
            }
        }
        strOut += strText[i];
    }
    return strOut;
}

std::string VisibleText(const std::string& strText)
{
    std::string strOut;
    for (char c : strText) {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
        // and sign-extended.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\r') strOut += "\\r";
        else if (c == '\n') strOut += "\\n";
        else if (c == '\\') strOut += "\\\\";
        else if (u < 0x20 || u >= 0x7F) strOut += "\\x" + HexByte(u);
        else strOut += c;
    }
    return strOut;
}

} // namespace Sim
