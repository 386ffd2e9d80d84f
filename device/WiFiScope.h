#pragma once
// Types of the transponder's Wi-Fi module: its AT command set, the settings read
// back from it, the per-command answer flags and the window's procedure states.

#include <string>

namespace WiFiScope {

// Index of an AT command; the order is fixed, the answer flags are indexed by it.
enum WIFI_AT_CMD : int {
    WIFI_AT_SYSIPSET = 0,
    WIFI_AT_SYSIP = 1,
    WIFI_AT_WLANEN = 2,
    WIFI_AT_OPMODE = 3,
    WIFI_AT_WAPPLY = 4,
    WIFI_AT_APSSID = 5,
    WIFI_AT_SECMODE = 6,
    WIFI_AT_PSK = 7,
    WIFI_AT_APCHAN = 8,
    WIFI_AT_STA = 9,
    WIFI_AT_SCAN = 10,
    WIFI_AT_STALINK = 11,
    WIFI_AT_DHCPDEN = 12,
    WIFI_AT_DHCPCEN = 13,
    WIFI_AT_TCPPORT = 14,
    WIFI_AT_SYSAPPLY = 15,
    WIFI_AT_FACTDEF = 16,
    WIFI_AT_VER = 17,
    WIFI_AT_APPLY = 18,
};
constexpr int WIFI_AT_CMD_COUNT = 19;

enum WIFI_OPERATION_MODE : int {
    WIFI_OPERATION_MODE_NONE = -1,
    WIFI_OPERATION_MODE_AP = 0,
    WIFI_OPERATION_MODE_CLIENT = 1,
    WIFI_OPERATION_MODE_REPEATER = 2,   // only ever reported by the module
};

// What the last received line (other than a "$PZEK" line) was.
enum WIFI_SYS_MODE : int {
    WIFI_SYS_MODE_UNKNOWN = -1,   // no such line yet
    WIFI_SYS_MODE_NORMAL = 0,     // ordinary traffic
    WIFI_SYS_MODE_CONFIG = 1,     // an answer of the Wi-Fi module
};

// State of the main window's Wi-Fi procedure (0 only while the window is built).
enum WIFI_CFG_S : int {
    WIFI_CFG_START = 1,
    WIFI_CFG_ENTER = 2,
    WIFI_CFG_RUN = 3,
    WIFI_CFG_LEAVE = 4,
    WIFI_CFG_FINISH = 5,
    WIFI_CFG_IDLE = 6,
};

// Kind of job of the main window's Wi-Fi procedure.
enum WIFI_CFG_TYPE : int {
    WIFI_CFG_TYPE_QUERY = 1,
    WIFI_CFG_TYPE_SETUP = 2,
    WIFI_CFG_TYPE_CLIENT_SCAN = 3,
    WIFI_CFG_TYPE_CLIENT_CONNECT = 4,
    WIFI_CFG_TYPE_MODE_CTRL = 5,
    WIFI_CFG_TYPE_FACTORY_RESET = 6,
};

// Access-point settings. Every text holds at most its width less one and a NUL.
struct SAPData {
    char cSsid[32] = {};
    char cIp[16] = {};
    char cMask[16] = {};
    int iTcpPort = 0;
    int iChannel = 0;          // 0 = automatic
    char cSecMode[16] = {};    // "NONE" or "WPA2-PSK"
    char cKey[64] = {};        // pre-shared key: never logged or shown in the clear
};

// Link of the module in client mode; nothing fills it.
struct SClientLinkData {
    int iStatus = 0;
    char cSsid[32] = {};
    int iSignal = 0;
    char cMac[20] = {};
};

// The module's state as read back.
struct SWiFiData {
    char cVersion[32] = {};
    bool bWlanEnable = false;
    int iOpMode = 0;           // WIFI_OPERATION_MODE numbering
    SAPData sAp;
    SClientLinkData sClientLink;
};

// Per command: its query answer was parsed / its apply was acknowledged / the module
// refused it with "+err".
struct SWiFiRespStatus {
    bool bAnswered[WIFI_AT_CMD_COUNT] = {};
    bool bApplied[WIFI_AT_CMD_COUNT] = {};
    bool bRefused[WIFI_AT_CMD_COUNT] = {};
};

struct SWiFiATCmdTable {
    std::string strCmd[WIFI_AT_CMD_COUNT] = {
        "AT+SYSIPSET", "AT+SYSIP", "AT+WLANEN", "AT+OPMODE", "AT+WAPPLY",
        "AT+APSSID", "AT+SECMODE", "AT+PSK", "AT+APCHAN", "AT+STA",
        "AT+SCAN", "AT+STALINK", "AT+DHCPDEN", "AT+DHCPCEN", "AT+TCPPORT",
        "AT+SYSAPPLY", "AT+FACTDEF", "AT+VER", "AT+APPLY",
    };
    std::string strRespOk = "+ok";
    std::string strRespErr = "+err";
};

// Built once at start-up, never changed.
inline const SWiFiATCmdTable WiFiATCmdTable;

} // namespace WiFiScope
