#pragma once

// Codes shared by the sensor model and the device protocol. Kept apart so that the sensor
// model never needs a header of the device layer, and the device layer needs only this one
// to talk to the model.

namespace SensorScope {

// Which stored sentence the device protocol hands to the model. Travels as a plain int in
// the fill signals.
enum SENSOR_I62_LISTENER {
    SENSOR_I62_LISTENER_NONE = 0,
    SENSOR_I62_LISTENER_HDT = 1,
    SENSOR_I62_LISTENER_HDM = 2,
    SENSOR_I62_LISTENER_GSA = 4,        // also the code under which a GPS position is handed over
    SENSOR_I62_LISTENER_GBS_ZDA = 8,
    SENSOR_I62_LISTENER_POSITION = 12,  // GGA, GLL or RMC
    SENSOR_I62_LISTENER_GSV = 13,
    SENSOR_I62_LISTENER_VDM = 16,
    SENSOR_I62_LISTENER_VDO = 32,
    SENSOR_I62_LISTENER_VDO_NO_POS = 33, // own VDO from a link that is not the position source
    SENSOR_I62_LISTENER_RADAR = 34
};

// Station class; the sentence library's station table uses the same numbers.
enum AIS_TYPE {
    AIS_TYPE_BASE = 0,
    AIS_TYPE_SAR = 1,
    AIS_TYPE_ATON = 2,
    AIS_TYPE_CLASS_A = 3,
    AIS_TYPE_CLASS_B = 4,
    AIS_TYPE_SART = 5,
    AIS_TYPE_NONE = 6
};

// A station class as received: held as an int, since the table may carry any number.
typedef int STATION_CLASS_TYPE;

// Reference point of the position antenna, metres from bow (A), stern (B), port (C) and
// starboard (D).
struct AIS_REF_POINT_DIMENSION
{
    float fA = 0.0f;
    float fB = 0.0f;
    float fC = 0.0f;
    float fD = 0.0f;
    int iReserved = 0;
};

} // namespace SensorScope
