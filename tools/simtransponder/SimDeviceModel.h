#pragma once
// The transponder's configuration: what its replies and its system-data report say, and
// how the configurator's commands change it.
#include "SimOptions.h"

#include <string>
#include <vector>

namespace Sim {

class CSimDeviceModel {
public:
    explicit CSimDeviceModel(const SSimDeviceState& oState) : oState(oState) {}

    const SSimDeviceState& state() const { return oState; }
    SSimDeviceState& state() { return oState; }

    // Replies to "$PZEK,Q,CFG,<item>,,,": complete lines; empty for an unknown item.
    std::vector<std::string> configReplies(int iItem, const SSimFaults& oFaults) const;

    // The system-data report, one line per entry, each ending CR LF.
    std::vector<std::string> systemReport(const SSimFaults& oFaults) const;

    // Applies one received sentence (no line ending, checksum already checked).
    // True when it was a command of the device that changed or confirmed its state.
    bool applyCommand(const std::string& strBody);

private:
    std::string finishReply(const std::string& strBody, const SSimFaults& oFaults) const;
    std::string statusReply(const SSimFaults& oFaults) const;
    bool applyDebugItems(const std::vector<std::string>& vFields);

    SSimDeviceState oState;
};

} // namespace Sim
