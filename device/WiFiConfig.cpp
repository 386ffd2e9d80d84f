#include "device/WiFiConfig.h"

#include "device/KXWiFi.h"
#include "device/WiFiKeyMasker.h"
#include "foundation/SysDebug.h"

#include <QByteArray>
#include <QMutexLocker>

using namespace WiFiScope;

namespace {

const char* const kExitEcho = "[WIFI] >AT+EXIT";
const char* const kExitOk = "[WIFI] +ok";

bool contains(const std::string& strText, const char* pPart)
{
    return strText.find(pPart) != std::string::npos;
}

} // namespace

CWiFiConfig::CWiFiConfig()
{
    for (int iCmd : {WIFI_AT_SYSIPSET, WIFI_AT_WLANEN, WIFI_AT_OPMODE, WIFI_AT_APSSID, WIFI_AT_SECMODE,
                     WIFI_AT_PSK, WIFI_AT_APCHAN, WIFI_AT_TCPPORT, WIFI_AT_VER})
        bQueryMask[iCmd] = true;
    for (int iCmd : {WIFI_AT_WAPPLY, WIFI_AT_SYSAPPLY, WIFI_AT_APPLY})
        bApplyMask[iCmd] = true;
}

void CWiFiConfig::resetCutter()
{
    QMutexLocker oLock(&mutex);
    logMasker.reset();
    strLastEcho.clear();
    bExitEchoSeen = false;
    bSkipTailLine = false;
}

void CWiFiConfig::noteRoutingSwitch()
{
    QMutexLocker oLock(&mutex);
    strLastEcho.clear();
    bExitEchoSeen = false;
    bSkipTailLine = !logMasker.unhandedTail().empty();
}

bool CWiFiConfig::isPskPendingLocked() const
{
    return !qPending.empty() && CKXWiFi::findCommand(qPending.front()) == WIFI_AT_PSK;
}

void CWiFiConfig::lineProc(const std::string& strLine, SChunkResult& oResult, bool& bExitOkSeen)
{
    if (strLine[0] == '$' || strLine[0] == '!') {
        // Sentences again: this line and everything after it belong to the line road.
        oResult.bLeaveRaw = true;
        oResult.strRest += strLine;
        return;
    }
    const bool bExitEcho = contains(strLine, kExitEcho);
    const bool bExitOk = contains(strLine, kExitOk);
    if (CWiFiKeyMasker::isEcho(strLine)) {
        // Resynchronise on the echo: commands before the one it names went unanswered.
        const int iCmd = CKXWiFi::findCommand(strLine);
        auto itMatch = qPending.end();
        for (auto it = qPending.begin(); it != qPending.end() && iCmd >= 0; ++it)
            if (CKXWiFi::findCommand(*it) == iCmd) {
                itMatch = it;
                break;
            }
        if (itMatch != qPending.end())
            qPending.erase(qPending.begin(), itMatch);
    }
    const std::string* pSent = qPending.empty() ? nullptr : &qPending.front();
    CKXWiFi::WiFiLineProc(strLine, strLastEcho, &wifiData, &respStatus, pSent);
    if (CKXWiFi::endsAnswer(strLine) && !qPending.empty())
        qPending.pop_front();
    if ((bExitOk && (bExitEchoSeen || bExitEcho)) || (bExitEcho && bExitOkSeen)) {
        oResult.bLeaveRaw = true;
        return;
    }
    bExitEchoSeen = bExitEcho;
    bExitOkSeen = bExitOkSeen || bExitOk;
}

CWiFiConfig::SChunkResult CWiFiConfig::rxChunk(const char* pData, int iLen)
{
    SChunkResult oResult;
    if (!pData || iLen < 0)
        return oResult;
    QMutexLocker oLock(&mutex);

    // The text up to a NUL, as in line mode.
    const std::string strChunk(pData, qstrnlen(pData, static_cast<uint>(iLen)));
    bool bExitOkSeen = false;   // "[WIFI] +ok" earlier in this chunk
    // Once the chunk proved to be an exit, earlier lines of it may hold the echo too.
    const std::string strTail = logMasker.unhandedTail();
    const bool bChunkExitEcho = contains(strTail + strChunk, kExitEcho);
    bool bSkip = bSkipTailLine && !strTail.empty();
    bSkipTailLine = false;
    auto fnPskPending = [this] { return isPskPendingLocked(); };
    auto fnLine = [&](const std::string& strLine) {
        if (bSkip) {
            bSkip = false;
            return;
        }
        if (oResult.bLeaveRaw) {
            oResult.strRest += strLine;
            return;
        }
        lineProc(strLine, oResult, bExitOkSeen);
        if (!oResult.bLeaveRaw && bChunkExitEcho && bExitOkSeen)
            oResult.bLeaveRaw = true;
    };
    // An empty message is the link's mark that it went quiet after a CR.
    oResult.strLogText = strChunk.empty() ? logMasker.endHeldCr(fnPskPending, fnLine)
                                          : logMasker.feed(strChunk, fnPskPending, fnLine);
    if (oResult.bLeaveRaw) {
        qPending.clear();
        // The unterminated rest goes on in the line buffer; the masker keeps it for the log.
        oResult.strRest += logMasker.unhandedTail();
        strLastEcho.clear();
        bExitEchoSeen = false;
    }
    return oResult;
}

std::string CWiFiConfig::lineChunkLogText(const std::string& strChunk)
{
    QMutexLocker oLock(&mutex);
    auto fnPskPending = [this] { return isPskPendingLocked(); };
    // Nothing new: the line road's quiet time after a CR (or a drain with nothing left).
    return strChunk.empty() ? logMasker.endHeldCr(fnPskPending) : logMasker.feed(strChunk, fnPskPending);
}

void CWiFiConfig::notePendingCommand(const std::string& strCmd)
{
    QMutexLocker oLock(&mutex);
    if (qPending.size() >= kMaxPending)
        qPending.pop_front();
    qPending.push_back(CWiFiKeyMasker::maskLine(strCmd, false));
}

void CWiFiConfig::clearPendingCommands()
{
    QMutexLocker oLock(&mutex);
    qPending.clear();
}

WiFiScope::SWiFiData CWiFiConfig::copyWiFiData() const
{
    QMutexLocker oLock(&mutex);
    return wifiData;
}

WiFiScope::SWiFiRespStatus CWiFiConfig::copyRespStatus() const
{
    QMutexLocker oLock(&mutex);
    return respStatus;
}

void CWiFiConfig::clearRespStatus()
{
    QMutexLocker oLock(&mutex);
    respStatus = SWiFiRespStatus();
}

void CWiFiConfig::clearApData()
{
    QMutexLocker oLock(&mutex);
    wifiData.sAp = SAPData();
}

bool CWiFiConfig::isQueryDataReady() const
{
    QMutexLocker oLock(&mutex);
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i)
        if (bQueryMask[i] && !respStatus.bAnswered[i])
            return false;
    return true;
}
