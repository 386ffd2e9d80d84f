// Target store: fills keyed by MMSI, the per-second pass (range, bearing, CPA, TCPA), reset,
// and fills from a second thread while the pass and the table update run.

#include <QtTest>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "SensorTestSupport.h"
#include "StationFixture.h"
#include "TestLog.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"

using SensorScope::Target::CSensorInfo;
using SensorScope::Target::CTargetMetaData;
using SensorTest::placeStation;
using SensorTest::positionReport;

namespace {

const int CLASS_A = SensorScope::AIS_TYPE_CLASS_A;
const int CLASS_B = SensorScope::AIS_TYPE_CLASS_B;

// A service whose measurement is not available, as the geodesic routines report it.
class CFailingService : public CSensorService
{
public:
    // Only the three output fields are written and both positions are ignored. The negative range
    // is the failure signal; the store has to turn it into its own sentinels, as
    // unavailableRangeKeepsSentinels() checks, rather than pass the -1 bearings on.
    void calMeasureValue(Unit::SVectorValueF* poVector, CTargetMetaData*, Unit::SPointG2dD*, Unit::SPointG2dD*) override
    {
        poVector->fRange = -1.0f;
        poVector->fBearing = -1.0f;
        poVector->fBearing2 = -1.0f;
    }
};

// Nautical miles per degree of longitude at a latitude on the flat grid of the CPA routine,
// from the great-circle arc of one degree (111.12 km per degree, 1.852 km per NM).
double lonScale(double dLatDeg)
{
    const double dLat = dLatDeg * M_PI / 180.0;
    // Spherical law of cosines for two points on the same parallel, one degree of longitude apart.
    // At the equator it gives 1 degree, so 60 NM; at 10 degrees the arc is about 0.985 degrees, so
    // about 59.09 NM.
    const double dArc = std::acos(std::cos(M_PI / 180.0) * std::cos(dLat) * std::cos(dLat) + std::sin(dLat) * std::sin(dLat));
    return dArc * 180.0 / M_PI * 111.12 / 1.852;
}

} // namespace

// Drives a CSensorInfo through the steps it sees in use: a report is placed in the library's
// shared records, a fill copies it into the own station or into the target keyed by MMSI, and
// pass() then derives pivots, range, bearing, CPA and TCPA, which the tests read back. Two locks
// are involved: I62_LibraryLock() guards the library records from placing to filling, and the
// store's own mutex guards the target map. Most expectations are sentinels or worked values with a
// tolerance; the last test runs fills and passes on two threads at once.
class TestTargetStore : public QObject
{
    Q_OBJECT

private:
    static void fillOwn(CSensorInfo& store, const GENERIC_SHIP_DATA& e, int iListener = SensorScope::SENSOR_I62_LISTENER_VDO)
    {
        // One lock spans placing and filling, so no other thread can replace the library's record
        // between the two calls. It is a plain std::mutex and not recursive: calling this helper
        // with the lock already held would deadlock.
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        placeStation(e, false);
        store.fillAisOwnData(iListener);
    }

    static void fillTarget(CSensorInfo& store, const GENERIC_SHIP_DATA& e)
    {
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        // The true flag places the report as another station's, where fillOwn() passes false for
        // own ship. The fill afterwards gets nothing but the MMSI, so the report has to be in the
        // library's records before it is called.
        placeStation(e, true);
        store.fillAisTargetData(static_cast<unsigned>(e.mmsi));
    }

    // One round of the per-second work, without its timer. The sequence matters: own vessel first,
    // then the pivots of the AIS and ARPA targets, and the measurements last, because they work
    // from the positions prepared before them. Fills alone leave range and CPA untouched until
    // this runs.
    static void pass(CSensorInfo& store)
    {
        store.updateOwnVslData();
        store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_AIS);
        store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_ARPA);
        store.updateAllTargetMeasureValue();
    }

    static CTargetMetaData* record(CSensorInfo& store, unsigned uMmsi)
    {
        // The mutex covers the lookup only. The returned pointer outlives the lock and is good
        // just as long as the record stays in the store, so it must not be kept across a reset, an
        // eviction or an inspection, nor used while another thread fills.
        QMutexLocker locker(store.getMutex());
        return store.getTargets().at(uMmsi);
    }

    static const SensorScope::Target::CTargetAisData& target(CSensorInfo& store, unsigned uMmsi)
    {
        QMutexLocker locker(store.getMutex());
        // A reference into the live record, not a copy: later fills and passes show through it,
        // and it dangles once the target is removed.
        return *store.getTargets().at(uMmsi)->pAisData;
    }

    // Keys come in the map's iteration order, which the expected lists rely on being ascending by
    // MMSI.
    static QList<unsigned> keysOf(CSensorInfo& store)
    {
        QMutexLocker locker(store.getMutex());
        QList<unsigned> keys;
        for (const auto& entry : store.getTargets())
            keys << entry.first;
        return keys;
    }

private slots:
    // The log has to be on before the first test, since capHoldsUnderAFlood() counts its lines. A
    // failed check here makes Qt Test skip the remaining tests.
    void initTestCase() { QVERIFY(TestLog::enableInTempDir()); }
    // Qt Test calls this before each test function and again before each data row, so no station
    // placed by one row is still in the library for the next.
    void init() { SensorTest::resetLibrary(); }

    void ownStationFills()
    {
        // The store keeps working with the service through this pointer, so the service is
        // declared first and thereby destroyed last.
        CSensorService service;
        CSensorInfo store(&service);
        QVERIFY(!store.getOwnStation());
        QCOMPARE(store.getSourceMask(), 0);
        fillOwn(store, positionReport(211000001, CLASS_B, 54.0f, 10.0f, 5.0f, 90.0f));
        QVERIFY(store.getOwnStation());
        QCOMPARE(store.getSourceMask(), 0x100);
        QCOMPARE(store.getOwnStation()->pAisData->uId, 211000001u);
        QCOMPARE(store.getOwnStation()->pAisData->dLatitude, 54.0);
        {
            // A heading alone arrives: the fill must update fHeading and add its bit, 0x100
            // becoming 0x110, while the latitude from the earlier position report stays at 54. The
            // block releases the library lock at its end.
            std::lock_guard<std::mutex> lock(I62_LibraryLock());
            EXTGnssData.headingTrue = 123.0f;
            EXTGnssData.headingTrueValid = true;
            store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_HDT);
        }
        QCOMPARE(store.getSourceMask(), 0x110);
        QCOMPARE(store.getOwnStation()->pAisData->fHeading, 123.0f);
        QCOMPARE(store.getOwnStation()->pAisData->dLatitude, 54.0);
        {
            std::lock_guard<std::mutex> lock(I62_LibraryLock());
            store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_GBS_ZDA);
            store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_RADAR);
            store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_GSV);
        }
        // Source bits accumulate and are not replaced: the three fills above add 0x1001 between
        // them to the 0x110 already set.
        QCOMPARE(store.getSourceMask(), 0x1111);
    }

    void targetFillsKeyedByMmsi()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillTarget(store, positionReport(333, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(111, CLASS_A, 2.0f, 2.0f, 2.0f, 2.0f));
        const CTargetMetaData* poFirst = nullptr;
        {
            // The address is noted under a lock of its own scope, which is released before the
            // next fills need the store. It is compared further down to prove that a repeated
            // report does not allocate a new record.
            QMutexLocker locker(store.getMutex());
            poFirst = store.getTargets().at(111);
        }
        fillTarget(store, positionReport(111, CLASS_A, 3.0f, 3.0f, 3.0f, 3.0f));
        fillTarget(store, positionReport(222, CLASS_B, 4.0f, 4.0f, 4.0f, 4.0f));
        QMutexLocker locker(store.getMutex());
        const CSensorInfo::TargetMap& targets = store.getTargets();
        // Four fills but three records, because 111 reported twice. The fills came as 333, 111,
        // 111, 222, so the sorted key list below also shows that arrival order has no influence.
        QCOMPARE(int(targets.size()), 3);
        QList<unsigned> keys;
        for (const auto& entry : targets)
            keys << entry.first;
        QCOMPARE(keys, QList<unsigned>({111, 222, 333}));
        QCOMPARE(targets.at(111), poFirst); // updated in place
        QCOMPARE(targets.at(111)->pAisData->dLatitude, 3.0);
        QCOMPARE(targets.at(111)->uColor, CTargetMetaData::COLOR_AIS);
        QCOMPARE(store.getSourceMask(), 0); // other stations add no source bit
    }

    // At the cap a new station replaces the one with the oldest report; below it, and for a
    // station already held, nothing is replaced.
    void capReplacesOldestReport_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<QList<int>>("ages");  // seconds since the report of MMSI 101, 102, ...
        QTest::addColumn<unsigned>("newMmsi");
        QTest::addColumn<QList<unsigned>>("kept");
        // Three stations are held with room for a fourth, so even the one 90 s old stays.
        QTest::newRow("below the cap") << 4 << QList<int>{30, 90, 10} << 900u << QList<unsigned>{101, 102, 103, 900};
        QTest::newRow("oldest replaced") << 3 << QList<int>{30, 90, 10} << 900u << QList<unsigned>{101, 103, 900};
        // The newcomer has the lowest MMSI of all, so this row tells replacement by age from
        // replacement by position in the map: 103 goes because it is 90 s old, and 100 takes the
        // first place.
        QTest::newRow("oldest is the last") << 3 << QList<int>{30, 10, 90} << 100u << QList<unsigned>{100, 101, 102};
        QTest::newRow("tie: lowest MMSI") << 3 << QList<int>{50, 50, 50} << 900u << QList<unsigned>{102, 103, 900};
        // 102 is both the oldest and the one reporting. It is updated in place, so a full store
        // loses nobody.
        QTest::newRow("known station") << 3 << QList<int>{30, 90, 10} << 102u << QList<unsigned>{101, 102, 103};
        QTest::newRow("cap 1") << 1 << QList<int>{5} << 900u << QList<unsigned>{900};
        // Four are held when the cap drops to 2. The new station needs one of the two places, so
        // 102 (90 s), 104 (60 s) and 101 (30 s) all go and only 103 (10 s) stays beside it.
        QTest::newRow("cap lowered: trimmed to it") << 2 << QList<int>{30, 90, 10, 60} << 900u << QList<unsigned>{103, 900};
    }
    void capReplacesOldestReport()
    {
        QFETCH(int, cap);
        QFETCH(QList<int>, ages);
        QFETCH(unsigned, newMmsi);
        QFETCH(QList<unsigned>, kept);
        CSensorService service;
        CSensorInfo store(&service);
        QCOMPARE(store.getTargetCap(), CSensorInfo::DEFAULT_TARGET_CAP);
        // Read once, so that the ages differ by exactly the seconds in the row even if the clock
        // ticks during the loop; the tie row depends on that.
        const time_t tNow = time(nullptr);
        for (int i = 0; i < ages.size(); ++i) {
            const unsigned uMmsi = 101u + unsigned(i);
            fillTarget(store, positionReport(uMmsi, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
            // Overwrites the time the fill has just stamped. The cap is still at its default here
            // and is lowered only after the loop, so these fills cannot evict one another.
            record(store, uMmsi)->tLastReport = tNow - ages[i];
        }
        store.setTargetCap(cap);
        QCOMPARE(store.getTargetCap(), cap);
        fillTarget(store, positionReport(newMmsi, CLASS_B, 2.0f, 2.0f, 2.0f, 2.0f));
        QCOMPARE(keysOf(store), kept);
        // The newcomer must carry its own report, latitude 2.0 and not the 1.0 of the stations
        // before it. In the known-station row this proves that the old record was refreshed.
        QCOMPARE(target(store, newMmsi).dLatitude, 2.0);
        // The pass and the table run over what is left.
        pass(store);
        CTargetExchangeSet table;
        table.updateExchangeSet(&store);
        QCOMPARE(table.getGridModel()->rowCount(), kept.size());
    }

    void capForgetsReplacedHeldTarget()
    {
        CSensorService service;
        CSensorInfo store(&service);
        store.setTargetCap(2);
        fillTarget(store, positionReport(101, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(102, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        // Ages 101 so that it is the one to be evicted, then makes it the held target.
        record(store, 101)->tLastReport -= 100;
        store.updateHolderTarget(record(store, 101), time(nullptr));
        QVERIFY(store.getHeldTarget());
        fillTarget(store, positionReport(103, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        // The held target is a pointer to a record. If eviction did not clear it, it would point
        // at a destroyed station.
        QVERIFY(!store.getHeldTarget());
        QCOMPARE(keysOf(store), QList<unsigned>({102, 103}));
        store.setTargetCap(0);
        // A cap of 0 is raised to 1, so there is always room for the station being filled.
        QCOMPARE(store.getTargetCap(), 1);
    }

    // A sender inventing MMSIs: the store stays at its cap, and the replacements are logged
    // once, not once per station.
    void capHoldsUnderAFlood()
    {
        CSensorService service;
        CSensorInfo store(&service);
        // The log is shared by the whole run and the cap tests before this one also evict
        // stations, so only the difference is meaningful.
        const int before = TestLog::count("stations held: MMSI");
        for (unsigned i = 0; i < unsigned(CSensorInfo::DEFAULT_TARGET_CAP) + 500u; ++i)
            fillTarget(store, positionReport(300000000u + i, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        {
            QMutexLocker locker(store.getMutex());
            QCOMPARE(int(store.getTargets().size()), CSensorInfo::DEFAULT_TARGET_CAP);
            // The last index of the loop is the cap plus 499. Finding that station shows that
            // newcomers are let in at the cap, not merely turned away.
            QCOMPARE(store.getTargets().count(300000000u + unsigned(CSensorInfo::DEFAULT_TARGET_CAP) + 499u), size_t(1));
        }
        QCOMPARE(TestLog::count("stations held: MMSI") - before, 1);
    }

    void ownVdoIsNotAnotherStation()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(244000001, CLASS_B, 52.0f, 4.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(244000002, CLASS_A, 52.1f, 4.0f, 1.0f, 1.0f));
        QMutexLocker locker(store.getMutex());
        QCOMPARE(int(store.getTargets().size()), 1);
        // Own ship's report goes to the own station record only; in the target map it would show
        // up as a target at zero range.
        QCOMPARE(store.getTargets().count(244000001), size_t(0));
        QCOMPARE(store.getOwnStation()->pAisData->uId, 244000001u);
    }

    void stationChangingClass()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillTarget(store, positionReport(555, CLASS_B, 1.0f, 1.0f, 1.0f, 1.0f));
        QCOMPARE(target(store, 555).iStationClass, CLASS_B);
        fillTarget(store, positionReport(555, CLASS_A, 1.5f, 1.0f, 1.0f, 1.0f));
        // The key is the MMSI alone, so a change of class rewrites the record instead of adding a
        // second one. The position check below makes sure the newer report was taken along with
        // its class.
        QCOMPARE(target(store, 555).iStationClass, CLASS_A);
        QCOMPARE(target(store, 555).dLatitude, 1.5);
        QMutexLocker locker(store.getMutex());
        QCOMPARE(int(store.getTargets().size()), 1);
    }

    void rangeAndBearing_data()
    {
        QTest::addColumn<double>("ownLat");
        QTest::addColumn<double>("ownLon");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("bearing");
        // Geodesic reference values on WGS-84.
        QTest::newRow("east along 10N") << 10.0 << 0.0 << 10.0 << 1.0 << 59.20 << 89.91;
        QTest::newRow("north from equator") << 0.0 << 0.0 << 1.0 << 0.0 << 59.71 << 0.0;
        QTest::newRow("channel") << 50.0 << -1.0 << 51.0 << 1.0 << 97.35 << 51.14;
        // The mirror image of the first row, 360 - 89.91 = 270.09. A signed result of -89.91 would
        // fail.
        QTest::newRow("west: bearing kept in 0..360") << 10.0 << 1.0 << 10.0 << 0.0 << 59.20 << 270.09;
        // The raw longitude difference is 359 degrees, the real one a single degree, so the result
        // must equal the first row.
        QTest::newRow("across the antimeridian") << 10.0 << 179.5 << 10.0 << -179.5 << 59.20 << 89.91;
    }

    void rangeAndBearing()
    {
        QFETCH(double, ownLat);
        QFETCH(double, ownLon);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, range);
        QFETCH(double, bearing);
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, float(ownLat), float(ownLon), 0.0f, 0.0f));
        fillTarget(store, positionReport(2, CLASS_A, float(lat), float(lon), 0.0f, 0.0f));
        pass(store);
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        QVERIFY2(std::fabs(data.fRange - range) < 0.02, qPrintable(QString::number(data.fRange)));
        // A plain difference without wrapping at 360: in the row heading due north a result of
        // 359.99 would fail, so the bearing has to come out near 0.
        QVERIFY2(std::fabs(data.fBearing - bearing) < 0.05, qPrintable(QString::number(data.fBearing)));
        QCOMPARE(data.fBearing2, data.fBearing);
    }

    void cpaAndTcpa_data()
    {
        QTest::addColumn<double>("ownLat");
        QTest::addColumn<double>("ownLon");
        QTest::addColumn<float>("ownCog");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<float>("cog");
        QTest::addColumn<double>("cpa");
        QTest::addColumn<double>("tcpa");
        // Head-on at 10 kn each: closing at 20 kn over the grid distance.
        QTest::newRow("head-on at the equator") << 0.0 << 0.0 << 90.f << 0.0 << 1.0 << 270.f << 0.0 << 180.0;
        // About 59.09 NM closed at 20 kn takes 2.95 h, or 177.3 min. TCPA is in minutes.
        QTest::newRow("head-on at 10N") << 10.0 << 0.0 << 90.f << 10.0 << 1.0 << 270.f << 0.0
                                       << lonScale(10.0) / 20.0 * 60.0;
        QTest::newRow("across the antimeridian") << 10.0 << 179.5 << 90.f << 10.0 << -179.5 << 270.f << 0.0
                                                << lonScale(10.0) / 20.0 * 60.0;
        // Same course and speed: no relative motion, the CPA is the present distance.
        QTest::newRow("parallel") << 0.0 << 0.0 << 0.f << 0.0 << 1.0 << 0.f << 60.0 << 0.0;
        // Drawing apart: the closest point lies in the past.
        QTest::newRow("diverging") << 0.0 << 0.0 << 270.f << 0.0 << 1.0 << 90.f << 0.0 << -180.0;
    }

    void cpaAndTcpa()
    {
        QFETCH(double, ownLat);
        QFETCH(double, ownLon);
        QFETCH(float, ownCog);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(float, cog);
        QFETCH(double, cpa);
        QFETCH(double, tcpa);
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, float(ownLat), float(ownLon), 10.0f, ownCog));
        fillTarget(store, positionReport(2, CLASS_A, float(lat), float(lon), 10.0f, cog));
        pass(store);
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        // The grid distance is checked to 0.05 NM and the time to half a minute, which leaves room
        // for float positions and rounding.
        QVERIFY2(std::fabs(data.fCpa - cpa) < 0.05, qPrintable(QString::number(data.fCpa)));
        QVERIFY2(std::fabs(data.fTcpa - tcpa) < 0.5, qPrintable(QString::number(data.fTcpa)));
    }

    void notMeasuredWithoutPositions()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillTarget(store, positionReport(2, CLASS_A, 50.0f, 1.0f, 5.0f, 5.0f));
        pass(store); // no own station yet
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        // The values of a target that has not been measured: -1 for range and CPA, 361 for both
        // bearings, both outside what a measurement can give. TCPA has no such marker, 0 being a
        // valid time, so a reader must look at fCpa first.
        QCOMPARE(data.fRange, -1.0f);
        QCOMPARE(data.fBearing, 361.0f);
        QCOMPARE(data.fBearing2, 361.0f);
        QCOMPARE(data.fCpa, -1.0f);
        QCOMPARE(data.fTcpa, 0.0f);

        fillOwn(store, positionReport(1, CLASS_B, 50.0f, 0.0f, 5.0f, 5.0f));
        // 91 and 181 degrees are the AIS values for a position that is not available. Own ship is
        // known by now, so it is the target's position alone that prevents the measurement.
        fillTarget(store, positionReport(2, CLASS_A, 91.0f, 181.0f, 5.0f, 5.0f));
        pass(store);
        QCOMPARE(target(store, 2).fRange, -1.0f);
        QCOMPARE(target(store, 2).fBearing, 361.0f);
        QCOMPARE(target(store, 2).fCpa, -1.0f);
    }

    void unknownOwnSpeedMeasuresButGivesNoCpa()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 10.0f, 0.0f, -1.0f, 90.0f)); // SOG held as 102.3
        fillTarget(store, positionReport(2, CLASS_A, 10.0f, 1.0f, 10.0f, 270.0f));
        pass(store);
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        // Range and bearing need only the two positions; CPA also needs both velocities. The
        // missing speed must therefore disable the CPA alone, and 102.3 must not enter the
        // calculation as real knots.
        QVERIFY(std::fabs(data.fRange - 59.20) < 0.02);
        QCOMPARE(data.fCpa, -1.0f);
        QCOMPARE(data.fTcpa, 0.0f);
    }

    void unavailableRangeKeepsSentinels()
    {
        CFailingService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 10.0f, 0.0f, 5.0f, 90.0f));
        fillTarget(store, positionReport(2, CLASS_A, 10.0f, 1.0f, 5.0f, 270.0f));
        pass(store);
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        QCOMPARE(data.fRange, -1.0f);
        // The service delivered -1 as bearing, and the store must still show 361, its own mark for
        // an unknown bearing.
        QCOMPARE(data.fBearing, 361.0f);
        QCOMPARE(data.fBearing2, 361.0f);
    }

    void nearlyAntipodalIsNotAvailable()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 0.0f, 0.0f, 5.0f, 90.0f));
        // The target lies about 0.58 degrees from the point opposite own ship. Iterative geodesic
        // solutions may fail to converge there, which is why both outcomes are accepted below.
        fillTarget(store, positionReport(2, CLASS_A, 0.5f, 179.7f, 5.0f, 270.0f));
        pass(store);
        const SensorScope::Target::CTargetAisData& data = target(store, 2);
        // Either a real distance near half the globe or "not available"; never a 0 NM target.
        if (data.fRange < 0.0f) {
            QCOMPARE(data.fBearing, 361.0f);
            QCOMPARE(data.fBearing2, 361.0f);
        } else {
            // Roughly 179.4 degrees of arc at 60 NM each is about 10765 NM, so 10000 leaves a wide
            // margin and still rules out a collapsed result.
            QVERIFY(data.fRange > 10000.0f);
        }
    }

    void ownVesselFollowsOwnStation()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(7, CLASS_B, 12.0f, 13.0f, 4.0f, 40.0f));
        pass(store);
        QMutexLocker locker(store.getMutex());
        const CTargetMetaData& own = store.getOwnVsl();
        QCOMPARE(own.pAisData->uId, 7u);
        QCOMPARE(own.ptPivot.dLat, 12.0);
        QCOMPARE(own.ptPivot.dLon, 13.0);
        // The report time is carried over with the position, so the own vessel ages exactly as the
        // station it follows.
        QCOMPARE(own.tLastReport, store.getOwnStation()->tLastReport);
        QCOMPARE(own.ptScreen[0].iX, 999999999);
    }

    void resetEmptiesTheStore()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 12.0f, 13.0f, 4.0f, 40.0f));
        fillTarget(store, positionReport(2, CLASS_A, 12.1f, 13.0f, 4.0f, 40.0f));
        pass(store);
        // Targets and source bits go, but the own station record survives. Its last position is
        // kept with bPosOk cleared, while identity and speed fall back to their unknown values, so
        // the coordinates serve as a last known place and not as a fix.
        store.reset();
        QMutexLocker locker(store.getMutex());
        QVERIFY(store.getTargets().empty());
        QCOMPARE(store.getSourceMask(), 0);
        const SensorScope::Target::CTargetAisData& own = *store.getOwnStation()->pAisData;
        QCOMPARE(own.dLatitude, 12.0);
        QCOMPARE(own.dLongitude, 13.0);
        QVERIFY(!own.bPosOk);
        QCOMPARE(own.uId, 1000000000u);
        QCOMPARE(own.fSog, 102.3f);
    }

    void resetWithoutValidOwnPosition()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 91.0f, 181.0f, 4.0f, 40.0f));
        store.reset();
        QMutexLocker locker(store.getMutex());
        // With no valid position to keep, the not-available pair must come through the reset
        // unchanged.
        QCOMPARE(store.getOwnStation()->pAisData->dLatitude, 91.0);
        QCOMPARE(store.getOwnStation()->pAisData->dLongitude, 181.0);
    }

    void pivotMovesToHullCentre_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("east");
        // Antenna 80 m from the bow of a 100 m hull, centred: the centre lies 30 m ahead.
        QTest::newRow("heading north") << 0 << 30.0 << 0.0;
        QTest::newRow("heading east") << 90 << 0.0 << 30.0;
        QTest::newRow("heading south") << 180 << -30.0 << 0.0;
    }

    void pivotMovesToHullCentre()
    {
        QFETCH(int, course);
        QFETCH(double, north);
        QFETCH(double, east);
        SensorScope::Target::CTargetNavi navi;
        // The first two values run from the antenna to bow and stern, the other two to the sides.
        // With 5 m on either side there is no sideways shift: half of 100 m is 50 m, and 80 - 50 =
        // 30 m ahead.
        SensorScope::AIS_REF_POINT_DIMENSION dim = {80.0f, 20.0f, 5.0f, 5.0f, 0};
        Unit::SPointG2dD pos;
        pos.dLat = 60.0;
        pos.dLon = 5.0;
        navi.updatePivotPos(dim, course, pos);
        // Works out at 111120 m per degree of latitude, so the 30 m shift north is 0.00027
        // degrees.
        const double dMetresPerDegLat = 1.0 / (0.00899928 * 0.001);
        QVERIFY(std::fabs((navi.ptPivot.dLat - 60.0) * dMetresPerDegLat - north) < 0.01);
        // A degree of longitude shrinks with the cosine of the latitude, 0.5 at 60 degrees, so 30
        // m east must be 0.00054 degrees. The high latitude makes a forgotten cosine show up as a
        // factor of two.
        QVERIFY(std::fabs((navi.ptPivot.dLon - 5.0) * dMetresPerDegLat * std::cos(60.0 * M_PI / 180.0) - east) < 0.01);
        // Without a hull size, or without a position, the pivot is the position.
        navi.updatePivotPos(SensorScope::AIS_REF_POINT_DIMENSION(), course, pos);
        QCOMPARE(navi.ptPivot.dLat, 60.0);
        pos.dLat = 91.0;
        pos.dLon = 181.0;
        navi.updatePivotPos(dim, course, pos);
        QCOMPARE(navi.ptPivot.dLat, 91.0);
        QCOMPARE(navi.ptPivot.dLon, 181.0);
    }

    void lostTargetsAreInspectedAway()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillTarget(store, positionReport(10, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(20, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(30, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        {
            QMutexLocker locker(store.getMutex());
            // Back-dating replaces waiting. 301 s is enough to be lost but not to be deleted, and
            // 601 s is enough for deletion.
            store.getTargets().at(20)->tLastReport -= 301; // lost
            store.getTargets().at(30)->tLastReport -= 601; // to be deleted
        }
        // Selecting by MMSI makes 30 the held target, which sets up the last check of this test.
        QVERIFY(store.queryTargetAis(0, 999999999, 999999999, 30));
        QCOMPARE(store.getHeldTarget(), record(store, 30));
        // This step only sets flags: 30 is marked for deletion but still in the map.
        // doAisTargetsInspection() removes what is marked, so it has to run after it.
        store.updateAllTargetNaviStatusFlag(0);
        {
            QMutexLocker locker(store.getMutex());
            const CSensorInfo::TargetMap& targets = store.getTargets();
            QVERIFY(!targets.at(10)->naviStatus.bLost);
            QVERIFY(targets.at(10)->pAisData->bPosOk);
            QVERIFY(targets.at(20)->naviStatus.bLost);
            QVERIFY(!targets.at(20)->naviStatus.bDelete);
            QVERIFY(!targets.at(20)->pAisData->bPosOk);
            QVERIFY(targets.at(30)->naviStatus.bDelete);
        }
        store.doAisTargetsInspection();
        QVERIFY(!store.checkTargetExist(30));
        QVERIFY(store.checkTargetExist(20));
        QVERIFY(!store.getHeldTarget()); // the held target went with its record
    }

    void dangerFlag()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 0.0f, 0.0f, 10.0f, 90.0f));
        // Nearly head-on (CPA 0.1 NM) 2 NM away: TCPA 6 min, above the 5 min limit; at 1 NM
        // 3 min, below it.
        fillTarget(store, positionReport(2, CLASS_A, 0.1f / 60.0f, 2.0f / 60.0f, 10.0f, 270.0f));
        pass(store);
        store.updateAllTargetNaviStatusFlag(0);
        // The CPA is already small enough, so only the time keeps the flag at 0: 2 NM at 20 kn is
        // 6 min.
        QCOMPARE(record(store, 2)->naviStatus.iMotion, 0);
        fillTarget(store, positionReport(2, CLASS_A, 0.1f / 60.0f, 1.0f / 60.0f, 10.0f, 270.0f));
        pass(store);
        QVERIFY(target(store, 2).fTcpa < 5.0f);
        QVERIFY(target(store, 2).fCpa > 0.05f && target(store, 2).fCpa < 0.25f);
        store.updateAllTargetNaviStatusFlag(0);
        QCOMPARE(record(store, 2)->naviStatus.iMotion, 1);
        // Now on own ship's course at own ship's speed, there is no relative motion, and the CPA
        // becomes the present distance of about 1 NM instead of 0.1.
        fillTarget(store, positionReport(2, CLASS_A, 0.1f / 60.0f, 1.0f / 60.0f, 10.0f, 90.0f)); // turned away
        pass(store);
        store.updateAllTargetNaviStatusFlag(0);
        QCOMPARE(record(store, 2)->naviStatus.iMotion, -1); // shown once as ended
        // The -1 lasts for a single update: the flag runs 1, -1, 0, so a caller that skips an
        // update misses the end of the danger.
        store.updateAllTargetNaviStatusFlag(0);
        QCOMPARE(record(store, 2)->naviStatus.iMotion, 0);
    }

    void steeringInfo()
    {
        CSensorService service;
        CSensorInfo store(&service);
        fillOwn(store, positionReport(1, CLASS_B, 10.0f, 0.0f, 10.0f, 90.0f));
        pass(store);
        Unit::SPointG2dD from;
        from.dLat = 10.5;
        from.dLon = 0.0;
        Unit::SPointG2dD to;
        to.dLat = 10.5;
        to.dLon = 1.0;
        // Own ship lies half a degree south of the start of an eastward leg along 10.5 N. The
        // waypoint is therefore to the north-east, about 66 NM off, and farther than the leg is
        // long.
        store.updateNaviSteeringInfo(&from, to, 10.0f);
        QVERIFY(store.getSteerRange() > 59.0f);
        QVERIFY(store.getSteerBearing() > 0.0f && store.getSteerBearing() < 90.0f);
        QVERIFY(std::fabs(store.getXte() - 30.0f) < 0.5f); // half a degree of latitude off the leg
        // Time to go is in seconds: range over the 10 kn passed in, times 3600. The tolerance of 2
        // s allows for the whole-second result.
        QVERIFY(std::fabs(store.getTimeToGo() - store.getSteerRange() / 10.0f * 3600.0f) < 2.0f);
        QCOMPARE(store.getTimeToGoExt() - store.getTimeToGo(), 3600LL);
    }

    void fillsFromSecondThread()
    {
        CSensorService service;
        CSensorInfo store(&service);
        // Everything the worker captures by reference is declared before the thread, so it is
        // still alive when the worker is joined.
        CTargetExchangeSet table;
        std::atomic<bool> bStop(false);
        std::atomic<int> iFills(0);
        std::thread worker([&]() {
            unsigned uRound = 0;
            while (!bStop.load()) {
                // The lock is held for a whole round, target and own ship together. fillTarget()
                // and fillOwn() cannot be used here because they take the same non-recursive lock
                // themselves.
                std::lock_guard<std::mutex> lock(I62_LibraryLock());
                // The stations repeat every 300 rounds, so existing records are updated as well as
                // new ones added.
                const unsigned uMmsi = 200000000u + (uRound % 300);
                const float fLat = 50.0f + static_cast<float>(uRound % 100) * 0.001f;
                placeStation(positionReport(uMmsi, uRound % 2 ? CLASS_A : CLASS_B, fLat, 1.0f, 8.0f, 45.0f), true);
                store.fillAisTargetData(uMmsi);
                placeStation(positionReport(211000001, CLASS_B, 50.0f, 0.9f, 6.0f, 90.0f), false);
                store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_VDO);
                ++uRound;
                iFills.fetch_add(1);
            }
        });
        // Goes on until both sides have done 3000 rounds, so a slowly scheduled worker still gets
        // its share. No QVERIFY or QCOMPARE may stand between the start of the thread and the
        // join: it would return early and destroy a joinable std::thread, which ends the program.
        for (int i = 0; i < 3000 || iFills.load() < 3000; ++i) {
            pass(store);
            table.updateExchangeSet(&store);
            if (i % 500 == 499)
                store.reset();
        }
        bStop.store(true);
        // Once the worker has ended, the store no longer changes. The closing pass and table
        // update then see its final state, and only so can the row count be compared with the
        // number of targets.
        worker.join();
        pass(store);
        table.updateExchangeSet(&store);
        QMutexLocker locker(store.getMutex());
        QCOMPARE(table.getGridModel()->rowCount(), int(store.getTargets().size()));
        // A record filled from another station's data would carry an id that differs from its key.
        for (const auto& entry : store.getTargets())
            QCOMPARE(entry.second->pAisData->uId, entry.first);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here for
// the slots to be found and linked.
QTEST_MAIN(TestTargetStore)
#include "tst_target_store.moc"
