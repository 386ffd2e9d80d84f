/*
 * Resets, ages out and compacts the entries of the global ShipData table, whose used part is kept
 * contiguous from 0 to NoStation - 1. Both deletions start at index 1, so the own ship is never
 * removed. One ranks entries by their last UTC stamp, the other compares createdTime with calendar
 * time, so the two clocks must not be mixed.
 */
#include "sentence/StationTable.h"
#include "sentence/ZeroFill.h"

#include <cstring>
#include <ctime>

#include "sentence/UtcCalendar.h"
#include "sentence/GlobalRecords.h"

namespace {

int64_t calendarNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

} // namespace

void ResetShipData(GENERIC_SHIP_DATA* entry)
{
    if (!entry)
        return;
    I62_ZeroFill(entry, sizeof(*entry));
    // Zero is a real value for fields such as position and course, so the "unknown" values are set
    // after the clearing.
    entry->stationClass = 6;
    entry->distance = -1.0f;
    entry->bearing = -1.0f;
    entry->cpa = -1.0f;
    entry->tcpa = 0.0f;
    entry->heading = 511.0f;
    entry->longitude = 181.0f;
    entry->latitude = 91.0f;
    entry->cog = 361.0f;
    entry->statusBits = 1u << 10; // DTE not available
}

bool ShipInitial()
{
    NoStation = 1;
    const int64_t now = calendarNow();
    for (GENERIC_SHIP_DATA& entry : ShipData) {
        ResetShipData(&entry);
        // The reset zeroes createdTime, so the stamp has to come after it.
        entry.createdTime = now;
    }
    return true;
}

int DeleteOldestShipData()
{
    const uint64_t now = static_cast<uint64_t>(GetUtcLongSecond(SysUtcDate, SysUtcTime));
    // Entry 1 is the answer when no age exceeds 0; among equal ages the lowest index wins.
    int oldest = 1;
    uint64_t oldestAge = 0;
    const int used = NoStation < I62_MAX_STATIONS ? NoStation : I62_MAX_STATIONS;
    for (int i = 1; i < used; ++i) {
        // A stamp after now (clock set back) reads as very old, so that entry goes first.
        const uint64_t age = now - static_cast<uint64_t>(GetUtcLongSecond(ShipData[i].lastDate, ShipData[i].lastTime));
        if (age > oldestAge) {
            oldestAge = age;
            oldest = i;
        }
    }
    ResetShipData(&ShipData[oldest]);
    return oldest;
}

int DeleteLostShipData()
{
    const int used = NoStation < I62_MAX_STATIONS ? NoStation : I62_MAX_STATIONS;
    if (used < 2)
        return -1;
    const int64_t now = calendarNow();
    for (int i = 1; i < used; ++i) {
        if (now - ShipData[i].createdTime <= STATION_LOST_SECONDS)
            continue;
        // With 5 used and i = 2, entries 3 and 4 move to 2 and 3, and slot 4 is reset.
        std::memmove(static_cast<void*>(&ShipData[i]), &ShipData[i + 1],
                     sizeof(GENERIC_SHIP_DATA) * static_cast<size_t>(used - 1 - i));
        ResetShipData(&ShipData[used - 1]);
        NoStation = used - 1;
        return i;
    }
    return -1;
}
