#pragma once

#include <ctime>

#include "sensor/SensorCodes.h"
#include "sensor/SensorTargetBase.h"

namespace SensorScope {

struct AIS_CLASS_A_DATA
{
    enum { DESTINATION_LEN = 20 };
    int iImo;
    float fRot;          // rate of turn as the station table holds it
    time_t tEta;         // 0 = not available
    unsigned char cAisVersion;
    float fDraught;
    char cDestination[DESTINATION_LEN + 1];
};

struct AIS_SART_DATA
{
    int iSartMode;       // 1 active, 2 test
};

struct AIS_CLASS_B_DATA
{
    enum { VENDOR_LEN = 7 };
    char cVendorId[VENDOR_LEN + 1];
    bool bAssignedMode;  // bits 0..5 of the table's class B flag byte, in order
    bool bClassBUnit;
    bool bDisplay;
    bool bDsc;
    bool bBand;
    bool bMsg22;
};

struct AIS_ATON_DATA
{
    enum { NAME_EXT_LEN = 14 };
    bool bOffPosition;
    unsigned char cAtonType;   // 5 bits used
    bool bVirtual;
    bool bAssigned;
    unsigned char cAtonStatus;
    char cNameExt[NAME_EXT_LEN + 1];
};

struct AIS_SAR_DATA
{
    int iReserved;       // keeps fAltitude where class A keeps fRot
    float fAltitude;
};

// The class part of a station: one of these, sharing the same storage.
union AIS_CLASS_DATA
{
    AIS_CLASS_A_DATA classA;
    AIS_SART_DATA sart;
    AIS_CLASS_B_DATA classB;
    AIS_ATON_DATA aton;
    AIS_SAR_DATA sar;
};

// One AIS station, own or other, filled from the sentence library's station table:
// entry 0 for the own station (VDO), entry 1 for another station (VDM).
// The fills read the library's records: run them inside the library lock.
class CAisData : public CSensorTargetBase
{
public:
    enum { CALL_SIGN_LEN = 7 };
    static const float HEADING_NONE; // 511

    CAisData();

    void initAisData();
    void resetData();
    bool iniAisTypeData(STATION_CLASS_TYPE iClass);

    void setAisData(bool bTarget, bool bWithPos);
    void setGpsData();
    void setCompassData();
    bool assignData(const CAisData* poFrom);
    void setLatLonChecking(double dLat, double dLon);
    void setPosOk(bool bOk) { bPosOk = bOk; }
    void setTrueHeading(float fHdg) { fHeading = fHdg; }

    STATION_CLASS_TYPE iStationClass;
    bool bPosOk;
    time_t tFirstData;
    unsigned char cLastMsgId;
    unsigned char cEpfs;
    unsigned char cNavStatus;
    bool bPosAccuracy;
    bool bRaim;
    bool bDte;
    float fHeading;
    char cCallSign[CALL_SIGN_LEN + 1];
    unsigned char cShipType;
    AIS_REF_POINT_DIMENSION dimension;
    AIS_CLASS_DATA classData;
    bool bDataInit;

private:
    void resetAisFields();
    void prepareClassPart(STATION_CLASS_TYPE iClass);
};

// ETA of a message 5 as calendar time: 0 when the fields do not give a date and time
// (month 0 or above 12, day 0 or above 31, hour 24 or more, minute 60 or more). An ETA
// that lies before tNow is placed in the next year.
time_t ComputeAisEta(int iMonth, int iDay, int iHour, int iMinute, time_t tNow);

} // namespace SensorScope
