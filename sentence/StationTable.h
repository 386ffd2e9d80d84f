// Upkeep of the station table ShipData (entry 0 is the own ship, NoStation entries used).
#pragma once

#include <cstdint>

struct GENERIC_SHIP_DATA;

// Lost-station age: an entry that has taken no message for longer is dropped.
constexpr int64_t STATION_LOST_SECONDS = 3600;

// Empties the table: every entry reset, NoStation 1. Returns true.
bool ShipInitial();
// Clears the whole entry to its empty state: class 6, MMSI 0, position 181/91, COG 361,
// heading 511, distance and bearing -1, CPA -1, DTE "not available".
void ResetShipData(GENERIC_SHIP_DATA* entry);
// Resets and returns the entry (1 to NoStation - 1) that has been silent longest by the
// system UTC; NoStation is unchanged, the caller reuses the entry.
int DeleteOldestShipData();
// Removes the first entry that has taken no message for more than STATION_LOST_SECONDS of
// calendar time, moving the later entries down; returns its index, or -1.
int DeleteLostShipData();
