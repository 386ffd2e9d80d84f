/*
 * Supplies sines and cosines for degree angles and rotates points with them, in whole pixels or in
 * doubles. The constructor fills a table for whole degrees, which the const methods read
 * afterwards; static methods that need a pair compute it through calSinCosTheta instead. Both
 * routes try exactQuarterTurn first, so they agree on the quarter turns. Pixel results pass
 * through RoundHalfUp, which relies on TruncToInt to stay within int.
 */
#include "foundation/NewMath.h"

#include <climits>
#include <cmath>

namespace Portal {
namespace Math {

namespace {

// Compares exactly, so 360 and -90 are not matched. On false the outputs are left untouched and
// the caller must fill them.
bool exactQuarterTurn(float fDegree, float* pfSin, float* pfCos)
{
    if (fDegree == 0.0f) {
        *pfSin = 0.0f;
        *pfCos = 1.0f;
    } else if (fDegree == 90.0f) {
        *pfSin = 1.0f;
        *pfCos = 0.0f;
    } else if (fDegree == 180.0f) {
        *pfSin = 0.0f;
        *pfCos = -1.0f;
    } else if (fDegree == 270.0f) {
        *pfSin = -1.0f;
        *pfCos = 0.0f;
    } else {
        return false;
    }
    return true;
}

} // namespace

int TruncToInt(double dValue)
{
    // NaN fails both range tests below and would reach the cast, so it is caught first.
    if (std::isnan(dValue))
        return 0;
    if (dValue >= double(INT_MAX))
        return INT_MAX;
    if (dValue <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(dValue);
}

int RoundHalfUp(double dValue)
{
    // Adding a half before the floor sends 2.5 to 3 and -2.5 to -2.
    return TruncToInt(std::floor(dValue + 0.5));
}

int NormaliseDegree(int iDegree)
{
    // The remainder keeps the sign of the dividend: -90 gives -90 here and 270 after the
    // correction.
    const int iRest = iDegree % NewMath::TABLE_SIZE;
    return iRest < 0 ? iRest + NewMath::TABLE_SIZE : iRest;
}

NewMath::NewMath()
{
    createTrigonometricTable();
}

void NewMath::createTrigonometricTable()
{
    for (int d = 0; d < TABLE_SIZE; ++d) {
        float fSin = 0.0f;
        float fCos = 0.0f;
        // With the shortened constant, the computed sine of 180 would be a small non-zero number,
        // hence the exact pairs.
        if (!exactQuarterTurn(static_cast<float>(d), &fSin, &fCos)) {
            fSin = static_cast<float>(std::sin(d * DEG_TO_RAD));
            fCos = static_cast<float>(std::cos(d * DEG_TO_RAD));
        }
        afSinCos[d][0] = fSin;
        afSinCos[d][1] = fCos;
    }
}

void NewMath::getSinCosRadian(float* pfSin, float* pfCos, int iDegree) const
{
    const int d = NormaliseDegree(iDegree);
    *pfSin = afSinCos[d][0];
    *pfCos = afSinCos[d][1];
}

void NewMath::calSinCosTheta(float* pfSin, float* pfCos, float fDegree)
{
    if (exactQuarterTurn(fDegree, pfSin, pfCos))
        return;
    *pfSin = static_cast<float>(std::sin(fDegree * DEG_TO_RAD));
    *pfCos = static_cast<float>(std::cos(fDegree * DEG_TO_RAD));
}

void NewMath::convterRotationPoint(int* piOutX, int* piOutY, int iX, int iY, int iCx, int iCy,
                                   int iDegree, ANGLE_TYPE eType) const
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    if (eType == ANGLE_TYPE_TABLE) {
        // getSinCosRadian would wrap 450 to 90, but this test comes first, so 450 does not rotate
        // here.
        if (iDegree < 1 || iDegree > 359) {
            *piOutX = iX;
            *piOutY = iY;
            return;
        }
        getSinCosRadian(&fSin, &fCos, iDegree);
    } else {
        calSinCosTheta(&fSin, &fCos, static_cast<float>(iDegree));
    }
    // With y growing downward the turn looks clockwise: (10, 0) about (0, 0) by 90 becomes (0,
    // 10).
    const double dDx = iX - iCx;
    const double dDy = iY - iCy;
    *piOutX = iCx + RoundHalfUp(dDx * fCos - dDy * fSin);
    *piOutY = iCy + RoundHalfUp(dDy * fCos + dDx * fSin);
}

void NewMath::convterRotationPoint(double* pdOutX, double* pdOutY, double dX, double dY, double dCx,
                                   double dCy, float fDegree, ANGLE_TYPE eType) const
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    if (eType == ANGLE_TYPE_TABLE) {
        // Written as a negation so that NaN also leaves the point unchanged.
        if (!(fDegree > 0.0f && fDegree < 360.0f)) {
            *pdOutX = dX;
            *pdOutY = dY;
            return;
        }
        // Rounding can reach either end of the turn: 0.4 reads entry 0, and 359.6 becomes 360,
        // which wraps to entry 0.
        getSinCosRadian(&fSin, &fCos, RoundHalfUp(fDegree));
    } else {
        calSinCosTheta(&fSin, &fCos, fDegree);
    }
    const double dDx = dX - dCx;
    const double dDy = dY - dCy;
    *pdOutX = dCx + (dDx * fCos - dDy * fSin);
    *pdOutY = dCy + (dDy * fCos + dDx * fSin);
}

void NewMath::originRotationXY(int* piOutX, int* piOutY, int iX, int iY, int iRadius, int iDegree) const
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    // The sine is subtracted from y, so 90 degrees points toward smaller y: (100, 100) with radius
    // 10 gives (100, 90).
    getSinCosRadian(&fSin, &fCos, iDegree);
    *piOutX = iX + RoundHalfUp(static_cast<double>(fCos) * iRadius);
    *piOutY = iY - RoundHalfUp(static_cast<double>(fSin) * iRadius);
}

void NewMath::originRotationXY(int* piOut, int iX, int iY, int iRadius, int iDegree) const
{
    originRotationXY(&piOut[0], &piOut[1], iX, iY, iRadius, iDegree);
}

void NewMath::originRotationXY(int* piOutX, int* piOutY, int iX, int iY, int iRadius, float fDegree)
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    calSinCosTheta(&fSin, &fCos, fDegree);
    *piOutX = iX + RoundHalfUp(static_cast<double>(fCos) * iRadius);
    *piOutY = iY - RoundHalfUp(static_cast<double>(fSin) * iRadius);
}

void NewMath::calRotationParameter(ROTATION_DATA* poData, float fDegree, int iWidth, int iHeight)
{
    poData->iWidth = iWidth;
    poData->iHeight = iHeight;
    // The centre is a pixel index, rounded down for even sizes: width 5 gives 2, width 4 gives 1.
    poData->iCentreX = (iWidth - 1) / 2;
    poData->iCentreY = (iHeight - 1) / 2;
    poData->fAngle = fDegree;
}

// Needs the centre and angle that calRotationParameter stores. The point is an offset from that
// centre: centre (50, 50), angle 90 and offset (10, 0) give (50, 40).
void NewMath::calRotationPos(ROTATION_DATA* poData, int iX, int iY)
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    calSinCosTheta(&fSin, &fCos, poData->fAngle);
    poData->iOutX = poData->iCentreX + RoundHalfUp(iY * static_cast<double>(fSin) + iX * static_cast<double>(fCos));
    poData->iOutY = poData->iCentreY - RoundHalfUp(iX * static_cast<double>(fSin) - iY * static_cast<double>(fCos));
}

// Turns about the origin, opposite in sense to convterRotationPoint: (1, 0) by 90 becomes (0, -1).
void NewMath::calRotationPos(double* pdOutX, double* pdOutY, double dX, double dY, double dDegree)
{
    float fSin = 0.0f;
    float fCos = 1.0f;
    calSinCosTheta(&fSin, &fCos, static_cast<float>(dDegree));
    *pdOutX = dY * fSin + dX * fCos;
    *pdOutY = dY * fCos - dX * fSin;
}

} // namespace Math
} // namespace Portal
