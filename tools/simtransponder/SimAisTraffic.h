#pragma once
// Other stations around the own ship, each on its own straight track, and the sentences
// the transponder passes on for them (and for itself).
#include "SimAisEncoder.h"

#include <string>
#include <vector>

namespace Sim {

struct SSimTarget {
    SSimAisStatic oStatic;
    bool bClassB = false;
    double dLat = 0.0, dLon = 0.0, dSog = 0.0, dCog = 0.0;
    // Busy-sea stations only: their own report period, the next report due, reports sent.
    int iPeriodMs = 0;
    long long llDueMs = 0;
    int iReports = 0;
};

class CSimAisTraffic {
public:
    // Targets placed around (dOwnLat, dOwnLon), all heading away from it.
    CSimAisTraffic(double dOwnLat, double dOwnLon);

    const std::vector<SSimTarget>& targets() const { return vTargets; }
    // Adds iCount further stations within about 12 NM, spread from a fixed seed so that
    // every run sees the same sea; the first report of each comes within its period.
    void addBusySea(int iCount, double dOwnLat, double dOwnLon);
    const std::vector<SSimTarget>& busySea() const { return vBusySea; }
    // The reports of the busy-sea stations due at llNowMs (milliseconds since the start);
    // every sixth report of a station carries its static data as well.
    std::string dueBusySeaReports(long long llNowMs, int iSecond);
    void advance(double dSeconds);

    // Position report of target iIdx (message 1 or 18).
    std::vector<std::string> positionReport(size_t iIdx, char cChannel, int iSecond) const;
    // Static report of target iIdx: message 5 (two fragments) or 24 A and B.
    std::vector<std::string> staticReport(size_t iIdx, char cChannel);
    // The own station's VDO: message 18 at the given position, or a 24A when bNonPosition.
    std::vector<std::string> ownReport(unsigned uMmsi, const std::string& strName, double dLat, double dLon,
                                       double dSog, double dCog, char cChannel, int iSecond, bool bNonPosition) const;

private:
    std::vector<SSimTarget> vTargets;
    std::vector<SSimTarget> vBusySea;
    int iSeqId = 0;
};

} // namespace Sim
