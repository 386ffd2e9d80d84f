/*
 * Keeps the navigation and display state of one vessel: its points on the screens, the hull pivot,
 * the symbol boxes and the danger state. After a reset, SCREEN_NONE marks a point not yet placed
 * and 91/181 a position not known, and the checks here test for these values. Screen points have
 * to be set before updateSymbolSizePt, which builds its box around them, and before cancelOutline,
 * which copies them to the pivots.
 */
#include "sensor/TargetNavi.h"

#include <cmath>

#include "foundation/NewMath.h"

namespace SensorScope {
namespace Target {

namespace {

// Degrees of latitude per metre, as the pivot shift has always used it.
const double DEG_PER_METRE = 0.00899928 * 0.001;

// The limits are strict, so the 91/181 marker fails, and so does NaN, which compares false.
bool validPos(const Unit::SPointG2dD& pos)
{
    return std::fabs(pos.dLat) < 91.0 && std::fabs(pos.dLon) < 181.0;
}

void sinCos(float* pfSin, float* pfCos, float fDegree)
{
    Portal::Math::NewMath::calSinCosTheta(pfSin, pfCos, fDegree);
}

} // namespace

void CTargetNavi::resetData()
{
    uColor = 0;
    resetSymbolSize();
    for (int i = 0; i < SCREEN_COUNT; ++i) {
        ptScreen[i].iX = ptScreen[i].iY = SCREEN_NONE;
        ptScreenPivot[i].iX = ptScreenPivot[i].iY = SCREEN_NONE;
    }
    ptPivot.dLat = 91.0;
    ptPivot.dLon = 181.0;
    naviStatus = STargetNavigationStatus();
    outline = STargetOutlineParameter();
    tLastReport = 0;
}

void CTargetNavi::resetSymbolSize()
{
    for (SRectSymbol& rc : rcSymbol)
        rc = SRectSymbol();
}

void CTargetNavi::updatePivotPos(const AIS_REF_POINT_DIMENSION& dim, int iCourseDeg, Unit::SPointG2dD pos)
{
    const float fLength = dim.fA + dim.fB;
    const float fBeam = dim.fC + dim.fD;
    // Without a hull size, or without a position to shift, the pivot is the position.
    if ((!(fLength > 0.0f) && !(fBeam > 0.0f)) || !validPos(pos)) {
        ptPivot = pos;
        return;
    }
    float fSin = 0.0f, fCos = 1.0f;
    sinCos(&fSin, &fCos, static_cast<float>(iCourseDeg));
    float fLatSin = 0.0f, fLatCos = 1.0f;
    sinCos(&fLatSin, &fLatCos, static_cast<float>(pos.dLat));
    // Half the differences of the hull distances: how far, in metres, the reference point lies
    // from the hull centre. With fA 30, fB 70, fC 5 and fD 15 they are -5 and 20; on course 0 the
    // pivot then moves 20 m south (about 0.00018 degrees) and 5 m east, the latter divided by the
    // cosine of the latitude.
    const double dDx = dim.fC - fBeam / 2.0;
    const double dDy = fLength / 2.0 - dim.fA;
    ptPivot.dLat = pos.dLat + (dDx * fSin - dDy * fCos) * DEG_PER_METRE;
    ptPivot.dLon = fLatCos != 0.0f ? pos.dLon - (dDy * fSin + dDx * fCos) / fLatCos * DEG_PER_METRE : pos.dLon;
}

void CTargetNavi::cancelOutline(const Unit::SPointG2dD& pos)
{
    ptPivot = pos;
    for (int i = 0; i < SCREEN_COUNT; ++i)
        ptScreenPivot[i] = ptScreen[i];
}

void CTargetNavi::setScreen(char cScreen, Unit::SPointC2dI& pt)
{
    if (validScreen(cScreen))
        ptScreen[static_cast<int>(cScreen)] = pt;
}

void CTargetNavi::setScreenPivot(char cScreen, Unit::SPointC2dI& pt)
{
    if (validScreen(cScreen))
        ptScreenPivot[static_cast<int>(cScreen)] = pt;
}

// Setting danger here also starts the hold that updateDangerFlag counts from; another motion
// clears the stamp.
void CTargetNavi::setMotion(int iMotion)
{
    naviStatus.iMotion = iMotion;
    naviStatus.tDanger = iMotion == TARGET_NAVI_MOTION_DANGER ? time(nullptr) : 0;
}

bool CTargetNavi::checkScreenPivotValid(char cScreen) const
{
    if (!validScreen(cScreen))
        return false;
    const Unit::SPointC2dI& pt = ptScreenPivot[static_cast<int>(cScreen)];
    return pt.iX != SCREEN_NONE && pt.iY != SCREEN_NONE;
}

void CTargetNavi::updateActivatedLatestTime(bool bNow)
{
    if (bNow)
        naviStatus.tActivated = time(nullptr);
}

void CTargetNavi::setScreenPivot(const Unit::SPointC2dI* pPoints)
{
    if (!pPoints)
        return;
    for (int i = 0; i < SCREEN_COUNT; ++i)
        ptScreenPivot[i] = pPoints[i];
}

void CTargetNavi::updateSymbolSizePt(char cScreen, float fAngle, const Unit::SImageGridD& grid)
{
    if (!validScreen(cScreen))
        return;
    const Unit::SPointC2dI& pt = ptScreen[static_cast<int>(cScreen)];
    // Corners relative to the pivot: a 20 by 10 grid with pivot (10, 5) spans -10 to 10 and -5 to
    // 5. Unturned at screen point (100, 200), its box starts at (90, 195) and measures 20 by 10.
    const double dCornerX[4] = {-grid.dPivotX, grid.dWidth - grid.dPivotX, grid.dWidth - grid.dPivotX, -grid.dPivotX};
    const double dCornerY[4] = {-grid.dPivotY, -grid.dPivotY, grid.dHeight - grid.dPivotY, grid.dHeight - grid.dPivotY};
    double dMinX = 0.0, dMaxX = 0.0, dMinY = 0.0, dMaxY = 0.0;
    for (int i = 0; i < 4; ++i) {
        double dX = 0.0, dY = 0.0;
        Portal::Math::NewMath::calRotationPos(&dX, &dY, dCornerX[i], dCornerY[i], fAngle);
        if (i == 0 || dX < dMinX) dMinX = dX;
        if (i == 0 || dX > dMaxX) dMaxX = dX;
        if (i == 0 || dY < dMinY) dMinY = dY;
        if (i == 0 || dY > dMaxY) dMaxY = dY;
    }
    SRectSymbol& rc = rcSymbol[static_cast<int>(cScreen)];
    // Uses floor because a plain cast would round negative offsets towards zero: -2.5 gives -3,
    // not -2.
    rc.iX = pt.iX + static_cast<int>(std::floor(dMinX));
    rc.iY = pt.iY + static_cast<int>(std::floor(dMinY));
    rc.iWidth = static_cast<int>(std::ceil(dMaxX - dMinX));
    rc.iHeight = static_cast<int>(std::ceil(dMaxY - dMinY));
}

void CTargetNavi::updateDangerFlag(float fCpa, float fTcpa, float fCpaLimit, float fTcpaLimit, int iHold)
{
    const time_t tNow = time(nullptr);
    if (fCpa > 0.0f && fTcpa > 0.0f && fCpa < fCpaLimit && fTcpa < fTcpaLimit) {
        naviStatus.iMotion = TARGET_NAVI_MOTION_DANGER;
        naviStatus.tDanger = tNow;
    } else if (naviStatus.iMotion == TARGET_NAVI_MOTION_DANGER) {
        // With iHold 60 and danger last seen at second 100, the state holds at 159, turns to
        // DANGER_END at 160 and to NORMAL on the next call, unless the limits are met again, which
        // brings DANGER back.
        if (tNow - naviStatus.tDanger >= iHold)
            naviStatus.iMotion = TARGET_NAVI_MOTION_DANGER_END;
    } else if (naviStatus.iMotion == TARGET_NAVI_MOTION_DANGER_END) {
        naviStatus.iMotion = TARGET_NAVI_MOTION_NORMAL;
    }
}

} // namespace Target
} // namespace SensorScope
