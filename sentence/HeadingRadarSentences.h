/*
 * Holds the plain structs that carry these sentences between text and the stores. They share
 * storage in the union of I61162_Data_Structure, so only the member that matches the sentence's
 * formatter is meaningful, and filling one overwrites the others. The parsers fill a member from a
 * line and return false on a wrong field count or a bad field. The composers go the other way,
 * writing a member as text into the caller's buffer.
 */
#pragma once
// Heading, speed and radar sentences: members of the parsed-sentence union, parsers and composers.
#include "sentence/I62Types.h"

// Only declared here, because I62Records.h includes this header to build the union and including
// it back would be circular.
struct I61162_Data_Structure;

struct I62_HDT {
    float heading;  // 511.0 when blank
    char reference;
};

struct I62_HDM {
    float heading;  // 511.0 when blank
    char reference;
};

struct I62_ROT {
    float rate;  // degrees per minute; -100000.0 when blank
    char status;
};

struct I62_VBW {
    float waterLongitudinal;
    float waterTransverse;
    char waterStatus;
    float groundLongitudinal;
    float groundTransverse;
    char groundStatus;
};

struct I62_OSD {
    float heading;
    char headingStatus;
    float course;
    char courseReference;
    float speed;
    char speedReference;
    float set;
    float drift;
    char speedUnits;
};

struct I62_RSD {
    // The eleven leading numbers in line order, filled by a loop in I62_FMT_RSD.
    float values[11];
    char rangeUnits;
    char displayRotation;
};

// Field order matters for size. With 4-byte floats the padding brings this to exactly 64 bytes,
// the limit asserted in I62Records.h, so one more field breaks the build.
struct I62_TTM {
    // 0 to 254, or 255 when the number on the line was outside that range.
    uint8_t targetNumber;
    float distance;
    float bearing;
    char bearingReference;
    float speed;
    float course;
    char courseReference;
    float cpa;
    float tcpa;
    char units;
    char name[20];
    char status;
    char referenceTarget;
    I62_UTC_TIME utc;
    char acquisition;
};

struct I62_TLB {
    // A float here but a byte in I62_TTM, without the limit of 254.
    float targetNumber;
    char label;
};

struct I62_HDG {
    float heading;
    float deviation;
    // Both direction letters are overwritten by I62_FMT_HDG_Compose from the signs of the values.
    char deviationDirection;
    float variation;
    char variationDirection;
};

bool I62_FMT_HDT(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_HDM(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_ROT(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_VBW(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_OSD(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_RSD(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_TTM(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_TLB(char* line, I61162_Data_Structure* sentence);

bool I62_FMT_HDT_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_HDG_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_ROT_Compose(char* buffer, I61162_Data_Structure* sentence);
