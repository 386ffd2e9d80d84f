// The Configuration page of the main form: vessel details, ship dimensions, NMEA baud rates,
// the advanced (transceiver) settings and the Program Device row. The fields are built
// empty; the view sets their limits, items and values.

#include "forms/FormBuilder.h"
#include "forms/TidesetForm.h"

using namespace FormBuilder;

namespace {

// A section of the page: Expanding/Expanding, its title strip above its content.
QWidget* makeSection(QWidget* poParent, const char* strName, QVBoxLayout** ppoLayout,
                     const char* strLayoutName)
{
    // The section is returned with an empty vertical layout and is not yet placed. The caller adds
    // the title strip first and the content second, and that order alone puts the title on top.
    QWidget* poSection = make<QWidget>(poParent, strName);
    setPolicy(poSection, QSizePolicy::Expanding, QSizePolicy::Expanding);
    QVBoxLayout* poLayout = layoutOf<QVBoxLayout>(poSection, strLayoutName, 0);
    setMargins(poLayout, kStyleMargin, 3, kStyleMargin, kStyleMargin);
    *ppoLayout = poLayout;
    // The caller places the section in the page grid, and it needs the layout from ppoLayout to
    // fill it, so that pointer must not be null.
    return poSection;
}

// Makes a text field of the common size, 250 x 30. cbbxCfgVesselType has the same size, so all
// four fields of the vessel details line up. Limits such as a maximum length are not set here.
QLineEdit* makeFieldEdit(QWidget* poParent, const char* strName)
{
    QLineEdit* poEdit = make<QLineEdit>(poParent, strName);
    fixSize(poEdit, 250, 30);
    setPolicy(poEdit, QSizePolicy::Preferred, QSizePolicy::Fixed);
    return poEdit;
}

// A dimension row: one-letter label, centred 100 x 30 spin box, unit.
void addDimensionRow(QGridLayout* poGrid, int iRow, QWidget* poParent, QLabel** ppoLetter,
                     const char* strLetterName, QSpinBox** ppoSpin, const char* strSpinName,
                     QLabel** ppoUnit, const char* strUnitName)
{
    QLabel* poLetter = make<QLabel>(poParent, strLetterName);
    fixWidth(poLetter, 15);
    QSpinBox* poSpin = make<QSpinBox>(poParent, strSpinName);
    // Only the size and the alignment are set, so the range is still Qt's default of 0 to 99. A
    // larger value set before the maximum is raised would be cut to 99, so the limits have to come
    // before the values.
    fixSize(poSpin, 100, 30);
    poSpin->setAlignment(Qt::AlignCenter);
    QLabel* poUnit = make<QLabel>(poParent, strUnitName);
    addGridRow(poGrid, iRow, poLetter, poSpin);
    // The unit goes into column 2, next to the letter and the spin box that addGridRow has put
    // into the same row. Letter and unit stay empty until retranslateConfigurationPage sets them.
    poGrid->addWidget(poUnit, iRow, 2, 1, 1);
    *ppoLetter = poLetter;
    *ppoSpin = poSpin;
    *ppoUnit = poUnit;
}

// The three lower baud-rate boxes: maximum height 30, size increment 0 x 30, base 0 x 0.
QComboBox* makeBaudRateBox(QWidget* poParent, const char* strName)
{
    QComboBox* poBox = make<QComboBox>(poParent, strName);
    setMaxSize(poBox, kUnbounded, 30);
    // Qt uses size increment and base size only when the user resizes a window. For a box inside a
    // layout, the maximum height of 30 set above is what counts.
    poBox->setSizeIncrement(QSize(0, 30));
    poBox->setBaseSize(QSize(0, 0));
    return poBox;
}

// Unlike makeBaudRateBox, this pins the height at 30 instead of only capping it, so the layout
// cannot squeeze the box. The width is left to the grid.
QComboBox* makeHeight30Box(QWidget* poParent, const char* strName)
{
    QComboBox* poBox = make<QComboBox>(poParent, strName);
    fixHeight(poBox, 30);
    return poBox;
}

} // namespace

// Lays the page out as a grid: vessel details and ship dimensions in row 0, baud rates and
// advanced settings in row 1, the Program Device row across both columns in row 2. setupPageStack
// calls it after creating tabMainConfiguration and before adding it to the stack.
void Ui_Tideset::setupConfigurationPage()
{
    tabMainConfigurationLayout =
        layoutOf<QGridLayout>(tabMainConfiguration, "tabMainConfigurationLayout", 6);
    wgConfiguration = make<QWidget>(tabMainConfiguration, "wgConfiguration");
    wgConfigurationLayout = layoutOf<QGridLayout>(wgConfiguration, "wgConfigurationLayout", 6);

    // Each of the four section functions takes wgConfiguration as parent and assigns the member
    // that the next line adds, so every call has to stay directly ahead of its addWidget.
    setupCfgVesselDetail();
    wgConfigurationLayout->addWidget(wgCfgVesselDetail, 0, 0, 1, 1);
    setupCfgShipDim();
    wgConfigurationLayout->addWidget(wgCfgShipDim, 0, 1, 1, 1);
    setupCfgNmeaBaudRate();
    wgConfigurationLayout->addWidget(wgCfgNmeaBaundRate, 1, 0, 1, 1);
    setupCfgAdvConfig();
    wgConfigurationLayout->addWidget(wgCfgAdvConfig, 1, 1, 1, 1);

    wgCfgProgramDev = make<QWidget>(wgConfiguration, "wgCfgProgramDev");
    fixHeight(wgCfgProgramDev, 30);
    setPolicy(wgCfgProgramDev, QSizePolicy::Preferred, QSizePolicy::Fixed);
    wgCfgProgramDevLayout = layoutOf<QHBoxLayout>(wgCfgProgramDev, "wgCfgProgramDevLayout", 0);
    setMargins(wgCfgProgramDevLayout, 0);
    btnCfgProgramDev = make<QPushButton>(wgCfgProgramDev, "btnCfgProgramDev");
    // 200 is a minimum, not a fixed width: with the Fixed policy the button keeps the width its
    // text asks for, so a longer translation still fits. Being narrower than the row and added
    // without an alignment, it is centred by the layout.
    setMinSize(btnCfgProgramDev, 200, 30);
    setPolicy(btnCfgProgramDev, QSizePolicy::Fixed, QSizePolicy::Fixed);
    wgCfgProgramDevLayout->addWidget(btnCfgProgramDev);
    wgConfigurationLayout->addWidget(wgCfgProgramDev, 2, 0, 1, 2);

    tabMainConfigurationLayout->addWidget(wgConfiguration, 0, 0, 1, 1);
}

// Builds the form rows for name, call sign, MMSI and vessel type. Captions are in column 0 and
// fields in column 2; column 1 between them only holds the stretch.
void Ui_Tideset::setupCfgVesselDetail()
{
    wgCfgVesselDetail = makeSection(wgConfiguration, "wgCfgVesselDetail",
                                    &wgCfgVesselDetailLayout, "wgCfgVesselDetailLayout");
    wgCfgVslDetailTitle = makeTitleStrip(wgCfgVesselDetail, "wgCfgVslDetailTitle",
                                         &wgCfgVslDetailTitleLayout, "wgCfgVslDetailTitleLayout",
                                         &lblCfgVesselDetailTitle, "lblCfgVesselDetailTitle");
    wgCfgVesselDetailLayout->addWidget(wgCfgVslDetailTitle);

    wgCfgVesselDetailSet = make<QWidget>(wgCfgVesselDetail, "wgCfgVesselDetailSet");
    wgCfgVesselDetailSetLayout =
        layoutOf<QGridLayout>(wgCfgVesselDetailSet, "wgCfgVesselDetailSetLayout", 6);
    // Short names for the two members just assigned; they own nothing and only keep the rows below
    // readable.
    QWidget* poSet = wgCfgVesselDetailSet;
    QGridLayout* poGrid = wgCfgVesselDetailSetLayout;

    lblCfgShipName = make<QLabel>(poSet, "lblCfgShipName");
    setPolicy(lblCfgShipName, QSizePolicy::Preferred, QSizePolicy::Preferred);
    edtCfgShipName = makeFieldEdit(poSet, "edtCfgShipName");
    edtCfgShipName->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    addGridRow(poGrid, 0, lblCfgShipName, edtCfgShipName, 2);

    lblCfgCallSign = make<QLabel>(poSet, "lblCfgCallSign");
    edtCfgCallSign = makeFieldEdit(poSet, "edtCfgCallSign");
    addGridRow(poGrid, 1, lblCfgCallSign, edtCfgCallSign, 2);

    // A grid cell takes one item here, so caption and help button are wrapped in a widget of their
    // own, which then stands in the caption column like the plain labels of the other rows.
    wgMmsi = make<QWidget>(poSet, "wgMmsi");
    setPolicy(wgMmsi, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgMmsiLayout = layoutOf<QHBoxLayout>(wgMmsi, "wgMmsiLayout", 6);
    setMargins(wgMmsiLayout, 0);
    loCfgMmsi = nestedLayout<QVBoxLayout>("loCfgMmsi", 6);
    lblCfgMmsi = make<QLabel>(wgMmsi, "lblCfgMmsi");
    // The Fixed policy stops the caption from growing, so that spare width does not open up inside
    // the label and push the help button away from the text.
    setPolicy(lblCfgMmsi, QSizePolicy::Fixed, QSizePolicy::Preferred);
    loCfgMmsi->addWidget(lblCfgMmsi);
    wgMmsiLayout->addLayout(loCfgMmsi);
    btnMmsiHelp = make<QToolButton>(wgMmsi, "btnMmsiHelp");
    fixSize(btnMmsiHelp, 16, 16);
    btnMmsiHelp->setCursor(QCursor(Qt::PointingHandCursor));
    wgMmsiLayout->addWidget(btnMmsiHelp);
    // The parent is poSet and not wgMmsi, because the field belongs to the outer grid; only
    // caption and help button live in the wrapper.
    edtCfgMmsi = makeFieldEdit(poSet, "edtCfgMmsi");
    addGridRow(poGrid, 2, wgMmsi, edtCfgMmsi, 2);
    wgCfgVesselDetailSetSpacer = hSpacer();
    // One spacer in row 2 is enough for all four rows, because a grid column has the same width in
    // every row. Column 1 takes up the slack and the fields stay at the far side.
    poGrid->addItem(wgCfgVesselDetailSetSpacer, 2, 1, 1, 1);

    lblCfgVesselType = make<QLabel>(poSet, "lblCfgVesselType");
    cbbxCfgVesselType = make<QComboBox>(poSet, "cbbxCfgVesselType");
    fixSize(cbbxCfgVesselType, 250, 30);
    setPolicy(cbbxCfgVesselType, QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGridRow(poGrid, 3, lblCfgVesselType, cbbxCfgVesselType, 2);

    wgCfgVesselDetailLayout->addWidget(wgCfgVesselDetailSet);
}

// Puts the ship drawing in column 0 and the four dimension rows in column 1 of a shared grid,
// below the section's title strip.
void Ui_Tideset::setupCfgShipDim()
{
    wgCfgShipDim = makeSection(wgConfiguration, "wgCfgShipDim", &wgCfgShipDimLayout,
                               "wgCfgShipDimLayout");
    wgCfgShipDimTitle = makeTitleStrip(wgCfgShipDim, "wgCfgShipDimTitle",
                                       &wgCfgShipDimTitleLayout, "wgCfgShipDimTitleLayout",
                                       &lblCFShipDimTitle, "lblCFShipDimTitle");
    wgCfgShipDimLayout->addWidget(wgCfgShipDimTitle);

    wgCfgVslDim = make<QWidget>(wgCfgShipDim, "wgCfgVslDim");
    wgCfgVslDimLayout = layoutOf<QGridLayout>(wgCfgVslDim, "wgCfgVslDimLayout", 6);
    imgCfgVslDim = make<QLabel>(wgCfgVslDim, "imgCfgVslDim");
    // The space for the drawing is reserved whether or not a picture is set. The rows beside it
    // fit into its height: four of 30 with three gaps of 6 make 4 x 30 + 3 x 6 = 138, below 150.
    fixSize(imgCfgVslDim, 270, 150);
    wgCfgVslDimLayout->addWidget(imgCfgVslDim, 0, 0, 1, 1);

    wgCfgVslDimValue = make<QWidget>(wgCfgVslDim, "wgCfgVslDimValue");
    wgCfgVslDimValueLayout =
        layoutOf<QGridLayout>(wgCfgVslDimValue, "wgCfgVslDimValueLayout", 6);
    setMargins(wgCfgVslDimValueLayout, kStyleMargin, 0, kStyleMargin, 0);
    QGridLayout* poGrid = wgCfgVslDimValueLayout;
    // Each call passes members and strings for one letter only. When a row is copied, all six
    // names have to change together, because a member passed twice would lose its first widget and
    // connectSlotsByName needs distinct object names.
    addDimensionRow(poGrid, 0, wgCfgVslDimValue, &lblCfgVslDimA, "lblCfgVslDimA",
                    &spbxCfgVslDimA, "spbxCfgVslDimA", &lblCfgVslDimAUnit, "lblCfgVslDimAUnit");
    addDimensionRow(poGrid, 1, wgCfgVslDimValue, &lblCfgVslDimB, "lblCfgVslDimB",
                    &spbxCfgVslDimB, "spbxCfgVslDimB", &lblCfgVslDimBUnit, "lblCfgVslDimBUnit");
    addDimensionRow(poGrid, 2, wgCfgVslDimValue, &lblCfgVslDimC, "lblCfgVslDimC",
                    &spbxCfgVslDimC, "spbxCfgVslDimC", &lblCfgVslDimCUnit, "lblCfgVslDimCUnit");
    addDimensionRow(poGrid, 3, wgCfgVslDimValue, &lblCfgVslDimD, "lblCfgVslDimD",
                    &spbxCfgVslDimD, "spbxCfgVslDimD", &lblCfgVslDimDUnit, "lblCfgVslDimDUnit");
    wgCfgVslDimLayout->addWidget(wgCfgVslDimValue, 0, 1, 1, 1);

    wgCfgShipDimLayout->addWidget(wgCfgVslDim);
}

// Builds one row each for input and output of the two NMEA ports. Member and object names here use
// both "Baund" and "Baud"; each string repeats the spelling of its member, and searching for only
// one spelling misses some of them.
void Ui_Tideset::setupCfgNmeaBaudRate()
{
    wgCfgNmeaBaundRate = makeSection(wgConfiguration, "wgCfgNmeaBaundRate",
                                     &wgCfgNmeaBaundRateLayout, "wgCfgNmeaBaundRateLayout");
    wgCfgNmeaBaudRateTitle = makeTitleStrip(
        wgCfgNmeaBaundRate, "wgCfgNmeaBaudRateTitle", &wgCfgNmeaBaudRateTitleLayout,
        "wgCfgNmeaBaudRateTitleLayout", &lblCfgNmeaBaundRateTitle, "lblCfgNmeaBaundRateTitle");
    wgCfgNmeaBaundRateLayout->addWidget(wgCfgNmeaBaudRateTitle);

    wgCfgNmeaBaundRateSet = make<QWidget>(wgCfgNmeaBaundRate, "wgCfgNmeaBaundRateSet");
    wgCfgNmeaBaundRateSetLayout =
        layoutOf<QGridLayout>(wgCfgNmeaBaundRateSet, "wgCfgNmeaBaundRateSetLayout", 6);
    QWidget* poSet = wgCfgNmeaBaundRateSet;
    QGridLayout* poGrid = wgCfgNmeaBaundRateSetLayout;

    lblCfgNmea1Input = make<QLabel>(poSet, "lblCfgNmea1Input");
    setPolicy(lblCfgNmea1Input, QSizePolicy::Preferred, QSizePolicy::Preferred);
    // This box has a fixed height, the three below only a maximum, so under a tight layout they
    // can become lower than this one. All four are built without items.
    cbbxCfgNmea1Input = makeHeight30Box(poSet, "cbbxCfgNmea1Input");
    addGridRow(poGrid, 0, lblCfgNmea1Input, cbbxCfgNmea1Input);
    lblCfgNmea1Output = make<QLabel>(poSet, "lblCfgNmea1Output");
    cbbxCfgNmea1Output = makeBaudRateBox(poSet, "cbbxCfgNmea1Output");
    addGridRow(poGrid, 1, lblCfgNmea1Output, cbbxCfgNmea1Output);
    lblCfgNmea2Input = make<QLabel>(poSet, "lblCfgNmea2Input");
    cbbxCfgNmea2Input = makeBaudRateBox(poSet, "cbbxCfgNmea2Input");
    addGridRow(poGrid, 2, lblCfgNmea2Input, cbbxCfgNmea2Input);
    lblCfgNmea2Output = make<QLabel>(poSet, "lblCfgNmea2Output");
    cbbxCfgNmea2Output = makeBaudRateBox(poSet, "cbbxCfgNmea2Output");
    addGridRow(poGrid, 3, lblCfgNmea2Output, cbbxCfgNmea2Output);

    wgCfgNmeaBaundRateLayout->addWidget(wgCfgNmeaBaundRateSet);
}

// Builds the section whose title strip also carries a button, with the transceiver settings
// underneath. makeTitleStrip has to run first, since the spacer and the button are appended to the
// layout it hands back.
void Ui_Tideset::setupCfgAdvConfig()
{
    wgCfgAdvConfig = makeSection(wgConfiguration, "wgCfgAdvConfig", &wgCfgAdvConfigLayout,
                                 "wgCfgAdvConfigLayout");
    wgCfgAdvConfigTitle = makeTitleStrip(wgCfgAdvConfig, "wgCfgAdvConfigTitle",
                                         &wgCfgAdvConfigTitleLayout, "wgCfgAdvConfigTitleLayout",
                                         &lblCfgAdvancedConfTitle, "lblCfgAdvancedConfTitle");
    // The spacer is added after the strip's own content and before the button, so it pushes the
    // button to the far end of the strip.
    wgCfgAdvConfigTitleSpacer = hSpacer();
    wgCfgAdvConfigTitleLayout->addItem(wgCfgAdvConfigTitleSpacer);
    // A layout around a single button serves to give it margins inside the strip without changing
    // the margins of the strip itself. It is no widget, so the button's parent is the strip,
    // wgCfgAdvConfigTitle.
    loCfgAdvConfig = nestedLayout<QGridLayout>("loCfgAdvConfig", 6);
    setMargins(loCfgAdvConfig, 9, 2, 9, 2);
    btnCfgAdvancedConfDisp = make<QPushButton>(wgCfgAdvConfigTitle, "btnCfgAdvancedConfDisp");
    fixWidth(btnCfgAdvancedConfDisp, 80);
    // With the width held at 80, the Expanding height lets the button fill the strip up to the
    // margins of loCfgAdvConfig.
    setPolicy(btnCfgAdvancedConfDisp, QSizePolicy::Fixed, QSizePolicy::Expanding);
    loCfgAdvConfig->addWidget(btnCfgAdvancedConfDisp, 0, 0, 1, 1);
    wgCfgAdvConfigTitleLayout->addLayout(loCfgAdvConfig);
    wgCfgAdvConfigLayout->addWidget(wgCfgAdvConfigTitle);

    // All transceiver rows share this one container, so hiding or showing it affects them together
    // and leaves the title strip with its button in place.
    wgCfgTransceiver = make<QWidget>(wgCfgAdvConfig, "wgCfgTransceiver");
    setPolicy(wgCfgTransceiver, QSizePolicy::Expanding, QSizePolicy::Expanding);
    wgCfgTransceiverLayout = layoutOf<QGridLayout>(wgCfgTransceiver, "wgCfgTransceiverLayout", 6);
    QWidget* poSet = wgCfgTransceiver;
    QGridLayout* poGrid = wgCfgTransceiverLayout;

    lblCfgTransceiver = make<QLabel>(poSet, "lblCfgTransceiver");
    fixHeight(lblCfgTransceiver, 20);
    setPolicy(lblCfgTransceiver, QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The heading spans both columns of row 0; the settings therefore start in row 1, with
    // captions and boxes side by side.
    poGrid->addWidget(lblCfgTransceiver, 0, 0, 1, 2);
    lblCfgDscMonitoring = make<QLabel>(poSet, "lblCfgDscMonitoring");
    cbbxCfgDscMonitoring = makeHeight30Box(poSet, "cbbxCfgDscMonitoring");
    addGridRow(poGrid, 1, lblCfgDscMonitoring, cbbxCfgDscMonitoring);
    lblCfgGpsUpdateRate = make<QLabel>(poSet, "lblCfgGpsUpdateRate");
    cbbxCfgGpsUpdateRate = makeHeight30Box(poSet, "cbbxCfgGpsUpdateRate");
    // Qt shows ten entries by default; this lets a list of eleven open without scrolling. Styles
    // that show the list as a popup menu ignore the setting for boxes that cannot be edited.
    cbbxCfgGpsUpdateRate->setMaxVisibleItems(11);
    addGridRow(poGrid, 2, lblCfgGpsUpdateRate, cbbxCfgGpsUpdateRate);
    lblCfgGpsMode = make<QLabel>(poSet, "lblCfgGpsMode");
    cbbxCfgGpsMode = makeHeight30Box(poSet, "cbbxCfgGpsMode");
    addGridRow(poGrid, 3, lblCfgGpsMode, cbbxCfgGpsMode);
    lblCfgAlrSentence = make<QLabel>(poSet, "lblCfgAlrSentence");
    cbbxCfgAlrSentence = makeHeight30Box(poSet, "cbbxCfgAlrSentence");
    addGridRow(poGrid, 4, lblCfgAlrSentence, cbbxCfgAlrSentence);

    // Added after the title strip, so the settings appear below it in the section's vertical
    // layout.
    wgCfgAdvConfigLayout->addWidget(wgCfgTransceiver);
}
