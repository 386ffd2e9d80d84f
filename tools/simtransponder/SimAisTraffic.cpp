/*
 * Keeps two lists of simulated stations, moves them along straight tracks and produces their AIS
 * sentences. The fixed targets report when the caller asks by index, while the busy-sea stations
 * carry their own timetable and report through dueBusySeaReports. advance moves both lists but
 * sends nothing, and reports use the position last reached, so the caller interleaves the two.
 * Both lists share iSeqId, which numbers the split message 5.
 */
#include "SimAisTraffic.h"

#include <cmath>
#include <cstdint>

namespace Sim {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Fills a station with dimensions and draught typical of its class: 100 m by 16 m for a ship, 10 m
// by 4 m for class B. The timetable fields stay 0, as only addBusySea sets them.
SSimTarget Target(unsigned uMmsi, const char* pName, const char* pCall, int iType, bool bClassB, double dLat,
                  double dLon, double dSog, double dCog)
{
    SSimTarget o;
    o.oStatic.uMmsi = uMmsi;
    o.oStatic.strName = pName;
    o.oStatic.strCallSign = pCall;
    o.oStatic.iShipType = iType;
    o.oStatic.iDimA = bClassB ? 7 : 80;
    o.oStatic.iDimB = bClassB ? 3 : 20;
    o.oStatic.iDimC = bClassB ? 2 : 8;
    o.oStatic.iDimD = bClassB ? 2 : 8;
    o.oStatic.strDestination = "KIEL";
    o.oStatic.dDraught = bClassB ? 1.8 : 6.4;
    o.bClassB = bClassB;
    o.dLat = dLat;
    o.dLon = dLon;
    o.dSog = dSog;
    o.dCog = dCog;
    return o;
}

SSimAisPosition Position(unsigned uMmsi, double dLat, double dLon, double dSog, double dCog, int iSecond)
{
    SSimAisPosition o;
    o.uMmsi = uMmsi;
    o.dLat = dLat;
    o.dLon = dLon;
    o.dSog = dSog;
    o.dCog = dCog;
    // The heading follows the course, in whole degrees. The modulo turns 359.6, which rounds to
    // 360, into 0.
    o.iHeading = static_cast<int>(std::lround(dCog)) % 360;
    o.iSecond = iSecond;
    return o;
}
} // namespace

// The offsets are in degrees from the own position. The order fixes the index that positionReport
// and staticReport take; index 1 is the class B station.
CSimAisTraffic::CSimAisTraffic(double dOwnLat, double dOwnLon)
{
    vTargets.push_back(Target(211700123, "NORDIC TERN", "DHXY7", 70, false, dOwnLat + 0.020, dOwnLon + 0.030, 12.0, 60.0));
    vTargets.push_back(Target(211800456, "BLUE PUFFIN", "DC4567", 37, true, dOwnLat - 0.015, dOwnLon + 0.010, 5.5, 160.0));
    vTargets.push_back(Target(219900789, "KATTEGAT TRADER", "OXQ22", 79, false, dOwnLat + 0.040, dOwnLon - 0.050, 9.0, 300.0));
}

void CSimAisTraffic::addBusySea(int iCount, double dOwnLat, double dOwnLon)
{
    std::uint32_t uSeed = 20261219u;
    // A small linear congruential generator: the same stations on every run and platform.
    auto next = [&uSeed](double dMin, double dMax) {
        uSeed = uSeed * 1664525u + 1013904223u;
        // The top 24 bits give a fraction from 0 up to but not including 1, so results lie from
        // dMin to just below dMax. The low bits of such a generator are its least random ones and
        // are dropped.
        return dMin + (dMax - dMin) * (static_cast<double>(uSeed >> 8) / static_cast<double>(1u << 24));
    };
    for (int i = 0; i < iCount; ++i) {
        // Every third station, i = 2, 5, 8 and so on, is class B. The two MMSI ranges with i added
        // keep the numbers distinct within one call.
        const bool bClassB = i % 3 == 2;
        const unsigned uMmsi = (bClassB ? 244000000u : 230000000u) + static_cast<unsigned>(i);
        // In degrees of latitude, so 0.02 to 0.2 means 1.2 to 12 NM.
        const double dRangeDeg = next(0.02, 0.2);
        const double dBearing = next(0.0, 2.0 * kPi);
        // Degrees of longitude shrink with latitude, so the east offset is divided by the cosine:
        // at 60 degrees north, 0.1 becomes 0.2 degrees.
        SSimTarget o = Target(uMmsi, "", "", bClassB ? 37 : 70, bClassB, dOwnLat + dRangeDeg * std::cos(dBearing),
                              dOwnLon + dRangeDeg * std::sin(dBearing) / std::cos(dOwnLat * kPi / 180.0),
                              next(bClassB ? 2.0 : 6.0, bClassB ? 8.0 : 18.0), next(0.0, 359.0));
        o.oStatic.strName = (bClassB ? "YACHT " : "SHIP ") + std::to_string(i + 1);
        o.oStatic.strCallSign = "SB" + std::to_string(1000 + i);
        o.iPeriodMs = static_cast<int>(next(2000.0, 10000.0));
        // A first due time somewhere within the period spreads the stations out, so they don't all
        // report at once.
        o.llDueMs = static_cast<long long>(next(0.0, o.iPeriodMs));
        vBusySea.push_back(o);
    }
}

std::string CSimAisTraffic::dueBusySeaReports(long long llNowMs, int iSecond)
{
    std::string strOut;
    for (SSimTarget& o : vBusySea) {
        // A station sends at most one report per call. With a period of 3000 and due at 6000, a
        // call at 7000 moves the due time to 9000 and keeps the rhythm, while a call at 20000
        // moves it to 23000 instead of catching up.
        if (o.llDueMs > llNowMs) continue;
        // A station more than a period late (the stream was paused) starts afresh from now.
        o.llDueMs = (o.llDueMs + o.iPeriodMs <= llNowMs ? llNowMs : o.llDueMs) + o.iPeriodMs;
        // Reports alternate between the channels, starting with A.
        const char cChannel = (o.iReports % 2) ? 'B' : 'A';
        const SSimAisPosition oPos = Position(o.oStatic.uMmsi, o.dLat, o.dLon, o.dSog, o.dCog, iSecond);
        for (const std::string& strLine : AisSentences(o.bClassB ? EncodeMsg18(oPos) : EncodeMsg1(oPos), false, cChannel, 0))
            strOut += strLine;
        // The count is raised only afterwards, so the very first report carries static data, then
        // the seventh and so on.
        if (o.iReports % 6 == 0) {
            std::vector<std::string> vStatic;
            if (o.bClassB) {
                vStatic = AisSentences(EncodeMsg24A(o.oStatic), false, cChannel, 0);
                const std::vector<std::string> vPartB = AisSentences(EncodeMsg24B(o.oStatic), false, cChannel, 0);
                vStatic.insert(vStatic.end(), vPartB.begin(), vPartB.end());
            } else {
                // Only message 5 spans two sentences and needs a fresh number; the others pass 0,
                // which is not printed.
                iSeqId = (iSeqId + 1) % 10;
                vStatic = AisSentences(EncodeMsg5(o.oStatic), false, cChannel, iSeqId);
            }
            for (const std::string& strLine : vStatic) strOut += strLine;
        }
        ++o.iReports;
    }
    return strOut;
}

void CSimAisTraffic::advance(double dSeconds)
{
    for (std::vector<SSimTarget>* pvList : {&vTargets, &vBusySea}) {
        for (SSimTarget& o : *pvList) {
            // Knots times hours gives nautical miles, and one mile is one minute of latitude: 12
            // knots for 300 s is 1 NM, which on course 60 adds 0.5 minutes north.
            const double dNm = o.dSog * dSeconds / 3600.0;
            o.dLat += dNm * std::cos(o.dCog * kPi / 180.0) / 60.0;
            // Uses the latitude just updated. The cosine nears zero towards the poles, so tracks
            // must stay away from them.
            o.dLon += dNm * std::sin(o.dCog * kPi / 180.0) / (60.0 * std::cos(o.dLat * kPi / 180.0));
        }
    }
}

std::vector<std::string> CSimAisTraffic::positionReport(size_t iIdx, char cChannel, int iSecond) const
{
    // at() throws std::out_of_range for a bad index. The index refers to targets(), not to the
    // busy-sea list.
    const SSimTarget& o = vTargets.at(iIdx);
    const SSimAisPosition oPos = Position(o.oStatic.uMmsi, o.dLat, o.dLon, o.dSog, o.dCog, iSecond);
    return AisSentences(o.bClassB ? EncodeMsg18(oPos) : EncodeMsg1(oPos), false, cChannel, 0);
}

// Not const, unlike positionReport, because a message 5 advances iSeqId. Class B returns part A
// before part B.
std::vector<std::string> CSimAisTraffic::staticReport(size_t iIdx, char cChannel)
{
    const SSimTarget& o = vTargets.at(iIdx);
    if (!o.bClassB) {
        iSeqId = (iSeqId + 1) % 10;
        return AisSentences(EncodeMsg5(o.oStatic), false, cChannel, iSeqId);
    }
    std::vector<std::string> vOut = AisSentences(EncodeMsg24A(o.oStatic), false, cChannel, 0);
    const std::vector<std::string> vPartB = AisSentences(EncodeMsg24B(o.oStatic), false, cChannel, 0);
    vOut.insert(vOut.end(), vPartB.begin(), vPartB.end());
    return vOut;
}

std::vector<std::string> CSimAisTraffic::ownReport(unsigned uMmsi, const std::string& strName, double dLat, double dLon,
                                                   double dSog, double dCog, char cChannel, int iSecond,
                                                   bool bNonPosition) const
{
    // Position, speed and course are ignored here, and only the MMSI and name are set, since part
    // A reads nothing else.
    if (bNonPosition) {
        SSimAisStatic oStatic;
        oStatic.uMmsi = uMmsi;
        oStatic.strName = strName;
        return AisSentences(EncodeMsg24A(oStatic), true, cChannel, 0);
    }
    return AisSentences(EncodeMsg18(Position(uMmsi, dLat, dLon, dSog, dCog, iSecond)), true, cChannel, 0);
}

} // namespace Sim
