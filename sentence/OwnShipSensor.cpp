/*
 * Feeds the own ship's entry, ShipData[0], and the system UTC from the heading and GPS records.
 * UpdataShipGpsData runs the GPS path in a fixed order: stale flags fall first, then a source is
 * chosen and copied into MyGpsData, then UTC and own entry are refreshed from that copy. Each step
 * trusts the flags left by the one before, so reordering them would let old fixes through. Heading
 * takes a separate path through UpdataShipSensorData. Results travel in shared globals, with
 * SensorData telling readers which of them hold.
 */
#include "sentence/OwnShipSensor.h"

#include <cmath>
#include <cstring>

#include "sentence/Geodesy.h"
#include "sentence/LibraryClock.h"
#include "sentence/UtcCalendar.h"

namespace {

// Port 1 is preferred over port 0: with valid positions on both, the source is 1.
constexpr int kSourceOrder[I62_GPS_PORTS] = {1, 0, 2, 3};
// Used for UTC only when no port has a valid position; here port 0 comes first.
constexpr int kUtcFallbackOrder[I62_GPS_PORTS] = {0, 1, 2, 3};
constexpr uint16_t kAccuracyBit = 1u << 8;
constexpr uint16_t kRaimBit = 1u << 9;

// The limit itself still counts as fresh: a 10.0 s old heading stays valid, anything older does
// not.
bool stale(SYSTEM_TIME stamp, SYSTEM_TIME now, float limit)
{
    return SysTimeDifference(stamp, now) > limit;
}

// The received time plus the 0.30 s that the fix is late; a carry past midnight rolls the
// date.
void addFixDelay(UTC_TIME& time, UTC_DATE& date)
{
    // One carry per unit is enough because less than a second is added. 23:59:59.80 gives 110
    // hundredths, so 10 remain, the second, minute and hour each wrap to 0, and the date moves to
    // the next day.
    int hundredths = time.hundredths + 30;
    int second = time.second;
    int minute = time.minute;
    int hour = time.hour;
    if (hundredths >= 100) {
        hundredths -= 100;
        ++second;
    }
    if (second >= 60) {
        second -= 60;
        ++minute;
    }
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    }
    if (hour >= 24) {
        hour -= 24;
        UtcNextDay(&date);
    }
    time = UTC_TIME{uint8_t(hour), uint8_t(minute), uint8_t(second), uint8_t(hundredths)};
}

// With a chosen source the answer is MyGpsData even if its UTC is not valid; the other ports are
// then not tried. Null means that no port has a valid time.
const GPS_Data* utcRecord(int source)
{
    if (source >= 0 && source < I62_GPS_PORTS)
        return &MyGpsData;
    for (int i : kUtcFallbackOrder) {
        if (GpsData[i].utcTimeValid)
            return &GpsData[i];
    }
    return nullptr;
}

void updateSystemUtc(int source, SYSTEM_TIME now)
{
    // Raised before the first shared UTC write and lowered after the last, so a reader can tell a
    // half-finished update.
    bUtcBusy = true;
    const GPS_Data* record = utcRecord(source);
    if (!record || !record->utcTimeValid) {
        SensorData[SENSOR_UTC_AVAILABLE] = false;
    } else {
        SensorData[SENSOR_UTC_AVAILABLE] = true;
        // A time without a date still counts as available but changes no system time, because the
        // added delay may have to roll the date.
        if (record->utcDateValid) {
            UTC_DATE date = record->utcDate;
            UTC_TIME time = record->utcTime;
            addFixDelay(time, date);
            SysUtcDate = date;
            // Only a changed second publishes a new time, so repeated passes over one fix leave
            // SysUtcTime and its stamp alone.
            if (time.second != SysUtcTimeUpdate.second) {
                SysUtcTime = time;
                SysUtcUpdateSysTime = now;
                SysUtcDateUpdate = SysUtcDate;
                SysUtcTimeUpdate = SysUtcTime;
                SensorData[SENSOR_UTC_UPDATED] = true;
            }
        }
    }
    bSysUtcAvail = SensorData[SENSOR_UTC_AVAILABLE];
    // Each received date is used once; a new one must arrive before the system time moves again.
    for (GPS_Data& g : GpsData)
        g.utcDateValid = false;
    bUtcBusy = false;
}

void feedOwnEntry(int source)
{
    GENERIC_SHIP_DATA& own = ShipData[0];
    // Without a source the last position and motion stay in the entry; only the two status bits
    // and the valid flags drop.
    if (source < 0 || source >= I62_GPS_PORTS) {
        own.statusBits = static_cast<uint16_t>(own.statusBits & ~(kAccuracyBit | kRaimBit));
        SensorData[SENSOR_POSITION_VALID] = false;
        SensorData[SENSOR_COURSE_VALID] = false;
        return;
    }
    const GPS_Data& g = MyGpsData;
    own.longitude = static_cast<float>(g.longitude);
    own.latitude = static_cast<float>(g.latitude);
    own.sog = g.sogKnots;
    if (g.courseValid)
        own.cog = g.cogTrue;
    // Mode 'D' tolerates larger errors: with both errors at 8, the fix is precise under 'D' (limit
    // 15) but not in another mode (limit 5).
    const float limit = g.modeIndicator == 'D' ? 15.0f : 5.0f;
    const bool precise = g.gbsReceived && std::fabs(g.gbsErrLatitude) < limit &&
                         std::fabs(g.gbsErrLongitude) < limit;
    // Both bits are cleared before being set again, so the other status bits survive and no old
    // result lingers.
    uint16_t bits = static_cast<uint16_t>(own.statusBits & ~(kAccuracyBit | kRaimBit));
    if (g.gbsReceived)
        bits |= kRaimBit;
    if (precise)
        bits |= kAccuracyBit;
    own.statusBits = bits;
    // Port 0 has its own set of dimensions; ports 1 to 3 share the other one.
    const OWN_SHIP_DIMENSION& dim = source == 0 ? OwnShipSpData.gps0 : OwnShipSpData.gpsOther;
    own.dimBow = dim.dimBow;
    own.dimStern = dim.dimStern;
    own.dimPort = dim.dimPort;
    own.dimStarboard = dim.dimStarboard;
    SensorData[SENSOR_POSITION_VALID] = true;
    SensorData[SENSOR_COURSE_VALID] = true;
}

} // namespace

void CheckSensorDataValid()
{
    const SYSTEM_TIME now = GetSystemTime();
    if (EXTGnssData.headingTrueValid && stale(EXTGnssData.headingTrueStamp, now, OWN_SENSOR_STALE_SECONDS))
        EXTGnssData.headingTrueValid = false;
    if (EXTGnssData.headingMagneticValid && stale(EXTGnssData.headingMagneticStamp, now, OWN_SENSOR_STALE_SECONDS))
        EXTGnssData.headingMagneticValid = false;
}

// When both headings are stale the previous heading stays in the entry, so readers must check
// SENSOR_HEADING_VALID.
void UpdataShipSensorData()
{
    CheckSensorDataValid();
    if (EXTGnssData.headingTrueValid) {
        ShipData[0].heading = EXTGnssData.headingTrue;
    } else if (EXTGnssData.headingMagneticValid) {
        ShipData[0].heading = EXTGnssData.headingMagnetic;
    } else {
        SensorData[SENSOR_HEADING_VALID] = false;
        return;
    }
    SensorData[SENSOR_HEADING_VALID] = true;
}

void CheckGpsDataValid()
{
    const SYSTEM_TIME now = GetSystemTime();
    for (GPS_Data& g : GpsData) {
        // A stale position takes the quality data with it: fix mode 1 and indicator 'N' are the
        // NMEA marks for no fix.
        if (g.positionValid && stale(g.positionStamp, now, OWN_SENSOR_STALE_SECONDS)) {
            g.positionValid = false;
            g.gbsReceived = false;
            g.gbsValid = false;
            g.gsaFixMode = 1;
            g.modeIndicator = 'N';
        }
        if (g.utcTimeValid && stale(g.utcStamp, now, OWN_SENSOR_STALE_SECONDS))
            g.utcTimeValid = false;
        if (g.gbsValid && stale(g.gbsStamp, now, OWN_SENSOR_STALE_SECONDS)) {
            g.gbsValid = false;
            g.gbsReceived = false;
        }
        if (g.courseValid && stale(g.courseStamp, now, OWN_SENSOR_STALE_SECONDS))
            g.courseValid = false;
        if (g.datumReceived) {
            if (stale(g.datumStamp, now, OWN_DATUM_STALE_SECONDS)) {
                g.datumReceived = false;
                g.datumIsW84 = false;
            } else {
                // Only the first three characters count, and the test is repeated on each pass
                // while the datum is in force.
                g.datumIsW84 = std::strncmp(g.referenceDatum, "W84", 3) == 0;
            }
        }
    }
}

int JudgeGpsPriority()
{
    for (int i : kSourceOrder) {
        if (GpsData[i].positionValid) {
            GpsSource = static_cast<uint8_t>(i);
            MyGpsData = GpsData[i];
            return GpsSource;
        }
    }
    // MyGpsData keeps its last copy here, so callers must look at the returned source before using
    // it.
    GpsSource = I62_NO_GPS_SOURCE;
    return GpsSource;
}

void UpdataShipGpsData()
{
    CheckGpsDataValid();
    const int source = JudgeGpsPriority();
    updateSystemUtc(source, GetSystemTime());
    feedOwnEntry(source);
}

// Both GBS errors must be below 10, and record 1 must itself hold a valid position to compare
// with. The distance limit 0.026 is in kilometres.
bool CheckExtGpsValidity(GPS_Data g)
{
    if (!g.positionValid || !g.gbsReceived || std::fabs(g.gbsErrLongitude) >= 10.0f ||
        std::fabs(g.gbsErrLatitude) >= 10.0f || !GpsData[1].positionValid)
        return false;
    return Cal2PointsDistanceGC(float(g.longitude), float(g.latitude), float(GpsData[1].longitude),
                                float(GpsData[1].latitude)) < 0.026f;
}
