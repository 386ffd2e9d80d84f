// Time and date texts under a pinned locale (en_US: short date "M/d/yy") and pinned zones.
#include <QCoreApplication>
#include <QDateTime>
#include <QtTest>

#include <cstdlib>
#include <ctime>

#include "foundation/DateTimeText.h"
#include "foundation/TimeText.h"

using namespace Portal;

namespace {

// 2024-03-05 12:00:00 UTC.
const time_t T_NOON = 1709640000;

// Switches the process time zone for the lifetime of the object.
class CScopedZone
{
public:
    // The old value is read in the initialiser, before the body overwrites it.
    explicit CScopedZone(const char* pszZone) : baOld(qgetenv("TZ"))
    {
        qputenv("TZ", pszZone);
        // Makes the C library take over the changed TZ; without it, its time functions may go on
        // with the former zone.
        tzset();
    }
    ~CScopedZone()
    {
        // A null array means that TZ was not set, which differs from an empty value. The variable
        // is removed in that case instead of being set to nothing.
        if (baOld.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", baOld);
        tzset();
    }

private:
    QByteArray baOld;
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside any namespace and needs the full
// type names.
Q_DECLARE_METATYPE(Portal::QDt::TIME_ZONE)
Q_DECLARE_METATYPE(Portal::QDt::DATE_FORMAT)
Q_DECLARE_METATYPE(Portal::QDt::TIME_FORMAT)

class TestTimeText : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data before the slot of the same name, which then runs once
    // for each row.
    void dayTimeString_data();
    void dayTimeString();
    void timeString_data();
    void timeString();
    void dateTimeStream_data();
    void dateTimeStream();
    void yearAndZoneShifts();
    void calendarFieldsAreUtc_data();
    void calendarFieldsAreUtc();
    void calendarFieldsTakeTodayWhenDateMissing();
    void zoneTable_data();
    void zoneTable();
    void timeStreamToDateTime();
    void dateTimeToTimeStream();
    void sysZoneOffsetTruncates();
    void datePattern_data();
    void datePattern();
    void formattedDateTime_data();
    void formattedDateTime();
};

void TestTimeText::dayTimeString_data()
{
    QTest::addColumn<long>("lSeconds");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("zero") << 0L << "0d 00:00:00";
    QTest::newRow("59:59") << 3599L << "0d 00:59:59";
    QTest::newRow("23:59:59") << 86399L << "0d 23:59:59";
    // 90061 is 86400 + 3600 + 60 + 1. Hours, minutes and seconds have two digits; the day count is
    // not padded.
    QTest::newRow("one of each") << 90061L << "1d 01:01:01";
    QTest::newRow("ten days") << 864000L << "10d 00:00:00";
}

void TestTimeText::dayTimeString()
{
    QFETCH(long, lSeconds);
    QFETCH(QString, strExpected);
    QCOMPARE(QString::fromStdString(Time::Time2DayTimeString(lSeconds)), strExpected);
}

void TestTimeText::timeString_data()
{
    QTest::addColumn<qlonglong>("llTime");
    QTest::addColumn<int>("iForm");
    QTest::addColumn<float>("fZone");
    QTest::addColumn<QString>("strExpected");
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, which turns noon into 13:02:03.
    QTest::newRow("hms") << qlonglong(T_NOON + 3723) << 0 << 0.0f << "13:02:03";
    QTest::newRow("hm") << qlonglong(T_NOON + 3723) << 1 << 0.0f << "1302";
    QTest::newRow("zone +5.5") << qlonglong(T_NOON) << 0 << 5.5f << "17:30:00";
    // Noon less 4 hours 30 minutes is 07:30; form 1 writes it without seconds or colon.
    QTest::newRow("zone -4.5") << qlonglong(T_NOON) << 1 << -4.5f << "0730";
    // The fraction counts as part of an hour: 0.75 is 45 minutes.
    QTest::newRow("zone 5.75") << qlonglong(T_NOON) << 0 << 5.75f << "17:45:00";
    // Any form but 0 and 1 is expected to give this fixed text, not an empty one.
    QTest::newRow("form 2") << qlonglong(T_NOON) << 2 << 0.0f << "Format Error";
    QTest::newRow("form -1") << qlonglong(T_NOON) << -1 << 0.0f << "Format Error";
}

void TestTimeText::timeString()
{
    QFETCH(qlonglong, llTime);
    QFETCH(int, iForm);
    QFETCH(float, fZone);
    QFETCH(QString, strExpected);
    QCOMPARE(QString::fromStdString(Time::Time2String(time_t(llTime), iForm, fZone)), strExpected);
    // Both functions must give the same text for each row, including the error text.
    QCOMPARE(QString::fromStdString(Time::CalendarTime2String(time_t(llTime), iForm, fZone)),
             strExpected);
}

void TestTimeText::dateTimeStream_data()
{
    QTest::addColumn<int>("iForm");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("form 2") << 2 << "2024/03/05 13:02:03";
    QTest::newRow("form 1") << 1 << "20240305130203";
    QTest::newRow("form 0") << 0 << "20240305";
    // An unknown form gives an empty text here, unlike "Format Error" in the time-only functions.
    QTest::newRow("form 3") << 3 << "";
}

void TestTimeText::dateTimeStream()
{
    QFETCH(int, iForm);
    QFETCH(QString, strExpected);
    QCOMPARE(QString::fromStdString(Time::GetCurDateTimeStream(T_NOON + 3723, iForm)), strExpected);
}

void TestTimeText::yearAndZoneShifts()
{
    time_t t = T_NOON;
    QCOMPARE(Time::GetCurYear(t), short(2024));
    // The last second of the year, so an error of one second or a zone shift forward would show as
    // 2024.
    time_t tNewYear = 1704067199; // 2023-12-31 23:59:59 UTC
    QCOMPARE(Time::GetCurYear(tNewYear), short(2023));
    // 5.75 hours times 3600 are 20700 seconds; the next line takes off 3.5 hours, 12600 seconds.
    QCOMPARE(Time::GetAddTimeZoneTime(1000, 5.75f), time_t(1000 + 20700));
    QCOMPARE(Time::GetAddTimeZoneTime(100000, -3.5f), time_t(100000 - 12600));
    QCOMPARE(Time::GetSubTimeZoneTime(100000, 1.0f), time_t(100000 - 3600));
    // 100 - 3600 would be negative, and the result stops at 0.
    QCOMPARE(Time::GetSubTimeZoneTime(100, 1.0f), time_t(0));
    // Subtracting a negative zone adds it: 100 + 3600.
    QCOMPARE(Time::GetSubTimeZoneTime(100, -1.0f), time_t(3700));
}

void TestTimeText::calendarFieldsAreUtc_data()
{
    QTest::addColumn<QByteArray>("baZone");
    QTest::addColumn<float>("fZone");
    QTest::addColumn<qlonglong>("llExpected");
    // A non-UTC computer zone must not move the result: the fields are UTC.
    QTest::newRow("UTC") << QByteArray("UTC") << 0.0f << qlonglong(T_NOON);
    QTest::newRow("Asia/Kolkata") << QByteArray("Asia/Kolkata") << 0.0f << qlonglong(T_NOON);
    QTest::newRow("America/New_York") << QByteArray("America/New_York") << 0.0f << qlonglong(T_NOON);
    // The zone argument is added to the result: 5.5 hours are 19800 seconds. The computer's own
    // zone has no part in it.
    QTest::newRow("Kolkata, zone step +5.5") << QByteArray("Asia/Kolkata") << 5.5f
                                             << qlonglong(T_NOON + 19800);
    QTest::newRow("UTC, zone step -1") << QByteArray("UTC") << -1.0f << qlonglong(T_NOON - 3600);
}

// Each row is converted with its computer zone active. The second check uses 36 hours on 4 March,
// which carry over into noon on 5 March, the same moment as T_NOON.
void TestTimeText::calendarFieldsAreUtc()
{
    QFETCH(QByteArray, baZone);
    QFETCH(float, fZone);
    QFETCH(qlonglong, llExpected);
    CScopedZone oZone(baZone.constData());
    QCOMPARE(qlonglong(Time::ConvterYMDHMS2TimeT(2024, 3, 5, 12, 0, 0, fZone)), llExpected);
    // Fields out of their usual range are normalised like the calendar does.
    QCOMPARE(qlonglong(Time::ConvterYMDHMS2TimeT(2024, 3, 4, 36, 0, 0, 0.0f)), qlonglong(T_NOON));
}

void TestTimeText::calendarFieldsTakeTodayWhenDateMissing()
{
    // In this zone the local date runs ahead of UTC from 18:30 UTC on, so during those hours the
    // case also tells a UTC date from a local one.
    CScopedZone oZone("Asia/Kolkata");
    // The date is taken before and after the calls and either is accepted, so a run across
    // midnight UTC does not fail.
    const QDate oBefore = QDateTime::currentDateTimeUtc().date();
    const qlonglong llAllZero = Time::ConvterYMDHMS2TimeT(0, 0, 0, 12, 0, 0, 0.0f);
    // One missing field is enough to replace the whole date: the year 2019 and the day 7 are
    // dropped too, while the time of day is kept.
    const qlonglong llNoMonth = Time::ConvterYMDHMS2TimeT(2019, 0, 7, 12, 0, 0, 0.0f);
    const QDate oAfter = QDateTime::currentDateTimeUtc().date();
    for (qlonglong llResult : {llAllZero, llNoMonth}) {
        const QDateTime oResult = QDateTime::fromSecsSinceEpoch(llResult, Qt::UTC);
        QVERIFY(oResult.date() == oBefore || oResult.date() == oAfter);
        QCOMPARE(oResult.time(), QTime(12, 0, 0));
    }
}

void TestTimeText::zoneTable_data()
{
    QTest::addColumn<int>("iZone");
    QTest::addColumn<float>("fHours");
    QTest::newRow("0") << 0 << -12.0f;
    QTest::newRow("8") << 8 << -4.5f;
    QTest::newRow("14 UTC") << 14 << 0.0f;
    QTest::newRow("22") << 22 << 5.5f;
    QTest::newRow("23") << 23 << 5.75f;
    // 33 is the last index with an entry of its own. The indexes 34 and -1 lie outside the table
    // and give 0, as does 35 for the local zone.
    QTest::newRow("33") << 33 << 13.0f;
    QTest::newRow("34") << 34 << 0.0f;
    QTest::newRow("-1") << -1 << 0.0f;
    QTest::newRow("35 local") << 35 << 0.0f;
}

void TestTimeText::zoneTable()
{
    QFETCH(int, iZone);
    QFETCH(float, fHours);
    QCOMPARE(QDt::GetTimeZoneOffset(static_cast<QDt::TIME_ZONE>(iZone)), fHours);
}

void TestTimeText::timeStreamToDateTime()
{
    const QDateTime oZone23 = QDt::TimeStreamToQDataTime(T_NOON, static_cast<QDt::TIME_ZONE>(23));
    // Zone 23 is 5.75 hours, 20700 seconds. The moment itself does not move; just the wall time
    // shown changes from 12:00 to 17:45.
    QCOMPARE(oZone23.offsetFromUtc(), 20700);
    QCOMPARE(oZone23.toSecsSinceEpoch(), qint64(T_NOON));
    QCOMPARE(oZone23.time(), QTime(17, 45, 0));

    const QDateTime oUtc = QDt::TimeStreamToQDataTime(T_NOON, QDt::TIME_ZONE_UTC);
    QCOMPARE(oUtc.timeSpec(), Qt::UTC);
    QCOMPARE(oUtc.time(), QTime(12, 0, 0));

    // Zones outside the table shift by 0.
    for (int iZone : {34, -1}) {
        const QDateTime oOther = QDt::TimeStreamToQDataTime(T_NOON, static_cast<QDt::TIME_ZONE>(iZone));
        QCOMPARE(oOther.offsetFromUtc(), 0);
        QCOMPARE(oOther.time(), QTime(12, 0, 0));
    }

    {
        CScopedZone oZone("Asia/Kolkata");
        // The local zone yields a date of local-time kind instead of a fixed offset, so the
        // process zone set above decides the wall time.
        const QDateTime oLocal = QDt::TimeStreamToQDataTime(T_NOON, QDt::TIME_ZONE_LOCAL);
        QCOMPARE(oLocal.timeSpec(), Qt::LocalTime);
        QCOMPARE(oLocal.time(), QTime(17, 30, 0));
    }

    // The count is read as an unsigned 32-bit value.
    const QDateTime oWrapped = QDt::TimeStreamToQDataTime((1LL << 32) + 5, QDt::TIME_ZONE_UTC);
    // 2^32 + 5 loses its upper part in 32 bits and leaves 5.
    QCOMPARE(oWrapped.toSecsSinceEpoch(), qint64(5));
}

void TestTimeText::dateTimeToTimeStream()
{
    const QDateTime oUtc = QDateTime::fromSecsSinceEpoch(T_NOON, Qt::UTC);
    QCOMPARE(QDt::QDataTimeToTimeStream(oUtc, QDt::TIME_ZONE_UTC), unsigned(T_NOON));
    // A wall time of zone 22 (+5:30) goes back to UTC.
    const QDateTime oWall(QDate(2024, 3, 5), QTime(17, 30, 0), Qt::UTC);
    // The fields are read as wall time of the given zone, although the object is marked UTC: 17:30
    // less 5:30 is noon.
    QCOMPARE(QDt::QDataTimeToTimeStream(oWall, static_cast<QDt::TIME_ZONE>(22)), unsigned(T_NOON));
    // Zone 34 has no shift, so 17:30 stays as it is, 19800 seconds after noon.
    QCOMPARE(QDt::QDataTimeToTimeStream(oWall, static_cast<QDt::TIME_ZONE>(34)),
             unsigned(T_NOON + 19800));
}

void TestTimeText::sysZoneOffsetTruncates()
{
    {
        CScopedZone oZone("Asia/Kolkata");
        // The half hour is dropped: +5:30 becomes 5.
        QCOMPARE(QDt::GetSysTimeZoneOffset(), 5.0f);
    }
    {
        // Newfoundland standard time is -3:30 all year in this POSIX rule.
        CScopedZone oZone("NST+3:30");
        // The cut goes towards zero; rounding down would give -4. In a POSIX rule a plus sign
        // means west of UTC, hence the negative offset.
        QCOMPARE(QDt::GetSysTimeZoneOffset(), -3.0f);
    }
    CScopedZone oZone("UTC");
    QCOMPARE(QDt::GetSysTimeZoneOffset(), 0.0f);
}

void TestTimeText::datePattern_data()
{
    QTest::addColumn<QString>("strShort");
    QTest::addColumn<int>("iDateFormat");
    QTest::addColumn<int>("iTimeFormat");
    QTest::addColumn<char>("cSeparator");
    QTest::addColumn<QString>("strExpected");
    // Date format 1 drops the year with the separator next to it, leaving "M/d"; then the given
    // character replaces the remaining separator. A character of 0 keeps the separator of the
    // pattern.
    QTest::newRow("M/d/yy no year, -") << "M/d/yy" << 1 << -1 << '-' << "M-d";
    // With the year in front, the separator after it goes; in the next row the year is at the end
    // and the one before it goes.
    QTest::newRow("yyyy/MM/dd no year") << "yyyy/MM/dd" << 1 << -1 << char(0) << "MM/dd";
    QTest::newRow("dd.MM.yy no year") << "dd.MM.yy" << 1 << -1 << char(0) << "dd.MM";
    QTest::newRow("no y at all") << "dd.MM" << 1 << -1 << char(0) << "dd.MM";
    QTest::newRow("short with separator") << "M/d/yy" << 0 << -1 << '.' << "M.d.yy";
    QTest::newRow("short and hms") << "M/d/yy" << 0 << 0 << char(0) << "M/d/yy hh:mm:ss";
    QTest::newRow("short and hm") << "M/d/yy" << 0 << 1 << char(0) << "M/d/yy hh:mm";
    QTest::newRow("other date value is short") << "M/d/yy" << 5 << 1 << char(0) << "M/d/yy hh:mm";
    // -1 leaves out a part, and the blank between date and time goes with it.
    QTest::newRow("no date, hms") << "M/d/yy" << -1 << 0 << char(0) << "hh:mm:ss";
    // An unknown time format adds no time, but the blank after the date is still there.
    QTest::newRow("short, time 2") << "M/d/yy" << 0 << 2 << char(0) << "M/d/yy ";
    QTest::newRow("nothing") << "M/d/yy" << -1 << -1 << char(0) << "";
}

void TestTimeText::datePattern()
{
    QFETCH(QString, strShort);
    QFETCH(int, iDateFormat);
    QFETCH(int, iTimeFormat);
    QFETCH(char, cSeparator);
    QFETCH(QString, strExpected);
    QCOMPARE(QDt::BuildDateTimePattern(strShort, static_cast<QDt::DATE_FORMAT>(iDateFormat),
                                       static_cast<QDt::TIME_FORMAT>(iTimeFormat), cSeparator),
             strExpected);
}

void TestTimeText::formattedDateTime_data()
{
    QTest::addColumn<QByteArray>("baZone");
    QTest::addColumn<int>("iZone");
    QTest::addColumn<int>("iDateFormat");
    QTest::addColumn<int>("iTimeFormat");
    QTest::addColumn<char>("cSeparator");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("utc short hms") << QByteArray("UTC") << 14 << 0 << 0 << char(0) << "3/5/24 12:00:00";
    QTest::newRow("no year, -") << QByteArray("UTC") << 14 << 1 << 1 << '-' << "3-5 12:00";
    QTest::newRow("time only") << QByteArray("UTC") << 14 << -1 << 0 << char(0) << "12:00:00";
    // Noon UTC plus 5 hours 45 minutes.
    QTest::newRow("zone 23") << QByteArray("UTC") << 23 << 0 << 1 << char(0) << "3/5/24 17:45";
    // Zone 35 stands for the computer's zone, so the first column decides the result here: noon
    // plus 5:30.
    QTest::newRow("local Kolkata") << QByteArray("Asia/Kolkata") << 35 << 0 << 0 << char(0)
                                   << "3/5/24 17:30:00";
}

void TestTimeText::formattedDateTime()
{
    QFETCH(QByteArray, baZone);
    QFETCH(int, iZone);
    QFETCH(int, iDateFormat);
    QFETCH(int, iTimeFormat);
    QFETCH(char, cSeparator);
    QFETCH(QString, strExpected);
    // Must be set before the conversion and stay alive through it, since the local row depends on
    // TZ.
    CScopedZone oZone(baZone.constData());
    const std::string strText = QDt::ConvtFmtDateTimeToStr(
        T_NOON, static_cast<QDt::TIME_ZONE>(iZone), static_cast<QDt::DATE_FORMAT>(iDateFormat),
        static_cast<QDt::TIME_FORMAT>(iTimeFormat), cSeparator);
    QCOMPARE(QString::fromUtf8(strText.c_str()), strExpected);
}

int main(int argc, char** argv)
{
    // Pin the locale before Qt reads it, so the short date format is "M/d/yy".
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    // UTC is the base zone for the cases that do not set one, and the zone CScopedZone goes back
    // to.
    qputenv("TZ", "UTC");
    tzset();
    QCoreApplication oApp(argc, argv);
    TestTimeText oTest;
    // The result is the number of failed cases, so the process ends with 0 when all pass.
    return QTest::qExec(&oTest, argc, argv);
}

#include "tst_timetext.moc"
