#include "device/CommSpacesManage.h"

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
    return saveComm(oProfile);
}

void CCommSpacesManage::disconnectDeviceComm()
{
    deviceComm.initDevConfigInfo();
    if (deviceComm.hasLink())
        releaseDeviceComm();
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
