/*
 * Hides key values by putting a fixed mask over the part of a line that may hold one, leaving the
 * line ending alone. maskLine works on one line whose context the caller has already judged, while
 * maskText runs a whole text through a fresh CWiFiLogMasker, which calls back into the helpers
 * here for each line. mayContinueKey serves the streaming side: it tells the log masker when an
 * unfinished tail has to be held back.
 */
#include "device/WiFiKeyMasker.h"

#include "device/WiFiLogMasker.h"

#include <algorithm>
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

// A value runs to its line end, so "AT+PSK=2,abc" becomes "AT+PSK=2,***"; without a comma the
// whole value is masked, and an empty value stays empty.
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
    // Searched without the "=", so a query echo with its answer behind it, as in
    // ">AT+PSK+ok=2,abc", counts too.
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

std::string CWiFiKeyMasker::maskText(const std::string& strText)
{
    CWiFiLogMasker oMasker;
    std::string strOut = oMasker.feed(strText);
    // A last line without a line ending may still be held back, and only flush releases it.
    return strOut + oMasker.flush();
}

std::string CWiFiKeyMasker::withoutRelayMark(const std::string& strLine)
{
    static const std::string strMark("[WIFI] ");
    return strLine.compare(0, strMark.size(), strMark) == 0 ? strLine.substr(strMark.size()) : strLine;
}

// "abc+o" gives true because its last two characters begin "+ok="; an empty tail gives false.
bool CWiFiKeyMasker::mayContinueKey(const std::string& strTail)
{
    for (const std::string strPattern : {"AT+PSK=", "+ok="}) {
        if (strTail.find(strPattern) != std::string::npos)
            return true;
        // The tail ends with the beginning of the pattern.
        for (size_t uLen = std::min(strPattern.size() - 1, strTail.size()); uLen > 0; --uLen)
            if (strTail.compare(strTail.size() - uLen, uLen, strPattern, 0, uLen) == 0)
                return true;
    }
    return false;
}

} // namespace WiFiScope
