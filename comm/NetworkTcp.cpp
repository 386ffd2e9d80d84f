/*
 * Runs a link over TCP in one of two roles fixed at construction: a listening server with a list
 * of accepted clients, or a single client socket. Received bytes of both roles pass through
 * readAllFrom, which cuts lines per client for a sentence server and otherwise hands the chunks to
 * the base class. Outgoing packages meet in writeDataSender. vecClients and mapClientCutters refer
 * to the same sockets, so a departing client must be removed from both.
 */
#include "comm/NetworkTcp.h"

#include "foundation/SysDebug.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace COMM {

CNetworkTcp::CNetworkTcp(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType, SOCKET_ROLE eRole)
    : CNetworkService(oSetting, oConfig, eType, eRole)
{
    if (eRole == SOCKET_ROLE_SERVER) {
        poServer = new QTcpServer(this);
        poServer->setMaxPendingConnections(MAX_CLIENTS);
    } else {
        poClient = new QTcpSocket(this);
        // With this buffer full, Qt stops taking bytes from the system, so a fast peer is slowed
        // by TCP flow control instead of filling memory.
        poClient->setReadBufferSize(READ_CHUNK);
    }
    connectSetup();
}

CNetworkTcp::~CNetworkTcp()
{
    const QByteArray oName = objectName().toUtf8();
    if (sysLog()->getEnable())
        sysLog()->leave("~CNetworkTcp", 0, "Name:%s Start", oName.constData());
    // Accepted sockets are children of the QTcpServer and would be deleted with it, so they go
    // first; otherwise vecClients would be left with dangling pointers.
    freeServerBindClients();
    if (poClient) {
        if (poClient->isOpen())
            poClient->readAll();
        poClient->disconnect();
    }
    disconnect();
    if (poServer)
        poServer->disconnect();
    delete poServer;
    poServer = nullptr;
    delete poClient;
    poClient = nullptr;
    if (sysLog()->getEnable())
        sysLog()->leave("~CNetworkTcp", 0, "Name:%s End", oName.constData());
}

void CNetworkTcp::connectSetup()
{
    // Called again on every (re)connection: never wire a signal twice.
    if (eRole == SOCKET_ROLE_SERVER && poServer) {
        connect(poServer, &QTcpServer::newConnection, this, &CNetworkTcp::onServerNewClientConnect,
                Qt::UniqueConnection);
    } else if (poClient) {
        connect(poClient, &QTcpSocket::readyRead, this, &CNetworkTcp::onClientDataRx, Qt::UniqueConnection);
        connect(poClient, &QTcpSocket::bytesWritten, this, &CNetworkTcp::onClientDataTx, Qt::UniqueConnection);
    }
}

bool CNetworkTcp::isConnected()
{
    return eRole == SOCKET_ROLE_CLIENT && poClient && poClient->state() == QAbstractSocket::ConnectedState;
}

bool CNetworkTcp::isListening() { return eRole == SOCKET_ROLE_SERVER && poServer && poServer->isListening(); }

int CNetworkTcp::listeningPort() { return isListening() ? poServer->serverPort() : -1; }

bool CNetworkTcp::serverListen(int iPort)
{
    // The range test protects the cast to quint16, which would turn 65536 into 0. Port 0 itself is
    // accepted and lets the system choose; listeningPort then tells which.
    if (eRole != SOCKET_ROLE_SERVER || !poServer || iPort < 0 || iPort > 65535)
        return false;
    if (poServer->isListening())
        return true;
    return poServer->listen(QHostAddress::Any, static_cast<quint16>(iPort));
}

bool CNetworkTcp::connectSocket(std::string strIp, int iPort, bool bWait)
{
    if (eRole != SOCKET_ROLE_CLIENT || !poClient || iPort < 0 || iPort > 65535)
        return false;
    // An attempt already under way is left alone, so repeated calls do not restart it; they just
    // report whether it has succeeded yet.
    if (poClient->state() == QAbstractSocket::UnconnectedState) {
        poClient->abort();
        poClient->close();
        poClient->connectToHost(QString::fromStdString(strIp), static_cast<quint16>(iPort), QIODevice::ReadWrite,
                                QAbstractSocket::AnyIPProtocol);
        if (bWait)
            poClient->waitForConnected(CONNECT_WAIT_MS);
    }
    return poClient->state() == QAbstractSocket::ConnectedState;
}

void CNetworkTcp::disconnectSocket()
{
    if (eRole == SOCKET_ROLE_CLIENT && poClient) {
        poClient->disconnectFromHost();
        // disconnectFromHost can finish at once when nothing is left to write. Otherwise this
        // blocks the calling thread until the socket is disconnected, for at most
        // DISCONNECT_WAIT_MS (30 seconds).
        if (poClient->state() != QAbstractSocket::UnconnectedState)
            poClient->waitForDisconnected(DISCONNECT_WAIT_MS);
    } else if (eRole == SOCKET_ROLE_SERVER && poServer) {
        poServer->disconnect();
    } else if (sysLog()->getEnable()) {
        sysLog()->warning("disconnectSocket", 0, "%s", "Connection isn't exist");
    }
}

bool CNetworkTcp::writeDataSender(QTcpSocket* poSocket, const char* pData, int iLen)
{
    if (!poSocket || !pData || iLen < 0 || poSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    const qint64 llWritten = poSocket->write(pData, iLen);
    poSocket->flush();
    // True means that Qt took all iLen bytes, not that the peer received them. Zero bytes on a
    // connected socket also count as success.
    return llWritten == iLen;
}

bool CNetworkTcp::txServerDataSender(const char* pData, int iLen)
{
    bool bAll = true;
    // One failing client does not keep the data from the rest, but it makes the result false. With
    // no clients the result is true.
    for (QTcpSocket* poSocket : vecClients) {
        if (!writeDataSender(poSocket, pData, iLen))
            bAll = false;
    }
    return bAll;
}

bool CNetworkTcp::txClientDataSender(const char* pData, int iLen) { return writeDataSender(poClient, pData, iLen); }

bool CNetworkTcp::commTxPackageSender(STxPackage oPkg)
{
    if (oConntSetting.eSensorType == SENSOR_DEVICE_NET_BROADCAST)
        return txServerDataSender(oPkg.cData, oPkg.iLen);
    return txClientDataSender(oPkg.cData, oPkg.iLen);
}

void CNetworkTcp::serverBindClientSetup(QTcpSocket* poSocket, bool bConnect)
{
    if (!poSocket)
        return;
    if (bConnect) {
        connect(poSocket, &QTcpSocket::readyRead, this, &CNetworkTcp::onServerDataRx, Qt::UniqueConnection);
        connect(poSocket, &QTcpSocket::disconnected, this, &CNetworkTcp::onServerClientGone, Qt::UniqueConnection);
    } else {
        disconnect(poSocket, nullptr, this, nullptr);
    }
}

void CNetworkTcp::onServerNewClientConnect()
{
    // One newConnection signal may stand for several waiting peers, so the queue is emptied. A
    // peer over the limit, such as a 17th while 16 are connected, is taken out and aborted, or it
    // would stay pending.
    while (poServer && poServer->hasPendingConnections()) {
        QTcpSocket* poSocket = poServer->nextPendingConnection();
        if (!poSocket)
            break;
        if (vecClients.size() >= MAX_CLIENTS) {
            if (sysLog()->getEnable())
                sysLog()->warning("onServerNewClientConnect", 0, "IP:%s, Port:%d refused: %d clients already",
                                  poSocket->peerAddress().toString().toLatin1().constData(), poSocket->peerPort(),
                                  MAX_CLIENTS);
            poSocket->abort();
            poSocket->deleteLater();
            continue;
        }
        poSocket->setReadBufferSize(READ_CHUNK);
        vecClients.append(poSocket);
        serverBindClientSetup(poSocket, true);
        if (sysLog()->getEnable())
            sysLog()->information("onServerNewClientConnect", 0, "IP:%s, Port:%d",
                                  poSocket->peerAddress().toString().toLatin1().constData(), poSocket->peerPort());
        emit signalServerNewClient(poSocket);
    }
}

void CNetworkTcp::onServerClientGone()
{
    QTcpSocket* poSocket = qobject_cast<QTcpSocket*>(sender());
    if (!poSocket || !vecClients.contains(poSocket))
        return;
    vecClients.removeAll(poSocket);
    // A later socket could be allocated at the same address and would inherit this client's
    // partial line if the cutter stayed.
    mapClientCutters.erase(poSocket);
    serverBindClientSetup(poSocket, false);
    // Deletion is deferred because the socket is still emitting the signal that led here.
    poSocket->deleteLater();
}

bool CNetworkTcp::cutsPerClient() const
{
    return eRole == SOCKET_ROLE_SERVER && getRawDataType() == RAWDATA_TYPE_SENTENCE;
}

std::vector<std::string> CNetworkTcp::takeLines(CLineCutter& oCutter)
{
    std::vector<std::string> vecLines;
    std::string strLine;
    while (oCutter.nextLine(&strLine))
        vecLines.push_back(std::move(strLine));
    return vecLines;
}

void CNetworkTcp::readAllFrom(QTcpSocket* poSocket)
{
    while (poSocket && poSocket->bytesAvailable() > 0) {
        const QByteArray oData = poSocket->read(READ_CHUNK);
        if (oData.isEmpty())
            break;
        // Membership is tested for each chunk: a cutter made for a socket that has already left
        // the list would not be erased by onServerClientGone.
        if (!cutsPerClient() || !vecClients.contains(poSocket)) {
            rxPackageProc(oData, false);
            continue;
        }
        auto it = mapClientCutters.find(poSocket);
        if (it == mapClientCutters.end())
            it = mapClientCutters.emplace(poSocket, CLineCutter(CRawDataHandle::LINE_BUF_LIMIT, "onServerDataRx")).first;
        // The text up to a NUL, as the shared line buffer takes it.
        it->second.append(oData.constData(), qstrnlen(oData.constData(), static_cast<uint>(oData.size())), clockMs());
        // Called for each chunk, even one that completes no line; the raw bytes then go along with
        // an empty list.
        rxCutLinesProc(oData, takeLines(it->second));
    }
}

void CNetworkTcp::releaseQuietCr()
{
    const long long llNow = clockMs();
    // No new bytes have arrived here, so released lines are passed on with an empty array. One
    // clock reading serves all clients, and the base class gets its turn afterwards.
    for (auto& oEntry : mapClientCutters) {
        if (oEntry.second.flushHeldCrIfQuiet(llNow))
            rxCutLinesProc(QByteArray(), takeLines(oEntry.second));
    }
    CNetworkService::releaseQuietCr();
}

void CNetworkTcp::onServerDataRx() { readAllFrom(qobject_cast<QTcpSocket*>(sender())); }

void CNetworkTcp::onClientDataRx() { readAllFrom(poClient); }

void CNetworkTcp::onServerDataTx(qint64) {}

void CNetworkTcp::onClientDataTx(qint64) {}

void CNetworkTcp::freeServerBindClients()
{
    for (QTcpSocket* poSocket : vecClients) {
        if (poSocket->isOpen())
            poSocket->readAll();
        // Deleting an open socket can emit disconnected; without this, onServerClientGone would
        // change vecClients in the middle of the loop.
        poSocket->disconnect();
        delete poSocket;
    }
    vecClients.clear();
    mapClientCutters.clear();
}

} // namespace COMM
