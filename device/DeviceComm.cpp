/*
 * Drives the device protocol over one serial link. The worker stores and drops the link through
 * setComm, connectSetup, pareComm and end, and the GUI thread queues commands on it; both sides
 * meet at the device-link mutex. Received sentences go straight to the sentence handler, while raw
 * Wi-Fi messages pass through wifiConfig until the module leaves its configuration mode, after
 * which the remaining bytes join the sentence path. A generation number, raised whenever the link
 * changes, keeps late mode switches away from a newer link.
 */
#include "device/DeviceComm.h"

#include "device/WiFiKeyMasker.h"
#include "comm/CommData.h"
#include "comm/SerialPort.h"
#include "foundation/PortalClock.h"
#include "foundation/SysDebug.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetTypes.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

using namespace WiFiScope;

namespace {

// The checksum is part of the text, so a changed field needs a new one. XOR over the characters
// between '$' and '*' gives hex 14 here; the '0' in the text below differs from '1' in the lowest
// bit only, which gives 15.
const char* const kWiFiModeOn = "$PDBG,163,1,,,,,,*14";
const char* const kWiFiModeOff = "$PDBG,163,0,,,,,,*15";

const std::string& atCmd(WIFI_AT_CMD eCmd)
{
    return WiFiATCmdTable.strCmd[eCmd];
}

// Hides the key in the link's dumps of sent packages and received chunks. A dump has no
// line context (no echo, chunks cut anywhere), so every "AT+PSK=" and "+ok=" value is
// masked, and when a dump ends inside such a value, or with the start of one, the next
// dump is hidden up to its line end.
class CLinkDumpMasker
{
public:
    std::string mask(const std::string& strBytes)
    {
        // The hide flag carries over from one dump to the next, so each call must read and update
        // it as one step.
        std::lock_guard<std::mutex> oLock(mutex);
        std::string strOut;
        size_t uFrom = 0;
        if (bHideToLineEnd) {
            uFrom = strBytes.find_first_of("\r\n");
            // With no line end the whole dump may still belong to the key: it is replaced entirely
            // and the flag stays set. For "cd\r\n" after a cut key, "cd" becomes the mask and the
            // line end is kept.
            if (uFrom == std::string::npos)
                return CWiFiKeyMasker::mask();
            strOut = CWiFiKeyMasker::mask();
            bHideToLineEnd = false;
        }
        const std::string strText = strBytes.substr(uFrom);
        strOut += CWiFiKeyMasker::maskLine(strText, true);
        const size_t uLast = strText.find_last_of("\r\n");
        // Only the unfinished last line can run on into the next dump. A dump that ends with a
        // line end leaves an empty tail, and one without any line end is examined whole.
        bHideToLineEnd = CWiFiKeyMasker::mayContinueKey(uLast == std::string::npos ? strText : strText.substr(uLast + 1));
        return strOut;
    }

private:
    std::mutex mutex;
    bool bHideToLineEnd = false;
};

} // namespace

CDeviceComm::CDeviceComm(QObject* parent) : QObject(parent)
{
    pSensorInfo = new SensorScope::Target::CSensorInfo(&sensorService);
    // The handler emits on the worker; the generation of the link that delivered the
    // answer travels with the switch, queued to this (GUI) thread.
    connect(&aisHandle, &CAisSentenceHandle::signalWiFiCfgModeEnable, this,
            [this](bool bEnable) { emit signalWiFiModeSwitch(bEnable, ullLinkGeneration.load()); },
            Qt::DirectConnection);
    // Queued, because the handler may run while the worker is inside the link's receive signal;
    // the slot then takes the link mutex from the GUI thread's own event loop.
    connect(this, &CDeviceComm::signalWiFiModeSwitch, this, &CDeviceComm::onWiFiModeSwitch,
            Qt::QueuedConnection);
    connect(&testTimer, &QTimer::timeout, this, &CDeviceComm::onTestTimer);
    // The line road's log text goes through the link's one masking state too.
    aisHandle.setLogTextMasker([this](const std::string& strChunk) { return wifiConfig.lineChunkLogText(strChunk); });
}

CDeviceComm::~CDeviceComm()
{
    delete pSensorInfo;
    pSensorInfo = nullptr;
}

void CDeviceComm::setLinkMutex(QMutex* poMutex)
{
    // A null pointer falls back to the object's own mutex, so the lockers have one to use. It must
    // be set before a link is stored: a change during use would let two threads hold different
    // mutexes.
    poLinkMutex = poMutex ? poMutex : &ownLinkMutex;
}

// ---- worker thread, device-link mutex held by the connection manager ----

void CDeviceComm::setComm(COMM::CCommData* poLink)
{
    // A link of another type, or one without a serial port, leaves the current device link as it
    // is.
    if (!poLink || poLink->getCommType() != COMM::COMM_TYPE_SERIAL || !poLink->getSerialPort())
        return;
    poLink->setReConntTimes(3);
    // A second connect stores a new link while the old one stays in the manager's list:
    // only the device link may feed the handler.
    if (pLink && pLink != poLink->getSerialPort())
        disconnect(pLink, nullptr, this, nullptr);
    pLink = poLink->getSerialPort();
    // The masker belongs to the link, not to this object: the link may outlive it.
    auto poMasker = std::make_shared<CLinkDumpMasker>();
    pLink->setLogTextFilter([poMasker](const std::string& strBytes) { return poMasker->mask(strBytes); });
    // Mode switches still queued for the previous link now carry an old number and are dropped in
    // onWiFiModeSwitch. The half-cut input and the commands awaiting answers belong to that link
    // too, so both are cleared.
    ++ullLinkGeneration;
    wifiConfig.resetCutter();
    wifiConfig.clearPendingCommands();
}

// Follows setComm, which chooses the link. The direct connections make the receive slots run on
// the worker, inside the link's own signal.
void CDeviceComm::connectSetup()
{
    if (pLink) {
        connect(pLink, &COMM::CServiceComm::signalRxSentence, this, &CDeviceComm::onRxSentence,
                Qt::DirectConnection);
        connect(pLink, &COMM::CServiceComm::signalRxMessage, this, &CDeviceComm::onRxMsg,
                Qt::DirectConnection);
    }
    // The fill signals come from the handler, which stays the same across links. Connecting them
    // again for a second link would deliver each fill twice.
    if (bFillsConnected)
        return;
    bFillsConnected = true;
    connect(&aisHandle, &CSensorSentenceHandle::signalFillGpsData, this, &CDeviceComm::onFillGpsData,
            Qt::DirectConnection);
    connect(&aisHandle, &CSensorSentenceHandle::signalFillAisOwnData, this, &CDeviceComm::onFillAisOwnData,
            Qt::DirectConnection);
    connect(&aisHandle, &CSensorSentenceHandle::signalFillAisTargetData, this,
            &CDeviceComm::onFillAisTargetData, Qt::DirectConnection);
}

void CDeviceComm::pareComm(COMM::CCommData* poLink)
{
    if (!poLink || !pLink)
        return;
    // The manager may delete an older link while a newer one is the device link; only the current
    // one may clear the pointer.
    if (static_cast<COMM::CServiceComm*>(poLink->getSerialPort()) != pLink)
        return;
    disconnect(pLink, nullptr, this, nullptr);
    pLink = nullptr;
    ++ullLinkGeneration;
    wifiConfig.resetCutter();
    wifiConfig.clearPendingCommands();
}

// Drops whatever link is stored, without comparing. From then on the send methods find no link and
// refuse.
void CDeviceComm::end()
{
    if (pLink)
        disconnect(pLink, nullptr, this, nullptr);
    pLink = nullptr;
    ++ullLinkGeneration;
}

// ---- GUI thread ----

bool CDeviceComm::hasLink()
{
    // The answer holds only for the moment of the call, since the worker may change the link once
    // the mutex is free. Senders therefore test the link again under their own lock.
    QMutexLocker oLock(poLinkMutex);
    return pLink != nullptr;
}

bool CDeviceComm::isConnected()
{
    QMutexLocker oLock(poLinkMutex);
    return pLink && pLink->isConnected();
}

COMM::RAWDATA_TYPE CDeviceComm::getRawDataType()
{
    QMutexLocker oLock(poLinkMutex);
    // Without a link the answer is the sentence type, the routing used outside the Wi-Fi
    // configuration mode.
    return pLink ? pLink->getRawDataType() : COMM::RAWDATA_TYPE_SENTENCE;
}

void CDeviceComm::switchRawDataType(COMM::RAWDATA_TYPE eType)
{
    QMutexLocker oLock(poLinkMutex);
    if (!pLink)
        return;
    pLink->setRawDataType(eType);
    wifiConfig.noteRoutingSwitch();
}

// Stops the link but keeps it stored, so resumeLinkInput can undo this if the release cannot be
// requested. Sends are refused in the meantime, because they test the same enable flag. True tells
// the caller that there is a link to release.
bool CDeviceComm::stopLinkInput()
{
    QMutexLocker oLock(poLinkMutex);
    if (!pLink)
        return false;
    pLink->setEnable(false);
    return true;
}

void CDeviceComm::resumeLinkInput()
{
    QMutexLocker oLock(poLinkMutex);
    if (pLink)
        pLink->setEnable(true);
}

// Called without the link mutex, because the handler takes the library lock and then its own mutex
// inside. The link's input must be stopped first, or a late line could fill the records again.
void CDeviceComm::initDevConfigInfo()
{
    aisHandle.initConfigInfo();
    gpsInfo.initGpsInfo();
    pSensorInfo->reset();
}

void CDeviceComm::initDevDiagnoseInfo()
{
    aisHandle.initDiagnoseInfo();
}

// The caller holds the link mutex. True means the command was queued, not that it was sent or
// answered.
bool CDeviceComm::sendCommandLocked(const std::string& strCmd, const COMM::SResponseInform* poResp)
{
    // The length is checked before the copy, because the text and up to two line-end bytes go into
    // the package's fixed buffer.
    if (strCmd.size() > static_cast<size_t>(kMaxCommandText)) {
        if (sysLog()->getEnable())
            sysLog()->warning("sendCommand", 0, "command of %d characters refused",
                              static_cast<int>(strCmd.size()));
        return false;
    }
    // A link whose input was stopped for its release drops every package.
    if (!pLink || !pLink->getEnable())
        return false;
    COMM::STxPackage oPkg;
    std::memcpy(oPkg.cData, strCmd.data(), strCmd.size());
    int iLen = static_cast<int>(strCmd.size());
    // The handler's mutex is released again before the link's mutex is taken.
    if (aisHandle.getWiFiMode() == WIFI_SYS_MODE_NORMAL)
        oPkg.cData[iLen++] = '\r';
    oPkg.cData[iLen++] = '\n';
    oPkg.iLen = iLen;
    oPkg.bUnique = false;
    oPkg.bLastOfRun = false;
    oPkg.iInterval = kCommandInterval;
    oPkg.llStamp = Portal::Time::Clock();
    if (poResp)
        oPkg.oResponse = *poResp;
    // Noted before the package is queued, so an answer can never arrive ahead of the note.
    if (strCmd.compare(0, 3, "AT+") == 0)
        wifiConfig.notePendingCommand(strCmd);
    pLink->appendTxPackageToQ(oPkg);
    // The command may carry the Wi-Fi key, so only its masked form reaches the log.
    if (sysLog()->getEnable())
        sysLog()->test("sendCommand", 0, "%s", CWiFiKeyMasker::maskText(strCmd).c_str());
    return true;
}

// Takes the mutex itself. Code that already holds it must call sendCommandLocked, since a second
// lock on the same thread would deadlock.
bool CDeviceComm::sendCommand(std::string strCmd, COMM::SResponseInform* poResp)
{
    QMutexLocker oLock(poLinkMutex);
    return sendCommandLocked(strCmd, poResp);
}

bool CDeviceComm::sendRawData(const char* pData, int iLen)
{
    // The full buffer size is allowed here because no line end is added. A length of zero passes
    // this test, a negative one does not.
    if (!pData || iLen < 0 || iLen > COMM::TX_DATA_SIZE) {
        if (sysLog()->getEnable())
            sysLog()->warning("sendCommand", 0, "package of %d bytes refused", iLen);
        return false;
    }
    QMutexLocker oLock(poLinkMutex);
    // Raw bytes also need a connected link, whereas sendCommandLocked queues on any enabled one.
    if (!pLink || !pLink->getEnable() || !pLink->isConnected())
        return false;
    COMM::STxPackage oPkg;
    std::memcpy(oPkg.cData, pData, static_cast<size_t>(iLen));
    oPkg.iLen = iLen;
    oPkg.iInterval = COMM::DEFAULT_TX_INTERVAL_MS;
    oPkg.llStamp = Portal::Time::Clock();
    pLink->appendTxPackageToQ(oPkg);
    return true;
}

void CDeviceComm::sendCmdToSwitchWiFiMode(WIFI_SYS_MODE eMode)
{
    // Only the request is queued; the handler's mode flag is not touched here. It changes when the
    // module's answer or a following line is received, so the line end of further commands follows
    // the device's actual answer.
    if (eMode == WIFI_SYS_MODE_CONFIG) {
        sendCommand(kWiFiModeOn, nullptr);
    } else if (eMode == WIFI_SYS_MODE_NORMAL) {
        // One lock spans the withdrawal and the leave command, so no other sender can slip an AT
        // command in between.
        QMutexLocker oLock(poLinkMutex);
        // The leave must not queue behind AT commands still held for their answers (each
        // may wait its full reply time): they are of no use once the module leaves.
        if (pLink) {
            pLink->withdrawTxPackages("AT+");
            wifiConfig.clearPendingCommands();
        }
        sendCommandLocked(kWiFiModeOff, nullptr);
    } else if (sysLog()->getEnable())
        sysLog()->information("sendCmdToSwitchWiFiMode", 0, "No such command");
}

std::string CDeviceComm::composeWiFiCfgCmd(std::string strCmd, std::string strParam)
{
    // "AT+PSK" with "2,abc" gives "AT+PSK=2,abc". An empty parameter would leave a bare "=" at the
    // end, which is why sendCmdRespPassLocked skips this call for it.
    return strCmd + "=" + strParam;
}

bool CDeviceComm::sendCmdRespPassLocked(int iTimeout, const std::string& strResp, const std::string& strCmd,
                                        const std::string& strParam)
{
    // Starting from a fresh object keeps the previous command's refusal word from carrying over.
    // The member can be reused for each command because sendCommandLocked copies it into the
    // package.
    respInform = COMM::SResponseInform();
    respInform.iTimeout = iTimeout;
    // The copy stops one byte short of the field, leaving the fresh object's last byte to end an
    // overlong keyword.
    std::strncpy(respInform.cKeyword, strResp.c_str(), sizeof(respInform.cKeyword) - 1);
    // A module that refuses answers "+err": the next command need not wait for a time-out.
    if (strResp == WiFiATCmdTable.strRespOk)
        std::strncpy(respInform.cRefusal, WiFiATCmdTable.strRespErr.c_str(), sizeof(respInform.cRefusal) - 1);
    // An empty parameter sends the bare command, which is how queries and the apply commands go
    // out.
    const std::string strText = strParam.empty() ? strCmd : composeWiFiCfgCmd(strCmd, strParam);
    return sendCommandLocked(strText, &respInform);
}

bool CDeviceComm::sendCmdRespPass(int iTimeout, std::string strResp, std::string strCmd, std::string strParam)
{
    QMutexLocker oLock(poLinkMutex);
    return sendCmdRespPassLocked(iTimeout, strResp, strCmd, strParam);
}

// The caller holds the link mutex for the whole run, so the commands stay together and in order in
// the queue. Null parameters send each command bare. A command that could not be queued does not
// stop the ones after it.
void CDeviceComm::sendWiFiSequenceLocked(const std::string* pCmds, const std::string* pParams, int iCount)
{
    for (int i = 0; i < iCount; ++i)
        sendCmdRespPassLocked(kWiFiReplyTimeout, WiFiATCmdTable.strRespOk, pCmds[i], pParams ? pParams[i] : "");
}

void CDeviceComm::sendWiFiBasicInfoQueryCmd()
{
    const std::string aCmds[] = {atCmd(WIFI_AT_WLANEN), atCmd(WIFI_AT_OPMODE), atCmd(WIFI_AT_APSSID),
                                 atCmd(WIFI_AT_SECMODE), atCmd(WIFI_AT_PSK), atCmd(WIFI_AT_SYSIPSET),
                                 atCmd(WIFI_AT_TCPPORT), atCmd(WIFI_AT_APCHAN), atCmd(WIFI_AT_VER)};
    QMutexLocker oLock(poLinkMutex);
    // The count must match the array above: a command added there is not sent until the number
    // grows with it.
    sendWiFiSequenceLocked(aCmds, nullptr, 9);
}

void CDeviceComm::sendWiFiCfgCmd(const SAPData* poAp)
{
    if (!poAp)
        return;
    // The records' texts are bounded by their fields even without their NUL.
    auto text = [](const char* p, size_t uSize) { return std::string(p, strnlen(p, uSize)); };
    // Seven entries fit the longest case: four common settings, two for security and the apply
    // command. An open network uses six.
    std::string aCmds[7];
    std::string aParams[7];
    int n = 0;
    // Command and parameter share one index, and n moves on with the second assignment;
    // incrementing in both would pair each command with the wrong parameter.
    aCmds[n] = atCmd(WIFI_AT_APSSID);
    aParams[n++] = text(poAp->cSsid, sizeof(poAp->cSsid));
    aCmds[n] = atCmd(WIFI_AT_APCHAN);
    aParams[n++] = std::to_string(poAp->iChannel);
    aCmds[n] = atCmd(WIFI_AT_SYSIPSET);
    // Address and mask travel as one parameter, joined by a comma.
    aParams[n++] = text(poAp->cIp, sizeof(poAp->cIp)) + "," + text(poAp->cMask, sizeof(poAp->cMask));
    aCmds[n] = atCmd(WIFI_AT_TCPPORT);
    aParams[n++] = std::to_string(poAp->iTcpPort);
    // Only the exact text "NONE" makes an open network; any other text, even an empty one, selects
    // WPA2-PSK and sends the key. An open network sends no key command.
    if (text(poAp->cSecMode, sizeof(poAp->cSecMode)) != "NONE") {
        aCmds[n] = atCmd(WIFI_AT_SECMODE);
        aParams[n++] = "WPA2-PSK";
        aCmds[n] = atCmd(WIFI_AT_PSK);
        aParams[n++] = "2," + text(poAp->cKey, sizeof(poAp->cKey));
    } else {
        aCmds[n] = atCmd(WIFI_AT_SECMODE);
        aParams[n++] = "NONE";
    }
    // The apply command is queued last, after the settings it concerns. Its parameter stays empty,
    // so it goes out bare.
    aCmds[n++] = atCmd(WIFI_AT_WAPPLY);
    // The texts are built before the lock, so the worker is kept waiting only while they are
    // queued.
    QMutexLocker oLock(poLinkMutex);
    sendWiFiSequenceLocked(aCmds, aParams, n);
}

void CDeviceComm::sendWiFiModeCtrlCmd(bool bEnable, WIFI_OPERATION_MODE eMode)
{
    // Enabling client mode gives WLANEN 1, DHCPCEN 1, DHCPDEN 0 and OPMODE 1; enabling the access
    // point swaps the two DHCP values and sends OPMODE 0. Disabling sends 0 for the first three
    // and leaves OPMODE out, so five of the six entries are used.
    const bool bClient = (eMode == WIFI_OPERATION_MODE_CLIENT);
    std::string aCmds[6];
    std::string aParams[6];
    int n = 0;
    aCmds[n] = atCmd(WIFI_AT_WLANEN);
    aParams[n++] = bEnable ? "1" : "0";
    aCmds[n] = atCmd(WIFI_AT_DHCPCEN);
    aParams[n++] = (bEnable && bClient) ? "1" : "0";
    aCmds[n] = atCmd(WIFI_AT_DHCPDEN);
    aParams[n++] = (bEnable && eMode == WIFI_OPERATION_MODE_AP) ? "1" : "0";
    if (bEnable) {
        aCmds[n] = atCmd(WIFI_AT_OPMODE);
        aParams[n++] = bClient ? "1" : "0";
    }
    aCmds[n++] = atCmd(WIFI_AT_SYSAPPLY);
    aCmds[n++] = atCmd(WIFI_AT_WAPPLY);
    QMutexLocker oLock(poLinkMutex);
    sendWiFiSequenceLocked(aCmds, aParams, n);
}

void CDeviceComm::sendWiFiFactoryRstCmd()
{
    // The second command follows under the same lock, so nothing can be queued between the reset
    // to defaults and its apply.
    const std::string aCmds[] = {atCmd(WIFI_AT_FACTDEF), atCmd(WIFI_AT_APPLY)};
    QMutexLocker oLock(poLinkMutex);
    sendWiFiSequenceLocked(aCmds, nullptr, 2);
}

void CDeviceComm::sendWiFiClientScanCmd()
{
    const std::string aCmds[] = {atCmd(WIFI_AT_SCAN)};
    QMutexLocker oLock(poLinkMutex);
    sendWiFiSequenceLocked(aCmds, nullptr, 1);
}

void CDeviceComm::updateSensorInfoPerSec()
{
    pSensorInfo->updateOwnVslData();
    pSensorInfo->calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_AIS);
    pSensorInfo->calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_ARPA);
    pSensorInfo->updateAllTargetMeasureValue();
}

bool CDeviceComm::checkTransmitModeMsg(const char* pMsg)
{
    if (!pMsg)
        return false;
    // A leave is either a line that starts like a sentence or a message holding both the echo of
    // the exit command and "+ok". A lone "+ok" answers other commands too and is not enough.
    const bool bLeave = pMsg[0] == '!' || pMsg[0] == '$'
        || (std::strstr(pMsg, "[WIFI] >AT+EXIT") && std::strstr(pMsg, "[WIFI] +ok"));
    if (!bLeave)
        return false;
    {
        QMutexLocker oLock(poLinkMutex);
        if (pLink)
            pLink->setRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
        wifiConfig.noteRoutingSwitch();
    }
    // The mode flag is set even without a link and after the mutex is released, as the flag is
    // atomic and does not depend on it.
    aisHandle.setWiFiMode(WIFI_SYS_MODE_NORMAL);
    return true;
}

void CDeviceComm::applyWiFiModeLocked(bool bEnable)
{
    // The caller holds the link mutex. Without a link there is no routing to change, so no switch
    // is noted either.
    if (!pLink)
        return;
    pLink->setRawDataType(bEnable ? COMM::RAWDATA_TYPE_WIFI_MESSAGE : COMM::RAWDATA_TYPE_SENTENCE);
    wifiConfig.noteRoutingSwitch();
}

// Acts on whatever link is stored now, with no generation check; the switches that come from the
// handler's answers go through onWiFiModeSwitch instead.
void CDeviceComm::onWiFiCfgModeEnable(bool bEnable)
{
    QMutexLocker oLock(poLinkMutex);
    applyWiFiModeLocked(bEnable);
}

void CDeviceComm::onWiFiModeSwitch(bool bEnable, qulonglong ullGeneration)
{
    QMutexLocker oLock(poLinkMutex);
    // A switch emitted at generation 4 is dropped if a new link has since made it 5, so the new
    // link is not put into raw mode by an old answer. The mutex keeps the link from changing
    // between this test and the switch.
    if (ullGeneration != ullLinkGeneration.load()) {
        if (sysLog()->getEnable())
            sysLog()->information("onWiFiCfgModeEnable", 0, "mode switch for a released link dropped");
        return;
    }
    applyWiFiModeLocked(bEnable);
}

void CDeviceComm::onTestTimer()
{
    // The counter goes out as plain decimal text and moves on even when the command is refused.
    sendCommand(std::to_string(iTestCount), nullptr);
    ++iTestCount;
}

// ---- worker thread, inside the link's receive signal ----

void CDeviceComm::onRxSentence(void* poSender, char cCommType)
{
    aisHandle.sentenceProc(static_cast<COMM::CServiceComm*>(poSender), static_cast<COMM::COMM_TYPE>(cCommType));
}

void CDeviceComm::onRxMsg(void* poSender, char cCommType)
{
    COMM::CServiceComm* poComm = static_cast<COMM::CServiceComm*>(poSender);
    // A stopped link is left alone, its queues included, so that no late chunk is worked on during
    // a release.
    if (!poComm || !poComm->getRawDataHandle() || !poComm->getEnable())
        return;
    CRawDataHandle* poRaw = poComm->getRawDataHandle();
    // The log queue holds the same chunks as the message queue: the log text is made from
    // the messages, through the masking state, so the raw copies are only drained.
    QByteArray oChunk;
    while (poRaw->queueNextLogMsg(&oChunk)) {
    }

    std::string strLog;
    std::string strRest;
    bool bLeft = false;
    // The enable flag is tested again for each chunk, so a stop from the GUI thread takes effect
    // between two chunks.
    while (poComm->getEnable() && poRaw->queueNextMessage(&oChunk)) {
        std::string strChunkLog;
        if (bLeft) {
            // After the leave the chunks are lines again.
            const std::string strChunk(oChunk.constData(), qstrnlen(oChunk.constData(), oChunk.size()));
            strChunkLog = wifiConfig.lineChunkLogText(strChunk);
            strRest += strChunk;
        } else {
            const CWiFiConfig::SChunkResult oResult = wifiConfig.rxChunk(oChunk.constData(), oChunk.size());
            strChunkLog = oResult.strLogText;
            // The routing and the mode change at once here rather than through the queued switch,
            // so new input already arrives as lines. Chunks still in the message queue are
            // finished by this loop, now on the branch above.
            if (oResult.bLeaveRaw) {
                bLeft = true;
                poComm->setRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
                aisHandle.setWiFiMode(WIFI_SYS_MODE_NORMAL);
                strRest += oResult.strRest;
            }
        }
        if (!strChunkLog.empty() && sysLog()->getEnable())
            sysLog()->information("onRxMsg", 0, "Rawdata Tpye rx msg %s :", strChunkLog.c_str());
        strLog += strChunkLog;
    }
    // The texts of all chunks go out as one signal. Latin-1 maps each byte to one character, so
    // unusual bytes cannot break the conversion.
    if (!strLog.empty())
        emit signalRxLogMsg(static_cast<int>(cCommType),
                            QString::fromLatin1(strLog.data(), static_cast<int>(strLog.size())));
    if (bLeft && !strRest.empty()) {
        // What followed the leave goes on as lines, the unterminated rest in the buffer.
        poRaw->appendStrToBuf(strRest.c_str());
        // Waiting until the queue is empty lets a sentence split over two chunks be joined first.
        // The text must be in the buffer before sentences are cut from it, and they must be cut
        // before the handler reads them.
        poRaw->retrieveSentence();
        aisHandle.sentenceProc(poComm, static_cast<COMM::COMM_TYPE>(cCommType));
    }
}

void CDeviceComm::onFillGpsData(int, int iSentenceFmt, bool bCheckGpsSignal, bool bPlayLog)
{
    gpsInfo.fillGpsData(iSentenceFmt, bCheckGpsSignal, bPlayLog);
}

void CDeviceComm::onFillAisOwnData(int iI62Listener)
{
    pSensorInfo->fillAisOwnData(iI62Listener);
}

void CDeviceComm::onFillAisTargetData(uint uTargetMmsi)
{
    // An MMSI of zero names no target, so no target record is filled for it.
    if (uTargetMmsi == 0)
        return;
    pSensorInfo->fillAisTargetData(uTargetMmsi);
}
