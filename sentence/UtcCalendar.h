// Received dates and times: filling, and seconds since the start of the century.
#pragma once

#include <cstdint>

#include "sentence/GlobalRecords.h"

// Days before the end of each month of a non-leap year, and the days of each month.
extern const int32_t CalendarDays[12];
extern const int32_t Calender[12];

void SetUtcDate(UTC_DATE* date, short year, char month, char day);
void SetUtcTime(UTC_TIME* time, unsigned char hour, unsigned char minute, unsigned char second,
                unsigned char hundredths);

// Seconds since the start of the century (leap days not counted). A month outside 1..12
// adds no month days and a day above 31 counts as 0, so no table is read out of range.
int64_t GetUtcLongSecond(UTC_DATE date, UTC_TIME time);

// The value of a decimal digit character, -1 for any other character.
int CtoI(unsigned char c);

// Days of `month` (1..12) in `year`, leap years counted; 0 for an invalid month.
int UtcDaysInMonth(int year, int month);
// The next calendar day; a date with an invalid month or day is left as it is.
void UtcNextDay(UTC_DATE* date);
