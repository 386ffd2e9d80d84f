/*
 * Compares the ellipsoidal distance, bearing and destination functions with reference values and
 * with one another, then covers the planar segment distance, the spherical haversine and the
 * flat-earth scales. A slot ending in _data fills a table, and Qt Test then runs the slot of the
 * same name once per row, where QFETCH reads the columns by name. Points that coincide must give
 * 0, while inputs without a solution must give VINCENTY_NOT_AVAILABLE. The tests share no state,
 * so each can run alone.
 */
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/Geodesy.h"

using namespace Algorithm;

// Qt Test finds the private slots through the meta-object and pairs them by name, so renaming a
// test means renaming its _data slot too. Q_OBJECT in a .cpp file is why the .moc file is included
// at the end.
class TestGeodesy : public QObject
{
    Q_OBJECT

private slots:
    void againstReference_data();
    void againstReference();
    void coincidentPointsAreZero_data();
    void coincidentPointsAreZero();
    void notAvailable_data();
    void notAvailable();
    void equatorIsFinite_data();
    void equatorIsFinite();
    void bothFromOneSolution_data();
    void bothFromOneSolution();
    void destinationRoundTrip_data();
    void destinationRoundTrip();
    void nearestPointOnSegment_data();
    void nearestPointOnSegment();
    void nearestPointDegenerateSegmentWritesNothing();
    void haversine();
    void flatEarthScales_data();
    void flatEarthScales();
};

// Values are streamed in the order of the addColumn calls, latitude before longitude, and must be
// doubles because QFETCH asks for that exact type.
void TestGeodesy::againstReference_data()
{
    QTest::addColumn<double>("dLat1");
    QTest::addColumn<double>("dLon1");
    QTest::addColumn<double>("dLat2");
    QTest::addColumn<double>("dLon2");
    QTest::addColumn<double>("dNm");
    QTest::addColumn<double>("dBearing");
    // Geodesics on WGS-84 computed once with GeographicLib (GeodSolve -i); bearings folded
    // into 0..360.
    QTest::newRow("meridian 1 degree") << 0.0 << 0.0 << 1.0 << 0.0 << 59.705393 << 0.0;
    QTest::newRow("lat 10, 1 degree east") << 10.0 << 0.0 << 10.0 << 1.0 << 59.200498 << 89.913174;
    QTest::newRow("50,-1 to 51,1") << 50.0 << -1.0 << 51.0 << 1.0 << 97.350105 << 51.137548;
    QTest::newRow("60,5 to 59.5,6.2") << 60.0 << 5.0 << 59.5 << 6.2 << 47.239261 << 129.026321;
    QTest::newRow("Sydney to Auckland") << -33.8568 << 151.2153 << -36.8485 << 174.7633 << 1166.485343 << 105.570557;
    QTest::newRow("London to New York") << 51.5 << -0.12 << 40.71 << -74.0 << 3016.094124 << 288.373133;
    QTest::newRow("equator 10 east") << 0.0 << 0.0 << 0.0 << 10.0 << 601.077164 << 90.0;
    QTest::newRow("equator 90 west") << 0.0 << 0.0 << 0.0 << -90.0 << 5409.694477 << 270.0;
    // The raw longitude difference is -179.5 - 179.5 = -359 degrees, which has to be treated as 1
    // degree east; the bearing of about 153 confirms the short way round.
    QTest::newRow("across 180") << 1.0 << 179.5 << -1.0 << -179.5 << 133.684364 << 153.278974;
    // The shortest path climbs one degree to the pole and descends one on the other side, hence a
    // bearing of 0 although the longitudes differ by 180.
    QTest::newRow("over the pole") << 89.0 << 0.0 << 89.0 << 180.0 << 120.619725 << 0.0;
    QTest::newRow("-10,20 to 30,-40") << -10.0 << 20.0 << 30.0 << -40.0 << 4208.735599 << 306.956767;
    QTest::newRow("Tokyo to San Francisco") << 35.6 << 139.7 << 37.77 << -122.42 << 4478.923697 << 54.360464;
    QTest::newRow("Ushuaia to Buenos Aires") << -54.8 << -68.3 << -34.6 << -58.4 << 1281.012533 << 22.942415;
    QTest::newRow("across the origin") << 0.5 << -0.5 << -0.5 << 0.5 << 84.720570 << 134.806491;
}

void TestGeodesy::againstReference()
{
    QFETCH(double, dLat1);
    QFETCH(double, dLon1);
    QFETCH(double, dLat2);
    QFETCH(double, dLon2);
    QFETCH(double, dNm);
    QFETCH(double, dBearing);
    const float fNm = Cal2PointsDistVincenty(dLat1, dLon1, dLat2, dLon2);
    const float fBearing = Cal2PointsBearingVincenty(dLat1, dLon1, dLat2, dLon2);
    // Distances are in nautical miles, so the tolerance is 18.5 m. A float near 5400 still
    // resolves about 0.0005, well inside it.
    QVERIFY2(std::fabs(fNm - dNm) <= 0.01, qPrintable(QString::number(fNm, 'f', 6)));
    double dDiff = std::fabs(fBearing - dBearing);
    // Bearings wrap at north: 359.995 against an expected 0 differs by 359.995, and taking the
    // minimum with 360 - 359.995 leaves 0.005, which passes.
    dDiff = std::min(dDiff, 360.0 - dDiff);
    QVERIFY2(dDiff <= 0.01, qPrintable(QString::number(fBearing, 'f', 6)));
    // The wrapped difference above would also accept 360, so the half-open range needs its own
    // check.
    QVERIFY(fBearing >= 0.0f && fBearing < 360.0f);
}

void TestGeodesy::coincidentPointsAreZero_data()
{
    QTest::addColumn<double>("dLat");
    QTest::addColumn<double>("dLon");
    QTest::newRow("origin") << 0.0 << 0.0;
    QTest::newRow("Oslo") << 59.91 << 10.75;
    QTest::newRow("south") << -45.0 << -170.0;
}

// A bearing between identical points is undefined, and the rule here is that it reads 0. QCOMPARE
// uses a relative tolerance for floats, which shrinks to nothing against 0, so the results must be
// exactly zero.
void TestGeodesy::coincidentPointsAreZero()
{
    QFETCH(double, dLat);
    QFETCH(double, dLon);
    QCOMPARE(Cal2PointsDistVincenty(dLat, dLon, dLat, dLon), 0.0f);
    QCOMPARE(Cal2PointsBearingVincenty(dLat, dLon, dLat, dLon), 0.0f);
}

void TestGeodesy::notAvailable_data()
{
    QTest::addColumn<double>("dLat1");
    QTest::addColumn<double>("dLon1");
    QTest::addColumn<double>("dLat2");
    QTest::addColumn<double>("dLon2");
    // Nearly antipodal points where the inverse iteration does not settle.
    QTest::newRow("nearly antipodal") << 0.0 << 0.0 << 0.5 << 179.7;
    QTest::newRow("antipodal on the equator") << 0.0 << 0.0 << 0.0 << 180.0;
    // The antipode of -10,30 is 10,-150, so this point misses it by 0.2 degrees in both latitude
    // and longitude.
    QTest::newRow("nearly antipodal south") << -10.0 << 30.0 << 10.2 << -149.8;
    QTest::newRow("not a number") << double(NAN) << 0.0 << 1.0 << 1.0;
    QTest::newRow("infinite") << 0.0 << double(INFINITY) << 1.0 << 1.0;
}

// Distance and bearing must report the same marker for the same input, so a caller can test either
// one.
void TestGeodesy::notAvailable()
{
    QFETCH(double, dLat1);
    QFETCH(double, dLon1);
    QFETCH(double, dLat2);
    QFETCH(double, dLon2);
    QCOMPARE(Cal2PointsDistVincenty(dLat1, dLon1, dLat2, dLon2), VINCENTY_NOT_AVAILABLE);
    QCOMPARE(Cal2PointsBearingVincenty(dLat1, dLon1, dLat2, dLon2), VINCENTY_NOT_AVAILABLE);
}

void TestGeodesy::equatorIsFinite_data()
{
    QTest::addColumn<double>("dLon2");
    QTest::addColumn<double>("dNm");
    QTest::addColumn<double>("dBearing");
    QTest::newRow("1 east") << 1.0 << 60.107716 << 90.0;
    QTest::newRow("45 west") << -45.0 << 2704.847239 << 270.0;
}

// Along the equator the squared cosine of the azimuth at the equator is 0, and Vincenty's formula
// divides by it, so that case needs separate handling to avoid NaN. The expected 90 and 270 lie
// far from north, so a plain difference is enough here.
void TestGeodesy::equatorIsFinite()
{
    QFETCH(double, dLon2);
    QFETCH(double, dNm);
    QFETCH(double, dBearing);
    const float fNm = Cal2PointsDistVincenty(0.0, 0.0, 0.0, dLon2);
    const float fBearing = Cal2PointsBearingVincenty(0.0, 0.0, 0.0, dLon2);
    QVERIFY(std::isfinite(fNm));
    QVERIFY(std::isfinite(fBearing));
    QVERIFY2(std::fabs(fNm - dNm) <= 0.01, qPrintable(QString::number(fNm, 'f', 6)));
    QVERIFY2(std::fabs(fBearing - dBearing) <= 0.01, qPrintable(QString::number(fBearing, 'f', 6)));
}

namespace {

// Equal to the last bit, so that -0 and 0 differ and NaN equals itself.
bool sameBits(float f1, float f2)
{
    // Copying the bytes avoids the undefined behaviour of reading a float through an integer
    // pointer. It relies on a 32-bit float, where 0 is 0x00000000 and -0 is 0x80000000.
    std::uint32_t u1 = 0, u2 = 0;
    std::memcpy(&u1, &f1, sizeof u1);
    std::memcpy(&u2, &f2, sizeof u2);
    return u1 == u2;
}

} // namespace

void TestGeodesy::bothFromOneSolution_data()
{
    QTest::addColumn<double>("dLat1");
    QTest::addColumn<double>("dLon1");
    QTest::addColumn<double>("dLat2");
    QTest::addColumn<double>("dLon2");
    QTest::addColumn<bool>("bAvailable");
    QTest::newRow("50,-1 to 51,1") << 50.0 << -1.0 << 51.0 << 1.0 << true;
    QTest::newRow("Sydney to Auckland") << -33.8568 << 151.2153 << -36.8485 << 174.7633 << true;
    QTest::newRow("London to New York") << 51.5 << -0.12 << 40.71 << -74.0 << true;
    QTest::newRow("across 180") << 1.0 << 179.5 << -1.0 << -179.5 << true;
    QTest::newRow("over the pole") << 89.0 << 0.0 << 89.0 << 180.0 << true;
    // The latitudes differ by 0.00018 degrees, about 20 m or 0.011 nautical miles. The bitwise
    // comparison still catches deviations that a 0.01 mile tolerance would hide.
    QTest::newRow("harbour, 20 m") << 54.3201 << 10.1402 << 54.32028 << 10.1402 << true;
    QTest::newRow("due south") << 10.0 << 5.0 << 9.0 << 5.0 << true;
    // The bearing comes out a hair below 0 and reads as 0, not 360.
    QTest::newRow("north, a hair west") << 0.0 << 0.0 << 1.0 << -1e-12 << true;
    QTest::newRow("north, longitudes 0 and -0") << 0.0 << 0.0 << 1.0 << -0.0 << true;
    QTest::newRow("equator 1 east") << 0.0 << 0.0 << 0.0 << 1.0 << true;
    QTest::newRow("equator 45 west") << 0.0 << 0.0 << 0.0 << -45.0 << true;
    QTest::newRow("coincident, origin") << 0.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("coincident, south") << -45.0 << -170.0 << -45.0 << -170.0 << true;
    QTest::newRow("nearly antipodal") << 0.0 << 0.0 << 0.5 << 179.7 << false;
    QTest::newRow("antipodal on the equator") << 0.0 << 0.0 << 0.0 << 180.0 << false;
    QTest::newRow("nearly antipodal south") << -10.0 << 30.0 << 10.2 << -149.8 << false;
    QTest::newRow("not a number") << double(NAN) << 0.0 << 1.0 << 1.0 << false;
    QTest::newRow("infinite") << 0.0 << double(INFINITY) << 1.0 << 1.0 << false;
}

// The combined call must return exactly what the two single calls return, on success and on
// failure alike, so callers can swap one form for the other without any change in results.
void TestGeodesy::bothFromOneSolution()
{
    QFETCH(double, dLat1);
    QFETCH(double, dLon1);
    QFETCH(double, dLat2);
    QFETCH(double, dLon2);
    QFETCH(bool, bAvailable);
    // Both outputs start at a value that no solvable row can produce, so an output left unwritten
    // shows up in the comparisons below.
    float fNm = 12345.0f, fBearing = 12345.0f;
    QCOMPARE(Cal2PointsDistBearingVincenty(dLat1, dLon1, dLat2, dLon2, fNm, fBearing), bAvailable);
    const float fNmAlone = Cal2PointsDistVincenty(dLat1, dLon1, dLat2, dLon2);
    const float fBearingAlone = Cal2PointsBearingVincenty(dLat1, dLon1, dLat2, dLon2);
    QVERIFY2(sameBits(fNm, fNmAlone), qPrintable(QString("%1 vs %2").arg(fNm, 0, 'g', 9).arg(fNmAlone, 0, 'g', 9)));
    QVERIFY2(sameBits(fBearing, fBearingAlone),
             qPrintable(QString("%1 vs %2").arg(fBearing, 0, 'g', 9).arg(fBearingAlone, 0, 'g', 9)));
    if (bAvailable) {
        QVERIFY(fNm >= 0.0f);
        // Floats just below 360 are about 0.00003 apart, so adding 360 to a tiny negative bearing
        // rounds to 360.0f, which must then become 0.
        QVERIFY(fBearing >= 0.0f && fBearing < 360.0f);
    } else {
        QVERIFY(sameBits(fNm, VINCENTY_NOT_AVAILABLE));
        QVERIFY(sameBits(fBearing, VINCENTY_NOT_AVAILABLE));
    }
}

void TestGeodesy::destinationRoundTrip_data()
{
    QTest::addColumn<double>("dLat1");
    QTest::addColumn<double>("dLon1");
    QTest::addColumn<double>("dLat2");
    QTest::addColumn<double>("dLon2");
    QTest::newRow("50,-1 to 51,1") << 50.0 << -1.0 << 51.0 << 1.0;
    QTest::newRow("Sydney to Auckland") << -33.8568 << 151.2153 << -36.8485 << 174.7633;
    QTest::newRow("across 180") << 1.0 << 179.5 << -1.0 << -179.5;
}

// Solves for distance and bearing, then travels that far from the first point and expects to
// arrive at the second.
void TestGeodesy::destinationRoundTrip()
{
    QFETCH(double, dLat1);
    QFETCH(double, dLon1);
    QFETCH(double, dLat2);
    QFETCH(double, dLon2);
    // The destination function takes metres, and a nautical mile is 1852 m. Sydney to Auckland
    // becomes about 2160331 m, where a float resolves 0.25 m.
    const float fMetres = Cal2PointsDistVincenty(dLat1, dLon1, dLat2, dLon2) * 1852.0f;
    const float fBearing = Cal2PointsBearingVincenty(dLat1, dLon1, dLat2, dLon2);
    double dLat = 0.0, dLon = 0.0;
    // Longitude comes before latitude here, for outputs and inputs alike, the reverse of the
    // distance and bearing calls.
    QVERIFY(CalDestPointVincenty(&dLon, &dLat, dLon1, dLat1, fMetres, fBearing));
    // Single-precision inputs: within about a hundred metres over 2000 km.
    QVERIFY2(std::fabs(dLat - dLat2) < 1e-3, qPrintable(QString::number(dLat, 'f', 6)));
    // The difference is not wrapped, so the row across 180 also requires the longitude to come
    // back as -179.5 rather than 180.5.
    QVERIFY2(std::fabs(dLon - dLon2) < 1e-3, qPrintable(QString::number(dLon, 'f', 6)));
}

void TestGeodesy::nearestPointOnSegment_data()
{
    QTest::addColumn<double>("dPx");
    QTest::addColumn<double>("dPy");
    QTest::addColumn<double>("dDist");
    QTest::addColumn<double>("dOutX");
    QTest::addColumn<double>("dOutY");
    // Segment (0,0)-(10,0).
    QTest::newRow("foot on the segment") << 4.0 << 3.0 << 3.0 << 4.0 << 0.0;
    // The perpendicular foot would be at x = 13, past the end, so the nearest point is held at
    // (10,0) and the distance is sqrt(3*3 + 4*4) = 5.
    QTest::newRow("beyond the end P2") << 13.0 << 4.0 << 5.0 << 10.0 << 0.0;
    QTest::newRow("before P1") << -3.0 << -4.0 << 5.0 << 0.0 << 0.0;
    QTest::newRow("on the line") << 7.0 << 0.0 << 0.0 << 7.0 << 0.0;
}

void TestGeodesy::nearestPointOnSegment()
{
    QFETCH(double, dPx);
    QFETCH(double, dPy);
    QFETCH(double, dDist);
    QFETCH(double, dOutX);
    QFETCH(double, dOutY);
    double x = -99, y = -99;
    const double d = Poit2LineNearCrossDistLL(&x, &y, 0.0, 0.0, 10.0, 0.0, dPx, dPy);
    QVERIFY(std::fabs(d - dDist) < 1e-9);
    QVERIFY(std::fabs(x - dOutX) < 1e-9);
    QVERIFY(std::fabs(y - dOutY) < 1e-9);
}

// With both ends at (2,2) the result is 0, although the point (5,6) lies 5 away. A point on the
// line also gives 0, so a caller can tell the cases apart only by the untouched outputs or by
// comparing the ends first.
void TestGeodesy::nearestPointDegenerateSegmentWritesNothing()
{
    double x = -99, y = -99;
    QCOMPARE(Poit2LineNearCrossDistLL(&x, &y, 2.0, 2.0, 2.0, 2.0, 5.0, 6.0), 0.0);
    QCOMPARE(x, -99.0);
    QCOMPARE(y, -99.0);
}

// Results are in kilometres. The 1e-9 tolerance ties the function to the shortened factor
// 0.0174532925, since a full-precision pi/180 would give about 1.3e-7 km more and fail. At
// antipodes the arcsine argument reaches 1, and rounding above that would yield NaN.
void TestGeodesy::haversine()
{
    // One degree of arc on the sphere of 6378.137 km.
    QVERIFY(std::fabs(Cal2PointsDistanceGoogle(0, 0, 1, 0) - 6378.137 * 0.0174532925) < 1e-9);
    QCOMPARE(Cal2PointsDistanceGoogle(10, 20, 10, 20), 0.0);
    // Antipodes stay finite.
    QVERIFY(std::fabs(Cal2PointsDistanceGoogle(0, 0, 180, 0) - 6378.137 * 3.14159265) < 1e-3);
}

void TestGeodesy::flatEarthScales_data()
{
    QTest::addColumn<double>("dLon");
    QTest::addColumn<double>("dLat");
    QTest::addColumn<double>("dSpan");
    QTest::addColumn<double>("dLonScale");
    QTest::addColumn<double>("dLatScale");
    // 111.08956 km per degree of latitude, shortened by cos(lat) along the parallel.
    QTest::newRow("equator") << 0.0 << 0.0 << 1.0 << 59.984 << 59.984;
    QTest::newRow("lat 60") << 10.0 << 60.0 << 1.0 << 29.992 << 59.984;
    QTest::newRow("span 0 reads as 1") << 10.0 << 60.0 << 0.0 << 29.992 << 59.984;
    // The cosine vanishes at the pole, so the longitude scale drops to about 0 and a caller
    // dividing by it needs a guard.
    QTest::newRow("at the pole, start held at -90") << 0.0 << -90.0 << 1.0 << 0.0 << 59.984;
}

// The scales are nautical miles per degree: 111.08956 / 1.852 = 59.984, and at latitude 60 the
// longitude scale is half of that, 29.992.
void TestGeodesy::flatEarthScales()
{
    QFETCH(double, dLon);
    QFETCH(double, dLat);
    QFETCH(double, dSpan);
    QFETCH(double, dLonScale);
    QFETCH(double, dLatScale);
    double dOutLon = 0.0, dOutLat = 0.0;
    CalLonLatScaleEllip(dLon, dLat, &dOutLon, &dOutLat, dSpan);
    QVERIFY2(std::fabs(dOutLon - dLonScale) < 0.01, qPrintable(QString::number(dOutLon, 'f', 6)));
    QVERIFY2(std::fabs(dOutLat - dLatScale) < 0.01, qPrintable(QString::number(dOutLat, 'f', 6)));
}

// Generates a main with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
