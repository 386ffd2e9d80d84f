/*
 * Passes a listener code to the method that fills the matching part of the station's data, and
 * derives a rounded course and a vessel category from the members as they stand.
 */
#include "sensor/TargetAisData.h"

#include <cmath>

namespace SensorScope {
namespace Target {

namespace {

// Half up: 2.5 gives 3, -2.5 gives -2.
short roundHalfUp(float fValue)
{
    if (fValue >= 0.0f)
        return static_cast<short>(static_cast<int>(fValue + 0.5f));
    // The base lies below the value, so truncating the positive remainder rounds correctly: for
    // -2.5 the base is -3, 0.5 + 0.5 gives 1, and the result is -2.
    const int iBase = static_cast<int>(fValue - 1.0f);
    return static_cast<short>(iBase + static_cast<int>(fValue - iBase + 0.5f));
}

} // namespace

CTargetAisData::CTargetAisData()
{
    for (Unit::SPointC2dI& pt : ptScreen) {
        pt.iX = SCREEN_NONE;
        pt.iY = SCREEN_NONE;
    }
}

void CTargetAisData::updateData(bool bTarget, int iListener)
{
    switch (iListener) {
    case SENSOR_I62_LISTENER_VDM:
    case SENSOR_I62_LISTENER_VDO:
    case SENSOR_I62_LISTENER_VDO_NO_POS:
        setAisData(bTarget, iListener != SENSOR_I62_LISTENER_VDO_NO_POS);
        break;
    case SENSOR_I62_LISTENER_HDT:
    case SENSOR_I62_LISTENER_HDM:
        setCompassData();
        break;
    case SENSOR_I62_LISTENER_GSA:
    case SENSOR_I62_LISTENER_POSITION:
        setGpsData();
        break;
    default:
        break;
    }
}

short CTargetAisData::getCourseDeg(bool bCog) const
{
    const float fValue = bCog ? fCog : fHeading;
    // A missing course or heading gives 0, the same result as due north.
    if ((bCog && fValue == 360.0f) || (!bCog && fValue == HEADING_NONE) || !std::isfinite(fValue))
        return 0;
    // Keeps the rounded value within a short, which ends at 32767.
    if (std::fabs(fValue) > 30000.0f)
        return 0;
    return roundHalfUp(fValue);
}

int CTargetAisData::getVesselType() const
{
    static const int CATEGORY[] = {9, 9, 3, 4, 5, 6, 7, 8, 9};
    if (cShipType < 10 || cShipType > 99)
        return 0;
    // These codes leave their decade's category: 36 gives 3, but 38 gives 9.
    if (cShipType == 38 || cShipType == 39 || cShipType == 56 || cShipType == 57)
        return 9;
    // The tens digit picks the entry: 70 / 10 - 1 is 6, which gives 7.
    return CATEGORY[cShipType / 10 - 1];
}

void CTargetAisData::setScreen(char cScreen, Unit::SPointC2dI& pt)
{
    if (cScreen >= 0 && cScreen < SCREEN_COUNT)
        ptScreen[static_cast<int>(cScreen)] = pt;
}

} // namespace Target
} // namespace SensorScope
