#include "device/WiFiLogMasker.h"

#include "device/KXWiFi.h"
#include "device/WiFiKeyMasker.h"

#include <algorithm>

namespace WiFiScope {

namespace {

constexpr int kNoEcho = -2;

std::string lineText(const std::string& strLine)
{
    return strLine.substr(0, strLine.find_first_of("\r\n"));
}

} // namespace

bool CWiFiLogMasker::mayHoldKey(const std::string& strTail)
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

std::string CWiFiLogMasker::maskInContext(const std::string& strLine, const PskPendingFn& fnPskPending)
{
    const std::string strText = CWiFiKeyMasker::withoutRelayMark(lineText(strLine));
    if (strText.empty())
        return strLine;   // the LF of a line cut at its CR: the context stays
    const bool bEcho = CWiFiKeyMasker::isEcho(strText);
    const int iOwnEcho = bEcho ? CKXWiFi::findCommand(strText) : kNoEcho;
    const int iProof = bEcho ? iOwnEcho : iEchoBefore;
    iEchoBefore = iOwnEcho;
    const bool bProvenOther = iProof >= 0 && iProof != WIFI_AT_PSK && !(fnPskPending && fnPskPending());
    return CWiFiKeyMasker::maskLine(strLine, !bProvenOther);
}

std::string CWiFiLogMasker::feed(const std::string& strChunk, const PskPendingFn& fnPskPending, const LineFn& fnLine)
{
    std::string strText = strChunk.substr(0, strChunk.find('\0'));
    if (bDiscardToEol) {
        // The rest of a dropped over-long line: never shown, since it may go on with a key.
        const size_t uEol = strText.find_first_of("\r\n");
        if (uEol == std::string::npos)
            return std::string();
        strText.erase(0, uEol);
        bDiscardToEol = false;
    }
    std::string strOut;
    const std::string strBuf = strTail + strText;
    size_t uShown = uTailShown;   // of the first line, shown with an earlier chunk
    strTail.clear();
    uTailShown = 0;
    size_t uStart = 0;
    for (;;) {
        const size_t uTerm = strBuf.find_first_of("\r\n", uStart);
        if (uTerm == std::string::npos)
            break;
        size_t uEnd = uTerm + 1;
        if (strBuf[uTerm] == '\r' && uEnd < strBuf.size() && strBuf[uEnd] == '\n')
            ++uEnd;
        const std::string strLine = strBuf.substr(uStart, uEnd - uStart);
        uStart = uEnd;
        // A shown head holds no key pattern, so masking leaves it as it was.
        strOut += maskInContext(strLine, fnPskPending).substr(uShown);
        uShown = 0;
        if (fnLine && strLine.find_first_not_of("\r\n") != std::string::npos)
            fnLine(strLine);
    }
    const std::string strRest = strBuf.substr(uStart);
    if (strRest.size() > kMaxTail) {
        strOut += CWiFiKeyMasker::maskLine(strRest, true).substr(uShown);
        bDiscardToEol = true;
        bOverflow = true;
        return strOut;
    }
    strTail = strRest;
    uTailShown = uShown;
    if (!mayHoldKey(strTail)) {
        strOut += strTail.substr(uTailShown);
        uTailShown = strTail.size();
    }
    return strOut;
}

std::string CWiFiLogMasker::flush(const PskPendingFn& fnPskPending)
{
    std::string strOut;
    if (!strTail.empty())
        strOut = maskInContext(strTail, fnPskPending).substr(uTailShown);
    strTail.clear();
    uTailShown = 0;
    return strOut;
}

bool CWiFiLogMasker::takeOverflow()
{
    const bool bWas = bOverflow;
    bOverflow = false;
    return bWas;
}

void CWiFiLogMasker::reset()
{
    strTail.clear();
    uTailShown = 0;
    bDiscardToEol = false;
    bOverflow = false;
    iEchoBefore = kNoEcho;
}

} // namespace WiFiScope
