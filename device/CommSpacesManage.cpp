#include "device/CommSpacesManage.h"

#include "foundation/SysDebug.h"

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
    // saveComm waits at most one maintenance tick for a taken slot and logs when it gives up.
    return saveComm(oProfile);
}

void CCommSpacesManage::disconnectDeviceComm()
{
    // A connect not carried out yet is withdrawn; one being carried out is released right
    // after its store.
    withdrawDeviceConnect();
    // The link keeps receiving until the worker's next tick: its input stops first, so the
    // records stay clear once reset.
    const bool bHadLink = deviceComm.stopLinkInput();
    deviceComm.initDevConfigInfo();
    if (bHadLink && !releaseDeviceComm()) {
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
