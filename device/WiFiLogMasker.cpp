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

std::string CWiFiLogMasker::maskInContext(const std::string& strLine, const PskPendingFn& fnPskPending)
{
    const std::string strText = CWiFiKeyMasker::withoutRelayMark(lineText(strLine));
    if (strText.empty())
        return strLine;   // the LF of a line cut at its CR: the context stays
    const bool bEcho = CWiFiKeyMasker::isEcho(strText);
    const int iOwnEcho = bEcho ? CKXWiFi::findCommand(strText) : kNoEcho;
    const int iProof = bEcho ? iOwnEcho : iEchoBefore;
    // An echo answered on its own line proves nothing for the line after it.
    const bool bAnswered = strText.find("+ok") != std::string::npos || strText.find("+err") != std::string::npos;
    iEchoBefore = bAnswered ? kNoEcho : iOwnEcho;
    const bool bProvenOther = iProof >= 0 && iProof != WIFI_AT_PSK && !(fnPskPending && fnPskPending());
    return CWiFiKeyMasker::maskLine(strLine, !bProvenOther);
}

CWiFiLogMasker::CWiFiLogMasker() : oCutter(kMaxTail, "CWiFiLogMasker")
{
}

// The lines the cutter completed: into the log text, and to fnLine.
std::string CWiFiLogMasker::takeLines(const PskPendingFn& fnPskPending, const LineFn& fnLine)
{
    std::string strOut;
    std::string strLine;
    bool bFirst = true;
    while (oCutter.nextLine(&strLine)) {
        const std::string strMasked = maskInContext(strLine, fnPskPending);
        // A shown head holds no key pattern, so masking leaves it as it was. When the line
        // it began was dropped, the next line does not go on from it.
        const bool bGoesOn = bFirst && strLine.compare(0, strShownHead.size(), strShownHead) == 0;
        strOut += bGoesOn ? strMasked.substr(strShownHead.size()) : strMasked;
        strShownHead.clear();
        const bool bHanded = bFirst && bTailHanded;
        bTailHanded = false;
        bFirst = false;
        if (fnLine && !bHanded)
            fnLine(strLine);
    }
    return strOut;
}

std::string CWiFiLogMasker::feed(const std::string& strChunk, const PskPendingFn& fnPskPending, const LineFn& fnLine)
{
    const std::string strText = strChunk.substr(0, strChunk.find('\0'));
    if (strText.empty())
        return std::string();
    oCutter.append(strText);
    std::string strOut = takeLines(fnPskPending, fnLine);
    const std::string& strTail = oCutter.tail();
    if (strTail.compare(0, strShownHead.size(), strShownHead) != 0)
        strShownHead.clear();   // the shown line was dropped as over-long
    if (!CWiFiKeyMasker::mayContinueKey(strTail)) {
        strOut += strTail.substr(strShownHead.size());
        strShownHead = strTail;
    }
    if (fnLine && oCutter.holdsCr() && !bTailHanded && strTail.find_first_not_of("\r\n") != std::string::npos) {
        fnLine(strTail);
        bTailHanded = true;
    }
    return strOut;
}

std::string CWiFiLogMasker::endHeldCr(const PskPendingFn& fnPskPending, const LineFn& fnLine)
{
    if (!oCutter.flushHeldCr())
        return std::string();
    return takeLines(fnPskPending, fnLine);
}

std::string CWiFiLogMasker::flush(const PskPendingFn& fnPskPending)
{
    oCutter.finish();
    const std::string strOut = takeLines(fnPskPending, LineFn());
    strShownHead.clear();
    bTailHanded = false;
    return strOut;
}

std::string CWiFiLogMasker::unhandedTail() const
{
    return bTailHanded ? std::string() : oCutter.tail();
}

void CWiFiLogMasker::reset()
{
    oCutter.reset();
    strShownHead.clear();
    bTailHanded = false;
    iEchoBefore = kNoEcho;
}

} // namespace WiFiScope
