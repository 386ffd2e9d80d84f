/*
 * Keeps a day count and the milliseconds of the day, and offers them as a plain value, a
 * broken-down time and a packed 32-bit form. T1msTimerEvent asks the current source for a reading,
 * adds the progress since the previous one and then rebuilds the breakdown. The getters only read
 * that shared state, so their answer is as old as the last tick.
 */
#include "sentence/LibraryClock.h"

#include "sentence/LibraryReset.h"

#include <chrono>

SYSTEM_TIME SysTime;
SYS_DAY_TIME SysDayTime;

namespace {

constexpr uint64_t kMsPerDay = 86400000ULL;
constexpr uint64_t kMsPerHalfDay = 43200000ULL;

const std::chrono::steady_clock::time_point gProgramStart = std::chrono::steady_clock::now();

uint64_t steadyMilliseconds()
{
    const auto elapsed = std::chrono::steady_clock::now() - gProgramStart;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

I62MillisecondSource gSource = &steadyMilliseconds;
// The source's value at the last tick. IoSubInitial leaves it alone, so after zeroing the clock
// the next tick adds only the time since the last one, not the whole run time.
uint64_t gPreviousReading;

// Derives the breakdown from SysTime and must follow each change to it. For example, 3725000 ms
// gives hour 1, then 125000 ms remain, giving minute 2 and second 125 % 60 = 5.
void refreshBreakdown()
{
    SysDayTime.day = SysTime.day;
    SysDayTime.hour = static_cast<uint8_t>(SysTime.ms / 3600000ULL);
    SysDayTime.minute = static_cast<uint8_t>((SysTime.ms % 3600000ULL) / 60000ULL);
    SysDayTime.second = static_cast<uint8_t>((SysTime.ms % 3600000ULL) / 1000ULL % 60ULL);
}

void resetClock()
{
    SysTime = SYSTEM_TIME{};
    SysDayTime = SYS_DAY_TIME{};
    gSource = &steadyMilliseconds;
    gPreviousReading = 0;
}
const bool kResetRegistered = I62_RegisterReset(&resetClock);

}  // namespace

void I62_SetMillisecondSource(I62MillisecondSource source)
{
    // The previous reading is kept across the change, so the first tick afterwards compares the
    // new source with the old one's last value. A source that starts lower adds nothing on that
    // tick.
    gSource = source ? source : &steadyMilliseconds;
}

void T1msTimerEvent()
{
    const uint64_t reading = gSource();
    // A source that went back adds nothing rather than a huge unsigned step.
    const uint64_t step = reading >= gPreviousReading ? reading - gPreviousReading : 0;
    gPreviousReading = reading;
    SysTime.ms += step;
    if (SysTime.ms >= kMsPerDay) {
        ++SysTime.day;
        SysTime.ms = 0;
    }
    refreshBreakdown();
}

SYSTEM_TIME GetSystemTime()
{
    return SysTime;
}

float SysTimeDifference(SYSTEM_TIME from, SYSTEM_TIME to)
{
    // Milliseconds are cut to whole seconds before subtracting, so 1999 ms to 2000 ms counts as 1
    // second and 1000 ms to 1999 ms as 0.
    const double toSeconds = static_cast<double>(to.ms / 1000) + to.day * 86400.0;
    const double fromSeconds = static_cast<double>(from.ms / 1000) + from.day * 86400.0;
    const double difference = toSeconds - fromSeconds;
    return difference > 0 ? static_cast<float>(difference) : 0.0f;
}

bool IoSubInitial()
{
    SysTime = SYSTEM_TIME{};
    SysDayTime = SYS_DAY_TIME{};
    return true;
}

// A day has 86400 seconds, too many for 16 bits, so the seconds are counted within a half day (at
// most 43199) and bit 31 tells the halves apart. At 13:00:00 the 46800 seconds become 3600 with
// bit 31 set. The day count keeps only its low 15 bits.
USER12_TIME GetUser12Time()
{
    const bool afternoon = SysTime.ms >= kMsPerHalfDay;
    uint32_t seconds = static_cast<uint32_t>(SysTime.ms / 1000ULL);
    if (afternoon)
        seconds -= 43200;
    USER12_TIME packed = (seconds & 0xFFFFu) | ((static_cast<uint32_t>(SysTime.day) & 0x7FFFu) << 16);
    if (afternoon)
        packed |= 0x80000000u;
    return packed;
}

// Seconds from a to b. Unlike SysTimeDifference it keeps the sign, so it is negative when b is the
// earlier time.
float User12TimeDifference(USER12_TIME a, USER12_TIME b)
{
    auto secondsOf = [](USER12_TIME t) {
        double seconds = t & 0xFFFFu;
        if (t & 0x80000000u)
            seconds += 43200.0;
        return seconds;
    };
    const double days = static_cast<double>((b >> 16) & 0x7FFFu) - static_cast<double>((a >> 16) & 0x7FFFu);
    return static_cast<float>(secondsOf(b) - secondsOf(a) + days * 86400.0);
}
