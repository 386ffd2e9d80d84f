// The step bar: which step a press gives where, the limits, the signals and its look.

#include "Screenshot.h"
#include "widgets/WgTaskBar.h"

#include <QtTest>

// Each slot builds its own WgTaskBar, so no value or signal count carries over from one case to
// the next.
class TestWgTaskBar : public QObject
{
    Q_OBJECT

private slots:
    void newBar();
    void stepTable_data();
    void stepTable();
    void clampedStepStillSignals_data();
    void clampedStepStillSignals();
    void spaceValues_data();
    void spaceValues();
    void reviewStepBar();
};

void TestWgTaskBar::newBar()
{
    WgTaskBar oBar;
    QCOMPARE(oBar.value(), 0);
    QCOMPARE(oBar.minimum(), 0);
    QCOMPARE(oBar.maximum(), 100);
    QCOMPARE(oBar.cursor().shape(), Qt::PointingHandCursor);
    // The sheet is compared as one exact string, so even a changed space or a hex digit in another
    // case fails here.
    QCOMPARE(oBar.styleSheet(),
             QString("QProgressBar {color:#ffffff;background-color:#483d8b;border:1px solid #a9a9a9;"
                     "border-radius:5px;text-align:center;}"
                     "QProgressBar::chunk {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
                     "stop:0.0 #4169e1, stop:0.5 #191970);}"));
}

void TestWgTaskBar::stepTable_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("step");

    QTest::newRow("left edge 0") << 0 << -1;
    QTest::newRow("edge zone end 32") << 32 << -1;
    QTest::newRow("33: coarse") << 33 << -10;
    QTest::newRow("middle pixel 100 lowers") << 100 << -10;
    QTest::newRow("101: raises") << 101 << 10;
    QTest::newRow("167: coarse") << 167 << 10;
    // The right edge zone starts at the width less the zone, 200 - 32 = 168, so 167 is the last
    // coarse pixel.
    QTest::newRow("168: fine") << 168 << 1;
    QTest::newRow("199: fine") << 199 << 1;
}

void TestWgTaskBar::stepTable()
{
    QFETCH(int, x);
    QFETCH(int, step);

    // The static rule is checked first with the width, fine step, coarse step and edge zone passed
    // in. The press below must then give the same step from the bar's own defaults.
    QCOMPARE(WgTaskBar::stepAt(x, 200, 1, 10, 32), step);

    WgTaskBar oBar;
    // Starting at 500 in 0..1000 leaves room for the largest step both ways, so no limit can hide
    // a wrong step.
    oBar.setRange(0, 1000);
    oBar.setValue(500);
    oBar.resize(200, 24);
    QSignalSpy oSub(&oBar, &WgTaskBar::subClicked);
    QSignalSpy oAdd(&oBar, &WgTaskBar::addClicked);
    // Only a press is sent, without a release, so the step has to happen on the press itself.
    QTest::mousePress(&oBar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    QCOMPARE(oBar.value(), 500 + step);
    QCOMPARE(oSub.count(), step < 0 ? 1 : 0);
    QCOMPARE(oAdd.count(), step > 0 ? 1 : 0);
}

void TestWgTaskBar::clampedStepStillSignals_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("raise");

    QTest::newRow("5 down by 10 holds at 0") << 5 << 60 << 0 << false;
    QTest::newRow("at 0, down again") << 0 << 60 << 0 << false;
    QTest::newRow("95 up by 10 holds at 100") << 95 << 140 << 100 << true;
    // x 190 lies in the right edge zone, so this row asks for a fine step: 100 + 1 is held at 100.
    QTest::newRow("at 100, up again") << 100 << 190 << 100 << true;
}

void TestWgTaskBar::clampedStepStillSignals()
{
    QFETCH(int, start);
    QFETCH(int, x);
    QFETCH(int, end);
    QFETCH(bool, raise);

    WgTaskBar oBar;
    oBar.resize(200, 24);
    oBar.setValue(start);
    QSignalSpy oSub(&oBar, &WgTaskBar::subClicked);
    QSignalSpy oAdd(&oBar, &WgTaskBar::addClicked);
    QTest::mousePress(&oBar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    QCOMPARE(oBar.value(), end);
    // The expected signal follows the side that was pressed, not a change of value: at 0 a press
    // on x 60 leaves 0 but must still give one subClicked.
    QCOMPARE(oAdd.count(), raise ? 1 : 0);
    QCOMPARE(oSub.count(), raise ? 0 : 1);
}

void TestWgTaskBar::spaceValues_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("step");

    QTest::newRow("x 0: fine down") << 0 << -2;
    QTest::newRow("x 1: coarse down") << 1 << -5;
    QTest::newRow("middle: coarse down") << 100 << -5;
    QTest::newRow("right: coarse up") << 150 << 5;
    // With an edge zone of 0 the right zone would start at x 200, one past the last pixel, so fine
    // steps up are out of reach. On the left, x 0 still counts as fine.
    QTest::newRow("last pixel: coarse up") << 199 << 5;
}

void TestWgTaskBar::spaceValues()
{
    QFETCH(int, x);
    QFETCH(int, step);

    WgTaskBar oBar;
    // The arguments are the fine step, the coarse step and the edge zone, in that order.
    oBar.setSpaceValue(2, 5, 0);
    oBar.resize(200, 24);
    oBar.setValue(50);
    QTest::mousePress(&oBar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
    QCOMPARE(oBar.value(), 50 + step);
}

void TestWgTaskBar::reviewStepBar()
{
    WgTaskBar oBar;
    oBar.setRange(0, 100);
    oBar.setValue(60);
    oBar.resize(240, 26);
    oBar.show();
    // The picture is taken only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    VERIFY_SCREENSHOT(&oBar, "widgets", "WgTaskBar");
}

QTEST_MAIN(TestWgTaskBar)
#include "tst_WgTaskBar.moc"
