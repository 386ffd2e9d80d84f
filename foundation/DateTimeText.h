#pragma once

#include <QDateTime>
#include <QString>

#include <string>

// Date and time texts with QDateTime: 34 fixed time zones and the system's main
// date-and-time text built from the computer's short date format.
namespace Portal {
namespace QDt {

// 0..33 index the fixed-offset table; every other value means an offset of 0.
enum TIME_ZONE : int
{
    TIME_ZONE_FIRST = 0,
    TIME_ZONE_UTC = 14,
    TIME_ZONE_LAST = 33,
    TIME_ZONE_LOCAL = 35   // the computer's local time
};

enum DATE_FORMAT : int
{
    DATE_FORMAT_NONE = -1,
    DATE_FORMAT_SHORT = 0,    // also any value other than -1 and 1
    DATE_FORMAT_NO_YEAR = 1
};

enum TIME_FORMAT : int
{
    TIME_FORMAT_NONE = -1,
    TIME_FORMAT_HMS = 0,      // "hh:mm:ss"
    TIME_FORMAT_HM = 1        // "hh:mm"; any other value gives no time
};

// Hours from UTC of a table zone; 0 outside 0..33.
float GetTimeZoneOffset(TIME_ZONE eZone);
// The computer's current offset from UTC in whole hours, truncated toward zero.
float GetSysTimeZoneOffset();
// t (read as an unsigned 32-bit count of seconds) in the zone: local time for 35, UTC for 14,
// the table's fixed offset for 0..33, offset 0 otherwise.
QDateTime TimeStreamToQDataTime(long long llTime, TIME_ZONE eZone);
// The date-time shifted back by the zone's offset, its fields read as UTC seconds.
unsigned int QDataTimeToTimeStream(const QDateTime& oDateTime, TIME_ZONE eZone);
// The date pattern made from a short date format (see ConvtFmtDateTimeToStr); empty for
// DATE_FORMAT_NONE.
QString BuildDatePattern(const QString& strShortFormat, DATE_FORMAT eDateFormat, char cSeparator);
// The full pattern: date pattern, a blank when both parts are asked for, time pattern.
QString BuildDateTimePattern(const QString& strShortFormat, DATE_FORMAT eDateFormat,
                             TIME_FORMAT eTimeFormat, char cSeparator);
// t in the zone, formatted with the system locale's short date format (every "/" replaced by
// cSeparator unless it is 0) and the time format; UTF-8.
std::string ConvtFmtDateTimeToStr(long long llTime, TIME_ZONE eZone, DATE_FORMAT eDateFormat,
                                  TIME_FORMAT eTimeFormat, char cSeparator);

} // namespace QDt
} // namespace Portal
