#include "sentence/CpaTcpa.h"

#include <cmath>
#include <cstring>

#include "sentence/Geodesy.h"
#include "sentence/LibraryReset.h"

CPA_SETTING CPA_Setting;

namespace {

void resetCpaState()
{
    CPA_Setting = CPA_SETTING{};
}
const bool kResetRegistered = I62_RegisterReset(&resetCpaState);

struct Planar {
    double x;
    double y;
};

Planar velocityOf(const SHIP_INFO_TO_CPA& ship)
{
    const double angle = (90.0 - ship.cog) * GEO_PI / 180.0;
    return Planar{std::cos(angle) * ship.sog, std::sin(angle) * ship.sog};
}

// The grid scales around the own vessel, kept for the last own position: a pass measures
// every station from the same own position. One per thread, since the library's pass and the
// target store's run on different threads.
struct OwnScales {
    bool known = false;
    float longitude = 0.0f;
    float latitude = 0.0f;
    float lonScale = 0.0f;
    float latScale = 0.0f;
};

void scalesAround(const SHIP_INFO_TO_CPA& own, float* lonScale, float* latScale)
{
    thread_local OwnScales last;
    // Compared bit for bit, so that only the very same inputs reuse a result.
    if (!last.known || std::memcmp(&last.longitude, &own.longitude, sizeof(float)) != 0
        || std::memcmp(&last.latitude, &own.latitude, sizeof(float)) != 0) {
        last.lonScale = 0.0f;
        last.latScale = 0.0f;
        CalLonLatScale(own.longitude, own.latitude, &last.lonScale, &last.latScale, 1.0f);
        last.longitude = own.longitude;
        last.latitude = own.latitude;
        last.known = true;
    }
    *lonScale = last.lonScale;
    *latScale = last.latScale;
}

// The other vessel's position on the grid around the own one.
Planar gridPosition(const SHIP_INFO_TO_CPA& own, const SHIP_INFO_TO_CPA& other)
{
    float lonScale = 0.0f;
    float latScale = 0.0f;
    scalesAround(own, &lonScale, &latScale);
    return Planar{GeoLongitudeDelta(own.longitude, other.longitude) * lonScale,
                  (double(other.latitude) - double(own.latitude)) * latScale};
}

// Hours until the closest approach of a relative position p moving with relative velocity
// dv = v(own) - v(other); 0 when the relative motion is (nearly) none.
double closestTime(Planar p, Planar dv)
{
    const double w = dv.x * dv.x + dv.y * dv.y;
    if (w < 1e-8)
        return 0.0;
    return (p.x * dv.x + p.y * dv.y) / w;
}

} // namespace

void cpa_distance_time(SHIP_INFO_TO_CPA own, SHIP_INFO_TO_CPA other, float* cpa, float* tcpa)
{
    const Planar p = gridPosition(own, other);
    const Planar vo = velocityOf(own);
    const Planar vt = velocityOf(other);
    const double t = closestTime(p, Planar{vo.x - vt.x, vo.y - vt.y});
    const double dx = p.x + vt.x * t - vo.x * t;
    const double dy = p.y + vt.y * t - vo.y * t;
    if (cpa)
        *cpa = float(std::sqrt(dx * dx + dy * dy));
    if (tcpa)
        *tcpa = float(t * 60.0);
}

void CalVector(SHIP_INFO_TO_CPA own, SHIP_INFO_TO_CPA other, TRACK* ownTrack, TRACK* otherTrack)
{
    const Planar p = gridPosition(own, other);
    const Planar vo = velocityOf(own);
    const Planar vt = velocityOf(other);
    if (ownTrack)
        *ownTrack = TRACK{VECTOR{float(vo.x), float(vo.y), 0.0f}, VECTOR{0.0f, 0.0f, 0.0f}};
    if (otherTrack)
        *otherTrack = TRACK{VECTOR{float(vt.x), float(vt.y), 0.0f}, VECTOR{float(p.x), float(p.y), 0.0f}};
}

float cpa_time(TRACK* a, TRACK* b)
{
    if (!a || !b)
        return 0.0f;
    const VECTOR dv = Vector_Sub(a->velocity, b->velocity);
    const VECTOR dp = Vector_Sub(a->position, b->position);
    const double w = double(dv.x) * dv.x + double(dv.y) * dv.y + double(dv.z) * dv.z;
    if (w < 1e-8)
        return 0.0f;
    return float(-(double(dv.x) * dp.x + double(dv.y) * dp.y + double(dv.z) * dp.z) / w);
}

VECTOR Vector_ADD(VECTOR a, VECTOR b)
{
    return VECTOR{a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Vector_Sub(VECTOR a, VECTOR b)
{
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Vector_Scale(VECTOR a, float factor)
{
    return VECTOR{a.x * factor, a.y * factor, a.z * factor};
}

bool CpaInitial()
{
    CPA_Setting = CPA_SETTING{5, 10, 1, 1};
    return true;
}
