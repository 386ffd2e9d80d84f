/*
 * Holds the storage of the global records and two ways to put them back. resetGlobalRecords
 * restores the values of program start and is registered during static initialisation.
 * SensorInitial is narrower: it clears flags and sets stamps, but keeps GpsSource and the station
 * table.
 */
#include "sentence/GlobalRecords.h"

#include "sentence/LibraryClock.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceRecords.h"

#include <cstring>

GPS_Data GpsData[I62_GPS_PORTS];
uint8_t CurGpsPort;
uint8_t GpsSource = 1;
GPS_Data MyGpsData;
bool bEnableExtPosRule = true;
GNSS_Data EXTGnssData;
GENERIC_SHIP_DATA ShipData[I62_MAX_STATIONS];
int32_t NoStation;
OWN_SHIP_SP_DATA OwnShipSpData;
bool SensorData[7];
UTC_DATE SysUtcDate;
UTC_TIME SysUtcTime;
UTC_DATE SysUtcDateUpdate;
UTC_TIME SysUtcTimeUpdate;
SYSTEM_TIME SysUtcUpdateSysTime;
bool bSysUtcAvail;
bool bUtcBusy;

namespace {

// Must match the initialisers above: GpsSource and bEnableExtPosRule do not start at zero, so they
// are set by hand.
void resetGlobalRecords()
{
    memset(GpsData, 0, sizeof(GpsData));
    CurGpsPort = 0;
    GpsSource = 1;
    memset(&MyGpsData, 0, sizeof(MyGpsData));
    bEnableExtPosRule = true;
    memset(&EXTGnssData, 0, sizeof(EXTGnssData));
    // A zero mmsi marks a free entry, so clearing the bytes frees the whole table.
    memset(static_cast<void*>(ShipData), 0, sizeof(ShipData));
    NoStation = 0;
    memset(&OwnShipSpData, 0, sizeof(OwnShipSpData));
    memset(SensorData, 0, sizeof(SensorData));
    SysUtcDate = UTC_DATE{};
    SysUtcTime = UTC_TIME{};
    SysUtcDateUpdate = UTC_DATE{};
    SysUtcTimeUpdate = UTC_TIME{};
    SysUtcUpdateSysTime = SYSTEM_TIME{};
    bSysUtcAvail = false;
    bUtcBusy = false;
}
// The constant exists for its side effect: initialising it registers the reset.
const bool kResetRegistered = I62_RegisterReset(&resetGlobalRecords);

// Members not listed here, such as the coordinates, keep their earlier values.
void initialiseGpsRecord(GPS_Data& record, SYSTEM_TIME now)
{
    record.positionValid = false;
    record.utcTimeValid = false;
    record.utcDateValid = false;
    record.gbsValid = false;
    record.datumReceived = false;
    record.status = 'V';
    record.modeIndicator = 'N';
    record.gsaFixMode = 1;
    record.gbsErrLatitude = -1.0f;
    record.gbsErrLongitude = -1.0f;
    // Four bytes, so the terminating zero is copied too.
    memcpy(record.lastFormatter, "XXX", 4);
    record.positionStamp = now;
    record.utcStamp = now;
    record.gbsStamp = now;
    record.datumStamp = now;
}

}  // namespace

bool SensorInitial()
{
    // Read once, so that all stamps set here are equal.
    const SYSTEM_TIME now = GetSystemTime();
    memset(SensorData, 0, sizeof(SensorData));
    SysUtcUpdateSysTime = now;
    for (GPS_Data& record : GpsData)
        initialiseGpsRecord(record, now);
    // GpsSource 4 means "no source"; only the four records can be copied.
    if (GpsSource < I62_GPS_PORTS)
        MyGpsData = GpsData[GpsSource];
    EXTGnssData.headingTrueValid = false;
    EXTGnssData.headingMagneticValid = false;
    EXTGnssData.headingTrueStamp = now;
    EXTGnssData.headingMagneticStamp = now;
    ClearSentenceRecordFlags();
    return true;
}
