#pragma once

#include <ctime>

#include "foundation/Units.h"
#include "sensor/SensorCodes.h"
#include "sensor/TargetTypes.h"

namespace SensorScope {
namespace Target {

struct SRectSymbol
{
    int iX = 0;
    int iY = 0;
    int iWidth = 0;
    int iHeight = 0;
};

struct STargetNavigationStatus
{
    time_t tActivated = 0;
    time_t tDanger = 0;
    int iMotion = TARGET_NAVI_MOTION_NORMAL;
    bool bLost = false;
    bool bDelete = false;
    int iRotDirection = TARGET_ROT_NONE;
};

struct STargetOutlineParameter
{
    bool bOutline = false;   // false: drawn as a symbol, not as the hull outline
    double dFactor[4] = {1.0, 1.0, 1.0, 1.0};
};

// Navigation and display state of one vessel.
class CTargetNavi
{
public:
    enum { SCREEN_COUNT = 4 };
    static const int SCREEN_NONE = 999999999;

    CTargetNavi() { resetData(); }

    void resetData();
    void resetSymbolSize();
    void updatePivotPos(const AIS_REF_POINT_DIMENSION& dim, int iCourseDeg, Unit::SPointG2dD pos);
    void cancelOutline(const Unit::SPointG2dD& pos);
    void setColor(unsigned int uRgb) { uColor = uRgb; }
    void updateTime() { tLastReport = time(nullptr); }
    void setScreen(char cScreen, Unit::SPointC2dI& pt);
    void setScreenPivot(char cScreen, Unit::SPointC2dI& pt);
    void setOutlineParameter(STargetOutlineParameter& param) { outline = param; }
    void setLost(bool bLost) { naviStatus.bLost = bLost; }
    void setDelete(bool bDelete) { naviStatus.bDelete = bDelete; }
    void setMotion(int iMotion);
    void setRotDirection(int iDir) { naviStatus.iRotDirection = iDir; }
    bool checkScreenPivotValid(char cScreen) const;

    void assignNavi(const CTargetNavi& from) { *this = from; }
    void setNaviStatus(const STargetNavigationStatus& status) { naviStatus = status; }
    void setActivatedLatestTime(time_t tTime) { naviStatus.tActivated = tTime; }
    void updateActivatedLatestTime(bool bNow);
    void setPositionPivot(const Unit::SPointG2dD& pos) { ptPivot = pos; }
    // Sets all four screen pivots from an array of four points.
    void setScreenPivot(const Unit::SPointC2dI* pPoints);
    // The symbol box on one screen: the four corners of the symbol grid (pivot offset, width,
    // height) turned by fAngle about the screen point.
    void updateSymbolSizePt(char cScreen, float fAngle, const Unit::SImageGridD& grid);
    // Danger state from CPA (NM) and TCPA (min): dangerous while both lie above 0 and below the
    // limits; back to normal iHold seconds after the danger was last seen, shown as
    // TARGET_NAVI_MOTION_DANGER_END for one call.
    void updateDangerFlag(float fCpa, float fTcpa, float fCpaLimit, float fTcpaLimit, int iHold);

    unsigned int uColor;
    SRectSymbol rcSymbol[SCREEN_COUNT];
    Unit::SPointC2dI ptScreen[SCREEN_COUNT];
    Unit::SPointG2dD ptPivot;
    Unit::SPointC2dI ptScreenPivot[SCREEN_COUNT];
    STargetNavigationStatus naviStatus;
    STargetOutlineParameter outline;
    time_t tLastReport;

protected:
    static bool validScreen(char cScreen) { return cScreen >= 0 && cScreen < SCREEN_COUNT; }
};

} // namespace Target
} // namespace SensorScope
