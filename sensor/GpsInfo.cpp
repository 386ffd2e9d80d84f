/*
 * Keeps one GPS snapshot up to date and hands out copies of it. fillGpsData passes a stored
 * sentence on to CGpsData; updateGpsStatus ages the result and records the time of the last valid
 * fix, against which checkLowSignalTimeOut measures. A process-wide watch counts UTC readings that
 * differ from the given clock by 2 s or more.
 */
#include "sensor/GpsInfo.h"

#include <cstdlib>
#include <mutex>

#include "sentence/LibraryLock.h"

namespace SensorScope {
namespace Gps {

namespace {

// The clock-offset watch is process-wide and written only from the worker thread.
struct SClockWatch
{
    int iCount = 0;
    long long llReference = 0;
};

SClockWatch& clockWatch()
{
    static SClockWatch watch;
    return watch;
}

} // namespace

CGpsInfo::CGpsInfo()
    : tPosFixTime(0)
{
}

void CGpsInfo::initGpsInfo()
{
    tPosFixTime = 0;
    gpsData.initGpsData();
}

void CGpsInfo::fillGpsData(int iSentenceFmt, bool /*bCheckGpsSignal*/, bool bPlayLog)
{
    gpsData.setGpsData(iSentenceFmt);
    // Both setters get each sentence; setGsvData ignores everything but GSV.
    gpsData.setGsvData(iSentenceFmt);
    if (!bPlayLog && gpsData.bDateSentence)
        watchClockOffset(time(nullptr), gpsData.tUtcTime);
}

void CGpsInfo::syncSysTime(long long tTime)
{
    if (gpsData.bDateSentence)
        watchClockOffset(tTime, gpsData.tUtcTime);
}

void CGpsInfo::watchClockOffset(long long tNow, time_t tUtc)
{
    SClockWatch& watch = clockWatch();
    const long long llDiff = std::llabs(tNow - static_cast<long long>(tUtc));
    if (llDiff < 2) {
        watch.iCount = 0;
        return;
    }
    if (watch.iCount == 0) {
        watch.llReference = llDiff;
        watch.iCount = 1;
    } else if (llDiff < watch.llReference) {
        watch.llReference = 0;
    } else {
        ++watch.iCount;
    }
    if (watch.iCount >= 4) {
        watch.iCount = 0;
        watch.llReference = 0;
    }
}

void CGpsInfo::updatePosFixTime()
{
    tPosFixTime = time(nullptr);
}

void CGpsInfo::updateGpsStatus(bool bFixTime)
{
    gpsData.updateGpsDataValid();
    if (gpsData.bPosValid && bFixTime)
        tPosFixTime = time(nullptr);
}

bool CGpsInfo::checkLowSignalTimeOut(int iSeconds)
{
    if (gpsData.tPosTime <= 0)
        return false;
    const time_t tNow = time(nullptr);
    // With no fix recorded so far, the wait starts at this check, so the timeout runs from now and
    // not from time 0.
    if (tPosFixTime == 0) {
        tPosFixTime = tNow;
        return false;
    }
    return tNow - tPosFixTime > iSeconds;
}

CGpsData CGpsInfo::copyGpsData() const
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    // The copy is built before the guard releases the lock.
    return CGpsData(gpsData);
}

} // namespace Gps
} // namespace SensorScope
