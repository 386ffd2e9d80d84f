/*
 * Fills date and time records, turns them into a count of seconds, and steps a date by one day.
 * The seconds count uses cumulative days of a non-leap year, while the month length and the day
 * step follow the Gregorian leap rule.
 */
#include "sentence/UtcCalendar.h"

const int32_t CalendarDays[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
const int32_t Calender[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void SetUtcDate(UTC_DATE* date, short year, char month, char day)
{
    if (!date)
        return;
    date->year = year;
    date->month = static_cast<uint8_t>(month);
    date->day = static_cast<uint8_t>(day);
}

void SetUtcTime(UTC_TIME* time, unsigned char hour, unsigned char minute, unsigned char second,
                unsigned char hundredths)
{
    if (!time)
        return;
    *time = UTC_TIME{hour, minute, second, hundredths};
}

int64_t GetUtcLongSecond(UTC_DATE date, UTC_TIME time)
{
    // The day number itself is added, not the days before it: 1 March of year 24 gives 24 * 365 +
    // 1 + 59 = 8820 days.
    int64_t days = int64_t(date.year % 100) * 365 + (date.day <= 31 ? date.day : 0);
    if (date.month >= 2 && date.month <= 12)
        days += CalendarDays[date.month - 2];
    return ((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second;
}

int CtoI(unsigned char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int UtcDaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    // By this rule 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Calender[month - 1];
}

void UtcNextDay(UTC_DATE* date)
{
    if (!date)
        return;
    // Length 0 marks an invalid month, which leaves the date untouched.
    const int length = UtcDaysInMonth(date->year, date->month);
    if (length == 0 || date->day < 1 || date->day > length)
        return;
    if (date->day < length) {
        ++date->day;
        return;
    }
    date->day = 1;
    if (date->month < 12) {
        ++date->month;
        return;
    }
    date->month = 1;
    ++date->year;
}
