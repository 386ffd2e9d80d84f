// Closest point of approach between two vessels by straight-line relative motion on a flat
// grid (nautical miles, x east, y north) laid around the own position.
#pragma once

#include <cstdint>

struct SHIP_INFO_TO_CPA {
    float latitude;  // degrees
    float longitude; // degrees
    float sog;       // knots
    double cog;      // degrees
};

struct VECTOR {
    float x;
    float y;
    float z;
};

struct TRACK {
    VECTOR velocity; // knots
    VECTOR position; // nautical miles
};

struct CPA_SETTING {
    int32_t first;
    int32_t second;
    uint8_t flagA;
    uint8_t flagB;
};

extern CPA_SETTING CPA_Setting;

// CPA in nautical miles and TCPA in minutes (negative when the vessels draw apart). Checks
// nothing: the caller passes known positions.
void cpa_distance_time(SHIP_INFO_TO_CPA own, SHIP_INFO_TO_CPA other, float* cpa, float* tcpa);

// Grid velocities and positions of both vessels; the own vessel at the origin.
void CalVector(SHIP_INFO_TO_CPA own, SHIP_INFO_TO_CPA other, TRACK* ownTrack, TRACK* otherTrack);
// Time of the closest approach in hours.
float cpa_time(TRACK* a, TRACK* b);

VECTOR Vector_ADD(VECTOR a, VECTOR b);
VECTOR Vector_Sub(VECTOR a, VECTOR b);
VECTOR Vector_Scale(VECTOR a, float factor);

bool CpaInitial();
