/*
 * Works out distances, scales and bearings from coordinates in degrees, keeping no state. One
 * family measures along great circles through GeoArcDegrees, the other on a flat earth through
 * Cal2PointsDistanceEllip. Both bearing functions build unsigned east and north legs, restore
 * their signs and leave the angle to GeoBearingFromLegs.
 */
#include "sentence/Geodesy.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegPerRadFlat = 57.295780181884766;
constexpr double kDegPerRadBearing = 57.3;

double rad(double deg)
{
    return deg / GEO_DEG_PER_RAD;
}

// Written so that a coordinate that is not a number counts as out of range too.
bool outOfRange(double lon, double lat)
{
    return !(std::fabs(lon) <= 180.0 && std::fabs(lat) <= 90.0);
}

} // namespace

double GeoBearingFromLegs(double x, double y)
{
    // atan2 counts anticlockwise from east; the negation and the 90 make it clockwise from north.
    // Legs of -1 and 1 give 2.356 rad, then -45.01, and 314.99 after the wrap.
    double b = std::atan2(y, x) * -kDegPerRadBearing + 90.0;
    if (b > 360.0)
        b -= 360.0;
    if (b < 0.0)
        b += 360.0;
    return b;
}

double GeoLongitudeDelta(double lon1, double lon2)
{
    // From 179 to -179 the raw difference is -358, which becomes 2; exactly -180 becomes 180.
    double d = std::fmod(lon2 - lon1, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

double GeoArcDegrees(double lon1, double lat1, double lon2, double lat2)
{
    const double c = std::cos(rad(lon2 - lon1)) * std::cos(rad(lat2)) * std::cos(rad(lat1)) +
                     std::sin(rad(lat2)) * std::sin(rad(lat1));
    // Rounding can push the cosine just past 1 for coinciding points, where acos would return NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) * GEO_DEG_PER_RAD;
}

void CalLonLatScale(float lon, float lat, float* lonScale, float* latScale, float span)
{
    // Negated so that a NaN span also falls back to 1.
    if (!(span > 0.0f))
        span = 1.0f;
    const double nmPerDegree = GEO_KM_PER_DEGREE_GC / GEO_KM_PER_NM;
    const double a = std::max(-180.0, double(lon) - span / 2.0);
    const double b = std::max(-90.0, double(lat) - span / 2.0);
    // Along the parallel for longitude, along the meridian for latitude.
    if (lonScale)
        *lonScale = float(GeoArcDegrees(a, lat, a + span, lat) * nmPerDegree / span);
    if (latScale)
        *latScale = float(GeoArcDegrees(lon, b, lon, b + span) * nmPerDegree / span);
}

float Cal2PointsDistanceGC(float lon1, float lat1, float lon2, float lat2)
{
    return float(std::fabs(GeoArcDegrees(lon1, lat1, lon2, lat2) * GEO_KM_PER_DEGREE_GC));
}

float Cal2PointsDistanceEllip(float lon1, float lat1, float lon2, float lat2)
{
    // Without this, the small offsets below would give equal points a distance above zero.
    if (lon1 == lon2 && lat1 == lat2)
        return 0.0f;
    const double dlon = GeoLongitudeDelta(lon1, lon2);
    const double dlat = double(lat2) - double(lat1);
    const double m = std::cos((double(lat1) + dlat / 2.0) / kDegPerRadFlat);
    // Keeps the division defined on equal latitudes.
    const double dlatShifted = dlat + 0.000001;
    const double d = GEO_KM_PER_DEGREE_FLAT * dlatShifted /
                     std::cos(std::atan((dlon + 0.000001) / dlatShifted * m));
    return float(std::fabs(d));
}

float CalBearing(float lon1, float lat1, float lon2, float lat2)
{
    if (outOfRange(lon1, lat1) || outOfRange(lon2, lat2) || (lon1 == lon2 && lat1 == lat2))
        return 0.0f;
    const double dlon = GeoLongitudeDelta(lon1, lon2);
    double x = GeoArcDegrees(lon1, lat1, lon1 + dlon, lat1) * GEO_KM_PER_DEGREE_GC;
    double y = GeoArcDegrees(lon1, lat1, lon1, lat2) * GEO_KM_PER_DEGREE_GC;
    if (dlon < 0.0)
        x = -x;
    if (lat2 < lat1)
        y = -y;
    const double b = GeoBearingFromLegs(x, y);
    // Due north comes out as 90 - 1.5708 * 57.3, about -0.007, and wraps to 359.993, so it is
    // folded to 0.
    return b > 359.99 ? 0.0f : float(b);
}

float Cal2PointBearing(float lon1, float lat1, float lon2, float lat2)
{
    if (lon1 == lon2 && lat1 == lat2)
        return 0.0f;
    const double dlon = GeoLongitudeDelta(lon1, lon2);
    double x = Cal2PointsDistanceEllip(lon1, lat1, float(lon1 + dlon), lat1);
    double y = Cal2PointsDistanceEllip(lon1, lat1, lon1, lat2);
    if (dlon < 0.0)
        x = -x;
    if (lat2 < lat1)
        y = -y;
    // Equal latitudes give exactly 0 through the early return in Cal2PointsDistanceEllip, so this
    // comparison holds.
    if (y == 0.0)
        return dlon > 0.0 ? 90.0f : 270.0f;
    if (x == 0.0)
        return lat2 > lat1 ? 0.0f : 180.0f;
    return float(GeoBearingFromLegs(x, y));
}
