// The SNR bar chart: its layout rules, its list of bars, and painting at odd sizes.

#include "SampleConstellation.h"
#include "Screenshot.h"
#include "widgets/WgHistogram.h"

#include <QImage>
#include <QtTest>

// Tests the bar chart on three levels: layout functions called with plain numbers for a chart 200
// px high, charts painted into a QImage and read back by pixel, and a shown widget handed to the
// screenshot check. Qt Test calls a slot once per row when a slot of the same name ending in _data
// fills a table. The expected places share one frame: the vertical axis at x 40, the top tick at y
// 16 and the baseline at y 168, so full scale is 152 px. The pixel tests pick their points from
// that frame, so a layout change affects both groups.
class TestWgHistogram : public QObject
{
    Q_OBJECT

private slots:
    void barWidthAndPlace_data();
    void barWidthAndPlace();
    void barHeight_data();
    void barHeight();
    void valueAndNameBoxes_data();
    void valueAndNameBoxes();
    void scaleTicks_data();
    void scaleTicks();
    void valueText_data();
    void valueText();
    void addItem_data();
    void addItem();
    void colours();
    void paintStoresBarRects();
    void valueWrittenFromTen();
    void paintsCleanAtOddSettings_data();
    void paintsCleanAtOddSettings();
    void reviewPicture();
};

// Gaps are as wide as the bars, and the group is centred in the space right of x 40. With 3 bars
// of 64 px in 500 px the group is 5 * 64 = 320 wide, so it starts at 40 + (460 - 320) / 2 = 110
// and steps by 128. With 24 bars of 9 px it is 47 * 9 = 423 wide and starts at 58, the half pixel
// being dropped.
void TestWgHistogram::barWidthAndPlace_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QList<int>>("lefts");  // first, second, ..., or first and last for many

    QTest::newRow("500 wide, 3 bars") << 500 << 3 << 64 << QList<int>{110, 238, 366};
    QTest::newRow("500 wide, 24 bars") << 500 << 24 << 9 << QList<int>{58, 76};
    QTest::newRow("500 wide, 1 bar centred") << 500 << 1 << 64 << QList<int>{238};
    // With width 0 the step is 0 as well, so neighbouring bars share one left edge: 40 + (100 -
    // 100 + 60) / 2 = 70. In the next row the space right of x 40 is negative, which puts the edge
    // at 35, left of the axis.
    QTest::newRow("more bars than pixels: width 0") << 100 << 30 << 0 << QList<int>{70, 70};
    QTest::newRow("narrower than 50: width 0") << 30 << 3 << 0 << QList<int>{35, 35};
}

void TestWgHistogram::barWidthAndPlace()
{
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(int, barWidth);
    QFETCH(QList<int>, lefts);

    QCOMPARE(WgHistogram::barWidth(width, count), barWidth);
    // The list index is used as the bar index, so a row can only list bars from the first one
    // onward without a gap; the last of 24 bars is checked apart.
    for (int i = 0; i < lefts.size(); ++i) {
        const QRect oBar = WgHistogram::barRect(width, 200, 50, count, i, 45);
        QCOMPARE(oBar.left(), lefts[i]);
        QCOMPARE(oBar.width(), barWidth);
    }
    // The last bar starts at 58 + 23 * 18 = 472 and ends at 480, so the full row of 24 still fits
    // into 500 px.
    if (count == 24)
        QCOMPARE(WgHistogram::barRect(width, 200, 50, count, 23, 45).left(), 472);
}

// The height is the value's share of 152 px with the fraction dropped: 45 of 50 gives 136.8, so
// 136, and the top is 168 - 136 = 32. A value of 60 gives 182 and a top of -14, above the chart. A
// value of 0.3 gives 0.912 and so no height, and a maximum of 0 or less gives 0 too, with the top
// resting on the baseline.
void TestWgHistogram::barHeight_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");

    QTest::newRow("45 of 50: 136 px from 32") << 45.0 << 50.0 << 32 << 136;
    QTest::newRow("the maximum ends on the top tick") << 50.0 << 50.0 << 16 << 152;
    QTest::newRow("above the maximum is not clamped") << 60.0 << 50.0 << -14 << 182;
    QTest::newRow("below one pixel: height 0") << 0.3 << 50.0 << 168 << 0;
    QTest::newRow("maximum 0: height 0") << 45.0 << 0.0 << 168 << 0;
    QTest::newRow("negative maximum: height 0") << 45.0 << -5.0 << 168 << 0;
}

void TestWgHistogram::barHeight()
{
    QFETCH(double, value);
    QFETCH(double, max);
    QFETCH(int, top);
    QFETCH(int, height);

    const QRect oBar = WgHistogram::barRect(500, 200, max, 3, 0, value);
    QCOMPARE(oBar.top(), top);
    QCOMPARE(oBar.height(), height);
    // QRect::bottom() is top plus height minus 1, so the last bar row is 167. An empty bar has no
    // last row to compare, hence the condition.
    if (height > 0)
        QCOMPARE(oBar.bottom(), 167);  // directly above the baseline at 168
}

// Both boxes are 16 px square and centred on the bar. The first bar covers x 110 to 173, whose
// middle of 141.5 rounds to 142, and a 16 px box around that starts at 135. The value box begins
// at the bar's top, the name box at the baseline.
void TestWgHistogram::valueAndNameBoxes_data()
{
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("valueBox");
    QTest::addColumn<QRect>("nameBox");

    QTest::newRow("45 in the first of 3 bars")
        << WgHistogram::barRect(500, 200, 50, 3, 0, 45) << QRect(135, 32, 16, 16) << QRect(135, 168, 16, 16);
    // A bar under 16 px has its value in the 16 px above the baseline, over the bar.
    QTest::newRow("short bar: value at H - 48")
        << WgHistogram::barRect(500, 200, 50, 3, 0, 4) << QRect(135, 152, 16, 16) << QRect(135, 168, 16, 16);
    // A bar of width 0 at x 70 has its right edge at 69, so the middle is 69.5. It rounds to 70
    // and the boxes start at 63.
    QTest::newRow("bar width 0: centre rounds a half upward")
        << WgHistogram::barRect(100, 200, 50, 30, 0, 45) << QRect(63, 32, 16, 16) << QRect(63, 168, 16, 16);
}

void TestWgHistogram::valueAndNameBoxes()
{
    QFETCH(QRect, bar);
    QFETCH(QRect, valueBox);
    QFETCH(QRect, nameBox);

    QCOMPARE(WgHistogram::valueRect(200, bar), valueBox);
    QCOMPARE(WgHistogram::nameRect(200, bar), nameBox);
}

// The five ticks divide the 152 px into steps of 30.4 px, counted from the top. Tick 3 lies at 16
// + 91.2 = 107.2 and is cut to 107. Each label is 16 px high and starts 8 px above its tick, which
// centres it on the line; the zero label does the same at the baseline, 168 - 8 = 160.
void TestWgHistogram::scaleTicks_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("labelTop");

    QTest::newRow("top") << 0 << 16 << 8;
    QTest::newRow("second") << 1 << 46 << 38;
    QTest::newRow("third") << 2 << 76 << 68;
    QTest::newRow("fourth, truncated") << 3 << 107 << 99;
    QTest::newRow("fifth, truncated") << 4 << 137 << 129;
}

void TestWgHistogram::scaleTicks()
{
    QFETCH(int, tick);
    QFETCH(int, y);
    QFETCH(int, labelTop);

    QCOMPARE(WgHistogram::tickY(200, tick), y);
    QCOMPARE(WgHistogram::tickLabelRect(200, tick), QRect(20, labelTop, 40, 16));
    QCOMPARE(WgHistogram::zeroLabelRect(200), QRect(20, 160, 40, 16));
}

// Whole numbers must come out without a decimal point, and longer fractions are rounded at six
// significant digits, so 12.3456789 ends in 57 and not in 56.
void TestWgHistogram::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 45.0 << "45";
    QTest::newRow("half") << 37.5 << "37.5";
    QTest::newRow("six significant digits") << 12.3456789 << "12.3457";
    QTest::newRow("scale label of 50 / 5 * 4") << 40.0 << "40";
}

void TestWgHistogram::valueText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(WgHistogram::valueText(value), text);
}

// Only an index from 0 to count - 1 replaces a bar. Any other index adds one bar at the end: 17 on
// a list of three makes four bars and leaves no empty places between.
void TestWgHistogram::addItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("below the count replaces in place") << 1 << QStringList{"1", "X", "3"};
    QTest::newRow("at the count appends") << 3 << QStringList{"1", "2", "3", "X"};
    QTest::newRow("beyond the count appends") << 17 << QStringList{"1", "2", "3", "X"};
    QTest::newRow("negative appends") << -1 << QStringList{"1", "2", "3", "X"};
}

void TestWgHistogram::addItem()
{
    QFETCH(int, index);
    QFETCH(QStringList, names);

    WgHistogram oChart;
    for (int i = 0; i < 3; ++i)
        oChart.addItem(QString::number(i + 1), 20 + i, Qt::green, i);
    oChart.addItem("X", 33, Qt::blue, index);

    QStringList lstNames;
    for (const SHistogramItem& oItem : oChart.items()) {
        lstNames << oItem.strName;
        // The rectangle stays null until the chart is painted; paintStoresBarRects() checks that
        // painting fills it in.
        QVERIFY(oItem.oRect.isNull());  // stored with a null rectangle
    }
    QCOMPARE(lstNames, names);
    oChart.clear();
    QVERIFY(oChart.items().isEmpty());
}

void TestWgHistogram::colours()
{
    WgHistogram oChart;
    QCOMPARE(oChart.maxValue(), 50.0);
    QCOMPARE(oChart.colors().m_oAxisColor, QColor(0xFF, 0xFB, 0xF0));
    QCOMPARE(oChart.colors().m_oTextColor, QColor(0x28, 0x28, 0x28));
    oChart.switchColorBrill(COLOR_BRILL_M(1));
    // The exact shade after the switch is left open: the test only asks that the axis colour
    // differs from the cream default and is still opaque.
    QVERIFY(oChart.colors().m_oAxisColor != QColor(0xFF, 0xFB, 0xF0));
    QCOMPARE(oChart.colors().m_oAxisColor.alpha(), 255);
}

// Painting is what writes each item's rectangle back into the list, so the items are read after
// paint(). The first bar must match the barRect() numbers for 45 of 50 among 3 bars.
void TestWgHistogram::paintStoresBarRects()
{
    WgHistogram oChart;
    oChart.setMaxValue(50);
    oChart.addItem("5", 45, Qt::green, 0);
    oChart.addItem("7", 30, Qt::blue, 1);
    oChart.addItem("9", 20, Qt::blue, 2);
    QImage oImage(500, 200, QImage::Format_ARGB32);
    oImage.fill(Qt::black);
    oChart.paint(&oImage);

    QCOMPARE(oChart.items()[0].oRect, QRect(110, 32, 64, 136));
    QCOMPARE(oChart.items()[2].oRect.left(), 366);
    // Inside the first bar, clear of its value text: the bar's own colour.
    QCOMPARE(oImage.pixelColor(112, 120), QColor(Qt::green));
    // The vertical axis in cream, between the bars the background shows.
    QCOMPARE(oImage.pixelColor(40, 100), QColor(0xFF, 0xFB, 0xF0));
    // The first bar ends at x 173 and the second starts at 238, so x 200 falls into the gap.
    QCOMPARE(oImage.pixelColor(200, 100), QColor(Qt::black));
}

// The two values sit on either side of the limit but give the same bar: 10 and 9.9 of the default
// maximum 50 both come to 30 px. Bar and value box are therefore identical, and only the written
// text can change the count.
void TestWgHistogram::valueWrittenFromTen()
{
    // The value box lies inside the bar: any pixel of the text colour there is the value.
    auto textPixels = [](double dValue) {
        WgHistogram oChart;
        oChart.addItem("1", dValue, QColor(Qt::green), 0);
        QImage oImage(500, 200, QImage::Format_ARGB32);
        oImage.fill(Qt::black);
        oChart.paint(&oImage);
        // The box is taken from the rectangle that paint() stored, so this line has to follow the
        // painting.
        const QRect oBox = WgHistogram::valueRect(200, oChart.items()[0].oRect);
        int iCount = 0;
        for (int y = oBox.top(); y <= oBox.bottom(); ++y)
            for (int x = oBox.left(); x <= oBox.right(); ++x)
                iCount += oImage.pixelColor(x, y) != QColor(Qt::green) && oImage.pixelColor(x, y) != QColor(Qt::black);
        return iCount;
    };
    QVERIFY(textPixels(10.0) > 0);
    QCOMPARE(textPixels(9.9), 0);
}

// The two narrow rows have no pixel checks of their own; they pass when paint() gets through with
// bars of width 0 and an image that ends left of the axis.
void TestWgHistogram::paintsCleanAtOddSettings_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("max");  // -1: never set
    QTest::addColumn<int>("bars");

    QTest::newRow("maximum unset") << 500 << -1 << 3;
    QTest::newRow("maximum 0: axes and scale only") << 500 << 0 << 3;
    QTest::newRow("empty list") << 500 << 50 << 0;
    QTest::newRow("width 30") << 30 << 50 << 24;
    QTest::newRow("width 1") << 1 << 50 << 24;
}

void TestWgHistogram::paintsCleanAtOddSettings()
{
    QFETCH(int, width);
    QFETCH(int, max);
    QFETCH(int, bars);

    WgHistogram oChart;
    if (max >= 0)
        oChart.setMaxValue(static_cast<unsigned>(max));
    // The values start at 12, above the limit of 10 for written values, so the text drawing is
    // exercised as well.
    for (int i = 0; i < bars; ++i)
        oChart.addItem(QString::number(i + 1), 12 + i, QColor(Qt::green), i);
    QImage oImage(width, 200, QImage::Format_ARGB32);
    oImage.fill(Qt::black);
    oChart.paint(&oImage);

    // The points at x 40 and x 300 must lie inside the image, which holds for the rows that are
    // 500 px wide.
    if (width >= 50) {
        // The axes are drawn in every case.
        QCOMPARE(oImage.pixelColor(40, 100), QColor(0xFF, 0xFB, 0xF0));
        QCOMPARE(oImage.pixelColor(300, 168), QColor(0xFF, 0xFB, 0xF0));
    }
    if (max == 0) {
        // No bars: nothing green anywhere.
        for (int y = 0; y < oImage.height(); ++y)
            for (int x = 0; x < oImage.width(); ++x)
                QVERIFY(oImage.pixelColor(x, y) != QColor(Qt::green));
    }
}

void TestWgHistogram::reviewPicture()
{
    // The sample sky, as the refresh fills the chart: used in lime, in view in dodger blue.
    WgHistogram oChart;
    oChart.setMaxValue(50);
    for (int i = 0; i < SampleConstellation::kCount; ++i) {
        const SampleConstellation::Satellite& oSat = SampleConstellation::kSatellites[i];
        oChart.addItem(QString::number(oSat.iId), oSat.iSnr, oSat.bUsed ? QColor(0x00FF00) : QColor(0x1E90FF), i);
    }
    oChart.setStyleSheet("background-color:#333333;");
    // Without this attribute a plain QWidget subclass does not paint the background given in its
    // style sheet.
    oChart.setAttribute(Qt::WA_StyledBackground);
    oChart.resize(500, 200);
    oChart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oChart));
    VERIFY_SCREENSHOT(&oChart, "widgets", "WgHistogram");
}

// QTEST_MAIN supplies main() with an application object and runs the slots. The .moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWgHistogram)
#include "tst_WgHistogram.moc"
