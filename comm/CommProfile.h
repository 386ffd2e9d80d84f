#pragma once

// Link profiles: plain records that describe one data link, the enumerations of the
// communication layer, and the builders that fill the records within their ranges.
// Profiles hold no pointers and are copied freely between threads.

#include <algorithm>
#include <cstring>
#include <string>

namespace COMM {

enum COMM_TYPE : int
{
    COMM_TYPE_NONE = -1,    // no transport
    COMM_TYPE_LOG = 0,      // log record or replay
    COMM_TYPE_SERIAL = 1,
    COMM_TYPE_NETWORK = 2
};

enum SOCKET_TYPE : int
{
    SOCKET_TYPE_INVALID = -1,
    SOCKET_TYPE_TCP_SERVER = 0,
    SOCKET_TYPE_TCP_CLIENT = 1,
    SOCKET_TYPE_UDP_SERVER = 2,     // receiver
    SOCKET_TYPE_UDP_CLIENT = 3      // sender
};

enum SOCKET_ROLE : int
{
    SOCKET_ROLE_SERVER = 0,         // socket types 0 and 2
    SOCKET_ROLE_CLIENT = 1          // socket types 1 and 3
};

// How a link routes what it receives.
enum RAWDATA_TYPE : int
{
    RAWDATA_TYPE_NONE = 0,
    RAWDATA_TYPE_NET_MESSAGE = 1,   // 1..3: chunks to the message queue, signalRxMessage
    RAWDATA_TYPE_MESSAGE = 2,
    RAWDATA_TYPE_WIFI_MESSAGE = 3,
    RAWDATA_TYPE_SENTENCE = 4,      // cut into lines, signalRxSentence
    RAWDATA_TYPE_BINARY = 5,        // binary queue, signalRxBinData
    RAWDATA_TYPE_COMMAND = 6        // command queue, signalRxCmdData
};

enum SENSOR_DEVICE_T : int
{
    SENSOR_DEVICE_DEFAULT = 0,          // sentence source; the device link
    SENSOR_DEVICE_I62_LOG = 2,          // the sentence log link
    SENSOR_DEVICE_BINARY = 4,           // binary or command source
    SENSOR_DEVICE_NET_BROADCAST = 8,    // a TCP server of this kind sends to every client
    SENSOR_DEVICE_MESSAGE = 16
};

enum PRIMARY_POS_DEV : int
{
    PRIMARY_POS_DEV_NONE = -1,      // no position role (the log link)
    PRIMARY_POS_DEV_SECONDARY = 0,
    PRIMARY_POS_DEV_PRIMARY = 1,
    PRIMARY_POS_DEV_AUTO = 2        // no primary chosen
};

enum LOG_MODE : int
{
    LOG_MODE_RECORD = 0,    // file opened "wb"
    LOG_MODE_REPLAY = 1     // file opened "rb"
};

enum LOG_REPLAY_PLAY_OP : int
{
    LOG_REPLAY_OFF = -1,
    LOG_REPLAY_PLAY = 0,
    LOG_REPLAY_PAUSE = 1,
    LOG_REPLAY_STOP = 2
};

constexpr int DEV_NAME_SIZE = 32;
constexpr int PORT_NAME_SIZE = 256;
constexpr int IP_TEXT_SIZE = 254;
constexpr int BAUD_INDEX_COUNT = 8;

// Identity of a link.
struct SConntSetting
{
    SENSOR_DEVICE_T eSensorType = SENSOR_DEVICE_DEFAULT;
    wchar_t wcDevName[DEV_NAME_SIZE] = {};     // NUL-terminated, at most 31 characters
    PRIMARY_POS_DEV ePrimaryPosDev = PRIMARY_POS_DEV_AUTO;
    bool bActive = false;                       // open the link when it is created
};

struct SSerialConntConfig
{
    char cPortName[PORT_NAME_SIZE];     // NUL-terminated system port name
    int iBaudIndex;                     // 0..7, -1 invalid
};

struct SNetworkConntConfig
{
    SOCKET_TYPE eSocketType;            // -1 invalid
    char cIp[IP_TEXT_SIZE];             // empty: any local address for a UDP receiver
    int iPort;                          // 0..65535, -1 invalid
};

struct LOG_CONNT_CONFIG
{
    LOG_MODE eLogMode;
};

struct SDebugConfig
{
    bool bTextOut = false;      // dumps as text instead of hexadecimal
    int iDebugMsgOut = 0;       // bit 0: dump received command chunks; bit 1: dump sent packages
};

constexpr int DEBUG_OUT_RX_COMMAND = 0x1;
constexpr int DEBUG_OUT_TX_PACKAGE = 0x2;

struct SCommConntProfile
{
    SConntSetting oSetting;
    COMM_TYPE eCommType = COMM_TYPE_NONE;
    union
    {
        SSerialConntConfig oSerial;
        SNetworkConntConfig oNetwork;
        LOG_CONNT_CONFIG oLog;
    };
    SDebugConfig oDebug;

    SCommConntProfile()
    {
        // Zero the whole union, whichever member is the largest.
        memset(static_cast<void*>(&oSerial), 0, std::max({sizeof(oSerial), sizeof(oNetwork), sizeof(oLog)}));
    }
};

// The rate of a baud index, -1 for an index outside 0..7.
int BaudRateOfIndex(int iBaudIndex);

// SOCKET_ROLE of a socket type: server for 0 and 2, client for 1 and 3.
SOCKET_ROLE SocketRoleOfType(SOCKET_TYPE eSocket);

SConntSetting BuildConntSetting(SENSOR_DEVICE_T eSensor, const wchar_t* pName, PRIMARY_POS_DEV ePos,
                                bool bActive);
SSerialConntConfig BuildSerialConfig(const char* pPort, int iBaudIndex);
SNetworkConntConfig BuildNetworkConfig(int iSocketType, std::string strIp, int iPort);
LOG_CONNT_CONFIG BuildLogConfig(LOG_MODE eMode);

// The routing of a new link, chosen from what it carries and how.
RAWDATA_TYPE GetRawDataTypeBasisSensor(SENSOR_DEVICE_T eSensor, COMM_TYPE eComm, SOCKET_TYPE eSocket);

// The device name as UTF-8 text, for log lines and Qt object names.
std::string DevNameText(const SConntSetting& oSetting);

} // namespace COMM
