#pragma once
// The device protocol's side of the serial link to the transponder: binds to the link the
// connection manager stores, routes its lines to the sentence handler and its raw Wi-Fi
// messages to the Wi-Fi answer parser, switches the link between the two, turns the
// handler's fill signals into fills of the GPS snapshot and the target store, and sends
// text commands with their line ending, pacing and expected reply.
//
// Threads and locks:
// - setComm, connectSetup, pareComm and end run on the worker with the device-link mutex
//   already held by the connection manager (its hooks); they do not take it again.
//   setComm installs the Wi-Fi key masker as the stored link's dump filter, so the link's
//   debug dumps of sent packages and received chunks never show the key.
// - Every GUI-thread use of the link (both sendCommand forms, switchRawDataType,
//   isConnected, hasLink, getRawDataType, the Wi-Fi sequences and the queued Wi-Fi mode
//   switch) holds the device-link mutex, so the worker can never delete the link under it.
// - onRxSentence, onRxMsg and the fill slots run on the worker inside the link's receive
//   signal (link mutex held); they use the sending link, never pLink, and never take the
//   device-link mutex.

#include "device/AisSentenceHandle.h"
#include "device/WiFiConfig.h"
#include "device/WiFiScope.h"

#include "comm/ServiceComm.h"
#include "sensor/GpsInfo.h"
#include "sensor/SensorService.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <string>

namespace COMM {
class CCommData;
}
namespace SensorScope {
namespace Target {
class CSensorInfo;
}
} // namespace SensorScope

class CDeviceComm : public QObject
{
    Q_OBJECT

public:
    // Longest text command: with CR LF it must fit the package's 512 bytes.
    static constexpr int kMaxCommandText = COMM::TX_DATA_SIZE - 2;
    static constexpr int kCommandInterval = 200;
    static constexpr int kWiFiReplyTimeout = 20000;

    explicit CDeviceComm(QObject* parent = nullptr);
    ~CDeviceComm() override;

    // The mutex that guards pLink; the facade gives the connection manager's. Without
    // one, an own mutex is used.
    void setLinkMutex(QMutex* poMutex);

    CAisSentenceHandle& getSentenceHandle() { return aisHandle; }
    CWiFiConfig& getWiFiConfig() { return wifiConfig; }
    SensorScope::Gps::CGpsInfo& getGpsInfo() { return gpsInfo; }
    SensorScope::Target::CSensorInfo* getSensorInfo() { return pSensorInfo; }

    // ---- worker thread, device-link mutex held by the caller ----
    void setComm(COMM::CCommData* poLink);
    void connectSetup();
    void pareComm(COMM::CCommData* poLink);
    void end();

    // ---- GUI thread ----
    bool hasLink();
    bool isConnected();
    // The link's receive routing; RAWDATA_TYPE_SENTENCE when no link is stored.
    COMM::RAWDATA_TYPE getRawDataType();
    void switchRawDataType(COMM::RAWDATA_TYPE eType);
    // Stops taking input from the stored link (before its records are reset and it is
    // released), so nothing it still receives refills them; false when none is stored.
    bool stopLinkInput();
    // Takes input from the stored link again (its release could not be requested).
    void resumeLinkInput();
    void initDevConfigInfo();
    void initDevDiagnoseInfo();
    // One text command: CR only while the Wi-Fi mode flag is normal, then LF; 200 ms after
    // the previous package; a copy of the expected reply when given. False when no link is
    // stored, its input was stopped (its release is on its way), or the text is longer
    // than kMaxCommandText.
    bool sendCommand(std::string strCmd, COMM::SResponseInform* poResp);
    // Raw bytes as they are (the window's sentences), 100 ms apart; false when no link is
    // stored, its input was stopped, it is not connected, or iLen is outside 0..512.
    bool sendRawData(const char* pData, int iLen);
    // The leave (WIFI_SYS_MODE_NORMAL) first drops the AT commands still queued on the
    // link (held for the answers of those before them) and the noted commands.
    void sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE eMode);
    bool sendCmdRespPass(int iTimeout, std::string strResp, std::string strCmd, std::string strParam);
    static std::string composeWiFiCfgCmd(std::string strCmd, std::string strParam);
    void sendWiFiBasicInfoQueryCmd();
    void sendWiFiCfgCmd(const WiFiScope::SAPData* poAp);
    void sendWiFiModeCtrlCmd(bool bEnable, WiFiScope::WIFI_OPERATION_MODE eMode);
    void sendWiFiFactoryRstCmd();
    void sendWiFiClientScanCmd();
    void updateSensorInfoPerSec();
    // The raw-message exit test on its own (not for the receive path).
    bool checkTransmitModeMsg(const char* pMsg);

signals:
    // Raw text received while the link delivers messages, key masked; the link's comm type.
    void signalRxLogMsg(int iCommType, QString strLogMsg);
    // Internal: a Wi-Fi answer line seen for the link of that generation.
    void signalWiFiModeSwitch(bool bEnable, qulonglong ullGeneration);

public slots:
    void onRxSentence(void* poSender, char cCommType);
    void onRxMsg(void* poSender, char cCommType);
    void onFillGpsData(int iI62Listener, int iSentenceFmt, bool bCheckGpsSignal, bool bPlayLog);
    void onFillAisOwnData(int iI62Listener);
    void onFillAisTargetData(uint uTargetMmsi);
    // Routing 3 (raw Wi-Fi messages) when true, 4 (lines) when false, on the stored link.
    void onWiFiCfgModeEnable(bool bEnable);
    void onTestTimer();

private slots:
    void onWiFiModeSwitch(bool bEnable, qulonglong ullGeneration);

private:
    bool sendCommandLocked(const std::string& strCmd, const COMM::SResponseInform* poResp);
    bool sendCmdRespPassLocked(int iTimeout, const std::string& strResp, const std::string& strCmd,
                               const std::string& strParam);
    void sendWiFiSequenceLocked(const std::string* pCmds, const std::string* pParams, int iCount);
    void applyWiFiModeLocked(bool bEnable);

    CAisSentenceHandle aisHandle;
    COMM::CServiceComm* pLink = nullptr;      // guarded by *poLinkMutex
    COMM::SResponseInform respInform;         // GUI thread, under *poLinkMutex
    QTimer testTimer;
    int iTestCount = 1;
    CWiFiConfig wifiConfig;
    SensorScope::Gps::CGpsInfo gpsInfo;
    SensorScope::Target::CSensorInfo* pSensorInfo = nullptr;
    CSensorService sensorService;

    QMutex ownLinkMutex;
    QMutex* poLinkMutex = &ownLinkMutex;
    // Changes with every stored or released link; a queued mode switch for an older
    // link is dropped.
    std::atomic<qulonglong> ullLinkGeneration{0};
    bool bFillsConnected = false;
};
