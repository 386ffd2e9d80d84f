#pragma once

#include <cstddef>

#include "foundation/Units.h"

// Display texts of identifiers, names, positions, bearings and ranges. Texts are UTF-8
// (the degree sign is C2 B0); convert them with QString::fromUtf8.
namespace StringConvt {

// Zero-padded to at most 127 digits, or "%d": at most ID_TEXT_SIZE bytes.
constexpr size_t ID_TEXT_SIZE = 128;
// Any position text in any format, fixed width or not.
constexpr size_t POS_TEXT_SIZE = 32;
constexpr size_t BEARING_TEXT_SIZE = Unit::BEARING_TEXT_SIZE;
constexpr size_t RANGE_TEXT_SIZE = Unit::VALUE_TEXT_SIZE;

// width > 0: zero-padded to width digits; otherwise "%d". The id is printed as a signed int.
void formatStrID(char* pszOut, unsigned uId, char cWidth);
// The name with trailing blanks removed. The unsized form writes strlen(name) + 1 bytes.
void formatStrName(char* pszOut, const char* pszName);
void formatStrName(char* pszOut, size_t uOutSize, const char* pszName);
// Removes trailing c in place.
void trimRight(char* pszText, char c);

// "--" for exactly 91 / 181; otherwise formatStrPos with N/S or E/W. POS_TEXT_SIZE bytes each.
void formatStrLatLon(char* pszLatOut, char* pszLonOut, double dLat, double dLon,
                     Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth);
void formatStrLat(char* pszOut, double dLat, Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth);
void formatStrLon(char* pszOut, double dLon, Unit::WORLD_POS_FORMAT eFormat, bool bFixedWidth);
// Decimal degrees, degrees and decimal minutes, or degrees, minutes and seconds, with the
// hemisphere letter. A value that is not a number or beyond +-32767 degrees gives "--";
// an unknown format gives "". At most POS_TEXT_SIZE bytes.
void formatStrPos(char* pszOut, double dValue, char cHemisphere, Unit::WORLD_POS_FORMAT eFormat,
                  bool bFixedWidth);
// The parts of a coordinate as formatStrPos computes them, all with the coordinate's sign.
void pos2DegreeMin(double dValue, Unit::DEGREE_M* poOut);
void pos2DegreeSec(double dValue, Unit::DEGREE_S* poOut);

// "--" for 360 or more; else one decimal, trimmed, the degree sign when asked, then the
// measure suffix. At most BEARING_TEXT_SIZE bytes.
void formatStrBearing(char* pszOut, float fBearing, Unit::BEARING_MEASURE eMeasure, bool bWithDegreeSign);
void formatStrBearing(char* pszOut, size_t uOutSize, float fBearing, Unit::BEARING_MEASURE eMeasure,
                      bool bWithDegreeSign);
// "--" unless the range is 0 or more (so for -1 "not available" and NaN); else
// Unit::formatStrDistValue. At most RANGE_TEXT_SIZE bytes.
void formatStrRange(char* pszOut, float fNm, Unit::DIST_UNIT eUnit, bool bWithUnit);
void formatStrRange(char* pszOut, size_t uOutSize, float fNm, Unit::DIST_UNIT eUnit, bool bWithUnit);
// Has no use yet; writes nothing.
void formatStrDateTimeNoneYS(char* pszOut, long long llTime, float fZoneHours);

} // namespace StringConvt
