/*
 * Checks the plane geometry helpers together with the search, sort and insert functions, all from
 * the namespace Algorithm. Slots ending in _data fill the rows for the test of the same name, and
 * the other tests carry their values inline. Functions with int and double overloads are mostly
 * given the same points in both types, so the two must agree. Many results are small integer codes
 * whose meaning can be read from the row names, and code that branches on them relies on these
 * exact numbers.
 */
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "foundation/PlaneGeometry.h"
#include "foundation/SearchSort.h"

using namespace Algorithm;

// Lets the quickSort rows hold a std::vector<int> in a column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A square (0,0)-(10,10) and a concave "U" shape.
const POINT_INT SQUARE_I[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The same square in doubles, for the overloads that take POINT_DOUBLE.
const POINT_DOUBLE SQUARE_D[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The notch spans x from 3 to 6 and is open towards larger y, so (5, 5) lies within the outer
// bounds of the shape but outside the polygon.
const POINT_INT U_SHAPE[] = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};

} // namespace

class TestPlaneGeometry : public QObject
{
    Q_OBJECT

private slots:
    void angleAndDistance_data();
    void angleAndDistance();
    void segmentMembershipAndArea();
    void symbolOrigins();
    void extents();
    void lonLineModes_data();
    void lonLineModes();
    void lineCentre();
    void nineSquareRegions_data();
    void nineSquareRegions();
    void nineSquareFromLine();
    void rectInteraction_data();
    void rectInteraction();
    void pointInPolygon_data();
    void pointInPolygon();
    void ptInPolygonVertexRules();
    void ptInLine_data();
    void ptInLine();
    void segmentCrossing_data();
    void segmentCrossing();
    void binarySearch();
    void binarySearchInsertionIndex_data();
    void binarySearchInsertionIndex();
    void quickSort_data();
    void quickSort();
    void insert();
};

void TestPlaneGeometry::angleAndDistance_data()
{
    QTest::addColumn<double>("dX2");
    QTest::addColumn<double>("dY2");
    QTest::addColumn<float>("fAngle");
    QTest::addColumn<float>("fDist");
    QTest::newRow("+x") << 5.0 << 0.0 << 0.0f << 5.0f;
    QTest::newRow("+y") << 0.0 << 2.0 << 90.0f << 2.0f;
    QTest::newRow("-x") << -3.0 << 0.0 << 180.0f << 3.0f;
    // Angles run from +x towards +y and stay non-negative, so straight down the y axis is 270 and
    // not -90.
    QTest::newRow("-y") << 0.0 << -4.0 << 270.0f << 4.0f;
    QTest::newRow("3,4") << 3.0 << 4.0 << 53.130102f << 5.0f;
    // Two equal points have no direction; the angle is then defined as 0.
    QTest::newRow("same point") << 0.0 << 0.0 << 0.0f << 0.0f;
}

void TestPlaneGeometry::angleAndDistance()
{
    QFETCH(double, dX2);
    QFETCH(double, dY2);
    QFETCH(float, fAngle);
    QFETCH(float, fDist);
    // The expected angles are rounded decimals, hence the tolerance.
    QVERIFY(std::fabs(Cal2PointsAngleTri(0, 0, dX2, dY2) - fAngle) < 1e-3f);
    QCOMPARE(Cal2PointsDistTri(0, 0, dX2, dY2), fDist);
}

void TestPlaneGeometry::segmentMembershipAndArea()
{
    const Unit::SPointC2dI oA{0, 0}, oB{3, 4};
    QCOMPARE(DistanceOfPoints(&oA, &oB), 5.0);
    Unit::LINE_C2D_I oLine;
    oLine.ptStart = {0, 0};
    oLine.ptEnd = {10, 0};
    const Unit::SPointC2dI oOn{5, 0}, oNear{5, 1}, oFar{5, 4};
    // The last argument is the allowed deviation: (5, 1) is one unit off the line, so it is
    // refused at 0 and accepted at 1, while (5, 4) is still refused at 1.
    QVERIFY(PointIsOnSegment(&oOn, &oLine, 0));
    QVERIFY(!PointIsOnSegment(&oNear, &oLine, 0));
    QVERIFY(PointIsOnSegment(&oNear, &oLine, 1));
    QVERIFY(!PointIsOnSegment(&oFar, &oLine, 1));
    // The cross product of the first two points as seen from the third. Swapping them flips the
    // sign, which tells on which side a point lies.
    QCOMPARE(Xmult(1, 0, 0, 1, 0, 0), 1.0);
    QCOMPARE(Xmult(0, 1, 1, 0, 0, 0), -1.0);
    // A right triangle with legs 4 and 3: 4 * 3 / 2 = 6.
    QCOMPARE(AreaTriangle(4, 0, 0, 3, 0, 0), 6.0);
}

void TestPlaneGeometry::symbolOrigins()
{
    // Half of this size, (100, 50), is the centre from which the offsets below are taken.
    const Unit::SPointC2dI oSize{200, 100};
    // Degree 0: s = 0, c = 1; k = (int)(2 * 20 * 1 * 0.5) = 20.
    Unit::SPointC2dI oPt = CalPointCenterOrigen(oSize, 0.0f, 20.0f, 1.0f, 2);
    QCOMPARE(oPt.iX, 100 - 20);
    QCOMPARE(oPt.iY, 50 + 5);
    oPt = CalLineCenterOrigen(oSize, 90.0f, 20.0f, 1.0f, 2);
    // s = 1, c = 0: x = 100 - (0 - 16), y = 50 - (0 + 20).
    QCOMPARE(oPt.iX, 116);
    QCOMPARE(oPt.iY, 30);
    // Huge sizes do not overflow the conversion.
    oPt = CalPointCenterOrigen(oSize, 0.0f, 3e38f, 3e38f, 1000);
    // The sine of 0 cancels the offset in y, so y keeps the 50 + 5 from above however large the
    // sizes are.
    QCOMPARE(oPt.iY, 55 - 0);
    // A far-off centre minus a huge offset is held to int rather than overflowing.
    oPt = CalPointCenterOrigen(Unit::SPointC2dI{-2000000000, 100}, 0.0f, 3e38f, 3e38f, 1000);
    // The centre is already at -1000000000, and taking off an offset near the int limit passes
    // INT_MIN, where the result is held.
    QCOMPARE(oPt.iX, INT_MIN);
}

void TestPlaneGeometry::extents()
{
    double adLat[2];
    InitialNumValueLL(adLat);
    // Slot 0 collects the maximum and slot 1 the minimum. The start values lie outside -180..180,
    // so the first real value replaces both.
    QCOMPARE(adLat[0], -181.0);
    QCOMPARE(adLat[1], 181.0);
    for (double v : {10.0, -5.0, 30.0})
        CompareLatValue(adLat, v);
    QCOMPARE(adLat[0], 30.0);
    QCOMPARE(adLat[1], -5.0);

    double adPos[2], adNeg[2];
    InitialNumValueLL(adPos);
    InitialNumValueLL(adNeg);
    // One flag per side of longitude 0. GetLonValueCompareResult needs them to know which of the
    // two trackers holds real values.
    bool abSeen[2] = {false, false};
    for (double v : {170.0, 175.0, -178.0, -172.0})
        CompareLonValuePN(adPos, adNeg, abSeen, v);
    QVERIFY(abSeen[0] && abSeen[1]);
    double adOut[2];
    // Mode 0 gives the plain extent: the largest value, 175, and the smallest, -178.
    GetLonValueCompareResult(adOut, adPos, adNeg, abSeen, 0);
    QCOMPARE(adOut[0], 175.0);
    QCOMPARE(adOut[1], -178.0);
    // Mode 1 gives the ends of a range that crosses 180: it starts at the smallest positive value,
    // 170, and runs east to the largest negative one, -172, a span of 18 degrees.
    GetLonValueCompareResult(adOut, adPos, adNeg, abSeen, 1);
    QCOMPARE(adOut[0], 170.0);
    QCOMPARE(adOut[1], -172.0);

    // Only positive longitudes seen.
    InitialNumValueLL(adPos);
    // The trackers accumulate, so both must be reset before a new set of values.
    InitialNumValueLL(adNeg);
    bool abOnlyPos[2] = {false, false};
    CompareLonValuePN(adPos, adNeg, abOnlyPos, 20.0);
    CompareLonValuePN(adPos, adNeg, abOnlyPos, 40.0);
    // The negative tracker still holds its start values of -181 and 181, which must not reach the
    // result.
    GetLonValueCompareResult(adOut, adPos, adNeg, abOnlyPos, 0);
    QCOMPARE(adOut[0], 40.0);
    QCOMPARE(adOut[1], 20.0);
}

void TestPlaneGeometry::lonLineModes_data()
{
    QTest::addColumn<double>("dLon1");
    QTest::addColumn<double>("dLon2");
    QTest::addColumn<int>("iPlain");
    QTest::addColumn<int>("iDirectional");
    // The plain mode tells only which meridian is crossed, -1 for 0 and 1 for 180. The directional
    // mode keeps that sign and adds the direction: 2 for west to east, 3 for east to west.
    QTest::newRow("same side") << 10.0 << 20.0 << 0 << 0;
    QTest::newRow("zero is no side") << 0.0 << -20.0 << 0 << 0;
    QTest::newRow("across 0, west to east") << -10.0 << 10.0 << -1 << -2;
    QTest::newRow("across 0, east to west") << 10.0 << -10.0 << -1 << -3;
    // The shorter way decides: from 170 to -170 is 20 degrees through 180 but 340 through 0.
    QTest::newRow("across 180, west to east") << 170.0 << -170.0 << 1 << 2;
    QTest::newRow("across 180, east to west") << -170.0 << 170.0 << 1 << 3;
}

void TestPlaneGeometry::lonLineModes()
{
    QFETCH(double, dLon1);
    QFETCH(double, dLon2);
    QFETCH(int, iPlain);
    QFETCH(int, iDirectional);
    QCOMPARE(GetLonLineThMode(dLon1, dLon2, 0), iPlain);
    QCOMPARE(GetLonLineThMode(dLon1, dLon2, 1), iDirectional);
}

void TestPlaneGeometry::lineCentre()
{
    double dLat = 0, dLon = 0;
    // The arguments are both latitudes, then both longitudes, then the crossing mode. Mode 0 takes
    // plain means: (10 + 20) / 2 and (30 + 40) / 2.
    CalLineCenterLL(&dLat, &dLon, 10.0, 20.0, 30.0, 40.0, 0);
    QCOMPARE(dLat, 15.0);
    QCOMPARE(dLon, 35.0);
    // Across 180: 170 to -170 is 20 degrees east.
    CalLineCenterLL(&dLat, &dLon, 0.0, 0.0, 170.0, -170.0, 1);
    // A plain mean of 170 and -170 would be 0, on the far side of the globe. Half of the 20
    // degrees is added to 170 instead.
    QCOMPARE(dLon, 180.0);
}

void TestPlaneGeometry::nineSquareRegions_data()
{
    QTest::addColumn<int>("iFirst");
    QTest::addColumn<int>("iSecond");
    QTest::addColumn<int>("iResult");
    // Regions 1 to 3 lie above the view, 4 and 5 to its left and right, 6 to 8 below, and 9 is the
    // view itself. The result is -1 when both ends are beyond the same edge, so the line cannot
    // touch the view, and 0 when both are inside.
    QTest::newRow("1,3 same row") << 1 << 3 << -1;
    QTest::newRow("1,8") << 1 << 8 << 3;
    // The order of the ends matters: 1 means that only the first is inside, 2 that only the second
    // is.
    QTest::newRow("9,5") << 9 << 5 << 1;
    QTest::newRow("5,9") << 5 << 9 << 2;
    QTest::newRow("9,9") << 9 << 9 << 0;
    QTest::newRow("6,8 bottom row") << 6 << 8 << -1;
    QTest::newRow("1,6 left column") << 1 << 6 << -1;
    QTest::newRow("3,8 right column") << 3 << 8 << -1;
    // With both ends outside and no edge in common the answer is 3: the line may cross the view,
    // which the regions alone cannot settle.
    QTest::newRow("4,5 across") << 4 << 5 << 3;
    QTest::newRow("2,7 across") << 2 << 7 << 3;
}

void TestPlaneGeometry::nineSquareRegions()
{
    QFETCH(int, iFirst);
    QFETCH(int, iSecond);
    QFETCH(int, iResult);
    const int aiRegions[2] = {iFirst, iSecond};
    QCOMPARE(CheckLineIn9SquareViewLL(aiRegions), iResult);
}

void TestPlaneGeometry::nineSquareFromLine()
{
    Unit::LINE_C2D_I oLine;
    oLine.ptStart = {-5, -5}; // region 1
    oLine.ptEnd = {50, 50};   // inside
    QCOMPARE(CheckLineIn9SquareViewXY(oLine, 100, 100), 2);
    // Only the end changes; the start is still (-5, -5), so both ends are above the view.
    oLine.ptEnd = {150, -1}; // region 3
    QCOMPARE(CheckLineIn9SquareViewXY(oLine, 100, 100), -1);
    oLine.ptStart = {100, 100}; // the edge counts as inside
    oLine.ptEnd = {0, 0};
    QCOMPARE(CheckLineIn9SquareViewXY(oLine, 100, 100), 0);
    oLine.ptStart = {50, 101}; // region 7
    oLine.ptEnd = {-1, 50};    // region 4
    // This line does cross the view: it follows y = x + 51 and enters at (0, 51).
    QCOMPARE(CheckLineIn9SquareViewXY(oLine, 100, 100), 3);
}

void TestPlaneGeometry::rectInteraction_data()
{
    QTest::addColumn<QVector<double>>("oR1");
    QTest::addColumn<QVector<double>>("oR2");
    QTest::addColumn<int>("iResult");
    // Each rectangle is given as x minimum, x maximum, y minimum, y maximum.
    QTest::newRow("r1 inside r2") << QVector<double>{1, 2, 1, 2} << QVector<double>{0, 10, 0, 10} << 0;
    QTest::newRow("r2 inside r1") << QVector<double>{0, 10, 0, 10} << QVector<double>{1, 2, 1, 2} << 1;
    QTest::newRow("disjoint in x") << QVector<double>{0, 1, 0, 1} << QVector<double>{2, 3, 0, 1} << -1;
    QTest::newRow("disjoint in y") << QVector<double>{0, 1, 0, 1} << QVector<double>{0, 1, 5, 6} << -1;
    QTest::newRow("overlap") << QVector<double>{0, 5, 0, 5} << QVector<double>{3, 8, 3, 8} << 2;
    // Containment is strict: the first rectangle shares the edges x = 0, so it counts as
    // overlapping (2) and not as inside (0).
    QTest::newRow("touching edges inside") << QVector<double>{0, 2, 1, 2} << QVector<double>{0, 10, 0, 10} << 2;
}

void TestPlaneGeometry::rectInteraction()
{
    QFETCH(QVector<double>, oR1);
    QFETCH(QVector<double>, oR2);
    QFETCH(int, iResult);
    QCOMPARE(CheckViewRectInteractionRollMap(oR1.constData(), oR2.constData()), iResult);
}

void TestPlaneGeometry::pointInPolygon_data()
{
    QTest::addColumn<int>("iX");
    QTest::addColumn<int>("iY");
    QTest::addColumn<bool>("bInSquare");
    QTest::addColumn<bool>("bInU");
    QTest::newRow("centre") << 5 << 5 << true << false; // the notch of the U
    QTest::newRow("left arm") << 1 << 6 << true << true;
    QTest::newRow("right arm") << 8 << 6 << true << true;
    QTest::newRow("base") << 5 << 1 << true << true;
    QTest::newRow("outside right") << 11 << 5 << false << false;
    QTest::newRow("outside left") << -1 << 5 << false << false;
    // A ray towards +x at y = 3 runs along the floor of the notch. By the end rule tested in
    // ptInLine it crosses the U at x = 0, 3, 6 and 9, an even number, so the point is outside.
    QTest::newRow("ray through vertex level") << -5 << 3 << false << false;
    QTest::newRow("above") << 5 << 12 << false << false;
}

void TestPlaneGeometry::pointInPolygon()
{
    QFETCH(int, iX);
    QFETCH(int, iY);
    QFETCH(bool, bInSquare);
    QFETCH(bool, bInU);
    const POINT_INT oP{iX, iY};
    const POINT_DOUBLE oPd{double(iX), double(iY)};
    // None of the rows puts a point on an edge or vertex, so the flag for that case has no
    // influence here; ptInPolygonVertexRules covers it.
    QCOMPARE(PointInPolygon(&oP, SQUARE_I, 4, false), bInSquare);
    QCOMPARE(PointInPolygon(&oPd, SQUARE_D, 4, false), bInSquare);
    QCOMPARE(PtInPolygon(&oP, SQUARE_I, 4, false), bInSquare);
    QCOMPARE(PtInPolygon(&oPd, SQUARE_D, 4, false), bInSquare);
    QCOMPARE(PointInPolygon(&oP, U_SHAPE, 8, false), bInU);
    QCOMPARE(PtInPolygon(&oP, U_SHAPE, 8, false), bInU);
}

void TestPlaneGeometry::ptInPolygonVertexRules()
{
    const POINT_INT oVertex{10, 10};
    const POINT_DOUBLE oVertexD{10, 10};
    const POINT_INT oOnEdge{10, 5};
    const POINT_INT oOnTop{5, 10};
    // Points on an edge or vertex answer the flag.
    for (bool bFlag : {true, false}) {
        QCOMPARE(PointInPolygon(&oVertex, SQUARE_I, 4, bFlag), bFlag);
        QCOMPARE(PointInPolygon(&oOnEdge, SQUARE_I, 4, bFlag), bFlag);
        QCOMPARE(PointInPolygon(&oOnTop, SQUARE_I, 4, bFlag), bFlag);
        QCOMPARE(PtInPolygon(&oVertexD, SQUARE_D, 4, bFlag), bFlag);
    }
    QVERIFY(PtInPolygon(&oVertex, SQUARE_I, 4, true));
    // Fewer than three vertices: never inside.
    const POINT_INT oOrigin{0, 0};
    // The point equals the first vertex and the flag is true, yet the answer is false: the vertex
    // count takes precedence over the edge rule.
    QVERIFY(!PointInPolygon(&oOrigin, SQUARE_I, 2, true));
}

void TestPlaneGeometry::ptInLine_data()
{
    QTest::addColumn<int>("iX");
    QTest::addColumn<int>("iY");
    QTest::addColumn<int>("iResult");
    // Edge (5,0)-(5,10).
    QTest::newRow("on an end") << 5 << 0 << 1;
    // The codes are 1 for a point on the edge, 0 when a ray from the point towards +x crosses it,
    // and -1 when it does not.
    QTest::newRow("on the edge") << 5 << 4 << 1;
    QTest::newRow("ray crosses") << 0 << 4 << 0;
    QTest::newRow("edge behind") << 8 << 4 << -1;
    // An edge includes its end with the smaller y but not the one with the larger y. Where two
    // edges continue through a shared vertex, the ray therefore counts one crossing and not two,
    // which keeps an odd-even count right.
    QTest::newRow("at the upper end level") << 0 << 10 << -1;
    QTest::newRow("at the lower end level") << 0 << 0 << 0;
}

void TestPlaneGeometry::ptInLine()
{
    QFETCH(int, iX);
    QFETCH(int, iY);
    QFETCH(int, iResult);
    const POINT_INT oP{iX, iY};
    QCOMPARE(PtInLine(&oP, POINT_INT{5, 0}, POINT_INT{5, 10}), iResult);
    // The double overload must give the same code for the same point.
    const POINT_DOUBLE oPd{double(iX), double(iY)};
    QCOMPARE(PtInLine(&oPd, POINT_DOUBLE{5, 0}, POINT_DOUBLE{5, 10}), iResult);
    // A horizontal edge never crosses, even one through the point.
    QCOMPARE(PtInLine(&oP, POINT_INT{-50, iY}, POINT_INT{50, iY}), -1);
}

void TestPlaneGeometry::segmentCrossing_data()
{
    QTest::addColumn<QVector<double>>("oAbcd");
    QTest::addColumn<int>("iResult");
    QTest::addColumn<double>("dX");
    QTest::addColumn<double>("dY");
    // The eight numbers are the x and y of a, b, c and d. Result 1 is a crossing inside both
    // segments, 2 is an end of one lying on the other, and 0 is no crossing.
    QTest::newRow("proper crossing") << QVector<double>{0, 0, 4, 4, 0, 4, 4, 0} << 1 << 2.0 << 2.0;
    QTest::newRow("apart") << QVector<double>{0, 0, 1, 1, 3, 0, 4, -1} << 0 << 0.0 << 0.0;
    QTest::newRow("c on a-b") << QVector<double>{0, 0, 4, 0, 2, 0, 2, 5} << 2 << 2.0 << 0.0;
    QTest::newRow("d on a-b") << QVector<double>{0, 0, 4, 0, 2, 5, 3, 0} << 2 << 3.0 << 0.0;
    QTest::newRow("a on c-d") << QVector<double>{1, 0, 1, 5, 0, 0, 4, 0} << 2 << 1.0 << 0.0;
    // A segment of zero length gives 0 even though its point (1, 1) lies on c-d.
    QTest::newRow("degenerate a=b") << QVector<double>{1, 1, 1, 1, 0, 0, 4, 4} << 0 << 0.0 << 0.0;
    QTest::newRow("parallel") << QVector<double>{0, 0, 4, 0, 0, 1, 4, 1} << 0 << 0.0 << 0.0;
}

void TestPlaneGeometry::segmentCrossing()
{
    QFETCH(QVector<double>, oAbcd);
    QFETCH(int, iResult);
    QFETCH(double, dX);
    QFETCH(double, dY);
    const POINT_DOUBLE a{oAbcd[0], oAbcd[1]}, b{oAbcd[2], oAbcd[3]}, c{oAbcd[4], oAbcd[5]}, d{oAbcd[6], oAbcd[7]};
    POINT_DOUBLE oOut;
    QCOMPARE(segcross(&oOut, a, b, c, d), iResult);
    // For result 0 there is no crossing point, so the output is not compared.
    if (iResult != 0) {
        QVERIFY(std::fabs(oOut.x - dX) < 1e-9);
        QVERIFY(std::fabs(oOut.y - dY) < 1e-9);
    }
    // dblcmp returns a sign with a tolerance: 1e-11 counts as zero, while -1e-9 is already
    // negative.
    QCOMPARE(dblcmp(1e-11), 0);
    QCOMPARE(dblcmp(-1e-9), -1);
    // The first value is tested against the range of the other two: not above 0 when it lies
    // between them, positive when it lies outside.
    QVERIFY(xycmp(2.0, 1.0, 3.0) <= 0);
    QVERIFY(xycmp(4.0, 1.0, 3.0) > 0);
}

void TestPlaneGeometry::binarySearch()
{
    const int aiValues[] = {1, 3, 5, 7, 9, 11};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(BinarySearch(aiValues, aiValues[i], 6), i);
    QCOMPARE(BinarySearch(aiValues, 4, 6), -1);
    QCOMPARE(BinarySearch(aiValues, 12, 6), -1);
    // The value 1 is in the array, but a count of 0 means that nothing may be searched.
    QCOMPARE(BinarySearch(aiValues, 1, 0), -1);
}

void TestPlaneGeometry::binarySearchInsertionIndex_data()
{
    // qulonglong holds an unsigned long on platforms where that is 32 bits as well as where it is
    // 64.
    QTest::addColumn<qulonglong>("ulKey");
    QTest::addColumn<bool>("bFound");
    QTest::addColumn<int>("iIndex");
    QTest::newRow("first") << qulonglong(10) << true << 0;
    QTest::newRow("last") << qulonglong(40) << true << 3;
    QTest::newRow("before all") << qulonglong(5) << false << 0;
    // When the key is missing, the index is where it would have to be inserted to keep the order:
    // 25 belongs before 30, at index 2. After all values it equals the count.
    QTest::newRow("between") << qulonglong(25) << false << 2;
    QTest::newRow("after all") << qulonglong(99) << false << 4;
}

void TestPlaneGeometry::binarySearchInsertionIndex()
{
    QFETCH(qulonglong, ulKey);
    QFETCH(bool, bFound);
    QFETCH(int, iIndex);
    const unsigned long aulValues[] = {10, 20, 30, 40};
    // Starts as the opposite of the expected flag, so the function has to write it in both cases.
    bool bResult = !bFound;
    QCOMPARE(BinarySearch(&bResult, aulValues, static_cast<unsigned long>(ulKey), 4), iIndex);
    QCOMPARE(bResult, bFound);
    bResult = true;
    QCOMPARE(BinarySearch(&bResult, aulValues, 20ul, 0), 0);
    QVERIFY(!bResult);
}

void TestPlaneGeometry::quickSort_data()
{
    QTest::addColumn<std::vector<int>>("oValues");
    QTest::newRow("mixed") << std::vector<int>{5, -2, 9, 0, 3, 3, -7, 12, 1};
    QTest::newRow("sorted") << std::vector<int>{1, 2, 3, 4, 5};
    QTest::newRow("reversed") << std::vector<int>{9, 7, 5, 3, 1, -1};
    // Equal values are a hard case for partitioning: the scans must still advance and end.
    QTest::newRow("all equal") << std::vector<int>(50, 4);
    QTest::newRow("single") << std::vector<int>{42};
    // Repeatable test data: i * 7919 % 1013 lies in 0..1012, so the values run from -500 to 512.
    // With 5000 entries many of them repeat.
    std::vector<int> oLarge(5000);
    for (size_t i = 0; i < oLarge.size(); ++i)
        oLarge[i] = int((i * 7919) % 1013) - 500;
    QTest::newRow("large") << oLarge;
}

void TestPlaneGeometry::quickSort()
{
    QFETCH(std::vector<int>, oValues);
    std::vector<int> oExpected = oValues;
    std::sort(oExpected.begin(), oExpected.end());
    // The last argument is the index of the last element, not the count.
    QuickSort(oValues.data(), 0, int(oValues.size()) - 1);
    QCOMPARE(oValues, oExpected);

    // Only the given range is sorted.
    std::vector<int> oPart{9, 8, 7, 6, 5};
    // Sorts the indices 1 to 3, both included: 8, 7, 6 becomes 6, 7, 8, and the 9 and 5 around
    // them stay in place.
    QuickSort(oPart.data(), 1, 3);
    QCOMPARE(oPart, (std::vector<int>{9, 6, 7, 8, 5}));
}

void TestPlaneGeometry::insert()
{
    int aiValues[4] = {1, 2, 3, 4};
    // The array keeps its size: the values from index 1 on move up by one and the last, 4, drops
    // out.
    QVERIFY(Insert(aiValues, 9, 1, 4));
    QCOMPARE(std::vector<int>(aiValues, aiValues + 4), (std::vector<int>{1, 9, 2, 3}));
    // At the last index there is nothing to move, so the 7 simply takes the place of the 3.
    QVERIFY(Insert(aiValues, 7, 3, 4));
    QCOMPARE(aiValues[3], 7);
    // An index equal to the size or below 0 is refused, and the array must stay as it was.
    QVERIFY(!Insert(aiValues, 5, 4, 4));
    QVERIFY(!Insert(aiValues, 5, -1, 4));
    QCOMPARE(std::vector<int>(aiValues, aiValues + 4), (std::vector<int>{1, 9, 2, 7}));

    unsigned long aulValues[3] = {10, 20, 30};
    QVERIFY(Insert(aulValues, 5ul, 0, 3));
    QCOMPARE(aulValues[0], 5ul);
    QCOMPARE(aulValues[1], 10ul);
    QCOMPARE(aulValues[2], 20ul);
}

// Builds a test program of its own, with a main() that needs no display.
QTEST_GUILESS_MAIN(TestPlaneGeometry)
#include "tst_planegeometry.moc"
