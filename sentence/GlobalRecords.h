#pragma once
// The library's global records of GNSS fixes, heading and motion, the station table and the
// own-ship validity flags. Plain fixed-layout records in static storage, zero at program
// start (except GpsSource 1 and bEnableExtPosRule true). Readers take I62_LibraryLock().
#include <cstdint>

struct I61162_Data_Structure;

// A reading of the library clock; the stamp of every validity flag.
struct SYSTEM_TIME {
    uint64_t ms;   // milliseconds of the day, 0..86 399 999
    uint16_t day;  // day count
};

struct UTC_DATE {
    int16_t year;
    uint8_t month;
    uint8_t day;
};

struct UTC_TIME {
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t hundredths;
};

// Talker codes of the GPS and heading records.
enum GPS_TALKER_CODE : int32_t {
    GPS_TALKER_OTHER = 0, GPS_TALKER_GP = 1, GPS_TALKER_GL = 2, GPS_TALKER_GN = 3,
    GPS_TALKER_LC = 4, GPS_TALKER_IN = 6,
};

// One GNSS receiver.
struct GPS_Data {
    int32_t talkerCode;
    UTC_TIME utcTime;
    double latitude;   // 91 when not available
    double longitude;  // 181 when not available
    uint8_t ggaQuality;
    char gsaSelectionMode;
    uint8_t gsaFixMode;  // 1 no fix, 2 2-D, 3 3-D
    float geoidSeparation;
    UTC_DATE utcDate;
    char modeIndicator;
    char status;
    char navStatus;
    float cogTrue;
    float cogMagnetic;
    float sogKnots;
    float sogKmh;
    int8_t satellitesUsed;
    uint8_t usedPrn[12];
    float pdop;
    float hdop;
    float vdop;
    uint8_t satellitesInView;
    uint8_t gsvTotal;
    uint8_t gsvNumber;
    int8_t gsvCount;  // satellite blocks in the last GSV, 0..4
    uint8_t gsvPrn[4];
    uint8_t gsvElevation[4];
    uint16_t gsvAzimuth[4];
    uint8_t gsvSnr[4];
    float gbsErrLatitude;
    float gbsErrLongitude;
    float gbsErrAltitude;
    uint8_t gbsFailedSatellite;
    float gbsProbability;
    float gbsBias;
    float gbsBiasDeviation;
    bool utcTimeValid;
    bool utcDateValid;
    SYSTEM_TIME utcStamp;
    bool positionValid;
    SYSTEM_TIME positionStamp;
    bool courseValid;
    SYSTEM_TIME courseStamp;
    bool gbsReceived;
    bool gbsValid;
    SYSTEM_TIME gbsStamp;
    char localDatum[4];
    char datumSubdivision;
    double datumLatOffset;
    double datumLonOffset;
    float datumAltOffset;
    char referenceDatum[4];
    bool datumReceived;
    bool datumIsW84;
    bool fixValid;
    SYSTEM_TIME datumStamp;
    char lastFormatter[4];
};

// Heading and motion.
struct GNSS_Data {
    int32_t talkerCode;
    uint8_t gnsTime[3];
    float gnsLatitude;
    float gnsLongitude;
    char gnsMode;
    char gnsSatellites[2];
    float gnsHdop;
    float gnsAltitude;
    float gnsGeoidSeparation;
    float gnsAge;
    float gnsStation;
    float headingTrue;
    bool headingTrueValid;
    SYSTEM_TIME headingTrueStamp;
    float headingMagnetic;
    bool headingMagneticValid;
    SYSTEM_TIME headingMagneticStamp;
    float rateOfTurn;
    float waterSpeedLong;
    float waterSpeedTrans;
    char motionStatus;  // written by both ROT and VBW
    float groundSpeedLong;
    float groundSpeedTrans;
    char groundStatus;
};

// One station of the station table; entry 0 is the own ship.
struct GENERIC_SHIP_DATA {
    int32_t stationClass;  // 0 base, 1 SAR aircraft, 2 AtoN, 3 class A, 4 class B, 5 SART, 6 empty
    uint64_t mmsi;         // 0 = free entry
    uint16_t statusBits;   // 0-3 EPFD, 4-7 nav status, 8 accuracy, 9 RAIM, 10 DTE
    float longitude;       // 181 when not available
    float latitude;        // 91 when not available
    float sog;
    float cog;             // 361 after a reset
    float heading;         // 511 when not available
    char shipName[21];
    char callSign[8];
    uint8_t shipType;
    uint8_t dimStarboard : 6;  // D
    uint8_t : 0;
    uint8_t dimPort : 6;       // C
    uint8_t : 0;
    uint16_t dimStern : 9;     // B
    uint16_t : 0;
    uint16_t dimBow : 9;       // A
    uint16_t : 0;
    uint64_t imoNumber;
    float rateOfTurn;
    uint8_t etaMinute : 6;
    uint8_t : 0;
    uint8_t etaHour : 5;
    uint8_t : 0;
    uint8_t etaDay : 5;
    uint8_t : 0;
    uint8_t etaMonth : 4;
    uint8_t : 0;
    uint8_t aisVersion : 2;
    float draught;
    char destination[21];
    char vendorId[8];
    uint8_t classBFlags;  // 0 assigned, 1 class B unit, 2 display, 3 DSC, 4 band, 5 message 22
    uint8_t atonBits;     // 0 off-position, 1-5 AtoN type, 6 virtual, 7 assigned
    uint8_t atonStatus;
    union {
        char atonNameExtension[15];
        float altitude;  // SAR aircraft; a station is never both
    };
    bool ownPositionValid;
    float distance;  // nautical miles; -1 when unknown
    float bearing;   // degrees; 361 when unknown, -1 after a reset
    float cpa;       // nautical miles; -1 when unknown
    float tcpa;      // minutes; 0 when unknown
    int64_t createdTime;
    UTC_DATE lastDate;
    UTC_TIME lastTime;
    UTC_DATE firstDate;
    UTC_TIME firstTime;
    int32_t vdmCount;
    int32_t vdoCount;
    uint64_t atonSpare;
    uint8_t lastMessageId;
    uint8_t msg24Part;
};

// Own-ship GPS antenna reference points, packed like a station entry's dimensions.
struct OWN_SHIP_DIMENSION {
    uint32_t dimStarboard : 6;  // D
    uint32_t dimPort : 6;       // C
    uint32_t dimStern : 9;      // B
    uint32_t : 0;
    uint16_t dimBow : 9;        // A
};

struct OWN_SHIP_SP_DATA {
    OWN_SHIP_DIMENSION gps0;      // used when the GPS source is record 0
    OWN_SHIP_DIMENSION gpsOther;  // used when it is record 1, 2 or 3
};

constexpr int I62_GPS_PORTS = 4;
constexpr int I62_MAX_STATIONS = 501;
constexpr int I62_NO_GPS_SOURCE = 4;

// Indices of SensorData.
enum SENSOR_DATA_FLAG {
    SENSOR_POSITION_VALID = 0,
    SENSOR_COURSE_VALID = 1,
    SENSOR_HEADING_VALID = 2,
    SENSOR_UTC_AVAILABLE = 5,
    SENSOR_UTC_UPDATED = 6,
};

extern GPS_Data GpsData[I62_GPS_PORTS];
extern uint8_t CurGpsPort;
extern uint8_t GpsSource;
extern GPS_Data MyGpsData;
extern bool bEnableExtPosRule;
extern GNSS_Data EXTGnssData;
extern GENERIC_SHIP_DATA ShipData[I62_MAX_STATIONS];
extern int32_t NoStation;
extern OWN_SHIP_SP_DATA OwnShipSpData;
extern bool SensorData[7];
extern UTC_DATE SysUtcDate;
extern UTC_TIME SysUtcTime;
extern UTC_DATE SysUtcDateUpdate;
extern UTC_TIME SysUtcTimeUpdate;
extern SYSTEM_TIME SysUtcUpdateSysTime;
extern bool bSysUtcAvail;
extern bool bUtcBusy;

// Stores of the GPS and sensor groups and their compose-side twins.
void StoreGPSData(I61162_Data_Structure* sentence, GPS_Data* record);
void StoreSensorData(I61162_Data_Structure* sentence, GNSS_Data* record);
void I62_ReadGPSData(I61162_Data_Structure* sentence, GPS_Data record);
void I62_ReadSensorData(I61162_Data_Structure* sentence, GNSS_Data record);

// Puts the GPS records, MyGpsData, the heading flags, SensorData, the new-data flags of the
// proprietary and AIS records and the query slots into their initial state.
bool SensorInitial();
