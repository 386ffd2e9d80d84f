// The main window's look and words: which recipe styles which widget, the pictures of the
// icon labels, the title bar, the translated texts and the fixed combo-box lists. The
// recipes replace a widget's whole sheet, so their order matters: the white theme first.

#include "CTidesetView.h"

#include <QObject>

#include "app/forms/TidesetForm.h"
#include "foundation/Singleton.h"
#include "theme/LibraryImage.h"
#include "theme/recipes/ObjPalette.h"
#include "widgets/ModSatelliteMap.h"
#include "widgets/QtObjPalette.h"

namespace {

// Fetches the shared picture library anew for each path; the caller gets a borrowed pointer and
// must not delete it.
LibraryImage* images()
{
    return Pattern::Singleton<LibraryImage>::instance();
}

// The library hands out std::string paths, and fromStdString reads them as UTF-8, so a path with
// characters beyond ASCII must be in that encoding.
QString path(const std::string& strPath)
{
    return QString::fromStdString(strPath);
}

// Refills a box with the items; the first one ends selected.
void refill(QComboBox* poBox, const QStringList& oItems)
{
    // Without the clear a second call would append the items again. With items present, a slot on
    // the box's index sees -1 here and then 0 once the new items are in, and the user's earlier
    // choice is gone.
    poBox->clear();
    poBox->addItems(oItems);
}

} // namespace

// Styles the whole window. applyFrameTheme leads because it puts the white theme on the central
// widget; the page functions after it work on separate sets of widgets and refine what the theme
// gave them.
void CTidesetView::updateUiObjPalette()
{
    applyFrameTheme();
    applyHomeTheme();
    applyConfigurationTheme();
    applyGpsStatusTheme();
    applyOtherVesselsTheme();
    applyDiagnosticsTheme();
    applySerialDataTheme();
    applyWiFiTheme();
}

// Styles what surrounds the pages: the title bar, the connection status and the main menu. The
// white theme has to stay the first call, or it would undo the recipes below it.
void CTidesetView::applyFrameTheme()
{
    // Every combo box of the window gets the focus-free delegate here.
    ObjPalette::setWhiteThemeWgsStyle(pUi->centralWidget, delegate);
    ObjPalette::setBorderTitleStyle(pUi->btnBorderTitleLogo, pUi->lblBorderTitleName);
    ObjPalette::setWinCtrlIconStyle(pUi->btnWinCtrlClose, WG_COLOR_NONE, ResourceImage::WG_WINCTRL_CLOSE);
    ObjPalette::setWinCtrlIconStyle(pUi->btnWinCtrlMin, WG_COLOR_NONE, ResourceImage::WG_WINCTRL_MINI);
    ObjPalette::setAboutIconStyle(pUi->btnThemeFunAbout);
    ObjPalette::setHelpIconStyle(pUi->btnThemeFunHelp);
    ObjPalette::setConntStatusLabelStyle(pUi->lblConntStatus, true);
    ObjPalette::setMainWidgetWhiteStyle(pUi->wgMain);
    // Home alone gets a picture path, the other menu buttons an empty one. updateUiObjText also
    // clears the text of this button, so it carries no words.
    ObjPalette::setMainMenuStyle(pUi->btnMMHome, path(images()->getMainMenuPath(0)));
    // A braced list in a range-for deduces a single element type, so the entries of one list must
    // be declared with the same pointer type, even though the loop variable is a plain QWidget
    // pointer.
    for (QWidget* poButton : {pUi->btnMMConfiguration, pUi->btnMMGPSStatus, pUi->btnMMDiagnostics,
                              pUi->btnMMSerialData, pUi->btnMMOtherVessels, pUi->btnMMWiFi})
        ObjPalette::setMainMenuStyle(poButton, QString());
}

// Styles the Home page. The GPS panel is absent from the first loop because it takes a satellite
// recipe of its own in place of the common group one. pHomeSatelliteMap is used without a check,
// so the map must exist before the theme is applied.
void CTidesetView::applyHomeTheme()
{
    for (QWidget* poPanel : {pUi->wgHomeConfiguration, pUi->wgHomeDiagnostics, pUi->wgHomeOtherVessels,
                             pUi->wgHomeWiFi})
        ObjPalette::setGroupStyle(poPanel, true);
    ObjPalette::setHomeSatelliteGroupStyle(pUi->wgHomeGPSStatus);
    for (QWidget* poTitle : {pUi->btnHomeConfiguration, pUi->btnHomeSatelliteStatus, pUi->btnHomeDiagnostics,
                             pUi->btnHomeOtherVessels, pUi->btnHomeWiFi})
        ObjPalette::setHomeTitleStyle(poTitle);
    // The Wi-Fi panel has a title above but no label here. updateUiObjText gives these same four
    // labels their text, so a new one belongs in both lists.
    for (QWidget* poMore : {pUi->lblHomeConfigurationMore, pUi->lblHomeGPSStatusMore, pUi->lblHomeDiagnosticsMore,
                            pUi->lblHomeOtherVesselsMore})
        ObjPalette::setHomeMoreLabelStyle(poMore);
    QtObjPalette::setWidgetTransparentStyle(pUi->gpvwHomeSatelliteMap, STYLE_SHEET_COVER_SELF);
    for (QWidget* poValue : {pUi->lblHomeShipName, pUi->lblHomeCallSign, pUi->lblHomeMmsi, pUi->lblHomeVesselType,
                             pUi->lblHomeProductSNValue, pUi->lblHomeProductFVValue, pUi->lblHomeVSWRValue})
        ObjPalette::setBoldTextStyle(poValue, true);
    ObjPalette::setOtherVesselStyle(pUi->tbvwHomeOtherVessels, QString(), WG_COLOR_TONE_WHITE);
    // The map has a palette update of its own, run here so that it changes together with the page
    // around it.
    pHomeSatelliteMap->updateUiObjPalette();
}

void CTidesetView::applyConfigurationTheme()
{
    ObjPalette::setGroupStyle(pUi->wgConfiguration, false);
    for (QWidget* poTitle : {pUi->wgCfgVslDetailTitle, pUi->wgCfgNmeaBaudRateTitle, pUi->wgCfgShipDimTitle,
                             pUi->wgCfgAdvConfigTitle})
        ObjPalette::setCornerTitleColorToneStyle(poTitle, QString(), WG_COLOR_TONE_GRAY);
    ObjPalette::setPushBtnColorToneStyle(pUi->btnCfgAdvancedConfDisp, QString(), WG_COLOR_TONE_BLUE);
    // Qt style sheets have no cursor property, so the hand that marks the button as clickable is
    // set on the widget itself.
    pUi->btnCfgAdvancedConfDisp->setCursor(Qt::PointingHandCursor);
    ObjPalette::setConfigVslDimStyle(pUi->imgCfgVslDim);
    ObjPalette::setWidgetIconStyle(pUi->btnMmsiHelp, path(images()->getThemeFunPath(0)));
    ObjPalette::setNormalTitleStyle(pUi->lblCfgTransceiver);
}

// Styles the GPS page and then lets the page's map update its own palette; pGpsSatelliteMap must
// exist by then.
void CTidesetView::applyGpsStatusTheme()
{
    ObjPalette::setSatelliteStatusStyle(pUi->wgGPSStatus);
    for (QWidget* poValue : {pUi->lblSatelliteFixText, pUi->lblSatelliteUtcText, pUi->lblSatelliteLatText,
                             pUi->lblSatelliteLonText, pUi->lblSatelliteCogText, pUi->lblSatelliteSogText,
                             pUi->lblSatelliteHdopText})
        ObjPalette::setBoldTextStyle(poValue, false);
    // Index 1 belongs to the satellites in view and 2 to those in use. The library is given
    // nothing but the number, so this pairing is fixed here.
    QtObjPalette::setWidgetLblIcon(pUi->imgSatelliteInView, path(images()->getSatellitePath(1)));
    QtObjPalette::setWidgetLblIcon(pUi->imgSatelliteInUse, path(images()->getSatellitePath(2)));
    QtObjPalette::setWidgetTransparentStyle(pUi->gpvwSatelliteMap, STYLE_SHEET_COVER_SELF);
    pGpsSatelliteMap->updateUiObjPalette();
}

void CTidesetView::applyOtherVesselsTheme()
{
    ObjPalette::setGroupStyle(pUi->wgOtherVessels, false);
    // The Home page's vessel table takes the same recipe with the same arguments; change both to
    // keep the two lists alike.
    ObjPalette::setOtherVesselStyle(pUi->tbvwOtherVessels, QString(), WG_COLOR_TONE_WHITE);
}

// Resets as well as styles: the lamps and check marks get their starting pictures here, so running
// the theme again overwrites whatever they showed.
void CTidesetView::applyDiagnosticsTheme()
{
    ObjPalette::setGroupStyle(pUi->wgDiagDiagnosisCheck, false);
    for (QWidget* poTitle : {pUi->wgDiagSysCheckTitle, pUi->wgDiagStatisticsTitle, pUi->wgDiagStatusTitle,
                             pUi->wgDiagInterDataTitle})
        ObjPalette::setCornerTitleColorToneStyle(poTitle, QString(), WG_COLOR_TONE_GRAY);
    // Lamps gray and checks failed until the first refresh.
    for (QLabel* poLamp : {pUi->imgDiagStatusPowerOk, pUi->imgDiagStatusTxTimeout, pUi->imgDiagStatusError,
                           pUi->imgDiagStatusSilentMode})
        QtObjPalette::setWidgetLblIcon(poLamp, path(images()->getLedPath(0, 4)));
    for (QLabel* poMark : {pUi->imgDiagCheckMmsi, pUi->imgDiagCheckExtPwr, pUi->imgDiagCheckAisAnte,
                           pUi->imgDiagCheckGpsFix, pUi->imgDiagCheckAisRxPos, pUi->imgDiagCheckAisTxPos})
        QtObjPalette::setWidgetLblIcon(poMark, path(images()->getReportStatusPath(1)));
    for (QWidget* poValue : {pUi->lblDiagProductSNValue, pUi->lblDiagProductFVValue, pUi->lblDiagVSWRValue,
                             pUi->lblDiagRxChAValue, pUi->lblDiagRxChBValue, pUi->lblDiagTxChAValue,
                             pUi->lblDiagTxChBValue})
        ObjPalette::setBoldTextStyle(poValue, true);
}

void CTidesetView::applySerialDataTheme()
{
    ObjPalette::setTextEditWhiteStyle(pUi->txbwSerialRx);
}

// Styles the Wi-Fi page. In Qt a widget's own sheet wins over an ancestor's, so the sheet set last
// on wgWiFiModeRadioBtn overrides the white theme for the radio buttons inside it.
void CTidesetView::applyWiFiTheme()
{
    for (QWidget* poGroup : {pUi->wgWiFi, pUi->wgWiFiMode, pUi->wgWifiConfiguration})
        ObjPalette::setGroupStyle(poGroup, false);
    for (QWidget* poTitle : {pUi->wgWiFiModeTitle, pUi->wgWiFiCfgTitle})
        ObjPalette::setCornerTitleColorToneStyle(poTitle, QString(), WG_COLOR_TONE_GRAY);
    // The white theme gives radio buttons the black tone's white text, unreadable on the
    // cream of this panel; the mode buttons take the white tone's black text instead.
    pUi->wgWiFiModeRadioBtn->setStyleSheet(
        ObjPalette::compRadioBtnColorToneStyle(QString(), WG_COLOR_TONE_WHITE, false));
}

// Loads the texts into members first and then writes them to the widgets, because the later steps
// read those members: the title bar needs strTitle, the status label strDisconnectTip. tr
// translates at the moment of the call, so the translator must be installed before. Running this
// again returns the refilled boxes to their first items.
void CTidesetView::updateUiObjText()
{
    // A plain literal and not a tr call, so the title stays the same whatever the language.
    strTitle = QStringLiteral("VELTA System Configurator");
    // Arguments such as this one are keys, not sentences. tr returns its argument when it finds no
    // translation, so the wording for the user has to come from the translation file.
    strConnectCheckTip = QObject::tr("ConnectCheckTip");
    strConnect = QObject::tr("Connect");
    strDisconnect = QObject::tr("Disconnect");
    strDisconnectTip = QObject::tr("DisconnectTip");
    strInUse = QObject::tr(" - IN USE");
    strMore = QObject::tr("More...");
    strInvalidShipNameTip = QObject::tr("InvalidShipNameTip");
    strInvalidCallSignTip = QObject::tr("InvalidCallSignTip");
    strMmsiTitle = QObject::tr("Maritime Mobile Service Identity (MMSI)");
    strMmsiHelp = QObject::tr("MMSI - A unique nine digit number that identifies a particular ship or shore "
                              "station.\n\nThe MMSI can be programmed only once. Please contact your dealer if you "
                              "are unsure of your MMSI number.");
    strInvalidMmsiTip = QObject::tr("InvalidMMSITip");
    strDeviceConfirm = QObject::tr("DeviceConfirm");

    pUi->btnBorderTitleLogo->setText(QString());
    updateBorderTitleDisp();
    // Assumes that no connection is open yet: the label gets the disconnected text without asking.
    pUi->lblConntStatus->setText(strDisconnectTip);
    pUi->btnMMHome->setText(QString());
    for (QLabel* poMore : {pUi->lblHomeConfigurationMore, pUi->lblHomeGPSStatusMore, pUi->lblHomeDiagnosticsMore,
                           pUi->lblHomeOtherVesselsMore})
        poMore->setText(strMore);
    mmsiLabel.setText(QObject::tr("MMSI"));
    pUi->imgCfgVslDim->setText(QString());

    // Has to run before the refill, which copies strShipType. The box's row is then the index into
    // both ship type arrays: row 3 shows type 32, and iShipTypeCode[3] is 32.
    buildShipTypeResource();
    refill(pUi->cbbxCfgVesselType, QStringList(strShipType, strShipType + SHIP_TYPE_COUNT));

    strAdvMore = QObject::tr("More...");
    strAdvHide = QObject::tr("Hide...");
    // isVisible is also false while a parent is hidden, so before the window is first shown the
    // button gets strAdvMore.
    pUi->btnCfgAdvancedConfDisp->setText(pUi->lblCfgTransceiver->isVisible() ? strAdvHide : strAdvMore);

    fillFixedComboLists();

    strStartLog = QObject::tr("Start Log");
    strStopLog = QObject::tr("Stop Log");
    // The serial data log is on at start.
    pUi->btnEnableLog->setText(strStopLog);

    // wifiDispText translates its texts in its constructor, not here, so the translator must be in
    // place before that object is built.
    pUi->lblWiFiWaiting->setText(wifiDispText.strText[SWiFiDispText::WAITING]);
    QStringList oChannels = {wifiDispText.strText[SWiFiDispText::AUTO_SELECT]};
    for (int i = 1; i <= 11; ++i)
        oChannels << QString::asprintf("%d", i);
    // Makes twelve items, matching CHANNEL_ITEM_COUNT of the Wi-Fi page. updateWiFiDisp finds an
    // item by its text and getWiFiAPData reads it back with toInt, so the channels must stay bare
    // numbers: "6" gives 6, while the words of the automatic item give 0.
    refill(pUi->cbbxWifiCfgChannel, oChannels);
}

// Fills the boxes whose choices do not depend on the device. strOn and strOff are set first
// because the lists are built from them; in both on/off boxes row 0 is off and row 1 is on.
void CTidesetView::fillFixedComboLists()
{
    strOn = QObject::tr("ON");
    strOff = QObject::tr("OFF");
    refill(pUi->cbbxCfgDscMonitoring, {strOff, strOn});
    QStringList oIntervals = {strOff};
    for (int i = 1; i <= GPS_INTERVAL_MAX; ++i)
        oIntervals << QString::asprintf("%ds", i);
    // With off in row 0 the row number equals the seconds: row 5 reads "5s". Another item in front
    // would break that.
    refill(pUi->cbbxCfgGpsUpdateRate, oIntervals);
    // After the refill the altitude entry, row 0, is the current one.
    refill(pUi->cbbxCfgGpsMode, {QObject::tr("Altitude higher than 500m"), QObject::tr("At sea level")});
    refill(pUi->cbbxCfgAlrSentence, {strOff, strOn});
}

// Puts strTitle, which must be set before, on the drawn title bar and on the system's window
// caption. window() climbs from the central widget to the top-level one, which owns the caption.
void CTidesetView::updateBorderTitleDisp()
{
    pUi->lblBorderTitleName->setText(strTitle);
    // The task bar and the window switcher name the program too.
    pUi->centralWidget->window()->setWindowTitle(strTitle);
    QtObjPalette::setWidgetBtnIcon(pUi->btnBorderTitleLogo, path(images()->getLogoPath(1)));
}

// Fills iShipTypeCode and strShipType in step, so that one index gives both the code and its text.
// The codes have gaps, so neither can be computed from the other: row 8 is 37 and row 9 is 40.
void CTidesetView::buildShipTypeResource()
{
    struct SShipType
    {
        int iCode;
        const char* pcText;
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it untranslated.
    // Each number stands twice, as code and in the text, so change both. SHIP_TYPE_COUNT must
    // equal the number of rows: a row too many does not compile, and a missing one would be a zero
    // code with a null text.
    static const SShipType aoTypes[SHIP_TYPE_COUNT] = {
        {20, QT_TRANSLATE_NOOP("QObject", "20 = WIG")},
        {30, QT_TRANSLATE_NOOP("QObject", "30 = Vessel-Fishing")},
        {31, QT_TRANSLATE_NOOP("QObject", "31 = Vessel-Towing")},
        {32, QT_TRANSLATE_NOOP("QObject", "32 = Vessel-Tow>200m,breadth>25m")},
        {33, QT_TRANSLATE_NOOP("QObject", "33 = Vessel-Dredge,Underwater OP")},
        {34, QT_TRANSLATE_NOOP("QObject", "34 = Vessel-Diving OP")},
        {35, QT_TRANSLATE_NOOP("QObject", "35 = Vessel-Military OP")},
        {36, QT_TRANSLATE_NOOP("QObject", "36 = Vessel-Sailing")},
        {37, QT_TRANSLATE_NOOP("QObject", "37 = Vessel-Pleasure craft")},
        {40, QT_TRANSLATE_NOOP("QObject", "40 = HSC")},
        {50, QT_TRANSLATE_NOOP("QObject", "50 = Pilot vessel")},
        {51, QT_TRANSLATE_NOOP("QObject", "51 = Search & rescue vessel")},
        {52, QT_TRANSLATE_NOOP("QObject", "52 = Tug")},
        {53, QT_TRANSLATE_NOOP("QObject", "53 = Port tender")},
        {54, QT_TRANSLATE_NOOP("QObject", "54 = Anti-pollution vessel")},
        {55, QT_TRANSLATE_NOOP("QObject", "55 = Law enforcement vessel")},
        {58, QT_TRANSLATE_NOOP("QObject", "58 = Medical transport")},
        {59, QT_TRANSLATE_NOOP("QObject", "59 = Resolution 18(Mob-83)")},
        {60, QT_TRANSLATE_NOOP("QObject", "60 = Passenger ship")},
        {70, QT_TRANSLATE_NOOP("QObject", "70 = Cargo ship")},
        {80, QT_TRANSLATE_NOOP("QObject", "80 = Tanker")},
    };
    for (int i = 0; i < SHIP_TYPE_COUNT; ++i) {
        iShipTypeCode[i] = aoTypes[i].iCode;
        // The tools cannot read a text from a variable, so they depend on the markers in the
        // table; the context there must stay "QObject" to match this call.
        strShipType[i] = QObject::tr(aoTypes[i].pcText);
    }
}
