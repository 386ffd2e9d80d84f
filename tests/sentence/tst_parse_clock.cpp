// The library clock, its settable millisecond source, the lock accessor and the reset.
#include <QtTest>

#include "sentence/GlobalRecords.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/LibraryReset.h"

#include <thread>

namespace {

// Steers the library clock from a reading the tests control: a test sets gNow, calls
// T1msTimerEvent so that the library takes up the new reading, and then checks the time and day it
// kept. Further tests check that the lock accessor gives one shared mutex and that a reset puts
// changed globals and the time back.
uint64_t gNow = 0;
uint64_t source() { return gNow; }

}  // namespace

class TestParseClock : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        I62_ResetLibrary();
        gNow = 0;
        I62_SetMillisecondSource(&source);
    }

    void advances()
    {
        gNow = 1000;
        T1msTimerEvent();  // the first advance adds the whole reading
        QCOMPARE(GetSystemTime().ms, uint64_t(1000));
        gNow = 2500;
        T1msTimerEvent();
        QCOMPARE(GetSystemTime().ms, uint64_t(2500));
        gNow = 2000;  // a source that went back adds nothing
        T1msTimerEvent();
        QCOMPARE(GetSystemTime().ms, uint64_t(2500));
    }

    void breakdownAndDayWrap()
    {
        gNow = 3 * 3600000ULL + 25 * 60000ULL + 42 * 1000ULL + 7;
        T1msTimerEvent();
        QCOMPARE(int(SysDayTime.hour), 3);
        QCOMPARE(int(SysDayTime.minute), 25);
        QCOMPARE(int(SysDayTime.second), 42);
        // From 12342007 ms this step passes midnight by 500 ms; the time restarts at 0 and the day
        // goes up by one.
        gNow = 86400000ULL + 500;  // the excess beyond the day is dropped
        T1msTimerEvent();
        QCOMPARE(GetSystemTime().ms, uint64_t(0));
        QCOMPARE(int(GetSystemTime().day), 1);
        QCOMPARE(int(SysDayTime.day), 1);
    }

    void difference_data()
    {
        QTest::addColumn<qulonglong>("fromMs");
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<qulonglong>("toMs");
        QTest::addColumn<int>("toDay");
        QTest::addColumn<float>("seconds");
        // 1000 to 11500 is 10500 ms, yet 10 is expected: the half second is not reported.
        QTest::newRow("same day") << 1000ULL << 0 << 11500ULL << 0 << 10.0f;
        QTest::newRow("next day") << 86399000ULL << 0 << 1000ULL << 1 << 2.0f;
        QTest::newRow("backwards is 0") << 5000ULL << 2 << 1000ULL << 2 << 0.0f;
    }

    void difference()
    {
        QFETCH(qulonglong, fromMs);
        QFETCH(int, fromDay);
        QFETCH(qulonglong, toMs);
        QFETCH(int, toDay);
        QFETCH(float, seconds);
        QCOMPARE(SysTimeDifference(SYSTEM_TIME{fromMs, uint16_t(fromDay)}, SYSTEM_TIME{toMs, uint16_t(toDay)}), seconds);
    }

    void user12Time()
    {
        gNow = 43200000ULL + 61000;  // 12:01:01, afternoon half
        T1msTimerEvent();
        const USER12_TIME afternoon = GetUser12Time();
        // The low 16 bits hold the seconds since noon, and the top bit marks the afternoon.
        QCOMPARE(afternoon & 0xFFFFu, 61u);
        QVERIFY(afternoon & 0x80000000u);
        IoSubInitial();
        QCOMPARE(GetSystemTime().ms, uint64_t(0));
        const USER12_TIME morning = GetUser12Time();
        QVERIFY(!(morning & 0x80000000u));
        // The morning value stands at 0 seconds, so the gap is 43200 + 61 = 43261.
        QCOMPARE(User12TimeDifference(morning, afternoon), 43261.0f);
    }

    void oneLock()
    {
        QCOMPARE(&I62_LibraryLock(), &I62_LibraryLock());
        std::lock_guard<std::mutex> guard(I62_LibraryLock());
        bool taken = true;
        // A second thread has to try, because try_lock on a std::mutex the calling thread already
        // owns is undefined. taken starts as true, so only a refused attempt passes.
        std::thread other([&taken] {
            taken = I62_LibraryLock().try_lock();
            if (taken)
                I62_LibraryLock().unlock();
        });
        other.join();
        QVERIFY(!taken);
    }

    void resetRestoresStartValues()
    {
        // These differ from the start values checked below, so a reset that skipped one would
        // show.
        GpsSource = 3;
        bEnableExtPosRule = false;
        NoStation = 7;
        gNow = 5000;
        T1msTimerEvent();
        I62_ResetLibrary();
        QCOMPARE(int(GpsSource), 1);
        QVERIFY(bEnableExtPosRule);
        QCOMPARE(NoStation, 0);
        QCOMPARE(GetSystemTime().ms, uint64_t(0));
    }
};

QTEST_APPLESS_MAIN(TestParseClock)
#include "tst_parse_clock.moc"
