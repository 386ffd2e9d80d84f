#pragma once

// Station table entries for the sensor tests, written the way the device layer prepares the
// table before each sentence (own VDO in entry 0, VDM in entry 1).

#include <cstring>
#include <mutex>

#include "sensor/SensorCodes.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryLock.h"

namespace SensorTest {

// A free entry as the library's reset leaves it.
inline GENERIC_SHIP_DATA blankStation()
{
    GENERIC_SHIP_DATA e;
    memset(&e, 0, sizeof(e));
    e.stationClass = SensorScope::AIS_TYPE_NONE;
    e.longitude = 181.0f;
    e.latitude = 91.0f;
    e.cog = 361.0f;
    e.heading = 511.0f;
    e.distance = -1.0f;
    e.bearing = -1.0f;
    e.statusBits = 0x400;
    return e;
}

// A position report (message 1 for class A, 18 for class B).
inline GENERIC_SHIP_DATA positionReport(unsigned uMmsi, int iClass, float fLat, float fLon, float fSog, float fCog)
{
    GENERIC_SHIP_DATA e = blankStation();
    e.stationClass = iClass;
    e.mmsi = uMmsi;
    e.lastMessageId = iClass == SensorScope::AIS_TYPE_CLASS_B ? 18 : 1;
    e.latitude = fLat;
    e.longitude = fLon;
    e.sog = fSog;
    e.cog = fCog;
    e.heading = fCog;
    return e;
}

// Puts the message where the device layer leaves a decoded one: the caller holds the lock.
inline void placeStation(const GENERIC_SHIP_DATA& e, bool bTarget)
{
    NoStation = 1;
    ShipData[bTarget ? 2 : 3] = e;
    ShipData[bTarget ? 1 : 0] = e;
}

} // namespace SensorTest
