#pragma once

namespace SensorScope {

enum SENSOR_TARGET_TYPE {
    SENSOR_TARGET_NONE = 0,
    SENSOR_TARGET_AIS = 1,
    SENSOR_TARGET_ARPA = 2
};

// Sensor kinds seen by the target store (bits of its source mask).
enum SENSOR_SOURCE {
    SENSOR_SOURCE_GPS = 0x1,
    SENSOR_SOURCE_HEADING = 0x10,
    SENSOR_SOURCE_AIS = 0x100,
    SENSOR_SOURCE_ARPA = 0x1000
};

namespace Target {

// Which records a pivot or screen-point pass works on.
enum TARGET_SOURCE {
    TARGET_SOURCE_OWN = 1,
    TARGET_SOURCE_AIS = 16,
    TARGET_SOURCE_ARPA = 256
};

enum TARGET_NAVI_MOTION {
    TARGET_NAVI_MOTION_DANGER_END = -1,
    TARGET_NAVI_MOTION_NORMAL = 0,
    TARGET_NAVI_MOTION_DANGER = 1
};

enum TARGET_ROT_DIRECTION {
    TARGET_ROT_NONE = 0,
    TARGET_ROT_STARBOARD = 1,
    TARGET_ROT_PORT = 2
};

} // namespace Target
} // namespace SensorScope
