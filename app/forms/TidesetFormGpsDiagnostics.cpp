// The GPS Status and Diagnostics pages of the main form. The texts are placeholders, the
// lamps empty picture labels; the view puts its sky plot and SNR chart into the GPS page.

#include "forms/FormBuilder.h"
#include "forms/TidesetForm.h"

using namespace FormBuilder;

namespace {

// A GPS title (20 high) above its value (35 high, centred at the top).
void addGpsText(QWidget* poGroup, QVBoxLayout* poLayout, QLabel** ppoTitle,
                const char* strTitleName, QLabel** ppoValue, const char* strValueName)
{
    // Both labels are handed back through ppoTitle and ppoValue, which are written without a null
    // test, so a caller must pass two real addresses. The title has to be added first to stand on
    // top. With a spacing of 6 between them, a pair takes 20 + 6 + 35 = 61 px of height.
    QLabel* poTitle = make<QLabel>(poGroup, strTitleName);
    fixHeight(poTitle, 20);
    poLayout->addWidget(poTitle);
    QLabel* poValue = make<QLabel>(poGroup, strValueName);
    fixHeight(poValue, 35);
    setPolicy(poValue, QSizePolicy::Preferred, QSizePolicy::Fixed);
    poValue->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    poLayout->addWidget(poValue);
    *ppoTitle = poTitle;
    *ppoValue = poValue;
}

// Serves both halves of a legend row, picture and text. The shared height of 30 keeps the two
// level, while the width is left to the content.
QLabel* makeLegendLabel(QWidget* poParent, const char* strName)
{
    QLabel* poLabel = make<QLabel>(poParent, strName);
    fixHeight(poLabel, 30);
    return poLabel;
}

// A status lamp of the left column: fixed 50 x 30, centred.
QLabel* makeStatusLamp(QWidget* poParent, const char* strName)
{
    QLabel* poLamp = make<QLabel>(poParent, strName);
    fixSize(poLamp, 50, 30);
    poLamp->setAlignment(Qt::AlignCenter);
    return poLamp;
}

// A lamp or count of the right column: minimum 50 x 30, height 30, Fixed/Fixed.
QLabel* makeCheckCell(QWidget* poParent, const char* strName, Qt::Alignment eAlignment)
{
    QLabel* poCell = make<QLabel>(poParent, strName);
    setPolicy(poCell, QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinSize(poCell, 50, 30);
    // Only the height is pinned here. With a Fixed policy the width follows the label's size hint,
    // but never below 50: a count that asks for 72 px gets 72 where there is room, one that asks
    // for 15 gets 50. An empty lamp therefore keeps its place.
    setMaxSize(poCell, kUnbounded, 30);
    poCell->setAlignment(eAlignment);
    return poCell;
}

// In Qt AlignTrailing has the same value as AlignRight, so the result is simply right-aligned and
// vertically centred. Without AlignAbsolute the side is mirrored in a right-to-left layout.
constexpr Qt::Alignment kRightCentred = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

} // namespace

// Builds the page from the outside in, since a helper call needs its parent to exist:
// tabMainGPSStatus must be there before the call, then come wgGPSStatus and its three blocks. In
// its grid the texts fill column 0, the sky plot is at row 0, column 1, and the SNR place at row
// 1, column 1. Call it once only, because a widget holds just one layout.
void Ui_Tideset::setupGpsStatusPage()
{
    tabMainGPSStatusLayout = layoutOf<QGridLayout>(tabMainGPSStatus, "tabMainGPSStatusLayout", 6);
    wgGPSStatus = make<QWidget>(tabMainGPSStatus, "wgGPSStatus");
    setPolicy(wgGPSStatus, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgGPSStatusLayout = layoutOf<QGridLayout>(wgGPSStatus, "wgGPSStatusLayout", 6);
    setMargins(wgGPSStatusLayout, 20, 14, 9, 9);

    // The GPS texts, one column spanning both rows.
    wgSatelliteInfo = make<QWidget>(wgGPSStatus, "wgSatelliteInfo");
    setPolicy(wgSatelliteInfo, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgSatelliteInfoLayout = layoutOf<QVBoxLayout>(wgSatelliteInfo, "wgSatelliteInfoLayout", 6);
    wgSatelliteInfo1 = make<QWidget>(wgSatelliteInfo, "wgSatelliteInfo1");
    setMinSize(wgSatelliteInfo1, 0, 35);
    // Fixed in height, so this group takes what its labels ask for and does not stretch. Its four
    // pairs need 4 x 55 + 7 x 6 = 262 px, before margins.
    setPolicy(wgSatelliteInfo1, QSizePolicy::Preferred, QSizePolicy::Fixed);
    wgSatelliteInfo1Layout =
        layoutOf<QVBoxLayout>(wgSatelliteInfo1, "wgSatelliteInfo1Layout", 6);
    // Both output arguments are QLabel**, so swapping title and value would compile. The name
    // string after each pointer repeats the member it belongs to, which makes a mix-up visible.
    // The order of the calls is the order on screen.
    addGpsText(wgSatelliteInfo1, wgSatelliteInfo1Layout, &lblSatelliteFixTitle,
               "lblSatelliteFixTitle", &lblSatelliteFixText, "lblSatelliteFixText");
    addGpsText(wgSatelliteInfo1, wgSatelliteInfo1Layout, &lblSatelliteUtcTitle,
               "lblSatelliteUtcTitle", &lblSatelliteUtcText, "lblSatelliteUtcText");
    addGpsText(wgSatelliteInfo1, wgSatelliteInfo1Layout, &lblSatelliteLatTitle,
               "lblSatelliteLatTitle", &lblSatelliteLatText, "lblSatelliteLatText");
    addGpsText(wgSatelliteInfo1, wgSatelliteInfo1Layout, &lblSatelliteLonTitle,
               "lblSatelliteLonTitle", &lblSatelliteLonText, "lblSatelliteLonText");
    wgSatelliteInfoLayout->addWidget(wgSatelliteInfo1);
    wgSatelliteInfo2 = make<QWidget>(wgSatelliteInfo, "wgSatelliteInfo2");
    wgSatelliteInfo2Layout =
        layoutOf<QVBoxLayout>(wgSatelliteInfo2, "wgSatelliteInfo2Layout", 6);
    addGpsText(wgSatelliteInfo2, wgSatelliteInfo2Layout, &lblSatelliteCogTitle,
               "lblSatelliteCogTitle", &lblSatelliteCogText, "lblSatelliteCogText");
    addGpsText(wgSatelliteInfo2, wgSatelliteInfo2Layout, &lblSatelliteSogTitle,
               "lblSatelliteSogTitle", &lblSatelliteSogText, "lblSatelliteSogText");
    addGpsText(wgSatelliteInfo2, wgSatelliteInfo2Layout, &lblSatelliteHdopTitle,
               "lblSatelliteHdopTitle", &lblSatelliteHdopText, "lblSatelliteHdopText");
    wgSatelliteInfoLayout->addWidget(wgSatelliteInfo2);
    // Takes up the height that the seven pairs leave, so they stay together at the top. Its own
    // height of 0 asks for nothing when the column is tight.
    wgSatelliteInfoSpacer = vSpacer(20, 0);
    wgSatelliteInfoLayout->addItem(wgSatelliteInfoSpacer);
    // Without the span over two rows, row 0 would have to be as tall as this column: 262 px for
    // the first group, 6 for the gap and 195 for the second, 463 before margins. The sky plot
    // beside it needs only 9 + 280 + 9 = 298, so the SNR place would be pushed far down.
    wgGPSStatusLayout->addWidget(wgSatelliteInfo, 0, 0, 2, 1);

    // The sky plot and its legend, on row 1 of their grid.
    wgSatelliteChart = make<QWidget>(wgGPSStatus, "wgSatelliteChart");
    wgSatelliteChartLayout = layoutOf<QGridLayout>(wgSatelliteChart, "wgSatelliteChartLayout", 6);
    setMargins(wgSatelliteChartLayout, 9);
    // This spacer in column 0 and its twin in column 5 share the spare width, which keeps map and
    // legend together in the middle. Nothing is placed in columns 2 and 3 here; the legend's
    // column 4 only has to be right of the map.
    wgSatelliteChartSpacerLeft = hSpacer();
    wgSatelliteChartLayout->addItem(wgSatelliteChartSpacerLeft, 1, 0, 1, 1);
    // A nested layout has no parent widget until addLayout attaches it, so gpvwSatelliteMap is
    // created with wgSatelliteChart as its parent and does not wait for the layout to adopt it.
    loSatelliteMap = nestedLayout<QHBoxLayout>("loSatelliteMap", 6);
    gpvwSatelliteMap = make<QGraphicsView>(wgSatelliteChart, "gpvwSatelliteMap");
    fixSize(gpvwSatelliteMap, 280, 280);
    setPolicy(gpvwSatelliteMap, QSizePolicy::Fixed, QSizePolicy::Fixed);
    loSatelliteMap->addWidget(gpvwSatelliteMap);
    wgSatelliteChartLayout->addLayout(loSatelliteMap, 1, 1, 1, 1);

    wgSatelliteState = make<QWidget>(wgSatelliteChart, "wgSatelliteState");
    wgSatelliteStateLayout = layoutOf<QGridLayout>(wgSatelliteState, "wgSatelliteStateLayout", 6);
    setMargins(wgSatelliteStateLayout, kStyleMargin, 0, kStyleMargin, 0);
    imgSatelliteInView = makeLegendLabel(wgSatelliteState, "imgSatelliteInView");
    lblSatelliteInView = makeLegendLabel(wgSatelliteState, "lblSatelliteInView");
    addGridRow(wgSatelliteStateLayout, 0, imgSatelliteInView, lblSatelliteInView);
    imgSatelliteInUse = makeLegendLabel(wgSatelliteState, "imgSatelliteInUse");
    lblSatelliteInUse = makeLegendLabel(wgSatelliteState, "lblSatelliteInUse");
    addGridRow(wgSatelliteStateLayout, 1, imgSatelliteInUse, lblSatelliteInUse);
    // Sits under the two legend rows, which need 30 + 6 + 30 = 66 px of the 280 beside the map,
    // and takes the rest so that the rows do not spread out. Preferred lets it grow, but also
    // shrink below 40.
    wgSatelliteStateSpacer = vSpacer(20, 40, QSizePolicy::Minimum, QSizePolicy::Preferred);
    wgSatelliteStateLayout->addItem(wgSatelliteStateSpacer, 2, 0, 1, 2);
    wgSatelliteChartLayout->addWidget(wgSatelliteState, 1, 4, 1, 1);
    wgSatelliteChartSpacerRight = hSpacer();
    wgSatelliteChartLayout->addItem(wgSatelliteChartSpacerRight, 1, 5, 1, 1);
    wgGPSStatusLayout->addWidget(wgSatelliteChart, 0, 1, 1, 1);

    // The place of the SNR chart.
    wgSatelliteSNR = make<QWidget>(wgGPSStatus, "wgSatelliteSNR");
    wgSatelliteSNRLayout = layoutOf<QHBoxLayout>(wgSatelliteSNR, "wgSatelliteSNRLayout", 6);
    setMargins(wgSatelliteSNRLayout, 9);
    // Stays empty here and only holds the place under the sky plot. While it is empty,
    // wgSatelliteSNR asks for little more than its margins, 9 + 9 = 18 px of height.
    loSatelliteSNR = nestedLayout<QHBoxLayout>("loSatelliteSNR", 6);
    wgSatelliteSNRLayout->addLayout(loSatelliteSNR);
    wgGPSStatusLayout->addWidget(wgSatelliteSNR, 1, 1, 1, 1);

    tabMainGPSStatusLayout->addWidget(wgGPSStatus, 0, 0, 1, 1);
}

void Ui_Tideset::setupDiagnosticsPage()
{
    tabMainDiagnosticsLayout =
        layoutOf<QHBoxLayout>(tabMainDiagnostics, "tabMainDiagnosticsLayout", 6);
    wgDiagnostics = make<QWidget>(tabMainDiagnostics, "wgDiagnostics");
    // Spacing and margins of 0 let the two halves touch. The gaps on screen come from the margins
    // of the blocks inside them, such as the 20 px at the left of wgDiagStatus, so a change of
    // distance belongs there.
    wgDiagnosticsLayout = layoutOf<QHBoxLayout>(wgDiagnostics, "wgDiagnosticsLayout", 0);
    setMargins(wgDiagnosticsLayout, 0);
    // Each half must be built before the addWidget that follows it, because the setup method is
    // what sets the member to be added. Both methods use wgDiagnostics as parent, so it has to
    // exist by now. The order of the two addWidget calls decides which half comes first in the
    // row.
    setupDiagDeviceCheck();
    wgDiagnosticsLayout->addWidget(wgDiagDeviceCheck);
    setupDiagDiagnosis();
    wgDiagnosticsLayout->addWidget(wgDiagDiagnosis);
    tabMainDiagnosticsLayout->addWidget(wgDiagnostics);
}

void Ui_Tideset::setupDiagDeviceCheck()
{
    wgDiagDeviceCheck = make<QWidget>(wgDiagnostics, "wgDiagDeviceCheck");
    wgDiagDeviceCheckLayout =
        layoutOf<QVBoxLayout>(wgDiagDeviceCheck, "wgDiagDeviceCheckLayout", 6);
    setMargins(wgDiagDeviceCheckLayout, 0);

    // Status lamps.
    wgDiagStatus = make<QWidget>(wgDiagDeviceCheck, "wgDiagStatus");
    setPolicy(wgDiagStatus, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgDiagStatusLayout = layoutOf<QGridLayout>(wgDiagStatus, "wgDiagStatusLayout", 6);
    setMargins(wgDiagStatusLayout, 20, 14, kStyleMargin, kStyleMargin);
    // The strip is the return value, while its layout and its label come back through the two
    // pointer arguments, so lblDiagStatusTitle can be used only after this call.
    wgDiagStatusTitle = makeTitleStrip(wgDiagStatus, "wgDiagStatusTitle", &wgDiagStatusTitleLayout,
                                       "wgDiagStatusTitleLayout", &lblDiagStatusTitle,
                                       "lblDiagStatusTitle");
    wgDiagStatusLayout->addWidget(wgDiagStatusTitle, 0, 0, 1, 2);
    wgDiagStatusType = make<QWidget>(wgDiagStatus, "wgDiagStatusType");
    wgDiagStatusTypeLayout = layoutOf<QGridLayout>(wgDiagStatusType, "wgDiagStatusTypeLayout", 6);
    setMargins(wgDiagStatusTypeLayout, 9, kStyleMargin, kStyleMargin, kStyleMargin);
    // Short name for the parent shared by the labels and lamps below, which also owns the grid
    // they enter. Four lamp rows with three gaps make at least 4 x 30 + 3 x 6 = 138 px.
    QWidget* poType = wgDiagStatusType;
    lblDiagStatusPowerOk = make<QLabel>(poType, "lblDiagStatusPowerOk");
    imgDiagStatusPowerOk = makeStatusLamp(poType, "imgDiagStatusPowerOk");
    setPolicy(imgDiagStatusPowerOk, QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGridRow(wgDiagStatusTypeLayout, 0, lblDiagStatusPowerOk, imgDiagStatusPowerOk);
    lblDiagStatusTxTimeout = make<QLabel>(poType, "lblDiagStatusTxTimeout");
    imgDiagStatusTxTimeout = makeStatusLamp(poType, "imgDiagStatusTxTimeout");
    setPolicy(imgDiagStatusTxTimeout, QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGridRow(wgDiagStatusTypeLayout, 1, lblDiagStatusTxTimeout, imgDiagStatusTxTimeout);
    lblDiagStatusError = make<QLabel>(poType, "lblDiagStatusError");
    imgDiagStatusError = makeStatusLamp(poType, "imgDiagStatusError");
    setPolicy(imgDiagStatusError, QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGridRow(wgDiagStatusTypeLayout, 2, lblDiagStatusError, imgDiagStatusError);
    lblDiagStatusSilentMode = make<QLabel>(poType, "lblDiagStatusSilentMode");
    // No policy is set for this lamp, yet it stays 50 x 30 like the others, because makeStatusLamp
    // fixes its size and that bounds whatever a policy allows.
    imgDiagStatusSilentMode = makeStatusLamp(poType, "imgDiagStatusSilentMode");
    addGridRow(wgDiagStatusTypeLayout, 3, lblDiagStatusSilentMode, imgDiagStatusSilentMode);
    wgDiagStatusLayout->addWidget(wgDiagStatusType, 1, 0, 1, 2);
    wgDiagDeviceCheckLayout->addWidget(wgDiagStatus);

    // Device internal data.
    wgDiagDevice = make<QWidget>(wgDiagDeviceCheck, "wgDiagDevice");
    wgDiagDeviceLayout = layoutOf<QVBoxLayout>(wgDiagDevice, "wgDiagDeviceLayout", 6);
    setMargins(wgDiagDeviceLayout, 20, 9, kStyleMargin, kStyleMargin);
    wgDiagInterDataTitle = makeTitleStrip(wgDiagDevice, "wgDiagInterDataTitle",
                                          &wgDiagInterDataTitleLayout,
                                          "wgDiagInterDataTitleLayout", &lblDiagInterDataTitle,
                                          "lblDiagInterDataTitle");
    wgDiagDeviceLayout->addWidget(wgDiagInterDataTitle);
    wgDiagInterData = make<QWidget>(wgDiagDevice, "wgDiagInterData");
    wgDiagInterDataLayout = layoutOf<QGridLayout>(wgDiagInterData, "wgDiagInterDataLayout", 6);
    setMargins(wgDiagInterDataLayout, 9, 8, kStyleMargin, kStyleMargin);
    lblDiagProductSN = make<QLabel>(wgDiagInterData, "lblDiagProductSN");
    setPolicy(lblDiagProductSN, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblDiagProductSNValue = makeValueLabel(wgDiagInterData, "lblDiagProductSNValue");
    addGridRow(wgDiagInterDataLayout, 0, lblDiagProductSN, lblDiagProductSNValue);
    lblDiagProductFV = make<QLabel>(wgDiagInterData, "lblDiagProductFV");
    lblDiagProductFVValue = makeValueLabel(wgDiagInterData, "lblDiagProductFVValue");
    addGridRow(wgDiagInterDataLayout, 1, lblDiagProductFV, lblDiagProductFVValue);
    lblDiagVSWR = make<QLabel>(wgDiagInterData, "lblDiagVSWR");
    lblDiagVSWRValue = makeValueLabel(wgDiagInterData, "lblDiagVSWRValue");
    addGridRow(wgDiagInterDataLayout, 2, lblDiagVSWR, lblDiagVSWRValue);
    wgDiagDeviceLayout->addWidget(wgDiagInterData);
    wgDiagDeviceCheckLayout->addWidget(wgDiagDevice);

    // Placed last so that it collects the spare height under both blocks, which would otherwise be
    // spread over them.
    wgDiagDeviceCheckSpacer = vSpacer(20, 0);
    wgDiagDeviceCheckLayout->addItem(wgDiagDeviceCheckSpacer);
}

// Builds the right half: one block with the system check above the message counts, and below it a
// bar with the refresh button. Needs wgDiagnostics as parent, so setupDiagnosticsPage creates that
// first.
void Ui_Tideset::setupDiagDiagnosis()
{
    wgDiagDiagnosis = make<QWidget>(wgDiagnostics, "wgDiagDiagnosis");
    wgDiagDiagnosisLayout = layoutOf<QGridLayout>(wgDiagDiagnosis, "wgDiagDiagnosisLayout", 6);
    setMargins(wgDiagDiagnosisLayout, 0);

    wgDiagDiagnosisCheck = make<QWidget>(wgDiagDiagnosis, "wgDiagDiagnosisCheck");
    setPolicy(wgDiagDiagnosisCheck, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgDiagDiagnosisCheckLayout =
        layoutOf<QGridLayout>(wgDiagDiagnosisCheck, "wgDiagDiagnosisCheckLayout", 6);
    setMargins(wgDiagDiagnosisCheckLayout, kStyleMargin, 14, kStyleMargin, kStyleMargin);
    // Grid of the whole block, kept under its own name because poGrid below stands for the two
    // inner grids in turn. It takes two titles, their two contents and a spacer in rows 0 to 4, so
    // a new section means renumbering what follows it.
    QGridLayout* poCheckGrid = wgDiagDiagnosisCheckLayout;

    wgDiagSysCheckTitle = makeTitleStrip(wgDiagDiagnosisCheck, "wgDiagSysCheckTitle",
                                         &wgDiagSysCheckTitleLayout, "wgDiagSysCheckTitleLayout",
                                         &lblDiagSysCheckTitle, "lblDiagSysCheckTitle");
    poCheckGrid->addWidget(wgDiagSysCheckTitle, 0, 0, 1, 2);

    // The system check: a question and its lamp per row.
    wgDiagSystemCheck = make<QWidget>(wgDiagDiagnosisCheck, "wgDiagSystemCheck");
    wgDiagSystemCheckLayout =
        layoutOf<QGridLayout>(wgDiagSystemCheck, "wgDiagSystemCheckLayout", 6);
    setMargins(wgDiagSystemCheckLayout, 9, kStyleMargin, kStyleMargin, kStyleMargin);
    QWidget* poCheck = wgDiagSystemCheck;
    QGridLayout* poGrid = wgDiagSystemCheckLayout;
    lblDiagCheckMmsi = make<QLabel>(poCheck, "lblDiagCheckMmsi");
    setPolicy(lblDiagCheckMmsi, QSizePolicy::Preferred, QSizePolicy::Preferred);
    imgDiagCheckMmsi = makeCheckCell(poCheck, "imgDiagCheckMmsi", Qt::AlignCenter);
    addGridRow(poGrid, 0, lblDiagCheckMmsi, imgDiagCheckMmsi);
    lblDiagCheckExtPwr = make<QLabel>(poCheck, "lblDiagCheckExtPwr");
    imgDiagCheckExtPwr = makeCheckCell(poCheck, "imgDiagCheckExtPwr", Qt::AlignCenter);
    addGridRow(poGrid, 1, lblDiagCheckExtPwr, imgDiagCheckExtPwr);
    lblDiagCheckAisAnte = make<QLabel>(poCheck, "lblDiagCheckAisAnte");
    imgDiagCheckAisAnte = makeCheckCell(poCheck, "imgDiagCheckAisAnte", Qt::AlignCenter);
    addGridRow(poGrid, 2, lblDiagCheckAisAnte, imgDiagCheckAisAnte);
    lblDiagCheckGpsFix = make<QLabel>(poCheck, "lblDiagCheckGpsFix");
    imgDiagCheckGpsFix = makeCheckCell(poCheck, "imgDiagCheckGpsFix", Qt::AlignCenter);
    addGridRow(poGrid, 3, lblDiagCheckGpsFix, imgDiagCheckGpsFix);
    lblDiagCheckAisRxPos = make<QLabel>(poCheck, "lblDiagCheckAisRxPos");
    imgDiagCheckAisRxPos = makeCheckCell(poCheck, "imgDiagCheckAisRxPos", Qt::AlignCenter);
    addGridRow(poGrid, 4, lblDiagCheckAisRxPos, imgDiagCheckAisRxPos);
    lblDiagCheckAisTxPos = make<QLabel>(poCheck, "lblDiagCheckAisTxPos");
    imgDiagCheckAisTxPos = makeCheckCell(poCheck, "imgDiagCheckAisTxPos", Qt::AlignCenter);
    addGridRow(poGrid, 5, lblDiagCheckAisTxPos, imgDiagCheckAisTxPos);
    poCheckGrid->addWidget(wgDiagSystemCheck, 1, 0, 1, 2);

    wgDiagStatisticsTitle = makeTitleStrip(
        wgDiagDiagnosisCheck, "wgDiagStatisticsTitle", &wgDiagStatisticsTitleLayout,
        "wgDiagStatisticsTitleLayout", &lblDiagRxTxStatisticsTitle, "lblDiagRxTxStatisticsTitle");
    poCheckGrid->addWidget(wgDiagStatisticsTitle, 2, 0, 1, 2);

    // The message counts.
    wgDiagRxTxStatistics = make<QWidget>(wgDiagDiagnosisCheck, "wgDiagRxTxStatistics");
    wgDiagRxTxStatisticsLayout =
        layoutOf<QGridLayout>(wgDiagRxTxStatistics, "wgDiagRxTxStatisticsLayout", 6);
    setMargins(wgDiagRxTxStatisticsLayout, 9, kStyleMargin, kStyleMargin, kStyleMargin);
    QWidget* poStats = wgDiagRxTxStatistics;
    // From here poGrid means the statistics grid, and the row numbers start again at 0. A further
    // system check row has to be added above this line. Below it the same call would land among
    // the counts, perhaps in a cell already taken, since QGridLayout lets two items share a cell.
    poGrid = wgDiagRxTxStatisticsLayout;
    lblDiagRxChA = make<QLabel>(poStats, "lblDiagRxChA");
    setPolicy(lblDiagRxChA, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblDiagRxChAValue = makeCheckCell(poStats, "lblDiagRxChAValue", kRightCentred);
    addGridRow(poGrid, 0, lblDiagRxChA, lblDiagRxChAValue);
    lblDiagRxChB = make<QLabel>(poStats, "lblDiagRxChB");
    setPolicy(lblDiagRxChB, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblDiagRxChBValue = makeCheckCell(poStats, "lblDiagRxChBValue", kRightCentred);
    addGridRow(poGrid, 1, lblDiagRxChB, lblDiagRxChBValue);
    lblDiagTxChA = make<QLabel>(poStats, "lblDiagTxChA");
    setPolicy(lblDiagTxChA, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblDiagTxChAValue = makeCheckCell(poStats, "lblDiagTxChAValue", kRightCentred);
    addGridRow(poGrid, 2, lblDiagTxChA, lblDiagTxChAValue);
    lblDiagTxChB = make<QLabel>(poStats, "lblDiagTxChB");
    setPolicy(lblDiagTxChB, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblDiagTxChBValue = makeCheckCell(poStats, "lblDiagTxChBValue", kRightCentred);
    addGridRow(poGrid, 3, lblDiagTxChB, lblDiagTxChBValue);
    poCheckGrid->addWidget(wgDiagRxTxStatistics, 3, 0, 1, 2);

    wgDiagDiagnosisCheckSpacer = vSpacer(20, 0);
    poCheckGrid->addItem(wgDiagDiagnosisCheckSpacer, 4, 0, 1, 2);
    // Only the order of the rows matters: 2 puts this block above the refresh bar in row 4.
    // Nothing is placed in rows 0, 1 and 3 here, and QGridLayout gives an empty row no height.
    wgDiagDiagnosisLayout->addWidget(wgDiagDiagnosisCheck, 2, 0, 1, 2);

    wgDiagDiagnosisReset = make<QWidget>(wgDiagDiagnosis, "wgDiagDiagnosisReset");
    fixHeight(wgDiagDiagnosisReset, 30);
    setPolicy(wgDiagDiagnosisReset, QSizePolicy::Preferred, QSizePolicy::Fixed);
    wgDiagDiagnosisResetLayout =
        layoutOf<QHBoxLayout>(wgDiagDiagnosisReset, "wgDiagDiagnosisResetLayout", 0);
    setMargins(wgDiagDiagnosisResetLayout, 0);
    btnDiagRefresh = make<QPushButton>(wgDiagDiagnosisReset, "btnDiagRefresh");
    // As the only item in the bar and with no alignment given, the button is centred by Qt: in a
    // bar 500 px wide it starts at (500 - 200) / 2 = 150. A second button or a spacer would move
    // it.
    fixWidth(btnDiagRefresh, 200);
    setPolicy(btnDiagRefresh, QSizePolicy::Fixed, QSizePolicy::Preferred);
    wgDiagDiagnosisResetLayout->addWidget(btnDiagRefresh);
    wgDiagDiagnosisLayout->addWidget(wgDiagDiagnosisReset, 4, 0, 1, 2);
}
