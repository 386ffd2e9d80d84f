/*
 * Turns AIS, GPS and radar values into display texts in a caller's buffer. The formatters of
 * station fields first decide whether the field applies to the station type, then whether the
 * value is in range, and only then print it through put, putNumber or snprintf, which are limited
 * to MAX_TEXT bytes. Coded values pick their text from constant tables, mostly with the code
 * itself as index; ship types are searched by code instead. No state is kept between calls, so the
 * formatters need no call order, but table sizes and row positions must stay in step with the
 * masks, limits and index constants used here.
 */
#include "sensor/NaviStrConvt.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/StringHelpers.h"
#include "foundation/Formatting.h"

using SensorScope::AIS_TYPE;

namespace NaviScope {

namespace {

const char* const DEGREE = "\xC2\xB0";
const char* const NOT_APPLICABLE = "N/A";
const char* const NOT_AVAILABLE = "--";

struct SShipTypeEntry
{
    const char* pcText;
    // Either an exact ship type (30 to 39, 50 to 59) or the first code of a decade: 70 covers 70
    // to 79.
    int iCode;
};

// Searched by iCode, yet the position of a row matters too: the three index constants below and
// the result of getShipTypeContent are row numbers. Add new rows at the end, or those numbers
// shift.
const SShipTypeEntry SHIP_TYPES[] = {
    {"N/A;No ship", 10}, {"WIG", 20}, {"Vessel-Fishing", 30}, {"Vessel-Towing", 31},
    {"Vessel-Tow>200m,breadth>25m", 32}, {"Vessel-Dredge,Underwater OP", 33}, {"Vessel-Diving OP", 34},
    {"Vessel-Military OP", 35}, {"Vessel-Sailing", 36}, {"Vessel-Pleasure craft", 37}, {"HSC", 40},
    {"Pilot vessel", 50}, {"Search & rescue vessel", 51}, {"Tug", 52}, {"Port tender", 53},
    {"Anti-pollution vessel", 54}, {"Law enforcement vessel", 55}, {"Medical transport", 58},
    {"Resolution 18(Mob-83)", 59}, {"Passenger ship", 60}, {"Cargo ship", 70}, {"Tanker", 80},
    {"Unknown ship type!", 90}, {"Undefined ship type!", 0}, {"Vessel-Future type", 38},
    {"Local assigned vessel", 56}};
const int SHIP_TYPE_COUNT = sizeof(SHIP_TYPES) / sizeof(SHIP_TYPES[0]);
// Row numbers in SHIP_TYPES, counted from 0: the rows with codes 0, 38 and 56.
const int SHIP_TYPE_UNDEFINED = 23;
const int SHIP_TYPE_FUTURE = 24;
const int SHIP_TYPE_LOCAL = 25;

// Slots 0 to 4 are picked by the last digit of the ship type; slot 5 is the fallback
// CARGO_UNKNOWN.
const char* const CARGO_TEXTS[] = {"N/A; Harmless", "DG,HS or MP(Pollutant A)", "DG,HS or MP(Pollutant B)",
                                   "DG,HS or MP(Pollutant C)", "DG,HS or MP(Pollutant D)", "Unknown Cargo!"};
const int CARGO_UNKNOWN = 5;

// Eight entries, matching the limit in formatStrEPFS; slot 0 also serves codes of 8 and above.
const char* const EPFS_TEXTS[] = {"Undefined", "GPS", "GLONASS", "GPS+GLONASS",
                                  "Loran-C", "Chayka", "Integrated", "Surveyed"};

// Statuses 0 to 8 index directly; slot 9 takes every higher one.
const char* const NAV_STATUS_TEXTS[] = {"Under way using engine", "At anchor", "Not under command",
                                        "Restricted manoeuvrability", "Constrained by her draught", "Moored",
                                        "Aground", "Engaged in fishing", "Under way sailing", "Undefined!"};
const int NAV_STATUS_UNDEFINED = 9;

const char* const REAL_VIRTUAL_TEXTS[] = {"Real", "Virtual", "Synthetic"};

// Must keep 32 entries, because formatStrAtonType masks the code to five bits and can ask for any
// index from 0 to 31.
const char* const ATON_TYPE_TEXTS[] = {
    "Not Specified", "Reference point", "RACON", "Fixed structures off-shore",
    "Spare, Reserved for future use", "Light, without sectors", "Light, with sectors", "Leading Light Front",
    "Leading Light Rear", "Beacon, Cardinal N", "Beacon, Cardinal E", "Beacon, Cardinal S",
    "Beacon, Cardinal W", "Beacon, Port hand", "Beacon, Starboard hand", "Beacon, Preferred Channel port hand",
    "Beacon, Preferred Channel starboard hand", "Beacon, Isolated danger", "Beacon, Safe water",
    "Beacon, Special mark", "Cardinal Mark N", "Cardinal Mark E", "Cardinal Mark S", "Cardinal Mark W",
    "Port hand Mark", "Starboard hand Mark", "Preferred Channel Port hand", "Preferred Channel Starboard hand",
    "Isolated danger", "Safe Water", "Special Mark", "Light Vessel/LANBY/Rigs"};

const char* const ATON_HEALTH_TEXTS[] = {"Good health", "Alarm"};
const char* const ATON_POSITION_TEXTS[] = {"On position", "Off position"};
// Four entries here and in the next table, one for each value of a two-bit field.
const char* const ATON_LIGHT_TEXTS[] = {"No Light", "ON", "OFF", "Error"};
const char* const ATON_RACON_TEXTS[] = {"Not installed", "Not monitored", "Operational", "Error"};

// The text is passed as an argument, not as the format, so a percent sign in received data prints
// as itself. Anything beyond 63 characters is cut and the result stays terminated.
void put(char* pcBuf, const char* pcText)
{
    snprintf(pcBuf, NaviStrConvt::MAX_TEXT, "%s", pcText);
}

// Copies at most iMax characters of a text that may lack its terminator.
std::string boundedText(const char* pcText, size_t uMax)
{
    // A null text counts as empty, which the callers then show as not available.
    if (!pcText)
        return std::string();
    size_t uLen = 0;
    // The length is tested before the character, so the byte at uMax is not read when the text
    // fills its field.
    while (uLen < uMax && pcText[uLen] != '\0')
        ++uLen;
    return std::string(pcText, uLen);
}

// Tests by exclusion: every type but base station and AtoN passes, including AIS_TYPE_NONE.
bool movingType(AIS_TYPE eType)
{
    return eType != SensorScope::AIS_TYPE_BASE && eType != SensorScope::AIS_TYPE_ATON;
}

bool shipType(AIS_TYPE eType)
{
    return eType == SensorScope::AIS_TYPE_CLASS_A || eType == SensorScope::AIS_TYPE_CLASS_B;
}

// Again by exclusion, so an AtoN has dimensions here although it has no course or speed.
bool hullType(AIS_TYPE eType)
{
    return eType != SensorScope::AIS_TYPE_BASE && eType != SensorScope::AIS_TYPE_SAR;
}

// The digits go into a local buffer first, then digits and suffix are joined with one bounded
// print.
void putNumber(char* pcBuf, float fValue, char cDecimals, const char* pcSuffix)
{
    char szNum[NaviStrConvt::MAX_TEXT];
    Portal::Str::ConvtFloatToChar(szNum, fValue, cDecimals);
    snprintf(pcBuf, NaviStrConvt::MAX_TEXT, "%s%s", szNum, pcSuffix);
}

void putTimeText(char* pcBuf, long long tTime, Portal::QDt::TIME_ZONE eZone, Portal::QDt::DATE_FORMAT eDate,
                 Portal::QDt::TIME_FORMAT eTime)
{
    const std::string strText = Portal::QDt::ConvtFmtDateTimeToStr(tTime, eZone, eDate, eTime, 0);
    put(pcBuf, strText.c_str());
}

// Returns a row of SHIP_TYPES, not a code. Codes 30 to 39 and 50 to 59 have a meaning of their
// own; elsewhere only the tens count. So 74 becomes 70 and gives row 20, "Cargo ship", while 52 is
// looked up as it is and gives row 13, "Tug".
int shipTypeEntry(unsigned char ucType)
{
    if (ucType < 10 || ucType >= 100)
        return SHIP_TYPE_UNDEFINED;
    // Pairs that share one row are settled before the search, because 57 and 39 have no row of
    // their own.
    if (ucType == 56 || ucType == 57)
        return SHIP_TYPE_LOCAL;
    if (ucType == 38 || ucType == 39)
        return SHIP_TYPE_FUTURE;
    int iCode = ucType;
    const bool bExact = (ucType >= 30 && ucType <= 39) || (ucType >= 50 && ucType <= 59);
    // Integer division drops the last digit: 86 / 10 * 10 is 80.
    if (!bExact)
        iCode = ucType / 10 * 10;
    for (int i = 0; i < SHIP_TYPE_COUNT; ++i) {
        if (SHIP_TYPES[i].iCode == iCode)
            return i;
    }
    return SHIP_TYPE_UNDEFINED;
}

// The last digit names the cargo only where it isn't part of the ship type itself. 72 gives slot
// 2, Pollutant B; 75 and 52 both give CARGO_UNKNOWN, the first for its digit, the second because
// 50 to 59 carry no cargo.
int cargoEntry(unsigned char ucType)
{
    const bool bNoCargo = (ucType >= 30 && ucType <= 39) || (ucType >= 50 && ucType <= 59);
    if (ucType < 100 && !bNoCargo && ucType % 10 < 5)
        return ucType % 10;
    return CARGO_UNKNOWN;
}

// Removes the padding that getShipTypeContent adds; a text of blanks alone becomes empty.
void trimBlanks(char* pcBuf)
{
    size_t uLen = strlen(pcBuf);
    while (uLen > 0 && pcBuf[uLen - 1] == ' ')
        pcBuf[--uLen] = '\0';
}

} // namespace

void NaviStrConvt::formatStrAisType(char* pcBuf, AIS_TYPE eType, Unit::FORMAT_S eForm)
{
    static const char* const SHORT_TEXTS[] = {"Base", "SAR", "AtoN", "A", "B", "SART"};
    static const char* const LONG_TEXTS[] = {"Base Station", "SAR", "AtoN", "Class A", "Class B", "SART"};
    // The type is used as an array index below, so values outside the six real types must leave
    // here, with an empty text.
    if (eType < SensorScope::AIS_TYPE_BASE || eType >= SensorScope::AIS_TYPE_NONE) {
        pcBuf[0] = '\0';
        return;
    }
    // Any form other than short or long gives the short text in brackets, such as "(A)".
    if (eForm == Unit::FORMAT_S_SHORT)
        put(pcBuf, SHORT_TEXTS[eType]);
    else if (eForm == Unit::FORMAT_S_LONG)
        put(pcBuf, LONG_TEXTS[eType]);
    else
        snprintf(pcBuf, MAX_TEXT, "(%s)", SHORT_TEXTS[eType]);
}

void NaviStrConvt::formatStrCOG(char* pcBuf, AIS_TYPE eType, float fCog, bool bWithSign)
{
    // Applicability is decided before the value is looked at, so a base station shows "N/A"
    // whatever course it holds.
    if (!movingType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (!(fCog >= 0.0f && fCog < 360.0f))
        put(pcBuf, NOT_AVAILABLE);
    else
        putNumber(pcBuf, fCog, 1, bWithSign ? DEGREE : "");
}

void NaviStrConvt::formatStrSOG(char* pcBuf, AIS_TYPE eType, float fSog, Unit::SPEED_UNIT eUnit, bool bWithUnit)
{
    // A blank (negative) speed is as unavailable as the 102.3 sentinel.
    if (!movingType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (!(fSog >= 0.0f && fSog < 102.3f))
        put(pcBuf, NOT_AVAILABLE);
    else
        Unit::formatStrSpeedValue(pcBuf, fSog, eUnit, bWithUnit);
}

// Compared as double: the float nearest to 99.9 lies slightly above it, so a stored 99.9f already
// counts as not available.
void NaviStrConvt::formatStrHDOP(char* pcBuf, float fHdop)
{
    const double dHdop = fHdop;
    if (!(dHdop >= 0.0 && dHdop < 99.9))
        put(pcBuf, NOT_AVAILABLE);
    else
        snprintf(pcBuf, MAX_TEXT, "%4.1f", dHdop);
}

void NaviStrConvt::formatStrIMO(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data)
{
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else if (data.iImo == 0)
        put(pcBuf, NOT_AVAILABLE);
    else
        snprintf(pcBuf, MAX_TEXT, "%d", data.iImo);
}

// The text is bounded by CALL_SIGN_LEN because a call sign that fills its field may have no
// terminator.
void NaviStrConvt::formatStrCallSign(char* pcBuf, AIS_TYPE eType, const char* pcText)
{
    const std::string strText = boundedText(pcText, SensorScope::CAisData::CALL_SIGN_LEN);
    if (!shipType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (strText.empty())
        put(pcBuf, NOT_AVAILABLE);
    else
        put(pcBuf, strText.c_str());
}

// Shares the padded text of getShipTypeContent and strips the padding afterwards, so both show the
// same wording.
void NaviStrConvt::formatStrVslType(char* pcBuf, unsigned char ucShipType, AIS_TYPE eType)
{
    if (!shipType(eType)) {
        put(pcBuf, NOT_APPLICABLE);
        return;
    }
    getShipTypeContent(pcBuf, ucShipType);
    trimBlanks(pcBuf);
}

void NaviStrConvt::formatStrCargo(char* pcBuf, unsigned char ucShipType, AIS_TYPE eType)
{
    if (!shipType(eType)) {
        put(pcBuf, NOT_APPLICABLE);
        return;
    }
    put(pcBuf, CARGO_TEXTS[cargoEntry(ucShipType)]);
}

void NaviStrConvt::formatStrDestination(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data)
{
    const std::string strText = boundedText(data.cDestination, SensorScope::AIS_CLASS_A_DATA::DESTINATION_LEN);
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else if (strText.empty())
        put(pcBuf, NOT_AVAILABLE);
    else
        put(pcBuf, strText.c_str());
}

// A tEta of 0 means that no arrival time is known, so it isn't shown as a date. The year is left
// out of the text.
void NaviStrConvt::formatStrETA(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data,
                                Portal::QDt::TIME_ZONE eZone)
{
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else if (data.tEta == 0)
        put(pcBuf, NOT_AVAILABLE);
    else
        putTimeText(pcBuf, data.tEta, eZone, Portal::QDt::DATE_FORMAT_NO_YEAR, Portal::QDt::TIME_FORMAT_HM);
}

// Zero is treated as no value, not as a draught of 0 m; NaN fails the range as well.
void NaviStrConvt::formatStrDraught(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data)
{
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else if (!(data.fDraught > 0.0f && data.fDraught < 1000.0f))
        put(pcBuf, NOT_AVAILABLE);
    else
        putNumber(pcBuf, data.fDraught, 1, " m");
}

// One non-zero distance is enough to show all four, so a reference point right at the bow still
// prints "A:0m". Fractions are cut, not rounded.
void NaviStrConvt::formatStrDimension(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_REF_POINT_DIMENSION& dim)
{
    if (!hullType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (dim.fA == 0.0f && dim.fB == 0.0f && dim.fC == 0.0f && dim.fD == 0.0f)
        put(pcBuf, NOT_AVAILABLE);
    else
        snprintf(pcBuf, MAX_TEXT, "A:%dm,B:%dm,C:%dm,D:%dm", static_cast<int>(dim.fA), static_cast<int>(dim.fB),
                 static_cast<int>(dim.fC), static_cast<int>(dim.fD));
}

// Bow and stern distances are added before the fraction is cut: 10.6 and 10.6 give "21m", although
// formatStrDimension shows 10 for each. A sum below one metre counts as not available.
void NaviStrConvt::formatStrLength(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_REF_POINT_DIMENSION& dim)
{
    const int iLength = static_cast<int>(dim.fA + dim.fB);
    if (!hullType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (iLength == 0)
        put(pcBuf, NOT_AVAILABLE);
    else
        snprintf(pcBuf, MAX_TEXT, "%dm", iLength);
}

// Works like formatStrLength, with the port and starboard distances.
void NaviStrConvt::formatStrBeam(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_REF_POINT_DIMENSION& dim)
{
    const int iBeam = static_cast<int>(dim.fC + dim.fD);
    if (!hullType(eType))
        put(pcBuf, NOT_APPLICABLE);
    else if (iBeam == 0)
        put(pcBuf, NOT_AVAILABLE);
    else
        snprintf(pcBuf, MAX_TEXT, "%dm", iBeam);
}

void NaviStrConvt::formatStrEPFS(char* pcBuf, unsigned char ucEpfs)
{
    put(pcBuf, EPFS_TEXTS[ucEpfs < 8 ? ucEpfs : 0]);
}

// Has no check for a missing time; whatever tTime holds is converted.
void NaviStrConvt::formatStrLastReport(char* pcBuf, long long tTime, Portal::QDt::TIME_ZONE eZone)
{
    putTimeText(pcBuf, tTime, eZone, Portal::QDt::DATE_FORMAT_SHORT, Portal::QDt::TIME_FORMAT_HMS);
}

void NaviStrConvt::formatStrNavSta(char* pcBuf, AIS_TYPE eType, unsigned char ucStatus)
{
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else
        put(pcBuf, NAV_STATUS_TEXTS[ucStatus > 8 ? NAV_STATUS_UNDEFINED : ucStatus]);
}

// 511 is the AIS code for no heading. It must be caught before the wrap below, which would turn it
// into 151.
void NaviStrConvt::formatStrHeading(char* pcBuf, float fHeading, bool bWithSign)
{
    if (fHeading == 511.0f || !std::isfinite(fHeading)) {
        put(pcBuf, NOT_AVAILABLE);
        return;
    }
    // Wraps by one turn only: -10 becomes 350 and 370 becomes 10. Values from -360 to below 720
    // end up within the circle.
    if (fHeading < 0.0f)
        fHeading += 360.0f;
    else if (fHeading >= 360.0f)
        fHeading -= 360.0f;
    putNumber(pcBuf, fHeading, 1, bWithSign ? DEGREE : "");
}

// The tests run from the largest value down: 9990 and above means no value and has to be caught
// before the fixed text for turns of 1000 and more.
void NaviStrConvt::formatStrROT(char* pcBuf, AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data)
{
    const float fRot = data.fRot;
    if (eType != SensorScope::AIS_TYPE_CLASS_A)
        put(pcBuf, NOT_APPLICABLE);
    else if (fRot >= 9990.0f || !std::isfinite(fRot))
        put(pcBuf, NOT_AVAILABLE);
    else if (fRot >= 1000.0f)
        snprintf(pcBuf, MAX_TEXT, "%s%s/30s", ">5(R)", DEGREE);
    else if (fRot < -1000.0f)
        snprintf(pcBuf, MAX_TEXT, "%s%s/30s", ">5(L)", DEGREE);
    else if (static_cast<int>(fRot * 10.0f) % 10 != 0)
        snprintf(pcBuf, MAX_TEXT, "%.1f%s/min", static_cast<double>(fRot), DEGREE);
    else
        snprintf(pcBuf, MAX_TEXT, "%d%s/min", static_cast<int>(fRot), DEGREE);
}

// Needs both values, since CPA and TCPA are only meaningful as a pair. A negative TCPA, a closest
// approach already past, shows "N/A" too.
void NaviStrConvt::formatStrCPA(char* pcBuf, float fCpa, float fTcpa)
{
    if (fCpa >= 0.0f && fTcpa >= 0.0f)
        putNumber(pcBuf, fCpa, 2, "");
    else
        put(pcBuf, NOT_APPLICABLE);
}

// fCpa is checked as well because an unmeasured target has CPA -1 but TCPA 0; by itself that 0
// would look like a real time.
void NaviStrConvt::formatStrTCPA(char* pcBuf, float fCpa, float fTcpa)
{
    if (fCpa >= 0.0f && fTcpa >= 0.0f)
        putNumber(pcBuf, fTcpa, 1, "");
    else
        put(pcBuf, NOT_APPLICABLE);
}

void NaviStrConvt::formatStrPosAccu(char* pcBuf, unsigned char ucAccuracy)
{
    put(pcBuf, ucAccuracy == 1 ? "High" : "Low");
}

void NaviStrConvt::formatStrSartMode(char* pcBuf, const SensorScope::AIS_SART_DATA& data)
{
    // Modes other than 1 and 2 give an empty text.
    put(pcBuf, data.iSartMode == 2 ? "Test Mode" : data.iSartMode == 1 ? "Active Mode" : "");
}

void NaviStrConvt::formatStrAtonRealVirtual(char* pcBuf, const SensorScope::AIS_ATON_DATA& data)
{
    put(pcBuf, REAL_VIRTUAL_TEXTS[data.bVirtual ? 1 : 0]);
}

void NaviStrConvt::formatStrAtonType(char* pcBuf, const SensorScope::AIS_ATON_DATA& data)
{
    put(pcBuf, ATON_TYPE_TEXTS[data.cAtonType & 0x1F]);
}

// cAtonStatus packs three fields: bit 0 is health, bits 1 and 2 the light, bits 3 and 4 the RACON.
// A value of 10 (binary 01010) reads "Good health", light "ON" and RACON "Not monitored".
void NaviStrConvt::formatStrAtonStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data)
{
    snprintf(pcBuf, MAX_TEXT, "%s, %s", ATON_HEALTH_TEXTS[data.cAtonStatus & 0x1],
             ATON_POSITION_TEXTS[data.bOffPosition ? 1 : 0]);
}

void NaviStrConvt::formatStrAtonLightStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data)
{
    // The mask after the shift keeps the index within the four texts, whatever the higher bits
    // hold.
    put(pcBuf, ATON_LIGHT_TEXTS[(data.cAtonStatus >> 1) & 0x3]);
}

void NaviStrConvt::formatStrAtonRACONStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data)
{
    put(pcBuf, ATON_RACON_TEXTS[(data.cAtonStatus >> 3) & 0x3]);
}

// '@' marks the end of an AIS text. The name is cut there before the extension is added; otherwise
// its padding would hide the extension. "BUOY@@" with "7@" gives "BUOY7".
void NaviStrConvt::formatStrAtonName(char* pcBuf, const char* pcName, const char* pcExt)
{
    std::string strName = boundedText(pcName, SensorScope::CSensorTargetBase::NAME_LEN);
    strName = strName.substr(0, strName.find('@'));
    strName += boundedText(pcExt, SensorScope::AIS_ATON_DATA::NAME_EXT_LEN);
    // The name has no '@' left by now, so this second cut only ends the extension.
    put(pcBuf, strName.substr(0, strName.find('@')).c_str());
}

void NaviStrConvt::formatStrArpaStatus(char* pcBuf, char cStatus)
{
    if (cStatus == 'T')
        put(pcBuf, "Tracking");
    else if (cStatus == 'Q')
        put(pcBuf, "Query");
    else if (cStatus == 'L')
        put(pcBuf, "Lost");
}

void NaviStrConvt::formatStrXTE(char* pcBuf, float fXte, Unit::DIST_UNIT eUnit, bool bWithUnit)
{
    Unit::formatStrDistValue(pcBuf, fXte, eUnit, bWithUnit);
}

// Returns the row of SHIP_TYPES. An undefined type returns 0, the same as the "N/A;No ship" row,
// so only the text tells the two apart.
int NaviStrConvt::getShipTypeContent(char* pcBuf, unsigned char ucType)
{
    const int iEntry = shipTypeEntry(ucType);
    snprintf(pcBuf, MAX_TEXT, "%-28s", SHIP_TYPES[iEntry].pcText);
    return iEntry == SHIP_TYPE_UNDEFINED ? 0 : iEntry;
}

// Like getShipTypeContent, unknown cargo returns 0 and shares that result with "N/A; Harmless".
int NaviStrConvt::getCargoTypeContent(char* pcBuf, unsigned char ucType)
{
    const int iEntry = cargoEntry(ucType);
    snprintf(pcBuf, MAX_TEXT, "%-28s", CARGO_TEXTS[iEntry]);
    return iEntry == CARGO_UNKNOWN ? 0 : iEntry;
}

} // namespace NaviScope
