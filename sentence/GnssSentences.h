/*
 * Declares the plain records that hold the GNSS sentences between text and storage, and the
 * functions that fill them from a line or print them. A parser writes the record of its sentence
 * inside the union of I61162_Data_Structure, and composers, stores and read-backs work on that
 * same member. Emptiness is kept in the value itself and has no flag, for example 128 in many byte
 * fields, so a reader must test for blank before using a number.
 */
#pragma once
// GNSS position and time sentences: members of the parsed-sentence union, parsers and composers.
#include "sentence/I62Types.h"

// Only pointers to it are used here, so a declaration is enough; the records below are members of
// its union.
struct I61162_Data_Structure;

struct I62_GGA {
    I62_UTC_TIME utc;
    I62_DEGREE position;
    uint8_t quality;
    // 128 when blank, otherwise at most 12 after a parse.
    uint8_t satellites;
    float hdop;
    float altitude;
    char altitudeUnit;
    float separation;
    char separationUnit;
    float dgpsAge;
    uint16_t dgpsStation;  // 0xFFFF when blank
};

struct I62_GLL {
    I62_DEGREE position;
    I62_UTC_TIME utc;
    char status;
    char mode;  // 128 in the form without mode
};

struct I62_GBS {
    I62_UTC_TIME utc;
    float latitudeError;
    float longitudeError;
    float altitudeError;
    uint8_t failedSatellite;  // 255 when blank
    float missedProbability;
    float biasEstimate;
    float biasDeviation;
};

struct I62_GSA {
    char mode;
    uint8_t fixType;
    // 128 marks a blank slot; the store counts ids from 1 to 127 as used.
    uint8_t satelliteIds[12];
    float pdop;
    float hdop;
    float vdop;
};

struct I62_GSV {
    uint8_t totalSentences;
    uint8_t sentenceNumber;
    uint8_t satellitesInView;
    // 1 to 4 after a parse. Slots from this index on hold blank values.
    uint8_t blockCount;
    uint8_t satelliteIds[4];
    uint8_t elevations[4];
    // 0xFFFF when blank, since 128 is a real azimuth and these go up to 359.
    uint16_t azimuths[4];
    uint8_t snrs[4];
};

struct I62_RMC {
    I62_UTC_TIME utc;
    char status;
    I62_DEGREE position;
    float sog;
    float cog;
    I62_DATE date;
    float variation;
    char variationDirection;
    char mode;
    char navStatus;
};

struct I62_VTG {
    float cogTrue;
    // One character, or 128 when blank; this holds for all four units.
    char trueUnit;
    float cogMagnetic;
    char magneticUnit;
    float sogKnots;
    char knotsUnit;
    float sogKmh;
    char kmhUnit;
    char mode;
};

struct I62_ZDA {
    I62_UTC_TIME utc;
    // -1 when blank.
    int16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t zoneHours;  // holds a signed value
    uint8_t zoneMinutes;
};

struct I62_DTM {
    char localDatum[4];
    char subdivision;
    // Signed: S makes the latitude offset negative, as W does for the longitude.
    double latitudeOffset;
    double longitudeOffset;
    float altitudeOffset;
    char referenceDatum[68];
};

struct I62_GNS {
    I62_UTC_TIME utc;
    I62_DEGREE position;
    char mode1;
    char mode2;
    // Two characters with no terminator, so not a C string: "07" is held as '0' and '7'.
    char satellites[2];
    float hdop;
    float altitude;
    float separation;
    float dgpsAge;
    float dgpsStation;
    char navStatus;
};

struct I62_GRS {
    I62_UTC_TIME utc;
    char mode;
    float residuals[12];
};

struct I62_GST {
    I62_UTC_TIME utc;
    float rms;
    float semiMajor;
    float semiMinor;
    float orientation;
    float latitudeError;
    float longitudeError;
    float altitudeError;
};

// The order here is not that of the line, where the status comes before the position.
struct I62_RMA {
    I62_DEGREE position;
    char status;
};

struct I62_WPL {
    I62_DEGREE position;
    char waypoint[80];
};

bool I62_FMT_GGA(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GLL(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GBS(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GSA(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GSV(char* line, I61162_Data_Structure* sentence);
bool RMC_ParseProc(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_RMC_Add_NavStatus(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_RMC(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_RMC_Lack_ModeIndicator(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_VTG(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_ZDA(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_DTM(char* line, I61162_Data_Structure* sentence);
bool GNS_ParseProc(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GNS_Add_NavStatus(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GNS(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GRS(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_GST(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_RMA(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_WPL(char* line, I61162_Data_Structure* sentence);

// The composers get no buffer size, so the caller must supply room for the whole sentence.
bool I62_FMT_RMC_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_GBS_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_GSA_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_ZDA_Compose(char* buffer, I61162_Data_Structure* sentence);
