// The Home page of the main form: five summary panels in wgMainHome, which the view later
// moves into the content area.

#include "forms/FormBuilder.h"
#include "forms/TidesetForm.h"

using namespace FormBuilder;

namespace {

// A panel's title: the 250 x 30 title button at the left, a spacer after it.
QWidget* makePanelTitle(QWidget* poPanel, const char* strName, QHBoxLayout** ppoLayout,
                        const char* strLayoutName, QPushButton** ppoButton,
                        const char* strButtonName, QSpacerItem** ppoSpacer)
{
    QWidget* poTitle = make<QWidget>(poPanel, strName);
    QHBoxLayout* poLayout = layoutOf<QHBoxLayout>(poTitle, strLayoutName, 0);
    setMargins(poLayout, 0);
    QPushButton* poButton = make<QPushButton>(poTitle, strButtonName);
    fixSize(poButton, 250, 30);
    setPolicy(poButton, QSizePolicy::Fixed, QSizePolicy::Fixed);
    poLayout->addWidget(poButton);
    // Spare width goes to this spacer, which holds the button at the left. Without it Qt would
    // centre the lone button: in a title 450 px wide it would start at 100. The layout owns the
    // spacer once addItem has taken it, so the pointer handed back must not be used to delete it.
    QSpacerItem* poSpacer = hSpacer();
    poLayout->addItem(poSpacer);
    *ppoLayout = poLayout;
    *ppoButton = poButton;
    *ppoSpacer = poSpacer;
    return poTitle;
}

// A panel widget: pointing-hand cursor; its layout gets spacing 6 and margins 0, 0, 0, 3.
template <class L>
QWidget* makePanel(QWidget* poParent, const char* strName, L** ppoLayout,
                   const char* strLayoutName, int iStretch)
{
    // L is deduced from the member whose address is passed, so the panel gets the layout type its
    // member declares, and the caller must use an addWidget form that fits it. iStretch goes to
    // both directions: panels with 1 take the spare room of the page, the Wi-Fi panel with 0
    // leaves it to them.
    QWidget* poPanel = make<QWidget>(poParent, strName);
    setPolicy(poPanel, QSizePolicy::Preferred, QSizePolicy::Preferred, iStretch, iStretch);
    poPanel->setCursor(QCursor(Qt::PointingHandCursor));
    L* poLayout = layoutOf<L>(poPanel, strLayoutName, 6);
    setMargins(poLayout, 0, 0, 0, 3);
    *ppoLayout = poLayout;
    return poPanel;
}

// A panel's content widget (Expanding/Expanding), margins default, 6, default, 0.
template <class L>
QWidget* makePanelContent(QWidget* poPanel, const char* strName, L** ppoLayout,
                          const char* strLayoutName)
{
    QWidget* poContent = make<QWidget>(poPanel, strName);
    setPolicy(poContent, QSizePolicy::Expanding, QSizePolicy::Expanding);
    L* poLayout = layoutOf<L>(poContent, strLayoutName, 6);
    setMargins(poLayout, kStyleMargin, 6, kStyleMargin, 0);
    *ppoLayout = poLayout;
    return poContent;
}

// Makes the last line of four of the five panels; the Wi-Fi panel has none. Its height is fixed,
// so spare height stays with what is above it.
QLabel* makeMoreLabel(QWidget* poParent, const char* strName)
{
    QLabel* poLabel = make<QLabel>(poParent, strName);
    fixHeight(poLabel, 20);
    setPolicy(poLabel, QSizePolicy::Preferred, QSizePolicy::Fixed);
    poLabel->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return poLabel;
}

} // namespace

// Creates wgMainHome before calling the five panel methods, because they use it as parent. Each of
// them stores its panel in a member, so it has to run before the addWidget that places that panel.
// The result is a 2 x 2 block with the Wi-Fi panel across both columns below it.
void Ui_Tideset::setupHomePage()
{
    // This spacing and these margins belong to the tab page. They stay behind when wgMainHome is
    // moved, while wgMainHomeLayout goes with its widget, so only the latter's margins count in
    // the height sum below.
    tabMainHomeLayout = layoutOf<QGridLayout>(tabMainHome, "tabMainHomeLayout", 15);
    setMargins(tabMainHomeLayout, 15);
    wgMainHome = make<QWidget>(tabMainHome, "wgMainHome");
    // Top and bottom margins trimmed from 11 to 4: the five panels need 646 px with them,
    // and the content area of the 720-pixel window offers 632.
    wgMainHomeLayout = layoutOf<QGridLayout>(wgMainHome, "wgMainHomeLayout", 6);
    // Going from 11 to 4 at top and bottom saves 2 x 7 = 14 px, and 646 - 14 = 632 is exactly the
    // height on offer. Nothing is left over, so a change that adds even 1 px to the height of a
    // panel row no longer fits.
    setMargins(wgMainHomeLayout, 11, 4, 11, 4);

    setupHomeConfigurationPanel();
    wgMainHomeLayout->addWidget(wgHomeConfiguration, 0, 0, 1, 1);
    setupHomeDiagnosticsPanel();
    wgMainHomeLayout->addWidget(wgHomeDiagnostics, 0, 1, 1, 1);
    setupHomeGpsStatusPanel();
    wgMainHomeLayout->addWidget(wgHomeGPSStatus, 1, 0, 1, 1);
    setupHomeOtherVesselsPanel();
    wgMainHomeLayout->addWidget(wgHomeOtherVessels, 1, 1, 1, 1);
    setupHomeWiFiPanel();
    wgMainHomeLayout->addWidget(wgHomeWiFi, 2, 0, 1, 2);

    tabMainHomeLayout->addWidget(wgMainHome, 0, 0, 1, 2);
}

void Ui_Tideset::setupHomeConfigurationPanel()
{
    wgHomeConfiguration = makePanel(wgMainHome, "wgHomeConfiguration",
                                    &wgHomeConfigurationLayout, "wgHomeConfigurationLayout", 1);
    wgHomeConfigurationTitle = makePanelTitle(
        wgHomeConfiguration, "wgHomeConfigurationTitle", &wgHomeConfigurationTitleLayout,
        "wgHomeConfigurationTitleLayout", &btnHomeConfiguration, "btnHomeConfiguration",
        &wgHomeConfigurationTitleSpacer);
    wgHomeConfigurationLayout->addWidget(wgHomeConfigurationTitle, 0, 0, 1, 2);

    wgHomeConfigurationSet =
        makePanelContent(wgHomeConfiguration, "wgHomeConfigurationSet",
                         &wgHomeConfigurationSetLayout, "wgHomeConfigurationSetLayout");
    QWidget* poSet = wgHomeConfigurationSet;

    lblHomeShipNameTitle = make<QLabel>(poSet, "lblHomeShipNameTitle");
    setPolicy(lblHomeShipNameTitle, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblHomeShipName = makeValueLabel(poSet, "lblHomeShipName");
    // Set after makeValueLabel so that this policy is the one that holds. Vertical Fixed keeps the
    // label at its own height and leaves spare height to the spacer in row 4.
    setPolicy(lblHomeShipName, QSizePolicy::Preferred, QSizePolicy::Fixed);
    addGridRow(wgHomeConfigurationSetLayout, 0, lblHomeShipNameTitle, lblHomeShipName);

    lblHomeCallSignTitle = make<QLabel>(poSet, "lblHomeCallSignTitle");
    lblHomeCallSign = makeValueLabel(poSet, "lblHomeCallSign");
    setPolicy(lblHomeCallSign, QSizePolicy::Preferred, QSizePolicy::Fixed);
    addGridRow(wgHomeConfigurationSetLayout, 1, lblHomeCallSignTitle, lblHomeCallSign);

    // The title of row 2 is wrapped in a widget, with a spacer behind the label, where the other
    // rows use a bare label. Margins of 0 keep it in line with them. Only the title goes inside:
    // lblHomeMmsi is created under poSet because it is the second cell of the row.
    wgHomeMmsi = make<QWidget>(poSet, "wgHomeMmsi");
    setPolicy(wgHomeMmsi, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgHomeMmsiLayout = layoutOf<QHBoxLayout>(wgHomeMmsi, "wgHomeMmsiLayout", 6);
    setMargins(wgHomeMmsiLayout, 0);
    lblHomeMmsiTitle = make<QLabel>(wgHomeMmsi, "lblHomeMmsiTitle");
    setPolicy(lblHomeMmsiTitle, QSizePolicy::Fixed, QSizePolicy::Preferred);
    wgHomeMmsiLayout->addWidget(lblHomeMmsiTitle);
    wgHomeMmsiSpacer = hSpacer();
    wgHomeMmsiLayout->addItem(wgHomeMmsiSpacer);
    lblHomeMmsi = makeValueLabel(poSet, "lblHomeMmsi");
    setPolicy(lblHomeMmsi, QSizePolicy::Preferred, QSizePolicy::Fixed);
    addGridRow(wgHomeConfigurationSetLayout, 2, wgHomeMmsi, lblHomeMmsi);

    lblHomeVslTypeTitle = make<QLabel>(poSet, "lblHomeVslTypeTitle");
    lblHomeVesselType = makeValueLabel(poSet, "lblHomeVesselType");
    addGridRow(wgHomeConfigurationSetLayout, 3, lblHomeVslTypeTitle, lblHomeVesselType);

    // The spacer in row 4 pushes the closing label in row 5 to the bottom. Row numbers are given
    // by hand: a fifth value would take row 4, so spacer and label must then move to 5 and 6, or
    // the items would lie over each other in one cell.
    wgHomeConfigurationSetSpacer = vSpacer(20, 0);
    wgHomeConfigurationSetLayout->addItem(wgHomeConfigurationSetSpacer, 4, 0, 1, 2);
    lblHomeConfigurationMore = makeMoreLabel(poSet, "lblHomeConfigurationMore");
    wgHomeConfigurationSetLayout->addWidget(lblHomeConfigurationMore, 5, 0, 1, 2);

    wgHomeConfigurationLayout->addWidget(wgHomeConfigurationSet, 1, 0, 1, 2);
}

void Ui_Tideset::setupHomeDiagnosticsPanel()
{
    wgHomeDiagnostics = makePanel(wgMainHome, "wgHomeDiagnostics", &wgHomeDiagnosticsLayout,
                                  "wgHomeDiagnosticsLayout", 1);
    wgHomeDiagnosticsTitle = makePanelTitle(
        wgHomeDiagnostics, "wgHomeDiagnosticsTitle", &wgHomeDiagnosticsTitleLayout,
        "wgHomeDiagnosticsTitleLayout", &btnHomeDiagnostics, "btnHomeDiagnostics",
        &wgHomeDiagnosticsTitleSpacer);
    // No cell is given, so the order of the calls decides: the title has to be added here, before
    // the content at the end of the method.
    wgHomeDiagnosticsLayout->addWidget(wgHomeDiagnosticsTitle);

    wgHomeDiagnosticsSet = makePanelContent(wgHomeDiagnostics, "wgHomeDiagnosticsSet",
                                            &wgHomeDiagnosticsSetLayout,
                                            "wgHomeDiagnosticsSetLayout");
    QWidget* poSet = wgHomeDiagnosticsSet;

    lblHomeProductSN = make<QLabel>(poSet, "lblHomeProductSN");
    setPolicy(lblHomeProductSN, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblHomeProductSNValue = makeValueLabel(poSet, "lblHomeProductSNValue");
    addGridRow(wgHomeDiagnosticsSetLayout, 0, lblHomeProductSN, lblHomeProductSNValue);
    lblHomeProductFV = make<QLabel>(poSet, "lblHomeProductFV");
    lblHomeProductFVValue = makeValueLabel(poSet, "lblHomeProductFVValue");
    addGridRow(wgHomeDiagnosticsSetLayout, 1, lblHomeProductFV, lblHomeProductFVValue);
    lblHomeVSWR = make<QLabel>(poSet, "lblHomeVSWR");
    lblHomeVSWRValue = makeValueLabel(poSet, "lblHomeVSWRValue");
    addGridRow(wgHomeDiagnosticsSetLayout, 2, lblHomeVSWR, lblHomeVSWRValue);

    wgHomeDiagnosticsSetSpacer = vSpacer(20, 0);
    wgHomeDiagnosticsSetLayout->addItem(wgHomeDiagnosticsSetSpacer, 3, 0, 1, 2);
    lblHomeDiagnosticsMore = makeMoreLabel(poSet, "lblHomeDiagnosticsMore");
    wgHomeDiagnosticsSetLayout->addWidget(lblHomeDiagnosticsMore, 4, 0, 1, 2);

    wgHomeDiagnosticsLayout->addWidget(wgHomeDiagnosticsSet);
}

void Ui_Tideset::setupHomeGpsStatusPanel()
{
    wgHomeGPSStatus = makePanel(wgMainHome, "wgHomeGPSStatus", &wgHomeGPSStatusLayout,
                                "wgHomeGPSStatusLayout", 1);
    wgHomeGPSStatusTitle = makePanelTitle(
        wgHomeGPSStatus, "wgHomeGPSStatusTitle", &wgHomeGPSStatusTitleLayout,
        "wgHomeGPSStatusTitleLayout", &btnHomeSatelliteStatus, "btnHomeSatelliteStatus",
        &wgHomeGPSStatusTitleSpacer);
    wgHomeGPSStatusLayout->addWidget(wgHomeGPSStatusTitle);

    wgHomeGPSStatusMap = makePanelContent(wgHomeGPSStatus, "wgHomeGPSStatusMap",
                                          &wgHomeGPSStatusMapLayout, "wgHomeGPSStatusMapLayout");
    // Equal spacers in columns 0 and 2 centre the map in column 1. The closing label spans all
    // three columns, so its text reaches the right edge of the panel content and not just that of
    // the map.
    wgHomeGPSStatusMapSpacerLeft = hSpacer();
    wgHomeGPSStatusMapLayout->addItem(wgHomeGPSStatusMapSpacerLeft, 0, 0, 1, 1);
    gpvwHomeSatelliteMap = make<QGraphicsView>(wgHomeGPSStatusMap, "gpvwHomeSatelliteMap");
    setPolicy(gpvwHomeSatelliteMap, QSizePolicy::Preferred, QSizePolicy::Preferred, 0, 1);
    // The map makes up most of this panel's height: title 30, gap 6, top margin 6, map 250, gap 6,
    // closing label 20 and bottom margin 3 come to 321 px, about half of the 632 available.
    fixSize(gpvwHomeSatelliteMap, 250, 250);
    gpvwHomeSatelliteMap->setSizeIncrement(QSize(0, 0));
    wgHomeGPSStatusMapLayout->addWidget(gpvwHomeSatelliteMap, 0, 1, 1, 1);
    wgHomeGPSStatusMapSpacerRight = hSpacer();
    wgHomeGPSStatusMapLayout->addItem(wgHomeGPSStatusMapSpacerRight, 0, 2, 1, 1);
    lblHomeGPSStatusMore = makeMoreLabel(wgHomeGPSStatusMap, "lblHomeGPSStatusMore");
    wgHomeGPSStatusMapLayout->addWidget(lblHomeGPSStatusMore, 1, 0, 1, 3);

    wgHomeGPSStatusLayout->addWidget(wgHomeGPSStatusMap);
}

void Ui_Tideset::setupHomeOtherVesselsPanel()
{
    wgHomeOtherVessels = makePanel(wgMainHome, "wgHomeOtherVessels", &wgHomeOtherVesselsLayout,
                                   "wgHomeOtherVesselsLayout", 1);
    // Title and content of this panel carry SerialData in their names, while the panel, its button
    // and its table carry OtherVessels; they all belong together.
    wgHomeSerialDataTitle = makePanelTitle(
        wgHomeOtherVessels, "wgHomeSerialDataTitle", &wgHomeSerialDataTitleLayout,
        "wgHomeSerialDataTitleLayout", &btnHomeOtherVessels, "btnHomeOtherVessels",
        &wgHomeSerialDataTitleSpacer);
    wgHomeOtherVesselsLayout->addWidget(wgHomeSerialDataTitle);

    wgHomeSerialDataSet = makePanelContent(wgHomeOtherVessels, "wgHomeSerialDataSet",
                                           &wgHomeSerialDataSetLayout,
                                           "wgHomeSerialDataSetLayout");
    tbvwHomeOtherVessels = make<QTableView>(wgHomeSerialDataSet, "tbvwHomeOtherVessels");
    hideTableHeaders(tbvwHomeOtherVessels);
    wgHomeSerialDataSetLayout->addWidget(tbvwHomeOtherVessels);
    lblHomeOtherVesselsMore = makeMoreLabel(wgHomeSerialDataSet, "lblHomeOtherVesselsMore");
    wgHomeSerialDataSetLayout->addWidget(lblHomeOtherVesselsMore);

    wgHomeOtherVesselsLayout->addWidget(wgHomeSerialDataSet);
}

void Ui_Tideset::setupHomeWiFiPanel()
{
    // Stretch 0 keeps this panel near the height it needs, while the two rows above, with stretch
    // 1, share what is spare. Its content is a single line of four labels, placed in the order
    // they are added.
    wgHomeWiFi = makePanel(wgMainHome, "wgHomeWiFi", &wgHomeWiFiLayout, "wgHomeWiFiLayout", 0);
    wgHomeWiFiTitle = makePanelTitle(wgHomeWiFi, "wgHomeWiFiTitle", &wgHomeWiFiTitleLayout,
                                     "wgHomeWiFiTitleLayout", &btnHomeWiFi, "btnHomeWiFi",
                                     &wgHomeWiFiTitleSpacer);
    wgHomeWiFiLayout->addWidget(wgHomeWiFiTitle);

    wgHomeWiFiSet = make<QWidget>(wgHomeWiFi, "wgHomeWiFiSet");
    setPolicy(wgHomeWiFiSet, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Built directly and not with makePanelContent, so the margins stay as layoutOf leaves them,
    // without the 6 at the top and 0 at the bottom that the other panels use.
    wgHomeWiFiSetLayout = layoutOf<QHBoxLayout>(wgHomeWiFiSet, "wgHomeWiFiSetLayout", 6);

    lblHomeWiFiTitleStatus = make<QLabel>(wgHomeWiFiSet, "lblHomeWiFiTitleStatus");
    fixHeight(lblHomeWiFiTitleStatus, 20);
    setPolicy(lblHomeWiFiTitleStatus, QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblHomeWiFiTitleStatus->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    wgHomeWiFiSetLayout->addWidget(lblHomeWiFiTitleStatus);
    lblHomeWiFiModeValue = make<QLabel>(wgHomeWiFiSet, "lblHomeWiFiModeValue");
    wgHomeWiFiSetLayout->addWidget(lblHomeWiFiModeValue);
    lblHomeWiFiFirmwareVerTitle = make<QLabel>(wgHomeWiFiSet, "lblHomeWiFiFirmwareVerTitle");
    wgHomeWiFiSetLayout->addWidget(lblHomeWiFiFirmwareVerTitle);
    lblHomeWiFiFirmwareVerValue = make<QLabel>(wgHomeWiFiSet, "lblHomeWiFiFirmwareVerValue");
    wgHomeWiFiSetLayout->addWidget(lblHomeWiFiFirmwareVerValue);

    wgHomeWiFiLayout->addWidget(wgHomeWiFiSet);
}
