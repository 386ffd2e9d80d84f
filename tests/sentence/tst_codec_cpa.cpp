// CPA, TCPA, scales of nautical miles per degree, distances and bearings, and the station
// table's measures from the own ship.
#include <QtTest>

#include "sentence/CpaTcpa.h"
#include "sentence/Geodesy.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/StationMeasures.h"
#include "sentence/StationTable.h"

#include <cmath>

namespace {

// Latitude comes first here, while placeOwn, placeStation and the distance and bearing functions
// take longitude first. Swapped arguments would still compile.
SHIP_INFO_TO_CPA ship(float lat, float lon, float sog, double cog)
{
    return SHIP_INFO_TO_CPA{lat, lon, sog, cog};
}

// A NaN on either side makes the comparison false, so a result that is not a number fails the
// check.
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Also marks the own position as valid, without which CalAllStationCPA gives no result. A test for
// an invalid position must clear the flag after this call.
void placeOwn(float lon, float lat, float sog, float cog)
{
    ShipData[0].longitude = lon;
    ShipData[0].latitude = lat;
    ShipData[0].sog = sog;
    ShipData[0].cog = cog;
    ShipData[0].ownPositionValid = true;
}

void placeStation(int index, float lon, float lat, float sog, float cog)
{
    ShipData[index].longitude = lon;
    ShipData[index].latitude = lat;
    ShipData[index].sog = sog;
    ShipData[index].cog = cog;
}

} // namespace

// Lets the struct be used as a test data column, which addColumn and QFETCH need for types Qt does
// not know.
Q_DECLARE_METATYPE(SHIP_INFO_TO_CPA)

class TestCodecCpa : public QObject {
    Q_OBJECT

private slots:
    // The station tests write to the global ShipData, so it is initialised before each test
    // function and each data row.
    void init()
    {
        I62_ResetLibrary();
        ShipInitial();
    }

    void lonLatScale_data()
    {
        QTest::addColumn<float>("lat");
        QTest::addColumn<double>("lonScale");
        QTest::addColumn<double>("latScale");
        QTest::newRow("equator") << 0.0f << 60.0 << 60.0;
        QTest::newRow("60 north") << 60.0f << 30.0 << 60.0;
        QTest::newRow("60 south") << -60.0f << 30.0 << 60.0;
        // A degree of longitude shrinks with the cosine of the latitude: 60 x cos 45 = 42.43 NM. A
        // degree of latitude stays at 60.
        QTest::newRow("45 north") << 45.0f << 42.43 << 60.0;
    }
    void lonLatScale()
    {
        QFETCH(float, lat);
        QFETCH(double, lonScale);
        QFETCH(double, latScale);
        float gotLon = 0;
        float gotLat = 0;
        CalLonLatScale(10.0f, lat, &gotLon, &gotLat, 1.0f);
        QVERIFY2(near(gotLon, lonScale, 0.05), qPrintable(QString::number(double(gotLon))));
        QVERIFY2(near(gotLat, latScale, 0.05), qPrintable(QString::number(double(gotLat))));
    }

    void cpaTcpa_data()
    {
        QTest::addColumn<SHIP_INFO_TO_CPA>("own");
        QTest::addColumn<SHIP_INFO_TO_CPA>("other");
        QTest::addColumn<double>("cpa");
        QTest::addColumn<double>("tcpa");
        // One degree on the equator is 60 NM. Closing at 10 + 10 = 20 knots takes 3 hours, so the
        // TCPA is 180 minutes.
        QTest::newRow("head-on, 60 NM apart")
            << ship(0, 0, 10, 90) << ship(0, 1, 10, 270) << 0.0 << 180.0;
        // Both ships have 30 NM to go to the point 0.5 north on the zero meridian, and reach it
        // together after 3 hours at 10 knots.
        QTest::newRow("crossing at right angles")
            << ship(0, 0, 10, 0) << ship(0.5f, -0.5f, 10, 90) << 0.0 << 180.0;
        // The target lies 6 NM ahead and 2 NM to the side. At 12 knots the own ship is abeam of it
        // after 30 minutes, with the 2 NM left.
        QTest::newRow("passing 2 NM abeam")
            << ship(0, 0, 12, 0) << ship(float(6.0 / 60.0), float(2.0 / 60.0), 0, 0) << 2.0 << 30.0;
        // The ships are 10 NM apart and separate at 20 knots, so they were together 30 minutes
        // ago. A negative TCPA is a valid result and is not cut off at 0.
        QTest::newRow("drawing apart: the CPA lies in the past")
            << ship(0, 0, 10, 180) << ship(float(1.0 / 6.0), 0, 10, 0) << 0.0 << -30.0;
        // Without relative motion there is no closest moment: the CPA is the present distance and
        // the TCPA is 0.
        QTest::newRow("same course and speed keeps the distance")
            << ship(0, 0, 8, 45) << ship(0, float(3.0 / 60.0), 8, 45) << 3.0 << 0.0;
        // The two minutes of longitude at 10 north are really about 1.97 NM, which the tolerance
        // of the check allows for.
        QTest::newRow("both stationary")
            << ship(10, 10, 0, 0) << ship(10, float(10 + 2.0 / 60.0), 0, 0) << 2.0 << 0.0;
        // At 60 north one degree of longitude is only 30 NM, so 10 knots need 3 hours. An unscaled
        // longitude would give 360 minutes.
        QTest::newRow("60 north, target due east closing")
            << ship(60, 5, 0, 0) << ship(60, 6, 10, 270) << 0.0 << 180.0;
        // The gap is 0.2 degrees, or 12 NM, the short way round, and 6 knots cover it in 2 hours.
        // A plain difference of the longitudes would be nearly 360 degrees.
        QTest::newRow("across the antimeridian, eastward")
            << ship(0, 179.9f, 6, 90) << ship(0, -179.9f, 0, 0) << 0.0 << 120.0;
        QTest::newRow("across the antimeridian, westward")
            << ship(0, -179.95f, 6, 270) << ship(0, 179.95f, 0, 0) << 0.0 << 60.0;
    }
    void cpaTcpa()
    {
        QFETCH(SHIP_INFO_TO_CPA, own);
        QFETCH(SHIP_INFO_TO_CPA, other);
        QFETCH(double, cpa);
        QFETCH(double, tcpa);
        // No row expects a negative CPA, so a result that was never written fails the check.
        float gotCpa = -1;
        float gotTcpa = 0;
        cpa_distance_time(own, other, &gotCpa, &gotTcpa);
        const QString shown = QString("cpa %1 tcpa %2").arg(double(gotCpa)).arg(double(gotTcpa));
        // A fixed part plus 0.2 percent of the value, as the expected figures are rounded and the
        // positions are single precision.
        QVERIFY2(near(gotCpa, cpa, 0.05 + 0.002 * cpa), qPrintable(shown));
        QVERIFY2(near(gotTcpa, tcpa, 0.5 + 0.002 * std::fabs(tcpa)), qPrintable(shown));
    }

    // The vector forms agree with the CPA routine.
    void trackVectors()
    {
        TRACK own{};
        TRACK other{};
        // The vectors have x to the east, with positions in nautical miles and velocities in
        // knots: course 90 at 10 knots is (10, 0), and one degree east is 60.
        CalVector(ship(0, 0, 10, 90), ship(0, 1, 10, 270), &own, &other);
        QVERIFY(near(own.velocity.x, 10, 1e-4));
        QVERIFY(near(own.velocity.y, 0, 1e-4));
        QVERIFY(near(other.position.x, 60, 0.01));
        // The result is in hours, 60 NM at 20 knots being 3, whereas cpa_distance_time reports the
        // same meeting as 180 minutes.
        QVERIFY(near(cpa_time(&own, &other), 3.0, 0.001));
        TRACK still{};
        // With no relative velocity there is nothing to divide by, and the time must come out as
        // 0.
        QCOMPARE(cpa_time(&still, &still), 0.0f);
        // The sum is (5, 7, 9), less one each (4, 6, 8), and doubled (8, 12, 16).
        const VECTOR sum = Vector_ADD(VECTOR{1, 2, 3}, VECTOR{4, 5, 6});
        const VECTOR diff = Vector_Sub(sum, VECTOR{1, 1, 1});
        const VECTOR scaled = Vector_Scale(diff, 2);
        QCOMPARE(scaled.x, 8.0f);
        QCOMPARE(scaled.y, 12.0f);
        QCOMPARE(scaled.z, 16.0f);
    }

    void distances_data()
    {
        QTest::addColumn<float>("lon1");
        QTest::addColumn<float>("lat1");
        QTest::addColumn<float>("lon2");
        QTest::addColumn<float>("lat2");
        QTest::addColumn<double>("km");
        // These distances are in kilometres: 60 NM x 1.852 is 111.12. The station table's
        // distances further down are in nautical miles.
        QTest::newRow("one degree of meridian") << 4.0f << 52.0f << 4.0f << 53.0f << 111.1;
        QTest::newRow("one degree of equator") << 0.0f << 0.0f << 1.0f << 0.0f << 111.1;
        // Half the equator's value, since the cosine of 60 degrees is 0.5.
        QTest::newRow("60 north, one degree east") << 10.0f << 60.0f << 11.0f << 60.0f << 55.55;
        QTest::newRow("across the antimeridian") << 179.5f << 0.0f << -179.5f << 0.0f << 111.1;
        QTest::newRow("same point") << 3.0f << 51.0f << 3.0f << 51.0f << 0.0;
    }
    void distances()
    {
        QFETCH(float, lon1);
        QFETCH(float, lat1);
        QFETCH(float, lon2);
        QFETCH(float, lat2);
        QFETCH(double, km);
        // Both distance functions must meet the same expected value, within about 0.4 km for one
        // degree.
        const float gc = Cal2PointsDistanceGC(lon1, lat1, lon2, lat2);
        const float flat = Cal2PointsDistanceEllip(lon1, lat1, lon2, lat2);
        QVERIFY2(near(gc, km, 0.2 + km * 0.002), qPrintable(QString::number(double(gc))));
        QVERIFY2(near(flat, km, 0.2 + km * 0.002), qPrintable(QString::number(double(flat))));
        QVERIFY(!std::isnan(gc));
    }

    void bearings_data()
    {
        QTest::addColumn<float>("lon2");
        QTest::addColumn<float>("lat2");
        QTest::addColumn<double>("bearing");
        QTest::newRow("north") << 10.0f << 51.0f << 0.0;
        QTest::newRow("east") << 11.0f << 50.0f << 90.0;
        QTest::newRow("south") << 10.0f << 49.0f << 180.0;
        QTest::newRow("west") << 9.0f << 50.0f << 270.0;
    }
    void bearings()
    {
        QFETCH(float, lon2);
        QFETCH(float, lat2);
        QFETCH(double, bearing);
        QVERIFY(near(Cal2PointBearing(10.0f, 50.0f, lon2, lat2), bearing, 0.1));
        const float gc = CalBearing(10.0f, 50.0f, lon2, lat2);
        // Due north may come out of CalBearing as a value just below 360 through rounding.
        // Cal2PointBearing has no such allowance and must give 0.
        QVERIFY2(near(gc, bearing, 0.1) || (bearing == 0.0 && near(gc, 360.0, 0.1)), qPrintable(QString::number(double(gc))));
    }

    void bearingEdgeCases()
    {
        QCOMPARE(CalBearing(10, 50, 10, 50), 0.0f);
        // A longitude out of range, like the NaN below it, gives 0. The caller cannot tell that
        // from a bearing due north.
        QCOMPARE(CalBearing(200, 50, 10, 50), 0.0f);
        QCOMPARE(CalBearing(10, std::nanf(""), 11, 50), 0.0f);
        QCOMPARE(Cal2PointBearing(10, 50, 10, 50), 0.0f);
        // The short way round: from 179.5 E to 179.5 W is east.
        QVERIFY(near(CalBearing(179.5f, 0, -179.5f, 0), 90.0, 0.1));
        QVERIFY(near(Cal2PointBearing(-179.5f, 0, 179.5f, 0), 270.0, 0.1));
    }

    void stationDistance()
    {
        placeStation(1, 4.0f, 53.0f, 0, 0);
        CalAllStationDistance(1, 4.0f, 52.0f);
        // The table keeps nautical miles: one degree of latitude is 60.
        QVERIFY(near(ShipData[1].distance, 60.0, 0.1));
        // Longitude 181 and latitude 91 are the AIS values for a position not available. An
        // unknown position on either side sets the distance to -1, replacing the earlier 60.
        CalAllStationDistance(1, 181.0f, 91.0f);
        QCOMPARE(ShipData[1].distance, -1.0f);
        placeStation(2, 181.0f, 91.0f, 0, 0);
        CalAllStationDistance(2, 4.0f, 52.0f);
        QCOMPARE(ShipData[2].distance, -1.0f);
        // Either side of the antimeridian the distance is short.
        placeStation(3, -179.9f, 0.0f, 0, 0);
        CalAllStationDistance(3, 179.9f, 0.0f);
        // From 179.9 east to 179.9 west is 0.2 degrees, which is 12 NM on the equator.
        QVERIFY(near(ShipData[3].distance, 12.0, 0.1));
    }

    void stationBearing_data()
    {
        QTest::addColumn<float>("lon");
        QTest::addColumn<float>("lat");
        QTest::addColumn<double>("bearing");
        QTest::newRow("north-east") << 5.0f << 51.0f << 45.0;
        QTest::newRow("south") << 4.0f << 49.0f << 180.0;
        QTest::newRow("west") << 3.0f << 50.0f << 270.0;
        // 361 lies outside the compass range and marks a bearing that cannot be given, either
        // because the positions coincide or because the target's is unknown.
        QTest::newRow("at the own position") << 4.0f << 50.0f << 361.0;
        QTest::newRow("position unknown") << 181.0f << 91.0f << 361.0;
        QTest::newRow("across the antimeridian") << -179.0f << 50.0f << 90.0;
    }
    void stationBearing()
    {
        QFETCH(float, lon);
        QFETCH(float, lat);
        QFETCH(double, bearing);
        // The antimeridian row is recognised by its target longitude and needs the own ship on the
        // other side, at 179 east. The exact comparison works because both sides are the same
        // float constant.
        if (lon == -179.0f)
            placeOwn(179.0f, 50.0f, 0, 0);
        else
            placeOwn(4.0f, 50.0f, 0, 0);
        placeStation(1, lon, lat, 0, 0);
        CalAllStationBearing(1);
        QVERIFY2(near(ShipData[1].bearing, bearing, 0.1), qPrintable(QString::number(double(ShipData[1].bearing))));
    }

    void stationCpa_data()
    {
        QTest::addColumn<bool>("ownValid");
        QTest::addColumn<float>("ownSog");
        QTest::addColumn<float>("otherCog");
        QTest::addColumn<float>("otherLon");
        QTest::addColumn<double>("cpa");
        QTest::newRow("closing") << true << 10.0f << 270.0f << 1.0f << 0.0;
        QTest::newRow("own position not valid") << false << 10.0f << 270.0f << 1.0f << -1.0;
        // 102.3 knots and, in the next row, course 360 are the AIS values for not available. They
        // must not enter the calculation as real speeds or courses.
        QTest::newRow("own speed not available") << true << 102.3f << 270.0f << 1.0f << -1.0;
        QTest::newRow("target course not available") << true << 10.0f << 360.0f << 1.0f << -1.0;
        QTest::newRow("target position not available") << true << 10.0f << 270.0f << 181.0f << -1.0;
    }
    void stationCpa()
    {
        QFETCH(bool, ownValid);
        QFETCH(float, ownSog);
        QFETCH(float, otherCog);
        QFETCH(float, otherLon);
        QFETCH(double, cpa);
        placeOwn(0.0f, 0.0f, ownSog, 90.0f);
        // Has to follow placeOwn, which sets the flag to true.
        ShipData[0].ownPositionValid = ownValid;
        // An unknown longitude is paired with latitude 91, so that the whole position is the not
        // available one.
        placeStation(1, otherLon, otherLon == 181.0f ? 91.0f : 0.0f, 10.0f, otherCog);
        CalAllStationCPA(1);
        QVERIFY2(near(ShipData[1].cpa, cpa, 0.01), qPrintable(QString::number(double(ShipData[1].cpa))));
        // Without a result the CPA is -1 and the TCPA 0. As 0 is also a valid TCPA, only the CPA
        // tells whether the pair can be used.
        if (cpa < 0)
            QCOMPARE(ShipData[1].tcpa, 0.0f);
        else
            QVERIFY(near(ShipData[1].tcpa, 180.0, 0.5));
    }

    void cpaSettings()
    {
        QVERIFY(CpaInitial());
        QCOMPARE(CPA_Setting.first, 5);
        QCOMPARE(CPA_Setting.second, 10);
        QCOMPARE(int(CPA_Setting.flagA), 1);
        QCOMPARE(int(CPA_Setting.flagB), 1);
    }
};

// Runs the tests without creating an application object, which they do not need.
QTEST_APPLESS_MAIN(TestCodecCpa)
#include "tst_codec_cpa.moc"
