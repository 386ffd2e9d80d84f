// The theme recipes: the exact text of every sheet (tone composers, white theme, frame and page
// recipes), every recipe's sheet parses on a named and an unnamed widget, the pictures they
// name load, and review pictures of the page menu, the panels and the vessel table.

#include "theme/recipes/ObjPalette.h"
#include "widgets/CStyledItemDelegate.h"

#include "Screenshot.h"
#include "StyleSheetWarnings.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

using Recipe = std::function<void(QWidget*)>;

// The sheet a recipe leaves on a widget of that name that had strBefore.
QString sheetAfter(const Recipe& fnRecipe, const QString& strName = QString(), const QString& strBefore = QString())
{
    // The probe has no parent and is never shown, so what it reports is the text the recipe set
    // and nothing from a page above it.
    QWidget oWidget;
    // The name has to be in place before the recipe runs: the panel recipes turn it into a "#name"
    // selector. With the default empty name the widget counts as unnamed.
    oWidget.setObjectName(strName);
    // A starting sheet lets a row tell "left alone" from "cleared"; the "report status" row starts
    // with "color:#123456;" and expects the same text back.
    oWidget.setStyleSheet(strBefore);
    fnRecipe(&oWidget);
    // Returned by value, so the text outlives the probe widget, which is destroyed here.
    return oWidget.styleSheet();
}

// Lets the loops build tones from plain numbers. There is no range check, so -1 and 7 get through
// to the composers as well as the named tones.
WG_COLOR_TONE_S tone(int iTone)
{
    return static_cast<WG_COLOR_TONE_S>(iTone);
}

// Constants in one source file are initialised from top to bottom. This one is used by
// strRadioBlack further down, so it must stay above it; the same holds for strCheckIndicators
// before strCheckWhite and strCornerLabel before strCornerGrayBold.
const QString strArial = QStringLiteral("font-family:\"Arial\";");

// ---- Expected texts that several rows share (empty name, plain form, white tone) ----
const QString strLabelWhite = QStringLiteral("QLabel {color:#000000;}");
// The sheets are compared as text, so the plain background-color and the gradient after it both
// have to stand here, in this order. The silver and tone 7 rows and the white theme expect this
// text too.
const QString strPushWhite = QStringLiteral(
    "QPushButton {color:#000000;background-color:#ffffff;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, "
    "y2:1.0, stop:0.0 #ffffff, stop:1.0 #808080);border:1px solid #a9a9a9;border-radius:5px;outline-width:0px;}"
    "QPushButton::pressed {color:#ffffff;background-color:#282828;}"
    "QPushButton::checked {color:#ffffff;background-color:#282828;}");
// The spin box text is cut in three because the rows reuse the parts separately: with hidden
// buttons, box and states stay and only strSpinBoxButtons is replaced.
const QString strSpinBoxBox = QStringLiteral(
    "QAbstractSpinBox {color:#282828;background-color:#ffffff;selection-color:#282828;"
    "selection-background-color:#ffffff;border:1px solid #a9a9a9;border-radius:5px;padding-left:5px;"
    "padding-right:5px;font-size:14px;font-weight:700;font-family:\"Arial\";}");
// Holds the white tone's hover and pressed colours. The gray tone has others, so its row writes
// the states out in full instead of using this constant.
const QString strSpinBoxStates = QStringLiteral(
    "QAbstractSpinBox::enabled {color:#282828;background-color:#ffffff;selection-color:#282828;"
    "selection-background-color:#ffffff;}QAbstractSpinBox::disabled {color:#505050;background-color:#282828;}"
    "QAbstractSpinBox::up-button:hover {background-color:#282828;}"
    "QAbstractSpinBox::down-button:hover {background-color:#282828;}"
    "QAbstractSpinBox::up-button:pressed {background-color:#000000;}"
    "QAbstractSpinBox::down-button:pressed {background-color:#000000;}");
// Independent of the tone: the white and the gray row both end with it. The plus button sits right
// and the minus button left, each 26 by 26 pixels.
const QString strSpinBoxButtons = QStringLiteral(
    "QAbstractSpinBox::up-button {border:1px solid #a9a9a9;border-radius:5px;width:26px;height:26px;"
    "image: url(:/SpinBox/Widget/SpinBox/A12Gray/Add.png);subcontrol-position: right;}"
    "QAbstractSpinBox::down-button {border:1px solid #a9a9a9;border-radius:5px;width:26px;height:26px;"
    "image: url(:/SpinBox/Widget/SpinBox/A12Gray/Sub.png);subcontrol-position: left;}");
// The border width is the composer's last argument and turns up twice, on the box and on its popup
// list: 1 gives "1px" here, while the black row passes 2 and gets "2px" in both places. The item
// rule ends in "40px}" without a semicolon, and the comparison needs it so.
const QString strComboWhite = QStringLiteral(
    "QComboBox {color:#000000;background-color:#ffffff;border:1px solid #282828;border-radius:5px;font-weight:700;}"
    "QComboBox::enabled {color:#000000;background-color:#ffffff;}"
    "QComboBox::disabled {color:#505050;background-color:#fffbf0;}"
    "QComboBox::down-arrow:enabled {right:3px;image: url(:/ComboBox/Widget/ComboBox/A16Gray/DownArrow.png);}"
    "QComboBox::down-arrow:on {top:1px;}QComboBox::drop-down {border: none;}"
    "QComboBox QAbstractItemView {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #c0c0c0, "
    "stop:1.0 #ffffff);border:1px solid #282828;border-radius:5px;}"
    "QComboBox QAbstractItemView::item {color:#000000;border-radius:5px;min-height:40px}"
    "QComboBox QAbstractItemView::item:selected {color:#ffffff;background-color:#6495ed;}");
// Shared by light and dark tones; between them only the text colour and the disabled indicator
// change.
const QString strCheckIndicators = QStringLiteral(
    "QCheckBox::indicator:checked {background-color:#ffffff;image: url(:/CheckBox/Widget/CheckBox/A20Gray/Checked.png);}"
    "QCheckBox::indicator:unchecked {background-color:#ffffff;"
    "image: url(:/CheckBox/Widget/CheckBox/A20Gray/Unchecked.png);}");
const QString strCheckWhite = QStringLiteral("QCheckBox {color:#000000;outline-width:0px;}") + strCheckIndicators
                              + QStringLiteral("QCheckBox::indicator:disabled {background-color:#fffbf0;}");
// The attribute selector tells the lines apart by QFrame's shape number: 5 is QFrame::VLine and 4
// is QFrame::HLine. The two blanks before the brace are part of the composed text.
const QString strLineNavyVertical = QStringLiteral("QFrame[frameShape=\"5\"]  {background-color:#191970;}");
// Used twice: for the black radio row and as the closing part of the white theme text.
const QString strRadioBlack =
    QStringLiteral("QRadioButton {color:#ffffff;font-size:14px;font-weight:400;") + strArial + QStringLiteral("}");

// The three rules every edit type gets.
QString editRules(const QString& strType, const QString& strBackground = QStringLiteral("#ffffff"))
{
    // strBackground reaches the first rule only. editRules("QLineEdit", "#fffbf0") changes the
    // normal background, while read-only and disabled have #fffbf0 whatever is passed.
    return strType + QStringLiteral(" {color:#000000;background-color:") + strBackground
           + QStringLiteral(";border:1px solid #282828;border-radius:5px;padding-left:8px;font-weight:700;}") + strType
           + QStringLiteral("::read-only {color:#505050;background-color:#fffbf0;}") + strType
           + QStringLiteral("::disabled {color:#505050;background-color:#fffbf0;}");
}

// Added after editRules for QDateEdit alone, which makes 3 + 3 = 6 rules; QTimeEdit stays at 3.
const QString strDateEditArrow = QStringLiteral(
    "QDateEdit::down-arrow:enabled {right:3px;image: url(:/Edit/Widget/Edit/A16Gray/DownArrow.png);}"
    "QDateEdit::down-arrow:on {top:1px;}QDateEdit::drop-down {border: none;}");

// The 150px and 30px of the tab rule are the WIDGET_SIZE{150, 30} that the rows pass.
// setMainWidgetWhiteStyle has to arrive at the same size, because its row starts with this text.
const QString strTabs = QStringLiteral(
    "QTabWidget::pane {border-left:1px solid #808080;border-right:1px solid #808080;border-bottom:1px solid #808080;}"
    "QTabBar::tab {width:150px;height:30px;font-size:15px;font-weight:900;font-family:\"Arial\";color:#000000;"
    "background-color:#c0c0c0;border-left:1px solid #808080;border-top:5px solid #808080;"
    "border-right:1px solid #808080;}"
    "QTabBar::tab:selected {color:#483d8b;background-color:#fffbf0;border-top:5px solid #483d8b;}");
// The blank before each selector is what remains of "#name QPushButton" when the name is empty. It
// belongs to the descendant form, so this text does not fit a row that passes false for that flag.
const QString strPushNavyDescendant = QStringLiteral(
    " QPushButton {color:#ffffff;background-color:#191970;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, "
    "y2:1.0, stop:0.0 #1e90ff, stop:1.0 #191970);border:1px solid #a9a9a9;border-radius:5px;outline-width:0px;}"
    " QPushButton::pressed {color:#ffffff;background-color:#1e90ff;}"
    " QPushButton::checked {color:#ffffff;background-color:#0000ff;}");

// The font name is in lower case here, unlike in strArial, so that constant cannot stand in for it
// in an exact comparison.
const QString strSwitchDisabledAndLabel = QStringLiteral(
    "QFrame::disabled {color:#808080;background-color:#fffbf0;}"
    "QLabel {font-weight:700;font-family:\"arial\";border: none;}");
// Frame and knob colours are the two parts that vary with the tone and the on/off state. Both
// arguments must end with a semicolon, because the next declaration is joined on directly.
QString switchSheet(const QString& strFrame, const QString& strKnob)
{
    return QStringLiteral("QFrame {") + strFrame + QStringLiteral("border:1px solid #000000;border-radius:3px;}")
           + strSwitchDisabledAndLabel + QStringLiteral("QPushButton {font-weight:700;font-family:\"arial\";") + strKnob
           + QStringLiteral("border-radius:3px;margin-left:2px;margin-top:1px;margin-right:2px;margin-bottom:1px;}");
}

// Begins with a blank because corner rules are in the descendant form even without a name. With a
// name the same rule starts "#n QLabel", as the silver row writes out.
const QString strCornerLabel = QStringLiteral(
    " QLabel {background-color:transparent;border: none;margin-left:10px;margin-top:0px;margin-right:0px;"
    "margin-bottom:0px;}");
// Shows the "not framed, bold" choice: no frame gives "border: none", bold gives 13px and weight
// 700. The white row has the opposite choice: a 1px #c0c0c0 border, 12px and weight 400.
const QString strCornerGrayBold =
    QStringLiteral(" QWidget {color:#ffffff;background-color:#808080;background: qlineargradient(x1:0.0, y1:0.0, "
                   "x2:0.0, y2:1.0, stop:0.0 #808080, stop:1.0 #505050);border: none;border-radius:5px;"
                   "font-size:13px;font-weight:700;font-family:\"Arial\";}")
    + strCornerLabel;

// Gives declarations without selector or braces, so it can fill a rule or stand alone, as in the
// "vessel dimension" row. The closing semicolon lets callers add more, such as "border: none;".
QString centred(const QString& strPath)
{
    return QStringLiteral("background-image: url(") + strPath
           + QStringLiteral(");background-position: center center;background-origin: content;background-repeat: none;");
}

// The picture is written again in the hover rule, while the pressed rule carries a padding of 1px
// and no picture. About and help differ by the path alone.
QString themeFunSheet(const QString& strPath)
{
    return QStringLiteral("QToolButton {border-top-left-radius:0px;border-top-right-radius:0px;"
                          "border-bottom-right-radius:0px;border-bottom-left-radius:0px;")
           + centred(strPath) + QStringLiteral("}QToolButton:hover {") + centred(strPath)
           + QStringLiteral("}QToolButton:pressed {padding-top:1px;}");
}

// The two rules a menu button has without a picture; rows with a picture append a third. The
// general border comes before the left, top and right ones, because a later declaration overrides
// an earlier one: in another order the 5px top bar would be lost.
QString menuSheet(const QString& strPrefix)
{
    return strPrefix
           + QStringLiteral(" QToolButton {color:#a9a9a9;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
                            "stop:0.5 #505050, stop:1.0 #000000, stop:0.5 #505050);font-size:15px;font-weight:900;"
                            "font-family:\"Arial\";border:1px solid #ffffff;border-left:1px solid #808080;"
                            "border-top:5px solid #808080;border-right:1px solid #808080;}")
           + strPrefix
           + QStringLiteral(" QToolButton:checked {color:#483d8b;background-color:#ffffff;border-top:5px solid #483d8b;}");
}

// The prefix is put before four selectors, so an empty one leaves each starting with a blank and
// "#n" makes it "#n QTableView" and so on. Section size and arrow pictures are fixed; the two
// remaining arguments hold what the tone changes.
QString vesselSheet(const QString& strPrefix, const QString& strTable, const QString& strSection)
{
    return strPrefix + QStringLiteral(" QTableView {") + strTable + QStringLiteral("}") + strPrefix
           + QStringLiteral(" QHeaderView::section {width:0px;height:24px;") + strSection + QStringLiteral("}")
           + strPrefix
           + QStringLiteral(" QHeaderView::up-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Up.png);}")
           + strPrefix
           + QStringLiteral(" QHeaderView::down-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Down.png);}");
}
// The border is part of the tone's text and not of vesselSheet, since it differs: 1px here and 0px
// in the black row.
const QString strVesselTableWhite = QStringLiteral(
    "color:#000000;background-color:#ffffff;alternate-background-color:#ececec;border:1px solid #000000;"
    "border-radius:0px;");
const QString strVesselSectionWhite = QStringLiteral("color:#000000;background-color:#fffbf0;");

// One row of the label table in sheets_data: a recipe and the three values its sheet is built
// from. It is a plain aggregate, so the table can fill it with braces, and the std::function
// member takes both function addresses and lambdas that fix a flag.
struct SLabelRecipe {
    const char* szName;
    Recipe fnRecipe;
    const char* szColor;
    int iSize;
    int iWeight;
};

// Every recipe that installs a sheet, with the kind of widget it is meant for.
struct SRecipe {
    // Owns its text because the tone names are put together at run time; constData() then gives
    // the terminated string that addRow and QVERIFY2 need.
    QByteArray strName;
    // Makes a new widget on each call and hands it to the caller, who has to delete it. The tests
    // put it into a QScopedPointer at once.
    std::function<QWidget*()> fnCreate;
    Recipe fnRecipe;
};

// Returns a factory, not a widget: make<QLabel>() creates nothing until the result is called. W
// must derive from QWidget and be constructible without arguments.
template <class W>
std::function<QWidget*()> make()
{
    return [] { return new W; };
}

// One list serves several tests, and recipesParse finds its recipe by position in it. Both its
// data function and its test body must therefore see the same order, which a list that is built
// once guarantees.
const QList<SRecipe>& allRecipes()
{
    // The lambda is called on the spot and fills the list during the first call of allRecipes().
    // That is while a test runs, not at program start, so the library is asked for its paths only
    // then.
    static const QList<SRecipe> lstRecipes = [] {
        QList<SRecipe> lst;
        // The library gives std::string paths, converted here once. The recipe lambdas below
        // capture these strings by value, because the locals are gone by the time a recipe is run.
        const QString strHome = QString::fromStdString(libraryImage()->getMainMenuPath(0));
        const QString strHelp = QString::fromStdString(libraryImage()->getThemeFunPath(0));
        const QString strLogo = QString::fromStdString(libraryImage()->getLogoPath(1));
        // Recipes that take just the widget are listed by address; the others are wrapped in a
        // lambda that fixes the remaining arguments, with one entry for each choice worth a run,
        // such as hover and plain. The white theme setter also takes a delegate and is not listed;
        // namedPicturesLoad adds its text separately. setReportStatusStyle sets no text of its
        // own, so its entry checks that it stays silent.
        lst << SRecipe{"setRedLabelStyle", make<QLabel>(), &ObjPalette::setRedLabelStyle}
            << SRecipe{"setAboutIconStyle", make<QToolButton>(), &ObjPalette::setAboutIconStyle}
            << SRecipe{"setHelpIconStyle", make<QToolButton>(), &ObjPalette::setHelpIconStyle}
            << SRecipe{"setBorderTitleStyle logo", make<QToolButton>(),
                       [](QWidget* w) { QLabel oTitle; ObjPalette::setBorderTitleStyle(w, &oTitle); }}
            << SRecipe{"setBorderTitleStyle title", make<QLabel>(),
                       [](QWidget* w) { ObjPalette::setBorderTitleStyle(nullptr, w); }}
            << SRecipe{"setWidgetIconStyle help", make<QToolButton>(),
                       [strHelp](QWidget* w) { ObjPalette::setWidgetIconStyle(w, strHelp); }}
            << SRecipe{"setWidgetIconStyle logo", make<QWidget>(),
                       [strLogo](QWidget* w) { ObjPalette::setWidgetIconStyle(w, strLogo); }}
            << SRecipe{"setWidgetIconStyle empty", make<QWidget>(),
                       [](QWidget* w) { ObjPalette::setWidgetIconStyle(w, QString()); }}
            << SRecipe{"setWinCtrlIconStyle close", make<QToolButton>(),
                       [](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, WG_COLOR_NONE, ResourceImage::WG_WINCTRL_CLOSE); }}
            << SRecipe{"setWinCtrlIconStyle mini black", make<QToolButton>(),
                       [](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, 0x000000, ResourceImage::WG_WINCTRL_MINI); }}
            << SRecipe{"setMainMenuStyle home", make<QToolButton>(),
                       [strHome](QWidget* w) { ObjPalette::setMainMenuStyle(w, strHome); }}
            << SRecipe{"setMainMenuStyle empty", make<QToolButton>(),
                       [](QWidget* w) { ObjPalette::setMainMenuStyle(w, QString()); }}
            << SRecipe{"setGroupStyle hover", make<QWidget>(), [](QWidget* w) { ObjPalette::setGroupStyle(w, true); }}
            << SRecipe{"setGroupStyle plain", make<QWidget>(), [](QWidget* w) { ObjPalette::setGroupStyle(w, false); }}
            << SRecipe{"setHomeSatelliteGroupStyle", make<QWidget>(), &ObjPalette::setHomeSatelliteGroupStyle}
            << SRecipe{"setSatelliteStatusStyle", make<QWidget>(), &ObjPalette::setSatelliteStatusStyle}
            << SRecipe{"setHomeTitleStyle", make<QPushButton>(), &ObjPalette::setHomeTitleStyle}
            << SRecipe{"setHomeMoreLabelStyle", make<QLabel>(), &ObjPalette::setHomeMoreLabelStyle}
            << SRecipe{"setAdvencedCfgMoreLabelStyle", make<QLabel>(), &ObjPalette::setAdvencedCfgMoreLabelStyle}
            << SRecipe{"setConfigVslDimStyle", make<QLabel>(), &ObjPalette::setConfigVslDimStyle}
            << SRecipe{"setNormalTitleStyle", make<QLabel>(), &ObjPalette::setNormalTitleStyle}
            << SRecipe{"setBoldTextStyle black", make<QLabel>(), [](QWidget* w) { ObjPalette::setBoldTextStyle(w, true); }}
            << SRecipe{"setBoldTextStyle white", make<QLabel>(), [](QWidget* w) { ObjPalette::setBoldTextStyle(w, false); }}
            << SRecipe{"setSatelliteMapStyle", make<QWidget>(), &ObjPalette::setSatelliteMapStyle}
            << SRecipe{"setConntStatusLabelStyle alert", make<QLabel>(),
                       [](QWidget* w) { ObjPalette::setConntStatusLabelStyle(w, true); }}
            << SRecipe{"setConntStatusLabelStyle plain", make<QLabel>(),
                       [](QWidget* w) { ObjPalette::setConntStatusLabelStyle(w, false); }}
            << SRecipe{"setAboutSoftwareNameLabelStyle", make<QLabel>(), &ObjPalette::setAboutSoftwareNameLabelStyle}
            << SRecipe{"setAboutSoftwareVersionLabelStyle", make<QLabel>(),
                       &ObjPalette::setAboutSoftwareVersionLabelStyle}
            << SRecipe{"setReportStatusStyle", make<QLabel>(), &ObjPalette::setReportStatusStyle}
            << SRecipe{"setMainWidgetWhiteStyle", make<QWidget>(), &ObjPalette::setMainWidgetWhiteStyle}
            << SRecipe{"setTextEditWhiteStyle", make<QTextEdit>(), &ObjPalette::setTextEditWhiteStyle};
        // The recipes that take a tone, in every tone and one value outside the enumeration.
        for (int iTone = 0; iTone <= 7; ++iTone) {
            // Captured by value in the five lambdas below, which are called long after this turn
            // of the loop has ended.
            const WG_COLOR_TONE_S eTone = tone(iTone);
            const QByteArray strTone = QByteArray::number(iTone);
            // Capturing by reference is enough here, as the helper is used only within the same
            // turn. Tone 3 gives names such as "setOtherVesselStyle tone 3".
            auto name = [&](const char* szRecipe) { return QByteArray(szRecipe) + " tone " + strTone; };
            // The object name is read when the recipe runs, not when the list is built. So one
            // entry covers both cases of recipesParse: "#wgRecipe ..." selectors on the named
            // widget and selectors without a name on the unnamed one. Eight tones with five
            // entries each add 40 recipes to the 31 above.
            lst << SRecipe{name("setOtherVesselStyle"), make<QTableView>(),
                           [eTone](QWidget* w) { ObjPalette::setOtherVesselStyle(w, w->objectName(), eTone); }}
                << SRecipe{name("setCornerTitleColorToneStyle"), make<QWidget>(),
                           [eTone](QWidget* w) { ObjPalette::setCornerTitleColorToneStyle(w, w->objectName(), eTone); }}
                << SRecipe{name("setPushBtnColorToneStyle"), make<QPushButton>(),
                           [eTone](QWidget* w) { ObjPalette::setPushBtnColorToneStyle(w, w->objectName(), eTone); }}
                << SRecipe{name("setSelectorSwitchColorToneStyle on"), make<QFrame>(),
                           [eTone](QWidget* w) { ObjPalette::setSelectorSwitchColorToneStyle(w, w->objectName(), eTone, true); }}
                << SRecipe{name("setSelectorSwitchColorToneStyle off"), make<QFrame>(),
                           [eTone](QWidget* w) { ObjPalette::setSelectorSwitchColorToneStyle(w, w->objectName(), eTone, false); }};
        }
        return lst;
    }();
    return lstRecipes;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests create their own widgets and share
// just the constant recipe list, so they do not depend on each other's results and each can be run
// alone.
class TestObjPaletteRecipes : public QObject
{
    Q_OBJECT

private slots:
    void sheets_data();
    void sheets();
    void unnamedPanelsGetTheirOwnName_data();
    void unnamedPanelsGetTheirOwnName();
    void recipesParse_data();
    void recipesParse();
    void recipeTwiceGivesSameSheet();
    void menuWithoutPictureRemovesIt();
    void borderTitleWithoutLogo();
    void namedPicturesLoad();
    void homePictureIsDrawn();
    void screenshotPageMenu();
    void screenshotPanels();
    void screenshotVesselTable_data();
    void screenshotVesselTable();
};

// The composers and recipes already run here, while the rows are being built; sheets() just
// compares two finished strings. A crash or a warning from a recipe therefore shows up in this
// function and not under the row's name.
void TestObjPaletteRecipes::sheets_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // Stands for "no name" and, in the menu rows, for "no picture" as well.
    const QString strNone;

    // ---- Tone composers of labels, radio buttons and lines ----
    QTest::newRow("label white") << ObjPalette::compLabelColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false)
                                 << strLabelWhite;
    QTest::newRow("label black") << ObjPalette::compLabelColorToneStyle(strNone, WG_COLOR_TONE_BLACK, false)
                                 << "QLabel {color:#ffffff;}";
    QTest::newRow("label gray") << ObjPalette::compLabelColorToneStyle(strNone, WG_COLOR_TONE_GRAY, false)
                                << "QLabel {color:#333333;}";
    // Name and descendant flag together decide the selector. Name "n" with true gives "#n QLabel";
    // "n" with false gives "QPushButton#n", as in the named push row; no name with true leaves a
    // leading blank, " QPushButton"; no name with false gives the bare type.
    QTest::newRow("label named descendant") << ObjPalette::compLabelColorToneStyle("n", WG_COLOR_TONE_WHITE, true)
                                            << "#n QLabel {color:#000000;}";
    QTest::newRow("radio white") << ObjPalette::compRadioBtnColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false)
                                 << QString("QRadioButton {color:#000000;font-size:14px;font-weight:400;" + strArial + "}");
    // The tone names the background, so the black tone has white text.
    QTest::newRow("radio black: white text") << ObjPalette::compRadioBtnColorToneStyle(strNone, WG_COLOR_TONE_BLACK, false)
                                             << strRadioBlack;
    QTest::newRow("line navy vertical: two blanks before the brace")
        << ObjPalette::compLineColorToneStyle(strNone, WG_COLOR_TONE_NAVY, false, WG_LINE_DIRECTION_VERTICAL)
        << strLineNavyVertical;
    // Gray sets "color" where navy sets "background-color", so the two rows differ in the property
    // as well as in the value.
    QTest::newRow("line gray horizontal")
        << ObjPalette::compLineColorToneStyle(strNone, WG_COLOR_TONE_GRAY, false, WG_LINE_DIRECTION_HORIZONTAL)
        << "QFrame[frameShape=\"4\"]  {color:#808080;}";
    // The name has to stand between the type and the attribute selector:
    // "QFrame#n[frameShape=...]".
    QTest::newRow("line named plain")
        << ObjPalette::compLineColorToneStyle("n", WG_COLOR_TONE_NAVY, false, WG_LINE_DIRECTION_HORIZONTAL)
        << "QFrame#n[frameShape=\"4\"]  {background-color:#191970;}";
    // A tone without a line colour still gets its selector, with nothing between the braces. Gray
    // and navy have a colour in the rows above, so they cannot be in this list, which leaves out 3
    // and 6.
    for (int iTone : {0, 1, 2, 4, 5, 7, -1}) {
        QTest::addRow("line tone %d: empty rule", iTone)
            << ObjPalette::compLineColorToneStyle(strNone, tone(iTone), false, WG_LINE_DIRECTION_VERTICAL)
            << "QFrame[frameShape=\"5\"]  {}";
    }

    // ---- Tab widget: the tone has no effect ----
    for (int iTone = -1; iTone <= 7; ++iTone) {
        // Nine rows, -1 to 7, have one expected text, so a tone that starts to change the tabs
        // fails under its own number.
        QTest::addRow("tab widget tone %d", iTone)
            << ObjPalette::compTabWidgetColorToneStyle(strNone, tone(iTone), false, WIDGET_SIZE{150, 30}) << strTabs;
    }

    // ---- Push buttons ----
    QTest::newRow("push white") << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, 5)
                                << strPushWhite;
    // Silver and the out-of-range value 7 in the next row end up with the white text, so the
    // composer has no look of its own for either.
    QTest::newRow("push silver as white")
        << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_SILVER, false, 5) << strPushWhite;
    QTest::newRow("push tone 7 as white")
        << ObjPalette::compPushButtonColorToneStyle(strNone, tone(7), false, 5) << strPushWhite;
    // The gradient is written even though both of its stops are black; leaving it out would change
    // the text. Gray shares this sheet.
    const QString strPushBlack = QStringLiteral(
        "QPushButton {color:#ffffff;background-color:#000000;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, "
        "y2:1.0, stop:0.0 #000000, stop:1.0 #000000);border:1px solid #a9a9a9;border-radius:5px;outline-width:0px;}"
        "QPushButton::pressed {color:#ffffff;background-color:#282828;}"
        "QPushButton::checked {color:#ffffff;background-color:#282828;}");
    QTest::newRow("push black") << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_BLACK, false, 5)
                                << strPushBlack;
    QTest::newRow("push gray as black")
        << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_GRAY, false, 5) << strPushBlack;
    // The pressed and checked rules are kept but hold no declaration, so such a button gets no
    // colours of its own for these states.
    QTest::newRow("push cream: no gradient, empty pressed and checked")
        << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_CREAM, false, 5)
        << "QPushButton {color:#000000;background-color:#fffbf0;border:1px solid #a9a9a9;border-radius:5px;"
           "outline-width:0px;}QPushButton::pressed {}QPushButton::checked {}";
    // Same shape as cream, but the border is #a6caf0 instead of #a9a9a9.
    QTest::newRow("push blue: no gradient, empty pressed and checked")
        << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_BLUE, false, 5)
        << "QPushButton {color:#ffffff;background-color:#4169e1;border:1px solid #a6caf0;border-radius:5px;"
           "outline-width:0px;}QPushButton::pressed {}QPushButton::checked {}";
    // The flag is true and the name empty, which gives the leading blanks of
    // strPushNavyDescendant.
    QTest::newRow("push navy descendant: dodger blue and blue")
        << ObjPalette::compPushButtonColorToneStyle(strNone, WG_COLOR_TONE_NAVY, true, 5) << strPushNavyDescendant;
    // The last argument is the corner radius in pixels: 3 turns "border-radius:5px" into
    // "border-radius:3px". The name also has to reach the pressed and checked selectors.
    QTest::newRow("push named, radius 3")
        << ObjPalette::compPushButtonColorToneStyle("n", WG_COLOR_TONE_CREAM, false, 3)
        << "QPushButton#n {color:#000000;background-color:#fffbf0;border:1px solid #a9a9a9;border-radius:3px;"
           "outline-width:0px;}QPushButton#n::pressed {}QPushButton#n::checked {}";

    // ---- Selector switch: fixed selectors, the name is not used ----
    const QString strSwitchOff = switchSheet("color:#000000;background-color:#a9a9a9;", "color:#ffffff;background-color:#333333;");
    // Switched off, these tones look alike, and the setter row further down expects the same for
    // blue. The tone shows only when the switch is on.
    for (int iTone : {0, 2, 6}) {
        QTest::addRow("switch off tone %d", iTone)
            << ObjPalette::compSelectorSwitchColorToneStyle("n", tone(iTone), false) << strSwitchOff;
    }
    QTest::newRow("switch on white")
        << ObjPalette::compSelectorSwitchColorToneStyle("n", WG_COLOR_TONE_WHITE, true)
        << switchSheet("color:#0000ff;background-color:#ffffff;", "color:#ffffff;background-color:#1e90ff;");
    // Compared with the white row only the knob changes, from #1e90ff to #696969. This row passes
    // no name and the white one passes "n", yet the selectors are the same.
    QTest::newRow("switch on silver: dim gray knob")
        << ObjPalette::compSelectorSwitchColorToneStyle(strNone, WG_COLOR_TONE_SILVER, true)
        << switchSheet("color:#0000ff;background-color:#ffffff;", "color:#ffffff;background-color:#696969;");

    // ---- Corner shape: always descendant rules ----
    QTest::newRow("corner gray, not framed, bold")
        << ObjPalette::compCornerShapeColorToneStyle(strNone, WG_COLOR_TONE_GRAY, false, true) << strCornerGrayBold;
    // Framed and not bold, the opposite of the gray row in both flags. White also has no
    // background-color line before its gradient, so it cannot share a text with gray or silver.
    QTest::newRow("corner white, framed, not bold")
        << ObjPalette::compCornerShapeColorToneStyle(strNone, WG_COLOR_TONE_WHITE, true, false)
        << QString(" QWidget {color:#ffffff;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
                   "stop:0.0 #696969, stop:1.0 #808080);border:1px solid #c0c0c0;border-radius:5px;font-size:12px;"
                   "font-weight:400;font-family:\"Arial\";}" + strCornerLabel);
    // Written out in full because the "#n" goes in front of the label rule too, which
    // strCornerLabel has without a name.
    QTest::newRow("corner silver named")
        << ObjPalette::compCornerShapeColorToneStyle("n", WG_COLOR_TONE_SILVER, false, true)
        << "#n QWidget {color:#000000;background-color:#c0c0c0;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, "
           "y2:1.0, stop:0.0 #a9a9a9, stop:1.0 #c0c0c0);border: none;border-radius:5px;font-size:13px;"
           "font-weight:700;font-family:\"Arial\";}#n QLabel {background-color:transparent;border: none;"
           "margin-left:10px;margin-top:0px;margin-right:0px;margin-bottom:0px;}";

    // ---- Spin box ----
    QTest::newRow("spin box white")
        << ObjPalette::compSpinBoxColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, false)
        << strSpinBoxBox + strSpinBoxStates + strSpinBoxButtons;
    // The last argument hides the buttons by giving them no width. Both rules are expected without
    // unit and semicolon, and the pictures must be gone because strSpinBoxButtons is replaced as a
    // whole.
    QTest::newRow("spin box hidden buttons: both exactly width:0")
        << ObjPalette::compSpinBoxColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, true)
        << strSpinBoxBox + strSpinBoxStates
               + "QAbstractSpinBox::up-button {width:0}QAbstractSpinBox::down-button {width:0}";
    // Gray differs from white in the text, hover and pressed colours, so just the button part can
    // be shared.
    QTest::newRow("spin box gray")
        << ObjPalette::compSpinBoxColorToneStyle(strNone, WG_COLOR_TONE_GRAY, false, false)
        << "QAbstractSpinBox {color:#000000;background-color:#ffffff;selection-color:#000000;"
           "selection-background-color:#ffffff;border:1px solid #a9a9a9;border-radius:5px;padding-left:5px;"
           "padding-right:5px;font-size:14px;font-weight:700;font-family:\"Arial\";}"
           "QAbstractSpinBox::enabled {color:#000000;background-color:#ffffff;selection-color:#000000;"
           "selection-background-color:#ffffff;}QAbstractSpinBox::disabled {color:#505050;background-color:#282828;}"
           "QAbstractSpinBox::up-button:hover {background-color:#ffffff;}"
           "QAbstractSpinBox::down-button:hover {background-color:#ffffff;}"
           "QAbstractSpinBox::up-button:pressed {background-color:#808080;}"
           "QAbstractSpinBox::down-button:pressed {background-color:#808080;}"
               + strSpinBoxButtons;

    // ---- Combo box ----
    QTest::newRow("combo white, border 1: item rule ends min-height:40px}")
        << ObjPalette::compComboBoxColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, 1) << strComboWhite;
    // The disabled, arrow and selected rules are the same as for white. The passed width 2 must
    // appear in the box and in the popup list.
    QTest::newRow("combo black")
        << ObjPalette::compComboBoxColorToneStyle(strNone, WG_COLOR_TONE_BLACK, false, 2)
        << "QComboBox {color:#ffffff;background-color:#282828;border:2px solid #a9a9a9;border-radius:5px;font-weight:700;}"
           "QComboBox::enabled {color:#ffffff;background-color:#282828;}"
           "QComboBox::disabled {color:#505050;background-color:#fffbf0;}"
           "QComboBox::down-arrow:enabled {right:3px;image: url(:/ComboBox/Widget/ComboBox/A16Gray/DownArrow.png);}"
           "QComboBox::down-arrow:on {top:1px;}QComboBox::drop-down {border: none;}"
           "QComboBox QAbstractItemView {background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #696969, "
           "stop:1.0 #333333);border:2px solid #a9a9a9;border-radius:5px;}"
           "QComboBox QAbstractItemView::item {color:#ffffff;border-radius:5px;min-height:40px}"
           "QComboBox QAbstractItemView::item:selected {color:#ffffff;background-color:#6495ed;}";
    // Copies the white text and swaps two pieces. The search strings include the selector, because
    // replace() changes each match and a bare "background-color:#ffffff" would not say which rule
    // is meant. If strComboWhite is edited so that a piece is no longer found, replace() does
    // nothing and this row fails.
    QTest::newRow("combo cream differs from white only by the background")
        << ObjPalette::compComboBoxColorToneStyle(strNone, WG_COLOR_TONE_CREAM, false, 1)
        << QString(strComboWhite)
               .replace("QComboBox {color:#000000;background-color:#ffffff;", "QComboBox {color:#000000;background-color:#fffbf0;")
               .replace("QComboBox::enabled {color:#000000;background-color:#ffffff;}",
                        "QComboBox::enabled {color:#000000;background-color:#fffbf0;}");

    // ---- Check box ----
    QTest::newRow("check box white") << ObjPalette::compCheckBoxColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false)
                                     << strCheckWhite;
    // Both tones keep the white indicator rules and change the text colour and the disabled
    // indicator.
    for (int iTone : {1, 3}) {
        QTest::addRow("check box tone %d: white text, #505050 disabled indicator", iTone)
            << ObjPalette::compCheckBoxColorToneStyle(strNone, tone(iTone), false)
            << QString("QCheckBox {color:#ffffff;outline-width:0px;}" + strCheckIndicators
                       + "QCheckBox::indicator:disabled {background-color:#505050;}");
    }

    // ---- Edits ----
    QTest::newRow("edit QLineEdit") << ObjPalette::compEditColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, "QLineEdit")
                                    << editRules("QLineEdit");
    // The type name is passed as text and used as the selector; it also decides whether the
    // drop-down arrow rules are added.
    QTest::newRow("edit QDateEdit: 6 rules")
        << ObjPalette::compEditColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, "QDateEdit")
        << editRules("QDateEdit") + strDateEditArrow;
    QTest::newRow("edit QTimeEdit: 3 rules")
        << ObjPalette::compEditColorToneStyle(strNone, WG_COLOR_TONE_WHITE, false, "QTimeEdit") << editRules("QTimeEdit");
    // Cream alters just the first rule, since the read-only and disabled backgrounds are #fffbf0
    // already.
    QTest::newRow("edit cream") << ObjPalette::compEditColorToneStyle(strNone, WG_COLOR_TONE_CREAM, false, "QLineEdit")
                                << editRules("QLineEdit", "#fffbf0");

    // ---- White theme and tone setters ----
    const QString strWhiteTheme = strLabelWhite + strPushWhite + strSpinBoxBox + strSpinBoxStates + strSpinBoxButtons
                                  + strComboWhite + strCheckWhite + strLineNavyVertical + editRules("QLineEdit")
                                  + editRules("QTextEdit") + editRules("QDateEdit") + strDateEditArrow
                                  + editRules("QTimeEdit") + strRadioBlack;
    // The expected text fixes the order of the parts: label, push button, spin box, combo box,
    // check box, line, the four edits, radio button. Moving a part in the composer fails this row
    // even if no rule changes.
    QTest::newRow("white theme") << ObjPalette::compWhiteThemeWgsStyle() << strWhiteTheme;
    {
        // The setter takes the delegate by name, so it must exist for the whole call. sheetAfter
        // runs the recipe and destroys its probe widget before this block ends, so the delegate
        // outlives both.
        CStyledItemDelegate oDelegate;
        // Given a named widget, the setter puts one rule for the widget itself in front and leaves
        // the theme text after it unchanged.
        QTest::newRow("white theme on centralWidget")
            << sheetAfter([&](QWidget* w) { ObjPalette::setWhiteThemeWgsStyle(w, oDelegate); }, "centralWidget")
            << "#centralWidget {background-color:#ffffff;border:2px solid #808080;}" + strWhiteTheme;
    }
    // This sheet is just the tabs and the navy push buttons. The buttons are in the descendant
    // form, as the leading blanks of the second part show.
    QTest::newRow("main widget") << sheetAfter(&ObjPalette::setMainWidgetWhiteStyle)
                                 << strTabs + strPushNavyDescendant;
    QTest::newRow("text edit") << sheetAfter(&ObjPalette::setTextEditWhiteStyle) << editRules("QTextEdit");
    // Expects the text of the "not framed, bold" composer row, which pins down the two flags the
    // setter passes on.
    QTest::newRow("corner title gray") << sheetAfter([](QWidget* w) {
        ObjPalette::setCornerTitleColorToneStyle(w, QString(), WG_COLOR_TONE_GRAY);
    }) << strCornerGrayBold;
    // The same colours as the composer's blue row but with leading blanks: the setter uses the
    // descendant form and a radius of 5.
    QTest::newRow("push setter blue")
        << sheetAfter([](QWidget* w) { ObjPalette::setPushBtnColorToneStyle(w, QString(), WG_COLOR_TONE_BLUE); })
        << " QPushButton {color:#ffffff;background-color:#4169e1;border:1px solid #a6caf0;border-radius:5px;"
           "outline-width:0px;} QPushButton::pressed {} QPushButton::checked {}";
    QTest::newRow("push setter navy")
        << sheetAfter([](QWidget* w) { ObjPalette::setPushBtnColorToneStyle(w, QString(), WG_COLOR_TONE_NAVY); })
        << strPushNavyDescendant;
    // The name "n" is passed and must not show up, as with the composer.
    QTest::newRow("switch setter")
        << sheetAfter([](QWidget* w) { ObjPalette::setSelectorSwitchColorToneStyle(w, "n", WG_COLOR_TONE_BLUE, false); })
        << strSwitchOff;

    // ---- Title bar, window controls, menu ----
    const QString strClose = ":/WinCtrl/Widget/WinCtrl/A20/0.Close.png";
    // Written out as text and not asked from the library, so the expected sheets do not move along
    // with the library's answer.
    const QString strHome = ":/MainMenu/Images/MainMenu/0.Home.png";
    // A sheet without a selector. Qt applies such declarations to the widget and to its children.
    QTest::newRow("red label") << sheetAfter(&ObjPalette::setRedLabelStyle) << "color:#ff0000;";
    QTest::newRow("about icon") << sheetAfter(&ObjPalette::setAboutIconStyle)
                                << themeFunSheet(":/ThemeFun/Images/ThemeFun/1.About.png");
    // The help button is expected to show 2.Book.png, while 0.Help.png is the picture given to
    // setWidgetIconStyle below; the two are easily mixed up.
    QTest::newRow("help icon") << sheetAfter(&ObjPalette::setHelpIconStyle)
                               << themeFunSheet(":/ThemeFun/Images/ThemeFun/2.Book.png");
    // The setter styles two widgets in one call. Here the probe takes the place of the logo and
    // the title is a throwaway; the next row swaps the roles to see the other half.
    QTest::newRow("border title logo")
        << sheetAfter([](QWidget* w) { QLabel oTitle; ObjPalette::setBorderTitleStyle(w, &oTitle); }) << "border: none;";
    QTest::newRow("border title name")
        << sheetAfter([](QWidget* w) { QWidget oLogo; ObjPalette::setBorderTitleStyle(&oLogo, w); })
        << QString("color:#282828;font-size:14px;font-weight:700;" + strArial);
    // Without a path no url() is written at all, so Qt is never asked to load a picture with an
    // empty name.
    QTest::newRow("widget icon, empty path")
        << sheetAfter([](QWidget* w) { ObjPalette::setWidgetIconStyle(w, QString()); }) << "QWidget {border: none;}";
    QTest::newRow("widget icon, help")
        << sheetAfter([](QWidget* w) { ObjPalette::setWidgetIconStyle(w, ":/ThemeFun/Images/ThemeFun/0.Help.png"); })
        << "QWidget {" + centred(":/ThemeFun/Images/ThemeFun/0.Help.png") + "border: none;}";
    // The hover rule has a picture of its own, with "_Hover" before the extension. With
    // WG_COLOR_NONE neither rule mentions a background colour.
    QTest::newRow("window control close, no colour")
        << sheetAfter([](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, WG_COLOR_NONE, ResourceImage::WG_WINCTRL_CLOSE); })
        << "QWidget {" + centred(strClose) + "border: none;}QWidget:hover {"
               + centred(":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png") + "}";
    // As an unsigned value -1 becomes 0xFFFFFFFF. It must be taken as "no colour" and give the
    // same sheet as WG_COLOR_NONE.
    QTest::newRow("window control -1 writes no colour")
        << sheetAfter([](QWidget* w) {
               ObjPalette::setWinCtrlIconStyle(w, static_cast<unsigned int>(-1), ResourceImage::WG_WINCTRL_CLOSE);
           })
        << "QWidget {" + centred(strClose) + "border: none;}QWidget:hover {"
               + centred(":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png") + "}";
    // Black has the value 0 but is a real colour, so a test for zero must not drop it. It is
    // written as #000000 in both the normal and the hover rule.
    QTest::newRow("window control mini, black in both rules")
        << sheetAfter([](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, 0x000000, ResourceImage::WG_WINCTRL_MINI); })
        << "QWidget {background-color:#000000;" + centred(":/WinCtrl/Widget/WinCtrl/A20/1.Mini.png")
               + "border: none;}QWidget:hover {background-color:#000000;"
               + centred(":/WinCtrl/Widget/WinCtrl/A20/1.Mini_Hover.png") + "}";
    QTest::newRow("menu, empty path: 2 rules") << ObjPalette::compMenuStyle(strNone, strNone) << menuSheet(strNone);
    // The picture comes as a third rule with the same selector as the first. Standing later, it
    // adds the picture to the first rule's colours and border.
    QTest::newRow("menu named with picture")
        << ObjPalette::compMenuStyle("n", strHome) << menuSheet("#n") + "#n QToolButton {" + centred(strHome) + "}";
    // The button is named btnMMHome, yet the expected selectors have no name: this setter does not
    // use the object name, unlike the panel recipes.
    QTest::newRow("main menu home")
        << sheetAfter([&](QWidget* w) { ObjPalette::setMainMenuStyle(w, strHome); }, "btnMMHome")
        << menuSheet(strNone) + " QToolButton {" + centred(strHome) + "}";

    // ---- Panels and the Home title buttons ----
    QTest::newRow("group hover")
        << sheetAfter([](QWidget* w) { ObjPalette::setGroupStyle(w, true); }, "wgHomeConfiguration")
        << "#wgHomeConfiguration {background-color:#ececec;border:2px solid #a6caf0;border-radius:5px;}"
           "#wgHomeConfiguration:hover {background-color:#fffbf0;}";
    // Without hover the base colour changes as well: it is #fffbf0, which the hover form shows
    // only under the mouse, and not #ececec with the second rule left off.
    QTest::newRow("group without hover")
        << sheetAfter([](QWidget* w) { ObjPalette::setGroupStyle(w, false); }, "wgConfiguration")
        << "#wgConfiguration {background-color:#fffbf0;border:2px solid #a6caf0;border-radius:5px;}";
    QTest::newRow("home satellite group")
        << sheetAfter(&ObjPalette::setHomeSatelliteGroupStyle, "wgHomeGPSStatus")
        << "#wgHomeGPSStatus {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
           "#wgHomeGPSStatus:hover {background-color:#505050;}";
    // The label rule does not carry the panel's name. It still stays within the panel, because a
    // sheet reaches no further than the widget it is set on and its children.
    QTest::newRow("satellite status")
        << sheetAfter(&ObjPalette::setSatelliteStatusStyle, "wgGPSStatus")
        << QString("#wgGPSStatus {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
                   " QLabel {color:#ffffff;font-size:14px;font-weight:400;" + strArial + "}");
    // The corner radii and "border-right:0px" come after the general border so that they can
    // override it. Only the bottom right corner is rounded, at 20px.
    QTest::newRow("home title")
        << sheetAfter(&ObjPalette::setHomeTitleStyle)
        << "QPushButton {color:#ffffff;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, stop:0.0 #696969, "
           "stop:0.5 #000000, stop:1.0 #696969);border:1px solid #c0c0c0;border-top-left-radius:0px;"
           "border-top-right-radius:0px;border-bottom-right-radius:20px;border-bottom-left-radius:0px;"
           "border-right:0px;font-size:14px;font-weight:700;font-family:\"Arial\";outline-width:0px;}"
           "QPushButton:checked {color:#000000;background-color:#fffbf0;border:0px solid #c0c0c0;}";

    // ---- Other page recipes ----
    QTest::newRow("vessel dimension") << sheetAfter(&ObjPalette::setConfigVslDimStyle)
                                      << centred(":/Vessel/Images/Vessel/Dimension.png");
    QTest::newRow("satellite map") << sheetAfter(&ObjPalette::setSatelliteMapStyle)
                                   << "border: none;background-color:#282828;";
    // No name is used, so each of the four selectors starts with a blank.
    const QString strVesselWhite = vesselSheet(strNone, strVesselTableWhite, strVesselSectionWhite);
    // Black is the tone with a look of its own; its row follows. The numbers here leave out 1 and
    // expect the white table.
    for (int iTone : {0, 2, 3, 4, 5, 6}) {
        QTest::addRow("other vessels tone %d", iTone)
            << sheetAfter([iTone](QWidget* w) { ObjPalette::setOtherVesselStyle(w, QString(), tone(iTone)); })
            << strVesselWhite;
    }
    QTest::newRow("other vessels black")
        << sheetAfter([](QWidget* w) { ObjPalette::setOtherVesselStyle(w, QString(), WG_COLOR_TONE_BLACK); })
        << vesselSheet(strNone,
                       "color:#ffffff;background-color:#404040;alternate-background-color:#505050;"
                       "border:0px solid #000000;border-radius:0px;",
                       "color:#ffffff;background-color:#000000;");
    QTest::newRow("other vessels named: 4 selectors prefixed")
        << sheetAfter([](QWidget* w) { ObjPalette::setOtherVesselStyle(w, "n", WG_COLOR_TONE_WHITE); })
        << vesselSheet("#n", strVesselTableWhite, strVesselSectionWhite);
    // Needs the starting sheet: from an empty one, a recipe that cleared the text would pass as
    // well.
    QTest::newRow("report status leaves the sheet")
        << sheetAfter(&ObjPalette::setReportStatusStyle, "lbl", "color:#123456;") << "color:#123456;";

    // ---- The label recipes: one colour, size and weight each ----
    const SLabelRecipe aLabels[] = {
        {"home more", &ObjPalette::setHomeMoreLabelStyle, "#1e90ff", 14, 700},
        {"advanced config more", &ObjPalette::setAdvencedCfgMoreLabelStyle, "#00ffff", 14, 700},
        {"about name", &ObjPalette::setAboutSoftwareNameLabelStyle, "#000000", 16, 700},
        {"about version", &ObjPalette::setAboutSoftwareVersionLabelStyle, "#000000", 12, 400},
        {"connection alert", [](QWidget* w) { ObjPalette::setConntStatusLabelStyle(w, true); }, "#ff0000", 14, 400},
        {"connection plain", [](QWidget* w) { ObjPalette::setConntStatusLabelStyle(w, false); }, "#000000", 14, 400},
        {"normal title", &ObjPalette::setNormalTitleStyle, "#000000", 14, 700},
        {"bold text black", [](QWidget* w) { ObjPalette::setBoldTextStyle(w, true); }, "#000000", 16, 700},
        {"bold text white", [](QWidget* w) { ObjPalette::setBoldTextStyle(w, false); }, "#ffffff", 16, 700},
    };
    // The recipes share one pattern, so a table of values is enough and a new label recipe needs
    // just one more line in it.
    for (const SLabelRecipe& oLabel : aLabels) {
        // The values fill %1 to %3 in turn. "about version" has #000000, 12 and 400, which gives
        // color:#000000;font-size:12px;font-weight:400; followed by the Arial declaration.
        QTest::addRow("label recipe %s", oLabel.szName)
            << sheetAfter(oLabel.fnRecipe)
            << QString("color:%1;font-size:%2px;font-weight:%3;").arg(oLabel.szColor).arg(oLabel.iSize).arg(oLabel.iWeight)
                   + strArial;
    }
}

// Called once for each row. The comparison is exact, blanks and semicolons included, so a change
// that looks the same on screen still has to be carried over to the expected text.
void TestObjPaletteRecipes::sheets()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// The name the recipe will invent is not known yet, so the rows hold a pattern with %1 in its
// place. The number in the first column is an index into aRecipes in the test body; the two orders
// must match.
void TestObjPaletteRecipes::unnamedPanelsGetTheirOwnName_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("group hover") << 0
                                 << "#%1 {background-color:#ececec;border:2px solid #a6caf0;border-radius:5px;}"
                                    "#%1:hover {background-color:#fffbf0;}";
    QTest::newRow("group") << 1 << "#%1 {background-color:#fffbf0;border:2px solid #a6caf0;border-radius:5px;}";
    QTest::newRow("home satellite group")
        << 2 << "#%1 {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
                "#%1:hover {background-color:#505050;}";
    // The label rule has no %1, because it carries no panel name.
    QTest::newRow("satellite status")
        << 3 << "#%1 {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
                " QLabel {color:#ffffff;font-size:14px;font-weight:400;font-family:\"Arial\";}";
}

// A panel selector needs a name to hold on to. This checks that a recipe gives an unnamed panel a
// name, uses that same name in its sheet, and leaves the children alone.
void TestObjPaletteRecipes::unnamedPanelsGetTheirOwnName()
{
    QFETCH(int, recipe);
    QFETCH(QString, pattern);
    // In the order of the row numbers 0 to 3.
    const Recipe aRecipes[] = {[](QWidget* w) { ObjPalette::setGroupStyle(w, true); },
                               [](QWidget* w) { ObjPalette::setGroupStyle(w, false); },
                               &ObjPalette::setHomeSatelliteGroupStyle, &ObjPalette::setSatelliteStatusStyle};
    QWidget oPanel;
    // Belongs to the panel and is deleted with it. It gives the " QLabel" rule of the satellite
    // status panel something to apply to.
    auto* poLabel = new QLabel("inside", &oPanel);
    // Has to exist before the recipe and the polishing below, since the messages of both are what
    // the check afterwards is about.
    StyleSheetWarnings oWarnings;
    aRecipes[recipe](&oPanel);
    // Read after the recipe has run; before that the name was empty.
    const QString strName = oPanel.objectName();
    // Only the prefix is checked, so what follows it may change freely.
    QVERIFY(strName.startsWith("wgStyled_"));
    // arg() replaces each %1, so the hover patterns get the name in both of their rules.
    QCOMPARE(oPanel.styleSheet(), pattern.arg(strName));
    // The panel is never shown, so it is polished by hand. Polishing is when Qt applies the sheet,
    // and a sheet it cannot parse is reported then.
    oPanel.ensurePolished();
    poLabel->ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));
    // Only the panel is named: the label inside keeps its own (empty) name.
    QVERIFY(poLabel->objectName().isEmpty());
}

// A row carries the recipe's index and not the recipe itself, as an int fits a test column as it
// is. The 71 recipes give 142 rows, named and unnamed.
void TestObjPaletteRecipes::recipesParse_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addColumn<bool>("named");
    const QList<SRecipe>& lstRecipes = allRecipes();
    for (int i = 0; i < lstRecipes.size(); ++i) {
        QTest::addRow("%s, named", lstRecipes[i].strName.constData()) << i << true;
        QTest::addRow("%s, unnamed", lstRecipes[i].strName.constData()) << i << false;
    }
}

// The exact text is checked only for chosen cases in sheets(). Here each recipe in the list runs
// on a widget of its intended kind, and Qt must have nothing to complain about.
void TestObjPaletteRecipes::recipesParse()
{
    QFETCH(int, recipe);
    QFETCH(bool, named);
    const SRecipe& oRecipe = allRecipes()[recipe];
    // Owns the widget; the label created below is its child and goes with it.
    QScopedPointer<QWidget> poWidget(oRecipe.fnCreate());
    // Must come before the recipe. The tone recipes read the name and put it into their selectors,
    // while the panel recipes invent one when it is empty, so the two cases give different sheets
    // to parse.
    if (named)
        poWidget->setObjectName("wgRecipe");
    // With a label inside, the descendant rules have a widget to be applied to.
    auto* poChild = new QLabel("child", poWidget.data());
    StyleSheetWarnings oWarnings;
    oRecipe.fnRecipe(poWidget.data());
    poWidget->ensurePolished();
    poChild->ensurePolished();
    // The sheet is added to the message, so a failing row shows the text Qt could not read.
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text() + "\n" + poWidget->styleSheet()));
}

// Guards against recipes that add to the old sheet instead of replacing it. The widgets start
// unnamed, so it also covers the panels: the second run has to reuse the name given by the first,
// or the "#wgStyled_..." selectors would differ.
void TestObjPaletteRecipes::recipeTwiceGivesSameSheet()
{
    for (const SRecipe& oRecipe : allRecipes()) {
        QScopedPointer<QWidget> poWidget(oRecipe.fnCreate());
        oRecipe.fnRecipe(poWidget.data());
        // A copy of the text, which the second run cannot change.
        const QString strFirst = poWidget->styleSheet();
        oRecipe.fnRecipe(poWidget.data());
        QVERIFY2(poWidget->styleSheet() == strFirst, oRecipe.strName.constData());
    }
}

// One button is styled twice, first with a picture and then without. The sheet must be replaced as
// a whole, or the old picture rule would stay.
void TestObjPaletteRecipes::menuWithoutPictureRemovesIt()
{
    QToolButton oButton;
    ObjPalette::setMainMenuStyle(&oButton, QString::fromStdString(libraryImage()->getMainMenuPath(0)));
    // Makes sure there is a picture to remove; without it the checks below would pass even if none
    // had ever been set.
    QVERIFY(oButton.styleSheet().contains("0.Home.png"));
    ObjPalette::setMainMenuStyle(&oButton, QString());
    QCOMPARE(oButton.styleSheet(), ObjPalette::compMenuStyle(QString(), QString()));
    // Looks for any url(, so a leftover picture of another name would be noticed too.
    QVERIFY(!oButton.styleSheet().contains("url("));
}

// The logo may be null, and the title then gets the same text as in the "border title name" row,
// where a logo is present.
void TestObjPaletteRecipes::borderTitleWithoutLogo()
{
    QLabel oTitle;
    ObjPalette::setBorderTitleStyle(nullptr, &oTitle);
    QCOMPARE(oTitle.styleSheet(), QString("color:#282828;font-size:14px;font-weight:700;" + strArial));
}

void TestObjPaletteRecipes::namedPicturesLoad()
{
    // Every picture any recipe or tone composer names, read from the sheets themselves.
    QString strAll = ObjPalette::compWhiteThemeWgsStyle();
    // The sheets are joined without a separator. That does no harm to the search, since a match
    // begins and ends inside a single url(...).
    for (const SRecipe& oRecipe : allRecipes()) {
        QScopedPointer<QWidget> poWidget(oRecipe.fnCreate());
        oRecipe.fnRecipe(poWidget.data());
        strAll += poWidget->styleSheet();
    }
    // Drops the repeats: the table arrows, for example, come once for each of the eight tones. A
    // recipe that names a further picture changes the size checked below, so the number and its
    // breakdown have to be updated together.
    QSet<QString> setPaths;
    // Group 1 is what stands between "url(" and the next closing bracket. The paths are written
    // without quotes, so the captured text can be used as a file name directly.
    QRegularExpressionMatchIterator it = QRegularExpression("url\\(([^)]*)\\)").globalMatch(strAll);
    while (it.hasNext())
        setPaths.insert(it.next().captured(1));
    // Spin box (2), combo box, check box (2), date edit, header (2), ThemeFun (3), window
    // controls (4), the Home picture, the vessel drawing and the logo.
    QCOMPARE(setPaths.size(), 18);
    // qAsConst keeps the loop from detaching, that is copying, the shared set.
    for (const QString& strPath : qAsConst(setPaths)) {
        // ":/" marks a path in the Qt resource system, so the picture is built into the program
        // and does not depend on files on the disk.
        QVERIFY2(strPath.startsWith(":/"), qPrintable(strPath));
        // A pixmap is null if the resource is missing or its format cannot be read, so this
        // catches a wrong path as well as an image that does not decode.
        QVERIFY2(!QPixmap(strPath).isNull(), qPrintable(strPath));
    }
}

// namedPicturesLoad shows that the files exist; this test shows that the sheet really paints one.
// The same button is grabbed without and with the picture, and the two images must differ.
void TestObjPaletteRecipes::homePictureIsDrawn()
{
    const QString strHome = QString::fromStdString(libraryImage()->getMainMenuPath(0));
    QPushButton oButton;
    // Fixed before the first grab so that both images have the same size. QImage also counts a
    // different size as a difference, which would make the comparison below meaningless.
    oButton.resize(50, 35);
    ObjPalette::setWidgetIconStyle(&oButton, QString());
    const QImage oPlain = oButton.grab().toImage();
    ObjPalette::setWidgetIconStyle(&oButton, strHome);
    const QImage oPicture = oButton.grab().toImage();
    // Rules out a grab that is just a plain area, which could still differ from the first image by
    // its colour.
    QVERIFY(!Screenshot::isOneColour(oPicture));
    QVERIFY(oPicture != oPlain);

    // The menu button draws the picture over its gradient too.
    QToolButton oMenu;
    // The plain menu button already has a gradient and borders, so a check for a single colour
    // would prove nothing here; only the difference between the two grabs counts.
    oMenu.resize(50, 35);
    ObjPalette::setMainMenuStyle(&oMenu, QString());
    const QImage oMenuPlain = oMenu.grab().toImage();
    ObjPalette::setMainMenuStyle(&oMenu, strHome);
    QVERIFY(oMenu.grab().toImage() != oMenuPlain);
}

// Builds the menu bar from buttons styled one by one and compares it with a stored picture. It
// covers the picture button, the text buttons and one checked button together.
void TestObjPaletteRecipes::screenshotPageMenu()
{
    QWidget oMenu;
    oMenu.setObjectName("wgMainMenu");
    auto* poLayout = new QHBoxLayout(&oMenu);
    // No gaps or margins, so the buttons touch and their left and right borders meet as one bar.
    poLayout->setSpacing(0);
    poLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList lstTexts = {"Home", "Configuration", "GPS Status", "Diagnostics", "Other Vessels", "Serial Data",
                                  "Wi-Fi"};
    QList<QToolButton*> lstButtons;
    for (const QString& strText : lstTexts) {
        auto* poButton = new QToolButton(&oMenu);
        poButton->setCheckable(true);
        poButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // True on the first turn only. That button shows the Home picture; its text from the list
        // is not set.
        if (lstButtons.isEmpty()) {
            // The fixed size overrides the expanding policy set above, so this button stays 50
            // wide while the others grow.
            poButton->setFixedSize(50, 35);
            ObjPalette::setMainMenuStyle(poButton, QString::fromStdString(libraryImage()->getMainMenuPath(0)));
        } else {
            poButton->setText(strText);
            poButton->setMinimumSize(120, 35);
            poButton->setFixedHeight(35);
            ObjPalette::setMainMenuStyle(poButton, QString());
        }
        poLayout->addWidget(poButton);
        lstButtons << poButton;
    }
    // Index 2 is "GPS Status". Checking it brings the :checked rule with its #483d8b top bar into
    // the picture.
    lstButtons[2]->setChecked(true);
    // The buttons need at least 50 + 6 * 120 = 770 pixels. At 1000 the six text buttons share the
    // remaining 950, about 158 each.
    oMenu.resize(1000, 35);
    oMenu.show();
    // The picture is taken only once the window is really on the screen; before that, layout and
    // painting need not be finished.
    QVERIFY(QTest::qWaitForWindowExposed(&oMenu));
    VERIFY_SCREENSHOT(&oMenu, "theme", "PageMenu");
}

// Puts the panel recipes on a page that has the white theme, as the sheets have to work together:
// where both set a property, the sheet of the inner widget wins over the page's.
void TestObjPaletteRecipes::screenshotPanels()
{
    QWidget oPage;
    oPage.setObjectName("tabMainHome");
    auto* poPageLayout = new QHBoxLayout(&oPage);
    CStyledItemDelegate oDelegate;
    // Set on the page, the theme also reaches the panels and labels created below; their own
    // sheets then override parts of it.
    ObjPalette::setWhiteThemeWgsStyle(&oPage, oDelegate);

    // A Home panel: title button, value labels and the "More..." link.
    auto* poHome = new QWidget(&oPage);
    // Named before the recipe, so the selector becomes "#wgHomeConfiguration" and not an invented
    // name that differs from the real page.
    poHome->setObjectName("wgHomeConfiguration");
    ObjPalette::setGroupStyle(poHome, true);
    auto* poHomeLayout = new QVBoxLayout(poHome);
    auto* poTitle = new QPushButton("Configuration", poHome);
    poTitle->setFixedSize(200, 30);
    ObjPalette::setHomeTitleStyle(poTitle);
    poHomeLayout->addWidget(poTitle);
    for (const char* szValue : {"Ship name: NORDIC STAR", "Call sign: LA1234", "MMSI: 257123450"}) {
        auto* poValue = new QLabel(szValue, poHome);
        // true selects black text, for the light panel; the dark panel below passes false for
        // white.
        ObjPalette::setBoldTextStyle(poValue, true);
        poHomeLayout->addWidget(poValue);
    }
    auto* poMore = new QLabel("More...", poHome);
    ObjPalette::setHomeMoreLabelStyle(poMore);
    poHomeLayout->addWidget(poMore, 0, Qt::AlignRight);
    poPageLayout->addWidget(poHome);

    // The dark GPS panel: captions in white, values in bold white.
    auto* poGps = new QWidget(&oPage);
    // As with the Home panel, the name has to be there before the recipe reads it.
    poGps->setObjectName("wgGPSStatus");
    ObjPalette::setSatelliteStatusStyle(poGps);
    auto* poGpsLayout = new QGridLayout(poGps);
    // Caption and value of each line; the first goes to column 0 and the second to column 1.
    const char* const aszRows[][2] = {{"Fix", "3D"}, {"UTC", "12:34:56"}, {"Lat", "59 54.321 N"},
                                      {"Lon", "010 45.678 E"}, {"HDOP", "0.9"}};
    int iRow = 0;
    for (const auto& aszRow : aszRows) {
        // The caption gets no recipe of its own. Its white 14px text comes from the " QLabel" rule
        // in the panel's sheet, which overrides the black label colour of the page theme.
        poGpsLayout->addWidget(new QLabel(aszRow[0], poGps), iRow, 0);
        auto* poValue = new QLabel(aszRow[1], poGps);
        // The value's own sheet goes before the panel's label rule, so it is 16px and bold next to
        // the 14px caption.
        ObjPalette::setBoldTextStyle(poValue, false);
        poGpsLayout->addWidget(poValue, iRow, 1);
        ++iRow;
    }
    poPageLayout->addWidget(poGps);

    oPage.resize(560, 220);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    // The framed panels paint their own backgrounds.
    const QImage oImage = oPage.grab().toImage();
    // Samples the panel 4 pixels below its top edge, in the middle: past the 2px border and above
    // the first line of labels. The panel is a direct child of the page, so its geometry is in the
    // coordinates of the grabbed image, as long as one pixel of the widget is one pixel of the
    // image.
    QCOMPARE(oImage.pixelColor(poGps->geometry().center().x(), poGps->geometry().top() + 4), QColor(0x28, 0x28, 0x28));
    VERIFY_SCREENSHOT(&oPage, "theme", "HomeAndGpsPanels");
}

void TestObjPaletteRecipes::screenshotVesselTable_data()
{
    // Held as int, so the test body has to cast it back to the tone type.
    QTest::addColumn<int>("tone");
    QTest::newRow("white") << int(WG_COLOR_TONE_WHITE);
    QTest::newRow("black") << int(WG_COLOR_TONE_BLACK);
}

void TestObjPaletteRecipes::screenshotVesselTable()
{
    // This local variable hides the helper function tone(), which is why the recipe call below
    // uses a static_cast.
    QFETCH(int, tone);
    QStandardItemModel oModel(6, 4);
    oModel.setHorizontalHeaderLabels({"MMSI", "Name", "Range", "Bearing"});
    // One name for each of the six rows; the loop below uses the row number as the index.
    const char* const aszNames[] = {"NORDIC STAR", "SEA FALCON", "BALTIC ROSE", "OCEAN PEARL", "NORTH WIND", "ISLANDER"};
    for (int iRow = 0; iRow < 6; ++iRow) {
        // The model takes over the items and deletes them. The numbers run from 257000100 to
        // 257000285 in steps of 37.
        oModel.setItem(iRow, 0, new QStandardItem(QString::number(257000100 + 37 * iRow)));
        oModel.setItem(iRow, 1, new QStandardItem(aszNames[iRow]));
        // Gives "1.20 NM" to "4.70 NM" in steps of 0.7. The cells are text and sort as text, which
        // matches the numeric order only while there is one digit before the point: "10.00 NM"
        // would come before "2.60 NM".
        oModel.setItem(iRow, 2, new QStandardItem(QString::number(1.2 + iRow * 0.7, 'f', 2) + " NM"));
        oModel.setItem(iRow, 3, new QStandardItem(QString::number(15 + 47 * iRow) + "\u00b0"));
    }
    QTableView oTable;
    oTable.setObjectName("tbvwOtherVessels");
    oTable.setModel(&oModel);
    oTable.setAlternatingRowColors(true);
    oTable.setSortingEnabled(true);
    // The ranges rise already, so sorting by column 2 leaves the rows where they are; it puts the
    // sort arrow, whose picture comes from the sheet, on the Range header.
    oTable.sortByColumn(2, Qt::AscendingOrder);
    oTable.verticalHeader()->hide();
    // Without focus the table draws no current cell or focus frame, which would depend on whether
    // the window is active.
    oTable.setFocusPolicy(Qt::NoFocus);
    // Passes an empty name although the table has one. The rules are then plain "QTableView" rules
    // that match the table itself; "#tbvwOtherVessels QTableView" would match only a table inside
    // it.
    ObjPalette::setOtherVesselStyle(&oTable, QString(), static_cast<WG_COLOR_TONE_S>(tone));
    // Comes after the recipe, because the widths are measured with the style in force.
    oTable.resizeColumnsToContents();
    // The last column takes up the space left over at a width of 520.
    oTable.horizontalHeader()->setStretchLastSection(true);
    oTable.resize(520, 240);
    oTable.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oTable));
    // The two tones have separate reference pictures, so the rows do not overwrite or compare with
    // each other's.
    VERIFY_SCREENSHOT(&oTable, "theme", tone == WG_COLOR_TONE_BLACK ? "VesselTableBlack" : "VesselTableWhite");
}

// Supplies main() with a QApplication, which the widgets and pixmaps need, and runs the slots. The
// class is declared in a .cpp file, so the generated .moc has to be included below it for Q_OBJECT
// to link.
QTEST_MAIN(TestObjPaletteRecipes)
#include "tst_ObjPaletteRecipes.moc"
