#include "device/WiFiConfig.h"

#include "device/KXWiFi.h"
#include "device/WiFiKeyMasker.h"
#include "foundation/SysDebug.h"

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

void CWiFiConfig::resetCutterLocked()
{
    strTail.clear();
    strLastEcho.clear();
    bDropLf = false;
    bExitEchoSeen = false;
}

void CWiFiConfig::resetCutter()
{
    QMutexLocker oLock(&mutex);
    resetCutterLocked();
}

void CWiFiConfig::lineProc(const std::string& strLine, SChunkResult& oResult, bool& bExitOkSeen)
{
    oResult.strLogText += CWiFiKeyMasker::maskLine(strLine, CWiFiKeyMasker::isPskEcho(strLastEcho));
    if (oResult.bLeaveRaw) {
        oResult.strRest += strLine;
        return;
    }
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
    if (!pData || iLen <= 0)
        return oResult;
    QMutexLocker oLock(&mutex);

    // The text up to a NUL, as in line mode.
    std::string strChunk(pData, static_cast<size_t>(iLen));
    const size_t uNul = strChunk.find('\0');
    if (uNul != std::string::npos)
        strChunk.resize(uNul);
    if (bDropLf && !strChunk.empty() && strChunk[0] == '\n') {
        strChunk.erase(0, 1);
        oResult.strLogText += '\n';   // the end of the line cut at its CR
    }
    bDropLf = false;

    std::string strBuf = strTail + strChunk;
    strTail.clear();
    bool bExitOkSeen = false;   // "[WIFI] +ok" earlier in this chunk
    // Once the chunk proved to be an exit, earlier lines of it may hold the echo too.
    bool bChunkExitEcho = contains(strBuf, kExitEcho);
    size_t uStart = 0;
    while (uStart < strBuf.size()) {
        const size_t uTerm = strBuf.find_first_of("\r\n", uStart);
        if (uTerm == std::string::npos)
            break;
        size_t uEnd = uTerm + 1;
        if (strBuf[uTerm] == '\r') {
            if (uEnd < strBuf.size() && strBuf[uEnd] == '\n')
                ++uEnd;
            else if (uEnd == strBuf.size())
                bDropLf = true;
        }
        const std::string strLine = strBuf.substr(uStart, uEnd - uStart);
        uStart = uEnd;
        if (strLine.find_first_not_of("\r\n") == std::string::npos)
            continue;   // an empty line carries nothing
        lineProc(strLine, oResult, bExitOkSeen);
        if (!oResult.bLeaveRaw && bChunkExitEcho && bExitOkSeen)
            oResult.bLeaveRaw = true;
    }

    std::string strRemain = strBuf.substr(uStart);
    if (oResult.bLeaveRaw) {
        qPending.clear();
        // The unterminated rest goes on in the line buffer.
        oResult.strLogText += CWiFiKeyMasker::maskLine(strRemain, false);
        oResult.strRest += strRemain;
        resetCutterLocked();
    } else if (strRemain.size() > kMaxTail) {
        if (sysLog()->getEnable())
            sysLog()->warning("rxChunk", 0, "Wi-Fi answer without line end dropped (%d bytes)",
                              static_cast<int>(strRemain.size()));
    } else {
        strTail = strRemain;
    }
    return oResult;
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
