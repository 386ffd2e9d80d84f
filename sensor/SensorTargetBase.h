#pragma once

namespace SensorScope {

// What every kind of target has: identity, position, motion, name, and the range, bearing,
// CPA and TCPA measured from the own vessel (written only by the target store).
class CSensorTargetBase
{
public:
    enum { NAME_LEN = 20 };
    static const unsigned int ID_NONE = 1000000000u;

    CSensorTargetBase() { initMember(); }

    void initMember() { resetBaseData(); }
    void resetBaseData();

    unsigned int uId;
    double dLatitude;   // 91 = none
    double dLongitude;  // 181 = none
    float fSog;         // knots, 102.3 = none
    float fCog;         // degrees, 360 = none
    char cName[NAME_LEN + 1];
    float fRange;       // NM, -1 = none
    float fBearing;     // degrees, 361 = none
    float fBearing2;
    float fCpa;         // NM, -1 = unknown
    float fTcpa;        // minutes, 0 with an unknown CPA
};

} // namespace SensorScope
