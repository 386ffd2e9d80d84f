#pragma once

#include <ctime>

namespace SensorScope {

// One list of satellites in view, built from the GSV sentences of one cycle.
// Entry i of every array describes the same satellite; only the first cCount are meaningful.
struct SGsvInfo
{
    enum { MAX_SATELLITES = 24 };

    signed char cInView = 0;    // satellites in view, from the first sentence of the cycle
    signed char cTotalMsg = 0;  // total of the last GSV sentence taken
    signed char cMsgNum = 0;    // number of the last GSV sentence taken
    signed char cCount = 0;     // satellites in the list, 0..24
    signed char cPrn[MAX_SATELLITES] = {};
    signed char cElevation[MAX_SATELLITES] = {}; // degrees; -1 = not placed (blank field)
    short sAzimuth[MAX_SATELLITES] = {};         // degrees; -1 = not placed (blank field)
    signed char cSnr[MAX_SATELLITES] = {};       // dB-Hz; 0 = none received
    bool bInUse[MAX_SATELLITES] = {};
};

// The picture of the GNSS receiver: a field-by-field snapshot of the sentence library's
// current GPS record, taken after every GPS sentence that the library stored.
//
// Locking: every member function that reads the library's records (setGpsData, setGsvData,
// updateGpsDataValid) and the copy of a snapshot must run inside the sentence library's lock.
// Copy a snapshot with the copy constructor; the default constructor and initGpsData reset
// the library's GPS records (they take the lock themselves).
class CGpsData
{
public:
    CGpsData();
    CGpsData(const CGpsData&) = default;
    CGpsData& operator=(const CGpsData&) = default;

    void initGpsData();
    void setGpsData(int iSentenceFmt);
    bool setGsvData(int iSentenceFmt);
    bool setNewGsvInfo();
    void storeNewGsvInfo();
    void storeGsvInfo();
    void setGsvMsgNum();
    void updateGpsDataValid();

    static const float SOG_NONE;   // 102.3 kn
    static const float COG_NONE;   // 360
    static const float HDOP_NONE;  // 99.9

    bool bTimeSentence;
    bool bDateSentence;
    bool bTimeValid;
    bool bPosValid;
    bool bGbsValid;
    bool bCogSogValid;
    bool bDatumValid;
    time_t tUtcTime;
    SGsvInfo gsvInfo;   // the cycle being collected
    SGsvInfo gsvLast;   // the last finished cycle: what the pages show
    time_t tTimeRefresh;
    time_t tDatedTimeRefresh;
    time_t tCogSogTime;
    time_t tPosTime;
    time_t tGbsTime;
    time_t tDatumTime;
    float fGeoidSep;
    double dLatitude;
    double dLongitude;
    float fCog;
    float fSog;
    float fHdop;
    int iFixMode;

private:
    void resetFields();
    void refreshTime();
    void placeSatellite(int iIdx, int iBlock);
};

} // namespace SensorScope
