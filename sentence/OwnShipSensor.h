// Own-ship sensor keeping: ageing the heading and GPS records, choosing the GPS record that
// feeds the own ship (station entry 0) and keeping the system UTC.
#pragma once

#include "sentence/GlobalRecords.h"

// Seconds after which a heading, position, UTC, GBS or course reading is stale.
constexpr float OWN_SENSOR_STALE_SECONDS = 10.0f;
// Seconds for which a datum sentence stays in force.
constexpr float OWN_DATUM_STALE_SECONDS = 30.0f;

// Heading upkeep (at most once per second): ages the headings, then copies the true heading,
// else the magnetic one, into the own entry; SensorData[2] tells whether one was there.
void UpdataShipSensorData();
// The heading ageing alone.
void CheckSensorDataValid();
// Ages the flags of the four GPS records.
void CheckGpsDataValid();
// The first GPS record with a valid position, tried in the order 1, 0, 2, 3, becomes the
// source and is copied into MyGpsData; 4 when none. Returns GpsSource.
int JudgeGpsPriority();
// Ageing, source choice, system UTC and the own entry's position and motion.
void UpdataShipGpsData();
// True when `g` is a precise fix that agrees with GPS record 1 to within 26 m.
bool CheckExtGpsValidity(GPS_Data g);
