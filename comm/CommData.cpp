/*
 * Builds the transport a profile asks for and then answers for it by looking at eCommType, which a
 * create call sets near its end. Until a create call has succeeded, getService returns null and
 * matchExceptConnt counts the link as one to leave out. The profile and the setup text are read
 * back from the live transport, not from a stored copy, so they must be fetched before the link is
 * destroyed.
 */
#include "comm/CommData.h"

#include "comm/LogListener.h"
#include "comm/NetworkSocket.h"
#include "comm/NetworkTcp.h"
#include "comm/NetworkUdp.h"
#include "comm/SerialPort.h"
#include "foundation/SysDebug.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace COMM {

// Each kind has its own guard on creation, so more than one transport could exist here; all three
// are deleted, and deleting a null pointer does nothing.
CCommData::~CCommData()
{
    delete poSerial;
    poSerial = nullptr;
    delete poNetwork;
    poNetwork = nullptr;
    delete poLog;
    poLog = nullptr;
}

void CCommData::addReConntedCount()
{
    // The count stops at 255: wrapping to 0 would put it back under the reconnect limit it is
    // compared with.
    if (ucReConntedCount < 255)
        ++ucReConntedCount;
}

CSerialPort* CCommData::createSerialPort(const SCommConntProfile& oProfile, RAWDATA_TYPE eType)
{
    if (poSerial)
        return nullptr;
    poSerial = new CSerialPort(oProfile.oSetting, oProfile.oSerial, eType);
    if (sysLog()->getEnable())
        sysLog()->information("createSerialPort", 0, "Serial Port:%s, Baud Rate:%d",
                              poSerial->getSerialConfig().cPortName,
                              BaudRateOfIndex(oProfile.oSerial.iBaudIndex));
    poSerial->setDebugConfig(oProfile.oDebug);
    if (oProfile.oSetting.bActive)
        poSerial->connectPort();
    // Set whatever connectPort returned: a port that failed to open stays in the link, so that a
    // later reconnect can try it again.
    eCommType = COMM_TYPE_SERIAL;
    return poSerial;
}

CNetworkSocket* CCommData::createNetworkSocket(const SCommConntProfile& oProfile, RAWDATA_TYPE eType)
{
    if (poNetwork)
        return nullptr;
    poNetwork = new CNetworkSocket(oProfile.oSetting, oProfile.oNetwork, eType);
    if (sysLog()->getEnable())
        sysLog()->information("createNetworkSocket", 0, "Socket IP:%s, Port:%d", poNetwork->getNetConfig().cIp,
                              oProfile.oNetwork.iPort);
    poNetwork->setDebugConfig(oProfile.oDebug);
    // Without a transport behind it the socket is of no use: it is deleted and eCommType stays
    // unchanged, so the caller can discard the whole link.
    if (!poNetwork->getSocketService()) {
        delete poNetwork;
        poNetwork = nullptr;
        return nullptr;
    }
    if (oProfile.oSetting.bActive)
        poNetwork->enableSocket(true);
    eCommType = COMM_TYPE_NETWORK;
    eSocketType = oProfile.oNetwork.eSocketType;
    return poNetwork;
}

CLogListener* CCommData::createLog(const SCommConntProfile& oProfile, RAWDATA_TYPE eType)
{
    if (poLog)
        return nullptr;
    poLog = new CLogListener(oProfile.oSetting, oProfile.oLog, eType);
    poLog->setDebugConfig(oProfile.oDebug);
    eCommType = COMM_TYPE_LOG;
    return poLog;
}

CServiceComm* CCommData::getService() const
{
    switch (eCommType) {
    case COMM_TYPE_SERIAL: return poSerial;
    // The wrapper is not itself the service; the TCP or UDP transport inside it is.
    case COMM_TYPE_NETWORK: return poNetwork ? poNetwork->getSocketService() : nullptr;
    case COMM_TYPE_LOG: return poLog;
    default: return nullptr;
    }
}

SCommConntProfile CCommData::getProfile()
{
    if (eCommType == COMM_TYPE_SERIAL && poSerial)
        return poSerial->getProfile();
    if (eCommType == COMM_TYPE_NETWORK && poNetwork) {
        // TCP is asked first, but it answers only if it holds a server or client object; otherwise
        // UDP gets its turn.
        if (CNetworkTcp* poTcp = poNetwork->getTcp()) {
            if (poTcp->getServer() || poTcp->getClient())
                return poTcp->getProfile();
        }
        if (CNetworkUdp* poUdp = poNetwork->getUdp()) {
            if (poUdp->getRecvSocket() || poUdp->getSendSocket())
                return poUdp->getProfile();
        }
    }
    // A log link, or a network link with no socket object, ends here with COMM_TYPE_NONE, which
    // tells the caller that the link cannot be re-created from this profile.
    return SCommConntProfile();
}

std::string CCommData::getSetupInfo()
{
    if (eCommType == COMM_TYPE_SERIAL && poSerial) {
        const SSerialConntConfig& oConfig = poSerial->getSerialConfig();
        return std::string(oConfig.cPortName) + " " + std::to_string(BaudRateOfIndex(oConfig.iBaudIndex));
    }
    if (eCommType == COMM_TYPE_NETWORK && poNetwork) {
        QAbstractSocket* poSocket = poNetwork->getSocketInstance();
        if (!poSocket)
            return " ";
        const SNetworkConntConfig& oConfig = poNetwork->getNetConfig();
        const std::string strLocal = poSocket->localAddress().toString().toStdString();
        // A difference is only logged; the text returned holds the configured address and port
        // either way.
        if (strLocal != oConfig.cIp && sysLog()->getEnable()) {
            sysLog()->error("ip", 0, "%s", "The network ip address is different.");
            sysLog()->error("ip", 0, "getSocketInstance()->localAddress():%s", strLocal.c_str());
            sysLog()->error("ip", 0, "Config Ip:%s", oConfig.cIp);
        }
        return std::string(oConfig.cIp) + " " + std::to_string(oConfig.iPort);
    }
    return std::string();
}

bool CCommData::matchExceptConnt(bool bExceptLog, bool bExceptBinTcpClient, bool bExceptBinUdpServer)
{
    CServiceComm* poService = getService();
    // A false result therefore implies a non-null getService(), and callers use that service
    // without testing it again.
    if (eCommType == COMM_TYPE_NONE || !poService)
        return true;
    if (eCommType == COMM_TYPE_LOG && bExceptLog)
        return true;
    if (poService->getConntSetting().eSensorType == SENSOR_DEVICE_BINARY && eCommType == COMM_TYPE_NETWORK) {
        if (eSocketType == SOCKET_TYPE_TCP_CLIENT && bExceptBinTcpClient)
            return true;
        if (eSocketType == SOCKET_TYPE_UDP_SERVER && bExceptBinUdpServer)
            return true;
    }
    return false;
}

} // namespace COMM
