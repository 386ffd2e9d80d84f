/*
 * Converts speeds, distances, depths and heights between their base units and display units, and
 * builds short display texts from them. The converters come in pairs sharing one factor, so a
 * value returns from a round trip up to float rounding. The speed, distance and degree texts go
 * through formatValue, which trims the number and adds the label; a bearing text is a degree text
 * with a suffix appended afterwards. Overloads without a size forward the header's size constant
 * or a computed size, so their callers must supply that much room.
 */
#include "foundation/Units.h"

#include <cstdio>
#include <cstring>

namespace Unit {

namespace {

// N comes from the array itself, so adding a label to a table widens the accepted range without
// another edit.
template <size_t N>
const char* labelOf(const char* const (&apszLabels)[N], int iUnit)
{
    // An index outside the table uses entry 0: unit 7 among the three speed labels gives "Kn".
    return (iUnit >= 0 && static_cast<size_t>(iUnit) < N) ? apszLabels[iUnit] : apszLabels[0];
}

// The enumerator values index these tables directly, so the label order must match the enums in
// the header.
const char* const s_apszSpeed[] = {"Kn", "Km/h", "MPH"};
const char* const s_apszDist[] = {"NM", "Km", "m", "mile", "ft"};
const char* const s_apszDepth[] = {"m", "ft", "fm"};
const char* const s_apszHeight[] = {"m", "ft"};

void copyLabel(char* pszOut, const char* pszLabel)
{
    if (pszOut)
        std::snprintf(pszOut, UNIT_LABEL_SIZE, "%s", pszLabel);
}

// The trimmed value, then " label" when asked.
void formatValue(char* pszOut, size_t uOutSize, float fValue, char cDecimals, const char* pszLabel)
{
    // With size 0 not even a terminator is written.
    if (!pszOut || uOutSize == 0)
        return;
    // The number is formatted in a buffer of its own first, so a small pszOut cuts the finished
    // text at its end.
    char szValue[Portal::Str::FLOAT_TEXT_SIZE];
    Portal::Str::ConvtFloatToChar(szValue, sizeof(szValue), fValue, cDecimals);
    if (pszLabel)
        std::snprintf(pszOut, uOutSize, "%s %s", szValue, pszLabel);
    else
        std::snprintf(pszOut, uOutSize, "%s", szValue);
}

} // namespace

const char* speedUnitLabel(SPEED_UNIT eUnit) { return labelOf(s_apszSpeed, eUnit); }
const char* distUnitLabel(DIST_UNIT eUnit) { return labelOf(s_apszDist, eUnit); }
const char* depthUnitLabel(DEPTH_UNIT eUnit) { return labelOf(s_apszDepth, eUnit); }
const char* heightUnitLabel(HEIGHT_UNIT eUnit) { return labelOf(s_apszHeight, eUnit); }
// A comparison instead of a table, because the fallback here is the sign for all values but
// DEGREE_UNIT_S_DEG.
const char* degreeUnitLabel(DEGREE_UNIT_S eUnit) { return eUnit == DEGREE_UNIT_S_DEG ? "deg" : DEGREE_SIGN; }

void getSpeedUnitString(char* pszOut, SPEED_UNIT eUnit) { copyLabel(pszOut, speedUnitLabel(eUnit)); }
void getDistUnitString(char* pszOut, DIST_UNIT eUnit) { copyLabel(pszOut, distUnitLabel(eUnit)); }
void getDepthUnitString(char* pszOut, DEPTH_UNIT eUnit) { copyLabel(pszOut, depthUnitLabel(eUnit)); }
void getHeightUnitString(char* pszOut, HEIGHT_UNIT eUnit) { copyLabel(pszOut, heightUnitLabel(eUnit)); }
void getDegreeUnitString(char* pszOut, DEGREE_UNIT_S eUnit) { copyLabel(pszOut, degreeUnitLabel(eUnit)); }

// For example, 10 knots give 18.52 km/h or 11.51 mph.
float speedValueConv(float fKnots, SPEED_UNIT eUnit)
{
    switch (eUnit) {
    case SPEED_UNIT_KMH: return fKnots * 1.852f;
    case SPEED_UNIT_MPH: return fKnots * 1.151f;
    default: return fKnots;
    }
}

// For example, 2 nautical miles give 3.704 km, 3704 m or 12152 ft.
float distValueConv(float fNm, DIST_UNIT eUnit)
{
    switch (eUnit) {
    case DIST_UNIT_KM: return fNm * 1.852f;
    case DIST_UNIT_M: return fNm * 1852.0f;
    case DIST_UNIT_MILE: return fNm * 1.151f;
    case DIST_UNIT_FT: return fNm * 6076.0f;
    default: return fNm;
    }
}

float depthValueConv(float fMetres, DEPTH_UNIT eUnit)
{
    switch (eUnit) {
    case DEPTH_UNIT_FT: return fMetres * 3.28f;
    // A fathom is 1.8288 m, hence the division: 18.288 m give 10 fathoms.
    case DEPTH_UNIT_FM: return fMetres / 1.8288f;
    default: return fMetres;
    }
}

float heightValueConv(float fMetres, HEIGHT_UNIT eUnit)
{
    return eUnit == HEIGHT_UNIT_FT ? fMetres * 3.28f : fMetres;
}

float middleDistConv(float fMetres, MIDDLE_DIST_UNIT eUnit)
{
    return eUnit == MIDDLE_DIST_UNIT_FT ? fMetres * 3.28f : fMetres;
}

// The factors must stay equal to those in speedValueConv, or a value entered and shown again would
// drift.
float speedValue2Knot(float fValue, SPEED_UNIT eUnit)
{
    switch (eUnit) {
    case SPEED_UNIT_KMH: return fValue / 1.852f;
    case SPEED_UNIT_MPH: return fValue / 1.151f;
    default: return fValue;
    }
}

float distValue2Nm(float fValue, DIST_UNIT eUnit)
{
    switch (eUnit) {
    // The double literal makes this division run in double precision before it is narrowed; the
    // other cases stay in float.
    case DIST_UNIT_KM: return static_cast<float>(fValue / 1.852);
    case DIST_UNIT_M: return fValue / 1852.0f;
    case DIST_UNIT_MILE: return fValue / 1.151f;
    case DIST_UNIT_FT: return fValue / 6076.0f;
    default: return fValue;
    }
}

float depthValue2Meter(float fValue, DEPTH_UNIT eUnit)
{
    switch (eUnit) {
    case DEPTH_UNIT_FT: return fValue / 3.28f;
    case DEPTH_UNIT_FM: return fValue * 1.8288f;
    default: return fValue;
    }
}

float heightValue2Meter(float fValue, HEIGHT_UNIT eUnit)
{
    return eUnit == HEIGHT_UNIT_FT ? fValue / 3.28f : fValue;
}

float middleDistValue2Meters(float fValue, MIDDLE_DIST_UNIT eUnit)
{
    return eUnit == MIDDLE_DIST_UNIT_FT ? fValue / 3.28f : fValue;
}

void formatStrSpeedValue(char* pszOut, float fKnots, SPEED_UNIT eUnit, bool bWithUnit)
{
    formatStrSpeedValue(pszOut, VALUE_TEXT_SIZE, fKnots, eUnit, bWithUnit);
}

void formatStrSpeedValue(char* pszOut, size_t uOutSize, float fKnots, SPEED_UNIT eUnit, bool bWithUnit)
{
    // For example, 10 knots in km/h with the unit give "18.5 Km/h".
    formatValue(pszOut, uOutSize, speedValueConv(fKnots, eUnit), 1, bWithUnit ? speedUnitLabel(eUnit) : nullptr);
}

void formatStrDistValue(char* pszOut, float fNm, DIST_UNIT eUnit, bool bWithUnit)
{
    formatStrDistValue(pszOut, VALUE_TEXT_SIZE, fNm, eUnit, bWithUnit);
}

void formatStrDistValue(char* pszOut, size_t uOutSize, float fNm, DIST_UNIT eUnit, bool bWithUnit)
{
    // For example, 1 nautical mile in kilometres with the unit gives "1.85 Km".
    formatValue(pszOut, uOutSize, distValueConv(fNm, eUnit), 2, bWithUnit ? distUnitLabel(eUnit) : nullptr);
}

void formatStrDegreeValue(char* pszOut, float fValue, DEGREE_UNIT_S eUnit, bool bWithUnit)
{
    formatStrDegreeValue(pszOut, VALUE_TEXT_SIZE, fValue, eUnit, bWithUnit);
}

void formatStrDegreeValue(char* pszOut, size_t uOutSize, float fValue, DEGREE_UNIT_S eUnit, bool bWithUnit)
{
    // Degrees need no conversion, so eUnit selects just the label. formatValue puts a blank before
    // the degree sign too.
    formatValue(pszOut, uOutSize, fValue, 1, bWithUnit ? degreeUnitLabel(eUnit) : nullptr);
}

void formatStrBearingMeasure(char* pszText, BEARING_MEASURE eMeasure)
{
    // The 3 covers the two suffix characters and the terminator, so the buffer must have two spare
    // bytes behind the present text: "045" needs 6 bytes to become "045 T".
    if (pszText)
        formatStrBearingMeasure(pszText, std::strlen(pszText) + 3, eMeasure);
}

void formatStrBearingMeasure(char* pszText, size_t uTextSize, BEARING_MEASURE eMeasure)
{
    if (!pszText || pszText[0] == '\0' || std::strcmp(pszText, "--") == 0)
        return;
    // BEARING_MEASURE_NONE and unknown values leave the text unchanged.
    const char* pszSuffix = eMeasure == BEARING_MEASURE_TRUE       ? " T"
                            : eMeasure == BEARING_MEASURE_RELATIVE ? " R"
                                                                   : nullptr;
    if (!pszSuffix)
        return;
    const size_t uLen = std::strlen(pszText);
    // Both sizes are unsigned, so this test keeps the subtraction from wrapping. A suffix that
    // does not fit is cut: five characters in a 7-byte buffer gain just the blank.
    if (uLen < uTextSize)
        std::snprintf(pszText + uLen, uTextSize - uLen, "%s", pszSuffix);
}

void formatStrBearingValue(char* pszOut, float fBearing, BEARING_MEASURE eMeasure, DEGREE_UNIT_S eUnit,
                           bool bWithUnit)
{
    formatStrBearingValue(pszOut, BEARING_TEXT_SIZE, fBearing, eMeasure, eUnit, bWithUnit);
}

void formatStrBearingValue(char* pszOut, size_t uOutSize, float fBearing, BEARING_MEASURE eMeasure,
                           DEGREE_UNIT_S eUnit, bool bWithUnit)
{
    formatStrDegreeValue(pszOut, uOutSize, fBearing, eUnit, bWithUnit);
    // Must come second, since it appends to the text written by the call above.
    formatStrBearingMeasure(pszOut, uOutSize, eMeasure);
}

void formatStrDistBearing(char* pszOut, float fNm, DIST_UNIT eUnit, float fBearing, BEARING_MEASURE eMeasure,
                          DEGREE_UNIT_S eDegreeUnit)
{
    formatStrDistBearing(pszOut, DIST_BEARING_TEXT_SIZE, fNm, eUnit, fBearing, eMeasure, eDegreeUnit);
}

void formatStrDistBearing(char* pszOut, size_t uOutSize, float fNm, DIST_UNIT eUnit, float fBearing,
                          BEARING_MEASURE eMeasure, DEGREE_UNIT_S eDegreeUnit)
{
    if (!pszOut || uOutSize == 0)
        return;
    // Both parts are built at full size before joining, so a short output buffer loses the end of
    // the distance first.
    char szBearing[BEARING_TEXT_SIZE];
    char szDist[VALUE_TEXT_SIZE];
    formatStrBearingValue(szBearing, sizeof(szBearing), fBearing, eMeasure, eDegreeUnit, true);
    formatStrDistValue(szDist, sizeof(szDist), fNm, eUnit, true);
    std::snprintf(pszOut, uOutSize, "%s  %s", szBearing, szDist);
}

bool checkPosLatFormat(double dLat)
{
    // The strict limits reject 91, the not-available latitude, while values between 90 and 91
    // still pass. NaN fails both comparisons and is rejected.
    return dLat > -91.0 && dLat < 91.0;
}

bool checkPosLonFormat(double dLon)
{
    return dLon > -181.0 && dLon < 181.0;
}

} // namespace Unit
