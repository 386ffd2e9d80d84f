// The colour table: every entry's base colour and shades, the brilliance, and the singleton.

#include "theme/LibraryColor.h"

#include <QtTest>

// Holds the colour table to fixed values: looks up entries by index, switches the brilliance and
// compares the colours that come back. QtTest pairs a slot with the slot of the same name ending
// in _data and runs it once for each row that slot adds. Tests of the switch, the clamping and bad
// indices build a ResourceColor of their own, so they start at the base brilliance whatever ran
// before. The singleton test works on the one shared table instead and sets the brilliance back at
// its end.
class TestLibraryColor : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void brillianceAppliesToAll();
    void brillianceClamped_data();
    void brillianceClamped();
    void outsideTable();
    void qcolorOfEntry();
    void singletonIsOneTable();
    void derivedTableOverridesBrilliance();
};

// The shades are written out as numbers, so a change in how the table derives them shows up here.
// In each row the largest channel drops by 0x19 from one shade to the next and stops at 0:
// FIRE_BRICK goes B2, 99, 80, 67, 4E, and GRAY_333333 goes 33, 1A, 01, 00, 00. A channel that is 0
// in the base stays 0.
void TestLibraryColor::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<unsigned>("base");
    QTest::addColumn<unsigned>("shade1");
    QTest::addColumn<unsigned>("shade2");
    QTest::addColumn<unsigned>("shade3");
    QTest::addColumn<unsigned>("shade4");
    // The index travels as int because the column is declared as int; entries() casts it back to
    // the enum. The u suffix matters too, since QtTest wants the type of each value to match its
    // column.
    QTest::newRow("RED") << int(COLOR_RED) << 0xFF0000u << 0xE60000u << 0xCD0000u << 0xB40000u << 0x9B0000u;
    QTest::newRow("FIRE_BRICK") << int(COLOR_FIRE_BRICK) << 0xB22222u << 0x991E1Eu << 0x801919u << 0x671414u << 0x4E0F0Fu;
    QTest::newRow("ROSE") << int(COLOR_ROSE) << 0xFF0080u << 0xE60076u << 0xCD0069u << 0xB4005Cu << 0x9B0050u;
    QTest::newRow("PALE_VIOLET_RED") << int(COLOR_PALE_VIOLET_RED) << 0xDB7093u << 0xC26483u << 0xA95772u << 0x904A61u << 0x773D50u;
    QTest::newRow("ORANGE") << int(COLOR_ORANGE) << 0xFF8000u << 0xE67300u << 0xCD6600u << 0xB45A00u << 0x9B4D00u;
    QTest::newRow("CORAL") << int(COLOR_CORAL) << 0xFF7F50u << 0xE67349u << 0xCD6641u << 0xB45A39u << 0x9B4D31u;
    QTest::newRow("YELLOW") << int(COLOR_YELLOW) << 0xFFFF00u << 0xE6E600u << 0xCDCD00u << 0xB4B400u << 0x9B9B00u;
    QTest::newRow("GOLD") << int(COLOR_GOLD) << 0xFFD700u << 0xE6BF00u << 0xCDAA00u << 0xB49600u << 0x9B8100u;
    QTest::newRow("PEACH_PUFF") << int(COLOR_PEACH_PUFF) << 0xFFDAB9u << 0xE6C4A7u << 0xCDAF95u << 0xB49A83u << 0x9B8471u;
    QTest::newRow("GOLDENROD") << int(COLOR_GOLDENROD) << 0xDAA520u << 0xC18F1Cu << 0xA87D19u << 0x8F6A15u << 0x765711u;
    QTest::newRow("PURPLE") << int(COLOR_PURPLE) << 0x800080u << 0x670067u << 0x4E004Eu << 0x350035u << 0x1C001Cu;
    QTest::newRow("MAGENTA") << int(COLOR_MAGENTA) << 0xFF00FFu << 0xE600E6u << 0xCD00CDu << 0xB400B4u << 0x9B009Bu;
    QTest::newRow("SLATE_BLUE") << int(COLOR_SLATE_BLUE) << 0x6A5ACDu << 0x5C4FB4u << 0x4F449Bu << 0x423982u << 0x362E69u;
    QTest::newRow("DARK_SLATE_BLUE") << int(COLOR_DARK_SLATE_BLUE) << 0x483D8Bu << 0x3A3272u << 0x2D2759u << 0x201C40u << 0x141127u;
    QTest::newRow("DEEP_NAVY") << int(COLOR_DEEP_NAVY) << 0x0A246Au << 0x081C51u << 0x051338u << 0x030B1Fu << 0x000206u;
    QTest::newRow("GREEN") << int(COLOR_GREEN) << 0x008000u << 0x006700u << 0x004E00u << 0x003500u << 0x001C00u;
    QTest::newRow("LIME") << int(COLOR_LIME) << 0x00FF00u << 0x00E600u << 0x00CD00u << 0x00B400u << 0x009B00u;
    QTest::newRow("DARK_OLIVE_GREEN") << int(COLOR_DARK_OLIVE_GREEN) << 0x556B2Fu << 0x415224u << 0x2D3919u << 0x19200Eu << 0x050703u;
    QTest::newRow("BLUE") << int(COLOR_BLUE) << 0x0000FFu << 0x0000E6u << 0x0000CDu << 0x0000B4u << 0x00009Bu;
    QTest::newRow("CYAN") << int(COLOR_CYAN) << 0x00FFFFu << 0x00E6E6u << 0x00CDCDu << 0x00B4B4u << 0x009B9Bu;
    QTest::newRow("LIGHT_STEEL_BLUE") << int(COLOR_LIGHT_STEEL_BLUE) << 0xB0C4DEu << 0x9DAFC5u << 0x8999ACu << 0x758293u << 0x616C7Au;
    QTest::newRow("SKY_BLUE") << int(COLOR_SKY_BLUE) << 0xA6CAF0u << 0x96B6D7u << 0x85A1BEu << 0x738CA5u << 0x62778Cu;
    QTest::newRow("DODGER_BLUE") << int(COLOR_DODGER_BLUE) << 0x1E90FFu << 0x1B84E6u << 0x1875CDu << 0x1567B4u << 0x12599Bu;
    QTest::newRow("CORNFLOWER_BLUE") << int(COLOR_CORNFLOWER_BLUE) << 0x6495EDu << 0x5B87D4u << 0x5077BBu << 0x4567A2u << 0x3A5789u;
    QTest::newRow("ROYAL_BLUE") << int(COLOR_ROYAL_BLUE) << 0x4169E1u << 0x3A5DC8u << 0x3251AFu << 0x2B4696u << 0x243A7Du;
    QTest::newRow("NAVY") << int(COLOR_NAVY) << 0x000080u << 0x000067u << 0x00004Eu << 0x000035u << 0x00001Cu;
    QTest::newRow("MIDNIGHT_BLUE") << int(COLOR_MIDNIGHT_BLUE) << 0x191970u << 0x141457u << 0x0E0E3Eu << 0x080825u << 0x02020Cu;
    QTest::newRow("BROWN") << int(COLOR_BROWN) << 0xA52A2Au << 0x8C2424u << 0x731D1Du << 0x5A1717u << 0x411010u;
    QTest::newRow("MAROON") << int(COLOR_MAROON) << 0x800000u << 0x670000u << 0x4E0000u << 0x350000u << 0x1C0000u;
    QTest::newRow("WHITE") << int(COLOR_WHITE) << 0xFFFFFFu << 0xE6E6E6u << 0xCDCDCDu << 0xB4B4B4u << 0x9B9B9Bu;
    QTest::newRow("CREAM") << int(COLOR_CREAM) << 0xFFFBF0u << 0xE6E2DAu << 0xCDCAC2u << 0xB4B1ABu << 0x9B9893u;
    QTest::newRow("GRAY") << int(COLOR_GRAY) << 0x808080u << 0x676767u << 0x4E4E4Eu << 0x353535u << 0x1C1C1Cu;
    QTest::newRow("BLACK") << int(COLOR_BLACK) << 0x000000u << 0x000000u << 0x000000u << 0x000000u << 0x000000u;
    QTest::newRow("GRAY_121212") << int(COLOR_GRAY_121212) << 0x121212u << 0x000000u << 0x000000u << 0x000000u << 0x000000u;
    QTest::newRow("GRAY_282828") << int(COLOR_GRAY_282828) << 0x282828u << 0x0F0F0Fu << 0x000000u << 0x000000u << 0x000000u;
    QTest::newRow("GRAY_333333") << int(COLOR_GRAY_333333) << 0x333333u << 0x1A1A1Au << 0x010101u << 0x000000u << 0x000000u;
    QTest::newRow("GRAY_505050") << int(COLOR_GRAY_505050) << 0x505050u << 0x373737u << 0x1E1E1Eu << 0x050505u << 0x000000u;
    QTest::newRow("DIM_GRAY") << int(COLOR_DIM_GRAY) << 0x696969u << 0x505050u << 0x373737u << 0x1E1E1Eu << 0x050505u;
    QTest::newRow("DARK_GRAY") << int(COLOR_DARK_GRAY) << 0xA9A9A9u << 0x909090u << 0x777777u << 0x5E5E5Eu << 0x454545u;
    QTest::newRow("SILVER") << int(COLOR_SILVER) << 0xC0C0C0u << 0xA7A7A7u << 0x8E8E8Eu << 0x757575u << 0x5C5C5Cu;
    QTest::newRow("GRAY_ECECEC") << int(COLOR_GRAY_ECECEC) << 0xECECECu << 0xD3D3D3u << 0xBABABAu << 0xA1A1A1u << 0x888888u;
}

// Checks one entry by three routes that must agree: the static base lookup, the copied entry with
// all five values, and getHex() after each brilliance switch.
void TestLibraryColor::entries()
{
    QFETCH(int, index);
    QFETCH(unsigned, base);
    QFETCH(unsigned, shade1);
    QFETCH(unsigned, shade2);
    QFETCH(unsigned, shade3);
    QFETCH(unsigned, shade4);
    // Position 0 is the base colour and 1 to 4 are the shades, the same order as uHex and as the
    // brilliance values, so one index serves all three.
    const unsigned auExpected[5] = {base, shade1, shade2, shade3, shade4};
    const auto eIndex = static_cast<RESOURCE_COLOR_S>(index);

    QCOMPARE(ResourceColor::baseHex(eIndex), base);
    ResourceColor oTable;
    const CColor oEntry = oTable.getColor(eIndex);
    QCOMPARE(oEntry.eBrill, COLOR_BRILL_BASE);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(oEntry.uHex[i], auExpected[i]);
        // The second form moves the colour up one byte and puts full opacity in the lowest one:
        // 0x1E90FF becomes 0x1E90FFFF. Alpha is therefore the last byte here, not the first as in
        // Qt's QRgb.
        QCOMPARE(oEntry.uRgba[i], (auExpected[i] << 8) | 0xFFu);
    }
    QCOMPARE(oTable.getHex(eIndex), base);
    for (int i = 0; i < 5; ++i) {
        // The same table is switched step by step, so this also shows that each switch starts from
        // the stored values and does not darken the result of the previous one.
        oTable.setColorBrill(static_cast<COLOR_BRILL_M>(i));
        QCOMPARE(oTable.getHex(eIndex), auExpected[i]);
    }
}

// The brilliance is held in each entry, not once for the table, so one switch has to reach all of
// them. The loop up to RESOURCE_COLOR_COUNT would find an entry that was left out.
void TestLibraryColor::brillianceAppliesToAll()
{
    ResourceColor oTable;
    oTable.setColorBrill(static_cast<COLOR_BRILL_M>(2));
    QCOMPARE(oTable.getHex(COLOR_RED), 0xCD0000u);
    for (int i = 0; i < RESOURCE_COLOR_COUNT; ++i)
        QCOMPARE(oTable.getColor(static_cast<RESOURCE_COLOR_S>(i)).eBrill, static_cast<COLOR_BRILL_M>(2));
    // A copy taken earlier is not changed by a later switch.
    const CColor oCopy = oTable.getColor(COLOR_DODGER_BLUE);
    oTable.setColorBrill(COLOR_BRILL_BASE);
    // The copy carries its own brilliance, 2, and so still answers with uHex[2], while the table
    // is back at the base colour.
    QCOMPARE(oCopy.getHex(), 0x1875CDu);
    QCOMPARE(oTable.getHex(COLOR_DODGER_BLUE), 0x1E90FFu);
}

void TestLibraryColor::brillianceClamped_data()
{
    QTest::addColumn<int>("brill");
    QTest::addColumn<unsigned>("expected");
    // 9 is held at the last shade, so DODGER_BLUE gives uHex[4], 0x12599B; -3 is held at the base,
    // 0x1E90FF.
    QTest::newRow("above the shades") << 9 << 0x12599Bu;
    QTest::newRow("negative") << -3 << 0x1E90FFu;
}

void TestLibraryColor::brillianceClamped()
{
    QFETCH(int, brill);
    QFETCH(unsigned, expected);
    ResourceColor oTable;
    oTable.setColorBrill(static_cast<COLOR_BRILL_M>(brill));
    QCOMPARE(oTable.getHex(COLOR_DODGER_BLUE), expected);
    // The right colour alone would not show what is stored. The value kept in the entry must
    // itself lie in 0 to 4, because it picks one of the five elements of uHex.
    const int iHeld = oTable.getColor(COLOR_DODGER_BLUE).eBrill;
    QVERIFY(iHeld >= 0 && iHeld <= 4);
}

// An index outside the table gives 0x000000 and reads no entry. RESOURCE_COLOR_COUNT is the first
// index past the end and -1 the last one before the start. COLOR_BLACK gives the same value, so a
// caller cannot tell a bad index from black by the result.
void TestLibraryColor::outsideTable()
{
    ResourceColor oTable;
    QCOMPARE(oTable.getHex(static_cast<RESOURCE_COLOR_S>(RESOURCE_COLOR_COUNT)), 0x000000u);
    QCOMPARE(oTable.getHex(static_cast<RESOURCE_COLOR_S>(-1)), 0x000000u);
    QCOMPARE(ResourceColor::baseHex(static_cast<RESOURCE_COLOR_S>(1000)), 0x000000u);
}

void TestLibraryColor::qcolorOfEntry()
{
    ResourceColor oTable;
    QCOMPARE(oTable.getQColor(COLOR_LIME), QColor(0, 255, 0, 255));
    QCOMPARE(oTable.getQColor(COLOR_DODGER_BLUE), QColor(0x1E, 0x90, 0xFF, 255));
    // The QColor follows the brilliance as getHex() does: shade 4 of DODGER_BLUE is 0x12599B,
    // split into 0x12, 0x59 and 0x9B, with alpha still 255.
    oTable.setColorBrill(static_cast<COLOR_BRILL_M>(4));
    QCOMPARE(oTable.getQColor(COLOR_DODGER_BLUE), QColor(0x12, 0x59, 0x9B, 255));
}

void TestLibraryColor::singletonIsOneTable()
{
    // Both ways to the table must give the same pointer; with two tables, a switch made through
    // one would not be seen through the other.
    LibraryColor* poTable = Pattern::Singleton<LibraryColor>::instance();
    QVERIFY(poTable);
    QCOMPARE(libraryColor(), poTable);
    QCOMPARE(poTable->getHex(COLOR_BLACK), 0x000000u);
    QCOMPARE(poTable->getHex(COLOR_CREAM), 0xFFFBF0u);
    // The brilliance switch goes through the virtual and reaches every reader.
    ResourceColor* poBase = poTable;
    poBase->setColorBrill(static_cast<COLOR_BRILL_M>(1));
    QCOMPARE(libraryColor()->getHex(COLOR_RED), 0xE60000u);
    // The shared table outlives this test, so the base brilliance is put back for whatever reads
    // it next in the same process.
    poBase->setColorBrill(COLOR_BRILL_BASE);
    QCOMPARE(libraryColor()->getHex(COLOR_RED), 0xFF0000u);
}

void TestLibraryColor::derivedTableOverridesBrilliance()
{
    // A chart colour set derives from the table and re-reads its own colours on a switch.
    class CChartColors : public ResourceColor
    {
    public:
        void setColorBrill(COLOR_BRILL_M eBrill) override
        {
            // The base call comes first because it changes the entries; getHex() before it would
            // still return the colour of the old brilliance.
            ResourceColor::setColorBrill(eBrill);
            uBar = getHex(COLOR_LIME);
        }
        unsigned uBar = 0;
    };
    CChartColors oChart;
    ResourceColor* poTable = &oChart;
    // The call goes through a base pointer, so uBar is filled only if setColorBrill() is virtual.
    // Otherwise it would stay 0 and differ from shade 3 of LIME, 0x00B400.
    poTable->setColorBrill(static_cast<COLOR_BRILL_M>(3));
    QCOMPARE(oChart.uBar, oChart.getColor(COLOR_LIME).uHex[3]);
}

// No application object is created; QColor and the table lookups work without one.
QTEST_APPLESS_MAIN(TestLibraryColor)
#include "tst_LibraryColor.moc"
