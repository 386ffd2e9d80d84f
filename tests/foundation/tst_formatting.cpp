// Units, unit labels and the display texts of positions, bearings, ranges and speeds.
#include <QtTest>

#include <cmath>
#include <cstring>

#include "foundation/Formatting.h"
#include "foundation/Units.h"

using namespace Unit;

namespace {

// Spelled as UTF-8 bytes so that it does not depend on the source file's encoding. It takes two
// bytes in a buffer, which counts against the byte sizes checked below.
const QString DEG = QString::fromUtf8("\xC2\xB0");

// Fills a buffer with a guard byte so that writes past the stated size show.
struct SGuardedBuffer
{
    // Number of bytes inspected behind the stated size. An overrun is contiguous, so its first
    // bytes fall into this stretch.
    static constexpr size_t GUARD = 32;
    char szBuf[256];
    explicit SGuardedBuffer() { std::memset(szBuf, 'Z', sizeof(szBuf)); }
    // Call it with the size the formatter was promised, not with the length of the text: bytes
    // between the terminator and that size may be used freely.
    bool intactFrom(size_t uSize) const
    {
        for (size_t i = uSize; i < uSize + GUARD && i < sizeof(szBuf); ++i)
            if (szBuf[i] != 'Z')
                return false;
        return true;
    }
    // Reads up to the first NUL. The constructor leaves none in the buffer, so a formatter must
    // have written a terminated text before this is called.
    QString text() const { return QString::fromUtf8(szBuf); }
};

} // namespace

// Rows carry enum values as plain int and the tests cast them, which lets a row pass units,
// measures and formats that the enums may not define.
class TestFormatting : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void conversions_data();
    void conversions();
    void kilometresBackInDoublePrecision();
    void speedTexts_data();
    void speedTexts();
    void distTexts_data();
    void distTexts();
    void degreeAndBearingValues_data();
    void degreeAndBearingValues();
    void bearingMeasure_data();
    void bearingMeasure();
    void distBearing();
    void positionChecks_data();
    void positionChecks();
    void positions_data();
    void positions();
    void positionParts();
    void bearingTexts_data();
    void bearingTexts();
    void rangeTexts_data();
    void rangeTexts();
    void ids_data();
    void ids();
    void names();
    void hugeValuesStayInStatedSizes();
    void sizedFormsNeverOverrun();
};

void TestFormatting::labels_data()
{
    // iKind selects the function in labels(): 0 speed, 1 distance, 2 depth, 3 height, 4 degree.
    QTest::addColumn<int>("iKind");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<QString>("strLabel");
    QTest::newRow("speed 0") << 0 << 0 << "Kn";
    QTest::newRow("speed 1") << 0 << 1 << "Km/h";
    QTest::newRow("speed 2") << 0 << 2 << "MPH";
    // A unit outside the known range falls back to the label of unit 0, so a caller still gets a
    // terminated, readable label.
    QTest::newRow("speed 7 -> 0") << 0 << 7 << "Kn";
    QTest::newRow("dist 0") << 1 << 0 << "NM";
    QTest::newRow("dist 1") << 1 << 1 << "Km";
    QTest::newRow("dist 2") << 1 << 2 << "m";
    QTest::newRow("dist 3") << 1 << 3 << "mile";
    QTest::newRow("dist 4") << 1 << 4 << "ft";
    QTest::newRow("dist -1 -> 0") << 1 << -1 << "NM";
    QTest::newRow("depth 0") << 2 << 0 << "m";
    QTest::newRow("depth 1") << 2 << 1 << "ft";
    QTest::newRow("depth 2") << 2 << 2 << "fm";
    QTest::newRow("depth 3 -> 0") << 2 << 3 << "m";
    QTest::newRow("height 1") << 3 << 1 << "ft";
    QTest::newRow("height 2 -> 0") << 3 << 2 << "m";
    QTest::newRow("degree 1") << 4 << 1 << "deg";
    QTest::newRow("degree 0") << 4 << 0 << DEG;
    // For degrees the sign is the fallback; unit 1 is the one that gives the word.
    QTest::newRow("degree 5") << 4 << 5 << DEG;
}

void TestFormatting::labels()
{
    QFETCH(int, iKind);
    QFETCH(int, iUnit);
    QFETCH(QString, strLabel);
    SGuardedBuffer oBuf;
    switch (iKind) {
    case 0: getSpeedUnitString(oBuf.szBuf, SPEED_UNIT(iUnit)); break;
    case 1: getDistUnitString(oBuf.szBuf, DIST_UNIT(iUnit)); break;
    case 2: getDepthUnitString(oBuf.szBuf, DEPTH_UNIT(iUnit)); break;
    case 3: getHeightUnitString(oBuf.szBuf, HEIGHT_UNIT(iUnit)); break;
    default: getDegreeUnitString(oBuf.szBuf, DEGREE_UNIT_S(iUnit)); break;
    }
    QCOMPARE(oBuf.text(), strLabel);
    // Callers may pass a buffer of exactly UNIT_LABEL_SIZE bytes, so the longest label and its
    // terminator must fit in it.
    QVERIFY(oBuf.intactFrom(UNIT_LABEL_SIZE));
}

void TestFormatting::conversions_data()
{
    // Kinds 0 to 3 are numbered as in labels_data(), but 4 means the middle distance here. The
    // base units are knots, nautical miles and metres.
    QTest::addColumn<int>("iKind");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<float>("fBase");
    QTest::addColumn<float>("fInUnit");
    QTest::newRow("kn") << 0 << 0 << 10.0f << 10.0f;
    QTest::newRow("km/h") << 0 << 1 << 10.0f << 10.0f * 1.852f;
    QTest::newRow("mph") << 0 << 2 << 10.0f << 10.0f * 1.151f;
    // An unknown unit leaves the number unchanged, which agrees with its label falling back to the
    // base unit.
    QTest::newRow("speed 9 factor 1") << 0 << 9 << 10.0f << 10.0f;
    QTest::newRow("nm") << 1 << 0 << 2.0f << 2.0f;
    QTest::newRow("m") << 1 << 2 << 0.5f << 926.0f;
    QTest::newRow("mile") << 1 << 3 << 2.0f << 2.0f * 1.151f;
    // A nautical mile counts as 6076 ft, so 0.5 gives 3038; in metres the factor is 1852 and 0.5
    // gives 926.
    QTest::newRow("ft") << 1 << 4 << 0.5f << 3038.0f;
    QTest::newRow("dist 9 factor 1") << 1 << 9 << 3.0f << 3.0f;
    QTest::newRow("depth ft") << 2 << 1 << 10.0f << 32.8f;
    // Fathoms are reached by dividing by 1.8288, so 18.288 m comes out as 10.
    QTest::newRow("depth fm") << 2 << 2 << 18.288f << 18.288f / 1.8288f;
    QTest::newRow("height ft") << 3 << 1 << 10.0f << 32.8f;
    QTest::newRow("middle ft") << 4 << 1 << 10.0f << 32.8f;
    QTest::newRow("middle m") << 4 << 0 << 10.0f << 10.0f;
}

void TestFormatting::conversions()
{
    QFETCH(int, iKind);
    QFETCH(int, iUnit);
    QFETCH(float, fBase);
    QFETCH(float, fInUnit);
    float fTo = 0, fBack = 0;
    switch (iKind) {
    // The value goes to the unit and back with the same unit, so a factor changed in one direction
    // alone fails the second comparison.
    case 0: fTo = speedValueConv(fBase, SPEED_UNIT(iUnit)); fBack = speedValue2Knot(fTo, SPEED_UNIT(iUnit)); break;
    case 1: fTo = distValueConv(fBase, DIST_UNIT(iUnit)); fBack = distValue2Nm(fTo, DIST_UNIT(iUnit)); break;
    case 2: fTo = depthValueConv(fBase, DEPTH_UNIT(iUnit)); fBack = depthValue2Meter(fTo, DEPTH_UNIT(iUnit)); break;
    case 3: fTo = heightValueConv(fBase, HEIGHT_UNIT(iUnit)); fBack = heightValue2Meter(fTo, HEIGHT_UNIT(iUnit)); break;
    default:
        fTo = middleDistConv(fBase, MIDDLE_DIST_UNIT(iUnit));
        fBack = middleDistValue2Meters(fTo, MIDDLE_DIST_UNIT(iUnit));
        break;
    }
    // QCOMPARE allows floats a relative difference of about one part in 10^5, which absorbs the
    // rounding of the trip there and back.
    QCOMPARE(fTo, fInUnit);
    QCOMPARE(fBack, fBase);
}

void TestFormatting::kilometresBackInDoublePrecision()
{
    // The expected value widens the float, divides in double and rounds once at the end; 100 km
    // gives about 53.9957 NM.
    QCOMPARE(distValue2Nm(1.852f, DIST_UNIT_KM), float(double(1.852f) / 1.852));
    QCOMPARE(distValue2Nm(100.0f, DIST_UNIT_KM), float(100.0 / 1.852));
}

void TestFormatting::speedTexts_data()
{
    QTest::addColumn<float>("fKnots");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<bool>("bWithUnit");
    QTest::addColumn<QString>("strExpected");
    // Speeds are rounded to one decimal after conversion: 10 * 1.852 = 18.52 becomes 18.5, and 5 *
    // 1.151 = 5.755 becomes 5.8.
    QTest::newRow("10 kn in km/h") << 10.0f << int(SPEED_UNIT_KMH) << true << "18.5 Km/h";
    QTest::newRow("10 kn in km/h bare") << 10.0f << int(SPEED_UNIT_KMH) << false << "18.5";
    QTest::newRow("12 kn") << 12.0f << int(SPEED_UNIT_KN) << true << "12 Kn";
    // A zero decimal is dropped, so 0.04 rounds to 0.0 and shows as 0, just as 12.0 shows as 12.
    QTest::newRow("0.04 kn") << 0.04f << int(SPEED_UNIT_KN) << false << "0";
    QTest::newRow("5 kn mph") << 5.0f << int(SPEED_UNIT_MPH) << true << "5.8 MPH";
}

void TestFormatting::speedTexts()
{
    QFETCH(float, fKnots);
    QFETCH(int, iUnit);
    QFETCH(bool, bWithUnit);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    formatStrSpeedValue(oBuf.szBuf, fKnots, SPEED_UNIT(iUnit), bWithUnit);
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::distTexts_data()
{
    QTest::addColumn<float>("fNm");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<bool>("bWithUnit");
    QTest::addColumn<QString>("strExpected");
    // Distances have up to two decimals. The nearest float to 1.255 lies slightly below it, so the
    // text is 1.25 and not 1.26.
    QTest::newRow("1.255 nm") << 1.255f << int(DIST_UNIT_NM) << true << "1.25 NM";
    QTest::newRow("2.5 nm km") << 2.5f << int(DIST_UNIT_KM) << true << "4.63 Km";
    QTest::newRow("0.5 nm m") << 0.5f << int(DIST_UNIT_M) << true << "926 m";
    QTest::newRow("1 nm ft") << 1.0f << int(DIST_UNIT_FT) << false << "6076";
    QTest::newRow("1 nm mile") << 1.0f << int(DIST_UNIT_MILE) << true << "1.15 mile";
}

void TestFormatting::distTexts()
{
    QFETCH(float, fNm);
    QFETCH(int, iUnit);
    QFETCH(bool, bWithUnit);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    formatStrDistValue(oBuf.szBuf, fNm, DIST_UNIT(iUnit), bWithUnit);
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::degreeAndBearingValues_data()
{
    QTest::addColumn<float>("fValue");
    QTest::addColumn<int>("iMeasure");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<bool>("bWithUnit");
    QTest::addColumn<QString>("strExpected");
    // The order in the text is value, degree unit, then T for measure 0 or R for measure 1,
    // separated by single spaces.
    QTest::newRow("45 R deg") << 45.0f << 1 << 1 << true << "45 deg R";
    QTest::newRow("45 T sign") << 45.0f << 0 << 0 << true << "45 " + DEG + " T";
    // Without the unit just the number remains, rounded to one decimal: 12.26 gives 12.3.
    QTest::newRow("12.26 none bare") << 12.26f << -1 << 0 << false << "12.3";
    // An unknown measure adds no letter but leaves the degree unit in place.
    QTest::newRow("270 measure 5 no suffix") << 270.0f << 5 << 1 << true << "270 deg";
}

void TestFormatting::degreeAndBearingValues()
{
    QFETCH(float, fValue);
    QFETCH(int, iMeasure);
    QFETCH(int, iUnit);
    QFETCH(bool, bWithUnit);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    formatStrBearingValue(oBuf.szBuf, fValue, BEARING_MEASURE(iMeasure), DEGREE_UNIT_S(iUnit), bWithUnit);
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::bearingMeasure_data()
{
    QTest::addColumn<QByteArray>("baText");
    QTest::addColumn<int>("iMeasure");
    QTest::addColumn<QByteArray>("baExpected");
    QTest::newRow("true") << QByteArray("12") << 0 << QByteArray("12 T");
    QTest::newRow("relative") << QByteArray("12") << 1 << QByteArray("12 R");
    QTest::newRow("none") << QByteArray("12") << -1 << QByteArray("12");
    // Dashes stand for a missing bearing, so no letter may follow them; an empty text is left
    // empty for the same reason.
    QTest::newRow("dashes") << QByteArray("--") << 0 << QByteArray("--");
    QTest::newRow("empty") << QByteArray("") << 1 << QByteArray("");
}

void TestFormatting::bearingMeasure()
{
    QFETCH(QByteArray, baText);
    QFETCH(int, iMeasure);
    QFETCH(QByteArray, baExpected);
    // The array is zeroed because memcpy brings no terminator along. The formatter appends in
    // place, so the buffer also needs room for a space and a letter.
    char szText[16] = {0};
    std::memcpy(szText, baText.constData(), size_t(baText.size()));
    formatStrBearingMeasure(szText, BEARING_MEASURE(iMeasure));
    QCOMPARE(QByteArray(szText), baExpected);
}

void TestFormatting::distBearing()
{
    SGuardedBuffer oBuf;
    formatStrDistBearing(oBuf.szBuf, 1.5f, DIST_UNIT_NM, 90.0f, BEARING_MEASURE_TRUE, DEGREE_UNIT_S_DEG);
    // The bearing comes first in the text although the distance comes first in the arguments, and
    // two spaces part them.
    QCOMPARE(oBuf.text(), QString("90 deg T  1.5 NM"));
}

void TestFormatting::positionChecks_data()
{
    QTest::addColumn<double>("dValue");
    QTest::addColumn<bool>("bLat");
    QTest::addColumn<bool>("bLon");
    // The limits lie a degree beyond the geographic ones: 90.5 and 180.9 still pass, while 91 and
    // 181 are refused on either side of zero.
    QTest::newRow("90.5") << 90.5 << true << true;
    QTest::newRow("-91") << -91.0 << false << true;
    QTest::newRow("91") << 91.0 << false << true;
    QTest::newRow("180.9") << 180.9 << false << true;
    QTest::newRow("181") << 181.0 << false << false;
    QTest::newRow("-181") << -181.0 << false << false;
    // NaN must fail both checks. Comparisons with NaN are false, so a check rewritten as "not
    // beyond the limit" would let it through.
    QTest::newRow("nan") << double(NAN) << false << false;
}

void TestFormatting::positionChecks()
{
    QFETCH(double, dValue);
    QFETCH(bool, bLat);
    QFETCH(bool, bLon);
    QCOMPARE(checkPosLatFormat(dValue), bLat);
    QCOMPARE(checkPosLonFormat(dValue), bLon);
}

void TestFormatting::positions_data()
{
    QTest::addColumn<bool>("bLat");
    QTest::addColumn<double>("dValue");
    QTest::addColumn<int>("iFormat");
    QTest::addColumn<bool>("bFixed");
    QTest::addColumn<QString>("strExpected");
    // iFormat 0 is degrees with four decimals, 1 is degrees and minutes with four decimals, 2 is
    // degrees, minutes and seconds.
    QTest::newRow("lat 12.5 dm") << true << 12.5 << 1 << false << "12" + DEG + "30.0000'N";
    // Fixed form pads the degrees to three places and the whole minutes and seconds to two, with
    // spaces rather than zeros, so that texts line up in a column.
    QTest::newRow("lat 12.5 dm fixed") << true << 12.5 << 1 << true << " 12" + DEG + "30.0000'N";
    QTest::newRow("lat 12.05 dm fixed") << true << 12.05 << 1 << true << " 12" + DEG + " 3.0000'N";
    // 0.8568 * 60 = 51.408 minutes, and 0.408 * 60 = 24.48 seconds, shown as 24. The sign turns
    // into the letter S.
    QTest::newRow("lat -33.8568 dms") << true << -33.8568 << 2 << false << "33" + DEG + "51'24\"S";
    QTest::newRow("lon 151.2153 dms") << false << 151.2153 << 2 << false << "151" + DEG + "12'55\"E";
    QTest::newRow("lon 151.2153 dms fixed") << false << 151.2153 << 2 << true << "151" + DEG + "12'55\"E";
    // Seconds are cut, not rounded: 0.0169 degrees is 1 minute and 0.84 seconds, which shows as 0.
    QTest::newRow("lat 1.0169 dms fixed") << true << 1.0169 << 2 << true << "  1" + DEG + " 1' 0\"N";
    QTest::newRow("lon -0.5 d") << false << -0.5 << 0 << false << "0.5000" + DEG + "W";
    QTest::newRow("lon -0.5 d fixed") << false << -0.5 << 0 << true << "  0.5000" + DEG + "W";
    // The minutes, 59.999994, would round to 60.0000 at four decimals, so the excess is carried
    // into the degrees instead of printing 59 degrees 60 minutes.
    QTest::newRow("lat 59.9999999 dm") << true << 59.9999999 << 1 << false << "60" + DEG + "0.0000'N";
    QTest::newRow("lat 0 dm") << true << 0.0 << 1 << false << "0" + DEG + "0.0000'N";
    // The whole degrees are 0 and cannot show a sign, so the letter has to come from the value
    // itself.
    QTest::newRow("lon -0.25 dm") << false << -0.25 << 1 << false << "0" + DEG + "15.0000'W";
    QTest::newRow("lat 91") << true << 91.0 << 1 << false << "--";
    QTest::newRow("lon 181") << false << 181.0 << 2 << true << "--";
    // In plain degrees 91.5 is printed as it is, whereas the degrees and minutes format turned 91
    // into dashes above.
    QTest::newRow("lat 91.5 is a number") << true << 91.5 << 0 << false << "91.5000" + DEG + "N";
    // An unknown format must still leave a terminated, empty text; otherwise the caller would read
    // whatever the buffer held.
    QTest::newRow("lat format 3") << true << 10.0 << 3 << false << "";
    QTest::newRow("lat format -1") << true << 10.0 << -1 << true << "";
    QTest::newRow("lat nan") << true << double(NAN) << 0 << false << "--";
    // Huge and infinite values end as dashes too, so they never appear as a meaningless degree
    // number.
    QTest::newRow("lon huge") << false << 1e300 << 2 << false << "--";
    QTest::newRow("lat -inf") << true << -double(INFINITY) << 1 << false << "--";
}

void TestFormatting::positions()
{
    QFETCH(bool, bLat);
    QFETCH(double, dValue);
    QFETCH(int, iFormat);
    QFETCH(bool, bFixed);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    if (bLat)
        StringConvt::formatStrLat(oBuf.szBuf, dValue, WORLD_POS_FORMAT(iFormat), bFixed);
    else
        StringConvt::formatStrLon(oBuf.szBuf, dValue, WORLD_POS_FORMAT(iFormat), bFixed);
    QCOMPARE(oBuf.text(), strExpected);
    // The longest fixed text, with its two-byte degree sign and the terminator, has to stay within
    // POS_TEXT_SIZE.
    QVERIFY(oBuf.intactFrom(StringConvt::POS_TEXT_SIZE));
}

void TestFormatting::positionParts()
{
    DEGREE_M oMin;
    StringConvt::pos2DegreeMin(-33.8568, &oMin);
    // Both parts carry the sign of the position: -33 degrees and -51.408 minutes. Code that adds
    // them up again must not negate the minutes.
    QCOMPARE(int(oMin.sDeg), -33);
    // The minutes are held as a float, hence a tolerance instead of an exact comparison.
    QVERIFY(std::fabs(oMin.fMin + 51.408f) < 1e-3f);
    DEGREE_S oSec;
    StringConvt::pos2DegreeSec(151.2153, &oSec);
    QCOMPARE(int(oSec.sDeg), 151);
    QCOMPARE(int(oSec.cMin), 12);
    QCOMPARE(int(oSec.cSec), 55);
    // Below one degree the sign stays on the minutes.
    StringConvt::pos2DegreeSec(-0.5, &oSec);
    QCOMPARE(int(oSec.sDeg), 0);
    // With the degrees at 0, anything that looks for the hemisphere in sDeg alone would take -0.5
    // for a positive position.
    QCOMPARE(int(oSec.cMin), -30);
    char szLat[StringConvt::POS_TEXT_SIZE], szLon[StringConvt::POS_TEXT_SIZE];
    // The two coordinates are judged separately: latitude 91 gives dashes while the longitude
    // beside it is still printed.
    StringConvt::formatStrLatLon(szLat, szLon, 91.0, -0.5, WORLD_POS_FORMAT_DEG, false);
    QCOMPARE(QString::fromUtf8(szLat), QString("--"));
    QCOMPARE(QString::fromUtf8(szLon), "0.5000" + DEG + "W");
}

void TestFormatting::bearingTexts_data()
{
    QTest::addColumn<float>("fBearing");
    QTest::addColumn<int>("iMeasure");
    QTest::addColumn<bool>("bSign");
    QTest::addColumn<QString>("strExpected");
    // The upper limit is tested before rounding. 359.95 passes and then rounds up to 360, while an
    // input of exactly 360 on the next row gives dashes.
    QTest::newRow("359.95 sign T") << 359.95f << 0 << true << "360" + DEG + " T";
    QTest::newRow("360") << 360.0f << 0 << true << "--";
    QTest::newRow("361 sentinel") << 361.0f << -1 << false << "--";
    // The measure letter does not depend on the sign. When the sign is shown it follows the number
    // directly, unlike in formatStrBearingValue, which puts a space there.
    QTest::newRow("45.26 R") << 45.26f << 1 << false << "45.3 R";
    QTest::newRow("0 none") << 0.0f << -1 << true << "0" + DEG;
    QTest::newRow("12 none") << 12.0f << -1 << false << "12";
}

void TestFormatting::bearingTexts()
{
    QFETCH(float, fBearing);
    QFETCH(int, iMeasure);
    QFETCH(bool, bSign);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    StringConvt::formatStrBearing(oBuf.szBuf, fBearing, BEARING_MEASURE(iMeasure), bSign);
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::rangeTexts_data()
{
    QTest::addColumn<float>("fNm");
    QTest::addColumn<int>("iUnit");
    QTest::addColumn<bool>("bWithUnit");
    QTest::addColumn<QString>("strExpected");
    // A negative range means there is none. The dashes stand alone, without a unit, even when one
    // was asked for.
    QTest::newRow("-1 not available") << -1.0f << int(DIST_UNIT_NM) << true << "--";
    QTest::newRow("nan") << float(NAN) << int(DIST_UNIT_NM) << false << "--";
    // Zero is a real range and must not be mistaken for a missing one.
    QTest::newRow("0") << 0.0f << int(DIST_UNIT_NM) << false << "0";
    QTest::newRow("0.5 in m") << 0.5f << int(DIST_UNIT_M) << true << "926 m";
    // The nearest float to 12.345 lies slightly above it, so this one rounds up, unlike 1.255 in
    // distTexts_data().
    QTest::newRow("12.345 nm") << 12.345f << int(DIST_UNIT_NM) << false << "12.35";
}

void TestFormatting::rangeTexts()
{
    QFETCH(float, fNm);
    QFETCH(int, iUnit);
    QFETCH(bool, bWithUnit);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    StringConvt::formatStrRange(oBuf.szBuf, fNm, DIST_UNIT(iUnit), bWithUnit);
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::ids_data()
{
    QTest::addColumn<uint>("uId");
    QTest::addColumn<int>("iWidth");
    QTest::addColumn<QString>("strExpected");
    // The width is a minimum filled with leading zeros. An id longer than the width is printed
    // whole, as the 123456 row shows.
    QTest::newRow("244 w5") << 244u << 5 << "00244";
    QTest::newRow("244 w0") << 244u << 0 << "244";
    QTest::newRow("mmsi w9") << 2442001u << 9 << "002442001";
    QTest::newRow("longer than width") << 123456u << 3 << "123456";
    // The id is printed as a signed 32-bit number, so values from 2147483648 up come out negative.
    QTest::newRow("signed print") << 4294967295u << 0 << "-1";
    // A negative width means no padding; it must not turn into left alignment with trailing
    // spaces.
    QTest::newRow("negative width") << 7u << -4 << "7";
}

void TestFormatting::ids()
{
    QFETCH(uint, uId);
    QFETCH(int, iWidth);
    QFETCH(QString, strExpected);
    SGuardedBuffer oBuf;
    StringConvt::formatStrID(oBuf.szBuf, uId, char(iWidth));
    QCOMPARE(oBuf.text(), strExpected);
}

void TestFormatting::names()
{
    char szOut[32];
    char szName[] = "SEA WIND    ";
    // This form is given no size, so the output must hold the whole name and its terminator; the
    // trailing blanks are removed.
    StringConvt::formatStrName(szOut, szName);
    QCOMPARE(QByteArray(szOut), QByteArray("SEA WIND"));

    SGuardedBuffer oBuf;
    // The size counts the terminator: 5 leaves four characters, so the name is cut to LONG.
    StringConvt::formatStrName(oBuf.szBuf, 5, "LONG NAME OF VESSEL");
    QCOMPARE(oBuf.text(), QString("LONG"));
    QVERIFY(oBuf.intactFrom(5));

    char szTrim[] = "ABC@@@";
    // Works in place and removes the whole run of the given character from the end.
    StringConvt::trimRight(szTrim, '@');
    QCOMPARE(QByteArray(szTrim), QByteArray("ABC"));
}

void TestFormatting::hugeValuesStayInStatedSizes()
{
    {
        SGuardedBuffer oBuf;
        // 3.0e38 * 1.151 exceeds the largest float, about 3.4e38, so the digits are not compared;
        // what matters is that the unit still follows and the size holds.
        formatStrSpeedValue(oBuf.szBuf, 3.0e38f, SPEED_UNIT_MPH, true);
        QVERIFY(oBuf.text().endsWith(" MPH"));
        QVERIFY(oBuf.intactFrom(VALUE_TEXT_SIZE));
    }
    {
        SGuardedBuffer oBuf;
        formatStrDistValue(oBuf.szBuf, -3.0e38f, DIST_UNIT_FT, true);
        // Times 6076 the value overflows to minus infinity, which is printed as a word instead of
        // digits.
        QCOMPARE(oBuf.text(), QString("-inf ft"));
    }
    {
        SGuardedBuffer oBuf;
        // A bearing is not converted, so all 39 digits and the minus sign are printed.
        // BEARING_TEXT_SIZE must hold them together with the unit and the letter.
        formatStrBearingValue(oBuf.szBuf, -3.0e38f, BEARING_MEASURE_RELATIVE, DEGREE_UNIT_S_DEG, true);
        QVERIFY(oBuf.text().endsWith(" deg R"));
        QVERIFY(oBuf.intactFrom(BEARING_TEXT_SIZE));
    }
    {
        SGuardedBuffer oBuf;
        // Both numbers are at their longest in the same text, which makes this the case that
        // DIST_BEARING_TEXT_SIZE has to be large enough for.
        formatStrDistBearing(oBuf.szBuf, 3.0e38f, DIST_UNIT_NM, -3.0e38f, BEARING_MEASURE_TRUE,
                             DEGREE_UNIT_S_DEG);
        QVERIFY(oBuf.text().endsWith(" NM"));
        QVERIFY(oBuf.intactFrom(DIST_BEARING_TEXT_SIZE));
    }
    {
        SGuardedBuffer oBuf;
        // A large negative bearing is printed in full rather than replaced by dashes, so the
        // buffer has to hold its 39 digits.
        StringConvt::formatStrBearing(oBuf.szBuf, -3.0e38f, BEARING_MEASURE_TRUE, true);
        QVERIFY(oBuf.text().endsWith(DEG + " T"));
        QVERIFY(oBuf.intactFrom(StringConvt::BEARING_TEXT_SIZE));
    }
    {
        SGuardedBuffer oBuf;
        // 127 is the largest width a signed char can carry: 126 zeros and the 1, so ID_TEXT_SIZE
        // must be at least 128 with the terminator.
        StringConvt::formatStrID(oBuf.szBuf, 1u, char(127));
        QCOMPARE(oBuf.text().size(), 127);
        QVERIFY(oBuf.intactFrom(StringConvt::ID_TEXT_SIZE));
    }
    {
        SGuardedBuffer oBuf;
        formatStrSpeedValue(oBuf.szBuf, NAN, SPEED_UNIT_KN, true);
        // The plain value formatters print NaN as a word; the dashes for a missing value come from
        // the StringConvt functions.
        QCOMPARE(oBuf.text(), QString("nan Kn"));
    }
}

void TestFormatting::sizedFormsNeverOverrun()
{
    // Size 1 leaves room for the terminator alone, 3 cuts inside the number, and 6 cuts right
    // after the number and before its unit.
    for (size_t uSize : {size_t(1), size_t(3), size_t(6)}) {
        SGuardedBuffer oBuf;
        formatStrSpeedValue(oBuf.szBuf, uSize, 123.4f, SPEED_UNIT_KMH, true);
        QVERIFY(oBuf.intactFrom(uSize));
        // The full text, 228.5 Km/h, takes 10 bytes and is longer than any of the sizes, so a
        // correct cut fills exactly uSize - 1 bytes: 0, 2 and 5.
        QCOMPARE(size_t(oBuf.text().toUtf8().size()), uSize - 1);

        // A fresh buffer for each formatter keeps the guard bytes untouched by the call before, so
        // a failure points at the right function.
        SGuardedBuffer oDist;
        formatStrDistValue(oDist.szBuf, uSize, 1234.5f, DIST_UNIT_M, true);
        QVERIFY(oDist.intactFrom(uSize));

        SGuardedBuffer oBearing;
        formatStrBearingValue(oBearing.szBuf, uSize, 123.0f, BEARING_MEASURE_TRUE, DEGREE_UNIT_S_DEG, true);
        QVERIFY(oBearing.intactFrom(uSize));

        SGuardedBuffer oRange;
        StringConvt::formatStrRange(oRange.szBuf, uSize, 1234.5f, DIST_UNIT_M, true);
        QVERIFY(oRange.intactFrom(uSize));

        SGuardedBuffer oBoth;
        // This text is put together from two parts, so the limit has to hold for the sum: the full
        // 5 deg T  1 NM needs 14 bytes with its terminator.
        formatStrDistBearing(oBoth.szBuf, uSize, 1.0f, DIST_UNIT_NM, 5.0f, BEARING_MEASURE_TRUE, DEGREE_UNIT_S_DEG);
        QVERIFY(oBoth.intactFrom(uSize));
    }
}

// The formatters work on plain buffers, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
