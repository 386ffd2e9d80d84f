#include "device/WiFiKeyMasker.h"

#include <cctype>
#include <cstring>

namespace WiFiScope {

namespace {

// End of the line's text: its first CR or LF, or the end of the string.
size_t lineTextEnd(const std::string& strLine, size_t uFrom)
{
    size_t uEnd = strLine.find_first_of("\r\n", uFrom);
    return uEnd == std::string::npos ? strLine.size() : uEnd;
}

} // namespace

void CWiFiKeyMasker::maskValueAfter(std::string& strLine, const char* pKey)
{
    const size_t uKeyLen = std::strlen(pKey);
    size_t uPos = strLine.find(pKey);
    while (uPos != std::string::npos) {
        const size_t uValue = uPos + uKeyLen;
        const size_t uEnd = lineTextEnd(strLine, uValue);
        size_t uSecret = uValue;
        const size_t uComma = strLine.find(',', uValue);
        if (uComma != std::string::npos && uComma < uEnd)
            uSecret = uComma + 1;
        if (uSecret < uEnd) {
            strLine.replace(uSecret, uEnd - uSecret, mask());
            uPos = strLine.find(pKey, uSecret + std::strlen(mask()));
        } else {
            uPos = strLine.find(pKey, uEnd);
        }
    }
}

std::string CWiFiKeyMasker::maskLine(const std::string& strLine, bool bAnswersPsk)
{
    std::string strOut = strLine;
    const bool bEchoAndAnswer = strOut.find("AT+PSK") != std::string::npos;
    maskValueAfter(strOut, "AT+PSK=");
    if (bAnswersPsk || bEchoAndAnswer)
        maskValueAfter(strOut, "+ok=");
    return strOut;
}

bool CWiFiKeyMasker::isEcho(const std::string& strLine)
{
    return strLine.compare(0, 4, ">AT+") == 0;
}

bool CWiFiKeyMasker::isPskEcho(const std::string& strLine)
{
    if (!isEcho(strLine))
        return false;
    // ">AT+PSK" followed by its parameter, its answer or the line's end.
    if (strLine.compare(0, 7, ">AT+PSK") != 0)
        return false;
    return strLine.size() == 7 || !std::isalpha(static_cast<unsigned char>(strLine[7]));
}

std::string CWiFiKeyMasker::maskText(const std::string& strText)
{
    std::string strOut;
    strOut.reserve(strText.size());
    bool bPskEcho = false;
    size_t uStart = 0;
    while (uStart < strText.size()) {
        size_t uEnd = strText.find('\n', uStart);
        uEnd = (uEnd == std::string::npos) ? strText.size() : uEnd + 1;
        // A lone CR also ends a line.
        const size_t uCr = strText.find('\r', uStart);
        if (uCr != std::string::npos && uCr + 1 < uEnd && strText[uCr + 1] != '\n')
            uEnd = uCr + 1;
        const std::string strLine = strText.substr(uStart, uEnd - uStart);
        if (isEcho(strLine))
            bPskEcho = isPskEcho(strLine);
        strOut += maskLine(strLine, bPskEcho);
        uStart = uEnd;
    }
    return strOut;
}

bool CKeyMaskStream::mayHoldKey(const std::string& strTail)
{
    static const char* const kPatterns[] = {"AT+PSK=", "+ok="};
    for (const char* pPattern : kPatterns) {
        const std::string strPattern(pPattern);
        if (strTail.find(strPattern) != std::string::npos)
            return true;
        // The tail ends with the beginning of the pattern.
        for (size_t uLen = strPattern.size() - 1; uLen > 0; --uLen)
            if (strTail.size() >= uLen && strTail.compare(strTail.size() - uLen, uLen, strPattern, 0, uLen) == 0)
                return true;
    }
    return false;
}

std::string CKeyMaskStream::maskChunk(const std::string& strChunk)
{
    size_t uFrom = 0;
    if (bHideToLineEnd) {
        uFrom = strChunk.find_first_of("\r\n");
        if (uFrom == std::string::npos)
            return std::string();
        bHideToLineEnd = false;
    }
    const std::string strText = strHeld + strChunk.substr(uFrom);
    strHeld.clear();
    std::string strOut;
    size_t uStart = 0;
    while (uStart < strText.size()) {
        const size_t uTerm = strText.find_first_of("\r\n", uStart);
        if (uTerm == std::string::npos)
            break;
        size_t uEnd = uTerm + 1;
        if (strText[uTerm] == '\r' && uEnd < strText.size() && strText[uEnd] == '\n')
            ++uEnd;
        const std::string strLine = strText.substr(uStart, uEnd - uStart);
        const std::string strWhole = strShownHead + strLine;
        strShownHead.clear();
        if (CWiFiKeyMasker::isEcho(strWhole))
            bPskEcho = CWiFiKeyMasker::isPskEcho(strWhole);
        strOut += CWiFiKeyMasker::maskLine(strLine, bPskEcho);
        uStart = uEnd;
    }
    const std::string strTail = strText.substr(uStart);
    if (strTail.empty())
        return strOut;
    const bool bMayHoldKey = mayHoldKey(strTail);
    if (bMayHoldKey && strTail.size() <= kMaxHeld) {
        strHeld = strTail;
    } else {
        bHideToLineEnd = bMayHoldKey;
        strOut += CWiFiKeyMasker::maskLine(strTail, bPskEcho);
        if (strShownHead.size() < 16)
            strShownHead += strTail.substr(0, 16);
    }
    return strOut;
}

void CKeyMaskStream::reset()
{
    strHeld.clear();
    bHideToLineEnd = false;
    strShownHead.clear();
    bPskEcho = false;
}

} // namespace WiFiScope
