// Declaration builders and selector builder of the style-sheet composer: exact texts.

#include "widgets/QtObjPalette.h"

#include <QtTest>

namespace {

// Checks, character by character, the style-sheet text that the composer's static builders make
// from small records, enum values and selector parts. For the builders and enum words, the data
// function calls the code under test while it fills the table, so a row carries a finished text
// next to the expected one and the test function only compares them. The selector test stores the
// inputs instead and makes the call itself, twice per row. Blanks, semicolons and the order of
// declarations are all part of what is checked. This helper fills a colour record, leaving the
// colours not given unset.
SWidgetColor color(uint32_t c0, uint32_t c1 = WG_COLOR_NONE, uint32_t c2 = WG_COLOR_NONE,
                   uint32_t c3 = WG_COLOR_NONE, uint32_t c4 = WG_COLOR_NONE)
{
    return SWidgetColor{c0, c1, c2, c3, c4};
}

} // namespace

// No test here touches a widget or shares state with another. A crash in a builder shows up in the
// data function, before any row runs, because the calls are made there.
class TestQtObjPaletteBuilders : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void enumWords_data();
    void enumWords();
    void selector_data();
    void selector();
};

// Each row calls one builder at once, so the records and the pointers between them only have to
// live until their row is added. Most groups end with a null record, which must give an empty
// text.
void TestQtObjPaletteBuilders::builders_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // Colours
    SWidgetColor oWhiteOnNavy = color(0xFFFFFF, 0x000080);
    // The second argument picks the form of the colour: false gives six digits, true gives eight
    // with alpha in front. Left out, it gives six.
    QTest::newRow("color white on navy") << QtObjPalette::compColorStyleStr(&oWhiteOnNavy, false)
                                         << "color:#ffffff;background-color:#000080;";
    SWidgetColor oAll = color(0x1, 0x2, 0x3, 0x4, 0x5);
    // Small values show the padding, 0x1 becoming #000001, and five different ones show that no
    // two properties are swapped.
    QTest::newRow("color all five in record order")
        << QtObjPalette::compColorStyleStr(&oAll)
        << "color:#000001;background-color:#000002;selection-color:#000003;selection-background-color:#000004;"
           "alternate-background-color:#000005;";
    SWidgetColor oNone = color(WG_COLOR_NONE);
    QTest::newRow("color all unset") << QtObjPalette::compColorStyleStr(&oNone) << "";
    QTest::newRow("color null") << QtObjPalette::compColorStyleStr(nullptr) << "";
    SWidgetColor oBlue = color(0x0000FF);
    QTest::newRow("color six lower-case digits") << QtObjPalette::compColorStyleStr(&oBlue) << "color:#0000ff;";
    SWidgetColor oAlpha = color(0x80ABCDEF);
    QTest::newRow("color alpha form") << QtObjPalette::compColorStyleStr(&oAlpha, true) << "color:#80abcdef;";
    SWidgetColor oSmallAlpha = color(0x0000FF, WG_COLOR_NONE, 0x00FF00);
    // In the alpha form the top byte is taken as it is. 0x0000FF has 00 there and becomes
    // #000000ff, which Qt reads as fully transparent blue, so callers must supply the alpha byte
    // themselves. The unset background is still skipped.
    QTest::newRow("color alpha form pads to eight")
        << QtObjPalette::compColorStyleStr(&oSmallAlpha, true) << "color:#000000ff;selection-color:#0000ff00;";

    // Font
    WIDGET_FONT oArial = {14, 7, "Arial"};
    // The weight is an index in hundreds, so 7 becomes 700. The family is put in double quotes,
    // which keeps names with blanks in one piece.
    QTest::newRow("font full") << QtObjPalette::compFontStyleStr(&oArial)
                               << "font-size:14px;font-weight:700;font-family:\"Arial\";";
    WIDGET_FONT oBold = {-1, 7, ""};
    QTest::newRow("font weight alone") << QtObjPalette::compFontStyleStr(&oBold) << "font-weight:700;";
    WIDGET_FONT oEmpty = {0, 0, ""};
    // Size 0, weight 0 and an empty family all count as not set, so the text is empty and no zero
    // size is written.
    QTest::newRow("font empty") << QtObjPalette::compFontStyleStr(&oEmpty) << "";
    WIDGET_FONT oNegative = {-5, 4, ""};
    QTest::newRow("font negative size left out") << QtObjPalette::compFontStyleStr(&oNegative) << "font-weight:400;";
    WIDGET_FONT oHeavy = {10, 42, ""};
    // Weight 42 is limited to 9 and gives 900, the highest weight a style sheet knows.
    QTest::newRow("font weight index clamped") << QtObjPalette::compFontStyleStr(&oHeavy)
                                               << "font-size:10px;font-weight:900;";
    WIDGET_FONT oUtf8 = {-1, 0, "Caf\xc3\xa9"};
    // The record holds the family as UTF-8 bytes. The two bytes c3 a9 must come out as one letter;
    // reading them as Latin-1 would give two.
    QTest::newRow("font family utf-8") << QtObjPalette::compFontStyleStr(&oUtf8)
                                       << QString::fromUtf8("font-family:\"Caf\xc3\xa9\";");
    QTest::newRow("font null") << QtObjPalette::compFontStyleStr(nullptr) << "";

    // Border line, radii, border
    WIDGET_BORDER_LINE oGray = {2, WG_BORDER_EDGE_SOLID, 0x808080};
    // The width is written in any case; the style word and the colour are added only together,
    // when both are set. The rows below leave out one or the other.
    QTest::newRow("line solid") << QtObjPalette::compBorderLineStyleStr(&oGray) << "border:2px solid #808080;";
    WIDGET_BORDER_LINE oZero = {0, WG_BORDER_EDGE_NONE, WG_COLOR_NONE};
    QTest::newRow("line width only") << QtObjPalette::compBorderLineStyleStr(&oZero) << "border:0px;";
    WIDGET_BORDER_LINE oNoWord = {1, WG_BORDER_EDGE_NONE, 0x123456};
    // Style 0 counts as set but its word is empty, so the blanks on both sides of it stay: "1px",
    // blank, nothing, blank, colour. Trimming the text would break this row.
    QTest::newRow("line style 0 two blanks") << QtObjPalette::compBorderLineStyleStr(&oNoWord) << "border:1px  #123456;";
    WIDGET_BORDER_LINE oNoColor = {1, WG_BORDER_EDGE_SOLID, WG_COLOR_NONE};
    // A solid style without a colour is dropped too, leaving only the width.
    QTest::newRow("line colour unset") << QtObjPalette::compBorderLineStyleStr(&oNoColor) << "border:1px;";
    WIDGET_BORDER_LINE oNoStyle = {3, -1, 0x123456};
    QTest::newRow("line style unset") << QtObjPalette::compBorderLineStyleStr(&oNoStyle) << "border:3px;";
    WIDGET_BORDER_LINE oMinus = {-1, -1, WG_COLOR_NONE};
    // Unlike the size, padding and radius records, -1 is not treated as "leave out" here.
    QTest::newRow("line width always written") << QtObjPalette::compBorderLineStyleStr(&oMinus) << "border:-1px;";
    WIDGET_BORDER_LINE oRidge = {4, WG_BORDER_EDGE_RIDGE, 0xABCDEF};
    QTest::newRow("line ridge") << QtObjPalette::compBorderLineStyleStr(&oRidge) << "border:4px ridge #abcdef;";
    QTest::newRow("line null") << QtObjPalette::compBorderLineStyleStr(nullptr) << "";

    WIDGET_BORDER_RADIUS oCorners = {1, 2, 3, 4, 5};
    // The general radius comes first and the corners follow clockwise from the top left. In a
    // style sheet the later declaration wins, so a corner can override the general value.
    QTest::newRow("radii all")
        << QtObjPalette::compBorderRadiusStyleStr(&oCorners)
        << "border-radius:1px;border-top-left-radius:2px;border-top-right-radius:3px;border-bottom-right-radius:4px;"
           "border-bottom-left-radius:5px;";
    WIDGET_BORDER_RADIUS oSomeCorners = {-1, 6, -1, -1, 0};
    // -1 leaves a corner out, while 0 is a real value and is written as 0px.
    QTest::newRow("radii some") << QtObjPalette::compBorderRadiusStyleStr(&oSomeCorners)
                                << "border-top-left-radius:6px;border-bottom-left-radius:0px;";
    QTest::newRow("radii null") << QtObjPalette::compBorderRadiusStyleStr(nullptr) << "";

    WIDGET_BORDER_LINE oDodger = {2, WG_BORDER_EDGE_SOLID, 0x1E90FF};
    WIDGET_BORDER_RADIUS oFive = {5, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oDodger, &oFive};
    // The border record only points to its line and radius records, and the two texts are joined
    // with the line first.
    QTest::newRow("border line and radius") << QtObjPalette::compBorderStyleStr(&oBorder)
                                            << "border:2px solid #1e90ff;border-radius:5px;";
    WIDGET_BORDER_RADIUS oNoRadius;
    WIDGET_BORDER oNoLine = {nullptr, &oNoRadius};
    // A null line and a radius record with nothing set both add nothing, so the result is the same
    // as for a null border.
    QTest::newRow("border null line unset radii") << QtObjPalette::compBorderStyleStr(&oNoLine) << "";
    WIDGET_BORDER oLineOnly = {&oDodger, nullptr};
    QTest::newRow("border line only") << QtObjPalette::compBorderStyleStr(&oLineOnly) << "border:2px solid #1e90ff;";
    QTest::newRow("border null") << QtObjPalette::compBorderStyleStr(nullptr) << "";

    // Per-side borders
    WIDGET_BORDER_SIDES oSides = {-1, 0, -1, 2, WG_BORDER_EDGE_SOLID, 0x808080};
    // Widths are given as left, top, right, bottom, with one style and colour shared by all sides.
    // Top 0 is written and the two sides at -1 are left out.
    QTest::newRow("sides top and bottom") << QtObjPalette::compBorderSidesStyleStr(&oSides)
                                          << "border-top:0px solid #808080;border-bottom:2px solid #808080;";
    WIDGET_BORDER_SIDES oSidesNoColor = {1, -1, -1, -1, WG_BORDER_EDGE_DOTTED, WG_COLOR_NONE};
    // Here only the style decides whether style and colour are written. The unset colour is
    // therefore printed as it is stored, with eight digits, where the plain border line would stop
    // after the width.
    QTest::newRow("sides colour not tested") << QtObjPalette::compBorderSidesStyleStr(&oSidesNoColor)
                                             << "border-left:1px dotted #ffffffff;";
    WIDGET_BORDER_SIDES oSidesNoStyle = {1, 2, 3, 4, -1, 0x101010};
    // Without a style the colour is dropped as well, although it is set.
    QTest::newRow("sides without style")
        << QtObjPalette::compBorderSidesStyleStr(&oSidesNoStyle)
        << "border-left:1px;border-top:2px;border-right:3px;border-bottom:4px;";
    QTest::newRow("sides null") << QtObjPalette::compBorderSidesStyleStr(nullptr) << "";

    // Gradient
    SWidgetGradientColor oVertical = {0, 0, 0, 1, 3, {0.0f, 0.5f, 1.0f, 0.0f}, {0x696969, 0x000000, 0x696969, 0}};
    // The fields are x1, y1, x2, y2, the number of stops, then the stop places and their colours.
    // Three stops are asked for, so the fourth entry of both arrays is ignored. Coordinates and
    // stops are written with one decimal.
    QTest::newRow("gradient three stops")
        << QtObjPalette::compGradientColorStyleStr(&oVertical)
        << "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #696969, stop:0.5 #000000, "
           "stop:1.0 #696969);";
    SWidgetGradientColor oNoStops;
    QTest::newRow("gradient no stops") << QtObjPalette::compGradientColorStyleStr(&oNoStops)
                                       << "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:0.0);";
    SWidgetGradientColor oTooMany = {0, 0, 1, 0, 99, {0.0f, 0.2f, 0.7f, 1.0f}, {1, 2, 3, 4}};
    // The record has room for four stops, so 99 is cut to 4. Without that limit the loop would
    // read past both arrays.
    QTest::newRow("gradient stop count clamped to four")
        << QtObjPalette::compGradientColorStyleStr(&oTooMany)
        << "background: qlineargradient(x1:0.0, y1:0.0, x2:1.0, y2:0.0, stop:0.0 #000001, stop:0.2 #000002, "
           "stop:0.7 #000003, stop:1.0 #000004);";
    SWidgetGradientColor oNegativeStops = {0, 0, 1, 1, -3, {0.5f, 0, 0, 0}, {1, 0, 0, 0}};
    // A count below zero acts like zero: the coordinates are still written and the text closes
    // without stops.
    QTest::newRow("gradient negative stop count") << QtObjPalette::compGradientColorStyleStr(&oNegativeStops)
                                                  << "background: qlineargradient(x1:0.0, y1:0.0, x2:1.0, y2:1.0);";
    QTest::newRow("gradient null") << QtObjPalette::compGradientColorStyleStr(nullptr) << "";

    // Images
    QTest::newRow("image") << QtObjPalette::compImageStyleStr(":/Widget/a.png") << "image: url(:/Widget/a.png);";
    // The plain image builder writes the declaration even with no path, while the background image
    // builder below gives an empty text in that case.
    QTest::newRow("image empty path") << QtObjPalette::compImageStyleStr(QString()) << "image: url();";
    QTest::newRow("background image")
        << QtObjPalette::compBackgroundImageStyleStr("P", WG_ALIGNMENT_CENTER, WG_ALIGNMENT_CENTER)
        << "background-image: url(P);background-position: center center;background-origin: content;"
           "background-repeat: none;";
    // The first alignment is the horizontal word and the second the vertical one.
    QTest::newRow("background image two alignments")
        << QtObjPalette::compBackgroundImageStyleStr("P", WG_ALIGNMENT_LEFT, WG_ALIGNMENT_BOTTOM)
        << "background-image: url(P);background-position: left bottom;background-origin: content;"
           "background-repeat: none;";
    QTest::newRow("background image empty path")
        << QtObjPalette::compBackgroundImageStyleStr(QString(), WG_ALIGNMENT_CENTER, WG_ALIGNMENT_CENTER) << "";

    // Size, padding, margin, position
    WIDGET_SIZE oSize = {150, 30};
    QTest::newRow("size") << QtObjPalette::compSizeStyleStr(&oSize) << "width:150px;height:30px;";
    WIDGET_SIZE oHeight = {-1, 12};
    // -1 means not set, so only the height appears. Padding, margin and position follow the same
    // rule side by side, in the order left, top, right, bottom.
    QTest::newRow("size height only") << QtObjPalette::compSizeStyleStr(&oHeight) << "height:12px;";
    QTest::newRow("size null") << QtObjPalette::compSizeStyleStr(nullptr) << "";
    WIDGET_PADDING oPadding = {3, -1, -1, -1};
    QTest::newRow("padding left") << QtObjPalette::compPaddingStyleStr(&oPadding) << "padding-left:3px;";
    WIDGET_PADDING oPadAll = {1, 2, 3, 4};
    QTest::newRow("padding all") << QtObjPalette::compPaddingStyleStr(&oPadAll)
                                 << "padding-left:1px;padding-top:2px;padding-right:3px;padding-bottom:4px;";
    QTest::newRow("padding null") << QtObjPalette::compPaddingStyleStr(nullptr) << "";
    WIDGET_MARGIN oMargin = {2, 1, 2, 1};
    QTest::newRow("margin") << QtObjPalette::compMarginStyleStr(&oMargin)
                            << "margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;";
    WIDGET_MARGIN oNoMargin;
    QTest::newRow("margin unset") << QtObjPalette::compMarginStyleStr(&oNoMargin) << "";
    WIDGET_POSITION oRight = {-1, -1, 3, -1};
    QTest::newRow("position right") << QtObjPalette::compPositionStyleStr(&oRight) << "right:3px;";
    WIDGET_POSITION oAllSides = {0, 1, 2, 3};
    QTest::newRow("position all") << QtObjPalette::compPositionStyleStr(&oAllSides)
                                  << "left:0px;top:1px;right:2px;bottom:3px;";
    QTest::newRow("position null") << QtObjPalette::compPositionStyleStr(nullptr) << "";

    // Minimum height, alignment, outline
    QTest::newRow("min height no semicolon") << QtObjPalette::compMinHeightStyleStr(40) << "min-height:40px";
    // There is no "not set" value for the minimum height: -1 is written like any other number.
    QTest::newRow("min height -1 written") << QtObjPalette::compMinHeightStyleStr(-1) << "min-height:-1px";
    QTest::newRow("text align center") << QtObjPalette::compTextAlignStyleStr(WG_ALIGNMENT_CENTER)
                                       << "text-align:center;";
    // A value outside the enum has no word, as the align 5 row shows, but the property name and
    // semicolon are still written around the gap.
    QTest::newRow("text align out of range") << QtObjPalette::compTextAlignStyleStr(static_cast<WG_ALIGNMENT_S>(9))
                                             << "text-align:;";
    WIDGET_BORDER_LINE oOff = {0, WG_BORDER_EDGE_NONE, WG_COLOR_NONE};
    // Follows the border line's rule: width always, style and colour only together. The property
    // name stays outline-width in both forms.
    QTest::newRow("outline line zero") << QtObjPalette::compOutlineLineStyleStr(&oOff) << "outline-width:0px;";
    WIDGET_BORDER_LINE oDotted = {1, WG_BORDER_EDGE_DOTTED, 0xFF0000};
    QTest::newRow("outline line dotted") << QtObjPalette::compOutlineLineStyleStr(&oDotted)
                                         << "outline-width:1px dotted #ff0000;";
    QTest::newRow("outline line null") << QtObjPalette::compOutlineLineStyleStr(nullptr) << "";
    WIDGET_OUTLINE oOutline = {&oOff};
    QTest::newRow("outline holder") << QtObjPalette::compOutlineStyleStr(&oOutline) << "outline-width:0px;";
    WIDGET_OUTLINE oEmptyHolder = {nullptr};
    // The holder only points to a line, so a missing line and a missing holder are two separate
    // null cases.
    QTest::newRow("outline holder without line") << QtObjPalette::compOutlineStyleStr(&oEmptyHolder) << "";
    QTest::newRow("outline null holder") << QtObjPalette::compOutlineStyleStr(nullptr) << "";
}

// The call under test has already been made by the data function; this only compares the two
// stored texts.
void TestQtObjPaletteBuilders::builders()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestQtObjPaletteBuilders::enumWords_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // The position in the array is the enum value, so the words must stay in enum order. Value 0
    // has an empty word, which is what leaves the two blanks in the border line text.
    const char* const aszEdges[] = {"", "solid", "dot-dash", "dot-dot-dash", "dotted",
                                    "double", "groove", "inset", "outset", "ridge"};
    for (int i = 0; i <= 9; ++i) {
        QTest::addRow("edge %d", i) << QString::fromLatin1(QtObjPalette::getWgBorderStyleStr(static_cast<WG_BORDER_EDGE_S>(i)))
                                    << QString::fromLatin1(aszEdges[i]);
    }
    // One step below and one above the valid range 0 to 9 give an empty word instead of reading
    // outside the word table.
    QTest::newRow("edge -1") << QString::fromLatin1(QtObjPalette::getWgBorderStyleStr(static_cast<WG_BORDER_EDGE_S>(-1)))
                             << "";
    QTest::newRow("edge 10") << QString::fromLatin1(QtObjPalette::getWgBorderStyleStr(static_cast<WG_BORDER_EDGE_S>(10)))
                             << "";

    const char* const aszAlign[] = {"left", "top", "right", "bottom", "center"};
    for (int i = 0; i <= 4; ++i)
        QTest::addRow("align %d", i) << QtObjPalette::getWgAligStyleStr(static_cast<WG_ALIGNMENT_S>(i)) << aszAlign[i];
    // The same check on both sides of the range, here 0 to 4.
    QTest::newRow("align 5") << QtObjPalette::getWgAligStyleStr(static_cast<WG_ALIGNMENT_S>(5)) << "";
    QTest::newRow("align -1") << QtObjPalette::getWgAligStyleStr(static_cast<WG_ALIGNMENT_S>(-1)) << "";

    QTest::newRow("position relative") << QtObjPalette::getWgPositionStyleStr(WG_ALIGN_POSITION_RELATIVE) << "relative";
    QTest::newRow("position absolute") << QtObjPalette::getWgPositionStyleStr(WG_ALIGN_POSITION_ABSOLUTE) << "absolute";
    QTest::newRow("position 2") << QtObjPalette::getWgPositionStyleStr(static_cast<WG_ALIGN_POSITION_S>(2)) << "";

    QTest::newRow("box margin") << QtObjPalette::getWgBoxModelStyleStr(WG_BOX_MODEL_MARGIN) << "margin";
    QTest::newRow("box border") << QtObjPalette::getWgBoxModelStyleStr(WG_BOX_MODEL_BORDER) << "border";
    QTest::newRow("box padding") << QtObjPalette::getWgBoxModelStyleStr(WG_BOX_MODEL_PADDING) << "padding";
    QTest::newRow("box content") << QtObjPalette::getWgBoxModelStyleStr(WG_BOX_MODEL_CONTENT) << "content";
    QTest::newRow("box 4") << QtObjPalette::getWgBoxModelStyleStr(static_cast<WG_BOX_MODEL_SIDE>(4)) << "";
}

void TestQtObjPaletteBuilders::enumWords()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Columns are the parts of one selector. The byte array columns need QByteArray written out in the
// rows, since QtTest stores a bare literal as a QString and then stops on the type mismatch.
void TestQtObjPaletteBuilders::selector_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("subControl");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("descendant");
    QTest::addColumn<QString>("expected");

    QTest::newRow("own rule") << "btnCommConnt" << QByteArray("QPushButton") << QByteArray() << QByteArray() << false
                              << "QPushButton#btnCommConnt {B}";
    // In an own rule the name is attached to the type, so it matches the named widget itself.
    // Sub-control and state follow directly, without blanks.
    QTest::newRow("own rule sub-control and state")
        << "btnCommConnt" << QByteArray("QPushButton") << QByteArray("::item") << QByteArray(":hover") << false
        << "QPushButton#btnCommConnt::item:hover {B}";
    // In a descendant rule the name comes first and a blank separates it from the type, so it
    // matches widgets of that type inside the named one.
    QTest::newRow("descendant rule")
        << "btnCommConnt" << QByteArray("QPushButton") << QByteArray("::item") << QByteArray(":hover") << true
        << "#btnCommConnt QPushButton::item:hover {B}";
    QTest::newRow("empty name own") << "" << QByteArray("QPushButton") << QByteArray() << QByteArray() << false
                                    << "QPushButton {B}";
    // The # goes away together with the empty name, but the separating blank stays at the front of
    // the text.
    QTest::newRow("empty name descendant") << "" << QByteArray("QPushButton") << QByteArray() << QByteArray() << true
                                           << " QPushButton {B}";
    QTest::newRow("empty type own") << "btnCommConnt" << QByteArray() << QByteArray() << QByteArray() << false
                                    << "#btnCommConnt {B}";
    // Two blanks: one after the name and one before the brace, with the empty type between them.
    // The widget setters produce this same form for their children cover.
    QTest::newRow("empty type descendant") << "btnCommConnt" << QByteArray() << QByteArray() << QByteArray() << true
                                           << "#btnCommConnt  {B}";
    // The parts are copied as given, so a state written with two colons in the sub-control place
    // is not changed.
    QTest::newRow("double-colon state kept")
        << "N" << QByteArray("QPushButton") << QByteArray("::pressed") << QByteArray() << false
        << "QPushButton#N::pressed {B}";
    QTest::newRow("state without sub-control")
        << "N" << QByteArray("QCheckBox") << QByteArray() << QByteArray(":checked") << true << "#N QCheckBox:checked {B}";
}

void TestQtObjPaletteBuilders::selector()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, subControl);
    QFETCH(QByteArray, state);
    QFETCH(bool, descendant);
    QFETCH(QString, expected);
    QCOMPARE(QtObjPalette::compSelectorStyleSheet(name, type, subControl, state, descendant, "B"), expected);
    // An empty body still makes a rule.
    QString strEmpty = expected;
    // The braces are part of the search text because a bare B would also hit the one in
    // QPushButton.
    strEmpty.replace("{B}", "{}");
    QCOMPARE(QtObjPalette::compSelectorStyleSheet(name, type, subControl, state, descendant, QString()), strEmpty);
}

// The builders only make text, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestQtObjPaletteBuilders)
#include "tst_QtObjPaletteBuilders.moc"
