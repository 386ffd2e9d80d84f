#pragma once

#include "foundation/Singleton.h"

namespace Portal {
namespace Math {

// Degrees to radians and back with the shortened constants the system uses everywhere (not
// the exact pi / 180), so that every subsystem computes the same numbers.
constexpr double DEG_TO_RAD = 0.0174532925;
constexpr double RAD_TO_DEG = 57.295779513;

// Truncates toward zero; NaN gives 0 and values beyond int are held to its limits, so the
// conversion is never undefined.
int TruncToInt(double dValue);
// Rounds halves up: R(-2.5) is -2. Held to int as TruncToInt.
int RoundHalfUp(double dValue);
// A degree brought into 0..359.
int NormaliseDegree(int iDegree);

enum ANGLE_TYPE : int
{
    ANGLE_TYPE_COMPUTE = 0,  // any value other than ANGLE_TYPE_TABLE computes
    ANGLE_TYPE_TABLE = 2
};

struct ROTATION_DATA
{
    int iOutX = 0;
    int iOutY = 0;
    int iWidth = 0;
    int iHeight = 0;
    int iCentreX = 0;
    int iCentreY = 0;
    float fAngle = 0.0f;
};

// Sine and cosine of the whole degrees 0..359, with exact values at the quarter turns.
// Held by Pattern::Singleton<NewMath>.
class NewMath
{
public:
    static constexpr int TABLE_SIZE = 360;

    NewMath();
    void createTrigonometricTable();

    // The table pair of a degree; degrees outside 0..359 are brought into it first.
    void getSinCosRadian(float* pfSin, float* pfCos, int iDegree) const;
    // Exact pairs at 0, 90, 180, 270; otherwise computed.
    static void calSinCosTheta(float* pfSin, float* pfCos, float fDegree);

    // Rotates (x, y) about (cx, cy). With ANGLE_TYPE_TABLE only degrees 1..359 rotate; any
    // other degree leaves the point unchanged.
    void convterRotationPoint(int* piOutX, int* piOutY, int iX, int iY, int iCx, int iCy, int iDegree,
                              ANGLE_TYPE eType) const;
    // The same without rounding; with ANGLE_TYPE_TABLE, degrees strictly between 0 and 360
    // use the table entry of the rounded degree (360 read as 0), others leave the point.
    void convterRotationPoint(double* pdOutX, double* pdOutY, double dX, double dY, double dCx,
                              double dCy, float fDegree, ANGLE_TYPE eType) const;
    // (x + R(cos r), y - R(sin r)) from the table; the degree is brought into 0..359 first.
    void originRotationXY(int* piOutX, int* piOutY, int iX, int iY, int iRadius, int iDegree) const;
    void originRotationXY(int* piOut, int iX, int iY, int iRadius, int iDegree) const;
    // The same with computed sine and cosine.
    static void originRotationXY(int* piOutX, int* piOutY, int iX, int iY, int iRadius, float fDegree);

    static void calRotationParameter(ROTATION_DATA* poData, float fDegree, int iWidth, int iHeight);
    static void calRotationPos(ROTATION_DATA* poData, int iX, int iY);
    static void calRotationPos(double* pdOutX, double* pdOutY, double dX, double dY, double dDegree);

private:
    float afSinCos[TABLE_SIZE][2];
};

} // namespace Math
} // namespace Portal
