/*
 * Checks how one base colour becomes five stored colours (the base and four darker shades), and
 * how those are converted between RGB and HSV. A test fills a CColor through setHex or its
 * constructor, then reads back the parallel arrays uHex, uRgba and uOut, which must agree index by
 * index. eBrill chooses the index that getHex answers with, and eSpace decides whether setHex
 * packs the uOut words as RGB or HSV, so a word has to be unpacked with the matching function.
 * Slots ending in _data supply the rows for the slot of the same name.
 */
#include <QtTest>

#include "foundation/ColourShade.h"
#include "foundation/ResourceEntry.h"

class TestColourShade : public QObject
{
    Q_OBJECT

private slots:
    void shades_data();
    void shades();
    void baseToHsv_data();
    void baseToHsv();
    void hsvToRgbSectors_data();
    void hsvToRgbSectors();
    void baseOnlyWithoutShades();
    void hexConstructor();
    void fiveColoursDirectly();
    void hsvSpaceOutputWords();
    void alphaRebuildsRgba();
    void brillianceOutOfRangeIsHeld();
    void resourceDefaults();
};

void TestColourShade::shades_data()
{
    // Column names and types must match the QFETCH lines in shades(); Qt Test looks them up at run
    // time, so the compiler does not notice a mismatch.
    QTest::addColumn<uint>("uBase");
    QTest::addColumn<uint>("uShade1");
    QTest::addColumn<uint>("uShade2");
    QTest::addColumn<uint>("uShade3");
    QTest::addColumn<uint>("uShade4");
    // Each shade lowers the HSV value by 25: 255, 230, 205, 180, 155. Hue and saturation are cut
    // to whole numbers first (209 degrees, 88 percent), so green in shade 1 is 230 * (1 - 0.88 *
    // 29/60) = 132 = 0x84, not the 129 that plain scaling of 0x90 would give.
    QTest::newRow("dodger blue") << 0x1E90FFu << 0x1B84E6u << 0x1875CDu << 0x1567B4u << 0x12599Bu;
    QTest::newRow("red") << 0xFF0000u << 0xE60000u << 0xCD0000u << 0xB40000u << 0x9B0000u;
    QTest::newRow("black") << 0x000000u << 0x000000u << 0x000000u << 0x000000u << 0x000000u;
    // The value stops at zero instead of wrapping: 51, 26, 1, then 0 and 0.
    QTest::newRow("grey 51") << 0x333333u << 0x1A1A1Au << 0x010101u << 0x000000u << 0x000000u;
    // Hues of 256 degrees and more keep their hue in the shades.
    QTest::newRow("magenta, hue 300") << 0xFF00FFu << 0xE600E6u << 0xCD00CDu << 0xB400B4u << 0x9B009Bu;
    // Here the hue lies halfway through its sector, so red is half the value, rounded down: 230
    // gives 115 (0x73) and 205 gives 102 (0x66).
    QTest::newRow("violet, hue 270") << 0x8000FFu << 0x7300E6u << 0x6600CDu << 0x5A00B4u << 0x4D009Bu;
    QTest::newRow("white") << 0xFFFFFFu << 0xE6E6E6u << 0xCDCDCDu << 0xB4B4B4u << 0x9B9B9Bu;
    QTest::newRow("alpha bits dropped") << 0xAAFF0000u << 0xE60000u << 0xCD0000u << 0xB40000u << 0x9B0000u;
}

void TestColourShade::shades()
{
    QFETCH(uint, uBase);
    QFETCH(uint, uShade1);
    QFETCH(uint, uShade2);
    QFETCH(uint, uShade3);
    QFETCH(uint, uShade4);
    CColor oColor;
    oColor.setHex(uBase, true);
    // The base is masked because setHex drops the top byte: 0xAAFF0000 is stored as 0xFF0000.
    const uint auExpected[5] = {uBase & 0xFFFFFFu, uShade1, uShade2, uShade3, uShade4};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(uint(oColor.uHex[i]), auExpected[i]);
        // uRgba is the 24-bit colour moved up one byte with the alpha below it, and alpha is
        // opaque by default: 0x1E90FF becomes 0x1E90FFFF.
        QCOMPARE(uint(oColor.uRgba[i]), (auExpected[i] << 8) | 0xFFu);
        // RGB output words hold red in the lowest byte.
        const RGB_DATA oOut = CColor::unpackRGB(oColor.uOut[i]);
        QCOMPARE(uint(oOut.r), (auExpected[i] >> 16) & 0xFF);
        QCOMPARE(uint(oOut.g), (auExpected[i] >> 8) & 0xFF);
        QCOMPARE(uint(oOut.b), auExpected[i] & 0xFF);
        QCOMPARE(uint(oOut.a), 0xFFu);
    }
    QCOMPARE(oColor.getHex(), auExpected[0]);
    // Changing eBrill needs no new setHex; the shades are already stored and getHex just picks
    // another one.
    oColor.eBrill = COLOR_BRILL_SHADE_3;
    QCOMPARE(oColor.getHex(), auExpected[3]);
}

void TestColourShade::baseToHsv_data()
{
    QTest::addColumn<uint>("uRgba");
    QTest::addColumn<int>("iHue");
    QTest::addColumn<int>("iSat");
    QTest::addColumn<int>("iValue");
    // The input carries alpha in its lowest byte. Hue is 240 - 60 * 114/225 = 209.6, cut to 209;
    // saturation is 225/255 = 88 percent; value stays on the 0 to 255 scale.
    QTest::newRow("dodger blue") << 0x1E90FFFFu << 209 << 88 << 255;
    QTest::newRow("red") << 0xFF0000FFu << 0 << 100 << 255;
    QTest::newRow("green") << 0x00FF00FFu << 120 << 100 << 255;
    // HSV_DATA holds the hue in one byte, so 300 wraps to 300 - 256 = 44. The shades of magenta
    // keep their hue, which means they cannot be worked out from this packed form.
    QTest::newRow("magenta held as 44") << 0xFF00FFFFu << 44 << 100 << 255;
    QTest::newRow("black") << 0x000000FFu << 0 << 0 << 0;
    // Without any difference between the channels there is no hue to compute, so hue and
    // saturation are both 0.
    QTest::newRow("grey") << 0x333333FFu << 0 << 0 << 51;
}

void TestColourShade::baseToHsv()
{
    QFETCH(uint, uRgba);
    QFETCH(int, iHue);
    QFETCH(int, iSat);
    QFETCH(int, iValue);
    const HSV_DATA oHsv = CColor::convtHex2HSV(uRgba);
    QCOMPARE(int(oHsv.h), iHue);
    QCOMPARE(int(oHsv.s), iSat);
    QCOMPARE(int(oHsv.v), iValue);
    QCOMPARE(int(oHsv.a), 0xFF);
}

void TestColourShade::hsvToRgbSectors_data()
{
    QTest::addColumn<int>("iHue");
    QTest::addColumn<int>("iSat");
    QTest::addColumn<int>("iValue");
    QTest::addColumn<uint>("uRgb");
    // A sector spans 60 degrees. Hue 30 is halfway through the first one, so red is the full 200
    // (0xC8), green half of it (0x64) and blue 0.
    QTest::newRow("sector 0") << 30 << 100 << 200 << 0xC86400u;
    QTest::newRow("sector 1") << 90 << 100 << 200 << 0x64C800u;
    QTest::newRow("sector 2") << 150 << 100 << 200 << 0x00C864u;
    QTest::newRow("sector 3") << 210 << 100 << 200 << 0x0064C8u; // held as a byte: 210 fits
    // Hues from 256 up cannot be passed in a byte, so the sector that starts at 300 has no row
    // here.
    QTest::newRow("sector 4") << 240 << 100 << 200 << 0x0000C8u;
    // With saturation 0 the hue of 77 plays no part and all three channels take the value 90
    // (0x5A).
    QTest::newRow("grey") << 77 << 0 << 90 << 0x5A5A5Au;
}

void TestColourShade::hsvToRgbSectors()
{
    QFETCH(int, iHue);
    QFETCH(int, iSat);
    QFETCH(int, iValue);
    QFETCH(uint, uRgb);
    HSV_DATA oHsv;
    oHsv.h = uint8_t(iHue);
    oHsv.s = uint8_t(iSat);
    oHsv.v = uint8_t(iValue);
    // A non-zero alpha goes in to show that the conversion does not carry it over: the result's
    // alpha is 0.
    oHsv.a = 0x80;
    const RGB_DATA oRgb = CColor::convtHSV2RGB(oHsv);
    QCOMPARE((uint(oRgb.r) << 16) | (uint(oRgb.g) << 8) | oRgb.b, uRgb);
    QCOMPARE(int(oRgb.a), 0);
}

void TestColourShade::baseOnlyWithoutShades()
{
    CColor oColor;
    oColor.setHex(0x123456, false);
    QCOMPARE(oColor.getHex(), 0x123456u);
    QCOMPARE(uint(oColor.uRgba[0]), 0x123456FFu);
    // Without shades the other four entries stay entirely zero, alpha included, so picking a shade
    // by eBrill would then give black.
    for (int i = 1; i < 5; ++i) {
        QCOMPARE(uint(oColor.uHex[i]), 0u);
        QCOMPARE(uint(oColor.uOut[i]), 0u);
    }
}

void TestColourShade::hexConstructor()
{
    const CColor oColor(0x1E90FF);
    QCOMPARE(oColor.eSpace, COLOR_SPACE_RGB);
    QCOMPARE(oColor.eBrill, COLOR_BRILL_BASE);
    QCOMPARE(oColor.getHex(), 0x1E90FFu);
    QCOMPARE(uint(oColor.uRgba[0]), 0x1E90FFFFu);
    const RGB_DATA oOut = oColor.getOutRGB();
    QCOMPARE(int(oOut.r), 0x1E);
    QCOMPARE(int(oOut.g), 0x90);
    QCOMPARE(int(oOut.b), 0xFF);
}

void TestColourShade::fiveColoursDirectly()
{
    CColor oColor;
    // With five arguments the shades are taken as given and nothing is derived from the base.
    oColor.setHex(0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F);
    QCOMPARE(uint(oColor.uHex[4]), 0x0D0E0Fu);
    QCOMPARE(uint(oColor.uRgba[2]), 0x070809FFu);
    QCOMPARE(int(CColor::unpackRGB(oColor.uOut[1]).b), 0x06);
}

void TestColourShade::hsvSpaceOutputWords()
{
    CColor oColor;
    // The space must be set before setHex, which packs the output words according to it.
    oColor.eSpace = COLOR_SPACE_HSV;
    oColor.setHex(0x1E90FF, true);
    const HSV_DATA oBase = CColor::unpackHSV(oColor.uOut[0]);
    QCOMPARE(int(oBase.h), 209);
    QCOMPARE(int(oBase.s), 88);
    QCOMPARE(int(oBase.v), 255);
    QCOMPARE(int(CColor::unpackHSV(oColor.uOut[1]).v), 230);

    // convertTo refreshes the words but keeps the space.
    oColor.convertTo(COLOR_SPACE_RGB, false);
    // With false as second argument only the base word is repacked. Word 1 still holds HSV, so its
    // value reads 230 (255 - 25) until the call with true rewrites the shades as well.
    QCOMPARE(oColor.eSpace, COLOR_SPACE_HSV);
    QCOMPARE(int(CColor::unpackRGB(oColor.uOut[0]).r), 0x1E);
    QCOMPARE(int(CColor::unpackHSV(oColor.uOut[1]).v), 230);
    oColor.convertTo(COLOR_SPACE_RGB, true);
    QCOMPARE(int(CColor::unpackRGB(oColor.uOut[1]).b), 0xE6);
}

void TestColourShade::alphaRebuildsRgba()
{
    CColor oColor;
    oColor.setHex(0xFF0000, true);
    oColor.setAlpha(0x40);
    // The new alpha must reach both uOut and uRgba at all five indices, while uHex has no alpha to
    // change.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(int(CColor::unpackRGB(oColor.uOut[i]).a), 0x40);
        QCOMPARE(uint(oColor.uRgba[i]), (uint(oColor.uHex[i]) << 8) | 0x40u);
    }
}

void TestColourShade::brillianceOutOfRangeIsHeld()
{
    CColor oColor;
    oColor.setHex(0xFF0000, true);
    // An index past either end is held at the nearest one: 7 reads shade 4 and -3 reads the base,
    // so getHex stays inside the five entries.
    oColor.eBrill = static_cast<COLOR_BRILL_M>(7);
    QCOMPARE(oColor.getHex(), 0x9B0000u);
    oColor.eBrill = static_cast<COLOR_BRILL_M>(-3);
    QCOMPARE(oColor.getHex(), 0xFF0000u);
}

void TestColourShade::resourceDefaults()
{
    const CResource oEntry;
    QVERIFY(oEntry.strName.empty());
    QCOMPARE(oEntry.iMode, 0);
    QVERIFY(oEntry.bPlain);
    QCOMPARE(QString(ResourceKind::folderOf(ResourceKind::KIND_GRAPHIC)), QString("/Graphic/"));
    // An unknown kind gives no folder. QString compares null and empty as equal, so this accepts
    // either.
    QCOMPARE(QString(ResourceKind::folderOf(9)), QString());
}

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TestColourShade)
#include "tst_colourshade.moc"
