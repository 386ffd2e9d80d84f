#pragma once

#include <ctime>
#include <string>

// Calendar helpers on time_t values (seconds since the epoch). Results are UTC unless a zone
// shift is added. Portal::Time::Clock() and Sleep() live in PortalClock.h.
namespace Portal {
namespace Time {

// The UTC calendar year of t; 1900 when t cannot be converted.
short GetCurYear(time_t& t);
// t shifted by fZoneHours x 3600 s (product in single precision, truncated).
time_t GetAddTimeZoneTime(time_t t, float fZoneHours);
// t minus fZoneHours x 3600 s; 0 when that is negative.
time_t GetSubTimeZoneTime(time_t t, float fZoneHours);
// "<days>d hh:mm:ss" of a duration in seconds.
std::string Time2DayTimeString(long lSeconds);
// Form 0 "hh:mm:ss", form 1 "hhmm" of the UTC fields of t after the zone shift;
// any other form gives "Format Error".
std::string Time2String(time_t t, int iForm, float fZoneHours);
std::string CalendarTime2String(time_t t, int iForm, float fZoneHours);
// Form 2 "YYYY/MM/DD hh:mm:ss", form 1 "YYYYMMDDhhmmss", form 0 "YYYYMMDD", else "".
std::string GetCurDateTimeStream(time_t t, int iForm);
// The epoch time of UTC calendar fields; today's UTC date when year, month or day is 0.
// fZoneHours, when not 0, is then added (x 3600 s). 0 when the current time is unreadable.
time_t ConvterYMDHMS2TimeT(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond,
                           float fZoneHours);

} // namespace Time
} // namespace Portal
