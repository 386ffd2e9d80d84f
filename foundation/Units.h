#pragma once

#include <cstddef>

#include "foundation/StringHelpers.h"

// Unit enumerations, conversions, labels and the point and vector records shared by the
// geometry and the target model. Speeds are held in knots, distances in nautical miles,
// depths and heights in metres. A unit value outside its range uses the label of value 0 and
// the factor 1.
namespace Unit {

enum SPEED_UNIT : int { SPEED_UNIT_KN = 0, SPEED_UNIT_KMH = 1, SPEED_UNIT_MPH = 2 };
enum DIST_UNIT : int { DIST_UNIT_NM = 0, DIST_UNIT_KM = 1, DIST_UNIT_M = 2, DIST_UNIT_MILE = 3, DIST_UNIT_FT = 4 };
enum DEPTH_UNIT : int { DEPTH_UNIT_M = 0, DEPTH_UNIT_FT = 1, DEPTH_UNIT_FM = 2 };
enum HEIGHT_UNIT : int { HEIGHT_UNIT_M = 0, HEIGHT_UNIT_FT = 1 };
enum MIDDLE_DIST_UNIT : int { MIDDLE_DIST_UNIT_M = 0, MIDDLE_DIST_UNIT_FT = 1 };
// 1 "deg"; any other value the degree sign.
enum DEGREE_UNIT_S : int { DEGREE_UNIT_S_SIGN = 0, DEGREE_UNIT_S_DEG = 1 };
enum BEARING_MEASURE : int
{
    BEARING_MEASURE_NONE = -1,
    BEARING_MEASURE_TRUE = 0,     // suffix " T"
    BEARING_MEASURE_RELATIVE = 1  // suffix " R"
};
enum WORLD_POS_FORMAT : int
{
    WORLD_POS_FORMAT_DEG = 0,
    WORLD_POS_FORMAT_DEG_MIN = 1,
    WORLD_POS_FORMAT_DEG_MIN_SEC = 2
};
enum FORMAT_S : int { FORMAT_S_SHORT = 0, FORMAT_S_LONG = 1, FORMAT_S_BRACKET = 2 };

// The degree sign U+00B0 in UTF-8.
constexpr const char DEGREE_SIGN[] = "\xC2\xB0";

struct SPointC2dI { int iX = 0; int iY = 0; };
// 91 / 181 mean not available.
struct SPointG2dD { double dLat = 91.0; double dLon = 181.0; };
struct SPointCG2dID { SPointC2dI ptC; SPointG2dD ptG; };
struct SVectorValueF { float fRange = 0.0f; float fBearing = 0.0f; float fBearing2 = 0.0f; };
struct SVectorValueD { double dRange = 0.0; double dBearing = 0.0; double dBearing2 = 0.0; };
struct SSizePtI { int iWidth = 0; int iHeight = 0; };
struct SImageGridD { double dPivotX = 0.0; double dPivotY = 0.0; double dWidth = 0.0; double dHeight = 0.0; };
struct LINE_C2D_I { SPointC2dI ptStart; SPointC2dI ptEnd; };
struct DEGREE_M { short sDeg = 0; float fMin = 0.0f; };
struct DEGREE_S { short sDeg = 0; signed char cMin = 0; signed char cSec = 0; };

// Room for any unit label and its NUL.
constexpr size_t UNIT_LABEL_SIZE = 8;
// A converted value with one or two decimals, optionally a blank and a label.
constexpr size_t VALUE_TEXT_SIZE = Portal::Str::FLOAT_TEXT_SIZE + UNIT_LABEL_SIZE;
// A bearing value with its unit and a measure suffix.
constexpr size_t BEARING_TEXT_SIZE = VALUE_TEXT_SIZE + 3;
// formatStrDistBearing: bearing text, two blanks, distance text.
constexpr size_t DIST_BEARING_TEXT_SIZE = BEARING_TEXT_SIZE + 2 + VALUE_TEXT_SIZE;

// Labels; each writes at most UNIT_LABEL_SIZE bytes.
void getSpeedUnitString(char* pszOut, SPEED_UNIT eUnit);
void getDistUnitString(char* pszOut, DIST_UNIT eUnit);
void getDepthUnitString(char* pszOut, DEPTH_UNIT eUnit);
void getHeightUnitString(char* pszOut, HEIGHT_UNIT eUnit);
void getDegreeUnitString(char* pszOut, DEGREE_UNIT_S eUnit);
const char* speedUnitLabel(SPEED_UNIT eUnit);
const char* distUnitLabel(DIST_UNIT eUnit);
const char* depthUnitLabel(DEPTH_UNIT eUnit);
const char* heightUnitLabel(HEIGHT_UNIT eUnit);
const char* degreeUnitLabel(DEGREE_UNIT_S eUnit);

// From the base unit into the unit.
float speedValueConv(float fKnots, SPEED_UNIT eUnit);
float distValueConv(float fNm, DIST_UNIT eUnit);
float depthValueConv(float fMetres, DEPTH_UNIT eUnit);
float heightValueConv(float fMetres, HEIGHT_UNIT eUnit);
float middleDistConv(float fMetres, MIDDLE_DIST_UNIT eUnit);
// From the unit back into the base unit.
float speedValue2Knot(float fValue, SPEED_UNIT eUnit);
float distValue2Nm(float fValue, DIST_UNIT eUnit);
float depthValue2Meter(float fValue, DEPTH_UNIT eUnit);
float heightValue2Meter(float fValue, HEIGHT_UNIT eUnit);
float middleDistValue2Meters(float fValue, MIDDLE_DIST_UNIT eUnit);

// One decimal, trimmed; with the unit "value label". At most VALUE_TEXT_SIZE bytes.
void formatStrSpeedValue(char* pszOut, float fKnots, SPEED_UNIT eUnit, bool bWithUnit);
void formatStrSpeedValue(char* pszOut, size_t uOutSize, float fKnots, SPEED_UNIT eUnit, bool bWithUnit);
// Two decimals, trimmed; with the unit "value label". At most VALUE_TEXT_SIZE bytes.
void formatStrDistValue(char* pszOut, float fNm, DIST_UNIT eUnit, bool bWithUnit);
void formatStrDistValue(char* pszOut, size_t uOutSize, float fNm, DIST_UNIT eUnit, bool bWithUnit);
// One decimal, trimmed; with the unit "value deg" or "value°"-sign label. At most VALUE_TEXT_SIZE.
void formatStrDegreeValue(char* pszOut, float fValue, DEGREE_UNIT_S eUnit, bool bWithUnit);
void formatStrDegreeValue(char* pszOut, size_t uOutSize, float fValue, DEGREE_UNIT_S eUnit, bool bWithUnit);
// Appends " T" or " R" to a text that is neither empty nor "--" (3 more bytes at most).
void formatStrBearingMeasure(char* pszText, BEARING_MEASURE eMeasure);
void formatStrBearingMeasure(char* pszText, size_t uTextSize, BEARING_MEASURE eMeasure);
// formatStrDegreeValue, then the measure suffix. At most BEARING_TEXT_SIZE bytes.
void formatStrBearingValue(char* pszOut, float fBearing, BEARING_MEASURE eMeasure, DEGREE_UNIT_S eUnit,
                           bool bWithUnit);
void formatStrBearingValue(char* pszOut, size_t uOutSize, float fBearing, BEARING_MEASURE eMeasure,
                           DEGREE_UNIT_S eUnit, bool bWithUnit);
// "<bearing with unit>  <distance with unit>". At most DIST_BEARING_TEXT_SIZE bytes.
void formatStrDistBearing(char* pszOut, float fNm, DIST_UNIT eUnit, float fBearing, BEARING_MEASURE eMeasure,
                          DEGREE_UNIT_S eDegreeUnit);
void formatStrDistBearing(char* pszOut, size_t uOutSize, float fNm, DIST_UNIT eUnit, float fBearing,
                          BEARING_MEASURE eMeasure, DEGREE_UNIT_S eDegreeUnit);

// Strictly between -91 and 91, and between -181 and 181.
bool checkPosLatFormat(double dLat);
bool checkPosLonFormat(double dLon);

} // namespace Unit
