// The one-time adaptation of the generated form: the title-bar order, the Home panels out of
// the page stack, the widgets the form lacks, every input limit and validator, and the two
// vessel tables.

#include "CTidesetView.h"

#include <QGraphicsView>
#include <QHeaderView>
#include <QRegExpValidator>
#include <QSpacerItem>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/forms/TidesetForm.h"
#include "foundation/Singleton.h"
#include "theme/LibraryImage.h"
#include "widgets/ModSatelliteMap.h"

namespace {

constexpr int BORDER_EMPTY_WIDTH = 158;
constexpr int PORT_SELECTOR_WIDTH = 450;
constexpr int PORT_SELECTOR_HEIGHT = 25;
constexpr int SNR_SCALE_TOP = 50;
constexpr int SKY_PLOT_MARGIN = 10;
constexpr int SEND_COMMAND_MAX = 256;
// The rate table's entries 2, 4 and 5: the rates the device's NMEA ports offer.
constexpr int NMEA_RATES[] = {38400, 9600, 4800};

// The class runs from space (0x20) to tilde (0x7E), so control characters and accented letters are
// refused; the next pattern starts at '!' (0x21) and differs just in refusing the space.
const char* const PRINTABLE_ASCII = "^[ -~]+$";
const char* const PRINTABLE_NO_SPACE = "^[!-~]+$";
const char* const DIGITS = "^[0-9]+$";
const char* const DOTTED_ADDRESS_MASK = "000.000.000.000;";

// QLineEdit does not take ownership of a validator, so the edit is made its parent and frees it.
// The + makes an empty text intermediate rather than invalid, so the user can still clear the
// field.
void setPattern(QLineEdit* poEdit, const char* pcPattern)
{
    poEdit->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(pcPattern), Qt::CaseSensitive), poEdit));
}

// Starts both vessel tables on column 0, ascending. That indicator matters later:
// updateOtherVslListDisp sorts by it and updateHomePageDisp copies it to the Home table.
void setTableLook(QTableView* poTable)
{
    poTable->setSortingEnabled(true);
    poTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    poTable->setAlternatingRowColors(true);
    poTable->setSelectionMode(QAbstractItemView::SingleSelection);
    poTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    poTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    poTable->horizontalHeader()->setStretchLastSection(true);
    poTable->horizontalHeader()->setVisible(true);
    poTable->horizontalHeader()->setHighlightSections(false);
}

} // namespace

// Must run once, before the theme, texts and port list are applied: a second run would overwrite
// the satellite map pointers and add the layouts' widgets again.
void CTidesetView::initUiObjDisp()
{
    initTitleBar();
    initConnectionStrip();
    initHomeContent();
    initHomeVesselTable();
    initConfigurationPage();
    initGpsStatusPage();
    initOtherVesselsTable();
    initDiagnosticsPage();
    initSerialDataPage();
    initWiFiPage();
}

void CTidesetView::initTitleBar()
{
    // The window controls move to the left end, close first; the empty block to the right.
    QBoxLayout* poRow = pUi->wgFormBorderLayout;
    poRow->setContentsMargins(0, 0, 0, 0);
    pUi->wgFormBorderEmpty->setFixedWidth(BORDER_EMPTY_WIDTH);

    QSpacerItem* apoSpacers[2] = {nullptr, nullptr};
    int iSpacers = 0;
    // takeAt hands over ownership of the item, so each one is either kept or deleted here. The
    // first two spacers are kept in their order for reuse; a third would be deleted.
    while (QLayoutItem* poItem = poRow->takeAt(0)) {
        if (poItem->spacerItem() && iSpacers < 2)
            apoSpacers[iSpacers++] = poItem->spacerItem();
        else
            delete poItem;   // a widget's item: the widget is added again below
    }
    poRow->addWidget(pUi->wgWinCtrlClose);
    poRow->addWidget(pUi->wgWinCtrlMin);
    poRow->addWidget(pUi->wgThemeFunAbout);
    poRow->addWidget(pUi->wgThemeFunHelp);
    // A form with fewer than two spacers leaves a null entry, which must not reach addItem.
    if (apoSpacers[0])
        poRow->addItem(apoSpacers[0]);
    poRow->addWidget(pUi->btnBorderTitleLogo);
    poRow->addWidget(pUi->lblBorderTitleName);
    if (apoSpacers[1])
        poRow->addItem(apoSpacers[1]);
    poRow->addWidget(pUi->wgFormBorderEmpty);
}

void CTidesetView::initConnectionStrip()
{
    // The form's own box is hidden and portSelector takes its place. The selector is a member of
    // this view but has a Qt parent, so the view must be destroyed before the form's widgets, or
    // the parent would delete a member.
    pUi->cbbxConntSerialPort->hide();
    portSelector.setFixedSize(PORT_SELECTOR_WIDTH, PORT_SELECTOR_HEIGHT);
    pUi->loConntSerialPort->addWidget(&portSelector);
    portSelector.setParent(pUi->wgComm);
    // updateCommConntDisp reads the checked state to choose between the connect and disconnect
    // texts.
    pUi->btnCommConnt->setCheckable(true);
}

void CTidesetView::initHomeContent()
{
    auto* poContent = new QVBoxLayout(pUi->wgMainContent);
    poContent->setContentsMargins(0, 0, 0, 0);
    poContent->setSpacing(0);
    // Adding the panel to this layout reparents it. It has to sit outside tbwgMain, because
    // switchHomeMenuDisp hides that widget while Home is shown.
    poContent->addWidget(pUi->wgMainHome);

    pUi->lblHomeVSWR->hide();
    pUi->lblHomeVSWRValue->hide();
    // Disabled, the table takes no header clicks, so the user cannot give it an order of its own.
    pUi->tbvwHomeOtherVessels->setEnabled(false);
    pUi->gpvwHomeSatelliteMap->setEnabled(false);

    pUi->tbwgMain->tabBar()->hide();
    switchHomeMenuDisp(true);
}

void CTidesetView::initHomeVesselTable()
{
    QTableView* poTable = pUi->tbvwHomeOtherVessels;
    setTableLook(poTable);
    poTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    poTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CTidesetView::initConfigurationPage()
{
    // Click focus keeps these fields out of the Tab chain.
    for (QWidget* poField : std::initializer_list<QWidget*>{pUi->edtCfgShipName, pUi->edtCfgCallSign, pUi->edtCfgMmsi,
                                                            pUi->spbxCfgVslDimA, pUi->spbxCfgVslDimB,
                                                            pUi->spbxCfgVslDimC, pUi->spbxCfgVslDimD})
        poField->setFocusPolicy(Qt::ClickFocus);

    pUi->edtCfgShipName->setMaxLength(20);
    setPattern(pUi->edtCfgShipName, PRINTABLE_ASCII);
    pUi->edtCfgCallSign->setMaxLength(7);
    setPattern(pUi->edtCfgCallSign, PRINTABLE_ASCII);
    // Nine digits reach at most 999999999, which fits an int, so the toInt in getConfigData cannot
    // overflow.
    pUi->edtCfgMmsi->setMaxLength(9);
    setPattern(pUi->edtCfgMmsi, DIGITS);
    // QSpinBox clamps setValue to its range, and its default stops at 99: a dimension of 150 would
    // show, and read back, as 99. The limits are the largest values of the 9-bit and 6-bit AIS
    // dimension fields.
    pUi->spbxCfgVslDimA->setRange(0, 511);
    pUi->spbxCfgVslDimB->setRange(0, 511);
    pUi->spbxCfgVslDimC->setRange(0, 63);
    pUi->spbxCfgVslDimD->setRange(0, 63);

    pUi->lblCfgMmsi->hide();
    pUi->loCfgMmsi->addWidget(&mmsiLabel);

    // The order must agree with NMEA_LIST_POSITION: 9600 is entry 1 here, and
    // getBuadRateIndex(9600) returns 1. The texts must stay bare digits, since selectedRate turns
    // them back into numbers.
    QStringList oRates;
    for (int iRate : NMEA_RATES)
        oRates << QString::asprintf("%d", iRate);
    for (QComboBox* poBox : {pUi->cbbxCfgNmea1Input, pUi->cbbxCfgNmea1Output, pUi->cbbxCfgNmea2Input,
                             pUi->cbbxCfgNmea2Output}) {
        poBox->clear();
        poBox->addItems(oRates);
    }

    // The constructor passes this label's visibility to updateAdvConfigDisp, which then shows or
    // hides it together with the other advanced rows.
    pUi->lblCfgTransceiver->hide();
}

void CTidesetView::initGpsStatusPage()
{
    snrChart.setMaxValue(SNR_SCALE_TOP);

    const std::string strMap = Pattern::Singleton<LibraryImage>::instance()->getSatellitePath(0);
    // setScene does not take ownership. Both scenes are children of the GPS page's view, and the
    // destructor deletes the first one itself.
    pGpsSatelliteMap = new ModSatelliteMap(pUi->gpvwSatelliteMap, SKY_PLOT_MARGIN, strMap);
    pHomeSatelliteMap = new ModSatelliteMap(pUi->gpvwSatelliteMap, SKY_PLOT_MARGIN, strMap);
    // Each plot is sized from the view that displays it, at the width that view has now, before
    // the window is shown.
    pGpsSatelliteMap->initSizeInfo(pUi->gpvwSatelliteMap->width());
    pHomeSatelliteMap->initSizeInfo(pUi->gpvwHomeSatelliteMap->width());
    pUi->gpvwSatelliteMap->setScene(pGpsSatelliteMap);
    pUi->gpvwHomeSatelliteMap->setScene(pHomeSatelliteMap);
    pUi->loSatelliteSNR->addWidget(&snrChart);
}

void CTidesetView::initOtherVesselsTable()
{
    QTableView* poTable = pUi->tbvwOtherVessels;
    setTableLook(poTable);
    poTable->horizontalHeader()->setDefaultSectionSize(100);
    poTable->verticalHeader()->setDefaultSectionSize(30);
    // The table does not own its delegate; it is a member of this view and must live as long as
    // the table uses it.
    poTable->setItemDelegate(&delegate);
}

void CTidesetView::initDiagnosticsPage()
{
    // The system check shows five of its six rows.
    pUi->lblDiagVSWR->hide();
    pUi->lblDiagVSWRValue->hide();
    pUi->lblDiagCheckAisAnte->hide();
    // updateDiagSysCheckDisp sets no mark for this row, so it stays hidden.
    pUi->imgDiagCheckAisAnte->hide();
}

void CTidesetView::initSerialDataPage()
{
    pUi->wgMsgRecord->hide();
    pUi->edtSendCommand->setMaxLength(SEND_COMMAND_MAX);
    pUi->txbwSerialRx->setReadOnly(true);
    pUi->txbwSerialRx->setEnabled(false);
}

void CTidesetView::initWiFiPage()
{
    pUi->wgWiFiCfgClientList->hide();
    pUi->wgWiFiCfgWaiting->hide();
    // An equal minimum and maximum of 0 turns the bar into a busy indicator without a percentage.
    pUi->pgbWiFiCfg->setRange(0, 0);
    pUi->pgbWiFiCfg->setTextVisible(false);

    // The form limits the SSID to what the access-point record holds; only the pattern is
    // added here, so that limit stays.
    setPattern(pUi->edtWifiCfgSSID, PRINTABLE_NO_SPACE);
    pUi->edtWiFiCfgPassword->setMaxLength(32);
    // Masks the display alone; text() still returns the typed password.
    pUi->edtWiFiCfgPassword->setEchoMode(QLineEdit::Password);
    setPattern(pUi->edtWiFiCfgPassword, PRINTABLE_NO_SPACE);
    // The mask limits the shape, not the value: 999 is accepted as a group. With a mask set, an
    // untouched field reads as "..." and not as an empty string.
    pUi->edtWifiCfgIPAddress->setInputMask(QString::fromLatin1(DOTTED_ADDRESS_MASK));
    pUi->edtWifiCfgSubnetMask->setInputMask(QString::fromLatin1(DOTTED_ADDRESS_MASK));
    // Five digits still admit 70000, above the highest port 65535, so the length limit does not
    // replace a range check.
    pUi->edtWiFiCfgPort->setMaxLength(5);
    setPattern(pUi->edtWiFiCfgPort, DIGITS);
}
