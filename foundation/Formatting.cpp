/*
 * Writes identifiers, names, positions, bearings and ranges as short texts into buffers the caller
 * owns. Positions go through a not-available check to formatStrPos, which shares splitPosition
 * with pos2DegreeMin and pos2DegreeSec so that texts and numbers agree. Bearings and ranges sort
 * out their not-available values here and leave the unit work to Unit. The bearing and range
 * overloads without a size assume buffers as large as the header's constants.
 */
#include "foundation/Formatting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/StringHelpers.h"

namespace StringConvt {

namespace {

// The nudge against minutes of 60.0000, as the float constant 1e-7 holds it.
const double POS_NUDGE = static_cast<double>(1e-7f);
// Degrees are held in 16 bits.
const double POS_LIMIT = 32767.0;

// Has to pass before wholeDegrees runs, because casting a NaN or a value too large for a short is
// undefined.
bool positionPrintable(double dValue)
{
    return std::isfinite(dValue) && std::fabs(dValue) <= POS_LIMIT;
}

short wholeDegrees(double dValue)
{
    // The nudge points away from zero and the cast truncates toward it, so 11.99999999 gives 12
    // and not 11 with 60.0000 minutes.
    return static_cast<short>(dValue >= 0.0 ? dValue + POS_NUDGE : dValue - POS_NUDGE);
}

struct SPosParts
{
    // Signed, but -0.5 gives 0 here, so callers take the sign from the original value.
    short sDeg = 0;
    float fMin = 0.0f;        // decimal minutes
    unsigned char ucMin = 0;  // whole minutes
    unsigned char ucSec = 0;
};

SPosParts splitPosition(double dValue)
{
    SPosParts oParts;
    oParts.sDeg = wholeDegrees(dValue);
    // The absolute value also covers a degree count that the nudge has lifted just past the value.
    // 12.5125 leaves 30.75 minutes, hence 30 whole minutes and 45 seconds.
    const double dMinutes = std::fabs(dValue - oParts.sDeg) * 60.0;
    oParts.fMin = static_cast<float>(dMinutes + POS_NUDGE);
    oParts.ucMin = static_cast<unsigned char>(dMinutes + POS_NUDGE);
    // When the nudge lifts the minutes to the next whole number, the remainder is slightly
    // negative and truncates to 0 seconds.
    oParts.ucSec = static_cast<unsigned char>((dMinutes - oParts.ucMin) * 60.0 + POS_NUDGE);
    return oParts;
}

// "--" for the coordinate's not-available value, else formatStrPos with the hemisphere of
// its sign.
void formatStrCoordinate(char* pszOut, double dValue, double dNotAvailable, char cPositive, char cNegative,
                         Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth)
{
    if (!pszOut)
        return;
    // 91 and 181 are exact in a double, so plain equality finds them. A NaN matches nothing and
    // gets its "--" in formatStrPos.
    if (dValue == dNotAvailable) {
        std::snprintf(pszOut, POS_TEXT_SIZE, "--");
        return;
    }
    formatStrPos(pszOut, dValue, dValue >= 0.0 ? cPositive : cNegative, eFormat, bFixedWidth);
}

} // namespace

void formatStrID(char* pszOut, unsigned uId, char cWidth)
{
    if (!pszOut)
        return;
    const int iId = static_cast<int>(uId);
    if (cWidth > 0) {
        char szFormat[16];
        // The doubled percent sign leaves one in the built format: width 9 makes "%09d", and id
        // 123456 prints as 000123456.
        std::snprintf(szFormat, sizeof(szFormat), "%%0%dd", static_cast<int>(cWidth));
        std::snprintf(pszOut, ID_TEXT_SIZE, szFormat, iId);
    } else {
        std::snprintf(pszOut, ID_TEXT_SIZE, "%d", iId);
    }
}

void formatStrName(char* pszOut, const char* pszName)
{
    // The size counts the NUL, so a null name still needs one byte for the empty text.
    formatStrName(pszOut, pszName ? std::strlen(pszName) + 1 : 1, pszName);
}

void formatStrName(char* pszOut, size_t uOutSize, const char* pszName)
{
    if (!pszOut || uOutSize == 0)
        return;
    // Copying comes before trimming, so blanks left at the end by a cut-off name go as well.
    std::snprintf(pszOut, uOutSize, "%s", pszName ? pszName : "");
    trimRight(pszOut, ' ');
}

void trimRight(char* pszText, char c)
{
    Portal::Str::TrimEnd(pszText, std::string(1, c));
}

void formatStrLatLon(char* pszLatOut, char* pszLonOut, double dLat, double dLon,
                     Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth)
{
    formatStrLat(pszLatOut, dLat, eFormat, bFixedWidth);
    formatStrLon(pszLonOut, dLon, eFormat, bFixedWidth);
}

void formatStrLat(char* pszOut, double dLat, Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth)
{
    formatStrCoordinate(pszOut, dLat, 91.0, 'N', 'S', eFormat, bFixedWidth);
}

void formatStrLon(char* pszOut, double dLon, Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth)
{
    formatStrCoordinate(pszOut, dLon, 181.0, 'E', 'W', eFormat, bFixedWidth);
}

void formatStrPos(char* pszOut, double dValue, char cHemisphere, Unit::WORLD_POS_FORMAT eFormat,
                  bool bFixedWidth)
{
    if (!pszOut)
        return;
    if (!positionPrintable(dValue)) {
        std::snprintf(pszOut, POS_TEXT_SIZE, "--");
        return;
    }
    const char* DEG = Unit::DEGREE_SIGN;
    const SPosParts oParts = splitPosition(dValue);
    char szDeg[8];
    // The sign is dropped because the hemisphere letter carries it. Fixed width pads to three
    // places, enough for 180, so that columns line up.
    std::snprintf(szDeg, sizeof(szDeg), bFixedWidth ? "%3d" : "%d", std::abs(static_cast<int>(oParts.sDeg)));
    char szMin[16];
    switch (eFormat) {
    case Unit::WORLD_POS_FORMAT_DEG:
        std::snprintf(pszOut, POS_TEXT_SIZE, bFixedWidth ? "%8.4f%s%c" : "%.4f%s%c", std::fabs(dValue), DEG,
                      cHemisphere);
        return;
    case Unit::WORLD_POS_FORMAT_DEG_MIN:
        std::snprintf(szMin, sizeof(szMin), bFixedWidth ? "%7.4f%c%c" : "%.4f%c%c",
                      static_cast<double>(oParts.fMin), '\'', cHemisphere);
        break;
    case Unit::WORLD_POS_FORMAT_DEG_MIN_SEC:
        std::snprintf(szMin, sizeof(szMin), bFixedWidth ? "%2u%c%2u%c%c" : "%u%c%u%c%c",
                      static_cast<unsigned>(oParts.ucMin), '\'', static_cast<unsigned>(oParts.ucSec), '"',
                      cHemisphere);
        break;
    default:
        pszOut[0] = '\0';
        return;
    }
    std::snprintf(pszOut, POS_TEXT_SIZE, "%s%s%s", szDeg, DEG, szMin);
}

void pos2DegreeMin(double dValue, Unit::DEGREE_M* poOut)
{
    if (!poOut)
        return;
    if (!positionPrintable(dValue)) {
        *poOut = Unit::DEGREE_M();
        return;
    }
    const SPosParts oParts = splitPosition(dValue);
    poOut->sDeg = oParts.sDeg;
    // -0.5 has 0 whole degrees, so only the negative minutes still show the side of the equator or
    // meridian.
    poOut->fMin = dValue < 0.0 ? -oParts.fMin : oParts.fMin;
}

void pos2DegreeSec(double dValue, Unit::DEGREE_S* poOut)
{
    if (!poOut)
        return;
    if (!positionPrintable(dValue)) {
        *poOut = Unit::DEGREE_S();
        return;
    }
    const SPosParts oParts = splitPosition(dValue);
    const int iSign = dValue < 0.0 ? -1 : 1;
    poOut->sDeg = oParts.sDeg;
    // Minutes and seconds stay within 0 to 59, so the signed values fit a signed char.
    poOut->cMin = static_cast<signed char>(iSign * oParts.ucMin);
    poOut->cSec = static_cast<signed char>(iSign * oParts.ucSec);
}

void formatStrBearing(char* pszOut, float fBearing, Unit::BEARING_MEASURE eMeasure, bool bWithDegreeSign)
{
    formatStrBearing(pszOut, BEARING_TEXT_SIZE, fBearing, eMeasure, bWithDegreeSign);
}

void formatStrBearing(char* pszOut, size_t uOutSize, float fBearing, Unit::BEARING_MEASURE eMeasure,
                      bool bWithDegreeSign)
{
    if (!pszOut || uOutSize == 0)
        return;
    if (fBearing >= 360.0f) {
        std::snprintf(pszOut, uOutSize, "--");
        return;
    }
    char szValue[Portal::Str::FLOAT_TEXT_SIZE];
    Portal::Str::ConvtFloatToChar(szValue, sizeof(szValue), fBearing, 1);
    if (bWithDegreeSign)
        std::snprintf(pszOut, uOutSize, "%s%s", szValue, Unit::DEGREE_SIGN);
    else
        std::snprintf(pszOut, uOutSize, "%s", szValue);
    // Comes last, as the measure suffix belongs behind the number and the degree sign already in
    // the buffer.
    Unit::formatStrBearingMeasure(pszOut, uOutSize, eMeasure);
}

void formatStrRange(char* pszOut, float fNm, Unit::DIST_UNIT eUnit, bool bWithUnit)
{
    formatStrRange(pszOut, RANGE_TEXT_SIZE, fNm, eUnit, bWithUnit);
}

void formatStrRange(char* pszOut, size_t uOutSize, float fNm, Unit::DIST_UNIT eUnit, bool bWithUnit)
{
    if (!pszOut || uOutSize == 0)
        return;
    // The negated test also catches NaN, for which a plain "less than 0" would be false.
    if (!(fNm >= 0.0f)) {
        std::snprintf(pszOut, uOutSize, "--");
        return;
    }
    Unit::formatStrDistValue(pszOut, uOutSize, fNm, eUnit, bWithUnit);
}

void formatStrDateTimeNoneYS(char*, long long, float)
{
}

} // namespace StringConvt
