/*
 * Computes how a station lies and moves relative to the own ship and stores the result in its
 * ShipData entry. An index outside the table is ignored; unusable input overwrites the old result
 * with a marker value. Bearing and CPA read the own ship from entry 0, so that entry must be up to
 * date first, while distance takes the own position from its caller.
 */
#include "sentence/StationMeasures.h"

#include <cmath>

#include "sentence/CpaTcpa.h"
#include "sentence/Geodesy.h"
#include "sentence/GlobalRecords.h"

namespace {

bool validIndex(int index)
{
    return index >= 0 && index < I62_MAX_STATIONS;
}

bool positionUsable(float lon, float lat, float limitLon, float limitLat)
{
    // The empty position 181/91 lies outside the limits used here, and a NaN fails the comparisons
    // too.
    return std::fabs(lon) <= limitLon && std::fabs(lat) <= limitLat;
}

bool motionUsable(const GENERIC_SHIP_DATA& s)
{
    // The empty COG of 361 is refused here, as is a speed of 102.2 or more.
    return positionUsable(s.longitude, s.latitude, 180.1f, 90.1f) && s.cog < 360.0f &&
           s.sog < 102.2f;
}

SHIP_INFO_TO_CPA cpaInfoOf(const GENERIC_SHIP_DATA& s)
{
    return SHIP_INFO_TO_CPA{s.latitude, s.longitude, s.sog, double(s.cog)};
}

} // namespace

void CalAllStationDistance(int index, float ownLon, float ownLat)
{
    if (!validIndex(index))
        return;
    GENERIC_SHIP_DATA& s = ShipData[index];
    if (!positionUsable(ownLon, ownLat, 180.1f, 90.1f) ||
        !positionUsable(s.longitude, s.latitude, 180.1f, 90.1f)) {
        s.distance = -1.0f;
        return;
    }
    s.distance = float(Cal2PointsDistanceEllip(ownLon, ownLat, s.longitude, s.latitude) / GEO_KM_PER_NM);
}

void CalAllStationBearing(int index)
{
    if (!validIndex(index))
        return;
    const GENERIC_SHIP_DATA& own = ShipData[0];
    GENERIC_SHIP_DATA& s = ShipData[index];
    // Coinciding positions have no direction, so they get the same marker as an unknown one.
    if (!positionUsable(own.longitude, own.latitude, 180.0f, 90.0f) ||
        !positionUsable(s.longitude, s.latitude, 180.0f, 90.0f) ||
        (own.longitude == s.longitude && own.latitude == s.latitude)) {
        s.bearing = 361.0f;
        return;
    }
    // Flat legs in degrees, without a latitude factor.
    const double dlon = GeoLongitudeDelta(own.longitude, s.longitude);
    s.bearing = float(GeoBearingFromLegs(dlon, double(s.latitude) - double(own.latitude)));
}

void CalAllStationCPA(int index)
{
    if (!validIndex(index))
        return;
    const GENERIC_SHIP_DATA& own = ShipData[0];
    GENERIC_SHIP_DATA& s = ShipData[index];
    if (!own.ownPositionValid || !motionUsable(own) || !motionUsable(s)) {
        s.cpa = -1.0f;
        s.tcpa = 0.0f;
        return;
    }
    // These markers are what the entry receives if the calculation leaves its outputs untouched.
    float cpa = -1.0f;
    float tcpa = 0.0f;
    cpa_distance_time(cpaInfoOf(own), cpaInfoOf(s), &cpa, &tcpa);
    s.cpa = cpa;
    s.tcpa = tcpa;
}
