#include "device/CommSpacesManage.h"

#include "foundation/SysDebug.h"

#include <QThread>

namespace {

// A GUI request waits for a taken slot at most one maintenance tick: the worker empties
// the slots on every tick, so a slot still taken after one is stuck behind something.
template <typename FTaken>
bool waitOneTick(FTaken bTaken)
{
    for (int iWaited = 0; bTaken(); iWaited += CCommSpaces::PENDING_POLL_MS) {
        if (iWaited >= CCommSpaces::TICK_MS)
            return false;
        QThread::msleep(CCommSpaces::PENDING_POLL_MS);
    }
    return true;
}

} // namespace

CCommSpacesManage::CCommSpacesManage(QObject* parent) : CCommSpaces(false, parent)
{
    deviceComm.setLinkMutex(getDeviceLinkMutex());
}

CCommSpacesManage::~CCommSpacesManage()
{
    // The worker must let go of the links before deviceComm goes.
    end();
}

bool CCommSpacesManage::connectDeviceComm(COMM::SCommConntProfile& oProfile)
{
    if (!waitOneTick([this]() { return isConnecting(); })) {
        if (sysLog()->getEnable())
            sysLog()->warning("connectDeviceComm", 0, "the pending connect request was not taken in time");
        return false;
    }
    return saveComm(oProfile);
}

void CCommSpacesManage::disconnectDeviceComm()
{
    // The link keeps receiving until the worker's next tick: its input stops first, so the
    // records stay clear once reset.
    const bool bHadLink = deviceComm.stopLinkInput();
    deviceComm.initDevConfigInfo();
    if (bHadLink && !(waitOneTick([this]() { return isDisconnecting(); }) && releaseDeviceComm())) {
        if (sysLog()->getEnable())
            sysLog()->warning("disconnectDeviceComm", 0, "release of the device link not requested");
        deviceComm.resumeLinkInput();
    }
}

bool CCommSpacesManage::sendCommand(const char* pData, int iLen)
{
    return deviceComm.sendRawData(pData, iLen);
}

void CCommSpacesManage::sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE eMode)
{
    deviceComm.sendCmdToSwitchWiFiMode(eMode);
}

void CCommSpacesManage::sendWiFiBasicInfoQueryCmd()
{
    deviceComm.sendWiFiBasicInfoQueryCmd();
}

void CCommSpacesManage::commReleaseTh()
{
    deviceComm.end();
}

void CCommSpacesManage::commCommDataSaved(COMM::CCommData* poLink)
{
    deviceComm.setComm(poLink);
    deviceComm.connectSetup();
    deviceComm.getSentenceHandle().setDevDetectState(COMM_KELV_DEV_DETECTING);
}

void CCommSpacesManage::commDeleteCommData(COMM::CCommData* poLink)
{
    deviceComm.pareComm(poLink);
}
