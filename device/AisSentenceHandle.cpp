/*
 * Turns what the worker receives from the device into the records the GUI reads. A raw line is
 * checked for a configuration reply, a part of the system-data report or a Wi-Fi module answer
 * that flips the mode flag, while the AIS callback counts traffic and keeps the own position. The
 * worker writes under handleMutex and the GUI takes copies under the same mutex; received
 * configuration reaches the shown record only through refreshConfigInfo.
 */
#include "device/AisSentenceHandle.h"

#include "device/KXWiFi.h"
#include "sensor/SensorCodes.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryLock.h"
#include "sentence/StationTable.h"

#include <QMutexLocker>

#include <cmath>
#include <cstring>
#include <mutex>

namespace {

// Both values lie outside the limits in isHostPosFixedLocked, so a fresh or reset handler has no
// fix: 91.0 is not below 90.1, and 181.0 is not below 180.1.
constexpr double kNoLatitude = 91.0;
constexpr double kNoLongitude = 181.0;

// Own-station messages that carry a position.
bool carriesPosition(unsigned iMessageId)
{
    // In AIS, types 1 to 3 are class A position reports, 18 and 19 the class B ones.
    return (iMessageId >= 1 && iMessageId <= 3) || iMessageId == 18 || iMessageId == 19;
}

void clearDiagnoseFields(CSensorConfig& oConfig)
{
    for (int& iSlot : oConfig.iStatus)
        iSlot = -1;
    oConfig.bMmsiValid = false;
    std::memset(oConfig.cSerialNumber, 0, sizeof(oConfig.cSerialNumber));
    std::memset(oConfig.cFirmware, 0, sizeof(oConfig.cFirmware));
}

} // namespace

CAisSentenceHandle::CAisSentenceHandle(QObject* parent)
    : CSensorSentenceHandle(parent),
      dOwnLat(kNoLatitude),
      dOwnLon(kNoLongitude),
      devDetectState(COMM_KELV_DEV_IDLE),
      wifiMode(WiFiScope::WIFI_SYS_MODE_UNKNOWN)
{
}

bool CAisSentenceHandle::sensorSentenceProc(SENSOR_SENTENCE_PACKAGE& package, std::string_view oLine)
{
    const char* pText = package.cSentence;
    if (pText[0] == '$' && std::strncmp(pText, "$PZEK", 5) == 0) {
        QMutexLocker oLock(&handleMutex);
        rxConfig.updateConfigDataForStd(pText);
        return true;
    }
    // Most lines are sentences: the configuration is looked at only for a line that may be
    // part of the system-data report, so that a sentence takes no lock here.
    if (CSensorConfig::mayHoldReportKey(oLine.data(), oLine.size())) {
        QMutexLocker oLock(&handleMutex);
        if (rxConfig.updateConfigData(pText)) {
            // Only a detecting device moves on: a report that ends while the state is idle, as
            // after a disconnect, leaves it idle.
            if (devDetectState == COMM_KELV_DEV_DETECTING)
                devDetectState = COMM_KELV_DEV_IDENTIFIED;
            wifiMode = WiFiScope::WIFI_SYS_MODE_NORMAL;
            return false;
        }
    }
    // A module's answer begins with '+' or '>' ("+ok", ">+err"): a sentence is none.
    if ((pText[0] == '+' || pText[0] == '>') && WiFiScope::CKXWiFi::CheckCfgModeEnable(pText)) {
        wifiMode = WiFiScope::WIFI_SYS_MODE_CONFIG;
        // handleMutex is not held here, so a directly connected slot may take locks of its own.
        emit signalWiFiCfgModeEnable(true);
        return false;
    }
    // The flag is read first, so that the usual line costs no atomic write.
    if (wifiMode.load(std::memory_order_relaxed) != WiFiScope::WIFI_SYS_MODE_NORMAL)
        wifiMode = WiFiScope::WIFI_SYS_MODE_NORMAL;
    return false;
}

void CAisSentenceHandle::sensorAisListener(const char* pSentence, int iListener, char cChannel)
{
    // Runs under the library lock: station entry 0 is stable here.
    if (!pSentence || pSentence[0] != '!')
        return;
    const bool bOwn = (iListener == SensorScope::SENSOR_I62_LISTENER_VDO);
    const GENERIC_SHIP_DATA& oOwn = ShipData[0];
    QMutexLocker oLock(&handleMutex);
    diagnostics.updateRxTxStatistics(bOwn, cChannel);
    // Own traffic of any type is counted above, but only a position report moves the position: an
    // own message 5 leaves the last one standing.
    if (bOwn && carriesPosition(oOwn.lastMessageId)) {
        dOwnLat = oOwn.latitude;
        dOwnLon = oOwn.longitude;
    }
}

void CAisSentenceHandle::setDevDetectState(COMM_KELV_DEV_STATE eState)
{
    QMutexLocker oLock(&handleMutex);
    devDetectState = eState;
}

void CAisSentenceHandle::setWiFiMode(WiFiScope::WIFI_SYS_MODE eMode)
{
    wifiMode = eMode;
}

COMM_KELV_DEV_STATE CAisSentenceHandle::getDevDetectState() const
{
    QMutexLocker oLock(&handleMutex);
    return devDetectState;
}

WiFiScope::WIFI_SYS_MODE CAisSentenceHandle::getWiFiMode() const
{
    return wifiMode;
}

CSensorConfig CAisSentenceHandle::copyRxConfig() const
{
    QMutexLocker oLock(&handleMutex);
    return rxConfig;
}

CDiagnostics CAisSentenceHandle::getDiagnostics() const
{
    QMutexLocker oLock(&handleMutex);
    return diagnostics;
}

void CAisSentenceHandle::initConfigInfo()
{
    {
        // The inner block gives the library lock back before handleMutex is taken.
        // sensorAisListener takes handleMutex while the library lock is held, so nesting the two
        // the other way round could deadlock.
        std::lock_guard<std::mutex> oLibLock(I62_LibraryLock());
        ShipInitial();
    }
    QMutexLocker oLock(&handleMutex);
    devDetectState = COMM_KELV_DEV_IDLE;
    shownConfig.initial();
    rxConfig.initial();
    // The next device must not show this one's lamps before its own first status reply.
    clearDiagnoseFields(shownConfig);
    clearDiagnoseFields(rxConfig);
    diagnostics.clearTxRxDiagnostics();
    diagnostics.setGpsFix(false);
    // The own position of the last device must not make the next one look fixed.
    dOwnLat = kNoLatitude;
    dOwnLon = kNoLongitude;
}

// The own position stays, unlike in initConfigInfo, so the next updateDiagnosticsData can set the
// fix again without a new own message.
void CAisSentenceHandle::initDiagnoseInfo()
{
    QMutexLocker oLock(&handleMutex);
    diagnostics.clearTxRxDiagnostics();
    diagnostics.setGpsFix(false);
    clearDiagnoseFields(shownConfig);
    clearDiagnoseFields(rxConfig);
}

bool CAisSentenceHandle::isChangedConfigDisp() const
{
    QMutexLocker oLock(&handleMutex);
    return !rxConfig.isSameDisplay(shownConfig);
}

// The lock keeps the worker from changing rxConfig halfway through the copy.
void CAisSentenceHandle::refreshConfigInfo()
{
    QMutexLocker oLock(&handleMutex);
    if (!shownConfig.isSame(rxConfig))
        shownConfig.assign(&rxConfig);
}

bool CAisSentenceHandle::isHostPosFixedLocked() const
{
    // The caller holds handleMutex, so both halves belong to the same report. A true 90.0 or 180.0
    // still passes, and one coordinate out of range is enough for no fix.
    return std::fabs(dOwnLon) < 180.1 && std::fabs(dOwnLat) < 90.1;
}

bool CAisSentenceHandle::isHostPosFixed() const
{
    QMutexLocker oLock(&handleMutex);
    return isHostPosFixedLocked();
}

void CAisSentenceHandle::updateDiagnosticsData()
{
    QMutexLocker oLock(&handleMutex);
    // The Locked form is needed here: handleMutex is not recursive, and isHostPosFixed would wait
    // for itself.
    diagnostics.setGpsFix(isHostPosFixedLocked());
}
