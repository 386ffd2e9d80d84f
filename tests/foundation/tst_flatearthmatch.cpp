// The foundation keeps its own copy of the sentence library's flat-earth distance so that it
// links no other library; this checks that the two give the same numbers.
#include <QtTest>

#include "foundation/Geodesy.h"
#include "sentence/Geodesy.h"

class TestFlatEarthMatch : public QObject
{
    Q_OBJECT

private slots:
    void scalesMatchSentenceLibrary_data();
    void scalesMatchSentenceLibrary();
};

// The rows put the measured span in the open, against the western and southern limits, and at
// lengths other than one degree.
void TestFlatEarthMatch::scalesMatchSentenceLibrary_data()
{
    QTest::addColumn<double>("dLon");
    QTest::addColumn<double>("dLat");
    QTest::addColumn<double>("dSpan");
    QTest::newRow("origin") << 0.0 << 0.0 << 1.0;
    QTest::newRow("Oslo fjord") << 10.6 << 59.8 << 1.0;
    QTest::newRow("south pacific") << -150.25 << -40.5 << 1.0;
    QTest::newRow("antimeridian") << 180.0 << 12.0 << 1.0;
    // Half a span west of -180 would be -180.5; the start is held at -180, so the stretch measured
    // is -180 to -179.
    QTest::newRow("west edge held") << -180.0 << 5.0 << 1.0;
    QTest::newRow("south pole held") << 30.0 << -90.0 << 1.0;
    QTest::newRow("span 2") << 5.0 << 45.0 << 2.0;
    QTest::newRow("span 0.25") << -70.0 << -33.0 << 0.25;
}

void TestFlatEarthMatch::scalesMatchSentenceLibrary()
{
    QFETCH(double, dLon);
    QFETCH(double, dLat);
    QFETCH(double, dSpan);
    double dLonScale = 0.0, dLatScale = 0.0;
    Algorithm::CalLonLatScaleEllip(dLon, dLat, &dLonScale, &dLatScale, dSpan);
    // The span is centred on the point unless that crosses the lower limit. The upper end has no
    // limit: longitude 180 is measured from 179.5 to 180.5.
    const double a = std::max(-180.0, dLon - dSpan / 2.0);
    const double b = std::max(-90.0, dLat - dSpan / 2.0);
    // The sums are made in double and narrowed to float afterwards. Narrowing earlier could shift
    // the result by more than QCOMPARE tolerates for doubles, about one part in 10^12.
    const double dLonExpected =
        Cal2PointsDistanceEllip(float(a), float(dLat), float(a + dSpan), float(dLat)) / 1.852 / dSpan;
    const double dLatExpected =
        Cal2PointsDistanceEllip(float(dLon), float(b), float(dLon), float(b + dSpan)) / 1.852 / dSpan;
    QCOMPARE(dLonScale, dLonExpected);
    QCOMPARE(dLatScale, dLatExpected);
}

QTEST_GUILESS_MAIN(TestFlatEarthMatch)
#include "tst_flatearthmatch.moc"
