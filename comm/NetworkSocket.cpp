/*
 * Builds one TCP or UDP transport from a link's configuration, opens it by socket type, and turns
 * the Qt socket's signals into log lines and transport updates. The constructor fixes the
 * transport for the object's lifetime, and later methods reach it by the same stored type.
 * enableSocket wires the signals when asked, opens the socket and passes the outcome to
 * enableSocketEnd for logging. After that, control comes back through the slots: connected and
 * disconnected go on to the transport, while an error closes the socket.
 */
#include "comm/NetworkSocket.h"

#include "comm/NetworkTcp.h"
#include "comm/NetworkUdp.h"
#include "foundation/SysDebug.h"

#include <QTcpSocket>
#include <QUdpSocket>

namespace COMM {

// At most one of poTcp and poUdp is created; both stay null for a socket type outside the four
// cases, which is why later methods test the pointer first.
CNetworkSocket::CNetworkSocket(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType)
    : QObject(nullptr), oNetConfig(oConfig), strDevName(DevNameText(oSetting))
{
    // The address is later read as C text, so its last byte is forced to NUL before a transport
    // gets the configuration; an unterminated buffer would make those reads run past its end.
    oNetConfig.cIp[IP_TEXT_SIZE - 1] = '\0';
    const SOCKET_ROLE eRole = SocketRoleOfType(oNetConfig.eSocketType);
    switch (oNetConfig.eSocketType) {
    case SOCKET_TYPE_TCP_SERVER:
    case SOCKET_TYPE_TCP_CLIENT:
        poTcp = new CNetworkTcp(oSetting, oNetConfig, eType, eRole);
        break;
    case SOCKET_TYPE_UDP_SERVER:
    case SOCKET_TYPE_UDP_CLIENT:
        poUdp = new CNetworkUdp(oSetting, oNetConfig, eType, eRole);
        break;
    default:
        break;
    }
}

CNetworkSocket::~CNetworkSocket()
{
    // Signals are cut in both directions before close(), which can itself emit disconnected and
    // stateChanged and so run the slots during destruction. The socket belongs to the transport,
    // so it must be finished with before the deletes below.
    disconnect();
    QAbstractSocket* poSocket = getSocketInstance();
    if (poSocket) {
        poSocket->disconnect(this);
        if (poSocket->isOpen() && poSocket->bytesAvailable() > 0)
            poSocket->readAll();
        poSocket->close();
    }
    delete poTcp;
    poTcp = nullptr;
    delete poUdp;
    poUdp = nullptr;
}

CServiceComm* CNetworkSocket::transport() const
{
    if (poTcp)
        return poTcp;
    return poUdp;
}

CServiceComm* CNetworkSocket::getSocketService() const { return transport(); }

// A TCP server yields null, since a QTcpServer is not a QAbstractSocket. connectSetup therefore
// wires nothing for it, and its clients are watched by CNetworkTcp.
QAbstractSocket* CNetworkSocket::getSocketInstance() const
{
    switch (oNetConfig.eSocketType) {
    case SOCKET_TYPE_TCP_CLIENT: return poTcp ? poTcp->getClient() : nullptr;
    case SOCKET_TYPE_UDP_SERVER: return poUdp ? poUdp->getRecvSocket() : nullptr;
    case SOCKET_TYPE_UDP_CLIENT: return poUdp ? poUdp->getSendSocket() : nullptr;
    default: return nullptr;
    }
}

void CNetworkSocket::setDebugConfig(const SDebugConfig& oConfig)
{
    if (CServiceComm* poService = transport())
        poService->setDebugConfig(oConfig);
}

// TCP is judged by its live state, listening or connected; for UDP it is enough that the socket
// object exists, bound or not.
bool CNetworkSocket::isEnabled() const
{
    switch (oNetConfig.eSocketType) {
    case SOCKET_TYPE_TCP_SERVER: return poTcp && poTcp->isListening();
    case SOCKET_TYPE_TCP_CLIENT: return poTcp && poTcp->isConnected();
    case SOCKET_TYPE_UDP_SERVER: return poUdp && poUdp->getRecvSocket();
    case SOCKET_TYPE_UDP_CLIENT: return poUdp && poUdp->getSendSocket();
    default: return false;
    }
}

void CNetworkSocket::connectSetup()
{
    QAbstractSocket* poSocket = getSocketInstance();
    if (!poSocket)
        return;
    // Unique connections make repeated calls harmless: without the flag, each further call would
    // add one more slot run per signal.
    connect(poSocket, &QAbstractSocket::connected, this, &CNetworkSocket::onConnected, Qt::UniqueConnection);
    connect(poSocket, &QAbstractSocket::disconnected, this, &CNetworkSocket::onDisconnected, Qt::UniqueConnection);
    connect(poSocket, &QAbstractSocket::errorOccurred, this, &CNetworkSocket::onError, Qt::UniqueConnection);
    connect(poSocket, &QAbstractSocket::stateChanged, this, &CNetworkSocket::onStateHandler, Qt::UniqueConnection);
}

bool CNetworkSocket::enableSocket(bool bSetup)
{
    // Wiring comes before opening so that state changes and errors raised by the opening itself
    // reach the slots.
    if (bSetup)
        connectSetup();
    bool bOk = false;
    switch (oNetConfig.eSocketType) {
    case SOCKET_TYPE_TCP_SERVER:
        bOk = poTcp && poTcp->serverListen(oNetConfig.iPort);
        break;
    case SOCKET_TYPE_TCP_CLIENT:
        // bSetup doubles as the wait flag. Without it a new attempt usually returns false while
        // still in progress, and success shows later through onConnected if the signals were wired
        // before.
        bOk = poTcp && poTcp->connectSocket(oNetConfig.cIp, oNetConfig.iPort, bSetup);
        break;
    case SOCKET_TYPE_UDP_SERVER:
        if (poUdp)
            bOk = oNetConfig.cIp[0] ? poUdp->serverBind(oNetConfig.cIp, oNetConfig.iPort)
                                    : poUdp->serverBind(oNetConfig.iPort);
        break;
    case SOCKET_TYPE_UDP_CLIENT:
        // A sender needs no opening, as each datagram is given its destination when sent; it also
        // skips the log step.
        return true;
    default:
        return false;
    }
    enableSocketEnd(bOk);
    return bOk;
}

void CNetworkSocket::enableSocketEnd(bool bOk)
{
    if (!bOk || !sysLog()->getEnable())
        return;
    std::string strText;
    switch (oNetConfig.eSocketType) {
    case SOCKET_TYPE_TCP_SERVER:
        strText = "TCP server listen the " + std::to_string(oNetConfig.iPort);
        break;
    case SOCKET_TYPE_TCP_CLIENT:
        strText = std::string("TCP client connect to ") + oNetConfig.cIp + ":" + std::to_string(oNetConfig.iPort);
        break;
    case SOCKET_TYPE_UDP_SERVER:
        if (oNetConfig.cIp[0])
            strText = std::string("UDP server bind the ") + oNetConfig.cIp + ":" + std::to_string(oNetConfig.iPort);
        else
            strText = "UDP server bind the local:" + std::to_string(oNetConfig.iPort);
        break;
    default:
        return;
    }
    sysLog()->information("enableSocketEnd", 0, "%s", strText.c_str());
}

void CNetworkSocket::onConnected()
{
    if (CServiceComm* poService = transport())
        poService->updateForConnected();
}

void CNetworkSocket::onDisconnected()
{
    if (CServiceComm* poService = transport())
        poService->updateForDisconnected();
}

std::string CNetworkSocket::describe(const std::string& strText) const
{
    return strDevName + ", IP:" + oNetConfig.cIp + ", Port:" + std::to_string(oNetConfig.iPort) + ", " + strText;
}

std::string CNetworkSocket::errorText(QAbstractSocket::SocketError eError, const QString& strErrorString)
{
    switch (eError) {
    case QAbstractSocket::ConnectionRefusedError:
        return "(Error)QAbstractSocket::ConnectionRefusedErrorThe connection was refused by the peer.Make sure the "
               "fortune server is running,and check that the host name and port settings are correct.";
    case QAbstractSocket::RemoteHostClosedError:
        return "(Error)QAbstractSocket::RemoteHostClosedError";
    case QAbstractSocket::HostNotFoundError:
        return "(Error)QAbstractSocket::HostNotFoundErrorThe host was not foundPlease check the host name and port "
               "settings.";
    default:
        return "(Error)The following error occurred:" + strErrorString.toStdString();
    }
}

const char* CNetworkSocket::stateText(QAbstractSocket::SocketState eState)
{
    switch (eState) {
    case QAbstractSocket::UnconnectedState: return "(State)0 The socket is not connected.";
    case QAbstractSocket::HostLookupState: return "(State)1 The socket is performing a host name lookup.";
    case QAbstractSocket::ConnectingState: return "(State)2 The socket has started establishing a connection.";
    case QAbstractSocket::ConnectedState: return "(State)3 A connection is established.";
    case QAbstractSocket::BoundState: return "(State)4 The socket is bound to an address and port.";
    case QAbstractSocket::ListeningState: return "(State)5 For internal use only.";
    case QAbstractSocket::ClosingState:
        return "(State)6 The socket is about to close (data may still be waiting to be written).";
    }
    return "(State)Unknown";
}

void CNetworkSocket::onError(QAbstractSocket::SocketError eError)
{
    QAbstractSocket* poSocket = getSocketInstance();
    // Closing a QIODevice resets its error string, so the text is composed before abort() and
    // close().
    const std::string strLine = describe(errorText(eError, poSocket ? poSocket->errorString() : QString()));
    if (eError == QAbstractSocket::ConnectionRefusedError && poSocket)
        poSocket->abort();
    // Only the values 0 to 2 are logged: refused, closed by the peer, host not found.
    // UnknownSocketError (-1) and SocketAccessError (3), for example, leave no log line here but
    // still close the socket.
    if (eError <= QAbstractSocket::HostNotFoundError && eError >= 0 && sysLog()->getEnable())
        sysLog()->error("onError", 0, "%s", strLine.c_str());
    // Reopening is left to the connection manager's reconnect pass.
    if (poSocket)
        poSocket->close();
}

void CNetworkSocket::onStateHandler(QAbstractSocket::SocketState eState)
{
    // Logs states 3 to 6, from connected to closing. States 0, 1 and 2 are skipped, so an attempt
    // that never connects adds no state lines.
    if (eState > QAbstractSocket::ConnectingState && sysLog()->getEnable())
        sysLog()->warning("onStateHandler", 0, "%s", describe(stateText(eState)).c_str());
}

} // namespace COMM
