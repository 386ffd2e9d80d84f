#pragma once
// The Wi-Fi module behind the transponder: answers AT commands, keeps pending settings
// until an apply command commits them, and knows its factory values.
#include "SimOptions.h"

#include <string>
#include <vector>

namespace Sim {

// One write to the port, iDelayMs after the previous write of the same answer.
struct SSimWrite {
    int iDelayMs = 0;
    std::string strText;
};

class CSimWiFiModule {
public:
    explicit CSimWiFiModule(const SSimWiFiSettings& oFactory)
        : oFactory(oFactory), oActive(oFactory), oPending(oFactory) {}

    const SSimWiFiSettings& active() const { return oActive; }
    const SSimWiFiSettings& pending() const { return oPending; }
    void setActive(const SSimWiFiSettings& oSettings) { oActive = oPending = oSettings; }

    // The answer to one AT command line (no line ending).
    std::vector<SSimWrite> answer(const std::string& strLine, const SSimFaults& oFaults);

private:
    bool queryValue(const std::string& strCmd, std::string* pstrValue) const;
    bool applySetting(const std::string& strCmd, const std::string& strParam);

    SSimWiFiSettings oFactory;
    SSimWiFiSettings oActive;
    SSimWiFiSettings oPending;
};

} // namespace Sim
