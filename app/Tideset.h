#pragma once
// The main window's controller: start-up and shutdown, the page menu and the window frame,
// the one-second refresh that detects the device and keeps the pages current, the
// configuration query, the connection strip, the profile, translations, help and boxes.
// It decides when things happen; CTidesetView decides how they look. GUI thread only: the
// worker reaches the window through queued signals, and the window reads the worker's
// records through the device protocol's copy accessors.

#include <ctime>
#include <string>

#include <QMainWindow>
#include <QPoint>
#include <QString>

#include "app/EnvironmentSetup.h"
#include "app/MsgBox.h"
#include "device/WiFiScope.h"

namespace Ui {
class Tideset;
}
class CTidesetView;
class CAboutForm;
class CCommSpacesManage;
class CDeviceComm;
class CAisSentenceHandle;
class CTargetExchangeSet;
class CSensorSentenceHandle;
class CPortCatalogue;
class ModSatelliteMap;
class QTranslator;
class QButtonGroup;
class QTimer;
class QTableView;
class QMouseEvent;

class Tideset : public QMainWindow
{
    Q_OBJECT

public:
    // Page ids: the index in the page stack and the id of the page's menu button.
    enum PAGE_ID : int {
        PAGE_HOME = 0,
        PAGE_CONFIGURATION = 1,
        PAGE_GPS_STATUS = 2,
        PAGE_DIAGNOSTICS = 3,
        PAGE_OTHER_VESSELS = 4,
        PAGE_SERIAL_DATA = 5,
        PAGE_WIFI = 6,
        PAGE_COUNT = 7
    };
    static constexpr int REFRESH_INTERVAL_MS = 1000;
    static constexpr int WINDOW_WIDTH = 1000;
    static constexpr int WINDOW_HEIGHT = 720;
    // Seconds between full queries while detecting, and between short Diagnostics queries.
    static constexpr time_t QUERY_REPEAT_SECONDS = 5;
    // How long the replies of a queued query are given before the page is refreshed.
    static constexpr qint64 CONFIG_REFRESH_DELAY_MS = 2000;
    static constexpr unsigned short PTST_REPORT_VALUE = 16;

    // Milliseconds on a monotonic base; tests step it by hand.
    using MonotonicSource = qint64 (*)();
    // Null brings back Portal::Time::Clock.
    static void setMonotonicSource(MonotonicSource pfnSource);

    // pPorts: where the port list comes from (not owned); null for the system's ports.
    explicit Tideset(QWidget* parent = nullptr, CPortCatalogue* pPorts = nullptr);
    ~Tideset() override;

    // For the tests and the program entry: the parts the window owns.
    Ui::Tideset* form() const { return pUi; }
    CTidesetView* view() const { return pView; }
    CCommSpacesManage* commManage() const { return pCommManage; }
    CAboutForm* aboutForm() const { return pAboutForm; }
    CTargetExchangeSet* targetExchangeSet() const { return pTargetExchangeSet; }
    const SEnvSetting& envSetting() const { return envSetup.setting(); }
    time_t lastQueryTime() const { return tLastQueryTime; }

    // The configuration query: item 8117, and unless bStatusOnly also 108, 183 and the
    // PTST report request; true when every sentence was queued.
    bool enableDebugPortView(unsigned short usPtstValue, bool bStatusOnly);
    // Page menu, "More..." links and the Wi-Fi entries for the detection state.
    void enableConfigDisp();
    void updateCurPageDisp(int iIdx);
    void showMsgBox(MSG_BOX_S eKind, QString strTitle, QString strText, int iButton0, int iButton1);
    void readAllProfileIni();
    void writeAllProfileIni() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void onStartupReady();
    void onAboutClick();
    void onHelpClick();
    void onRefreshSerialPortDisp();
    void onCommConntStatusChange();
    void onConntDeleted();
    void onConntSaved();
    void onCommRxLogMsg(int iCommType, QString strLogMsg);
    void onClose();
    void onMinimized();
    void onMainMenuSwitch(int iIdx);
    void onShipNameToUpper(QString strText);
    void onCallSignToUpper(QString strText);
    void onMmsiHelpClick();
    void onCfgAdvConfigChanged();
    void onCfgProgramDev();
    void onRefreshDiagnostics();
    void onEnableLogSwitch();
    void onClearLog();
    void onSaveLog();
    void onSendCommand();
    void onTimerRefresh();
    void onWiFiCfgModeEnable(int iState);
    void onWiFiModeProgramDev();
    void onWiFiCfgApply();
    void onWiFiCfgPassWordChange(int iState);
    void onRdbWiFiAPToggled(bool bToggled);
    void onRdbWiFiClientToggled(bool bToggled);
    void onFactoryReset();
    void onIPTextChange(QString strIP);
    void onPushBtn();

private:
    // Construction steps.
    void initUiObj();
    void initForm();
    void updateUiText();
    void configureWgConnections();
    void setOtherVesselsColumnWidth(QTableView* view);
    void switchLanguageType(int iLanguage);
    // Shutdown: no signal of the worker's objects or of a child widget reaches the window
    // once this has run.
    void disconnectIncomingSignals();

    // The refresh.
    void updateConfigInfoAndDisp();
    void updateHomePageDisp(bool bOnlyMap);
    void updateGPSStatusDisp(bool bUnused);
    void drawSNRBarChart();
    void drawSatellites(ModSatelliteMap* map);
    void wgHomeQuickMenuClick();
    void wifiCfgProc(WiFiScope::WIFI_CFG_S eState);
    // The window's copy of the module's data, which the view shows; refilled from the
    // worker's record before each Wi-Fi display call.
    void refreshWiFiDataCopy();

    CDeviceComm* deviceComm() const;
    CAisSentenceHandle* sentenceHandle() const;

    // Operations nothing calls, each one step of the start-up or the tick on its own.
    void updateUiDisp();
    void initCommunication();
    void commSpacesConnectSetup();
    void initAllConfigInfo();
    void sensorHandleConnectSetup();
    void dataHandleConnectSetup(CSensorSentenceHandle* handle);
    void updateDiagnosticsDisp();
    void autoCheckSystemStatus();
    void updateOtherVesselsDisp(bool bSortOnly);
    void autoDetermineKELVDev();

    Ui::Tideset* pUi;
    CTidesetView* pView;
    QTranslator* pTranslator;
    QTranslator* pNoticeTranslator;
    time_t tLastQueryTime;
    CEnvironmentSetup envSetup;
    CAboutForm* pAboutForm;
    CCommSpacesManage* pCommManage;
    std::string strLogBuffer;
    CTargetExchangeSet* pTargetExchangeSet;
    bool bDragEnabled;
    bool bDragging;
    QPoint dragOffset;
    QButtonGroup* pMainMenuGroup;
    QButtonGroup* pHomeMenuGroup;
    QTimer* pRefreshTimer;
    // The Wi-Fi configuration procedure: its state, kind, sub-step and start second.
    WiFiScope::WIFI_CFG_S wifiProcState;
    WiFiScope::WIFI_CFG_TYPE wifiProcType;
    int wifiProcSubStep;
    time_t wifiProcStartTime;

    // The monotonic millisecond at which the last configuration query was queued.
    qint64 llLastQueryMs;
    // The wall-clock second at which the tick last started the Diagnostics short query.
    time_t tLastDiagQueryTime;
    WiFiScope::SWiFiData wifiData;
    CPortCatalogue* pPorts;
};
