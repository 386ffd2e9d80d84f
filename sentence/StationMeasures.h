// Distance, bearing, CPA and TCPA of one station table entry from the own entry (0).
#pragma once

// distance (NM) from the given own position; -1 when a position is out of range.
void CalAllStationDistance(int index, float ownLon, float ownLat);
// bearing (degrees) from the own entry; 361 when unknown or the positions coincide.
void CalAllStationBearing(int index);
// cpa (NM) and tcpa (minutes); -1 and 0 unless both entries have usable motion data.
void CalAllStationCPA(int index);
