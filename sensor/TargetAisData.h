#pragma once

#include "foundation/Units.h"
#include "sensor/AisData.h"
#include "sensor/SensorCodes.h"

namespace SensorScope {
namespace Target {

// AIS station data with per-screen points and the dispatch by listener code.
class CTargetAisData : public SensorScope::CAisData
{
public:
    enum { SCREEN_COUNT = 4 };
    static const int SCREEN_NONE = 999999999;

    CTargetAisData();

    // One fill: 16, 32, 33 take the decoded AIS message (33 without position, SOG and COG),
    // 1 and 2 the heading, 4 and 12 the GPS position; other codes change nothing.
    // Reads the library's records: inside the library lock.
    void updateData(bool bTarget, int iListener);

    short getCourseDeg(bool bCog) const;
    int getVesselType() const;
    void setScreen(char cScreen, Unit::SPointC2dI& pt);

    Unit::SPointC2dI ptScreen[SCREEN_COUNT];
};

} // namespace Target
} // namespace SensorScope
