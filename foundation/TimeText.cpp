/*
 * Converts between time_t values, calendar fields and fixed text forms, always breaking times down
 * as UTC. A time zone is applied as a plain shift of the seconds before or after that step, so the
 * system's own zone and daylight saving play no part. The functions keep no state, and when a time
 * cannot be broken down they fall back to fixed values.
 */
#include "foundation/TimeText.h"

#include <cstdio>

namespace Portal {
namespace Time {

namespace {

time_t zoneShiftSeconds(float fZoneHours)
{
    // Fractions of an hour are allowed: 5.5 gives 19800 seconds, and a negative zone gives a
    // negative shift.
    return static_cast<time_t>(fZoneHours * 3600.0f);
}

bool utcFields(time_t t, struct tm* poTm)
{
    // gmtime_r fills the caller's struct, so threads share no buffer; it fails when the year does
    // not fit.
    return gmtime_r(&t, poTm) != nullptr;
}

} // namespace

short GetCurYear(time_t& t)
{
    struct tm oTm;
    if (!utcFields(t, &oTm))
        return 1900;
    return static_cast<short>(oTm.tm_year + 1900);
}

time_t GetAddTimeZoneTime(time_t t, float fZoneHours)
{
    return t + zoneShiftSeconds(fZoneHours);
}

time_t GetSubTimeZoneTime(time_t t, float fZoneHours)
{
    const time_t tShifted = t - zoneShiftSeconds(fZoneHours);
    // Results before 1970 become 0: 3600 with zone 8 would be -25200.
    return tShifted < 0 ? 0 : tShifted;
}

std::string Time2DayTimeString(long lSeconds)
{
    const long lHours = lSeconds / 3600;
    const long lDays = lHours >= 24 ? lHours / 24 : 0;
    // For 90061 seconds there are 25 hours in all, so the minutes are 1501 - 1500 = 1 and the text
    // is "1d 01:01:01".
    const long lMinutes = lSeconds / 60 - lHours * 60;
    char szText[96];
    std::snprintf(szText, sizeof(szText), "%ldd %02ld:%02ld:%02ld", lDays, lHours % 24, lMinutes,
                  lSeconds % 60);
    return szText;
}

std::string Time2String(time_t t, int iForm, float fZoneHours)
{
    if (fZoneHours != 0.0f)
        t = GetAddTimeZoneTime(t, fZoneHours);
    struct tm oTm = {};
    // All-zero fields print as midnight, "00:00:00" or "0000".
    if (!utcFields(t, &oTm))
        oTm = tm{};
    char szText[32];
    switch (iForm) {
    case 0:
        std::snprintf(szText, sizeof(szText), "%02d:%02d:%02d", oTm.tm_hour, oTm.tm_min, oTm.tm_sec);
        return szText;
    case 1:
        std::snprintf(szText, sizeof(szText), "%02d%02d", oTm.tm_hour, oTm.tm_min);
        return szText;
    default:
        // An unknown form gives this text, unlike GetCurDateTimeStream, which returns an empty
        // one.
        return "Format Error";
    }
}

std::string CalendarTime2String(time_t t, int iForm, float fZoneHours)
{
    return Time2String(t, iForm, fZoneHours);
}

std::string GetCurDateTimeStream(time_t t, int iForm)
{
    struct tm oTm;
    if (!utcFields(t, &oTm)) {
        // The fallback date is 1 January 1900 at midnight, "19000101" in form 0.
        oTm = tm{};
        oTm.tm_year = 0;
        oTm.tm_mon = 0;
        oTm.tm_mday = 1;
    }
    char szText[64];
    const int iYear = oTm.tm_year + 1900;
    const int iMonth = oTm.tm_mon + 1;
    switch (iForm) {
    case 2:
        std::snprintf(szText, sizeof(szText), "%d/%02d/%02d %02d:%02d:%02d", iYear, iMonth,
                      oTm.tm_mday, oTm.tm_hour, oTm.tm_min, oTm.tm_sec);
        return szText;
    case 1:
        std::snprintf(szText, sizeof(szText), "%d%02d%02d%02d%02d%02d", iYear, iMonth, oTm.tm_mday,
                      oTm.tm_hour, oTm.tm_min, oTm.tm_sec);
        return szText;
    case 0:
        std::snprintf(szText, sizeof(szText), "%d%02d%02d", iYear, iMonth, oTm.tm_mday);
        return szText;
    default:
        return std::string();
    }
}

time_t ConvterYMDHMS2TimeT(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond,
                           float fZoneHours)
{
    struct tm oNow;
    if (!utcFields(std::time(nullptr), &oNow))
        return 0;

    struct tm oTm = {};
    // A single zero among year, month and day replaces the whole date with today's UTC date; the
    // time of day still comes from the arguments.
    if (iYear != 0 && iMonth != 0 && iDay != 0) {
        oTm.tm_year = iYear - 1900;
        oTm.tm_mon = iMonth - 1;
        oTm.tm_mday = iDay;
    } else {
        oTm.tm_year = oNow.tm_year;
        oTm.tm_mon = oNow.tm_mon;
        oTm.tm_mday = oNow.tm_mday;
    }
    oTm.tm_hour = iHour;
    oTm.tm_min = iMinute;
    oTm.tm_sec = iSecond;
    oTm.tm_wday = -1;
    oTm.tm_yday = -1;
    oTm.tm_isdst = -1;
    // The callers pass UTC fields (GPS date and time, ETA), so convert them as UTC.
    time_t t = timegm(&oTm);
    // The shift is added, so zone 8 moves the result 28800 seconds later.
    if (fZoneHours != 0.0f)
        t += zoneShiftSeconds(fZoneHours);
    return t;
}

} // namespace Time
} // namespace Portal
