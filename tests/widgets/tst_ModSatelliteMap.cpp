// The satellite sky plot: its size and compass, the place rule, showing and hiding the
// satellites, its colours, and the two views the main window shows it in.

#include "SampleConstellation.h"
#include "Screenshot.h"
#include "theme/LibraryImage.h"
#include "widgets/ModSatelliteMap.h"

#include <QGraphicsView>
#include <QtTest>
#include <memory>

namespace {

// Builds a satellite sky plot at a fixed size, feeds it satellites and reads the geometry, text
// and colours back from its scene items. The plot has to be sized and coloured before satellites
// are fed in, and each test makes its own, so no scene state passes between tests. A satellite
// update turns elevation and azimuth into a corner inside the square scene, then moves, labels and
// shows one symbol, or just hides it. The last test puts the plot in a real view and compares
// screenshots. The margin here is taken off each side, so a 200 pixel plot has a 180 pixel scene.
constexpr int kMargin = 10;

// Gives a plot that is ready for updates: sized first, then coloured, the same order the
// screenshot test uses. The first argument is null, so the returned unique_ptr is what frees the
// plot. An empty background string gives a plot without a picture, which is enough for the
// geometry tests.
std::unique_ptr<ModSatelliteMap> makePlot(int iSize, const std::string& strBackground)
{
    auto poPlot = std::make_unique<ModSatelliteMap>(nullptr, kMargin, strBackground);
    poPlot->initSizeInfo(iSize);
    poPlot->updateUiObjPalette();
    return poPlot;
}

std::string mapPath()
{
    return Pattern::Singleton<LibraryImage>::instance()->getSatellitePath(0);
}

} // namespace

class TestModSatelliteMap : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndCompass();
    void oddWidthCentresRingsOffTheCross();
    void place_data();
    void place();
    void symbolFollowsPlaceRule();
    void hiding_data();
    void hiding();
    void indexOutsideTable_data();
    void indexOutsideTable();
    void clearHidesAll();
    void colours_data();
    void colours();
    void missingBackgroundStillBuildsCompass_data();
    void missingBackgroundStillBuildsCompass();
    void reviewPictures_data();
    void reviewPictures();
};

void TestModSatelliteMap::sizeAndCompass()
{
    auto poPlot = makePlot(200, std::string());
    // 200 less two margins of 10 leaves 180, starting at (10, 10). The rings, lines and compass
    // boxes below are in the background item's coordinates, where the centre is (90, 90); adding
    // the item's own place of (10, 10) gives the scene centre of (100, 100).
    QCOMPARE(poPlot->sceneRect(), QRectF(10, 10, 180, 180));
    QCOMPARE(poPlot->backgroundItem().pos(), QPointF(10, 10));
    QCOMPARE(poPlot->outerRing().rect(), QRectF(30, 30, 120, 120));
    QCOMPARE(poPlot->innerRing().rect(), QRectF(65, 65, 50, 50));
    QCOMPARE(poPlot->outerRing().mapToScene(poPlot->outerRing().rect().center()), QPointF(100, 100));
    QCOMPARE(poPlot->northSouthLine().line(), QLineF(90, 0, 90, 180));
    QCOMPARE(poPlot->eastWestLine().line(), QLineF(0, 90, 180, 90));
    // Order is N, S, E, W, and the accessors use the same index. Boxes are 15 wide, so the far
    // ones start at 180 - 15 = 165, and the centred ones start 8 before the middle: 90 - 8 = 82.
    const QRectF aoBoxes[4] = {{82, 0, 15, 15}, {82, 165, 15, 15}, {165, 82, 15, 15}, {0, 82, 15, 15}};
    const char* const apcLetters[4] = {"N", "S", "E", "W"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(poPlot->compassBox(i).rect(), aoBoxes[i]);
        QCOMPARE(poPlot->compassBox(i).parentItem(), &poPlot->backgroundItem());
        QCOMPARE(poPlot->compassText(i).toPlainText(), QString(apcLetters[i]));
        // The letter is centred in its box to the rounding of its own bounds.
        const QRectF oLetter = poPlot->compassText(i).boundingRect();
        const QPointF oOffset = poPlot->compassText(i).pos() - aoBoxes[i].topLeft();
        // Rounds half the spare room to a whole pixel, halves upwards: a letter 12 wide leaves 3,
        // half is 1.5, and the offset is 2. The letter's size depends on the font, so the expected
        // value is worked out from the real bounds.
        QCOMPARE(oOffset.x(), std::floor((15 - oLetter.width()) / 2 + 0.5));
        QCOMPARE(oOffset.y(), std::floor((15 - oLetter.height()) / 2 + 0.5));
    }
}

void TestModSatelliteMap::oddWidthCentresRingsOffTheCross()
{
    auto poPlot = makePlot(201, std::string());  // scene 181 wide: half 90.5, ring centre 90
    // The cross keeps the half pixel, 181 / 2 = 90.5, while the rings use the whole number 90. The
    // compass box follows the cross: 90.5 - 8 = 82.5.
    QCOMPARE(poPlot->northSouthLine().line(), QLineF(90.5, 0, 90.5, 181));
    QCOMPARE(poPlot->outerRing().rect().center(), QPointF(90, 90));
    QCOMPARE(poPlot->compassBox(0).rect().topLeft(), QPointF(82.5, 0));
}

void TestModSatelliteMap::place_data()
{
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<QPoint>("corner");

    QTest::newRow("zenith, azimuth 0") << 90 << 0 << QPoint(90, 90);
    QTest::newRow("zenith, azimuth 137") << 90 << 137 << QPoint(90, 90);
    // Corners are whole pixels from 0 to 179 in a scene 180 wide. Exact geometry would put north
    // at (90, 0) and east at (180, 90), but the expected values are (89, 0) and (179, 89), so do
    // not round these rows to symmetrical numbers.
    QTest::newRow("north horizon") << 0 << 0 << QPoint(89, 0);
    QTest::newRow("east horizon") << 0 << 90 << QPoint(179, 89);
    QTest::newRow("south horizon") << 0 << 180 << QPoint(90, 179);
    QTest::newRow("west horizon") << 0 << 270 << QPoint(0, 90);
    // Distance from the centre grows with 90 minus the elevation: here 45 of 90 pixels. Each axis
    // gets 45 * 0.707 = 31.8, so x is 121.8 and y is 58.2, and both lose their fraction.
    QTest::newRow("45 up, north-east") << 45 << 45 << QPoint(121, 58);
    QTest::newRow("azimuth 360 as 0") << 0 << 360 << QPoint(89, 0);
    QTest::newRow("azimuth 350") << 30 << 350 << ModSatelliteMap::satellitePosition(90, 30, 350);
    // The expected corner comes from the function itself at 350, so this row proves that -10 and
    // 350 land on the same spot, not where that spot is.
    QTest::newRow("azimuth -10 as 350") << 30 << -10 << ModSatelliteMap::satellitePosition(90, 30, 350);
}

void TestModSatelliteMap::place()
{
    QFETCH(int, elevation);
    QFETCH(int, azimuth);
    QFETCH(QPoint, corner);

    QCOMPARE(ModSatelliteMap::satellitePosition(90, elevation, azimuth), corner);
    auto poPlot = makePlot(200, std::string());
    // No row expects a negative corner, so an output that is never written fails the comparison.
    int iX = -1;
    int iY = -1;
    // Azimuth comes first here, while satellitePosition and updateSatelliteSymbol take elevation
    // first. All are plain ints, so a swap still compiles.
    poPlot->convertSatellitePositionToScreenXY(azimuth, elevation, &iX, &iY);
    QCOMPARE(QPoint(iX, iY), corner);
}

void TestModSatelliteMap::symbolFollowsPlaceRule()
{
    auto poPlot = makePlot(200, std::string());
    poPlot->updateSatelliteSymbol(3, 17, 45, 45, 30, true);
    QVERIFY(poPlot->satelliteSymbol(3).isVisible());
    // Same corner as the 45 / 45 row of the place table. The margin of 10 is not added, unlike for
    // the compass, which moves with the background item.
    QCOMPARE(poPlot->satelliteSymbol(3).pos(), QPointF(121, 58));  // from the scene origin
    QCOMPARE(poPlot->satelliteSymbol(3).rect(), QRectF(0, 0, 16, 16));
    const QGraphicsTextItem& oNumber = poPlot->satelliteIdItem(3);
    QVERIFY(oNumber.isVisible());
    QCOMPARE(oNumber.toPlainText(), QString("17"));
    const QRectF oBounds = oNumber.boundingRect();
    // The number is centred in the 16 pixel symbol with the same rounding as the compass letters,
    // measured from the symbol's corner.
    QCOMPARE(oNumber.pos(), QPointF(121 + std::floor((16 - oBounds.width()) / 2 + 0.5),
                                    58 + std::floor((16 - oBounds.height()) / 2 + 0.5)));
    // Every other position stays hidden.
    for (int i = 0; i < ModSatelliteMap::kSatelliteCount; ++i) {
        if (i != 3)
            QVERIFY(!poPlot->satelliteSymbol(i).isVisible());
    }
}

void TestModSatelliteMap::hiding_data()
{
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<int>("snr");
    QTest::addColumn<bool>("shown");

    QTest::newRow("SNR 1 shows") << 30 << 100 << 1 << true;
    QTest::newRow("SNR 0 hides") << 30 << 100 << 0 << false;
    QTest::newRow("negative SNR hides") << 30 << 100 << -5 << false;
    QTest::newRow("elevation not placed hides") << -1 << 100 << 40 << false;
    // Exactly -1 marks an angle as not placed. Other negative azimuths are real directions, as the
    // -10 row below shows, so the test for it must not become "less than zero".
    QTest::newRow("azimuth not placed hides") << 30 << -1 << 40 << false;
    QTest::newRow("both not placed hide") << -1 << -1 << 40 << false;
    QTest::newRow("elevation 0 is placed") << 0 << 100 << 40 << true;
    QTest::newRow("azimuth -10 is placed") << 30 << -10 << 40 << true;
}

void TestModSatelliteMap::hiding()
{
    QFETCH(int, elevation);
    QFETCH(int, azimuth);
    QFETCH(int, snr);
    QFETCH(bool, shown);

    auto poPlot = makePlot(200, std::string());
    // The symbol is shown first with another number and place. Without this it would be hidden
    // from the start, and the hiding rows could not tell a working hide from an update that did
    // nothing.
    poPlot->updateSatelliteSymbol(5, 9, 60, 200, 35, false);  // shown before
    const QPointF oEarlier = poPlot->satelliteSymbol(5).pos();
    poPlot->updateSatelliteSymbol(5, 11, elevation, azimuth, snr, true);
    QCOMPARE(poPlot->satelliteSymbol(5).isVisible(), shown);
    QCOMPARE(poPlot->satelliteIdItem(5).isVisible(), shown);
    if (!shown) {
        // Hiding changes nothing else.
        QCOMPARE(poPlot->satelliteSymbol(5).pos(), oEarlier);
        QCOMPARE(poPlot->satelliteIdItem(5).toPlainText(), QString("9"));
    }
}

void TestModSatelliteMap::indexOutsideTable_data()
{
    // Valid positions run from 0 to 23, so 24 is the first one past the end and -1 the last one
    // before the start.
    QTest::addColumn<int>("index");
    QTest::newRow("24") << 24;
    QTest::newRow("1000") << 1000;
    QTest::newRow("-1") << -1;
}

void TestModSatelliteMap::indexOutsideTable()
{
    QFETCH(int, index);
    auto poPlot = makePlot(200, std::string());
    // The two end positions are filled because an index clamped into range would land on one of
    // them and change its place and number.
    poPlot->updateSatelliteSymbol(0, 4, 50, 50, 30, true);
    poPlot->updateSatelliteSymbol(23, 8, 20, 300, 30, false);
    const QPointF oFirst = poPlot->satelliteSymbol(0).pos();
    const QPointF oLast = poPlot->satelliteSymbol(23).pos();

    poPlot->updateSatelliteSymbol(index, 99, 10, 10, 40, false);
    for (int i = 0; i < ModSatelliteMap::kSatelliteCount; ++i)
        QCOMPARE(poPlot->satelliteSymbol(i).isVisible(), i == 0 || i == 23);
    QCOMPARE(poPlot->satelliteSymbol(0).pos(), oFirst);
    QCOMPARE(poPlot->satelliteSymbol(23).pos(), oLast);
    QCOMPARE(poPlot->satelliteIdItem(0).toPlainText(), QString("4"));
    QCOMPARE(poPlot->satelliteIdItem(23).toPlainText(), QString("8"));
}

void TestModSatelliteMap::clearHidesAll()
{
    auto poPlot = makePlot(200, std::string());
    // Spreads the symbols 15 degrees apart with a positive SNR and both angles placed, so each one
    // is shown before the clear. Position 7 gets number 8, which is checked again afterwards.
    for (int i = 0; i < ModSatelliteMap::kSatelliteCount; ++i)
        poPlot->updateSatelliteSymbol(i, i + 1, 30, i * 15, 20, i % 2 == 0);
    const QPointF oPlace = poPlot->satelliteSymbol(7).pos();
    poPlot->clearSatelliteIdItems();
    for (int i = 0; i < ModSatelliteMap::kSatelliteCount; ++i) {
        QVERIFY(!poPlot->satelliteSymbol(i).isVisible());
        QVERIFY(!poPlot->satelliteIdItem(i).isVisible());
    }
    // Clearing only hides: place and number stay on the items until the next update that shows
    // them.
    QCOMPARE(poPlot->satelliteSymbol(7).pos(), oPlace);
    QCOMPARE(poPlot->satelliteIdItem(7).toPlainText(), QString("8"));
}

void TestModSatelliteMap::colours_data()
{
    QTest::addColumn<bool>("used");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("used: lime") << true << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("in view: cyan") << false << QColor(0x00, 0xFF, 0xFF);
}

void TestModSatelliteMap::colours()
{
    QFETCH(bool, used);
    QFETCH(QColor, fill);

    auto poPlot = makePlot(200, std::string());
    poPlot->updateSatelliteSymbol(2, 14, 40, 40, 30, used);
    QCOMPARE(poPlot->satelliteSymbol(2).brush().color(), fill);
    QCOMPARE(poPlot->satelliteSymbol(2).brush().style(), Qt::SolidPattern);
    QCOMPARE(poPlot->satelliteSymbol(2).pen().color(), QColor(Qt::white));
    QCOMPARE(poPlot->satelliteSymbol(2).pen().width(), 1);
    QCOMPARE(poPlot->satelliteIdItem(2).defaultTextColor(), QColor(Qt::black));
    QCOMPARE(poPlot->compassBox(0).brush().color(), QColor(0xA9, 0xA9, 0xA9));
}

void TestModSatelliteMap::missingBackgroundStillBuildsCompass_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("path that does not load") << QString(":/Satellite/Graphic/Satellite/NoSuch.png");
}

void TestModSatelliteMap::missingBackgroundStillBuildsCompass()
{
    QFETCH(QString, path);
    auto poPlot = makePlot(200, path.toStdString());
    // The pixmap stays null, yet the ring and box numbers equal those of sizeAndCompass, since the
    // layout comes from the plot size and not from the picture.
    QVERIFY(poPlot->backgroundItem().pixmap().isNull());
    QCOMPARE(poPlot->outerRing().rect(), QRectF(30, 30, 120, 120));
    QCOMPARE(poPlot->compassBox(0).rect(), QRectF(82, 0, 15, 15));
    QCOMPARE(poPlot->compassText(3).toPlainText(), QString("W"));
    poPlot->updateSatelliteSymbol(0, 3, 50, 50, 30, true);
    QVERIFY(poPlot->satelliteSymbol(0).isVisible());
}

void TestModSatelliteMap::reviewPictures_data()
{
    // The Home page's plot and the GPS Status page's plot.
    QTest::addColumn<int>("viewSize");
    QTest::newRow("280") << 280;
    QTest::newRow("250") << 250;
}

void TestModSatelliteMap::reviewPictures()
{
    QFETCH(int, viewSize);

    QWidget oOwner;
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. In
    // the other order the owner would delete an object that lives on the stack.
    QGraphicsView oView(&oOwner);
    oView.setFixedSize(viewSize, viewSize);
    // With no frame and no scroll bars the viewport is the full view size, so the smaller scene
    // sits centred with the 10 pixel margin around it.
    oView.setFrameShape(QFrame::NoFrame);
    oView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    oView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    oView.setStyleSheet("background-color:#2b2b2b;");
    auto* poPlot = new ModSatelliteMap(&oOwner, kMargin, mapPath());
    poPlot->initSizeInfo(viewSize);
    poPlot->updateUiObjPalette();
    QVERIFY(!poPlot->backgroundItem().pixmap().isNull());
    // The picture is scaled to the scene width: 260 for the 280 view and 230 for the 250 view.
    QCOMPARE(poPlot->backgroundItem().pixmap().width(), viewSize - 2 * kMargin);
    oView.setScene(poPlot);
    poPlot->clearSatelliteIdItems();
    for (int i = 0; i < SampleConstellation::kCount; ++i) {
        const SampleConstellation::Satellite& oSat = SampleConstellation::kSatellites[i];
        poPlot->updateSatelliteSymbol(i, oSat.iId, oSat.iElevation, oSat.iAzimuth, oSat.iSnr, oSat.bUsed);
    }
    // The sample holds one satellite that must stay hidden, so the screenshot also covers that
    // case.
    for (int i = 0; i < SampleConstellation::kCount; ++i)
        QCOMPARE(poPlot->satelliteSymbol(i).isVisible(), i != SampleConstellation::kUnplacedIndex);

    oOwner.resize(viewSize, viewSize);
    oOwner.show();
    // The window has to be on screen before the picture is taken, or the view may not have been
    // painted yet.
    QVERIFY(QTest::qWaitForWindowExposed(&oOwner));
    VERIFY_SCREENSHOT(&oView, "widgets", QStringLiteral("ModSatelliteMap_%1").arg(viewSize));
}

QTEST_MAIN(TestModSatelliteMap)
#include "tst_ModSatelliteMap.moc"
