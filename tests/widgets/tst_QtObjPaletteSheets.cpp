// Sheets of the composer for every widget kind: exact texts, and every text parses when
// applied to a named widget.

#include "widgets/QtObjPalette.h"

#include "StyleSheetWarnings.h"

#include <QApplication>
#include <QFrame>
#include <QtTest>

namespace {

// Parts shared by the rows; static so that the records may point at them.
SWidgetColor gText333 = {0x333333};
// Fields left out of the braces stay unset. The rows that use this record alone expect only a
// color declaration, so unset is something other than 0, which is the valid black #000000 used by
// the selector switch below.
SWidgetColor gGray = {0x808080};
// WG_COLOR_NONE in the first place leaves out the text colour, so this record yields only
// background-color:#ececec.
SWidgetColor gHover = {WG_COLOR_NONE, 0xECECEC};
SWidgetColor gPressed = {WG_COLOR_NONE, 0xC0C0C0};
// The first value is the text colour and the second the background:
// color:#ffffff;background-color:#1e90ff.
SWidgetColor gWhiteOnBlue = {0xFFFFFF, 0x1E90FF};
// The last three values are selection text, selection background and alternate row background.
// With the first two unset, the table view row expects neither color nor background-color.
SWidgetColor gSelection = {WG_COLOR_NONE, WG_COLOR_NONE, 0xFFFFFF, 0x000080, 0xF0F0F0};
// A weight of 0 writes no font-weight; the rows with this font expect font-size:14px and nothing
// more.
WIDGET_FONT gFont14 = {14, 0, ""};
// The weight is kept in hundreds, so 7 comes out as font-weight:700.
WIDGET_FONT gArialBold = {12, 7, "Arial"};
WIDGET_BORDER_LINE gGrayLine = {1, WG_BORDER_EDGE_SOLID, 0x808080};
// The first value covers all corners at once and gives border-radius:3px; the -1 entries write
// nothing.
WIDGET_BORDER_RADIUS gRadius3 = {3, -1, -1, -1, -1};
// The record holds pointers to the two above, so a change to gGrayLine or gRadius3 shifts the
// expected text of all rows that use this border.
WIDGET_BORDER gBorder = {&gGrayLine, &gRadius3};
// A null radius leaves out border-radius and keeps the line; the edit rows use this to get
// border:1px solid #808080 alone.
WIDGET_BORDER gBorderNoRadius = {&gGrayLine, nullptr};
WIDGET_BORDER_LINE gOutlineLine = {2, WG_BORDER_EDGE_DOTTED, 0xFF0000};
WIDGET_OUTLINE gOutline = {&gOutlineLine};
// The first four numbers are x1, y1, x2, y2, here a run from top to bottom. The 2 is the number of
// stops in use, so only the first two positions and colours reach the text: stop:0.0 #ffffff,
// stop:1.0 #ececec.
SWidgetGradientColor gGradient = {0, 0, 0, 1, 2, {0.0f, 1.0f, 0, 0}, {0xFFFFFF, 0xECECEC, 0, 0}};
// Left 4 and top 2 are written; -1 means unset, so the other two sides produce no declaration.
WIDGET_PADDING gPadding = {4, 2, -1, -1};
WIDGET_SIZE gSize16x12 = {16, 12};

// Every row also goes onto a widget; those that are deliberately odd (an alignment without a
// word) are still expected to parse, since Qt drops a single bad declaration, not the sheet.
void addRow(const char* szName, const QString& strActual, const QString& strExpected, const QString& strObject = "N")
{
    // The values must be streamed in the order and with the exact types of the columns added in
    // sheets_data(), or Qt Test stops with an assertion. The default object name N matches the #N
    // selectors in the rows that pass no name.
    QTest::newRow(szName) << strActual << strExpected << strObject;
}

} // namespace

// Qt Test runs the private slots as tests and finds the data of a test by its name plus _data. One
// table serves two tests: sheets() compares the texts, and sheetsParse() gives the same texts to
// Qt's style sheet parser.
class TestQtObjPaletteSheets : public QObject
{
    Q_OBJECT

private slots:
    void sheets_data();
    void sheets();
    // Forwards to the shared table, so a new row is checked for its text and for parsing without
    // further work. The name must stay that of the test plus _data, or sheetsParse() would run
    // without rows.
    void sheetsParse_data() { sheets_data(); }
    void sheetsParse();
    void parseCheckCatchesRejectedSheet();
    void getEqualsComp();

private:
    // The parse warnings that applying the sheet to a widget of that name gives.
    static QStringList appliedSheetWarnings(const QString& strSheet, const QString& strObject);
};

// The widget is a plain QFrame whatever kind the sheet is for. That is enough here, because Qt
// parses the whole text even if a selector such as QPushButton#btn matches nothing; the look of
// the real widget is not tested.
QStringList TestQtObjPaletteSheets::appliedSheetWarnings(const QString& strSheet, const QString& strObject)
{
    // Must be created before the sheet is set, so that it is already listening when Qt reports a
    // problem.
    StyleSheetWarnings oWarnings;
    QFrame oWidget;
    oWidget.setObjectName(strObject);
    oWidget.setStyleSheet(strSheet);
    // Polishing makes the style read the sheet at a known point; showing the widget and handling
    // its events afterwards covers warnings that come only with display.
    oWidget.ensurePolished();
    oWidget.show();
    QCoreApplication::processEvents();
    // The list is built before the locals are destroyed, so the caller gets its own result while
    // the widget and the collector end here.
    return oWarnings.messages();
}

void TestQtObjPaletteSheets::sheets_data()
{
    // Column names and types are repeated by the QFETCH lines of both tests, and the order is the
    // one addRow() streams in. Change all three places together.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("object");

    // ---- The program's own widgets ----
    {
        // Local records are enough in these blocks: the composer runs while the arguments of
        // addRow() are evaluated, and the row keeps only the finished strings. The 0x000000 shows
        // that black is written and not taken for unset.
        SWidgetColor oOff = {0x000000, 0xA9A9A9};
        SWidgetColor oDisabled = {0x808080, 0xFFFBF0};
        WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0x000000};
        WIDGET_BORDER oSwitchBorder = {&oLine, &gRadius3};
        // Size -1 writes no font-size, while weight 7 still gives 700 and the family is put in
        // quotes.
        WIDGET_FONT oFont = {-1, 7, "arial"};
        SWidgetColor oKnob = {0xFFFFFF, 0x333333};
        // The order is normal colours, disabled colours, border, font and the colours of the inner
        // button.
        WIDGET_SELECTOR_SWITCH oSwitch = {&oOff, &oDisabled, &oSwitchBorder, &oFont, &oKnob};
        // The font appears in both the label and the button rule, but of the border the button
        // takes only the radius. QLabel derives from QFrame, so the first rule would frame the
        // labels too; border: none in the label rule prevents that.
        addRow("selector switch", QtObjPalette::compSelectorSwitchStyleSheet(oSwitch),
               "QFrame {color:#000000;background-color:#a9a9a9;border:1px solid #000000;border-radius:3px;}"
               "QFrame::disabled {color:#808080;background-color:#fffbf0;}"
               "QLabel {font-weight:700;font-family:\"arial\";border: none;}"
               "QPushButton {font-weight:700;font-family:\"arial\";color:#ffffff;background-color:#333333;"
               "border-radius:3px;margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}");
        WIDGET_BORDER oNoRadius = {&oLine, nullptr};
        // The same switch is reused with only its border exchanged. Without radii, border-radius
        // must vanish from the frame rule and also from the button rule, which reads the same
        // border.
        oSwitch.poBorder = &oNoRadius;
        addRow("selector switch border without radii", QtObjPalette::compSelectorSwitchStyleSheet(oSwitch),
               "QFrame {color:#000000;background-color:#a9a9a9;border:1px solid #000000;}"
               "QFrame::disabled {color:#808080;background-color:#fffbf0;}"
               "QLabel {font-weight:700;font-family:\"arial\";border: none;}"
               "QPushButton {font-weight:700;font-family:\"arial\";color:#ffffff;background-color:#333333;"
               "margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}");
        // With nothing set, the four rules are still written, and the parts that come from no
        // record remain: border: none for labels and the 2, 1, 2, 1 pixel margins of the button.
        WIDGET_SELECTOR_SWITCH oEmpty;
        addRow("selector switch without border", QtObjPalette::compSelectorSwitchStyleSheet(oEmpty),
               "QFrame {}QFrame::disabled {}QLabel {border: none;}"
               "QPushButton {margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}");
    }
    {
        // The first record colours the item under the mouse and the second the selected item; the
        // view and branch rules are fixed text, as the empty row below confirms.
        WIDGET_COMBO_SUIT oSuit = {&gHover, &gWhiteOnBlue};
        addRow("combo suit", QtObjPalette::compComboSuitStyleSheet(oSuit),
               "QAbstractItemView {background-color: transparent;border: none;outline: none;"
               "show-decoration-selected: 1;}"
               "QAbstractItemView::item:hover {background-color:#ececec;}"
               "QAbstractItemView::item:selected {color:#ffffff;background-color:#1e90ff;}"
               "QAbstractItemView::branch {border-image: none;image: none;}");
        WIDGET_COMBO_SUIT oEmpty;
        addRow("combo suit empty", QtObjPalette::compComboSuitStyleSheet(oEmpty),
               "QAbstractItemView {background-color: transparent;border: none;outline: none;"
               "show-decoration-selected: 1;}"
               "QAbstractItemView::item:hover {}QAbstractItemView::item:selected {}"
               "QAbstractItemView::branch {border-image: none;image: none;}");
    }
    {
        WIDGET_DROP_MENU_BTN oEmpty;
        // This composer returns bare declarations without a selector, so the row wraps them in
        // QPushButton#N {} to get a complete rule. The 3px left padding is present even for an
        // empty record.
        addRow("drop menu button empty", "QPushButton#N {" + QtObjPalette::compDropMenuBtnStyleSheet(oEmpty) + "}",
               "QPushButton#N {padding-left:3px;}");
        // All parts set, to pin their order: colour, gradient, border, outline, image, and last
        // the fixed padding.
        WIDGET_DROP_MENU_BTN oFull = {&gText333, &gGradient, &gBorder, &gOutline, ":/Widget/arrow.png"};
        addRow("drop menu button full", "QPushButton#N {" + QtObjPalette::compDropMenuBtnStyleSheet(oFull) + "}",
               "QPushButton#N {color:#333333;"
               "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #ffffff, stop:1.0 #ececec);"
               "border:1px solid #808080;border-radius:3px;outline-width:2px dotted #ff0000;"
               "background-image: url(:/Widget/arrow.png);background-position: center center;"
               "background-origin: content;background-repeat: none;padding-left:3px;}");
    }
    {
        // The four colour records go to the normal, checked, hover and hover:checked rules, in
        // that order. An item that is both checked and hovered matches the last three rules; the
        // one naming both states is more specific and so wins with #c0c0c0.
        WIDGET_DROP_MENU_ITEM oItem = {&gText333, &gWhiteOnBlue, &gHover, &gPressed, &gArialBold, &gGrayLine};
        addRow("drop menu item", QtObjPalette::compDropMenuItemStyleSheet(oItem),
               "QPushButton {color:#333333;font-size:12px;font-weight:700;font-family:\"Arial\";"
               "border:1px solid #808080;}"
               "QPushButton:checked {color:#ffffff;background-color:#1e90ff;}"
               "QPushButton:hover {background-color:#ececec;}"
               "QPushButton:hover:checked {background-color:#c0c0c0;}");
        // Empty records keep all four selectors with empty bodies, so the structure of the sheet
        // does not depend on what is set.
        WIDGET_DROP_MENU_ITEM oEmpty;
        addRow("drop menu item empty", QtObjPalette::compDropMenuItemStyleSheet(oEmpty),
               "QPushButton {}QPushButton:checked {}QPushButton:hover {}QPushButton:hover:checked {}");
    }
    {
        WIDGET_GLOW_LABEL oGlow = {&gText333, &gFont14, &gPadding};
        addRow("glow label", QtObjPalette::compGlowLabelStyleSheet(oGlow),
               "QLabel {color:#333333;font-size:14px;padding-left:4px;padding-top:2px;}");
        // Same form as the glow label but without padding: this record has only colours and font.
        WIDGET_AFFIXES_LABEL oAffixes = {&gGray, &gArialBold};
        addRow("affixes label", QtObjPalette::compAffixesLabelStyleSheet(oAffixes),
               "QLabel {color:#808080;font-size:12px;font-weight:700;font-family:\"Arial\";}");
    }
    {
        // Colours, border and alignment belong to the bar itself; the gradient goes to the chunk,
        // which is the filled part.
        WIDGET_TASK_BAR oBar = {&gText333, &gBorder, WG_ALIGNMENT_CENTER, &gGradient};
        addRow("task bar", QtObjPalette::compTaskBarStyleSheet(oBar),
               "QProgressBar {color:#333333;border:1px solid #808080;border-radius:3px;text-align:center;}"
               "QProgressBar::chunk {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
               "stop:0.0 #ffffff, stop:1.0 #ececec);}");
        // 7 is an alignment number that has no word. The property is then written with an empty
        // value, text-align:;, and sheetsParse() checks that Qt still accepts the sheet.
        WIDGET_TASK_BAR oOdd = {nullptr, nullptr, 7, nullptr};
        addRow("task bar alignment without word", QtObjPalette::compTaskBarStyleSheet(oOdd),
               "QProgressBar {text-align:;}QProgressBar::chunk {}");
    }

    // ---- Buttons and labels ----
    {
        SWidgetColor oColor = {0x333333};
        WIDGET_LABEL oLabel = {&oColor, nullptr};
        // With false the name sits on the type itself, QLabel#title; with true in the next row it
        // names an ancestor, #title QLabel. The other composers that take this flag follow the
        // same pattern.
        addRow("label own", QtObjPalette::compLabelStyleSheet("title", oLabel, false), "QLabel#title {color:#333333;}",
               "title");
        addRow("label descendant", QtObjPalette::compLabelStyleSheet("title", oLabel, true),
               "#title QLabel {color:#333333;}", "title");
        WIDGET_LABEL oEmpty;
        addRow("label empty", QtObjPalette::compLabelStyleSheet("title", oEmpty, false), "QLabel#title {}", "title");
        addRow("label no name own", QtObjPalette::compLabelStyleSheet("", oEmpty, false), "QLabel {}");
        addRow("label no name descendant", QtObjPalette::compLabelStyleSheet("", oEmpty, true), " QLabel {}");
        WIDGET_LABEL oFull = {&gText333, &gArialBold};
        addRow("label font", QtObjPalette::compLabelStyleSheet("lblX", oFull, false),
               "QLabel#lblX {color:#333333;font-size:12px;font-weight:700;font-family:\"Arial\";}", "lblX");
    }
    {
        // The only radio button row, in the descendant form; it expects a single rule with no
        // states.
        WIDGET_RADIO_BUTTON oRadio = {&gText333, &gFont14};
        addRow("radio button", QtObjPalette::compRadioBtnStyleSheet("rdb", oRadio, true),
               "#rdb QRadioButton {color:#333333;font-size:14px;}", "rdb");
    }
    {
        // The second record feeds the pressed rule and the third the checked rule; gPressed and
        // gHover differ in colour, so a swap would show. The flat background comes before the
        // gradient, and as the later declaration the gradient prevails.
        WIDGET_PUSH_BTN oButton = {&gWhiteOnBlue, &gPressed, &gHover, &gArialBold, &gGradient, &gBorder, &gOutline};
        addRow("push button", QtObjPalette::compPushButtonStyleSheet("btn", oButton, false),
               "QPushButton#btn {color:#ffffff;background-color:#1e90ff;"
               "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #ffffff, stop:1.0 #ececec);"
               "border:1px solid #808080;border-radius:3px;outline-width:0px;}"
               "QPushButton#btn::pressed {background-color:#c0c0c0;}"
               "QPushButton#btn::checked {background-color:#ececec;}",
               "btn");
        WIDGET_PUSH_BTN oEmpty;
        // outline-width:0px closes the first rule here as it does in the full row, so it does not
        // depend on the record.
        addRow("push button empty descendant", QtObjPalette::compPushButtonStyleSheet("btn", oEmpty, true),
               "#btn QPushButton {outline-width:0px;}#btn QPushButton::pressed {}#btn QPushButton::checked {}", "btn");
    }
    {
        // The first value becomes the border colour of the checked state, the second the
        // background of the disabled state.
        SToolBtnStateColor oState = {0x1E90FF, 0xC0C0C0};
        WIDGET_TOOL_BTN oTool = {&gText333, nullptr, &oState, &gBorder, ":/Widget/tool.png"};
        addRow("tool button", QtObjPalette::compToolButtonStyleSheet("tb", oTool, false),
               "QToolButton#tb {color:#333333;border:1px solid #808080;border-radius:3px;"
               "background-image: url(:/Widget/tool.png);background-position: center center;"
               "background-origin: content;background-repeat: none;}"
               "QToolButton#tb::pressed {padding-top:1px;}"
               "QToolButton#tb::checked {border:1px solid #1e90ff;border-radius:0px;}"
               "QToolButton#tb::disabled {background-color:#c0c0c0;}",
               "tb");
        // With the checked colour unset, the border shrinks to border:1px; without style and
        // colour, and the disabled rule has no body. The pressed padding and the zero radius stay.
        SToolBtnStateColor oNoState = {WG_COLOR_NONE, WG_COLOR_NONE};
        WIDGET_TOOL_BTN oPlain = {nullptr, nullptr, &oNoState, nullptr, QString()};
        // Shared by two rows, because a state record with both colours unset and no state record
        // at all must give the same text.
        const QString strPlain = "QToolButton#tb {}QToolButton#tb::pressed {padding-top:1px;}"
                                 "QToolButton#tb::checked {border:1px;border-radius:0px;}"
                                 "QToolButton#tb::disabled {}";
        addRow("tool button checked border unset", QtObjPalette::compToolButtonStyleSheet("tb", oPlain, false),
               strPlain, "tb");
        // Here the pointer to the state record itself is left at its default; the composer has to
        // cope with that and not read through it.
        WIDGET_TOOL_BTN oNoStateRecord;
        addRow("tool button without state colours", QtObjPalette::compToolButtonStyleSheet("tb", oNoStateRecord, false),
               strPlain, "tb");
    }
    {
        // The image declarations of the checked and unchecked indicators are written even when no
        // image is set; the disabled indicator has none.
        WIDGET_CHECK_BOX oEmpty;
        addRow("check box empty", QtObjPalette::compCheckBoxStyleSheet("N", oEmpty, false),
               "QCheckBox#N {}QCheckBox#N::indicator:checked {image: url();}"
               "QCheckBox#N::indicator:unchecked {image: url();}QCheckBox#N::indicator:disabled {}");
        // The colour order is normal, checked, unchecked, disabled. The one-letter images C and U
        // only mark which rule each one lands in; no such pictures need to exist for the text to
        // be compared.
        WIDGET_CHECK_BOX oFull = {&gText333, &gWhiteOnBlue, &gHover, &gGray, &gFont14, &gOutline, "C", "U"};
        addRow("check box full descendant", QtObjPalette::compCheckBoxStyleSheet("N", oFull, true),
               "#N QCheckBox {color:#333333;font-size:14px;outline-width:2px dotted #ff0000;}"
               "#N QCheckBox::indicator:checked {color:#ffffff;background-color:#1e90ff;image: url(C);}"
               "#N QCheckBox::indicator:unchecked {background-color:#ececec;image: url(U);}"
               "#N QCheckBox::indicator:disabled {color:#808080;}");
    }
    {
        // The checked border differs from the normal one in width, colour and missing radius, so a
        // mix-up of the two borders would show in the text.
        WIDGET_BORDER_LINE oBlueLine = {2, WG_BORDER_EDGE_SOLID, 0x1E90FF};
        WIDGET_BORDER oChecked = {&oBlueLine, nullptr};
        // Fonts come in a pair too, 14px for normal and Arial 12px bold for checked, while the
        // alignment is written only in the checked rule.
        WIDGET_GROUP_BTN oGroup = {&gText333, &gWhiteOnBlue, &gGradient, &gBorder, &oChecked,
                                   &gFont14, &gArialBold, WG_ALIGNMENT_LEFT};
        addRow("button group", QtObjPalette::compGroupButtonStyleSheet(oGroup),
               "QAbstractButton {color:#333333;"
               "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #ffffff, stop:1.0 #ececec);"
               "border:1px solid #808080;border-radius:3px;font-size:14px;}"
               "QAbstractButton::checked {color:#ffffff;background-color:#1e90ff;border:2px solid #1e90ff;"
               "font-size:12px;font-weight:700;font-family:\"Arial\";text-align:left;}");
        WIDGET_GROUP_BTN oEmpty;
        // Only the alignment is set, again to a number without a word, so text-align:; must be the
        // sole declaration in the sheet.
        oEmpty.iCheckedAlign = 12;
        addRow("button group alignment without word", QtObjPalette::compGroupButtonStyleSheet(oEmpty),
               "QAbstractButton {}QAbstractButton::checked {text-align:;}");
    }

    // ---- Input widgets ----
    {
        WIDGET_SPIN_BOX oSpin = {&gText333, &gGray, &gHover, &gPressed, &gBorder, &gFont14, &gSize16x12, "U", "D"};
        // The seven rules that do not depend on whether the buttons are shown; the two rows below
        // add their own ending. The hover and pressed colours are each written twice, once per
        // button.
        const QString strHead =
            "QAbstractSpinBox#spbx {color:#333333;border:1px solid #808080;border-radius:3px;"
            "padding-left:5px;padding-right:5px;font-size:14px;}"
            "QAbstractSpinBox#spbx::enabled {color:#333333;}"
            "QAbstractSpinBox#spbx::disabled {color:#808080;}"
            "QAbstractSpinBox#spbx::up-button:hover {background-color:#ececec;}"
            "QAbstractSpinBox#spbx::down-button:hover {background-color:#ececec;}"
            "QAbstractSpinBox#spbx::up-button:pressed {background-color:#c0c0c0;}"
            "QAbstractSpinBox#spbx::down-button:pressed {background-color:#c0c0c0;}";
        // The last argument, false here, keeps the buttons visible. Each button repeats the border
        // of the box and takes the 16 by 12 size; up sits on the right and down on the left.
        addRow("spin box", QtObjPalette::compSpinBoxStyleSheet("spbx", oSpin, false, false),
               strHead
                   + "QAbstractSpinBox#spbx::up-button {border:1px solid #808080;border-radius:3px;"
                     "width:16px;height:12px;image: url(U);subcontrol-position: right;}"
                     "QAbstractSpinBox#spbx::down-button {border:1px solid #808080;border-radius:3px;"
                     "width:16px;height:12px;image: url(D);subcontrol-position: left;}",
               "spbx");
        // Hidden buttons are given width:0 in place of border, size and image, although the record
        // has all of these set.
        addRow("spin box hidden buttons", QtObjPalette::compSpinBoxStyleSheet("spbx", oSpin, false, true),
               strHead + "QAbstractSpinBox#spbx::up-button {width:0}QAbstractSpinBox#spbx::down-button {width:0}",
               "spbx");
        // Without a size record the buttons get neither width nor height, but keep their image and
        // position. The 5px side paddings of the box are fixed.
        WIDGET_SPIN_BOX oEmpty;
        addRow("spin box without button size", QtObjPalette::compSpinBoxStyleSheet("s", oEmpty, true, false),
               "#s QAbstractSpinBox {padding-left:5px;padding-right:5px;}#s QAbstractSpinBox::enabled {}"
               "#s QAbstractSpinBox::disabled {}#s QAbstractSpinBox::up-button:hover {}"
               "#s QAbstractSpinBox::down-button:hover {}#s QAbstractSpinBox::up-button:pressed {}"
               "#s QAbstractSpinBox::down-button:pressed {}"
               "#s QAbstractSpinBox::up-button {image: url();subcontrol-position: right;}"
               "#s QAbstractSpinBox::down-button {image: url();subcontrol-position: left;}",
               "s");
    }
    {
        // The leading 30 is the row height of the list and comes out as min-height:30px in the
        // item rule.
        WIDGET_COMBO_BOX oCombo = {30, 0x333333, &gText333, &gWhiteOnBlue, &gGray, &gGradient, &gBorder, &gPadding,
                                   ":/Widget/down.png"};
        // In the own form the name moves to the end of the chain for the list rules,
        // QAbstractItemView#cbbx. The item rule takes the padding and, of the border, only the
        // radius. The bold weight comes from no font record.
        addRow("combo box", QtObjPalette::compComboBoxStyleSheet("cbbx", oCombo, false),
               "QComboBox#cbbx {color:#333333;border:1px solid #808080;border-radius:3px;"
               "padding-left:4px;padding-top:2px;font-weight:700;}"
               "QComboBox#cbbx::enabled {color:#333333;}"
               "QComboBox#cbbx::disabled {color:#808080;}"
               "QComboBox#cbbx::down-arrow:enabled {right:3px;image: url(:/Widget/down.png);}"
               "QComboBox#cbbx::down-arrow:on {top:1px;}"
               "QComboBox#cbbx::drop-down {border: none;}"
               "QComboBox QAbstractItemView#cbbx {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
               "stop:0.0 #ffffff, stop:1.0 #ececec);border:1px solid #808080;border-radius:3px;}"
               "QComboBox QAbstractItemView#cbbx::item {color:#333333;border-radius:3px;"
               "padding-left:4px;padding-top:2px;min-height:30px}"
               "QComboBox QAbstractItemView#cbbx::item:selected {color:#ffffff;background-color:#1e90ff;}",
               "cbbx");
        // In the descendant form the name stands in front of the list rules as well. An unset row
        // height is not left out but written as -1px.
        WIDGET_COMBO_BOX oEmpty;
        addRow("combo box empty descendant", QtObjPalette::compComboBoxStyleSheet("N", oEmpty, true),
               "#N QComboBox {font-weight:700;}#N QComboBox::enabled {}#N QComboBox::disabled {}"
               "#N QComboBox::down-arrow:enabled {right:3px;image: url();}"
               "#N QComboBox::down-arrow:on {top:1px;}#N QComboBox::drop-down {border: none;}"
               "#N QComboBox QAbstractItemView {}#N QComboBox QAbstractItemView::item {min-height:-1px}"
               "#N QComboBox QAbstractItemView::item:selected {}");
    }
    {
        // The second colour record is used twice, for read-only and for disabled. The border has
        // no radius, so none may appear in the text.
        WIDGET_EDIT oEdit = {&gText333, &gGray, nullptr, &gBorderNoRadius, &gPadding, "A"};
        const QString strHead = "QDateEdit#N {color:#333333;border:1px solid #808080;padding-left:4px;padding-top:2px;"
                                "font-weight:700;}QDateEdit#N::read-only {color:#808080;}"
                                "QDateEdit#N::disabled {color:#808080;}";
        // The class name passed in serves as selector and also decides the extra rules: only
        // QDateEdit gets the three for its arrow and drop-down.
        addRow("date edit", QtObjPalette::compEditStyleSheet("N", oEdit, false, "QDateEdit"),
               strHead
                   + "QDateEdit#N::down-arrow:enabled {right:3px;image: url(A);}QDateEdit#N::down-arrow:on {top:1px;}"
                     "QDateEdit#N::drop-down {border: none;}");
        // Works on a copy, so strHead keeps its text. The time edit expects the same three rules
        // under its own name and no arrow rules, although the record holds an arrow image.
        QString strTime = strHead;
        strTime.replace("QDateEdit", "QTimeEdit");
        addRow("time edit", QtObjPalette::compEditStyleSheet("N", oEdit, false, "QTimeEdit"), strTime);
        WIDGET_EDIT oEmpty;
        addRow("edit family line edit", QtObjPalette::compEditStyleSheet("N", oEmpty, false, "QLineEdit"),
               "QLineEdit#N {font-weight:700;}QLineEdit#N::read-only {}QLineEdit#N::disabled {}");
        addRow("edit family text edit", QtObjPalette::compEditStyleSheet("N", oEmpty, true, "QTextEdit"),
               "#N QTextEdit {font-weight:700;}#N QTextEdit::read-only {}#N QTextEdit::disabled {}");
        // The name begins with QDateEdit but is not equal to it. The missing arrow rules show that
        // the composer compares the whole name and not just its start.
        addRow("edit family near miss", QtObjPalette::compEditStyleSheet("N", oEmpty, false, "QDateEditX"),
               "QDateEditX#N {font-weight:700;}QDateEditX#N::read-only {}QDateEditX#N::disabled {}");
        // The separate line edit composer differs from the edit family: no font-weight:700 and no
        // disabled rule, just the plain and the read-only one.
        addRow("line edit empty", QtObjPalette::compLineEditStyleSheet("N", oEmpty, false),
               "QLineEdit#N {}QLineEdit#N::read-only {}");
        addRow("line edit", QtObjPalette::compLineEditStyleSheet("N", oEdit, false),
               "QLineEdit#N {color:#333333;border:1px solid #808080;padding-left:4px;padding-top:2px;}"
               "QLineEdit#N::read-only {color:#808080;}");
        addRow("text edit", QtObjPalette::compTextEditStyleSheet("N", oEdit, true),
               "#N QTextEdit {color:#333333;border:1px solid #808080;padding-left:4px;padding-top:2px;}"
               "#N QTextEdit::read-only {color:#808080;}");
    }
    {
        WIDGET_SIZE oSize = {200, 20};
        // Width -1 is unset, so the groove gets a height of 6px only. The page size below works
        // the same way, and the handle is the reverse, with a width only.
        WIDGET_SIZE oGroove = {-1, 6};
        WIDGET_MARGIN oGrooveMargin = {2, -1, 2, -1};
        WIDGET_SIZE oPage = {-1, 6};
        WIDGET_SIZE oHandle = {12, -1};
        // Negative margins are real values here: -3 is written as -3px, while -1 still means
        // unset. A margin of exactly -1px can therefore not be expressed in this record.
        WIDGET_MARGIN oHandleMargin = {-1, -3, -1, -3};
        WIDGET_BORDER_LINE oHandleLine = {1, WG_BORDER_EDGE_SOLID, 0x1E90FF};
        // The single radius after the size is shared by groove, both pages and handle, and the
        // page size and line serve both pages. The pages differ in their fill: a gradient before
        // the handle, a flat colour after it.
        WIDGET_SLIDER oSlider = {&oSize,     &gRadius3,  &oGroove,   &gGrayLine, &oGrooveMargin, &oPage,       &gGrayLine,
                                 &gGradient, &gHover,    &oHandle,   &oHandleLine, &gGradient,   &oHandleMargin};
        const QString strGradient =
            "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #ffffff, stop:1.0 #ececec);";
        // Adjacent literals are joined before any + is applied, so the gradient text must be
        // inserted exactly where the literals are split: once in the sub-page rule and once in the
        // handle rule.
        addRow("slider", QtObjPalette::compSliderStyleSheet("sld", oSlider, false),
               "QSlider#sld {width:200px;height:20px;}"
               "QSlider#sld::groove:horizontal {height:6px;border:1px solid #808080;border-radius:3px;"
               "margin-left:2px;margin-right:2px;}"
               "QSlider#sld::sub-page:horizontal {height:6px;border:1px solid #808080;border-radius:3px;"
                   + strGradient
                   + "}"
                     "QSlider#sld::add-page:horizontal {height:6px;background-color:#ececec;border:1px solid #808080;"
                     "border-radius:3px;}"
                     "QSlider#sld::handle:horizontal {width:12px;border:1px solid #1e90ff;border-radius:3px;"
                   + strGradient + "margin-top:-3px;margin-bottom:-3px;}",
               "sld");
        WIDGET_SLIDER oEmpty;
        addRow("slider empty", QtObjPalette::compSliderStyleSheet("sld", oEmpty, true),
               "#sld QSlider {}#sld QSlider::groove:horizontal {}#sld QSlider::sub-page:horizontal {}"
               "#sld QSlider::add-page:horizontal {}#sld QSlider::handle:horizontal {}",
               "sld");
    }

    // ---- Views and containers ----
    {
        WIDGET_TABLE_VIEW oEmpty;
        addRow("table view empty descendant", QtObjPalette::compTableViewStyleSheet("N", oEmpty, true),
               "#N QTableView {}");
        // Selection colours, font and border all land in one rule; a table view has no state
        // rules, as the empty row above shows too.
        WIDGET_TABLE_VIEW oTable = {&gSelection, &gFont14, &gBorder};
        addRow("table view", QtObjPalette::compTableViewStyleSheet("tbvw", oTable, false),
               "QTableView#tbvw {selection-color:#ffffff;selection-background-color:#000080;"
               "alternate-background-color:#f0f0f0;font-size:14px;border:1px solid #808080;border-radius:3px;}",
               "tbvw");
    }
    {
        // Only the height is set, so the section rule starts with height:28px and has no width.
        WIDGET_SIZE oSection = {-1, 28};
        WIDGET_HEADER_VIEW oHeader = {&oSection, &gWhiteOnBlue, "UP", "DOWN"};
        addRow("header view", QtObjPalette::compHeaderViewStyleSheet("tbvw", oHeader, true),
               "#tbvw QHeaderView::section {height:28px;color:#ffffff;background-color:#1e90ff;}"
               "#tbvw QHeaderView::up-arrow {image: url(UP);}#tbvw QHeaderView::down-arrow {image: url(DOWN);}",
               "tbvw");
        WIDGET_HEADER_VIEW oEmpty;
        // Both arrow rules carry an image declaration even when no path is set, just like the
        // check box indicators.
        addRow("header view empty", QtObjPalette::compHeaderViewStyleSheet("tbvw", oEmpty, false),
               "QHeaderView#tbvw::section {}QHeaderView#tbvw::up-arrow {image: url();}"
               "QHeaderView#tbvw::down-arrow {image: url();}",
               "tbvw");
    }
    {
        // The four widths are left, top, right and bottom, followed by style and colour for all of
        // them. Here only the top is set, giving border-top:1px solid #808080; the two tab records
        // use the fourth place for border-bottom.
        WIDGET_BORDER_SIDES oPane = {-1, 1, -1, -1, WG_BORDER_EDGE_SOLID, 0x808080};
        WIDGET_BORDER_SIDES oTabSides = {-1, -1, -1, 2, WG_BORDER_EDGE_SOLID, 0xC0C0C0};
        WIDGET_BORDER_SIDES oSelectedSides = {-1, -1, -1, 2, WG_BORDER_EDGE_SOLID, 0x1E90FF};
        WIDGET_SIZE oTabSize = {120, 30};
        // Size, font, normal and selected colours, then normal and selected sides. The selected
        // rule repeats neither size nor font.
        WIDGET_TAB oTab = {&oTabSize, &gFont14, &gText333, &gWhiteOnBlue, &oTabSides, &oSelectedSides};
        WIDGET_TAB_WIDGET oTabWidget = {&oPane, &oTab};
        // In the own form the name is attached to QTabWidget and to QTabBar alike; the next row
        // puts it in front of both as the ancestor.
        addRow("tab widget own", QtObjPalette::compTabWidgetStyleSheet("tbwg", oTabWidget, false),
               "QTabWidget#tbwg::pane {border-top:1px solid #808080;}"
               "QTabBar#tbwg::tab {width:120px;height:30px;font-size:14px;color:#333333;"
               "border-bottom:2px solid #c0c0c0;}"
               "QTabBar#tbwg::tab:selected {color:#ffffff;background-color:#1e90ff;border-bottom:2px solid #1e90ff;}",
               "tbwg");
        addRow("tab widget descendant", QtObjPalette::compTabWidgetStyleSheet("tbwg", oTabWidget, true),
               "#tbwg QTabWidget::pane {border-top:1px solid #808080;}"
               "#tbwg QTabBar::tab {width:120px;height:30px;font-size:14px;color:#333333;"
               "border-bottom:2px solid #c0c0c0;}"
               "#tbwg QTabBar::tab:selected {color:#ffffff;background-color:#1e90ff;border-bottom:2px solid #1e90ff;}",
               "tbwg");
        // The tab part is a separate record behind a pointer. When it is missing, the two tab
        // rules must still appear with empty bodies.
        WIDGET_TAB_WIDGET oNoTab;
        addRow("tab widget without tab part", QtObjPalette::compTabWidgetStyleSheet("tbwg", oNoTab, false),
               "QTabWidget#tbwg::pane {}QTabBar#tbwg::tab {}QTabBar#tbwg::tab:selected {}", "tbwg");
    }
    {
        WIDGET_MARGIN oMargin = {-1, 8, -1, -1};
        WIDGET_GROUP_BOX oGroup = {&gText333, &gBorder, &oMargin};
        // One text for both rules, because the title repeats colour, border and margin of the box
        // in full.
        const QString strBody = "color:#333333;border:1px solid #808080;border-radius:3px;margin-top:8px;";
        addRow("group box", QtObjPalette::compGroupBoxStyleSheet("gb", oGroup, false),
               "QGroupBox#gb {" + strBody + "}QGroupBox#gb::title {" + strBody + "}", "gb");
        WIDGET_GROUP_BOX oEmpty;
        addRow("group box without border", QtObjPalette::compGroupBoxStyleSheet("gb", oEmpty, true),
               "#gb QGroupBox {}#gb QGroupBox::title {}", "gb");
    }
    {
        SWidgetColor oLine = {0xC0C0C0};
        // The attribute limits the rule to frames drawn as lines: in Qt's QFrame::Shape, 5 is
        // VLine and 4 is HLine. The two blanks before the brace are part of the exact text.
        addRow("line vertical own", QtObjPalette::compLineStyleSheet("N", oLine, false, WG_LINE_DIRECTION_VERTICAL),
               "QFrame#N[frameShape=\"5\"]  {color:#c0c0c0;}");
        addRow("line horizontal descendant",
               QtObjPalette::compLineStyleSheet("N", oLine, true, WG_LINE_DIRECTION_HORIZONTAL),
               "#N QFrame[frameShape=\"4\"]  {color:#c0c0c0;}");
        // The cast makes a value that is neither vertical nor horizontal. The rule then has no
        // attribute and applies to the frame whatever its shape.
        addRow("line other direction",
               QtObjPalette::compLineStyleSheet("N", oLine, false, static_cast<WG_LINE_DIRECTION_S>(2)),
               "QFrame#N {color:#c0c0c0;}");
    }
    // The frameless tab-widget sheet of the setters.
    addRow("tab widget no frame", QtObjPalette::compTabWidgetNoFrameStyleSheet(),
           "QTabWidget::pane {border: none;}QTabBar::tab {height: 0px; top: 0px; border: 0px}");
}

// Runs once per row. The match is exact, down to blanks and letter case, so a change in a
// composer's output has to be carried over to the table.
void TestQtObjPaletteSheets::sheets()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Uses only two of the three columns. The object name goes onto the widget so that #name selectors
// can match it.
void TestQtObjPaletteSheets::sheetsParse()
{
    QFETCH(QString, actual);
    QFETCH(QString, object);
    const QStringList lstWarnings = appliedSheetWarnings(actual, object);
    // On failure the message shows the collected warnings and then the whole sheet, since the row
    // name alone would not tell which declaration was refused.
    QVERIFY2(lstWarnings.isEmpty(), qPrintable(lstWarnings.join('\n') + "\n" + actual));
}

// Guards sheetsParse(): if warnings were no longer collected, that test would pass for any text,
// and this one would fail instead.
void TestQtObjPaletteSheets::parseCheckCatchesRejectedSheet()
{
    // A rule with an empty selector is rejected as a whole; the check above must see that.
    QVERIFY(!appliedSheetWarnings(" {background-color:#ececec;}", "N").isEmpty());
}

// Covers the composers for the program's own widgets, whose get and comp forms must agree.
// Comparing the two is enough, as the exact comp texts are already fixed by the table; all
// pointers are set, so each part takes part in the comparison.
void TestQtObjPaletteSheets::getEqualsComp()
{
    WIDGET_SELECTOR_SWITCH oSwitch = {&gText333, &gGray, &gBorder, &gFont14, &gWhiteOnBlue};
    QCOMPARE(QtObjPalette::getSelectorSwitchStyleSheet(oSwitch), QtObjPalette::compSelectorSwitchStyleSheet(oSwitch));
    WIDGET_COMBO_SUIT oSuit = {&gHover, &gWhiteOnBlue};
    QCOMPARE(QtObjPalette::getComboSuitStyleSheet(oSuit), QtObjPalette::compComboSuitStyleSheet(oSuit));
    WIDGET_DROP_MENU_BTN oBtn = {&gText333, &gGradient, &gBorder, &gOutline, "I"};
    QCOMPARE(QtObjPalette::getDropMenuBtnStyleSheet(oBtn), QtObjPalette::compDropMenuBtnStyleSheet(oBtn));
    WIDGET_DROP_MENU_ITEM oItem = {&gText333, &gGray, &gHover, &gPressed, &gFont14, &gGrayLine};
    QCOMPARE(QtObjPalette::getDropMenuItemStyleSheet(oItem), QtObjPalette::compDropMenuItemStyleSheet(oItem));
    WIDGET_GLOW_LABEL oGlow = {&gText333, &gFont14, &gPadding};
    QCOMPARE(QtObjPalette::getGlowLabelStyleSheet(oGlow), QtObjPalette::compGlowLabelStyleSheet(oGlow));
    WIDGET_AFFIXES_LABEL oAffixes = {&gText333, &gFont14};
    QCOMPARE(QtObjPalette::getAffixesLabelStyleSheet(oAffixes), QtObjPalette::compAffixesLabelStyleSheet(oAffixes));
    // Uses right alignment, which no row of the table has; this checks only that both forms agree
    // on it, not the word itself.
    WIDGET_TASK_BAR oBar = {&gText333, &gBorder, WG_ALIGNMENT_RIGHT, &gGradient};
    QCOMPARE(QtObjPalette::getTaskBarStyleSheet(oBar), QtObjPalette::compTaskBarStyleSheet(oBar));
}

// Supplies main() with an application object, which the QFrame in appliedSheetWarnings() needs.
// The moc include after it is required because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestQtObjPaletteSheets)
#include "tst_QtObjPaletteSheets.moc"
