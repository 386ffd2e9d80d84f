#pragma once
// The library's own clock: milliseconds of the day and a day count, advanced only when the
// caller calls T1msTimerEvent (before each sentence). Tests give it a millisecond source.
#include "sentence/GlobalRecords.h"
#include <cstdint>

struct SYS_DAY_TIME {
    uint16_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
};

// Bits 0-15 seconds within the current 12-hour half, bits 16-30 the day count,
// bit 31 set in the afternoon half.
using USER12_TIME = uint32_t;

extern SYSTEM_TIME SysTime;
extern SYS_DAY_TIME SysDayTime;

void T1msTimerEvent();
SYSTEM_TIME GetSystemTime();
// Seconds from `from` to `to`, never below 0.
float SysTimeDifference(SYSTEM_TIME from, SYSTEM_TIME to);
bool IoSubInitial();
USER12_TIME GetUser12Time();
float User12TimeDifference(USER12_TIME a, USER12_TIME b);

// Elapsed-time source in milliseconds, monotonic. Null restores the default (a steady clock
// that starts near zero at program start).
using I62MillisecondSource = uint64_t (*)();
void I62_SetMillisecondSource(I62MillisecondSource source);
