#pragma once
// The one object through which the main window reaches the device: the connection manager
// with the device protocol attached. Every link the worker stores through a connect
// request (or re-creates after a port failure) becomes the device link.
//
// GUI thread: the constructor, connectDeviceComm, disconnectDeviceComm, sendCommand and the
// Wi-Fi calls. The hooks run on the worker with the manager's device-link mutex held; the
// embedded CDeviceComm takes the same mutex around every GUI-side use of the link.

#include "comm/CommSpaces.h"
#include "device/DeviceComm.h"

class CCommSpacesManage : public CCommSpaces
{
    Q_OBJECT

public:
    explicit CCommSpacesManage(QObject* parent = nullptr);
    ~CCommSpacesManage() override;

    CDeviceComm* getDeviceComm() { return &deviceComm; }

    // Hands a copy of the profile to the worker's pending connect slot, waiting at most
    // one maintenance tick while it is taken; false when it could not be left.
    bool connectDeviceComm(COMM::SCommConntProfile& oProfile);
    // Withdraws a pending connect request (a connect the worker is carrying out is released
    // right after its store), resets the device records at once and asks the worker to
    // release the device link, and only that link (waiting at most one tick for a taken
    // release slot); with no device link stored nothing else is released.
    void disconnectDeviceComm();
    // Raw bytes on the device link, unchanged, 100 ms apart; false, and nothing queued,
    // with no link, a link that is not connected or is being released (after
    // disconnectDeviceComm), or more than 512 bytes.
    bool sendCommand(const char* pData, int iLen);
    void sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE eMode);
    void sendWiFiBasicInfoQueryCmd();

protected:
    void commInitCommConnt() override {}
    void commReadCommConnect() override {}
    void commWriteCommConnect() override {}
    void commConnectSetup(COMM::CCommData*) override {}
    void commReleaseTh() override;
    void commMoveToThread(QThread*) override {}
    void commCommDataSaved(COMM::CCommData* poLink) override;
    void commDeleteCommData(COMM::CCommData* poLink) override;
    void commCommDataDeleted() override {}
    void commCycleChecking() override {}

private:
    CDeviceComm deviceComm;
};
