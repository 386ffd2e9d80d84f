#pragma once

// The serial transport: the device link's transport over a QSerialPort. Lines settings are
// fixed at 8N1 without flow control, DTR and RTS on, at the profile's baud rate. It lives on
// the worker thread; isConnected() may be asked from any thread.

#include "comm/ServiceComm.h"

#include <QSerialPort>

#include <atomic>

namespace COMM {

class CSerialPort : public CServiceComm
{
    Q_OBJECT

public:
    static constexpr int READ_CHUNK = 64 * 1024;

    CSerialPort(SConntSetting oSetting, SSerialConntConfig oConfig, RAWDATA_TYPE eType);
    ~CSerialPort() override;

    // Opens and configures the port. A refused DTR or RTS (as on a pseudo-terminal) is only
    // logged; any other refused setting closes the port again. True when the port is open,
    // configured and wired for receiving.
    bool connectPort();

    void connectSetup() override;
    bool isConnected() override;
    SCommConntProfile getProfile() override;
    bool commTxPackageSender(STxPackage oPkg) override;

    bool writeDataSender(const char* pData, int iLen);
    void connectedProc();
    void disconnectedProc();

    // The port reported that the device is gone, a resource error, or a hang-up of the line
    // (a read error at end of file): the connection manager releases this link and
    // re-creates it from its profile.
    bool isRepair() const { return bRepair.load(); }
    const SSerialConntConfig& getSerialConfig() const { return oSerialConfig; }

    // The log text of a port error, empty for NoError.
    static const char* errorText(QSerialPort::SerialPortError eError);

signals:
    void signalSerialRxSentence(void* poSender, char iCommType);

public slots:
    void onDataReceiver();
    void onError(QSerialPort::SerialPortError eError);

private:
    bool applyLineSettings();
    bool isHungUp() const;
    void closePort();
    bool writeBytes(const char* pData, int iLen);

    QSerialPort* poSerialPort = nullptr;
    SSerialConntConfig oSerialConfig;
    std::atomic<bool> bRepair{false};
    std::atomic<bool> bReceiving{false};
};

} // namespace COMM
