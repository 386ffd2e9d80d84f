#pragma once

// What the TCP and UDP transports have in common: the socket's role and address, the
// link's profile built from them, and the set-up every network transport starts with.

#include "comm/ServiceComm.h"

namespace COMM {

class CNetworkService : public CServiceComm
{
    Q_OBJECT

public:
    SCommConntProfile getProfile() override;

    SOCKET_ROLE getRole() const { return eRole; }
    const SNetworkConntConfig& getNetConfig() const { return oNetConfig; }

protected:
    // Disabled until the connection manager enables the link; the derived transport creates
    // its sockets and wires them.
    CNetworkService(SConntSetting oSetting, SNetworkConntConfig oConfig, RAWDATA_TYPE eType, SOCKET_ROLE eRole);

    SOCKET_ROLE eRole;
    SNetworkConntConfig oNetConfig;
};

} // namespace COMM
