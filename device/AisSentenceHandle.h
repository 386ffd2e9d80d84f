#pragma once
// The transponder's sentence handler: consumes the device's "$PZEK" replies, reads the
// system-data report, keeps the detection state and the Wi-Fi mode flag, the received
// and shown configuration records and the diagnostics counters.

#include "device/SensorConfig.h"
#include "device/SensorSentenceHandle.h"
#include "device/WiFiScope.h"

#include <QMutex>

#include <atomic>

// The device-detection state.
enum COMM_KELV_DEV_STATE : int {
    COMM_KELV_DEV_IDLE = 0,         // no device (initial; again after a disconnect)
    COMM_KELV_DEV_IDENTIFIED = 1,   // the system-data report ended while detecting
    COMM_KELV_DEV_DETECTING = 2,    // a device link is stored; the report is awaited
};

class CAisSentenceHandle : public CSensorSentenceHandle
{
    Q_OBJECT

public:
    explicit CAisSentenceHandle(QObject* parent = nullptr);

    bool sensorSentenceProc(SENSOR_SENTENCE_PACKAGE& package, std::string_view oLine) override;
    void sensorAisListener(const char* pSentence, int iListener, char cChannel) override;

    void setDevDetectState(COMM_KELV_DEV_STATE eState);
    void setWiFiMode(WiFiScope::WIFI_SYS_MODE eMode);

    // GUI thread: consistent copies of what the worker writes.
    COMM_KELV_DEV_STATE getDevDetectState() const;
    WiFiScope::WIFI_SYS_MODE getWiFiMode() const;
    CSensorConfig copyRxConfig() const;
    CDiagnostics getDiagnostics() const;
    // The shown record: written and read on the GUI thread only, no lock.
    CSensorConfig* getConfigInfo() { return &shownConfig; }

    // Disconnect reset (GUI thread): the library's station table under its lock, then
    // the records under the handler's mutex.
    void initConfigInfo();
    // Diagnostics page refresh (GUI thread).
    void initDiagnoseInfo();
    bool isChangedConfigDisp() const;
    void refreshConfigInfo();
    bool isHostPosFixed() const;
    void updateDiagnosticsData();
    bool checkSystemStatus() const { return false; }

signals:
    void signalWiFiCfgModeEnable(bool bEnable);

private:
    bool isHostPosFixedLocked() const;

    // Guards dOwnLat, dOwnLon, rxConfig, diagnostics and devDetectState: the
    // worker writes them while it holds it, the GUI thread reads through the copy
    // accessors. Never held together with the target store's mutex, and no link mutex
    // or library lock is taken while it is held.
    mutable QMutex handleMutex;
    double dOwnLat;
    double dOwnLon;
    CSensorConfig rxConfig;
    CSensorConfig shownConfig;   // GUI thread only
    CDiagnostics diagnostics;
    COMM_KELV_DEV_STATE devDetectState;
    // Written for every received line, so kept apart from the mutex.
    std::atomic<WiFiScope::WIFI_SYS_MODE> wifiMode;
};
