/*
 * Checks rounding, sine and cosine, and the rotation of points in Portal::Math. Most tests come in
 * pairs: a slot ending in _data fills a table of rows, and Qt Test then runs the slot of the same
 * name once for each row, reading the columns by name with QFETCH. The table lookups go through
 * the shared Singleton instance of NewMath, while the computed forms are called as static
 * functions. The table is compared with the computed values, so an error that both share shows
 * only in rows with literal results.
 */
#include <QtTest>

#include <climits>
#include <cmath>

#include "foundation/NewMath.h"

using namespace Portal::Math;

class TestNewMath : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfUp_data();
    void roundHalfUp();
    void sinCosTheta_data();
    void sinCosTheta();
    void tableMatchesComputed();
    void tableDegreesAreNormalised_data();
    void tableDegreesAreNormalised();
    void rotationPointInt_data();
    void rotationPointInt();
    void rotationPointDouble_data();
    void rotationPointDouble();
    void originRotation_data();
    void originRotation();
    void rotationParameterAndPos();
};

void TestNewMath::roundHalfUp_data()
{
    QTest::addColumn<double>("dValue");
    QTest::addColumn<int>("iExpected");
    // Ties go up, not away from zero, which matches floor(x + 0.5): 2.5 gives floor(3.0) = 3 and
    // -2.5 gives floor(-2.0) = -2, while -2.6 gives floor(-2.1) = -3.
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("0.49") << 0.49 << 0;
    // Beyond int, or not a number, the result is held instead of undefined.
    QTest::newRow("NaN") << std::nan("") << 0;
    QTest::newRow("1e300") << 1e300 << INT_MAX;
    QTest::newRow("-1e300") << -1e300 << INT_MIN;
}

void TestNewMath::roundHalfUp()
{
    QFETCH(double, dValue);
    QFETCH(int, iExpected);
    QCOMPARE(RoundHalfUp(dValue), iExpected);
}

void TestNewMath::sinCosTheta_data()
{
    QTest::addColumn<float>("fDegree");
    QTest::addColumn<float>("fSin");
    QTest::addColumn<float>("fCos");
    QTest::newRow("0") << 0.0f << 0.0f << 1.0f;
    QTest::newRow("90") << 90.0f << 1.0f << 0.0f;
    QTest::newRow("180") << 180.0f << 0.0f << -1.0f;
    QTest::newRow("270") << 270.0f << -1.0f << 0.0f;
    // The expected value is worked out in double and only then narrowed to float, so it follows
    // the same route as a double computation inside the function.
    QTest::newRow("45") << 45.0f << float(std::sin(45 * DEG_TO_RAD)) << float(std::cos(45 * DEG_TO_RAD));
    QTest::newRow("-30") << -30.0f << float(std::sin(-30 * DEG_TO_RAD)) << float(std::cos(-30 * DEG_TO_RAD));
    // An angle of 360 is not folded back to 0 here: the expected sine is whatever std::sin gives
    // for 360 * DEG_TO_RAD, not a literal 0.
    QTest::newRow("360 computed") << 360.0f << float(std::sin(360 * DEG_TO_RAD)) << float(std::cos(360 * DEG_TO_RAD));
}

void TestNewMath::sinCosTheta()
{
    QFETCH(float, fDegree);
    QFETCH(float, fSin);
    QFETCH(float, fCos);
    // No sine or cosine can be 7, so an output that the call leaves unwritten cannot match a row.
    float s = 7.0f, c = 7.0f;
    // QCOMPARE on floats is relative, so an expected 0 is matched only by an exact 0. That is why
    // the quarter turns must not leave a tiny remainder.
    NewMath::calSinCosTheta(&s, &c, fDegree);
    // Exact equality: the quarter turns are exact, the rest computed the same way.
    QCOMPARE(s, fSin);
    QCOMPARE(c, fCos);
}

void TestNewMath::tableMatchesComputed()
{
    const NewMath* poMath = Pattern::Singleton<NewMath>::instance();
    // Walks the whole table, one entry per degree. The first mismatch ends the test, because
    // QCOMPARE returns from the function.
    for (int d = 0; d < 360; ++d) {
        float s = 0, c = 0, s2 = 0, c2 = 0;
        poMath->getSinCosRadian(&s, &c, d);
        NewMath::calSinCosTheta(&s2, &c2, float(d));
        QCOMPARE(s, s2);
        QCOMPARE(c, c2);
    }
}

void TestNewMath::tableDegreesAreNormalised_data()
{
    QTest::addColumn<int>("iDegree");
    QTest::addColumn<int>("iSame");
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("450") << 450 << 90;
    QTest::newRow("-90") << -90 << 270;
    // The remainder keeps the sign of the dividend in C++: -721 % 360 is -1, and adding 360 gives
    // 359.
    QTest::newRow("-721") << -721 << 359;
    // 2147483647 % 360 is 127, so the largest int must land on entry 127.
    QTest::newRow("huge") << 2147483647 << 2147483647 % 360;
    // The value is written as a difference because 2147483648 does not fit an int. Its remainder
    // is -128, so the entry is 360 - 128 = 232.
    QTest::newRow("most negative") << (-2147483647 - 1) << 360 + (-2147483647 - 1) % 360;
}

void TestNewMath::tableDegreesAreNormalised()
{
    QFETCH(int, iDegree);
    QFETCH(int, iSame);
    const NewMath* poMath = Pattern::Singleton<NewMath>::instance();
    float s = 0, c = 0, s2 = 0, c2 = 0;
    // Both lookups read the same table, so this tests only how the degree is brought into 0..359.
    // The values themselves are covered by tableMatchesComputed.
    poMath->getSinCosRadian(&s, &c, iDegree);
    poMath->getSinCosRadian(&s2, &c2, iSame);
    QCOMPARE(s, s2);
    QCOMPARE(c, c2);
}

void TestNewMath::rotationPointInt_data()
{
    QTest::addColumn<int>("iDegree");
    QTest::addColumn<int>("iType");
    QTest::addColumn<int>("iOutX");
    QTest::addColumn<int>("iOutY");
    // (15, 10) about (10, 10).
    QTest::newRow("table 90") << 90 << int(ANGLE_TYPE_TABLE) << 10 << 15;
    QTest::newRow("table 180") << 180 << int(ANGLE_TYPE_TABLE) << 5 << 10;
    QTest::newRow("table 0 unchanged") << 0 << int(ANGLE_TYPE_TABLE) << 15 << 10;
    QTest::newRow("table 360 unchanged") << 360 << int(ANGLE_TYPE_TABLE) << 15 << 10;
    // Unlike getSinCosRadian, which takes -90 as 270, the table form of the rotation returns the
    // point as it was. Computed 270 below does turn it, to (10, 5).
    QTest::newRow("table -90 unchanged") << -90 << int(ANGLE_TYPE_TABLE) << 15 << 10;
    QTest::newRow("computed 270") << 270 << 0 << 10 << 5;
    QTest::newRow("computed 360") << 360 << 0 << 15 << 10;
    // The offset 5 becomes 5 * 0.7071 = 3.54 on each axis, so 13.54 must round to 14; cutting off
    // the fraction would give 13.
    QTest::newRow("table 45") << 45 << int(ANGLE_TYPE_TABLE) << 14 << 14;
}

void TestNewMath::rotationPointInt()
{
    QFETCH(int, iDegree);
    QFETCH(int, iType);
    QFETCH(int, iOutX);
    QFETCH(int, iOutY);
    // No row expects a 0, so an output that stays unwritten fails.
    int x = 0, y = 0;
    Pattern::Singleton<NewMath>::instance()->convterRotationPoint(&x, &y, 15, 10, 10, 10, iDegree,
                                                                   static_cast<ANGLE_TYPE>(iType));
    QCOMPARE(x, iOutX);
    QCOMPARE(y, iOutY);
}

void TestNewMath::rotationPointDouble_data()
{
    QTest::addColumn<float>("fDegree");
    QTest::addColumn<int>("iType");
    QTest::addColumn<double>("dOutX");
    QTest::addColumn<double>("dOutY");
    // (2, 0) about (0, 0).
    QTest::newRow("table 90") << 90.0f << int(ANGLE_TYPE_TABLE) << 0.0 << 2.0;
    // The table has whole degrees only, so the angle is rounded to the nearest. Cutting 89.6 down
    // to 89 would leave x at about 0.035, far outside the tolerance.
    QTest::newRow("table 89.6 uses 90") << 89.6f << int(ANGLE_TYPE_TABLE) << 0.0 << 2.0;
    // 359.7 rounds to 360, which must wrap to 0 and leave the point at (2, 0).
    QTest::newRow("table 359.7 uses 0") << 359.7f << int(ANGLE_TYPE_TABLE) << 2.0 << 0.0;
    QTest::newRow("table 0 unchanged") << 0.0f << int(ANGLE_TYPE_TABLE) << 2.0 << 0.0;
    QTest::newRow("table 360 unchanged") << 360.0f << int(ANGLE_TYPE_TABLE) << 2.0 << 0.0;
    QTest::newRow("computed 180") << 180.0f << 0 << -2.0 << 0.0;
}

void TestNewMath::rotationPointDouble()
{
    QFETCH(float, fDegree);
    QFETCH(int, iType);
    QFETCH(double, dOutX);
    QFETCH(double, dOutY);
    double x = 0, y = 0;
    Pattern::Singleton<NewMath>::instance()->convterRotationPoint(&x, &y, 2.0, 0.0, 0.0, 0.0, fDegree,
                                                                   static_cast<ANGLE_TYPE>(iType));
    // An absolute tolerance is needed because several results are 0, where the relative comparison
    // of QCOMPARE would reject even a rounding remainder.
    QVERIFY(std::fabs(x - dOutX) < 1e-9);
    QVERIFY(std::fabs(y - dOutY) < 1e-9);
}

void TestNewMath::originRotation_data()
{
    QTest::addColumn<int>("iDegree");
    QTest::addColumn<int>("iOutX");
    QTest::addColumn<int>("iOutY");
    // Radius 10 from (100, 100); y grows downwards on screen.
    QTest::newRow("0") << 0 << 110 << 100;
    QTest::newRow("90") << 90 << 100 << 90;
    QTest::newRow("180") << 180 << 90 << 100;
    // x = 100 + 10 * 0.866 = 108.66, rounded to 109, and y = 100 - 10 * 0.5 = 95.
    QTest::newRow("30") << 30 << 109 << 95;
    QTest::newRow("390 like 30") << 390 << 109 << 95;
    QTest::newRow("-90 like 270") << -90 << 100 << 110;
}

void TestNewMath::originRotation()
{
    QFETCH(int, iDegree);
    QFETCH(int, iOutX);
    QFETCH(int, iOutY);
    const NewMath* poMath = Pattern::Singleton<NewMath>::instance();
    int x = 0, y = 0;
    // The three overloads must agree: separate outputs, an array with x before y, and the static
    // form that takes the degree as a float.
    poMath->originRotationXY(&x, &y, 100, 100, 10, iDegree);
    QCOMPARE(x, iOutX);
    QCOMPARE(y, iOutY);
    int aiOut[2] = {0, 0};
    poMath->originRotationXY(aiOut, 100, 100, 10, iDegree);
    QCOMPARE(aiOut[0], iOutX);
    QCOMPARE(aiOut[1], iOutY);
    NewMath::originRotationXY(&x, &y, 100, 100, 10, float(iDegree));
    QCOMPARE(x, iOutX);
    QCOMPARE(y, iOutY);
}

void TestNewMath::rotationParameterAndPos()
{
    ROTATION_DATA oData;
    NewMath::calRotationParameter(&oData, 90.0f, 16, 9);
    // The centre follows (size - 1) / 2 in whole numbers: 15 / 2 = 7 and 8 / 2 = 4. Half the width
    // would be 8.
    QCOMPARE(oData.iCentreX, 7);
    QCOMPARE(oData.iCentreY, 4);
    QCOMPARE(oData.iWidth, 16);
    QCOMPARE(oData.iHeight, 9);
    // Needs the structure filled by calRotationParameter first, since the angle and centre are not
    // passed again.
    NewMath::calRotationPos(&oData, 3, 1);
    // x' = cx + R(y sin + x cos), y' = cy - R(x sin - y cos)
    QCOMPARE(oData.iOutX, 7 + 1);
    QCOMPARE(oData.iOutY, 4 - 3);

    double x = 0, y = 0;
    // This form takes no centre, so the result is relative to the origin: at 180 degrees both
    // signs flip.
    NewMath::calRotationPos(&x, &y, 3.0, 1.0, 180.0);
    QCOMPARE(x, -3.0);
    QCOMPARE(y, -1.0);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNewMath)
#include "tst_newmath.moc"
