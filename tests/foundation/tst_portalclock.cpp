#include <QDateTime>
#include <QtTest>

#include <chrono>
#include <thread>

#include "foundation/PortalClock.h"

class TestPortalClock : public QObject
{
    Q_OBJECT

private slots:
    void firstCallAnchorsAtWholeSecond();
    void neverRunsBackwards();
    void countsRealMilliseconds();
    void sleepWaitsAtLeastTheTime_data();
    void sleepWaitsAtLeastTheTime();
    void sameClockOnAllThreads();
};

void TestPortalClock::firstCallAnchorsAtWholeSecond()
{
    // Must run first: the anchor is taken at the first call of the process.
    const qint64 llWallMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 llFirst = Portal::Time::Clock();
    QVERIFY2(llFirst >= 0 && llFirst <= 999, QByteArray::number(llFirst).constData());
    // The first value is the millisecond within the wall-clock second (allow a short delay,
    // possibly across a second boundary).
    const qint64 llFraction = llWallMs % 1000;
    const qint64 llDiff = (llFirst - llFraction + 1000) % 1000;
    QVERIFY2(llDiff <= 50, QByteArray::number(llDiff).constData());
}

void TestPortalClock::neverRunsBackwards()
{
    qint64 llLast = Portal::Time::Clock();
    for (int i = 0; i < 200000; ++i) {
        const qint64 llNow = Portal::Time::Clock();
        QVERIFY(llNow >= llLast);
        llLast = llNow;
    }
}

void TestPortalClock::countsRealMilliseconds()
{
    const auto tpStart = std::chrono::steady_clock::now();
    const qint64 llStart = Portal::Time::Clock();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const qint64 llClock = Portal::Time::Clock() - llStart;
    const qint64 llSteady = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - tpStart)
                                .count();
    QVERIFY2(llClock >= 250, QByteArray::number(llClock).constData());
    // Both read the same monotonic base; allow for being descheduled between the reads.
    QVERIFY2(qAbs(llClock - llSteady) <= 20, QByteArray::number(llClock - llSteady).constData());
}

void TestPortalClock::sleepWaitsAtLeastTheTime_data()
{
    QTest::addColumn<int>("iMs");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("120") << 120;
}

void TestPortalClock::sleepWaitsAtLeastTheTime()
{
    QFETCH(int, iMs);
    const qint64 llStart = Portal::Time::Clock();
    const std::clock_t tCpuStart = std::clock();
    Portal::Time::Sleep(static_cast<unsigned long>(iMs));
    const qint64 llWaited = Portal::Time::Clock() - llStart;
    QVERIFY(llWaited >= iMs);
    // It sleeps: far less processor time than wall time for a long wait.
    if (iMs >= 100) {
        const double dCpuMs = 1000.0 * double(std::clock() - tCpuStart) / CLOCKS_PER_SEC;
        QVERIFY2(dCpuMs < iMs / 2.0, QByteArray::number(dCpuMs).constData());
    }
}

void TestPortalClock::sameClockOnAllThreads()
{
    qint64 llOther = -1;
    const qint64 llBefore = Portal::Time::Clock();
    std::thread oThread([&llOther] { llOther = Portal::Time::Clock(); });
    oThread.join();
    const qint64 llAfter = Portal::Time::Clock();
    QVERIFY(llOther >= llBefore && llOther <= llAfter);
}

QTEST_GUILESS_MAIN(TestPortalClock)
#include "tst_portalclock.moc"
