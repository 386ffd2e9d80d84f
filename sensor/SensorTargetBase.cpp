/*
 * Puts every base field back to its "none" value, which also gives new targets their starting
 * state.
 */
#include "sensor/SensorTargetBase.h"

namespace SensorScope {

void CSensorTargetBase::resetBaseData()
{
    uId = ID_NONE;
    dLatitude = 91.0;
    dLongitude = 181.0;
    fSog = 102.3f;
    fCog = 360.0f;
    cName[0] = '\0';
    fRange = -1.0f;
    fBearing = 361.0f;
    fBearing2 = 361.0f;
    fCpa = -1.0f;
    fTcpa = 0.0f;
}

} // namespace SensorScope
