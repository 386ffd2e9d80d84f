#pragma once

// UDP transport: a receiver bound to an address and port, or a sender of datagrams.
// Lives on the worker thread.

#include "comm/NetworkService.h"

#include <string>

class QUdpSocket;

namespace COMM {

class CNetworkUdp : public CNetworkService
{
    Q_OBJECT

public:
    // Datagrams taken per readyRead; the rest waits for the next one.
    static constexpr int MAX_DATAGRAMS_PER_READ = 256;

    CNetworkUdp(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType, SOCKET_ROLE eRole);
    ~CNetworkUdp() override;

    void connectSetup() override;
    // Sender: always true. Receiver: bound and valid.
    bool isConnected() override;

    bool serverBind(int iPort);
    bool serverBind(std::string strIp, int iPort);
    // The port the receiver is bound to (useful when it was asked for port 0).
    int boundPort();
    // Sends one datagram from the sender to the address and port.
    bool writeDataSender(const char* pData, int iLen, std::string strIp, int iPort);

    QUdpSocket* getRecvSocket() const { return poRecvSocket; }
    QUdpSocket* getSendSocket() const { return poSendSocket; }

public slots:
    void onDataReceiver();

private:
    QUdpSocket* poRecvSocket = nullptr;
    QUdpSocket* poSendSocket = nullptr;
};

} // namespace COMM
