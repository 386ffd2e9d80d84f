/*
 * Turns one moving own position into a second's worth of NMEA 0183 text. The caller first advances
 * the track and the sky, then asks for a cycle, which builds its sentences from the same position,
 * speed, course and satellite list so that they agree with each other. Asking for a cycle changes
 * nothing, so a repeated request without an advance reports the same place. The fault switches
 * touch only the GSA sentence and the number of satellites.
 */
#include "SimGnss.h"

#include "SimNmeaText.h"

#include <cmath>
#include <cstdio>

namespace Sim {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerNmDegLat = 60.0; // nautical miles per degree of latitude
constexpr int kSatsPerGsv = 4;

// The number of entries with bInUse set must match the fixed 08 in the GGA sentence. An iSnr of -1
// marks a satellite that is in view but not tracked.
struct SBaseSat {
    int iPrn, iElevation, iAzimuth, iSnr;
    bool bInUse;
};

// Twelve visible satellites, eight of them used in the fix.
const SBaseSat kSky[] = {
    {3, 62, 40, 44, true},  {6, 35, 110, 40, true}, {9, 18, 200, 33, true}, {11, 74, 300, 46, true},
    {17, 28, 250, 37, true}, {19, 50, 160, 42, true}, {22, 12, 80, 29, true}, {28, 41, 330, 39, true},
    {1, 6, 20, -1, false},  {14, 9, 140, 22, false}, {24, 3, 230, -1, false}, {32, 15, 280, 25, false},
};

std::string Format(const char* pFormat, double dValue)
{
    char cBuf[32];
    std::snprintf(cBuf, sizeof cBuf, pFormat, dValue);
    return cBuf;
}

std::string TwoDigits(int iValue)
{
    char cBuf[8];
    std::snprintf(cBuf, sizeof cBuf, "%02d", iValue);
    return cBuf;
}

// Splits degrees into whole degrees and minutes, and moves the sign into the hemisphere letter.
// 54.33 with two degree digits gives 54 and 0.33 * 60 = 19.8, printed as "5419.8000,N".
std::string Coordinate(double dValue, int iDegreeDigits, char cPositive, char cNegative)
{
    const double dAbs = std::fabs(dValue);
    int iDeg = static_cast<int>(dAbs);
    double dMin = (dAbs - iDeg) * 60.0;
    // From 59.99995 on, four decimals would round up to 60.0000, which is no valid minute value,
    // so the carry goes into the degrees.
    if (dMin >= 59.99995) { dMin = 0.0; ++iDeg; }
    char cBuf[32];
    std::snprintf(cBuf, sizeof cBuf, "%0*d%07.4f,%c", iDegreeDigits, iDeg, dMin, dValue < 0 ? cNegative : cPositive);
    return cBuf;
}
} // namespace

std::string NmeaLatitude(double dLat) { return Coordinate(dLat, 2, 'N', 'S'); }
std::string NmeaLongitude(double dLon) { return Coordinate(dLon, 3, 'E', 'W'); }

CSimGnss::CSimGnss(double dLat, double dLon, double dSog, double dCog)
    : dLat(dLat), dLon(dLon), dSog(dSog), dCog(dCog)
{
}

void CSimGnss::advance(double dSeconds)
{
    // Speed is in knots, so 6 knots for one second is 6 / 3600 = 0.00167 nautical miles.
    const double dNm = dSog * dSeconds / 3600.0;
    const double dCogRad = dCog * kPi / 180.0;
    dLat += dNm * std::cos(dCogRad) / kMetresPerNmDegLat;
    // A degree of longitude shrinks with the cosine of the latitude, so the eastward part is
    // divided by it. The track has to stay away from the poles, where that cosine approaches zero.
    dLon += dNm * std::sin(dCogRad) / (kMetresPerNmDegLat * std::cos(dLat * kPi / 180.0));
    // At 0.05 degrees per second the sky needs 7200 seconds for a full turn.
    dSkyTurn = std::fmod(dSkyTurn + 0.05 * dSeconds, 360.0);
    ++iTick;
}

std::vector<SSimSatellite> CSimGnss::sky(bool bThirty) const
{
    std::vector<SSimSatellite> vSats;
    for (const SBaseSat& o : kSky) {
        SSimSatellite s;
        s.iPrn = o.iPrn;
        s.iElevation = o.iElevation;
        s.iAzimuth = static_cast<int>(o.iAzimuth + dSkyTurn) % 360;
        // The signal wobbles by -1, 0 or +1 with the tick: PRN 3 with base 44 shows 43, 44, 45 on
        // ticks 0, 1, 2. Untracked satellites keep -1, so their field stays blank.
        s.iSnr = o.iSnr < 0 ? -1 : o.iSnr + (iTick + o.iPrn) % 3 - 1;
        s.bInUse = o.bInUse;
        vSats.push_back(s);
    }
    // Tops the twelve up to thirty with numbers 65 to 82. bInUse keeps its false default, so GSA
    // and the used count do not change.
    for (int i = 0; bThirty && vSats.size() < 30; ++i) {
        SSimSatellite s;
        s.iPrn = 65 + i; // GLONASS-range numbers, all seen but unused
        s.iElevation = 5 + (i * 7) % 80;
        s.iAzimuth = (i * 23) % 360;
        s.iSnr = 20 + i % 15;
        vSats.push_back(s);
    }
    return vSats;
}

// GGA must stay the first entry, because CSimTransponder::currentGga() takes the front of this
// list.
std::vector<std::string> CSimGnss::cycle(std::time_t tNow, const SSimFaults& oFaults) const
{
    std::tm oUtc{};
    gmtime_r(&tNow, &oUtc);
    const std::string strTime = TwoDigits(oUtc.tm_hour) + TwoDigits(oUtc.tm_min) + TwoDigits(oUtc.tm_sec) + ".00";
    const std::string strDate = TwoDigits(oUtc.tm_mday) + TwoDigits(oUtc.tm_mon + 1) + TwoDigits(oUtc.tm_year % 100);
    const std::string strPos = NmeaLatitude(dLat) + "," + NmeaLongitude(dLon);
    const std::string strSog = Format("%.1f", dSog), strCog = Format("%.1f", dCog);
    const std::vector<SSimSatellite> vSats = sky(oFaults.bGsv30);

    std::vector<std::string> vOut;
    vOut.push_back(FinishSentence("$GPGGA," + strTime + "," + strPos + ",1,08,0.9,12.4,M,41.2,M,,"));
    vOut.push_back(FinishSentence("$GPGLL," + strPos + "," + strTime + ",A,A"));
    vOut.push_back(FinishSentence("$GPRMC," + strTime + ",A," + strPos + "," + strSog + "," + strCog + "," + strDate + ",,,A"));

    if (oFaults.bBlankHdopGsa) {
        // Mode 1 says there is no fix, while GGA and RMC of the same cycle still report one.
        vOut.push_back(FinishSentence("$GPGSA,A,1,,,,,,,,,,,,,,,"));
    } else {
        std::string strGsa = "$GPGSA,A,3,";
        int iUsed = 0;
        for (const SSimSatellite& s : vSats)
            if (s.bInUse && iUsed < 12) { strGsa += TwoDigits(s.iPrn) + ","; ++iUsed; }
        // GSA has twelve satellite slots; empty ones still need their comma, or the dilution
        // values would move to other fields.
        for (; iUsed < 12; ++iUsed) strGsa += ",";
        vOut.push_back(FinishSentence(strGsa + "1.6,0.9,1.3"));
    }

    // Rounds up: 12 satellites need 3 messages, 30 need 8, the last of which carries two.
    const int iTotal = static_cast<int>((vSats.size() + kSatsPerGsv - 1) / kSatsPerGsv);
    for (int iMsg = 0; iMsg < iTotal; ++iMsg) {
        std::string strGsv = "$GPGSV," + std::to_string(iTotal) + "," + std::to_string(iMsg + 1) + "," + TwoDigits(static_cast<int>(vSats.size()));
        for (size_t k = iMsg * kSatsPerGsv; k < vSats.size() && k < static_cast<size_t>((iMsg + 1) * kSatsPerGsv); ++k) {
            const SSimSatellite& s = vSats[k];
            strGsv += "," + TwoDigits(s.iPrn) + "," + TwoDigits(s.iElevation) + "," + std::to_string(s.iAzimuth) + ",";
            if (s.iSnr >= 0) strGsv += TwoDigits(s.iSnr);
        }
        vOut.push_back(FinishSentence(strGsv));
    }

    vOut.push_back(FinishSentence("$GPVTG," + strCog + ",T,,M," + strSog + ",N," + Format("%.1f", dSog * 1.852) + ",K,A"));
    vOut.push_back(FinishSentence("$GPZDA," + strTime + "," + TwoDigits(oUtc.tm_mday) + "," + TwoDigits(oUtc.tm_mon + 1) + "," +
                                  std::to_string(oUtc.tm_year + 1900) + ",00,00"));
    // Heading is the course plus a fixed two degrees, wrapped: 359.0 becomes 1.0.
    vOut.push_back(FinishSentence("$HEHDT," + Format("%.1f", std::fmod(dCog + 2.0, 360.0)) + ",T"));
    return vOut;
}

} // namespace Sim
