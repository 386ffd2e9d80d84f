// GPS snapshot: real sentences through the sentence library, then the snapshot's fill.

#include <QtTest>

#include <mutex>
#include <string>

#include "SensorTestSupport.h"
#include "sensor/GpsInfo.h"

using SensorScope::CGpsData;
using SensorScope::Gps::CGpsInfo;

// Feeds NMEA sentences through the sentence library and compares the snapshot that CGpsInfo builds
// from the library's record. init() resets the library before each test function, because that
// record (GpsData at CurGpsPort) is global and outlives the CGpsInfo a test creates. A test feeds
// its sentences in time order, takes a copy with copyGpsData() and checks the fields. The order of
// the feeds is part of the case: validity depends on the time step from the previous sentence, and
// a satellite list is published only when a later sentence opens a new cycle.
class TestGpsSnapshot : public QObject
{
    Q_OBJECT

private:
    // One sentence as the worker hands it over: parsed and filled inside the library lock.
    static void feed(CGpsInfo& info, const std::string& strLine)
    {
        // std::mutex is not recursive, so feed() must not be called by a test that already holds
        // this lock. Tests that touch GpsData themselves close their own lock scope before they
        // feed again.
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        const int iResult = SensorTest::parseLine(strLine);
        // QVERIFY2 returns from feed() only, not from the test that called it. The failure is
        // recorded with the sentence as its message, and the caller's later checks still run.
        QVERIFY2(iResult == 0, strLine.c_str());
        info.fillGpsData(SensorTest::gpsSentenceType(strLine.c_str()), true, false);
    }

    // iSecond must be 0 to 59, as it fills the seconds of 12:00:ss. The position is in degrees and
    // minutes: 5130.0000 N is 51 + 30/60 = 51.5, and 00015.0000 W is -(0 + 15/60) = -0.25.
    static std::string gga(int iSecond)
    {
        char szLine[128];
        snprintf(szLine, sizeof(szLine), "$GPGGA,1200%02d.00,5130.0000,N,00015.0000,W,1,08,1.2,45.0,M,47.0,M,,", iSecond);
        return szLine;
    }

private slots:
    void init() { SensorTest::resetLibrary(); }

    // The starting position lies just outside the real ranges (90 and 180 degrees), so it cannot
    // be mistaken for a fix.
    void initialSnapshot()
    {
        CGpsInfo info;
        const CGpsData data = info.copyGpsData();
        QCOMPARE(data.dLatitude, 91.0);
        QCOMPARE(data.dLongitude, 181.0);
        QCOMPARE(data.fSog, 102.3f);
        QCOMPARE(data.fCog, 360.0f);
        QCOMPARE(data.fHdop, 99.9f);
        QCOMPARE(data.iFixMode, 1);
        QCOMPARE(int(data.gsvLast.cCount), 0);
    }

    // Both sentences carry an HDOP, 1.2 in the GGA and 1.3 in the GSA. The later one wins, while
    // position, time and geoid separation stay from the GGA.
    void ggaThenGsa()
    {
        CGpsInfo info;
        feed(info, gga(0));
        feed(info, "$GPGSA,A,3,04,05,09,12,,,,,,,,,2.5,1.3,2.1");
        const CGpsData data = info.copyGpsData();
        QVERIFY(data.bPosValid);
        QVERIFY(data.bTimeSentence);
        QVERIFY(data.bTimeValid);
        QCOMPARE(data.dLatitude, 51.5);
        QCOMPARE(data.dLongitude, -0.25);
        QCOMPARE(data.fGeoidSep, 47.0f);
        QCOMPARE(data.iFixMode, 3);
        QCOMPARE(data.fHdop, 1.3f);
        // No date seen: today's UTC date at 12:00:00.
        QCOMPARE(int(data.tUtcTime % 86400), 12 * 3600);
        QVERIFY(data.tTimeRefresh > 0);
    }

    // The first sentence moves fix mode and HDOP to 3 and 1.3, so the final values can only come
    // from the second one.
    void fixlessGsaWithBlankHdop()
    {
        CGpsInfo info;
        feed(info, "$GPGSA,A,3,04,05,,,,,,,,,,,2.5,1.3,2.1");
        feed(info, "$GPGSA,A,1,,,,,,,,,,,,,,,");
        const CGpsData data = info.copyGpsData();
        QCOMPARE(data.iFixMode, 1);
        // The library's blank float never reaches the snapshot.
        QCOMPARE(data.fHdop, CGpsData::HDOP_NONE);
    }

    // The second sentence leaves speed and course blank but moves the position by one minute.
    // Position and time must follow it, the validity flag must drop, and the last known 5.5 and
    // 123.4 stay readable.
    void rmcWithoutCourseKeepsCogSog()
    {
        CGpsInfo info;
        feed(info, "$GPRMC,120000.00,A,5130.0000,N,00015.0000,W,5.5,123.4,180326,,,A");
        CGpsData data = info.copyGpsData();
        QVERIFY(data.bDateSentence);
        QCOMPARE(data.fSog, 5.5f);
        QCOMPARE(data.fCog, 123.4f);
        feed(info, "$GPRMC,120001.00,A,5131.0000,N,00015.0000,W,,,180326,,,A");
        data = info.copyGpsData();
        QVERIFY(!data.bCogSogValid);
        QCOMPARE(data.fSog, 5.5f);
        QCOMPARE(data.fCog, 123.4f);
        QCOMPARE(data.dLatitude, 51.0 + 31.0 / 60.0);
        QVERIFY(data.tDatedTimeRefresh > 0);
        QCOMPARE(qint64(data.tUtcTime), Q_INT64_C(1773835201)); // 18 March 2026 12:00:01 UTC
    }

    // One of the two values is enough to keep the common flag set: the course is taken, and the
    // missing speed reads as its "none" value.
    void blankSogIsHeldAsNotAvailable()
    {
        CGpsInfo info;
        feed(info, "$GPVTG,045.0,T,,M,,N,,K,A");
        const CGpsData data = info.copyGpsData();
        QVERIFY(data.bCogSogValid);
        QCOMPARE(data.fCog, 45.0f);
        QCOMPARE(data.fSog, CGpsData::SOG_NONE);
    }

    // The step from second 1 to 12 is 11 s, so the sentence that jumps is marked invalid although
    // its own content is good. The next step, 12 to 13, is 1 s and restores both flags.
    void utcJumpClearsValidityOnce()
    {
        CGpsInfo info;
        feed(info, gga(0));
        feed(info, gga(1));
        QVERIFY(info.copyGpsData().bTimeValid);
        feed(info, gga(12)); // 11 s later
        CGpsData data = info.copyGpsData();
        QVERIFY(!data.bTimeValid);
        QVERIFY(!data.bPosValid);
        feed(info, gga(13));
        data = info.copyGpsData();
        QVERIFY(data.bTimeValid);
        QVERIFY(data.bPosValid);
    }

    // The other side of the limit used in utcJumpClearsValidityOnce(): 10 s still passes, 11 s
    // does not.
    void tenSecondStepKeepsValidity()
    {
        CGpsInfo info;
        feed(info, gga(0));
        feed(info, gga(10));
        const CGpsData data = info.copyGpsData();
        QVERIFY(data.bTimeValid);
        QVERIFY(data.bPosValid);
    }

    // gsvInfo collects the running cycle and gsvLast holds the last finished one. Ten satellites
    // arrive as 4 + 4 + 2.
    void gsvCyclePublishedWhenNextBegins()
    {
        CGpsInfo info;
        feed(info, "$GPGSA,A,3,01,12,21,,,,,,,,,,2.5,1.3,2.1");
        feed(info, "$GPGSV,3,1,10,01,40,083,46,02,17,308,41,03,07,344,39,04,22,228,45");
        QCOMPARE(int(info.copyGpsData().gsvLast.cCount), 0); // the first sentence publishes an empty list
        feed(info, "$GPGSV,3,2,10,11,40,083,36,12,17,308,31,13,07,344,29,14,22,228,35");
        feed(info, "$GPGSV,3,3,10,21,10,010,20,22,20,020,21");
        // The cycle is complete here, yet it stays unpublished until the next sentence numbered 1
        // arrives.
        QCOMPARE(int(info.copyGpsData().gsvLast.cCount), 0);
        feed(info, "$GPGSV,3,1,10,01,41,084,47,02,17,308,41,03,07,344,39,04,22,228,45");
        const CGpsData data = info.copyGpsData();
        QCOMPARE(int(data.gsvLast.cCount), 10);
        QCOMPARE(int(data.gsvLast.cInView), 10);
        const int iExpectedPrn[] = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(int(data.gsvLast.cPrn[i]), iExpectedPrn[i]);
        QCOMPARE(int(data.gsvLast.cElevation[0]), 40);
        QCOMPARE(int(data.gsvLast.sAzimuth[0]), 83);
        QCOMPARE(int(data.gsvLast.cSnr[9]), 21);
        // The GSA sentence lists satellites 1, 12 and 21 as used, which sit at indexes 0, 5 and 8
        // of the published list.
        QVERIFY(data.gsvLast.bInUse[0]);
        QVERIFY(!data.gsvLast.bInUse[1]);
        QVERIFY(data.gsvLast.bInUse[5]);
        QVERIFY(data.gsvLast.bInUse[8]);
        QVERIFY(!data.gsvLast.bInUse[9]);
        // The new cycle holds the sentence that began it.
        QCOMPARE(int(data.gsvInfo.cCount), 4);
        QCOMPARE(int(data.gsvInfo.cElevation[0]), 41);
    }

    void mergeRules()
    {
        CGpsInfo info;
        feed(info, "$GPGSV,2,1,08,05,40,083,46,06,17,308,41,07,07,344,39,08,22,228,45");
        // Satellite 5 again with a blank SNR: one entry, placed anew, SNR kept. A satellite
        // number above 127 is skipped; a blank elevation leaves the satellite unplaced.
        feed(info, "$GPGSV,2,2,08,05,45,090,,200,10,100,30,09,,120,33,10,20,,25");
        // Opens a new cycle, which publishes the merged one. Of eight entries six remain: 5, 6, 7,
        // 8, 9 and 10.
        feed(info, "$GPGSV,1,1,01,30,10,010,20");
        const CGpsData data = info.copyGpsData();
        const SensorScope::SGsvInfo& last = data.gsvLast;
        QCOMPARE(int(last.cCount), 6);
        QCOMPARE(int(last.cPrn[0]), 5);
        QCOMPARE(int(last.cElevation[0]), 45);
        QCOMPARE(int(last.sAzimuth[0]), 90);
        QCOMPARE(int(last.cSnr[0]), 46);
        // A blank elevation or azimuth becomes -1 on its own; the other values of that satellite
        // are kept.
        QCOMPARE(int(last.cPrn[4]), 9);
        QCOMPARE(int(last.cElevation[4]), -1);
        QCOMPARE(int(last.sAzimuth[4]), 120);
        QCOMPARE(int(last.cSnr[4]), 33);
        QCOMPARE(int(last.cPrn[5]), 10);
        QCOMPARE(int(last.sAzimuth[5]), -1);
        // 200 stored in a signed char would read as -56, so the search uses the same cast to find
        // it.
        for (int i = 0; i < last.cCount; ++i)
            QVERIFY(last.cPrn[i] != static_cast<signed char>(200));
    }

    void snrsClearedPerCycle()
    {
        CGpsInfo info;
        feed(info, "$GPGSV,1,1,04,01,40,083,46,02,17,308,41,03,07,344,39,04,22,228,45");
        // Next cycle: other satellites with blank SNRs must not show the old ones' SNRs.
        feed(info, "$GPGSV,1,1,02,07,40,083,,08,17,308,");
        feed(info, "$GPGSV,1,1,01,30,10,010,20");
        const SensorScope::SGsvInfo last = info.copyGpsData().gsvLast;
        QCOMPARE(int(last.cCount), 2);
        QCOMPARE(int(last.cPrn[0]), 7);
        QCOMPARE(int(last.cSnr[0]), 0);
        QCOMPARE(int(last.cSnr[1]), 0);
        // Index 2 lies past the count of 2. It held SNR 39 in the first cycle, so this checks that
        // unused slots are cleared too.
        QCOMPARE(int(last.cSnr[2]), 0);
    }

    // Seven sentences of four satellites number them 1 to 28. The list takes 24, so the whole
    // seventh sentence, satellites 25 to 28, is dropped.
    void twentyFifthSatelliteDropped()
    {
        CGpsInfo info;
        for (int iMsg = 1; iMsg <= 7; ++iMsg) {
            char szLine[160];
            const int iBase = (iMsg - 1) * 4 + 1;
            snprintf(szLine, sizeof(szLine), "$GPGSV,7,%d,28,%02d,10,010,20,%02d,11,011,21,%02d,12,012,22,%02d,13,013,23",
                     iMsg, iBase, iBase + 1, iBase + 2, iBase + 3);
            feed(info, szLine);
        }
        feed(info, "$GPGSV,1,1,01,30,10,010,20");
        const SensorScope::SGsvInfo last = info.copyGpsData().gsvLast;
        QCOMPARE(int(last.cCount), 24);
        QCOMPARE(int(last.cPrn[23]), 24);
    }

    // The second sentence is number 2, not 1, but its total changes from 2 to 3. That alone closes
    // the old cycle with four satellites and starts a new one with satellite 11.
    void totalChangeStartsNewCycle()
    {
        CGpsInfo info;
        feed(info, "$GPGSV,2,1,05,01,40,083,46,02,17,308,41,03,07,344,39,04,22,228,45");
        feed(info, "$GPGSV,3,2,09,11,40,083,36");
        const CGpsData data = info.copyGpsData();
        QCOMPARE(int(data.gsvLast.cCount), 4);
        QCOMPARE(int(data.gsvInfo.cCount), 1);
        QCOMPARE(int(data.gsvInfo.cPrn[0]), 11);
    }

    void usedCountClampedBeforeIndexing()
    {
        CGpsInfo info;
        feed(info, "$GPGSV,1,1,01,01,40,083,46");
        {
            std::lock_guard<std::mutex> lock(I62_LibraryLock());
            GpsData[CurGpsPort].satellitesUsed = 100; // garbage far beyond the 12 slots
            // Index 11 is the last slot. Satellite 1 is found there only if the count is cut to 12
            // rather than the whole list being ignored.
            GpsData[CurGpsPort].usedPrn[11] = 1;
        }
        feed(info, "$GPGSV,1,1,01,02,40,083,46");
        QVERIFY(info.copyGpsData().gsvLast.bInUse[0]);
    }

    void initResetsSnapshotAndLibrary()
    {
        CGpsInfo info;
        feed(info, gga(0));
        info.initGpsInfo();
        const CGpsData data = info.copyGpsData();
        QCOMPARE(data.dLatitude, 91.0);
        QVERIFY(!data.bTimeSentence);
        // The library record must be reset along with the snapshot, or the next fill could bring
        // old values back.
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        QVERIFY(!GpsData[CurGpsPort].positionValid);
        QCOMPARE(int(GpsData[CurGpsPort].gsaFixMode), 1);
    }

    void validityTimeOutsClearTheRecord()
    {
        CGpsInfo info;
        feed(info, gga(0));
        {
            std::lock_guard<std::mutex> lock(I62_LibraryLock());
            // As if the last position sentence were 11 s old.
            const_cast<CGpsData&>(info.getGpsData()).tPosTime -= 11;
            // Runs with the library lock already held, so updateGpsStatus() must not take that
            // lock itself.
            info.updateGpsStatus(true);
            QVERIFY(!GpsData[CurGpsPort].positionValid);
            QCOMPARE(GpsData[CurGpsPort].modeIndicator, 'N');
        }
    }

    void lowSignalTimeOut()
    {
        CGpsInfo info;
        QVERIFY(!info.checkLowSignalTimeOut(0)); // no position sentence yet
        feed(info, gga(0));
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        QVERIFY(!info.checkLowSignalTimeOut(5)); // first call arms the fix time
        QVERIFY(!info.checkLowSignalTimeOut(5));
        // With no time passed since arming, a limit of 5 is not exceeded but a limit of -1 is, so
        // the time-out is reached without waiting.
        QVERIFY(info.checkLowSignalTimeOut(-1));
    }
};

QTEST_GUILESS_MAIN(TestGpsSnapshot)
#include "tst_gps_snapshot.moc"
