#pragma once
// The display half of the main window: adapts the generated form once, holds the widgets
// the form lacks, applies the theme and the texts, and fills and reads the pages. It decides
// nothing about when to run; the window calls it. A plain class (no QObject), GUI thread only.
//
// It reads the shown configuration record and a Wi-Fi record that the window owns and
// refills from the worker's copies; it keeps no pointer into a record the worker writes.

#include <ctime>
#include <memory>

#include <QString>

#include "comm/CommProfile.h"
#include "foundation/Units.h"
#include "widgets/CStyledItemDelegate.h"
#include "widgets/WgComboBox.h"
#include "widgets/WgHistogram.h"
#include "widgets/WgLabel.h"
#include "app/MsgBox.h"

namespace Ui {
class Tideset;
}
namespace WiFiScope {
struct SWiFiData;
struct SAPData;
} // namespace WiFiScope
class CSensorConfig;
class CPortCatalogue;
class ModSatelliteMap;

// The texts of the Wi-Fi displays and input checks, in their fixed order.
struct SWiFiDispText
{
    enum INDEX : int {
        OPMODE_UNKNOWN = 0,     // operation mode -1
        OPMODE_AP = 1,
        OPMODE_CLIENT = 2,
        OPMODE_REPEATER = 3,
        EMPTY = 4,
        AUTO_SELECT = 5,        // channel 0
        NO_SSID = 6,            // input checks 1 to 7
        NO_PASSWORD = 7,
        BAD_PASSWORD_LENGTH = 8,
        BAD_CHANNEL = 9,
        BAD_IP = 10,
        BAD_MASK = 11,
        BAD_PORT = 12,
        WAITING = 13,           // the waiting panel's label
        COUNT = 14
    };

    SWiFiDispText();
    // The text of a module operation mode; "Unknown" for any mode outside -1 to 2.
    const QString& opModeText(int iOpMode) const;

    QString strText[COUNT];
};

class CTidesetView
{
public:
    static constexpr int SHIP_TYPE_COUNT = 21;
    static constexpr int NMEA_RATE_COUNT = 3;
    static constexpr int GPS_INTERVAL_MAX = 10;
    static constexpr int GPS_MODE_HIGH_ALTITUDE = 4;   // dynamic model of list entry 0
    static constexpr int GPS_MODE_SEA_LEVEL = 5;       // dynamic model of list entry 1
    // A UTC text counts as current this long after the last valid GPS time.
    static constexpr time_t GPS_TIME_HOLD_SECONDS = 5;

    // pPorts: where the port list comes from (not owned); null for the operating system's
    // ports (CSystemPortCatalogue), which the view then owns.
    CTidesetView(Ui::Tideset* pUi, CSensorConfig* pConfig, WiFiScope::SWiFiData* pWiFiData,
                 CPortCatalogue* pPorts = nullptr);
    ~CTidesetView();
    CTidesetView(const CTidesetView&) = delete;
    CTidesetView& operator=(const CTidesetView&) = delete;

    void switchHomeMenuDisp(bool bHome);

    // Theme and texts
    void updateUiObjPalette();
    void updateUiObjText();
    void updateBorderTitleDisp();
    void buildShipTypeResource();

    // Serial port list and connection profile
    void refreshSerialPortDisp(bool bInit);
    void updateCommConntDisp();
    COMM::SCommConntProfile getConntConfig(int iBaudIdx);
    COMM::SCommConntProfile getGeneralConntConfig(COMM::SENSOR_DEVICE_T eSensor, int iBaudIdx);

    // Configuration page
    void updateAdvConfigDisp(bool bShow);
    void updateConfigurationInfo();
    void updateConfigurationMMSIInfo();
    int getShipTypeIndex(int iType) const;
    static int getBuadRateIndex(int iRate);
    void getConfigData(CSensorConfig* pData);

    // Home, GPS status, diagnostics, other vessels
    void showMsgBox(MSG_BOX_S eKind, QString strBoxTitle, QString strText, int iButton0, int iButton1);
    void updateHomePageDisp();
    void updateSatelliteStatusDisp(bool bPosValid, int iFixMode, bool bTimeValid, long long tUtc,
                                   Unit::SPointG2dD pos, Unit::WORLD_POS_FORMAT eFormat, float fCog,
                                   float fSog, float fHdop);
    void updateDiagStatusDisp(bool bUnused);
    void updateDiagSysCheckDisp(bool bGpsFix, const unsigned* puRxCount, const unsigned* puTxCount);
    void updateOtherVslListDisp(bool bSortOnly);
    void updateSerialDataDisp();

    // Wi-Fi page
    void updateWiFiHomePageDisp();
    void updateWiFiDisp();
    void enableWiFiSettingDisp(bool bOn);
    void setWiFiOperationModeDisp(int iMode);
    void getWiFiAPData(WiFiScope::SAPData* pAp);
    void enableWiFiWaitingDisp(bool bOn);

    ModSatelliteMap* pGpsSatelliteMap;
    ModSatelliteMap* pHomeSatelliteMap;
    WgHistogram snrChart;
    WgComboBox portSelector;
    WgLabel mmsiLabel;

    QString strTitle;
    QString strConnect;
    QString strDisconnect;
    QString strDisconnectTip;
    QString strConnectCheckTip;
    QString strInUse;
    QString strMore;
    QString strInvalidShipNameTip;
    QString strInvalidCallSignTip;
    QString strMmsiTitle;
    QString strMmsiHelp;
    QString strInvalidMmsiTip;
    QString strOn;
    QString strOff;
    QString strAdvMore;
    QString strAdvHide;
    QString strDeviceConfirm;
    QString strStartLog;
    QString strStopLog;

    int iShipTypeCode[SHIP_TYPE_COUNT];
    QString strShipType[SHIP_TYPE_COUNT];

    SWiFiDispText wifiDispText;

private:
    // One-time adaptation of the form, by area.
    void initUiObjDisp();
    void initTitleBar();
    void initConnectionStrip();
    void initHomeContent();
    void initHomeVesselTable();
    void initConfigurationPage();
    void initGpsStatusPage();
    void initOtherVesselsTable();
    void initDiagnosticsPage();
    void initSerialDataPage();
    void initWiFiPage();

    // Theme, by area.
    void applyFrameTheme();
    void applyHomeTheme();
    void applyConfigurationTheme();
    void applyGpsStatusTheme();
    void applyOtherVesselsTheme();
    void applyDiagnosticsTheme();
    void applySerialDataTheme();
    void applyWiFiTheme();
    void fillFixedComboLists();

    // The display text of a port entry.
    QString portEntryText(const QString& strPortName, const QString& strDescription, bool bBusy) const;
    // The short name of the present port at the location, empty when none is present.
    QString presentPortName(const QString& strLocation) const;

    Ui::Tideset* pUi;
    CStyledItemDelegate delegate;
    CSensorConfig* pConfig;
    WiFiScope::SWiFiData* pWiFiData;

    std::unique_ptr<CPortCatalogue> ownPorts;
    CPortCatalogue* pPorts;
    // The wall-clock second of the last valid GPS time that was shown; 0 before the first.
    time_t tLastValidUtcShown;
};
