/*
 * Receives datagrams on a bound socket or sends them to an address given per call, depending on
 * the role set at construction. Only the socket of that role exists and the other pointer stays
 * null, so the methods test it before use. A receiver must be bound first; data then flows from
 * readyRead through onDataReceiver to the base class.
 */
#include "comm/NetworkUdp.h"

#include "foundation/SysDebug.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace COMM {

CNetworkUdp::CNetworkUdp(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType, SOCKET_ROLE eRole)
    : CNetworkService(oSetting, oConfig, eType, eRole)
{
    if (eRole == SOCKET_ROLE_SERVER)
        poRecvSocket = new QUdpSocket(this);
    else
        poSendSocket = new QUdpSocket(this);
    connectSetup();
}

CNetworkUdp::~CNetworkUdp()
{
    const QByteArray oName = objectName().toUtf8();
    if (sysLog()->getEnable())
        sysLog()->leave("~CNetworkUdp", 0, "Name:%s Start", oName.constData());
    for (QUdpSocket* poSocket : {poRecvSocket, poSendSocket}) {
        if (!poSocket)
            continue;
        // The state test comes first because only a bound socket can have datagrams pending.
        // Reading with size 0 discards each one without keeping its payload.
        while (poSocket->state() == QAbstractSocket::BoundState && poSocket->hasPendingDatagrams())
            poSocket->receiveDatagram(0);
        poSocket->disconnect();
    }
    disconnect();
    delete poRecvSocket;
    poRecvSocket = nullptr;
    delete poSendSocket;
    poSendSocket = nullptr;
    if (sysLog()->getEnable())
        sysLog()->leave("~CNetworkUdp", 0, "Name:%s End", oName.constData());
}

void CNetworkUdp::connectSetup()
{
    if (poRecvSocket)
        connect(poRecvSocket, &QUdpSocket::readyRead, this, &CNetworkUdp::onDataReceiver, Qt::UniqueConnection);
}

bool CNetworkUdp::isConnected()
{
    if (eRole == SOCKET_ROLE_CLIENT)
        return true;
    return poRecvSocket && poRecvSocket->state() == QAbstractSocket::BoundState && poRecvSocket->isValid();
}

bool CNetworkUdp::serverBind(int iPort)
{
    if (!poRecvSocket || iPort < 0 || iPort > 65535)
        return false;
    // The binding is exclusive, so no other socket may share the port with this one.
    return poRecvSocket->bind(QHostAddress::Any, static_cast<quint16>(iPort), QAbstractSocket::DontShareAddress);
}

bool CNetworkUdp::serverBind(std::string strIp, int iPort)
{
    if (!poRecvSocket || iPort < 0 || iPort > 65535)
        return false;
    // QHostAddress parses numeric addresses and does no lookup, so a host name such as "localhost"
    // ends here with false.
    const QHostAddress oAddress(QString::fromStdString(strIp));
    if (oAddress.isNull())
        return false;
    return poRecvSocket->bind(oAddress, static_cast<quint16>(iPort), QAbstractSocket::DontShareAddress);
}

// Gives -1 when there is no receiver and 0 while the receiver is still unbound.
int CNetworkUdp::boundPort() { return poRecvSocket ? poRecvSocket->localPort() : -1; }

bool CNetworkUdp::writeDataSender(const char* pData, int iLen, std::string strIp, int iPort)
{
    if (!poSendSocket || !pData || iLen < 0 || iPort < 0 || iPort > 65535)
        return false;
    const QHostAddress oAddress(QString::fromStdString(strIp));
    if (oAddress.isNull())
        return false;
    // True means that the system accepted the whole datagram; whether it arrives is not known.
    return poSendSocket->writeDatagram(pData, iLen, oAddress, static_cast<quint16>(iPort)) == iLen;
}

// A burst raises the receive signal once, after its last datagram, when anything was
// queued (an empty datagram at its end queues nothing but must not swallow the signal).
// The loop is bounded so that a flood cannot hold the worker; what is left raises
// readyRead again.
void CNetworkUdp::onDataReceiver()
{
    if (!poRecvSocket)
        return;
    bool bQueued = false;
    for (int i = 0; i < MAX_DATAGRAMS_PER_READ && poRecvSocket->hasPendingDatagrams(); ++i) {
        const qint64 llSize = poRecvSocket->pendingDatagramSize();
        // A size of -1 is taken as 0. An empty datagram is still read, since that is what removes
        // it.
        QByteArray oData(static_cast<int>(llSize > 0 ? llSize : 0), '\0');
        const qint64 llRead = poRecvSocket->readDatagram(oData.data(), oData.size());
        if (llRead < 0)
            break;
        oData.truncate(static_cast<int>(llRead));
        // The flag only ever rises: with datagrams of 40 and 0 bytes, the first sets it and the
        // second leaves it set.
        bQueued = bQueued || !oData.isEmpty();
        rxPackageProc(oData, true);
    }
    if (bQueued)
        announceRx();
}

} // namespace COMM
