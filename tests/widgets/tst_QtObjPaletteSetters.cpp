// Setters of the composer that act on a widget: sheets, palette, attributes and icons.

#include "widgets/QtObjPalette.h"

#include "StyleSheetWarnings.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Calls the composer's setters on real widgets and reads the result back from the widget: its
// style sheet, object name, palette, attributes or icon. Most setters build a text from a record
// and a cover value, which decides whether the text is set bare or wrapped in a rule that selects
// the widget by object name; a widget without a name is given one for this. The sheet tests with a
// cover value also polish the widget and require that Qt reported no warning. Every widget is
// local to its test and none is shown.
class TestQtObjPaletteSetters : public QObject
{
    Q_OBJECT

private slots:
    void colorCover_data();
    void colorCover();
    void recordSetters_data();
    void recordSetters();
    void unnamedWidgetGetsOwnRule_data();
    void unnamedWidgetGetsOwnRule();
    void unnamedRuleReachesOnlyThatWidget();
    void labelAndCheckBoxSheets();
    void tabWidgetNoFrame();
    void widgetBackground_data();
    void widgetBackground();
    void widgetTransparent();
    void iconSetters();
};

// Cover 0 wraps the text in a rule for the named widget, -1 sets it bare. Any other value gives
// the descendant form with an empty type, which is why two blanks stand before the brace; 5 shows
// that 1 is not special.
void TestQtObjPaletteSetters::colorCover_data()
{
    QTest::addColumn<int>("cover");
    QTest::addColumn<QString>("expected");
    QTest::newRow("self") << 0 << "#panelGroup {background-color:#ececec;}";
    QTest::newRow("all") << -1 << "background-color:#ececec;";
    QTest::newRow("children") << 1 << "#panelGroup  {background-color:#ececec;}";
    QTest::newRow("other value") << 5 << "#panelGroup  {background-color:#ececec;}";
}

void TestQtObjPaletteSetters::colorCover()
{
    QFETCH(int, cover);
    QFETCH(QString, expected);
    QWidget oWidget;
    oWidget.setObjectName("panelGroup");
    // An old sheet is set first so that a setter which appends instead of replacing would fail.
    oWidget.setStyleSheet("QWidget {color:#ff0000;}");
    SWidgetColor oColor;
    oColor.uiBackgroundColor = 0xECECEC;
    // Has to exist before the setter runs, so that a warning given while the sheet is being set is
    // caught too.
    StyleSheetWarnings oWarnings;
    QtObjPalette::setWidgetColorStyle(&oWidget, oColor, static_cast<STYLE_SHEET_COVER>(cover));
    // The new sheet replaces the old one whole.
    QCOMPARE(oWidget.styleSheet(), expected);
    // Makes Qt apply the sheet now, without showing the widget, so that a text it cannot parse is
    // reported before the check below.
    oWidget.ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));
}

void TestQtObjPaletteSetters::recordSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("cover");
    QTest::addColumn<QString>("expected");
    QTest::newRow("base self") << "base" << 0
                               << "#wg {color:#333333;font-size:14px;border:1px solid #808080;border-radius:3px;}";
    QTest::newRow("base all") << "base" << -1
                              << "color:#333333;font-size:14px;border:1px solid #808080;border-radius:3px;";
    QTest::newRow("font children") << "font" << 1 << "#wg  {font-size:14px;}";
    QTest::newRow("border self") << "border" << 0 << "#wg {border:1px solid #808080;border-radius:3px;}";
    QTest::newRow("gradient self")
        << "gradient" << 0
        << "#wg {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #ffffff, stop:1.0 #000000);}";
    QTest::newRow("transparent all") << "transparent" << -1 << "border: none;background-color: transparent;";
    QTest::newRow("transparent self") << "transparent" << 0 << "#wg {border: none;background-color: transparent;}";
    // A record without parts gives an empty text. Set bare it removes the old sheet altogether;
    // with a selector an empty rule remains, as in the next row.
    QTest::newRow("empty base all clears") << "empty" << -1 << "";
    QTest::newRow("empty base self") << "empty" << 0 << "#wg {}";
}

void TestQtObjPaletteSetters::recordSetters()
{
    QFETCH(QString, setter);
    QFETCH(int, cover);
    QFETCH(QString, expected);
    const auto eCover = static_cast<STYLE_SHEET_COVER>(cover);

    // Only the first colour is given and the others stay unset. The font has neither weight nor
    // family, so it adds just its size.
    SWidgetColor oColor = {0x333333};
    WIDGET_FONT oFont = {14, 0, ""};
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0x808080};
    WIDGET_BORDER_RADIUS oRadius = {3, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    SWidgetGradientColor oGradient = {0, 0, 0, 1, 2, {0.0f, 1.0f, 0, 0}, {0xFFFFFF, 0x000000, 0, 0}};

    QWidget oWidget;
    oWidget.setObjectName("wg");
    oWidget.setStyleSheet("color:#ff0000;");
    StyleSheetWarnings oWarnings;
    if (setter == "base") {
        // The style record only points to the three parts, so they must live until the setter
        // returns. They are written in the order colour, font, border.
        WIDGET_STYLE oStyle = {&oColor, &oFont, &oBorder};
        QtObjPalette::setWidgetBaseStyle(&oWidget, oStyle, eCover);
    } else if (setter == "font") {
        QtObjPalette::setWidgetFontStyle(&oWidget, oFont, eCover);
    } else if (setter == "border") {
        QtObjPalette::setWidgetBorderStyle(&oWidget, oBorder, eCover);
    } else if (setter == "gradient") {
        QtObjPalette::setWidgetGradientColorStyle(&oWidget, oGradient, eCover);
    } else if (setter == "transparent") {
        QtObjPalette::setWidgetTransparentStyle(&oWidget, eCover);
    } else {
        // The rows named "empty" end here, and so would a misspelt setter name in the table, which
        // then fails on the expected text.
        QtObjPalette::setWidgetBaseStyle(&oWidget, WIDGET_STYLE{}, eCover);
    }
    QCOMPARE(oWidget.styleSheet(), expected);
    oWidget.ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));
}

// The name is not known beforehand, so the rows hold a pattern and the test puts the widget's new
// name in place of %1.
void TestQtObjPaletteSetters::unnamedWidgetGetsOwnRule_data()
{
    QTest::addColumn<int>("cover");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("self") << 0 << "#%1 {background-color:#ececec;}";
    QTest::newRow("children") << 1 << "#%1  {background-color:#ececec;}";
}

void TestQtObjPaletteSetters::unnamedWidgetGetsOwnRule()
{
    QFETCH(int, cover);
    QFETCH(QString, pattern);
    QWidget oWidget;
    SWidgetColor oColor;
    oColor.uiBackgroundColor = 0xECECEC;
    StyleSheetWarnings oWarnings;
    QtObjPalette::setWidgetColorStyle(&oWidget, oColor, static_cast<STYLE_SHEET_COVER>(cover));
    const QString strName = oWidget.objectName();
    QVERIFY(!strName.isEmpty());
    // The name goes into the selector after the #, so it must be a plain identifier: a blank or a
    // dot in it would change what the rule matches.
    QVERIFY2(QRegularExpression("^[A-Za-z_][A-Za-z0-9_]*$").match(strName).hasMatch(), qPrintable(strName));
    QCOMPARE(oWidget.styleSheet(), pattern.arg(strName));
    oWidget.ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));

    // A second unnamed widget gets a name of its own; a named one keeps its name.
    QWidget oOther;
    QtObjPalette::setWidgetColorStyle(&oOther, oColor, STYLE_SHEET_COVER_SELF);
    // Two widgets with the same made-up name could be hit by each other's rules when one is inside
    // the other.
    QVERIFY(oOther.objectName() != strName);
    QWidget oNamed;
    oNamed.setObjectName("kept");
    QtObjPalette::setWidgetColorStyle(&oNamed, oColor, STYLE_SHEET_COVER_SELF);
    QCOMPARE(oNamed.objectName(), QString("kept"));
    // With no selector the widget needs no name.
    QWidget oBare;
    // Bare declarations have no selector, so the setter must leave the object name alone.
    QtObjPalette::setWidgetColorStyle(&oBare, oColor, STYLE_SHEET_COVER_ALL);
    QVERIFY(oBare.objectName().isEmpty());
}

void TestQtObjPaletteSetters::unnamedRuleReachesOnlyThatWidget()
{
    // A bare colour on a parent is passed on to its children by Qt's style sheets. This proves
    // that the self cover stops that: the outer label turns red and the inner one keeps its
    // colour.
    QLabel oOuter;
    auto* poInner = new QLabel(&oOuter);
    // Read before the sheet is set, as the value the inner label must still have at the end.
    const QColor oInnerBefore = poInner->palette().color(QPalette::WindowText);
    SWidgetColor oColor = {0xFF0000};
    QtObjPalette::setWidgetColorStyle(&oOuter, oColor, STYLE_SHEET_COVER_SELF);
    // The sheet's colour reaches the palette only when the widget is polished, so both labels are
    // polished before their palettes are read.
    oOuter.ensurePolished();
    poInner->ensurePolished();
    QCOMPARE(oOuter.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(poInner->palette().color(QPalette::WindowText), oInnerBefore);
}

void TestQtObjPaletteSetters::labelAndCheckBoxSheets()
{
    QLabel oLabel;
    oLabel.setObjectName("lbl");
    SWidgetColor oColor = {0x333333, 0xFFFFFF};
    WIDGET_FONT oFont = {12, 7, "Arial"};
    // The label setter has no cover value and sets bare declarations, so the label's name does not
    // appear in the sheet.
    QtObjPalette::setLabelStyle(&oLabel, WIDGET_LABEL{&oColor, &oFont});
    QCOMPARE(oLabel.styleSheet(),
             QString("color:#333333;background-color:#ffffff;font-size:12px;font-weight:700;font-family:\"Arial\";"));

    QWidget oBox;
    QtObjPalette::setCheckBoxStyle(&oBox, WIDGET_CHECK_BOX{});
    // All three rules are written even when the record is empty, and the two indicator rules keep
    // their image declaration with an empty path.
    QCOMPARE(oBox.styleSheet(), QString("QCheckBox {}QCheckBox::indicator:checked {image: url();}"
                                        "QCheckBox::indicator:unchecked {image: url();}"));
    SWidgetColor oChecked = {0x1E90FF};
    SWidgetColor oUnchecked = {0x808080};
    WIDGET_CHECK_BOX oRecord;
    oRecord.poColor = &oColor;
    oRecord.poCheckedColor = &oChecked;
    oRecord.poUncheckedColor = &oUnchecked;
    oRecord.poDisabledColor = &oColor;   // not read by the setter
    oRecord.poFont = &oFont;             // not read by the setter
    oRecord.strCheckedImage = "C";
    oRecord.strUncheckedImage = "U";
    // The second call replaces the first sheet. Each state's colour comes before its image, and
    // the two fields marked as not read leave no trace in the text.
    QtObjPalette::setCheckBoxStyle(&oBox, oRecord);
    QCOMPARE(oBox.styleSheet(), QString("QCheckBox {color:#333333;background-color:#ffffff;}"
                                        "QCheckBox::indicator:checked {color:#1e90ff;image: url(C);}"
                                        "QCheckBox::indicator:unchecked {color:#808080;image: url(U);}"));
}

void TestQtObjPaletteSetters::tabWidgetNoFrame()
{
    QTabWidget oTabs;
    oTabs.setStyleSheet("QTabWidget {color:#ff0000;}");
    QtObjPalette::setTabWidgetNoFrameStyle(&oTabs);
    // Removes the pane's border and gives the tabs no height, so only the current page is seen and
    // pages have to be changed from code.
    QCOMPARE(oTabs.styleSheet(),
             QString("QTabWidget::pane {border: none;}QTabBar::tab {height: 0px; top: 0px; border: 0px}"));
    QCOMPARE(QtObjPalette::compTabWidgetNoFrameStyleSheet(), oTabs.styleSheet());
}

void TestQtObjPaletteSetters::widgetBackground_data()
{
    QTest::addColumn<bool>("autoFillBefore");
    QTest::addColumn<bool>("keepFlag");
    QTest::addColumn<bool>("autoFillAfter");
    // With the flag false the setter turns autofill on, without which a plain child widget does
    // not paint its window colour. With the flag true it leaves the setting as it was.
    QTest::newRow("flag false turns autofill on") << false << false << true;
    QTest::newRow("flag true leaves it off") << false << true << false;
    QTest::newRow("flag true leaves it on") << true << true << true;
}

void TestQtObjPaletteSetters::widgetBackground()
{
    QFETCH(bool, autoFillBefore);
    QFETCH(bool, keepFlag);
    QFETCH(bool, autoFillAfter);
    QWidget oWidget;
    oWidget.setAutoFillBackground(autoFillBefore);
    QPalette oBefore = oWidget.palette();
    const QColor oText = oBefore.color(QPalette::WindowText);
    QtObjPalette::setWidgetBackground(&oWidget, QColor(0x12, 0x34, 0x56), keepFlag);
    const QPalette oAfter = oWidget.palette();
    // The colour must be set for all three groups, or the background would change when the window
    // loses focus or the widget is disabled.
    for (auto eGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(oAfter.brush(eGroup, QPalette::Window).color(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(oAfter.brush(eGroup, QPalette::Window).style(), Qt::SolidPattern);
    }
    // Only the window role changes.
    QCOMPARE(oAfter.color(QPalette::WindowText), oText);
    QCOMPARE(oWidget.autoFillBackground(), autoFillAfter);
}

void TestQtObjPaletteSetters::widgetTransparent()
{
    QWidget oWidget;
    QtObjPalette::setWidgetTransparent(&oWidget);
    QVERIFY(oWidget.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(oWidget.autoFillBackground());
    // Set last, so that nothing before it can clear it again.
    QVERIFY(oWidget.testAttribute(Qt::WA_NoSystemBackground));
}

void TestQtObjPaletteSetters::iconSetters()
{
    // The sides differ and match no usual icon size, so a default size or swapped sides would be
    // noticed.
    QImage oImage(17, 9, QImage::Format_ARGB32);
    oImage.fill(Qt::red);
    // Written to the current directory, which therefore has to be writable; the check on save
    // reports it if not.
    const QString strPath = QDir::current().filePath("icon.png");
    QVERIFY(oImage.save(strPath));

    QPushButton oButton;
    QtObjPalette::setWidgetBtnIcon(&oButton, strPath);
    QVERIFY(!oButton.icon().isNull());
    QCOMPARE(oButton.iconSize(), QSize(17, 9));
    QtObjPalette::setWidgetBtnIcon(&oButton, "missing.png");
    QVERIFY(oButton.icon().isNull());
    // A file that does not load clears the icon that was there and sets the icon size to nothing,
    // instead of keeping the old picture.
    QCOMPARE(oButton.iconSize(), QSize(0, 0));

    QLabel oLabel;
    // Starts larger than the picture, so the check on 17 by 9 proves that the setter shrinks the
    // label to fit.
    oLabel.resize(200, 100);
    QtObjPalette::setWidgetLblIcon(&oLabel, strPath);
    QCOMPARE(oLabel.pixmap(Qt::ReturnByValue).size(), QSize(17, 9));
    QCOMPARE(oLabel.size(), QSize(17, 9));
    QtObjPalette::setWidgetLblIcon(&oLabel, "missing.png");
    QVERIFY(oLabel.pixmap(Qt::ReturnByValue).isNull());
}

// Widgets, palettes and pixmaps need an application object, which this main creates.
QTEST_MAIN(TestQtObjPaletteSetters)
#include "tst_QtObjPaletteSetters.moc"
