#pragma once
// The transponder's GNSS receiver: an own track that moves at a fixed speed and course,
// a slowly turning satellite constellation, and the sentences of one 1-second cycle.
#include "SimOptions.h"

#include <ctime>
#include <string>
#include <vector>

namespace Sim {

struct SSimSatellite {
    int iPrn = 0;
    int iElevation = 0;
    int iAzimuth = 0;
    int iSnr = -1;        // -1 = not tracked (blank field)
    bool bInUse = false;
};

class CSimGnss {
public:
    CSimGnss(double dLat, double dLon, double dSog, double dCog);

    // Moves the own track by dSeconds and turns the sky a little.
    void advance(double dSeconds);

    double latitude() const { return dLat; }
    double longitude() const { return dLon; }
    double sog() const { return dSog; }
    double cog() const { return dCog; }

    // GGA, GLL, RMC, GSA, GSV..., VTG, ZDA and HDT for the UTC time tNow.
    std::vector<std::string> cycle(std::time_t tNow, const SSimFaults& oFaults) const;

private:
    std::vector<SSimSatellite> sky(bool bThirty) const;

    double dLat, dLon, dSog, dCog;
    double dSkyTurn = 0.0;
    int iTick = 0;
};

// "ddmm.mmmm,N" / "dddmm.mmmm,E".
std::string NmeaLatitude(double dLat);
std::string NmeaLongitude(double dLon);

} // namespace Sim
