/*
 * Holds a network link's role and address, starts the link disabled and adds the address to its
 * profile.
 */
#include "comm/NetworkService.h"

#include <QString>

namespace COMM {

CNetworkService::CNetworkService(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType,
                                 SOCKET_ROLE eRole)
    : CServiceComm(oSetting, eType), eRole(eRole), oNetConfig(oConfig)
{
    // Ends the address text within its array even when the caller filled every byte.
    oNetConfig.cIp[IP_TEXT_SIZE - 1] = '\0';
    setObjectName(QString::fromStdString(DevNameText(oSetting)));
    setCommType(COMM_TYPE_NETWORK);
    setEnable(false);
}

SCommConntProfile CNetworkService::getProfile()
{
    SCommConntProfile oProfile = baseProfile();
    oProfile.oNetwork = oNetConfig;
    return oProfile;
}

} // namespace COMM
