#pragma once

// The network side of one configured link: creates the TCP or UDP transport for the socket
// type, opens it, and watches and logs the Qt socket's state and errors. Not a transport
// itself; getSocketService() is the link's transport.

#include "comm/CommProfile.h"

#include <QAbstractSocket>
#include <QObject>

#include <string>

namespace COMM {

class CServiceComm;
class CNetworkTcp;
class CNetworkUdp;

class CNetworkSocket : public QObject
{
    Q_OBJECT

public:
    CNetworkSocket(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType);
    ~CNetworkSocket() override;

    // Opens the socket by type: listen, connect (waiting when bSetup), bind, or nothing for a
    // UDP sender. bSetup also wires the Qt socket's signals first (once).
    bool enableSocket(bool bSetup);
    void enableSocketEnd(bool bOk);
    void connectSetup();

    CServiceComm* getSocketService() const;
    QAbstractSocket* getSocketInstance() const;
    SOCKET_TYPE getSocketType() const { return oNetConfig.eSocketType; }
    const SNetworkConntConfig& getNetConfig() const { return oNetConfig; }
    void setDebugConfig(const SDebugConfig& oConfig);
    bool isEnabled() const;
    CNetworkTcp* getTcp() const { return poTcp; }
    CNetworkUdp* getUdp() const { return poUdp; }

    // The log texts of socket errors and states.
    static std::string errorText(QAbstractSocket::SocketError eError, const QString& strErrorString);
    static const char* stateText(QAbstractSocket::SocketState eState);

public slots:
    void onConnected();
    void onDisconnected();
    void onError(QAbstractSocket::SocketError eError);
    void onStateHandler(QAbstractSocket::SocketState eState);

private:
    std::string describe(const std::string& strText) const;
    CServiceComm* transport() const;

    CNetworkTcp* poTcp = nullptr;
    CNetworkUdp* poUdp = nullptr;
    SNetworkConntConfig oNetConfig;
    std::string strDevName;
};

} // namespace COMM
