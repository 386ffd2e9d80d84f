// Station table upkeep (initialisation, oldest and lost entries), the UTC calendar helpers,
// and the own-ship sensor keeping: heading and GPS ageing, source choice and system UTC.
#include <QRegularExpression>
#include <QtTest>

#include "sentence/AisMsgCodec.h"
#include "sentence/AisMsgStore.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryReset.h"
#include "sentence/OwnShipSensor.h"
#include "sentence/StationTable.h"
#include "sentence/UtcCalendar.h"

#include <cstring>
#include <ctime>

namespace {

// Elapsed milliseconds as the library sees them, because init() installs elapsed() as its
// millisecond source. Sensor ages are therefore chosen through advance() and not waited for;
// station ages are set against std::time instead.
uint64_t gElapsedMs = 0;
uint64_t elapsed()
{
    return gElapsedMs;
}

// Advances the library clock by `ms` of elapsed time.
void advance(uint64_t ms)
{
    // The counter moves first, so that the single timer event finds the whole step. The library
    // follows the counter and not the number of events: advance(6000) ages data by 6 s in one
    // call.
    gElapsedMs += ms;
    T1msTimerEvent();
}

// Marks entries 1 to count - 1 as taken; count includes the own ship in entry 0, as NoStation
// does. occupy(5) gives entries 1 to 4 the MMSIs 200000001 to 200000004 and leaves their stamps
// alone.
void occupy(int count)
{
    NoStation = count;
    for (int i = 1; i < count; ++i)
        ShipData[i].mmsi = 200000000u + uint64_t(i);
}

// The stamps take the library time of this call, so the fix ages from here on. The UTC and GBS
// flags stay false from the zero initialisation; a test that needs them raises them itself.
GPS_Data validFix(double lon, double lat)
{
    GPS_Data g{};
    g.longitude = lon;
    g.latitude = lat;
    g.positionValid = true;
    g.positionStamp = GetSystemTime();
    g.modeIndicator = 'A';
    g.sogKnots = 6.5f;
    g.cogTrue = 123.0f;
    g.courseValid = true;
    g.courseStamp = GetSystemTime();
    g.gbsErrLatitude = -1.0f;
    g.gbsErrLongitude = -1.0f;
    return g;
}

} // namespace

// QtTest runs init() before and cleanup() after each test and each data row, so no row sees the
// table, records or clock of another. A slot ending in _data fills the rows of the test it is
// named after.
class TestCodecStation : public QObject {
    Q_OBJECT

private slots:
    // The counter goes back to 0 before it is installed, so a test never starts at the elapsed
    // time its predecessor reached. ShipInitial() comes last and leaves just the own ship in the
    // table.
    void init()
    {
        I62_ResetLibrary();
        gElapsedMs = 0;
        I62_SetMillisecondSource(&elapsed);
        ShipInitial();
    }
    void cleanup() { I62_SetMillisecondSource(nullptr); }

    // Entry 5 and NoStation are dirtied first, so the checks show that ShipInitial() overwrites an
    // old table and does not rely on cleared memory.
    void initialTable()
    {
        ShipData[5].mmsi = 123;
        std::strcpy(ShipData[5].shipName, "OLD");
        ShipData[5].dimBow = 100;
        NoStation = 9;
        // Taken before the call: std::time counts whole seconds, and with >= the check holds even
        // if the second changes in between.
        const int64_t before = int64_t(std::time(nullptr));
        QVERIFY(ShipInitial());
        QCOMPARE(NoStation, 1);
        // The own entry, the entry dirtied above and one far up the table that nothing has
        // touched.
        for (int i : {0, 5, 500}) {
            const GENERIC_SHIP_DATA& s = ShipData[i];
            QCOMPARE(s.stationClass, 6);
            QCOMPARE(s.mmsi, uint64_t(0));
            // These values lie outside the valid ranges, so an entry without a report cannot pass
            // for a ship at 0, 0 heading north. Course 361 also differs from 360, the value AIS
            // sends for a course that is not available.
            QVERIFY(s.longitude == 181.0f);
            QVERIFY(s.latitude == 91.0f);
            QVERIFY(s.cog == 361.0f);
            QVERIFY(s.heading == 511.0f);
            QCOMPARE(s.distance, -1.0f);
            QCOMPARE(s.bearing, -1.0f);
            QCOMPARE(s.cpa, -1.0f);
            // Bit 10 is the DTE flag and set means not available; a new entry has it set until a
            // message says otherwise.
            QCOMPARE(int(s.statusBits), 1 << 10);
            QCOMPARE(QByteArray(s.shipName), QByteArray());
            QCOMPARE(int(s.dimBow), 0);
            QVERIFY(!s.ownPositionValid);
            QVERIFY(s.createdTime >= before);
        }
    }

    // The numbers in minutes are the minutes of hour 1 at which entries 1, 2, 3 were last heard,
    // and now is the current minute of the same hour. A now of 0 stands for no UTC at all: date,
    // time and all stamps are zero.
    void oldestEntry_data()
    {
        QTest::addColumn<QVector<int>>("minutes");
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("freed");
        QTest::newRow("all stamps zero: entry 1") << QVector<int>{0, 0, 0} << 0 << 1;
        // At minute 40 the ages are 10, 30 and 20 minutes, so entry 2 goes.
        QTest::newRow("greatest age wins") << QVector<int>{30, 10, 20} << 40 << 2;
        QTest::newRow("equal ages: lower index") << QVector<int>{30, 10, 10} << 40 << 2;
        // Entry 3 has the greatest real age, 35 minutes, yet entry 2 goes: its stamp lies 10
        // minutes ahead of the clock and ranks before any age.
        QTest::newRow("stamp after now counts as oldest") << QVector<int>{10, 50, 5} << 40 << 2;
    }
    void oldestEntry()
    {
        QFETCH(QVector<int>, minutes);
        QFETCH(int, now);
        QFETCH(int, freed);
        occupy(minutes.size() + 1);
        for (int i = 0; i < minutes.size(); ++i) {
            ShipData[i + 1].lastDate = UTC_DATE{2026, 5, 1};
            ShipData[i + 1].lastTime = UTC_TIME{1, uint8_t(minutes[i]), 0, 0};
            std::strcpy(ShipData[i + 1].shipName, "NAME");
        }
        // The loop above has written a date and hour 1 into every stamp; both must go again for
        // the row without UTC.
        if (now == 0)
            for (int i = 1; i <= minutes.size(); ++i) {
                ShipData[i].lastDate = UTC_DATE{};
                ShipData[i].lastTime = UTC_TIME{};
            }
        SysUtcDate = now ? UTC_DATE{2026, 5, 1} : UTC_DATE{};
        SysUtcTime = now ? UTC_TIME{1, uint8_t(now), 0, 0} : UTC_TIME{};
        const int stations = NoStation;
        QCOMPARE(DeleteOldestShipData(), freed);
        // The entry is emptied in place and NoStation stays, so no other station changes its index
        // and the caller can fill the freed entry at once.
        QCOMPARE(NoStation, stations);
        QCOMPARE(ShipData[freed].mmsi, uint64_t(0));
        QCOMPARE(QByteArray(ShipData[freed].shipName), QByteArray());
        QCOMPARE(ShipData[0].stationClass, 6);
    }

    // With every entry taken and no stamp to tell them apart, the search still has to name a
    // station entry, the first one, and not the own ship.
    void fullTableAllStampsZero()
    {
        occupy(I62_MAX_STATIONS);
        QCOMPARE(DeleteOldestShipData(), 1);
        QCOMPARE(NoStation, I62_MAX_STATIONS);
    }

    // Unlike DeleteOldestShipData(), this removal closes the gap: entries 3 and 4 move down to 2
    // and 3, the last one is emptied and NoStation drops from 5 to 4. An index held across the
    // call may then mean another station.
    void lostStations()
    {
        occupy(5);
        const int64_t now = int64_t(std::time(nullptr));
        for (int i = 1; i < 5; ++i)
            ShipData[i].createdTime = now;
        // One second more than an hour, while the other stations have an age of about 0.
        ShipData[2].createdTime = now - 3601;
        QCOMPARE(DeleteLostShipData(), 2);
        QCOMPARE(NoStation, 4);
        QCOMPARE(ShipData[2].mmsi, uint64_t(200000003));
        QCOMPARE(ShipData[3].mmsi, uint64_t(200000004));
        QCOMPARE(ShipData[4].mmsi, uint64_t(0));
        QCOMPARE(ShipData[4].stationClass, 6);
        // The return value is the index of the removed entry, or -1 when no station is old enough.
        QCOMPARE(DeleteLostShipData(), -1);
        NoStation = 1;
        QCOMPARE(DeleteLostShipData(), -1);
    }

    // Ageing measures from the last message: a station heard now is not lost, however long
    // ago the table was set up.
    void messageRefreshesAge()
    {
        const int64_t longAgo = int64_t(std::time(nullptr)) - 7200;
        // The whole table is made two hours old, so a station can survive only if StoreAisMsg()
        // renews createdTime.
        for (GENERIC_SHIP_DATA& s : ShipData)
            s.createdTime = longAgo;
        UN_AIS_MESSAGE m{};
        m.msg01.msgId = 1;
        m.msg01.mmsi = 244000001;
        m.msg01.longitude = 181.0f;
        m.msg01.latitude = 91.0f;
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 1);
        m.msg01.mmsi = 244000002;
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 2);
        // Entry 0 has been two hours old all along, yet the calls answer 1 and then -1: the own
        // ship is not removed for its age.
        ShipData[1].createdTime = longAgo;
        QCOMPARE(DeleteLostShipData(), 1);
        QCOMPARE(ShipData[1].mmsi, uint64_t(244000002));
        QCOMPARE(DeleteLostShipData(), -1);
    }

    // The expected count takes every year since 2000 as 365 days, without leap days, and counts
    // the day of the month in full: 1 January 2026 is 26 * 365 + 1 = 9491 days. It serves to
    // compare stamps and is not a true UTC second count.
    void longSeconds_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<qlonglong>("seconds");
        const qlonglong year = 26LL * 365 * 86400;
        QTest::newRow("1 January") << 1 << 1 << year + 86400;
        QTest::newRow("28 February") << 2 << 28 << year + (31 + 28) * 86400LL;
        QTest::newRow("1 March") << 3 << 1 << year + (59 + 1) * 86400LL;
        QTest::newRow("31 December") << 12 << 31 << year + (334 + 31) * 86400LL;
        // A month outside 1 to 12 adds no days, so these rows equal 1 January.
        QTest::newRow("month 0 reads no table") << 0 << 1 << year + 86400;
        QTest::newRow("month 13 reads no table") << 13 << 1 << year + 86400;
        QTest::newRow("month 255 reads no table") << 255 << 1 << year + 86400;
        QTest::newRow("day 200 counts as none") << 1 << 200 << year;
    }
    void longSeconds()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(qlonglong, seconds);
        UTC_DATE date{};
        // Where char is signed, 255 and 200 arrive here as -1 and -56; the expected results are
        // the same either way.
        SetUtcDate(&date, 2026, char(month), char(day));
        UTC_TIME time{};
        SetUtcTime(&time, 0, 0, 0, 0);
        QCOMPARE(qlonglong(GetUtcLongSecond(date, time)), seconds);
        SetUtcTime(&time, 1, 2, 3, 4);
        // 1 h 2 min 3 s are 3600 + 120 + 3 = 3723 s. The 4 hundredths are kept in the record but
        // do not enter the count.
        QCOMPARE(qlonglong(GetUtcLongSecond(date, time)), seconds + 3723);
        QCOMPARE(int(time.hundredths), 4);
    }

    // Decimal digits only: a hexadecimal letter gives -1, which no digit can give.
    void digits()
    {
        QCOMPARE(CtoI('7'), 7);
        QCOMPARE(CtoI('0'), 0);
        QCOMPARE(CtoI('a'), -1);
        QCOMPARE(CtoI(' '), -1);
    }

    void nextDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("next");
        QTest::newRow("within a month") << 2026 << 5 << 14 << "2026-5-15";
        QTest::newRow("end of April") << 2026 << 4 << 30 << "2026-5-1";
        QTest::newRow("28 February, common year") << 2026 << 2 << 28 << "2026-3-1";
        QTest::newRow("28 February, leap year") << 2024 << 2 << 28 << "2024-2-29";
        QTest::newRow("29 February") << 2024 << 2 << 29 << "2024-3-1";
        QTest::newRow("end of year") << 2026 << 12 << 31 << "2027-1-1";
        // A date that does not exist is returned unchanged and not normalised: 31 April does not
        // become 1 May.
        QTest::newRow("invalid month left") << 2026 << 13 << 1 << "2026-13-1";
        QTest::newRow("invalid day left") << 2026 << 4 << 31 << "2026-4-31";
    }
    void nextDay()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, next);
        UTC_DATE date{int16_t(year), uint8_t(month), uint8_t(day)};
        UtcNextDay(&date);
        QCOMPARE(QString("%1-%2-%3").arg(date.year).arg(date.month).arg(date.day), next);
    }

    // Timeline: true heading stamped at 1 s, magnetic at 6 s, updates at 6, 12 and 17 s. While
    // both are valid the true heading wins.
    void headingAgeing()
    {
        advance(1000);
        EXTGnssData.headingTrue = 45.0f;
        EXTGnssData.headingTrueValid = true;
        EXTGnssData.headingTrueStamp = GetSystemTime();
        advance(5000);
        EXTGnssData.headingMagnetic = 50.0f;
        EXTGnssData.headingMagneticValid = true;
        EXTGnssData.headingMagneticStamp = GetSystemTime();
        UpdataShipSensorData();
        QVERIFY(ShipData[0].heading == 45.0f);
        QVERIFY(SensorData[SENSOR_HEADING_VALID]);
        // 11 s after the HDT it is stale and the HDM (6 s old) takes over.
        advance(6000);
        UpdataShipSensorData();
        QVERIFY(!EXTGnssData.headingTrueValid);
        QVERIFY(ShipData[0].heading == 50.0f);
        QVERIFY(SensorData[SENSOR_HEADING_VALID]);
        advance(5000);
        UpdataShipSensorData();
        QVERIFY(!EXTGnssData.headingMagneticValid);
        QVERIFY(!SensorData[SENSOR_HEADING_VALID]);
        // Losing the last source clears the valid flag but leaves the old heading in the entry, so
        // a reader must look at the flag.
        QVERIFY(ShipData[0].heading == 50.0f);
    }

    void checkSensorAgesOnly()
    {
        advance(1000);
        EXTGnssData.headingTrue = 45.0f;
        EXTGnssData.headingTrueValid = true;
        EXTGnssData.headingTrueStamp = GetSystemTime();
        // Ages count in whole seconds: 10500 ms after the stamp the age is 10, and one more second
        // makes it 11.
        advance(10500);
        CheckSensorDataValid();
        QVERIFY(EXTGnssData.headingTrueValid); // 10 s are not more than 10 s
        advance(1000);
        CheckSensorDataValid();
        QVERIFY(!EXTGnssData.headingTrueValid);
        // The check only ages the flags. Copying a heading into the own entry is left to
        // UpdataShipSensorData(), so the initial 511 is still there.
        QVERIFY(ShipData[0].heading == 511.0f);
    }

    void sourcePriority_data()
    {
        QTest::addColumn<QVector<int>>("valid");
        QTest::addColumn<int>("source");
        QTest::newRow("record 1 first") << QVector<int>{0, 1, 2, 3} << 1;
        QTest::newRow("then record 0") << QVector<int>{0, 2, 3} << 0;
        QTest::newRow("then record 2") << QVector<int>{2, 3} << 2;
        QTest::newRow("record 3 last") << QVector<int>{3} << 3;
        QTest::newRow("none") << QVector<int>{} << 4;
    }
    void sourcePriority()
    {
        QFETCH(QVector<int>, valid);
        QFETCH(int, source);
        // Each record gets its own index as longitude, so MyGpsData.longitude tells which one was
        // copied.
        for (int i : valid)
            GpsData[i] = validFix(i, 50 + i);
        // Must survive when no record is valid: source 4 copies nothing.
        MyGpsData.longitude = 99;
        QCOMPARE(JudgeGpsPriority(), source);
        QCOMPARE(int(GpsSource), source);
        if (source < 4)
            QCOMPARE(MyGpsData.longitude, double(source));
        else
            QCOMPARE(MyGpsData.longitude, 99.0);
    }

    // Positions, speed and course are values a float holds exactly, so == is enough. With record 1
    // as the source, the dimensions come from OwnShipSpData.gpsOther.
    void ownEntryFromGps()
    {
        advance(1000);
        GpsData[1] = validFix(4.25, 52.5);
        GpsData[1].gbsReceived = true;
        GpsData[1].gbsErrLatitude = 3.0f;
        GpsData[1].gbsErrLongitude = -4.0f;
        OwnShipSpData.gpsOther.dimBow = 12;
        OwnShipSpData.gpsOther.dimStarboard = 3;
        UpdataShipGpsData();
        const GENERIC_SHIP_DATA& own = ShipData[0];
        QVERIFY(own.longitude == 4.25f);
        QVERIFY(own.latitude == 52.5f);
        QVERIFY(own.sog == 6.5f);
        QVERIFY(own.cog == 123.0f);
        QVERIFY(own.statusBits & (1 << 8)); // accuracy: GBS errors under 5 m
        QVERIFY(own.statusBits & (1 << 9)); // RAIM
        QCOMPARE(int(own.dimBow), 12);
        QCOMPARE(int(own.dimStarboard), 3);
        QVERIFY(SensorData[SENSOR_POSITION_VALID]);
        QVERIFY(SensorData[SENSOR_COURSE_VALID]);
        // Errors of 6 m are too large outside differential mode.
        GpsData[1].gbsErrLatitude = 6.0f;
        UpdataShipGpsData();
        QVERIFY(!(ShipData[0].statusBits & (1 << 8)));
        // The error is still 6 m; the change to differential mode alone brings the accuracy bit
        // back.
        GpsData[1].modeIndicator = 'D';
        UpdataShipGpsData();
        QVERIFY(ShipData[0].statusBits & (1 << 8));
        // Stale after more than 10 s: no source, flags and bits cleared.
        advance(10500 + 1000);
        UpdataShipGpsData();
        QCOMPARE(int(GpsSource), 4);
        QVERIFY(!GpsData[1].positionValid);
        QCOMPARE(GpsData[1].modeIndicator, 'N');
        QVERIFY(!SensorData[SENSOR_POSITION_VALID]);
        QVERIFY(!(ShipData[0].statusBits & ((1 << 8) | (1 << 9))));
    }

    // System UTC is the GPS time plus 0.30 s. In the last row 59.70 + 0.30 gives exactly 60.00,
    // which has to carry through to the year and not stay as 100 hundredths.
    void systemUtc_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("utcDate");
        QTest::addColumn<QString>("utcTime");
        QTest::newRow("plain") << "2026-5-14" << "10:20:30.10" << "2026-5-14" << "10:20:30.40";
        QTest::newRow("carry into the second") << "2026-5-14" << "10:20:30.80" << "2026-5-14" << "10:20:31.10";
        QTest::newRow("carry into the hour") << "2026-5-14" << "10:59:59.75" << "2026-5-14" << "11:00:00.05";
        QTest::newRow("midnight rolls the date") << "2026-5-14" << "23:59:59.90" << "2026-5-15" << "00:00:00.20";
        QTest::newRow("new year") << "2026-12-31" << "23:59:59.70" << "2027-1-1" << "00:00:00.00";
    }
    void systemUtc()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, utcDate);
        QFETCH(QString, utcTime);
        advance(1000);
        GPS_Data g = validFix(4, 52);
        const QStringList d = date.split('-');
        // Splits hh:mm:ss.cc into four numbers. The last is read as hundredths, so it needs both
        // digits.
        const QStringList t = time.split(QRegularExpression("[:.]"));
        g.utcDate = UTC_DATE{int16_t(d[0].toInt()), uint8_t(d[1].toInt()), uint8_t(d[2].toInt())};
        g.utcTime = UTC_TIME{uint8_t(t[0].toInt()), uint8_t(t[1].toInt()), uint8_t(t[2].toInt()), uint8_t(t[3].toInt())};
        g.utcTimeValid = true;
        g.utcDateValid = true;
        g.utcStamp = GetSystemTime();
        GpsData[1] = g;
        // No real second is 99, so the comparison below shows that the update wrote this record
        // too.
        SysUtcTimeUpdate.second = 99;
        UpdataShipGpsData();
        QVERIFY(bSysUtcAvail);
        QVERIFY(SensorData[SENSOR_UTC_AVAILABLE]);
        QVERIFY(SensorData[SENSOR_UTC_UPDATED]);
        QCOMPARE(QString("%1-%2-%3").arg(SysUtcDate.year).arg(SysUtcDate.month).arg(SysUtcDate.day), utcDate);
        QCOMPARE(QString::asprintf("%02d:%02d:%02d.%02d", SysUtcTime.hour, SysUtcTime.minute, SysUtcTime.second,
                                   SysUtcTime.hundredths), utcTime);
        QCOMPARE(SysUtcTimeUpdate.second, SysUtcTime.second);
        // The date is used up by the update; setting the clock again takes a newly received one.
        QVERIFY(!GpsData[1].utcDateValid);
        QVERIFY(!bUtcBusy);
    }

    // A time without a date reports UTC as available but does not set the clock: the hour stays 0
    // and not 8.
    void utcWithoutDate()
    {
        advance(1000);
        GPS_Data g = validFix(4, 52);
        g.utcTime = UTC_TIME{8, 0, 0, 0};
        g.utcTimeValid = true;
        g.utcStamp = GetSystemTime();
        GpsData[1] = g;
        UpdataShipGpsData();
        QVERIFY(SensorData[SENSOR_UTC_AVAILABLE]);
        QVERIFY(!SensorData[SENSOR_UTC_UPDATED]);
        QCOMPARE(int(SysUtcTime.hour), 0);
    }

    // datumIsW84 is derived from the text by CheckGpsDataValid(). At an age of 31 s the datum is
    // dropped, and the derived flag has to fall with it.
    void datumAgeing()
    {
        advance(1000);
        std::strcpy(GpsData[0].referenceDatum, "W84");
        GpsData[0].datumReceived = true;
        GpsData[0].datumStamp = GetSystemTime();
        CheckGpsDataValid();
        QVERIFY(GpsData[0].datumIsW84);
        advance(31000);
        CheckGpsDataValid();
        QVERIFY(!GpsData[0].datumReceived);
        QVERIFY(!GpsData[0].datumIsW84);
    }

    // The first fix lies 0.0001 degrees of latitude, about 11 m, from GpsData[1] and passes. Each
    // later step spoils one condition and restores the one before, so each refusal has a single
    // cause.
    void externalFixAgreement()
    {
        advance(1000);
        GpsData[1] = validFix(4.0, 52.0);
        GPS_Data g = validFix(4.0, 52.0001);
        g.gbsReceived = true;
        g.gbsErrLatitude = 2.0f;
        g.gbsErrLongitude = 2.0f;
        QVERIFY(CheckExtGpsValidity(g));
        g.latitude = 52.001; // about 111 m away
        QVERIFY(!CheckExtGpsValidity(g));
        g.latitude = 52.0;
        g.gbsErrLongitude = 12.0f;
        QVERIFY(!CheckExtGpsValidity(g));
        g.gbsErrLongitude = 2.0f;
        // Without a valid position in record 1 there is nothing to compare with, and the external
        // fix is refused.
        GpsData[1].positionValid = false;
        QVERIFY(!CheckExtGpsValidity(g));
    }
};

QTEST_APPLESS_MAIN(TestCodecStation)
#include "tst_codec_station.moc"
