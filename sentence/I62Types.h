#pragma once
// Value types of parsed sentence fields. Each has a value meaning "field not available":
// time 24:60:60, position latitude 91 / longitude 181, date 0-0-0.
#include <cstdint>

struct I62_UTC_TIME {
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t hundredths;
};

struct I62_DEGREE {
    double latitude;   // degrees, north positive; 91 when not available
    double longitude;  // degrees, east positive; 181 when not available
};

struct LRng_DEGREE {
    double latitude;
    double longitude;
};

struct I62_DATE {
    uint16_t year;  // full year
    uint8_t month;
    uint8_t day;
};

struct LRng_DATE {
    uint16_t year;
    uint8_t month;
    uint8_t day;
};

// Blank values written by the parsers for a field that holds only the padding blank.
constexpr float I62_BLANK_FLOAT = -100000.0f;
constexpr uint8_t I62_BLANK_BYTE = 128;
constexpr double I62_NO_LATITUDE = 91.0;
constexpr double I62_NO_LONGITUDE = 181.0;
