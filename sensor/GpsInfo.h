#pragma once

#include "sensor/GpsData.h"

namespace SensorScope {
namespace Gps {

// Entry point of the GPS snapshot: the device link object owns one and feeds it from the
// sentence handler.
//
// Locking (sentence library lock, see sentence library):
// - fillGpsData, updateGpsStatus, checkLowSignalTimeOut and getGpsData run on the worker
//   inside the library lock, which the caller holds.
// - initGpsInfo and copyGpsData take the library lock themselves: call them without it
//   (GUI thread).
class CGpsInfo
{
public:
    CGpsInfo();

    void initGpsInfo();
    void fillGpsData(int iSentenceFmt, bool bCheckGpsSignal, bool bPlayLog);
    void syncSysTime(long long tTime);
    void updatePosFixTime();
    void updateGpsStatus(bool bFixTime);
    bool checkLowSignalTimeOut(int iSeconds);

    // The live snapshot; read it only while holding the library lock.
    const CGpsData& getGpsData() const { return gpsData; }
    // A consistent copy for the GUI thread, taken under the library lock.
    CGpsData copyGpsData() const;

private:
    static void watchClockOffset(long long tNow, time_t tUtc);

    CGpsData gpsData;
    time_t tPosFixTime;
};

} // namespace Gps
} // namespace SensorScope
