/*
 * Fills link profiles from loose values and maps between their codes. A value out of range does
 * not make a builder fail: the number becomes -1, the socket type becomes invalid and a text that
 * does not fit is left empty, so the caller has to look at the record to notice. The routing of
 * received data is also chosen here, with sentences as the fallback.
 */
#include "comm/CommProfile.h"

#include <QString>

#include <cstring>
#include <cwchar>

namespace COMM {

namespace {
// The position is the baud index kept in profiles: 0 gives 115200 and 5 gives 4800, so reordering
// the table changes the meaning of stored indexes.
const int kBaudRates[BAUD_INDEX_COUNT] = {115200, 57600, 38400, 19200, 9600, 4800, 2400, 1200};
}

int BaudRateOfIndex(int iBaudIndex)
{
    if (iBaudIndex < 0 || iBaudIndex >= BAUD_INDEX_COUNT)
        return -1;
    return kBaudRates[iBaudIndex];
}

SOCKET_ROLE SocketRoleOfType(SOCKET_TYPE eSocket)
{
    return (eSocket == SOCKET_TYPE_TCP_CLIENT || eSocket == SOCKET_TYPE_UDP_CLIENT) ? SOCKET_ROLE_CLIENT
                                                                                     : SOCKET_ROLE_SERVER;
}

SConntSetting BuildConntSetting(SENSOR_DEVICE_T eSensor, const wchar_t* pName, PRIMARY_POS_DEV ePos,
                                bool bActive)
{
    SConntSetting oSetting;
    oSetting.eSensorType = eSensor;
    oSetting.ePrimaryPosDev = ePos;
    oSetting.bActive = bActive;
    // A name is taken whole or not at all: 31 characters fit with their terminator, while 32 leave
    // the name empty.
    if (pName && wcsnlen(pName, DEV_NAME_SIZE) < static_cast<size_t>(DEV_NAME_SIZE))
        wcscpy(oSetting.wcDevName, pName);
    return oSetting;
}

SSerialConntConfig BuildSerialConfig(const char* pPort, int iBaudIndex)
{
    SSerialConntConfig oConfig;
    // This record has no member initialisers, so without the memset the port name would be
    // undefined when pPort is null or too long.
    memset(&oConfig, 0, sizeof(oConfig));
    if (pPort && strnlen(pPort, PORT_NAME_SIZE) < static_cast<size_t>(PORT_NAME_SIZE))
        strcpy(oConfig.cPortName, pPort);
    oConfig.iBaudIndex = (iBaudIndex >= 0 && iBaudIndex < BAUD_INDEX_COUNT) ? iBaudIndex : -1;
    return oConfig;
}

SNetworkConntConfig BuildNetworkConfig(int iSocketType, std::string strIp, int iPort)
{
    SNetworkConntConfig oConfig;
    memset(&oConfig, 0, sizeof(oConfig));
    oConfig.eSocketType = (iSocketType >= SOCKET_TYPE_TCP_SERVER && iSocketType <= SOCKET_TYPE_UDP_CLIENT)
                              ? static_cast<SOCKET_TYPE>(iSocketType)
                              : SOCKET_TYPE_INVALID;
    // At most 253 characters fit with the terminator. A text with a NUL inside is refused, as C
    // string readers would see just its first part.
    if (strIp.size() < static_cast<size_t>(IP_TEXT_SIZE) && strIp.find('\0') == std::string::npos)
        memcpy(oConfig.cIp, strIp.c_str(), strIp.size() + 1);
    // 65535 is kept, 65536 becomes -1.
    oConfig.iPort = (iPort >= 0 && iPort <= 65535) ? iPort : -1;
    return oConfig;
}

LOG_CONNT_CONFIG BuildLogConfig(LOG_MODE eMode)
{
    LOG_CONNT_CONFIG oConfig;
    oConfig.eLogMode = eMode;
    return oConfig;
}

RAWDATA_TYPE GetRawDataTypeBasisSensor(SENSOR_DEVICE_T eSensor, COMM_TYPE eComm, SOCKET_TYPE eSocket)
{
    switch (eComm) {
    case COMM_TYPE_NETWORK:
        if (eSensor == SENSOR_DEVICE_MESSAGE)
            return RAWDATA_TYPE_MESSAGE;
        if (eSensor == SENSOR_DEVICE_NET_BROADCAST)
            return RAWDATA_TYPE_NET_MESSAGE;
        // A binary sensor on a TCP server or UDP client matches neither test and falls through to
        // sentences.
        if (eSensor == SENSOR_DEVICE_BINARY) {
            if (eSocket == SOCKET_TYPE_UDP_SERVER)
                return RAWDATA_TYPE_BINARY;
            if (eSocket == SOCKET_TYPE_TCP_CLIENT)
                return RAWDATA_TYPE_COMMAND;
        }
        return RAWDATA_TYPE_SENTENCE;
    case COMM_TYPE_SERIAL:
        return eSensor == SENSOR_DEVICE_MESSAGE ? RAWDATA_TYPE_MESSAGE : RAWDATA_TYPE_SENTENCE;
    case COMM_TYPE_LOG:
        return eSensor == SENSOR_DEVICE_BINARY ? RAWDATA_TYPE_BINARY : RAWDATA_TYPE_SENTENCE;
    default:
        return RAWDATA_TYPE_SENTENCE;
    }
}

std::string DevNameText(const SConntSetting& oSetting)
{
    // The bounded length keeps the read inside the array even if the terminator is missing.
    size_t uLen = wcsnlen(oSetting.wcDevName, DEV_NAME_SIZE);
    return QString::fromWCharArray(oSetting.wcDevName, static_cast<int>(uLen)).toStdString();
}

} // namespace COMM
