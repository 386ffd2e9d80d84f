#pragma once

// One configured link: creates from a profile the one transport it asks for, owns it, and
// carries what the connection manager needs to reconnect and re-create it. Lives and dies on
// the worker thread.

#include "comm/CommProfile.h"

#include <string>

namespace COMM {

class CServiceComm;
class CSerialPort;
class CNetworkSocket;
class CLogListener;

class CCommData
{
public:
    CCommData() = default;
    ~CCommData();
    CCommData(const CCommData&) = delete;
    CCommData& operator=(const CCommData&) = delete;

    // Each creates the transport once; a second call of the same kind returns null.
    CSerialPort* createSerialPort(const SCommConntProfile& oProfile, RAWDATA_TYPE eType);
    CNetworkSocket* createNetworkSocket(const SCommConntProfile& oProfile, RAWDATA_TYPE eType);
    CLogListener* createLog(const SCommConntProfile& oProfile, RAWDATA_TYPE eType);

    SCommConntProfile getProfile();
    std::string getSetupInfo();
    // True when the link is to be left out of a pass of the connection manager.
    bool matchExceptConnt(bool bExceptLog, bool bExceptBinTcpClient, bool bExceptBinUdpServer);

    // The link's transport: the serial port, the TCP or UDP transport, or the log listener.
    CServiceComm* getService() const;
    COMM_TYPE getCommType() const { return eCommType; }
    SOCKET_TYPE getSocketType() const { return eSocketType; }
    CSerialPort* getSerialPort() const { return poSerial; }
    CNetworkSocket* getNetworkSocket() const { return poNetwork; }
    CLogListener* getLog() const { return poLog; }

    void setReConntTimes(unsigned char ucTimes) { ucReConntTimes = ucTimes; }
    unsigned char getReConntTimes() const { return ucReConntTimes; }
    void resetReConntedCount() { ucReConntedCount = 0; }
    void addReConntedCount();
    unsigned char getReConntedCount() const { return ucReConntedCount; }
    void keepComm() { bKeep = true; }
    bool isKeep() const { return bKeep; }

private:
    COMM_TYPE eCommType = COMM_TYPE_NONE;
    SOCKET_TYPE eSocketType = SOCKET_TYPE_INVALID;
    CSerialPort* poSerial = nullptr;
    CNetworkSocket* poNetwork = nullptr;
    CLogListener* poLog = nullptr;
    unsigned char ucReConntTimes = 0;
    unsigned char ucReConntedCount = 0;
    bool bKeep = false;
};

} // namespace COMM
