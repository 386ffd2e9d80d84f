// Display texts of AIS and GPS values: "--" for a value that is not available, "N/A" for a
// field that does not apply to the station's AIS type.

#include <QtTest>

#include <cstring>

#include "sensor/NaviStrConvt.h"

using NaviScope::NaviStrConvt;
using SensorScope::AIS_TYPE;

// Lets QVariant carry the enum, which addColumn<AIS_TYPE> and QFETCH(AIS_TYPE, ...) need. The
// macro specialises a Qt template, so it has to stay at global scope and ahead of the first use.
Q_DECLARE_METATYPE(SensorScope::AIS_TYPE)

namespace {

// Short names for the table rows. aisType_data() uses plain numbers instead, so it also pins the
// enum values from 0 for a base station to 6 for none.
const AIS_TYPE BASE = SensorScope::AIS_TYPE_BASE;
const AIS_TYPE SAR = SensorScope::AIS_TYPE_SAR;
const AIS_TYPE ATON = SensorScope::AIS_TYPE_ATON;
const AIS_TYPE CLASS_A = SensorScope::AIS_TYPE_CLASS_A;
const AIS_TYPE CLASS_B = SensorScope::AIS_TYPE_CLASS_B;
const AIS_TYPE SART = SensorScope::AIS_TYPE_SART;
const AIS_TYPE NONE = SensorScope::AIS_TYPE_NONE;

// The degree sign as its two UTF-8 bytes, so the result does not depend on the encoding of the
// source. It is kept apart from other text because a hex escape swallows any hex digits that
// follow it.
const char* const DEG = "\xC2\xB0";

// Decodes a formatter's output as UTF-8, which the two-byte degree sign needs. The buffer must be
// terminated.
QString text(const char* pcBuf)
{
    return QString::fromUtf8(pcBuf);
}

// Builds an expected text around the degree sign: deg(">5(R)", "/30s") gives >5(R), the sign, then
// /30s.
QString deg(const char* pcBefore, const char* pcAfter = "")
{
    return QString::fromUtf8(pcBefore) + QString::fromUtf8(DEG) + QString::fromUtf8(pcAfter);
}

// A record with all fields zero. The tests rely on zero meaning "not available" here: IMO number,
// draught, ETA and the empty destination are all expected as "--" until a test sets them.
SensorScope::AIS_CLASS_A_DATA classA()
{
    SensorScope::AIS_CLASS_A_DATA data;
    memset(&data, 0, sizeof(data));
    return data;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name plus _data first to
// fill its rows, so both names must change together. A column name must match the variable name in
// QFETCH, and its type must match too; a mismatch shows up only at run time. The class is defined
// in a .cpp file, so the moc output has to be included after it.
class TestAisFormatters : public QObject
{
    Q_OBJECT

private slots:
    // Type and form are int columns so that rows can hold numbers outside the enum.
    void aisType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("expected");
        QTest::newRow("base short") << 0 << 0 << "Base";
        QTest::newRow("base long") << 0 << 1 << "Base Station";
        QTest::newRow("base bracket") << 0 << 2 << "(Base)";
        QTest::newRow("sar long") << 1 << 1 << "SAR";
        // Form 5 is expected to give the bracketed text, as form 2 does in the other rows.
        QTest::newRow("aton bracket") << 2 << 5 << "(AtoN)";
        QTest::newRow("A short") << 3 << 0 << "A";
        QTest::newRow("A long") << 3 << 1 << "Class A";
        QTest::newRow("B long") << 4 << 1 << "Class B";
        QTest::newRow("B bracket") << 4 << 2 << "(B)";
        QTest::newRow("sart short") << 5 << 0 << "SART";
        QTest::newRow("none") << 6 << 0 << "";
        // Numbers beyond either end of the type range must give an empty text, whatever the form.
        QTest::newRow("out of range") << 42 << 1 << "";
        QTest::newRow("negative") << -1 << 2 << "";
    }

    void aisType()
    {
        QFETCH(int, type);
        QFETCH(int, form);
        QFETCH(QString, expected);
        // The buffer starts with text so that the rows expecting an empty string prove something:
        // a formatter that returned without writing would leave "garbage" and fail.
        char szBuf[NaviStrConvt::MAX_TEXT] = "garbage";
        NaviStrConvt::formatStrAisType(szBuf, static_cast<AIS_TYPE>(type), static_cast<Unit::FORMAT_S>(form));
        QCOMPARE(text(szBuf), expected);
    }

    // The station type is judged before the value: the AtoN row has the unavailable course 360 and
    // still expects "N/A". Type NONE, used for the GPS page, counts as a type that has a course,
    // so a missing value there gives "--".
    void cog_data()
    {
        QTest::addColumn<AIS_TYPE>("type");
        QTest::addColumn<float>("cog");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<QString>("expected");
        QTest::newRow("class A") << CLASS_A << 123.46f << true << deg("123.5");
        QTest::newRow("no sign") << CLASS_B << 12.0f << false << "12";
        // 359.95 is below the limit of 360 and therefore available, but it rounds to 360.0 at one
        // decimal and loses the trailing zero. The availability check must look at the raw value,
        // not the rounded one, or this row would turn into "--".
        QTest::newRow("359.95") << CLASS_A << 359.95f << false << "360";
        QTest::newRow("360") << CLASS_A << 360.0f << true << "--";
        QTest::newRow("361 after reset") << CLASS_B << 361.0f << true << "--";
        QTest::newRow("blank") << NONE << -100000.0f << true << "--";
        QTest::newRow("base") << BASE << 10.0f << true << "N/A";
        QTest::newRow("aton") << ATON << 360.0f << true << "N/A";
        QTest::newRow("sar") << SAR << 0.0f << true << deg("0");
        QTest::newRow("sart") << SART << 45.0f << false << "45";
        QTest::newRow("gps page") << NONE << 360.0f << false << "--";
    }

    void cog()
    {
        QFETCH(AIS_TYPE, type);
        QFETCH(float, cog);
        QFETCH(bool, sign);
        QFETCH(QString, expected);
        // The formatters are given no buffer size, so a caller has to provide MAX_TEXT characters.
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrCOG(szBuf, type, cog, sign);
        QCOMPARE(text(szBuf), expected);
    }

    // Speeds come in as knots and are converted for unit 1: 10 kn * 1.852 = 18.52, shown as "18.5
    // Km/h". From 102.3 upwards the rows expect "--", without a unit even when one is asked for.
    // As with the course, "N/A" for the type wins over a missing value.
    void sog_data()
    {
        QTest::addColumn<AIS_TYPE>("type");
        QTest::addColumn<float>("sog");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("withUnit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("knots") << CLASS_A << 12.5f << 0 << false << "12.5";
        QTest::newRow("km/h with unit") << CLASS_B << 10.0f << 1 << true << "18.5 Km/h";
        QTest::newRow("102.3 gps page") << NONE << 102.3f << 0 << false << "--";
        QTest::newRow("above") << CLASS_A << 150.0f << 0 << true << "--";
        QTest::newRow("blank float") << NONE << -100000.0f << 0 << false << "--";
        QTest::newRow("base") << BASE << 5.0f << 0 << false << "N/A";
        QTest::newRow("aton") << ATON << 102.3f << 0 << false << "N/A";
        QTest::newRow("zero") << SAR << 0.0f << 0 << false << "0";
    }

    void sog()
    {
        QFETCH(AIS_TYPE, type);
        QFETCH(float, sog);
        QFETCH(int, unit);
        QFETCH(bool, withUnit);
        QFETCH(QString, expected);
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrSOG(szBuf, type, sog, static_cast<Unit::SPEED_UNIT>(unit), withUnit);
        QCOMPARE(text(szBuf), expected);
    }

    // The number is padded to four characters with one decimal, so 1.5 has a leading blank and 0
    // keeps its ".0", unlike course and speed, which drop a zero decimal.
    void hdop_data()
    {
        QTest::addColumn<float>("hdop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.5") << 1.5f << " 1.5";
        // 12.25 is exact in binary and so a true tie between 12.2 and 12.3; the expected text
        // takes the even digit. Rounding half up would break this row.
        QTest::newRow("12.25") << 12.25f << "12.2";
        QTest::newRow("99.9") << 99.9f << "--";
        QTest::newRow("blank float") << -100000.0f << "--";
        QTest::newRow("0") << 0.0f << " 0.0";
    }

    void hdop()
    {
        QFETCH(float, hdop);
        QFETCH(QString, expected);
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrHDOP(szBuf, hdop);
        QCOMPARE(text(szBuf), expected);
    }

    // Each field goes through three steps: empty on class A gives "--", filled on class A gives
    // the value, and the same filled record on another type gives "N/A". The last step shows that
    // the type decides, even when data is present.
    void classAOnlyTexts()
    {
        char szBuf[NaviStrConvt::MAX_TEXT];
        SensorScope::AIS_CLASS_A_DATA data = classA();
        NaviStrConvt::formatStrIMO(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("--"));
        data.iImo = 9074729;
        NaviStrConvt::formatStrIMO(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("9074729"));
        NaviStrConvt::formatStrIMO(szBuf, CLASS_B, data);
        QCOMPARE(text(szBuf), QString("N/A"));

        NaviStrConvt::formatStrDestination(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("--"));
        strcpy(data.cDestination, "HAMBURG");
        NaviStrConvt::formatStrDestination(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("HAMBURG"));
        NaviStrConvt::formatStrDestination(szBuf, SART, data);
        QCOMPARE(text(szBuf), QString("N/A"));

        NaviStrConvt::formatStrDraught(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("--"));
        data.fDraught = 7.5f;
        NaviStrConvt::formatStrDraught(szBuf, CLASS_A, data);
        QCOMPARE(text(szBuf), QString("7.5 m"));
        NaviStrConvt::formatStrDraught(szBuf, BASE, data);
        QCOMPARE(text(szBuf), QString("N/A"));

        NaviStrConvt::formatStrNavSta(szBuf, CLASS_A, 1);
        QCOMPARE(text(szBuf), QString("At anchor"));
        // Status 15 has a text of its own and is not shown as "--".
        NaviStrConvt::formatStrNavSta(szBuf, CLASS_A, 15);
        QCOMPARE(text(szBuf), QString("Undefined!"));
        NaviStrConvt::formatStrNavSta(szBuf, CLASS_B, 0);
        QCOMPARE(text(szBuf), QString("N/A"));
    }

    void eta()
    {
        char szBuf[NaviStrConvt::MAX_TEXT];
        SensorScope::AIS_CLASS_A_DATA data = classA();
        // UTC is passed explicitly so that the expected hour does not depend on the time zone of
        // the machine running the test.
        NaviStrConvt::formatStrETA(szBuf, CLASS_A, data, Portal::QDt::TIME_ZONE_UTC);
        QCOMPARE(text(szBuf), QString("--")); // never the current time
        NaviStrConvt::formatStrETA(szBuf, CLASS_B, data, Portal::QDt::TIME_ZONE_UTC);
        QCOMPARE(text(szBuf), QString("N/A"));
        data.tEta = 1781094600; // 10 June 2026 12:30 UTC
        NaviStrConvt::formatStrETA(szBuf, CLASS_A, data, Portal::QDt::TIME_ZONE_UTC);
        const QString strEta = text(szBuf);
        // Only the time at the end and the absence of the year are checked, so the wording of the
        // day and month may change without breaking the test.
        QVERIFY2(strEta.endsWith(QLatin1String(" 12:30")), qPrintable(strEta));
        QVERIFY2(!strEta.contains(QLatin1String("2026")), qPrintable(strEta));
    }

    // Only classes A and B have a call sign in these rows. NONE gives "N/A" here, whereas the
    // course and speed formatters treat it as a type that has the value.
    void callSign_data()
    {
        QTest::addColumn<AIS_TYPE>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("A") << CLASS_A << "MABC123" << "MABC123";
        QTest::newRow("B empty") << CLASS_B << "" << "--";
        QTest::newRow("aton") << ATON << "X" << "N/A";
        QTest::newRow("none") << NONE << "X" << "N/A";
    }

    void callSign()
    {
        QFETCH(AIS_TYPE, type);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        char szBuf[NaviStrConvt::MAX_TEXT];
        const QByteArray raw = value.toLatin1();
        NaviStrConvt::formatStrCallSign(szBuf, type, raw.constData());
        QCOMPARE(text(szBuf), expected);
    }

    // Length is a + b and beam is c + d: 100 + 20 = 120 m and 10 + 12 = 22 m. A sum of zero is
    // shown as "--".
    void dimensions_data()
    {
        QTest::addColumn<AIS_TYPE>("type");
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("c");
        QTest::addColumn<float>("d");
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("beam");
        QTest::newRow("class A") << CLASS_A << 100.f << 20.f << 10.f << 12.f << "A:100m,B:20m,C:10m,D:12m" << "120m"
                                 << "22m";
        QTest::newRow("zero") << CLASS_B << 0.f << 0.f << 0.f << 0.f << "--" << "--" << "--";
        // A zero beam alone does not hide the combined text, which still lists C:0m and D:0m; only
        // the separate beam text becomes "--". AtoN stations have dimensions, while base stations
        // and SAR do not.
        QTest::newRow("no beam") << ATON << 5.f << 5.f << 0.f << 0.f << "A:5m,B:5m,C:0m,D:0m" << "10m" << "--";
        QTest::newRow("base") << BASE << 1.f << 1.f << 1.f << 1.f << "N/A" << "N/A" << "N/A";
        QTest::newRow("sar") << SAR << 1.f << 1.f << 1.f << 1.f << "N/A" << "N/A" << "N/A";
    }

    void dimensions()
    {
        QFETCH(AIS_TYPE, type);
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, c);
        QFETCH(float, d);
        QFETCH(QString, dimension);
        QFETCH(QString, length);
        QFETCH(QString, beam);
        SensorScope::AIS_REF_POINT_DIMENSION dim = {a, b, c, d, 0};
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrDimension(szBuf, type, dim);
        QCOMPARE(text(szBuf), dimension);
        NaviStrConvt::formatStrLength(szBuf, type, dim);
        QCOMPARE(text(szBuf), length);
        NaviStrConvt::formatStrBeam(szBuf, type, dim);
        QCOMPARE(text(szBuf), beam);
    }

    // The entry column is the number returned by getShipTypeContent(). Entry 0 goes with two
    // different texts, "Undefined ship type!" and "N/A;No ship", so the number alone does not tell
    // these cases apart.
    void shipType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("entry");
        QTest::newRow("37") << 37 << "Vessel-Pleasure craft" << 9;
        QTest::newRow("45") << 45 << "HSC" << 10;
        QTest::newRow("57") << 57 << "Local assigned vessel" << 25;
        QTest::newRow("38") << 38 << "Vessel-Future type" << 24;
        QTest::newRow("5") << 5 << "Undefined ship type!" << 0;
        QTest::newRow("100") << 100 << "Undefined ship type!" << 0;
        QTest::newRow("15") << 15 << "N/A;No ship" << 0;
        QTest::newRow("59") << 59 << "Resolution 18(Mob-83)" << 18;
        QTest::newRow("72") << 72 << "Cargo ship" << 20;
        QTest::newRow("99") << 99 << "Unknown ship type!" << 22;
    }

    void shipType()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        QFETCH(int, entry);
        char szBuf[NaviStrConvt::MAX_TEXT];
        // getShipTypeContent() returns the entry and also fills the buffer with a text padded to
        // 28 characters, hence the trimming below. formatStrVslType() must deliver the same text
        // without padding, so its result is compared untrimmed.
        QCOMPARE(NaviStrConvt::getShipTypeContent(szBuf, static_cast<unsigned char>(type)), entry);
        QCOMPARE(int(strlen(szBuf)), 28);
        QCOMPARE(text(szBuf).trimmed(), expected);
        NaviStrConvt::formatStrVslType(szBuf, static_cast<unsigned char>(type), CLASS_B);
        QCOMPARE(text(szBuf), expected);
        NaviStrConvt::formatStrVslType(szBuf, static_cast<unsigned char>(type), BASE);
        QCOMPARE(text(szBuf), QString("N/A"));
    }

    // The cargo text depends on both digits of the type: 72 and 84 give entries 2 and 4, but 35 is
    // unknown although its last digit is in use elsewhere. Entry 0 stands for the harmless 80 as
    // well as for unknown types, so a caller has to read the text to distinguish them.
    void cargo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("entry");
        QTest::newRow("72") << 72 << "DG,HS or MP(Pollutant B)" << 2;
        QTest::newRow("77") << 77 << "Unknown Cargo!" << 0;
        QTest::newRow("35") << 35 << "Unknown Cargo!" << 0;
        QTest::newRow("80") << 80 << "N/A; Harmless" << 0;
        QTest::newRow("84") << 84 << "DG,HS or MP(Pollutant D)" << 4;
        QTest::newRow("150") << 150 << "Unknown Cargo!" << 0;
    }

    void cargo()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        QFETCH(int, entry);
        char szBuf[NaviStrConvt::MAX_TEXT];
        QCOMPARE(NaviStrConvt::getCargoTypeContent(szBuf, static_cast<unsigned char>(type)), entry);
        QCOMPARE(text(szBuf).trimmed(), expected);
        NaviStrConvt::formatStrCargo(szBuf, static_cast<unsigned char>(type), CLASS_A);
        QCOMPARE(text(szBuf), expected);
        NaviStrConvt::formatStrCargo(szBuf, static_cast<unsigned char>(type), SART);
        QCOMPARE(text(szBuf), QString("N/A"));
    }

    // Rates far beyond the normal range lose their number and become ">5" per 30 s, with R for
    // positive and L for negative values.
    void rateOfTurn_data()
    {
        QTest::addColumn<AIS_TYPE>("type");
        QTest::addColumn<float>("rot");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12.0") << CLASS_A << 12.0f << deg("12", "/min");
        QTest::newRow("12.5") << CLASS_A << 12.5f << deg("12.5", "/min");
        QTest::newRow("-3.5") << CLASS_A << -3.5f << deg("-3.5", "/min");
        QTest::newRow("1200") << CLASS_A << 1200.0f << deg(">5(R)", "/30s");
        QTest::newRow("-1001") << CLASS_A << -1001.0f << deg(">5(L)", "/30s");
        // 9999 is also larger than the 1200 that gives ">5(R)", so the check for a missing value
        // must come before the one for a high rate.
        QTest::newRow("9999") << CLASS_A << 9999.0f << "--";
        QTest::newRow("class B") << CLASS_B << 12.0f << "N/A";
    }

    void rateOfTurn()
    {
        QFETCH(AIS_TYPE, type);
        QFETCH(float, rot);
        QFETCH(QString, expected);
        SensorScope::AIS_CLASS_A_DATA data = classA();
        data.fRot = rot;
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrROT(szBuf, type, data);
        QCOMPARE(text(szBuf), expected);
    }

    // Values outside the circle are wrapped: -10 + 360 = 350 and 370 - 360 = 10. The marker 511
    // must be caught before wrapping, otherwise it would appear as 511 - 360 = 151.
    void heading_data()
    {
        QTest::addColumn<float>("heading");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<QString>("expected");
        QTest::newRow("511") << 511.0f << true << "--";
        QTest::newRow("45") << 45.0f << true << deg("45");
        QTest::newRow("-10") << -10.0f << false << "350";
        QTest::newRow("370") << 370.0f << false << "10";
    }

    void heading()
    {
        QFETCH(float, heading);
        QFETCH(bool, sign);
        QFETCH(QString, expected);
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrHeading(szBuf, heading, sign);
        QCOMPARE(text(szBuf), expected);
    }

    // Both formatters take CPA and then TCPA, in that order, but each prints only its own value:
    // CPA with two decimals, TCPA with one. A negative CPA gives "N/A" for the CPA text, and a
    // negative TCPA does so for the TCPA text.
    void cpaTcpa()
    {
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrCPA(szBuf, 1.234f, 12.34f);
        QCOMPARE(text(szBuf), QString("1.23"));
        NaviStrConvt::formatStrTCPA(szBuf, 1.234f, 12.34f);
        QCOMPARE(text(szBuf), QString("12.3"));
        NaviStrConvt::formatStrCPA(szBuf, -1.0f, 0.0f);
        QCOMPARE(text(szBuf), QString("N/A"));
        NaviStrConvt::formatStrTCPA(szBuf, 0.5f, -3.0f);
        QCOMPARE(text(szBuf), QString("N/A"));
    }

    void smallTables()
    {
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrEPFS(szBuf, 3);
        QCOMPARE(text(szBuf), QString("GPS+GLONASS"));
        NaviStrConvt::formatStrEPFS(szBuf, 15);
        QCOMPARE(text(szBuf), QString("Undefined"));
        NaviStrConvt::formatStrPosAccu(szBuf, 1);
        QCOMPARE(text(szBuf), QString("High"));
        NaviStrConvt::formatStrPosAccu(szBuf, 0);
        QCOMPARE(text(szBuf), QString("Low"));
        SensorScope::AIS_SART_DATA sart = {2};
        NaviStrConvt::formatStrSartMode(szBuf, sart);
        QCOMPARE(text(szBuf), QString("Test Mode"));
        sart.iSartMode = 1;
        NaviStrConvt::formatStrSartMode(szBuf, sart);
        QCOMPARE(text(szBuf), QString("Active Mode"));
        // Mode 0 has no text. The buffer still holds "Active Mode" from the call before, so the
        // empty result shows that it was overwritten.
        sart.iSartMode = 0;
        NaviStrConvt::formatStrSartMode(szBuf, sart);
        QCOMPARE(text(szBuf), QString());
        // Unlike the SART mode, an unknown ARPA letter leaves the buffer untouched. A caller must
        // therefore put a text or a terminator into it beforehand.
        strcpy(szBuf, "keep");
        NaviStrConvt::formatStrArpaStatus(szBuf, 'X');
        QCOMPARE(text(szBuf), QString("keep"));
        NaviStrConvt::formatStrArpaStatus(szBuf, 'L');
        QCOMPARE(text(szBuf), QString("Lost"));
    }

    void aton()
    {
        SensorScope::AIS_ATON_DATA data;
        memset(&data, 0, sizeof(data));
        data.cAtonType = 16;
        data.bVirtual = true;
        data.bOffPosition = true;
        // Packs three values into one byte: 1 + 4 + 24 = 29, binary 11101. Bit 0 is the alarm,
        // bits 1 and 2 hold 2, read as light "OFF", and bits 3 and 4 hold 3, read as RACON
        // "Error". Different values in each part reveal a wrong shift.
        data.cAtonStatus = 0x1 | (2 << 1) | (3 << 3);
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrAtonType(szBuf, data);
        QCOMPARE(text(szBuf), QString("Beacon, Preferred Channel starboard hand"));
        NaviStrConvt::formatStrAtonRealVirtual(szBuf, data);
        QCOMPARE(text(szBuf), QString("Virtual"));
        NaviStrConvt::formatStrAtonStatus(szBuf, data);
        QCOMPARE(text(szBuf), QString("Alarm, Off position"));
        NaviStrConvt::formatStrAtonLightStatus(szBuf, data);
        QCOMPARE(text(szBuf), QString("OFF"));
        NaviStrConvt::formatStrAtonRACONStatus(szBuf, data);
        QCOMPARE(text(szBuf), QString("Error"));
        // Masked to five bits this is 31, whether the field is signed or not; used unmasked it
        // would be 255 or -1 and miss the table.
        data.cAtonType = 0xFF; // more than the five bits the type uses
        NaviStrConvt::formatStrAtonType(szBuf, data);
        QCOMPARE(text(szBuf), QString("Light Vessel/LANBY/Rigs"));
    }

    // '@' is the AIS fill character. It must be cut from the name before the extension is
    // appended, otherwise the fill would end up in the middle of the result. The full row uses 20
    // + 14 = 34 characters, with no fill to mark the end of either part.
    void atonName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << "ALPHA@@@@@@@@@@@@@@@" << "BRAVO" << "ALPHABRAVO";
        QTest::newRow("ext padded") << "ALPHA" << "BRAVO@@@" << "ALPHABRAVO";
        QTest::newRow("full") << "ABCDEFGHIJKLMNOPQRST" << "UVWXYZ01234567" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    }

    void atonName()
    {
        QFETCH(QString, name);
        QFETCH(QString, ext);
        QFETCH(QString, expected);
        const QByteArray rawName = name.toLatin1();
        const QByteArray rawExt = ext.toLatin1();
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrAtonName(szBuf, rawName.constData(), rawExt.constData());
        QCOMPARE(text(szBuf), expected);
    }

    // The formatters must stop at the width of a field and not wait for a terminator: 20
    // characters of name plus 14 of extension give 34, and a call sign ends after 7. The strlen()
    // calls also depend on the output being terminated.
    void unterminatedInputStaysInBuffer()
    {
        char szName[40];
        memset(szName, 'N', sizeof(szName)); // no terminator anywhere
        char szBuf[NaviStrConvt::MAX_TEXT];
        NaviStrConvt::formatStrAtonName(szBuf, szName, szName);
        QCOMPARE(int(strlen(szBuf)), 34);
        NaviStrConvt::formatStrCallSign(szBuf, CLASS_A, szName);
        QCOMPARE(int(strlen(szBuf)), 7);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAisFormatters)
#include "tst_ais_formatters.moc"
