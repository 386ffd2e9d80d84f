/*
 * Measures range and bearing between two positions with the Vincenty routine and writes them to
 * the caller's vector, folding the bearing into one turn and replacing a failed result with the
 * "none" values.
 */
#include "sensor/SensorService.h"

#include <cmath>

#include "foundation/Geodesy.h"

void CSensorService::calMeasureValue(Unit::SVectorValueF* poVector, SensorScope::Target::CTargetMetaData*,
                                     Unit::SPointG2dD* poFrom, Unit::SPointG2dD* poTo)
{
    if (!poVector || !poFrom || !poTo)
        return;
    float fRange = 0.0f, fBearing = 0.0f;
    Algorithm::Cal2PointsDistBearingVincenty(poFrom->dLat, poFrom->dLon, poTo->dLat, poTo->dLon, fRange, fBearing);
    // -1 from the geodesic routines: the range is not available and neither is the bearing.
    if (!(fRange >= 0.0f) || !std::isfinite(fBearing)) {
        poVector->fRange = -1.0f;
        poVector->fBearing = 361.0f;
        poVector->fBearing2 = 361.0f;
        return;
    }
    // A single turn is added or removed: -10 becomes 350 and 360 becomes 0.
    if (fBearing < 0.0f)
        fBearing += 360.0f;
    else if (fBearing >= 360.0f)
        fBearing -= 360.0f;
    poVector->fRange = fRange;
    poVector->fBearing = fBearing;
    poVector->fBearing2 = fBearing;
}
