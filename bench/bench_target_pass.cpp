// LIBS: sensor sentence Qt5::Gui
// The per-second target pass (own ship, pivots, range, bearing, CPA, TCPA) and the Other
// Vessels table update, over 500 and 2,000 targets, with the sort proxy sorted on Range as
// the page does (BENCH_NOSORT=1: unsorted). Between ticks every target moves and every report
// ages by a second, so that the position, range, bearing and report age cells of every row
// change (the worst case of a tick). No two targets share a latitude or longitude text.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryLock.h"

namespace {

GENERIC_SHIP_DATA positionReport(unsigned uMmsi, float fLat, float fLon, float fSog, float fCog)
{
    GENERIC_SHIP_DATA e;
    memset(&e, 0, sizeof(e));
    e.stationClass = uMmsi % 2 ? SensorScope::AIS_TYPE_CLASS_A : SensorScope::AIS_TYPE_CLASS_B;
    e.mmsi = uMmsi;
    e.lastMessageId = uMmsi % 2 ? 1 : 18;
    e.latitude = fLat;
    e.longitude = fLon;
    e.sog = fSog;
    e.cog = fCog;
    e.heading = fCog;
    e.statusBits = 0x400;
    return e;
}

void fillAll(SensorScope::Target::CSensorInfo& store, int iTargets, int iTick)
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    NoStation = 1;
    ShipData[0] = positionReport(211000001, 54.0f, 10.0f + iTick * 0.0001f, 8.0f, 45.0f);
    store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_VDO);
    for (int i = 0; i < iTargets; ++i) {
        const unsigned uMmsi = 200000000u + static_cast<unsigned>(i) * 7919u;
        // Steps of 0.0004 degrees (1.44 seconds of arc) set every target apart.
        const float fLat = 53.5f + static_cast<float>(i % 100) * 0.01f + static_cast<float>(i / 100) * 0.0004f +
                           iTick * 0.0001f;
        const float fLon = 9.5f + static_cast<float>(i / 100) * 0.05f + static_cast<float>(i % 100) * 0.0004f;
        ShipData[1] = positionReport(uMmsi, fLat, fLon, static_cast<float>(i % 25), static_cast<float>(i % 360));
        store.fillAisTargetData(uMmsi);
    }
}

// Report ages that differ between targets and grow by one second every tick.
void ageReports(SensorScope::Target::CSensorInfo& store, int iTick)
{
    QMutexLocker locker(store.getMutex());
    const time_t tNow = time(nullptr);
    int i = 0;
    for (const auto& target : store.getTargets())
        target.second->tLastReport = tNow - (i++ % 20) - iTick;
}

void run(int iTargets)
{
    const int iTicks = 50;
    CSensorService service;
    SensorScope::Target::CSensorInfo store(&service);
    // The cap would hold the store at its size; lifted so that any size measures growth.
    store.setTargetCap(std::max(iTargets, SensorScope::Target::CSensorInfo::DEFAULT_TARGET_CAP) + 1);
    CTargetExchangeSet table;
    if (!qEnvironmentVariableIsSet("BENCH_NOSORT"))
        table.getProxyModel()->sort(TG_ITEM_RANGE, Qt::AscendingOrder);
    fillAll(store, iTargets, 0);
    ageReports(store, 0);
    store.updateOwnVslData();
    store.updateAllTargetMeasureValue();
    table.updateExchangeSet(&store); // the first tick builds the rows

    qint64 llPassNs = 0;
    qint64 llTableNs = 0;
    std::vector<qint64> tickNs;
    for (int iTick = 1; iTick <= iTicks; ++iTick) {
        fillAll(store, iTargets, iTick);
        ageReports(store, iTick);
        QElapsedTimer timer;
        timer.start();
        store.updateOwnVslData();
        store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_AIS);
        store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_ARPA);
        store.updateAllTargetMeasureValue();
        const qint64 llAfterPass = timer.nsecsElapsed();
        table.updateExchangeSet(&store);
        const qint64 llTickNs = timer.nsecsElapsed();
        llPassNs += llAfterPass;
        llTableNs += llTickNs - llAfterPass;
        tickNs.push_back(llTickNs);
    }
    // The median tick is less swayed than the mean by other work on a loaded machine.
    std::sort(tickNs.begin(), tickNs.end());
    printf("%5d targets: pass %.3f ms, table update %.3f ms, together %.3f ms per tick (median tick %.3f ms, "
           "%d rows)\n",
           iTargets, llPassNs / 1e6 / iTicks, llTableNs / 1e6 / iTicks, (llPassNs + llTableNs) / 1e6 / iTicks,
           tickNs[tickNs.size() / 2] / 1e6, table.getGridModel()->rowCount());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // One size alone when given (for a profiler), else both.
    const int iOnly = argc > 1 ? atoi(argv[1]) : 0;
    if (iOnly > 0) {
        run(iOnly);
        return 0;
    }
    run(500);
    run(2000);
    return 0;
}
