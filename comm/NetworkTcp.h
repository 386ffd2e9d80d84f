#pragma once

// TCP transport: a server that accepts clients, or a client socket. Lives on the worker
// thread. Inbound peers are bounded: at most MAX_CLIENTS at once, and each read takes at
// most READ_CHUNK bytes (the sockets' read buffers are capped likewise). A server that
// receives sentences cuts each client's stream into lines on its own, so partial lines of
// two clients never merge and one client's over-long text never costs another its line.

#include "comm/LineCutter.h"
#include "comm/NetworkService.h"

#include <QList>

#include <map>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace COMM {

class CNetworkTcp : public CNetworkService
{
    Q_OBJECT

public:
    static constexpr int MAX_CLIENTS = 16;
    static constexpr int READ_CHUNK = 64 * 1024;
    static constexpr int CONNECT_WAIT_MS = 1000;
    static constexpr int DISCONNECT_WAIT_MS = 30000;

    CNetworkTcp(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType, SOCKET_ROLE eRole);
    ~CNetworkTcp() override;

    void connectSetup() override;
    // Client role: the socket is connected. Always false for a server.
    bool isConnected() override;
    bool commTxPackageSender(STxPackage oPkg) override;

    // Server role: listens on any local address at the port.
    bool serverListen(int iPort);
    // Client role: starts a connection when the socket is unconnected; with bWait, waits up
    // to CONNECT_WAIT_MS. True when connected now.
    bool connectSocket(std::string strIp, int iPort, bool bWait);
    void disconnectSocket();
    bool isListening();
    // The port the server listens on (useful when it was asked for port 0).
    int listeningPort();
    int clientCount() const { return vecClients.size(); }

    bool txServerDataSender(const char* pData, int iLen);
    bool txClientDataSender(const char* pData, int iLen);
    bool writeDataSender(QTcpSocket* poSocket, const char* pData, int iLen);
    void serverBindClientSetup(QTcpSocket* poSocket, bool bConnect);

    QTcpServer* getServer() const { return poServer; }
    QTcpSocket* getClient() const { return poClient; }

signals:
    void signalServerNewClient(QTcpSocket* poSocket);

public slots:
    void onServerNewClientConnect();
    void onServerDataRx();
    void onServerDataTx(qint64 llBytes);
    void onServerClientGone();
    void onClientDataRx();
    void onClientDataTx(qint64 llBytes);

protected:
    void releaseQuietCr() override;

private:
    void readAllFrom(QTcpSocket* poSocket);
    void freeServerBindClients();
    // The server's clients are cut one by one (sentence routing only).
    bool cutsPerClient() const;
    static std::vector<std::string> takeLines(CLineCutter& oCutter);

    // One cutter per connected server client, made at its first data.
    std::map<QTcpSocket*, CLineCutter> mapClientCutters;

    QTcpServer* poServer = nullptr;
    QList<QTcpSocket*> vecClients;
    QTcpSocket* poClient = nullptr;
};

} // namespace COMM
