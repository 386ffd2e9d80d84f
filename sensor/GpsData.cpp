/*
 * Copies the sentence library's current GPS record into a snapshot and keeps track of how fresh it
 * is. setGpsData takes the fields that a sentence type carries, stamps the time of receipt and
 * lets refreshTime check the UTC clock; setGsvData gathers the satellite list over several
 * sentences and publishes it in gsvLast when the next cycle begins. updateGpsDataValid works the
 * other way: it clears stale flags in the library's record, from which later sentences copy them
 * into the snapshot.
 */
#include "sensor/GpsData.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/TimeText.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryLock.h"

namespace SensorScope {

const float CGpsData::SOG_NONE = 102.3f;
const float CGpsData::COG_NONE = 360.0f;
const float CGpsData::HDOP_NONE = 99.9f;

namespace {

enum GPS_SENTENCE_FMT {
    FMT_GGA = 1, FMT_GLL = 2, FMT_GBS = 3, FMT_GSA = 4, FMT_GSV = 5,
    FMT_RMC = 6, FMT_VTG = 7, FMT_ZDA = 8, FMT_DTM = 9
};

const int GSV_BLOCKS = 4;
const int USED_PRN_SLOTS = 12;
const int UTC_JUMP_SECONDS = 11;   // a jump of more than 10 s clears the validity once
const int VALIDITY_TIMEOUT = 10;   // s
const int DATUM_TIMEOUT = 30;      // s

// A port number of I62_GPS_PORTS or more selects record 0 instead of indexing past the array.
GPS_Data& record()
{
    return GpsData[CurGpsPort < I62_GPS_PORTS ? CurGpsPort : 0];
}

// The library writes its blank float (-100000) or any other impossible value into a
// blank field; the snapshot holds the sentinel of "not available" instead.
float heldSog(float fSog)
{
    return (fSog >= 0.0f && fSog < CGpsData::SOG_NONE) ? fSog : CGpsData::SOG_NONE;
}

// 360.0 passes the inclusive bound but equals the sentinel, so a course given as 360 reads as not
// available.
float heldCog(float fCog)
{
    return (fCog >= 0.0f && fCog <= CGpsData::COG_NONE) ? fCog : CGpsData::COG_NONE;
}

float heldHdop(float fHdop)
{
    return (fHdop >= 0.0f && fHdop < CGpsData::HDOP_NONE) ? fHdop : CGpsData::HDOP_NONE;
}

int satellitesUsed(const GPS_Data& rec)
{
    const int iUsed = rec.satellitesUsed;
    return iUsed < 0 ? 0 : (iUsed > USED_PRN_SLOTS ? USED_PRN_SLOTS : iUsed);
}

int gsvBlocks(const GPS_Data& rec)
{
    const int iCount = rec.gsvCount;
    return iCount < 0 ? 0 : (iCount > GSV_BLOCKS ? GSV_BLOCKS : iCount);
}

// The limit itself still counts as fresh: with 10 s, a stamp of 100 is old at 111 but not at 110.
// A stamp of 0, as after a reset, is old against any present-day clock.
bool olderThan(time_t tNow, time_t tStamp, int iSeconds)
{
    return tNow - tStamp > iSeconds;
}

} // namespace

CGpsData::CGpsData()
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    SensorInitial();
    resetFields();
}

void CGpsData::initGpsData()
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    SensorInitial();
    resetFields();
}

void CGpsData::resetFields()
{
    bTimeSentence = false;
    bDateSentence = false;
    bTimeValid = false;
    bPosValid = false;
    bGbsValid = false;
    bCogSogValid = false;
    bDatumValid = false;
    tUtcTime = 0;
    gsvInfo = SGsvInfo();
    gsvLast = SGsvInfo();
    tTimeRefresh = 0;
    tDatedTimeRefresh = 0;
    tCogSogTime = 0;
    tPosTime = 0;
    tGbsTime = 0;
    tDatumTime = 0;
    fGeoidSep = 0.0f;
    dLatitude = 91.0;
    dLongitude = 181.0;
    fCog = COG_NONE;
    fSog = SOG_NONE;
    fHdop = HDOP_NONE;
    iFixMode = 1;
}

// The cases fall through from the richest sentence to the poorest: an RMC sets the date flag,
// course and speed, then the geoid separation of a GGA, then the position of a GLL.
void CGpsData::setGpsData(int iSentenceFmt)
{
    const GPS_Data& rec = record();
    const time_t tNow = time(nullptr);
    switch (iSentenceFmt) {
    case FMT_RMC:
        bDateSentence = true;
        // When the course is not valid, the last course and speed stay in place and only the flag
        // tells that they no longer hold.
        bCogSogValid = rec.courseValid;
        if (bCogSogValid) {
            tCogSogTime = tNow;
            fCog = heldCog(rec.cogTrue);
            fSog = heldSog(rec.sogKnots);
        }
        [[fallthrough]]; // an RMC also carries what a GGA does
    case FMT_GGA:
        fGeoidSep = rec.geoidSeparation;
        [[fallthrough]];
    case FMT_GLL:
        dLatitude = rec.latitude;
        dLongitude = rec.longitude;
        bPosValid = rec.positionValid;
        // Stamped on receipt even if the position is invalid, so its age measures the silence of
        // the receiver and not the loss of a fix.
        tPosTime = tNow;
        bTimeSentence = true;
        break;
    case FMT_GBS:
        bTimeSentence = true;
        bGbsValid = rec.gbsValid;
        if (bGbsValid)
            tGbsTime = tNow;
        break;
    case FMT_GSA:
        iFixMode = static_cast<signed char>(rec.gsaFixMode);
        fHdop = heldHdop(rec.hdop);
        break;
    case FMT_VTG:
        bCogSogValid = rec.courseValid;
        if (bCogSogValid) {
            tCogSogTime = tNow;
            fCog = heldCog(rec.cogTrue);
            fSog = heldSog(rec.sogKnots);
        }
        break;
    case FMT_ZDA:
        bDateSentence = true;
        break;
    case FMT_DTM:
        bDatumValid = rec.datumReceived;
        if (bDatumValid)
            tDatumTime = tNow;
        break;
    default:
        break;
    }
    // Runs for formats not listed above too, so a GSV also brings the time up to date.
    refreshTime();
}

// The two sentence flags stay set until a reset, so after the first such sentence each later call
// reads the record's time. A jump clears the time and position flags but keeps the new time as the
// next base: 1000 to 1011 fails, then 1012 passes with a jump of 1.
void CGpsData::refreshTime()
{
    if (!bDateSentence && !bTimeSentence)
        return;
    const GPS_Data& rec = record();
    bTimeValid = rec.utcTimeValid;
    if (!bTimeValid)
        return;
    const time_t tOld = tUtcTime;
    tUtcTime = Portal::Time::ConvterYMDHMS2TimeT(rec.utcDate.year, rec.utcDate.month, rec.utcDate.day,
                                                 rec.utcTime.hour, rec.utcTime.minute, rec.utcTime.second, 0.0f);
    const int32_t iJump = static_cast<int32_t>(tUtcTime) - static_cast<int32_t>(tOld);
    if (tOld != 0 && (iJump >= UTC_JUMP_SECONDS || iJump <= -UTC_JUMP_SECONDS)) {
        bTimeValid = false;
        bPosValid = false;
        return;
    }
    // After the first dated sentence only tDatedTimeRefresh moves on, which is why
    // updateGpsDataValid wants both stamps to be old.
    if (bDateSentence)
        tDatedTimeRefresh = time(nullptr);
    else
        tTimeRefresh = time(nullptr);
}

bool CGpsData::setGsvData(int iSentenceFmt)
{
    if (iSentenceFmt != FMT_GSV)
        return false;
    // The cycle test compares with the numbers of the previous sentence, so it must come before
    // setGsvMsgNum overwrites them.
    const bool bNewCycle = setNewGsvInfo();
    if (bNewCycle) {
        storeNewGsvInfo();
    } else {
        storeGsvInfo();
    }
    setGsvMsgNum();
    return bNewCycle;
}

bool CGpsData::setNewGsvInfo()
{
    const GPS_Data& rec = record();
    const signed char cTotal = static_cast<signed char>(rec.gsvTotal);
    const signed char cNumber = static_cast<signed char>(rec.gsvNumber);
    // A cycle starts when the total changes, when one sentence is the whole list, or when the
    // number falls: after 3 of 3, a 1 of 3 opens a new one. An equal number is merged into the
    // running cycle.
    if (cTotal != gsvInfo.cTotalMsg || cTotal == 1 || cNumber < gsvInfo.cMsgNum)
        return true;
    return false;
}

void CGpsData::storeNewGsvInfo()
{
    const GPS_Data& rec = record();
    // Publish the cycle collected so far, with the in-use flags of the GSA held now.
    const int iUsed = satellitesUsed(rec);
    for (int i = 0; i < gsvInfo.cCount; ++i) {
        gsvInfo.bInUse[i] = false;
        for (int j = 0; j < iUsed; ++j) {
            if (gsvInfo.cPrn[i] > 0 && rec.usedPrn[j] == static_cast<uint8_t>(gsvInfo.cPrn[i])) {
                gsvInfo.bInUse[i] = true;
                break;
            }
        }
    }
    gsvLast = gsvInfo;

    // A new list: nothing of the previous cycle survives, so no satellite shows the SNR of
    // another.
    gsvInfo = SGsvInfo();
    gsvInfo.cInView = static_cast<signed char>(rec.satellitesInView);
    const int iBlocks = gsvBlocks(rec);
    for (int b = 0; b < iBlocks; ++b) {
        // Values that are zero or negative as a signed char are skipped, so the list holds
        // satellite numbers 1 to 127.
        if (static_cast<signed char>(rec.gsvPrn[b]) <= 0 || gsvInfo.cCount >= SGsvInfo::MAX_SATELLITES)
            continue;
        placeSatellite(gsvInfo.cCount, b);
        ++gsvInfo.cCount;
    }
}

// Merges into the running list by satellite number: a satellite seen again in the cycle updates
// its entry instead of adding a second.
void CGpsData::storeGsvInfo()
{
    const GPS_Data& rec = record();
    const int iBlocks = gsvBlocks(rec);
    for (int b = 0; b < iBlocks; ++b) {
        const signed char cPrn = static_cast<signed char>(rec.gsvPrn[b]);
        if (cPrn <= 0)
            continue;
        int iIdx = 0;
        while (iIdx < gsvInfo.cCount && gsvInfo.cPrn[iIdx] != cPrn)
            ++iIdx;
        if (iIdx == gsvInfo.cCount) {
            if (gsvInfo.cCount >= SGsvInfo::MAX_SATELLITES)
                continue; // a 25th distinct satellite of a cycle is dropped
            ++gsvInfo.cCount;
        }
        placeSatellite(iIdx, b);
    }
}

void CGpsData::placeSatellite(int iIdx, int iBlock)
{
    const GPS_Data& rec = record();
    const unsigned uElevation = rec.gsvElevation[iBlock];
    const unsigned uAzimuth = rec.gsvAzimuth[iBlock];
    const signed char cSnr = static_cast<signed char>(rec.gsvSnr[iBlock]);
    gsvInfo.cPrn[iIdx] = static_cast<signed char>(rec.gsvPrn[iBlock]);
    // A blank elevation or azimuth leaves the satellite unplaced (-1): no sky-plot symbol.
    gsvInfo.cElevation[iIdx] = uElevation <= 90 ? static_cast<signed char>(uElevation) : -1;
    gsvInfo.sAzimuth[iIdx] = uAzimuth <= 359 ? static_cast<short>(uAzimuth) : -1;
    // Outside 1 to 99 the entry keeps its SNR: 0 when it is new, the earlier reading when the
    // satellite is repeated in the cycle.
    if (cSnr > 0 && cSnr <= 99)
        gsvInfo.cSnr[iIdx] = cSnr;
}

// Must follow the store step, because storeNewGsvInfo replaces gsvInfo and with it both numbers.
void CGpsData::setGsvMsgNum()
{
    const GPS_Data& rec = record();
    gsvInfo.cTotalMsg = static_cast<signed char>(rec.gsvTotal);
    gsvInfo.cMsgNum = static_cast<signed char>(rec.gsvNumber);
}

void CGpsData::updateGpsDataValid()
{
    GPS_Data& rec = record();
    const time_t tNow = time(nullptr);
    if (olderThan(tNow, tPosTime, VALIDITY_TIMEOUT)) {
        rec.positionValid = false;
        rec.gbsReceived = false;
        rec.gbsValid = false;
        rec.gsaFixMode = 1;
        rec.modeIndicator = 'N';
    }
    if (bTimeValid && olderThan(tNow, tDatedTimeRefresh, VALIDITY_TIMEOUT)
        && olderThan(tNow, tTimeRefresh, VALIDITY_TIMEOUT))
        rec.utcTimeValid = false;
    if (bGbsValid && olderThan(tNow, tGbsTime, VALIDITY_TIMEOUT)) {
        rec.gbsReceived = false;
        rec.gbsValid = false;
    }
    if (bCogSogValid && olderThan(tNow, tCogSogTime, VALIDITY_TIMEOUT))
        rec.courseValid = false;
    if (bDatumValid) {
        if (olderThan(tNow, tDatumTime, DATUM_TIMEOUT)) {
            rec.datumReceived = false;
            rec.datumIsW84 = false;
        } else {
            rec.datumIsW84 = strncmp(rec.referenceDatum, "W84", 3) == 0;
        }
    }
    if (!bTimeValid && !bPosValid && iFixMode == 3)
        iFixMode = 1;
}

} // namespace SensorScope
