// The main window's form: the frame (title bar, connection strip, page menu, content area),
// the page stack, and every text of the form. The pages are built in TidesetForm<Page>.cpp.

#include "forms/TidesetForm.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QMetaObject>

#include "forms/FormBuilder.h"

using namespace FormBuilder;

namespace {

// One of the title bar's small button boxes: the button above a vertical spacer of 20 x 7.
QWidget* makeTitleButtonBox(QWidget* poParent, const char* strName, QVBoxLayout** ppoLayout,
                            const char* strLayoutName, QToolButton** ppoButton,
                            const char* strButtonName, int iWidth, int iHeight,
                            QSpacerItem** ppoSpacer)
{
    // The four pointers at the end of the parameter list are written without a check, so callers
    // must pass valid addresses. They let one call fill the form's layout, button and spacer
    // members, while the box itself comes back as the return value.
    QWidget* poBox = make<QWidget>(poParent, strName);
    QVBoxLayout* poLayout = layoutOf<QVBoxLayout>(poBox, strLayoutName, 0);
    setMargins(poLayout, 0);
    QToolButton* poButton = make<QToolButton>(poBox, strButtonName);
    fixSize(poButton, iWidth, iHeight);
    poLayout->addWidget(poButton);
    // A spacer is not a widget and has no parent. Once addItem has taken it, the layout owns it,
    // and the pointer handed back must not be deleted by the caller.
    QSpacerItem* poSpacer = vSpacer(20, 7);
    poLayout->addItem(poSpacer);
    *ppoLayout = poLayout;
    *ppoButton = poButton;
    *ppoSpacer = poSpacer;
    // The box has a parent but sits in no layout yet. The caller adds it, which decides its place
    // in the title bar.
    return poBox;
}

// Builds one button of the page menu and appends it to the given layout itself, unlike
// makeTitleButtonBox, so the order of the calls is the order of the buttons in the row.
QToolButton* makeMenuButton(QWidget* poParent, QHBoxLayout* poLayout, const char* strName)
{
    QToolButton* poButton = make<QToolButton>(poParent, strName);
    setPolicy(poButton, QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Minimum and maximum height are both 35, so only the width can vary: from 120 upwards, with
    // the Expanding policy letting the buttons share the spare width of the row.
    setMinSize(poButton, 120, 35);
    setMaxSize(poButton, kUnbounded, 35);
    poLayout->addWidget(poButton);
    return poButton;
}

// Looks up a text under the fixed context "Tideset". Context and source text together are the key,
// so rewording a literal in this file loses its translation, and Qt then returns the literal
// itself. No disambiguation is passed, so equal literals such as "More..." or "number" share one
// translation wherever they appear.
QString tr(const char* strText)
{
    return QCoreApplication::translate("Tideset", strText, nullptr);
}

} // namespace

// Builds the whole form into the window. Each setup function uses a parent member that an earlier
// step must have assigned, and leaves its own top widget in a member, which the caller then puts
// into a layout. Texts, the start page and the signal connections follow only when all widgets
// exist. The function creates everything anew, so it is meant to run once per window.
void Ui_Tideset::setupUi(QMainWindow* poWindow)
{
    // A name that the caller has already given the window is kept; "Tideset" is only the fallback.
    if (poWindow->objectName().isEmpty())
        poWindow->setObjectName(QString::fromLatin1("Tideset"));
    poWindow->resize(1030, 1014);
    setPolicy(poWindow, QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    // Zero is no limit of its own, so the smallest size of the window follows from what its
    // layouts need. The 1030 x 1014 above is only the starting size.
    poWindow->setMinimumSize(QSize(0, 0));
    poWindow->setMaximumSize(QSize(kUnbounded, kUnbounded));
    // The pages' fixed widths (buttons, table columns, the password row) hold their texts in
    // the 9 pt Arial of the desktop they were laid out for. The platform's default font is
    // wider on other systems (12 pt under the offscreen platform, DejaVu Sans under X11)
    // and cut them, so the window names it; the theme's own fonts still take precedence.
    QFont oWindowFont;
    oWindowFont.setFamily(QString::fromLatin1("Arial"));
    oWindowFont.setPointSize(9);
    // Child widgets without a font of their own inherit this one. That includes the pages, which
    // are created without a parent and pick the font up when the page stack adopts them.
    poWindow->setFont(oWindowFont);

    centralWidget = make<QWidget>(poWindow, "centralWidget");
    setPolicy(centralWidget, QSizePolicy::Preferred, QSizePolicy::Preferred);
    centralWidget->setMaximumSize(QSize(kUnbounded, kUnbounded));
    centralWidgetLayout = layoutOf<QVBoxLayout>(centralWidget, "centralWidgetLayout", 0);
    setMargins(centralWidgetLayout, 0, 0, 0, 10);

    // The title bar needs centralWidget as its parent, so this cannot move above the creation of
    // that widget. wgFormBorder is null or stale until the call returns, hence the addWidget after
    // it.
    setupTitleBar();
    centralWidgetLayout->addWidget(wgFormBorder);

    wgMain = make<QWidget>(centralWidget, "wgMain");
    wgMainLayout = layoutOf<QGridLayout>(wgMain, "wgMainLayout", 0);
    setMargins(wgMainLayout, 20, 0, 20, 0);
    // The menu is built before the connection strip but shown below it, because the grid goes by
    // the row numbers: strip in row 0, menu in row 1, page stack in row 3, content area in row 4.
    // The arguments 1, 0, 1, 3 mean row 1, column 0, one row high and three columns wide, so menu
    // and strip cover columns 0 to 2 while stack and content use column 1 alone.
    setupPageMenu();
    wgMainLayout->addWidget(wgMainMenu, 1, 0, 1, 3);
    setupConnectionStrip();
    wgMainLayout->addWidget(wgComm, 0, 0, 1, 3);
    wgMainContent = make<QWidget>(wgMain, "wgMainContent");
    setPolicy(wgMainContent, QSizePolicy::Expanding, QSizePolicy::Expanding);
    wgMainContent->setBaseSize(QSize(0, 0));
    wgMainLayout->addWidget(wgMainContent, 4, 1, 1, 1);
    // This call builds all the pages, so it must come before the font loop below, which
    // dereferences two tables, and before retranslateUi, which writes to labels on the pages.
    setupPageStack();
    wgMainLayout->addWidget(tbwgMain, 3, 1, 1, 1);
    centralWidgetLayout->addWidget(wgMain);
    // Item views and headers start from the platform's own fonts rather than the window's.
    // The vessel tables' 70 px MMSI column holds a nine-digit MMSI (and the other columns
    // their titles) in the 8 pt of the desktop's item views, not in 9 pt or more.
    QFont oTableFont = oWindowFont;
    oTableFont.setPointSize(8);
    for (QTableView* poTable : {tbvwHomeOtherVessels, tbvwOtherVessels}) {
        poTable->setFont(oTableFont);
        // The header is a view of its own with its own font, so setting the font of the table
        // alone would leave the column titles as they were.
        poTable->horizontalHeader()->setFont(oTableFont);
    }

    // The window takes ownership of the central widget here, and with it of the whole tree below.
    poWindow->setCentralWidget(centralWidget);

    // Runs before connectSlotsByName on purpose of order: filling the channel box changes its
    // current index and so emits signals, which at this point reach no slot connected by name. A
    // later call, for example after a change of language, does reach them.
    retranslateUi(poWindow);

    // Pages count from 0 in the order in which setupPageStack adds them, so 1 is the Configuration
    // page. Without this line the first page added, Home, would stay selected.
    tbwgMain->setCurrentIndex(1);

    // Connects slots of the window called on_<object name>_<signal> to the children with those
    // object names. It finds only children that exist now, so it stays last. The name strings
    // given to the widgets are therefore part of the form's contract: changing one drops its
    // connection without a compile error.
    QMetaObject::connectSlotsByName(poWindow);
}

// Fills the bar from left to right: an empty block, a spacer, logo and title, a second spacer,
// then the four button boxes. The order of the add calls is the order on screen.
void Ui_Tideset::setupTitleBar()
{
    wgFormBorder = make<QWidget>(centralWidget, "wgFormBorder");
    fixHeight(wgFormBorder, 35);
    wgFormBorderLayout = layoutOf<QHBoxLayout>(wgFormBorder, "wgFormBorderLayout", 6);
    setMargins(wgFormBorderLayout, 3, 1, 0, 0);

    wgFormBorderEmpty = make<QWidget>(wgFormBorder, "wgFormBorderEmpty");
    // The width matches the button boxes at the other end: four boxes of 35 and three gaps of 6
    // make 4 x 35 + 3 x 6 = 158. With equal ends, the two spacers hold logo and title near the
    // middle of the bar. Adding a button or changing a width there calls for a new value here.
    fixWidth(wgFormBorderEmpty, 158);
    setPolicy(wgFormBorderEmpty, QSizePolicy::Fixed, QSizePolicy::Preferred);
    // With this policy the block shows no menu of its own, and Qt leaves a right click on it to
    // the parent widget.
    wgFormBorderEmpty->setContextMenuPolicy(Qt::NoContextMenu);
    wgFormBorderLayout->addWidget(wgFormBorderEmpty);

    wgFormBorderSpacerLeft = hSpacer();
    wgFormBorderLayout->addItem(wgFormBorderSpacerLeft);

    btnBorderTitleLogo = make<QToolButton>(wgFormBorder, "btnBorderTitleLogo");
    fixHeight(btnBorderTitleLogo, 25);
    setPolicy(btnBorderTitleLogo, QSizePolicy::Preferred, QSizePolicy::Fixed);
    wgFormBorderLayout->addWidget(btnBorderTitleLogo);

    lblBorderTitleName = make<QLabel>(wgFormBorder, "lblBorderTitleName");
    setPolicy(lblBorderTitleName, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblBorderTitleName->setFrameShape(QFrame::NoFrame);
    lblBorderTitleName->setTextFormat(Qt::AutoText);
    // Qt defines AlignLeading as the same value as AlignLeft, so this means left and vertically
    // centred. In a right-to-left layout Qt mirrors it to the right.
    lblBorderTitleName->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    lblBorderTitleName->setMargin(0);
    wgFormBorderLayout->addWidget(lblBorderTitleName);

    wgFormBorderSpacerRight = hSpacer();
    wgFormBorderLayout->addItem(wgFormBorderSpacerRight);

    // One call sets four members: the returned box, and the layout, button and spacer through the
    // pointers. The string names must match the members, since style sheets and connectSlotsByName
    // go by the strings.
    wgThemeFunHelp = makeTitleButtonBox(wgFormBorder, "wgThemeFunHelp", &wgThemeFunHelpLayout,
                                        "wgThemeFunHelpLayout", &btnThemeFunHelp,
                                        "btnThemeFunHelp", 35, 25, &wgThemeFunHelpSpacer);
    wgFormBorderLayout->addWidget(wgThemeFunHelp);
    wgThemeFunAbout = makeTitleButtonBox(wgFormBorder, "wgThemeFunAbout", &wgThemeFunAboutLayout,
                                         "wgThemeFunAboutLayout", &btnThemeFunAbout,
                                         "btnThemeFunAbout", 35, 25, &wgThemeFunAboutSpacer);
    wgFormBorderLayout->addWidget(wgThemeFunAbout);
    wgWinCtrlMin = makeTitleButtonBox(wgFormBorder, "wgWinCtrlMin", &wgWinCtrlMinLayout,
                                      "wgWinCtrlMinLayout", &btnWinCtrlMin, "btnWinCtrlMin", 35,
                                      20, &wgWinCtrlMinSpacer);
    wgFormBorderLayout->addWidget(wgWinCtrlMin);

    // Built by hand because wgWinCtrlCloseLayout is a grid, while makeTitleButtonBox creates a
    // QVBoxLayout. The structure is the same: button in row 0, spacer in row 1 below it.
    wgWinCtrlClose = make<QWidget>(wgFormBorder, "wgWinCtrlClose");
    wgWinCtrlCloseLayout = layoutOf<QGridLayout>(wgWinCtrlClose, "wgWinCtrlCloseLayout", 0);
    setMargins(wgWinCtrlCloseLayout, 0);
    btnWinCtrlClose = make<QToolButton>(wgWinCtrlClose, "btnWinCtrlClose");
    fixSize(btnWinCtrlClose, 35, 26);
    wgWinCtrlCloseLayout->addWidget(btnWinCtrlClose, 0, 0, 1, 1);
    wgWinCtrlCloseSpacer = vSpacer();
    wgWinCtrlCloseLayout->addItem(wgWinCtrlCloseSpacer, 1, 0, 1, 1);
    wgFormBorderLayout->addWidget(wgWinCtrlClose);
}

// Builds the row with the port choice, the connect button and the status text. It needs wgMain as
// parent and leaves placing wgComm in the grid to setupUi.
void Ui_Tideset::setupConnectionStrip()
{
    wgComm = make<QWidget>(wgMain, "wgComm");
    wgCommLayout = layoutOf<QHBoxLayout>(wgComm, "wgCommLayout", 6);
    setMargins(wgCommLayout, 0, 6, kStyleMargin, 12);

    lblConntSerialPort = make<QLabel>(wgComm, "lblConntSerialPort");
    wgCommLayout->addWidget(lblConntSerialPort);

    // This inner layout belongs to no widget yet, so the combo box is given wgComm as its parent
    // explicitly. The addLayout call below then hands the layout over to wgCommLayout.
    loConntSerialPort = nestedLayout<QHBoxLayout>("loConntSerialPort", 6);
    cbbxConntSerialPort = make<QComboBox>(wgComm, "cbbxConntSerialPort");
    // The fixed width keeps the row steady whatever port names the box later holds; it is built
    // without items.
    fixSize(cbbxConntSerialPort, 450, 25);
    loConntSerialPort->addWidget(cbbxConntSerialPort);
    wgCommLayout->addLayout(loConntSerialPort);

    btnCommConnt = make<QPushButton>(wgComm, "btnCommConnt");
    fixSize(btnCommConnt, 100, 25);
    wgCommLayout->addWidget(btnCommConnt);

    pushButton = make<QPushButton>(wgComm, "pushButton");
    wgCommLayout->addWidget(pushButton);

    lblConntStatus = make<QLabel>(wgComm, "lblConntStatus");
    wgCommLayout->addWidget(lblConntStatus);

    // As the last item, the spacer takes the width left over, which keeps the controls together at
    // the start of the row.
    wgCommSpacer = hSpacer();
    wgCommLayout->addItem(wgCommSpacer);
}

// Creates one button per page, in the same order as the tabs in setupPageStack. Nothing here ties
// a button to its page; the two lists have to be kept in step by hand.
void Ui_Tideset::setupPageMenu()
{
    wgMainMenu = make<QWidget>(wgMain, "wgMainMenu");
    wgMainMenuLayout = layoutOf<QHBoxLayout>(wgMainMenu, "wgMainMenuLayout", 0);
    setMargins(wgMainMenuLayout, 0);

    btnMMHome = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMHome");
    // Replaces the limits that makeMenuButton has just set, so it has to follow that call. Home
    // stays 50 wide and the other six share the rest. With no spacing or margins the row needs at
    // least 50 + 6 x 120 = 770 px.
    fixSize(btnMMHome, 50, 35);
    btnMMConfiguration = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMConfiguration");
    btnMMGPSStatus = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMGPSStatus");
    btnMMDiagnostics = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMDiagnostics");
    btnMMOtherVessels = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMOtherVessels");
    btnMMSerialData = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMSerialData");
    btnMMWiFi = makeMenuButton(wgMainMenu, wgMainMenuLayout, "btnMMWiFi");
}

// Each page goes through the same three steps: create the empty page widget, let its setup
// function fill it, then add it to the stack. The page must exist first because its setup function
// builds on that member. The order of the addTab calls fixes the indices, from Home at 0 to Wi-Fi
// at 6.
void Ui_Tideset::setupPageStack()
{
    tbwgMain = make<QTabWidget>(wgMain, "tbwgMain");
    setPolicy(tbwgMain, QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    tbwgMain->setTabPosition(QTabWidget::West);
    tbwgMain->setTabShape(QTabWidget::Rounded);
    tbwgMain->setDocumentMode(false);
    tbwgMain->setTabsClosable(false);
    // Since the user cannot drag tabs, the page indices stay as they were built, and code may rely
    // on a fixed number such as the 1 in setupUi.
    tbwgMain->setMovable(false);
    tbwgMain->setTabBarAutoHide(false);

    // The pages get their parent from the stack when they are added.
    tabMainHome = make<QWidget>(nullptr, "tabMainHome");
    setupHomePage();
    // The title is left empty here and in the other addTab calls, because retranslateFrame sets
    // all tab texts, so that they follow a change of language.
    tbwgMain->addTab(tabMainHome, QString());
    tabMainConfiguration = make<QWidget>(nullptr, "tabMainConfiguration");
    setupConfigurationPage();
    // This page must stay the second one added, or the start index in setupUi has to change with
    // it.
    tbwgMain->addTab(tabMainConfiguration, QString());
    tabMainGPSStatus = make<QWidget>(nullptr, "tabMainGPSStatus");
    setupGpsStatusPage();
    tbwgMain->addTab(tabMainGPSStatus, QString());
    tabMainDiagnostics = make<QWidget>(nullptr, "tabMainDiagnostics");
    setupDiagnosticsPage();
    tbwgMain->addTab(tabMainDiagnostics, QString());
    tabMainOtherVessels = make<QWidget>(nullptr, "tabMainOtherVessels");
    setupOtherVesselsPage();
    tbwgMain->addTab(tabMainOtherVessels, QString());
    tabMainSerialData = make<QWidget>(nullptr, "tabMainSerialData");
    setupSerialDataPage();
    tbwgMain->addTab(tabMainSerialData, QString());
    tabMainWiFi = make<QWidget>(nullptr, "tabMainWiFi");
    setupWiFiPage();
    tbwgMain->addTab(tabMainWiFi, QString());
}

// Sets every text of the form and can run again when the language changes. It writes not only
// captions but also sample values such as "name" or "V1.2.3" into value labels, and it empties
// some Wi-Fi fields. A caller that runs it on a live form has to write the current values again
// afterwards.
void Ui_Tideset::retranslateUi(QMainWindow* poWindow)
{
    poWindow->setWindowTitle(tr("Tideset"));
    retranslateFrame();
    retranslateHomePage();
    retranslateConfigurationPage();
    retranslateGpsDiagnosticsPages();
    retranslateVesselsSerialWiFiPages();
}

void Ui_Tideset::retranslateFrame()
{
    btnBorderTitleLogo->setText(tr("Logo"));
    lblBorderTitleName->setText(tr("Tideset"));
    // These four title bar buttons carry no text in any language, so the empty string bypasses the
    // translation.
    btnThemeFunHelp->setText(QString());
    btnThemeFunAbout->setText(QString());
    btnWinCtrlMin->setText(QString());
    btnWinCtrlClose->setText(QString());
    lblConntSerialPort->setText(tr("Com Port:"));
    btnCommConnt->setText(tr("Connect"));
    pushButton->setText(tr("Test"));
    lblConntStatus->setText(tr("Click to connect the device!"));
    btnMMHome->setText(tr("Home"));
    btnMMConfiguration->setText(tr("Configuration"));
    btnMMGPSStatus->setText(tr("GPS Status"));
    btnMMDiagnostics->setText(tr("Diagnostics"));
    btnMMOtherVessels->setText(tr("Other Vessels"));
    btnMMSerialData->setText(tr("Serial Data"));
    btnMMWiFi->setText(tr("Wi-Fi"));
    // The tab is found through its page pointer rather than a number, so the titles stay right
    // even if the pages are added in another order.
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainHome), tr("Home"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainConfiguration), tr("Configuration"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainGPSStatus), tr("GPS Status"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainDiagnostics), tr("Diagnostics"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainOtherVessels), tr("Other Vessels"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainSerialData), tr("Serial Data"));
    tbwgMain->setTabText(tbwgMain->indexOf(tabMainWiFi), tr("WiFi"));
}

void Ui_Tideset::retranslateHomePage()
{
    btnHomeConfiguration->setText(tr("Configuration"));
    lblHomeShipNameTitle->setText(tr("Ship's Name"));
    // Labels like this one receive sample text that stands in until real data is written; the
    // captions beside them are the real, translated texts.
    lblHomeShipName->setText(tr("name"));
    lblHomeCallSignTitle->setText(tr("Call Sign"));
    lblHomeCallSign->setText(tr("call sign"));
    lblHomeMmsiTitle->setText(tr("MMSI"));
    lblHomeMmsi->setText(tr("mmsi"));
    lblHomeVslTypeTitle->setText(tr("Vessel Type"));
    lblHomeVesselType->setText(tr("type"));
    lblHomeConfigurationMore->setText(tr("More..."));
    btnHomeDiagnostics->setText(tr("Diagnostics"));
    lblHomeProductSN->setText(tr("Product Serial Number"));
    lblHomeProductSNValue->setText(tr("number"));
    lblHomeProductFV->setText(tr("Product Firmware Version"));
    lblHomeProductFVValue->setText(tr("version"));
    lblHomeVSWR->setText(tr("Votage Standing Wave Radio (VSWR)"));
    lblHomeVSWRValue->setText(tr("vswr"));
    lblHomeDiagnosticsMore->setText(tr("More..."));
    btnHomeSatelliteStatus->setText(tr("GPS Status"));
    lblHomeGPSStatusMore->setText(tr("More..."));
    btnHomeOtherVessels->setText(tr("Other Vessels"));
    lblHomeOtherVesselsMore->setText(tr("More..."));
    btnHomeWiFi->setText(tr("Wi-Fi"));
    // The trailing blanks belong to the translation key. This text and the "Wi-Fi Mode:" of the
    // Wi-Fi page are therefore two entries, and both need a translation.
    lblHomeWiFiTitleStatus->setText(tr("Wi-Fi Mode:   "));
    lblHomeWiFiModeValue->setText(QString());
    lblHomeWiFiFirmwareVerTitle->setText(tr("Wi-Fi Firmware Module: "));
    lblHomeWiFiFirmwareVerValue->setText(QString());
}

// Touches only labels and buttons. The edits, spin boxes and combo boxes of the page are left
// alone, so repeating the call keeps what the user has entered here.
void Ui_Tideset::retranslateConfigurationPage()
{
    lblCfgVesselDetailTitle->setText(tr("Configure Vessel Details"));
    lblCfgShipName->setText(tr("Ship's Name"));
    lblCfgCallSign->setText(tr("Call Sign"));
    lblCfgMmsi->setText(tr("MMSI"));
    btnMmsiHelp->setText(QString());
    lblCfgVesselType->setText(tr("Vessel Type"));
    lblCFShipDimTitle->setText(tr("Ship Dimensions and GPS Antenna Location"));
    // This label is the place of the ship drawing. QLabel drops its present content when a text is
    // set, so a pixmap assigned to it has to be set again after each retranslation.
    imgCfgVslDim->setText(tr("Dimension"));
    lblCfgVslDimA->setText(tr("A"));
    lblCfgVslDimAUnit->setText(tr("m"));
    lblCfgVslDimB->setText(tr("B"));
    lblCfgVslDimBUnit->setText(tr("m"));
    lblCfgVslDimC->setText(tr("C"));
    lblCfgVslDimCUnit->setText(tr("m"));
    lblCfgVslDimD->setText(tr("D"));
    lblCfgVslDimDUnit->setText(tr("m"));
    lblCfgNmeaBaundRateTitle->setText(tr("Configure NMEA0183 Baud Rate"));
    lblCfgNmea1Input->setText(tr("NMEA 1 Input"));
    lblCfgNmea1Output->setText(tr("NMEA 1 Output"));
    lblCfgNmea2Input->setText(tr("NMEA 2 Input"));
    lblCfgNmea2Output->setText(tr("NMEA 2 Output"));
    lblCfgAdvancedConfTitle->setText(tr("Advanced Configuration"));
    btnCfgAdvancedConfDisp->setText(QString());
    lblCfgTransceiver->setText(tr("Configure Transceiver"));
    lblCfgDscMonitoring->setText(tr("DSC Monitoring"));
    lblCfgGpsUpdateRate->setText(tr("GPS Update Rate"));
    lblCfgGpsMode->setText(tr("GPS Mode"));
    lblCfgAlrSentence->setText(tr("ALR Sentence"));
    btnCfgProgramDev->setText(tr("Program Device"));
}

// Covers two pages in one function: first the GPS Status labels, then, after the blank line, those
// of Diagnostics. The "icon" and "number" texts are sample content for indicators and counters.
void Ui_Tideset::retranslateGpsDiagnosticsPages()
{
    lblSatelliteFixTitle->setText(tr("Fix"));
    lblSatelliteFixText->setText(tr("Fix 3D"));
    lblSatelliteUtcTitle->setText(tr("UTC"));
    lblSatelliteUtcText->setText(tr("UTC Time"));
    lblSatelliteLatTitle->setText(tr("Latitude"));
    lblSatelliteLatText->setText(tr("Latitude Pos"));
    lblSatelliteLonTitle->setText(tr("Longitude"));
    lblSatelliteLonText->setText(tr("Longitude Pos"));
    lblSatelliteCogTitle->setText(tr("Course Over Ground (COG)"));
    lblSatelliteCogText->setText(tr("Course"));
    lblSatelliteSogTitle->setText(tr("Speed Over Ground (SOG)"));
    lblSatelliteSogText->setText(tr("Speed"));
    lblSatelliteHdopTitle->setText(tr("Horizontal Dilution Of Precision (HDOP)"));
    lblSatelliteHdopText->setText(tr("HDOP"));
    imgSatelliteInView->setText(tr("icon"));
    lblSatelliteInView->setText(tr("In view"));
    imgSatelliteInUse->setText(tr("icon"));
    lblSatelliteInUse->setText(tr("In use"));

    lblDiagStatusTitle->setText(tr("Status"));
    lblDiagStatusPowerOk->setText(tr("Power OK"));
    imgDiagStatusPowerOk->setText(tr("icon"));
    lblDiagStatusTxTimeout->setText(tr("Tx Timeout"));
    imgDiagStatusTxTimeout->setText(tr("icon"));
    lblDiagStatusError->setText(tr("Error"));
    imgDiagStatusError->setText(tr("icon"));
    lblDiagStatusSilentMode->setText(tr("Silent Mode"));
    imgDiagStatusSilentMode->setText(tr("icon"));
    lblDiagInterDataTitle->setText(tr("Device Internal Data"));
    lblDiagProductSN->setText(tr("Product Serial Number"));
    // The same literal "number" serves the serial number and the four message counters below, so
    // one translation has to suit them all.
    lblDiagProductSNValue->setText(tr("number"));
    lblDiagProductFV->setText(tr("Product Firmware Version"));
    lblDiagProductFVValue->setText(tr("version"));
    lblDiagVSWR->setText(tr("Votage Standing Wave Radio (VSWR)"));
    lblDiagVSWRValue->setText(tr("vswr"));
    lblDiagSysCheckTitle->setText(tr("System Check"));
    lblDiagCheckMmsi->setText(tr("Is vessel MMSI valid?"));
    imgDiagCheckMmsi->setText(tr("icon"));
    lblDiagCheckExtPwr->setText(tr("Is external power supply OK?"));
    imgDiagCheckExtPwr->setText(tr("icon"));
    lblDiagCheckAisAnte->setText(tr("Is AIS antenna connection normal?"));
    imgDiagCheckAisAnte->setText(tr("icon"));
    lblDiagCheckGpsFix->setText(tr("Is GPS position fixed?"));
    imgDiagCheckGpsFix->setText(tr("icon"));
    lblDiagCheckAisRxPos->setText(tr("Has AIS received a position report?"));
    imgDiagCheckAisRxPos->setText(tr("icon"));
    lblDiagCheckAisTxPos->setText(tr("Has AIS transmitted a position report?"));
    imgDiagCheckAisTxPos->setText(tr("icon"));
    lblDiagRxTxStatisticsTitle->setText(tr("Rx/Tx Statistics"));
    lblDiagRxChA->setText(tr("Received messages channel A"));
    lblDiagRxChAValue->setText(tr("number"));
    lblDiagRxChB->setText(tr("Received messages channel B"));
    lblDiagRxChBValue->setText(tr("number"));
    lblDiagTxChA->setText(tr("Transmitted messages channel A"));
    lblDiagTxChAValue->setText(tr("number"));
    lblDiagTxChB->setText(tr("Transmitted messages channel B"));
    lblDiagTxChBValue->setText(tr("number"));
    btnDiagRefresh->setText(tr("Refresh"));
}

// Sets the texts for recording, logging and commands first, then those of the Wi-Fi page. Unlike
// retranslateConfigurationPage, it also changes input fields.
void Ui_Tideset::retranslateVesselsSerialWiFiPages()
{
    lblMsgRecordTitle->setText(tr("Record to this file"));
    btnMsgRecordBrowse->setText(tr("Browse"));
    btnEnableLog->setText(tr("Enable Log"));
    btnClearLog->setText(tr("Clear Log"));
    btnSaveToFile->setText(tr("Save to File"));
    lblEnterCommand->setText(tr("Enter Command:"));
    btnSendCommand->setText(tr("Send Command"));

    lblWiFiStatusModeTitle->setText(tr("Wi-Fi Mode:"));
    lblWiFiStatusModeValue->setText(tr("Access Point"));
    lblWiFiIStatusPAddrTitle->setText(tr("IP Address:"));
    lblWiFiStatusIPAddrValue->setText(tr("255.255.255.255"));
    lblWiFiIStatusChannelTitle->setText(tr("Channel:"));
    lblWiFiStatusChannelValue->setText(tr("Auto Select"));
    lblWiFiStatusVersionTitle->setText(tr("Wi-Fi  Module Firmware Version:"));
    lblWiFiStatusVersionValue->setText(tr("V1.2.3"));
    lblWiFiStatusSSIDTitle->setText(tr("SSID:"));
    lblWiFiStatusSSIDValue->setText(tr("SSID"));
    lblWiFiIStatusSubnetTitle->setText(tr("Subnet:"));
    lblWiFiStatusSubnetValue->setText(tr("255.255.255.255"));
    btnWiFiModeFactoryReset->setText(tr("Factory Reset"));
    lblWiFiModeTitle->setText(tr("Wi-Fi Mode"));
    chbxWiFiEnable->setText(tr("Enable Wi-Fi"));
    rdbWiFiAcessPoint->setText(tr("Access Point"));
    rdbWiFiClient->setText(tr("Client"));
    btnWiFiModeProgramDev->setText(tr("Program Device"));
    lblWiFiCfgTitle->setText(tr("WiFi Configuration"));
    lblWiFiCfgSSID->setText(tr("SSID"));
    // Empties the field, so an SSID typed before a repeated call is lost. The same goes for the
    // password, IP address and port below.
    edtWifiCfgSSID->setText(QString());
    lblWiFiCfgPassword->setText(tr("Password"));
    edtWiFiCfgPassword->setText(QString());
    chbxWiFiCfgPasswordNone->setText(tr("None"));
    lblWiFiCfgChannel->setText(tr("Channel"));
    // Clearing first keeps a second call from doubling the list. It also drops the user's choice:
    // when items go into an empty box, Qt selects the first, so the box returns to "Auto Select".
    cbbxWifiCfgChannel->clear();
    // The order makes the index equal to the channel number: index 0 is "Auto Select", index 1 is
    // "1", and so on up to index 11 for "11". An entry inserted in between would break that match.
    cbbxWifiCfgChannel->insertItems(0, QStringList()
                                           << tr("Auto Select") << tr("1") << tr("2") << tr("3")
                                           << tr("4") << tr("5") << tr("6") << tr("7") << tr("8")
                                           << tr("9") << tr("10") << tr("11"));
    lblWiFiCfgIPAddress->setText(tr("IP Address"));
    edtWifiCfgIPAddress->setText(QString());
    lblWiFiCfgSubnetMask->setText(tr("Subnet Mask"));
    lblWiFiCfgPort->setText(tr("Port"));
    edtWiFiCfgPort->setText(QString());
    btnWiFiCfgApply->setText(tr("Apply"));
    lblWiFiWaiting->setText(tr("TextLabel"));
}
