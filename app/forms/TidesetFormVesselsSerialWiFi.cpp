// The Other Vessels, Serial Data and Wi-Fi pages of the main form.

#include <QFont>

#include "forms/FormBuilder.h"
#include "forms/TidesetForm.h"

using namespace FormBuilder;

namespace {

// An empty 10 x 10 separator of the Wi-Fi status strip.
QWidget* makeSeparator(QWidget* poParent, const char* strName)
{
    // The fixed size and the Fixed policy together keep the gap at 10 pixels, so spare width in
    // the strip goes to the columns around it.
    QWidget* poSeparator = make<QWidget>(poParent, strName);
    fixSize(poSeparator, 10, 10);
    setPolicy(poSeparator, QSizePolicy::Fixed, QSizePolicy::Fixed);
    return poSeparator;
}

// A status value: a placeholder aligned left and vertically centred.
QLabel* makeStatusValue(QWidget* poParent, const char* strName, bool bLeftToRight)
{
    // With bLeftToRight set, the label stops following its parent's direction: AlignLeft then
    // stays on the left even in a right-to-left application, where Qt would mirror it. Without the
    // flag the direction is inherited.
    QLabel* poLabel = make<QLabel>(poParent, strName);
    if (bLeftToRight)
        poLabel->setLayoutDirection(Qt::LeftToRight);
    // Qt gives AlignLeading the same value as AlignLeft, so the two act as one flag. AlignVCenter
    // has to be named as well, because setAlignment replaces the whole alignment of the label.
    poLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    return poLabel;
}

// An access-point field: fixed 200 x 30, Preferred/Fixed, aligned left, vertically centred.
QLineEdit* makeWiFiEdit(QWidget* poParent, const char* strName)
{
    QLineEdit* poEdit = make<QLineEdit>(poParent, strName);
    // The password box and the channel list in setupWiFiConfiguration are not built here and
    // repeat the 200 and the 30 themselves, so a change of size has to be made there too.
    fixSize(poEdit, 200, 30);
    setPolicy(poEdit, QSizePolicy::Preferred, QSizePolicy::Fixed);
    poEdit->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    return poEdit;
}

// Makes the caption of one settings row. Preferred in both directions starts from the size of the
// text and still lets the grid stretch or squeeze the label with its row.
QLabel* makeSettingLabel(QWidget* poParent, const char* strName)
{
    QLabel* poLabel = make<QLabel>(poParent, strName);
    setPolicy(poLabel, QSizePolicy::Preferred, QSizePolicy::Preferred);
    return poLabel;
}

// Makes a button pinned to the given size, whatever its text: a longer translation does not widen
// it. Buttons that must grow with their text are built with setMinSize instead, as
// btnWiFiModeProgramDev is.
QPushButton* makeFixedButton(QWidget* poParent, const char* strName, int iWidth, int iHeight)
{
    QPushButton* poButton = make<QPushButton>(poParent, strName);
    fixSize(poButton, iWidth, iHeight);
    setPolicy(poButton, QSizePolicy::Fixed, QSizePolicy::Fixed);
    return poButton;
}

} // namespace

// Fills the page with one framed table. The tab widget tabMainOtherVessels has to exist before the
// call, since it becomes the parent of what is built here. The table gets no model at this point,
// so it has no rows or columns yet.
void Ui_Tideset::setupOtherVesselsPage()
{
    tabMainOtherVesselsLayout =
        layoutOf<QGridLayout>(tabMainOtherVessels, "tabMainOtherVesselsLayout", 6);
    wgOtherVessels = make<QWidget>(tabMainOtherVessels, "wgOtherVessels");
    // The width may not fall below 255. A height of 0 sets no limit of its own, which leaves the
    // lower bound to what the layout inside needs.
    setMinSize(wgOtherVessels, 255, 0);
    setPolicy(wgOtherVessels, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgOtherVesselsLayout = layoutOf<QGridLayout>(wgOtherVessels, "wgOtherVesselsLayout", 6);
    // These calls come after layoutOf so that their values are the ones that stand: no gap between
    // columns, 6 between rows.
    wgOtherVesselsLayout->setHorizontalSpacing(0);
    wgOtherVesselsLayout->setVerticalSpacing(6);
    setMargins(wgOtherVesselsLayout, 2);
    tbvwOtherVessels = make<QTableView>(wgOtherVessels, "tbvwOtherVessels");
    hideTableHeaders(tbvwOtherVessels);
    // The table starts at column 1 and spans two columns; column 0 is left without an item.
    wgOtherVesselsLayout->addWidget(tbvwOtherVessels, 0, 1, 1, 2);
    tabMainOtherVesselsLayout->addWidget(wgOtherVessels, 0, 0, 1, 1);
}

// Stacks three strips in one vertical box: recording, log, command line. The order of the
// addWidget calls on wgSerialDataLayout is the order on screen from top to bottom.
// tabMainSerialData must exist beforehand.
void Ui_Tideset::setupSerialDataPage()
{
    tabMainSerialDataLayout =
        layoutOf<QGridLayout>(tabMainSerialData, "tabMainSerialDataLayout", 6);
    wgSerialData = make<QWidget>(tabMainSerialData, "wgSerialData");
    wgSerialDataLayout = layoutOf<QVBoxLayout>(wgSerialData, "wgSerialDataLayout", 0);
    setMargins(wgSerialDataLayout, 0);

    // The record-to-file strip, which the view hides.
    wgMsgRecord = make<QWidget>(wgSerialData, "wgMsgRecord");
    setPolicy(wgMsgRecord, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgMsgRecordLayout = layoutOf<QHBoxLayout>(wgMsgRecord, "wgMsgRecordLayout", 9);
    // The recording, log and command strips share the 20 on the left and the 9 on the right, which
    // keeps their edges in line; the top margin differs (9, 14 and 3). Change the side values in
    // all three together.
    setMargins(wgMsgRecordLayout, 20, 9, 9, 9);
    lblMsgRecordTitle = make<QLabel>(wgMsgRecord, "lblMsgRecordTitle");
    wgMsgRecordLayout->addWidget(lblMsgRecordTitle);
    edtMsgRecordPath = make<QLineEdit>(wgMsgRecord, "edtMsgRecordPath");
    // Matches the height of the 80 x 25 Browse button beside it. The width stays free, so the path
    // takes what the title and the button leave.
    fixHeight(edtMsgRecordPath, 25);
    wgMsgRecordLayout->addWidget(edtMsgRecordPath);
    btnMsgRecordBrowse = makeFixedButton(wgMsgRecord, "btnMsgRecordBrowse", 80, 25);
    wgMsgRecordLayout->addWidget(btnMsgRecordBrowse);
    // A nested layout starts without a parent; addLayout below hands it to the strip's layout,
    // which then owns it. This method puts no item into it.
    loMsgRecord = nestedLayout<QHBoxLayout>("loMsgRecord", 6);
    setMargins(loMsgRecord, 6, 0, 6, 0);
    wgMsgRecordLayout->addLayout(loMsgRecord);
    wgSerialDataLayout->addWidget(wgMsgRecord);

    // The log: the button column beside the display.
    wgSerialRx = make<QWidget>(wgSerialData, "wgSerialRx");
    wgSerialRxLayout = layoutOf<QHBoxLayout>(wgSerialRx, "wgSerialRxLayout", 6);
    setMargins(wgSerialRxLayout, 20, 14, 9, 9);
    wgSerialRxControl = make<QWidget>(wgSerialRx, "wgSerialRxControl");
    wgSerialRxControlLayout =
        layoutOf<QVBoxLayout>(wgSerialRxControl, "wgSerialRxControlLayout", 10);
    setMargins(wgSerialRxControlLayout, 0);
    loEnableLog = nestedLayout<QHBoxLayout>("loEnableLog", 6);
    // The button is a child of the column widget, not of loEnableLog: a layout only arranges
    // widgets and cannot be their parent.
    btnEnableLog = make<QPushButton>(wgSerialRxControl, "btnEnableLog");
    fixSize(btnEnableLog, 120, 40);
    loEnableLog->addWidget(btnEnableLog);
    wgSerialRxControlLayout->addLayout(loEnableLog);
    btnClearLog = makeFixedButton(wgSerialRxControl, "btnClearLog", 120, 40);
    wgSerialRxControlLayout->addWidget(btnClearLog);
    // Placed between Clear and Save, so the first two buttons stay at the top of the column and
    // Save goes to its foot. addItem passes ownership to the layout, so the member must not be
    // deleted separately.
    wgSerialRxControlSpacer = vSpacer();
    wgSerialRxControlLayout->addItem(wgSerialRxControlSpacer);
    btnSaveToFile = make<QPushButton>(wgSerialRxControl, "btnSaveToFile");
    fixSize(btnSaveToFile, 120, 40);
    wgSerialRxControlLayout->addWidget(btnSaveToFile);
    wgSerialRxLayout->addWidget(wgSerialRxControl);
    // A QTextBrowser is read-only by default: the user can select and copy the log but not type
    // into it. It is added after the button column, which puts it on the right.
    txbwSerialRx = make<QTextBrowser>(wgSerialRx, "txbwSerialRx");
    txbwSerialRx->setInputMethodHints(Qt::ImhMultiLine);
    txbwSerialRx->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    wgSerialRxLayout->addWidget(txbwSerialRx);
    wgSerialDataLayout->addWidget(wgSerialRx);

    // The command line.
    wgSendCommand = make<QWidget>(wgSerialData, "wgSendCommand");
    wgSendCommandLayout = layoutOf<QHBoxLayout>(wgSendCommand, "wgSendCommandLayout", 6);
    setMargins(wgSendCommandLayout, 20, 3, 9, 9);
    lblEnterCommand = make<QLabel>(wgSendCommand, "lblEnterCommand");
    wgSendCommandLayout->addWidget(lblEnterCommand);
    edtSendCommand = make<QLineEdit>(wgSendCommand, "edtSendCommand");
    // The same 30 as the Send button keeps the line level. With no fixed width, the edit takes the
    // room left by the label and the 130 pixel button.
    fixHeight(edtSendCommand, 30);
    wgSendCommandLayout->addWidget(edtSendCommand);
    btnSendCommand = makeFixedButton(wgSendCommand, "btnSendCommand", 130, 30);
    wgSendCommandLayout->addWidget(btnSendCommand);
    wgSerialDataLayout->addWidget(wgSendCommand);

    // The page content starts at row 1 and covers two rows; row 0 is left without an item.
    tabMainSerialDataLayout->addWidget(wgSerialData, 1, 0, 2, 1);
}

// Builds the page from four panels in a grid three columns wide. The status strip spans row 0, the
// mode panel covers rows 1 and 2 of column 0, the configuration covers the same rows of columns 1
// and 2, and the waiting panel spans row 3.
void Ui_Tideset::setupWiFiPage()
{
    tabMainWiFiLayout = layoutOf<QGridLayout>(tabMainWiFi, "tabMainWiFiLayout", 6);
    wgWiFi = make<QWidget>(tabMainWiFi, "wgWiFi");
    setPolicy(wgWiFi, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgWiFiLayout = layoutOf<QGridLayout>(wgWiFi, "wgWiFiLayout", 6);

    // Each setup call creates the panel that the next addWidget places, so the pairs must stay in
    // this order. wgWiFi has to exist before the first of them, because the panels take it as
    // their parent.
    setupWiFiStatus();
    wgWiFiLayout->addWidget(wgWiFiStatus, 0, 0, 1, 3);
    setupWiFiMode();
    wgWiFiLayout->addWidget(wgWiFiMode, 1, 0, 2, 1);
    setupWiFiConfiguration();
    wgWiFiLayout->addWidget(wgWifiConfiguration, 1, 1, 2, 2);
    setupWiFiWaiting();
    wgWiFiLayout->addWidget(wgWiFiCfgWaiting, 3, 0, 1, 3);

    tabMainWiFiLayout->addWidget(wgWiFi, 0, 0, 1, 1);
}

// Lays out the status as title and value pairs on two grid rows. Mode, address, channel and
// version start at columns 0, 6, 12 and 15 of row 0, with separators at 2, 5, 8, 11 and 14. Row 1
// puts the SSID under the mode, the subnet under the address and the reset button under the
// version title.
void Ui_Tideset::setupWiFiStatus()
{
    wgWiFiStatus = make<QWidget>(wgWiFi, "wgWiFiStatus");
    setPolicy(wgWiFiStatus, QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Minimum first, then the maximum below it: the layout settles the height.
    setMinSize(wgWiFiStatus, 0, 60);
    setMaxSize(wgWiFiStatus, kUnbounded, 40);
    wgWiFiStatusLayout = layoutOf<QGridLayout>(wgWiFiStatus, "wgWiFiStatusLayout", 6);
    // Short names for the two members just created; they must be set after them, or they would
    // copy stale pointers.
    QWidget* poStrip = wgWiFiStatus;
    QGridLayout* poGrid = wgWiFiStatusLayout;

    lblWiFiStatusModeTitle = make<QLabel>(poStrip, "lblWiFiStatusModeTitle");
    lblWiFiStatusModeTitle->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    poGrid->addWidget(lblWiFiStatusModeTitle, 0, 0, 1, 1);
    lblWiFiStatusModeValue = makeStatusValue(poStrip, "lblWiFiStatusModeValue", true);
    poGrid->addWidget(lblWiFiStatusModeValue, 0, 1, 1, 1);
    widget = makeSeparator(poStrip, "widget");
    poGrid->addWidget(widget, 0, 2, 1, 1);
    widget_3 = makeSeparator(poStrip, "widget_3");
    poGrid->addWidget(widget_3, 0, 5, 1, 1);
    lblWiFiIStatusPAddrTitle = make<QLabel>(poStrip, "lblWiFiIStatusPAddrTitle");
    poGrid->addWidget(lblWiFiIStatusPAddrTitle, 0, 6, 1, 1);
    lblWiFiStatusIPAddrValue = makeStatusValue(poStrip, "lblWiFiStatusIPAddrValue", true);
    poGrid->addWidget(lblWiFiStatusIPAddrValue, 0, 7, 1, 1);
    widget_2 = makeSeparator(poStrip, "widget_2");
    poGrid->addWidget(widget_2, 0, 8, 1, 1);
    widget_5 = makeSeparator(poStrip, "widget_5");
    poGrid->addWidget(widget_5, 0, 11, 1, 1);
    lblWiFiIStatusChannelTitle = make<QLabel>(poStrip, "lblWiFiIStatusChannelTitle");
    poGrid->addWidget(lblWiFiIStatusChannelTitle, 0, 12, 1, 1);
    // Passing false leaves this value with the strip's own layout direction, as for the subnet
    // value below; the other values are forced left to right.
    lblWiFiStatusChannelValue = makeStatusValue(poStrip, "lblWiFiStatusChannelValue", false);
    poGrid->addWidget(lblWiFiStatusChannelValue, 0, 13, 1, 1);
    widget_4 = makeSeparator(poStrip, "widget_4");
    poGrid->addWidget(widget_4, 0, 14, 1, 1);
    lblWiFiStatusVersionTitle = make<QLabel>(poStrip, "lblWiFiStatusVersionTitle");
    poGrid->addWidget(lblWiFiStatusVersionTitle, 0, 15, 1, 1);
    lblWiFiStatusVersionValue = makeStatusValue(poStrip, "lblWiFiStatusVersionValue", true);
    poGrid->addWidget(lblWiFiStatusVersionValue, 0, 16, 1, 1);

    lblWiFiStatusSSIDTitle = make<QLabel>(poStrip, "lblWiFiStatusSSIDTitle");
    lblWiFiStatusSSIDTitle->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    poGrid->addWidget(lblWiFiStatusSSIDTitle, 1, 0, 1, 1);
    lblWiFiStatusSSIDValue = makeStatusValue(poStrip, "lblWiFiStatusSSIDValue", true);
    poGrid->addWidget(lblWiFiStatusSSIDValue, 1, 1, 1, 1);
    lblWiFiIStatusSubnetTitle = make<QLabel>(poStrip, "lblWiFiIStatusSubnetTitle");
    poGrid->addWidget(lblWiFiIStatusSubnetTitle, 1, 6, 1, 1);
    lblWiFiStatusSubnetValue = makeStatusValue(poStrip, "lblWiFiStatusSubnetValue", false);
    poGrid->addWidget(lblWiFiStatusSubnetValue, 1, 7, 1, 1);
    btnWiFiModeFactoryReset = make<QPushButton>(poStrip, "btnWiFiModeFactoryReset");
    // A minimum with a Fixed policy holds the button at its size hint but not under 80 x 22, so a
    // longer text can still widen it.
    setMinSize(btnWiFiModeFactoryReset, 80, 22);
    setPolicy(btnWiFiModeFactoryReset, QSizePolicy::Fixed, QSizePolicy::Fixed);
    poGrid->addWidget(btnWiFiModeFactoryReset, 1, 15, 1, 1);
}

// Builds the mode panel: a title strip ending in the enable check box, and under it the choice of
// mode and the programming button. wgWiFi must exist first.
void Ui_Tideset::setupWiFiMode()
{
    wgWiFiMode = make<QWidget>(wgWiFi, "wgWiFiMode");
    // The stretch factor 3 weighs against the 2 given in setupWiFiConfiguration when the page grid
    // shares out spare width. The other panel spans two columns, so the widths need not come out
    // as 3 to 2.
    setPolicy(wgWiFiMode, QSizePolicy::Preferred, QSizePolicy::Preferred, 3, 0);
    wgWiFiModeLayout = layoutOf<QVBoxLayout>(wgWiFiMode, "wgWiFiModeLayout", 0);
    setMargins(wgWiFiModeLayout, kStyleMargin, 3, kStyleMargin, kStyleMargin);

    // makeTitleStrip returns the strip and fills in the layout and label members through the
    // pointers. It must run before the spacer and the check box are added, since they go into that
    // layout.
    wgWiFiModeTitle = makeTitleStrip(wgWiFiMode, "wgWiFiModeTitle", &wgWiFiModeTitleLayout,
                                     "wgWiFiModeTitleLayout", &lblWiFiModeTitle,
                                     "lblWiFiModeTitle");
    // Stands between the title and the check box, which moves the check box to the far end of the
    // strip.
    wgWiFiModeTitleSpacer = hSpacer();
    wgWiFiModeTitleLayout->addItem(wgWiFiModeTitleSpacer);
    chbxWiFiEnable = make<QCheckBox>(wgWiFiModeTitle, "chbxWiFiEnable");
    wgWiFiModeTitleLayout->addWidget(chbxWiFiEnable);
    wgWiFiModeLayout->addWidget(wgWiFiModeTitle);

    wgWiFiModeConfiguration = make<QWidget>(wgWiFiMode, "wgWiFiModeConfiguration");
    wgWiFiModeConfigurationLayout =
        layoutOf<QGridLayout>(wgWiFiModeConfiguration, "wgWiFiModeConfigurationLayout", 6);

    // The radio buttons share one parent, so they exclude each other.
    wgWiFiModeRadioBtn = make<QWidget>(wgWiFiModeConfiguration, "wgWiFiModeRadioBtn");
    wgWiFiModeRadioBtnLayout =
        layoutOf<QHBoxLayout>(wgWiFiModeRadioBtn, "wgWiFiModeRadioBtnLayout", 6);
    setMargins(wgWiFiModeRadioBtnLayout, 0);
    rdbWiFiAcessPoint = make<QRadioButton>(wgWiFiModeRadioBtn, "rdbWiFiAcessPoint");
    // The font names a family and a weight and nothing else, so the button still inherits its
    // point size from its parent. On the Qt 5 scale 75 is the bold weight, the same as setBold
    // gives. The client button keeps the inherited font.
    QFont oFont;
    oFont.setFamily(QString::fromLatin1("Times New Roman"));
    oFont.setBold(true);
    oFont.setWeight(75);
    rdbWiFiAcessPoint->setFont(oFont);
    wgWiFiModeRadioBtnLayout->addWidget(rdbWiFiAcessPoint);
    // Unlike the other horizontal spacers here, this one is Fixed: the two buttons stay 15 pixels
    // apart however wide the panel grows.
    wgWiFiModeRadioBtnSpacer = hSpacer(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    wgWiFiModeRadioBtnLayout->addItem(wgWiFiModeRadioBtnSpacer);
    rdbWiFiClient = make<QRadioButton>(wgWiFiModeRadioBtn, "rdbWiFiClient");
    wgWiFiModeRadioBtnLayout->addWidget(rdbWiFiClient);
    wgWiFiModeConfigurationLayout->addWidget(wgWiFiModeRadioBtn, 0, 0, 1, 1);

    // Row 1 separates the mode choice in row 0 from the programming button in row 3; row 2 holds
    // no item.
    wgWiFiModeConfigurationSpacer = vSpacer();
    wgWiFiModeConfigurationLayout->addItem(wgWiFiModeConfigurationSpacer, 1, 0, 1, 1);

    wgWiFiModeProgramDev = make<QWidget>(wgWiFiModeConfiguration, "wgWiFiModeProgramDev");
    wgWiFiModeProgramDevLayout =
        layoutOf<QGridLayout>(wgWiFiModeProgramDev, "wgWiFiModeProgramDevLayout", 0);
    setMargins(wgWiFiModeProgramDevLayout, 0);
    // Equal spacers in columns 0 and 2 keep the button in column 1 centred.
    wgWiFiModeProgramDevSpacerLeft = hSpacer();
    wgWiFiModeProgramDevLayout->addItem(wgWiFiModeProgramDevSpacerLeft, 0, 0, 1, 1);
    btnWiFiModeProgramDev = make<QPushButton>(wgWiFiModeProgramDev, "btnWiFiModeProgramDev");
    setMinSize(btnWiFiModeProgramDev, 200, 30);
    setPolicy(btnWiFiModeProgramDev, QSizePolicy::Fixed, QSizePolicy::Fixed);
    wgWiFiModeProgramDevLayout->addWidget(btnWiFiModeProgramDev, 0, 1, 1, 1);
    wgWiFiModeProgramDevSpacerRight = hSpacer();
    wgWiFiModeProgramDevLayout->addItem(wgWiFiModeProgramDevSpacerRight, 0, 2, 1, 1);
    wgWiFiModeConfigurationLayout->addWidget(wgWiFiModeProgramDev, 3, 0, 1, 1);

    wgWiFiModeLayout->addWidget(wgWiFiModeConfiguration);
}

// Builds the configuration panel: title strip, settings grid, client list. In the grid, rows 0 to
// 5 pair a label with a field, row 6 is a spacer and row 7 holds the Apply button. A new setting
// needs its own row, with the spacer and the button moved down.
void Ui_Tideset::setupWiFiConfiguration()
{
    wgWifiConfiguration = make<QWidget>(wgWiFi, "wgWifiConfiguration");
    // Expanding in height makes this panel claim spare height, while the mode panel beside it is
    // merely Preferred.
    setPolicy(wgWifiConfiguration, QSizePolicy::Preferred, QSizePolicy::Expanding, 2, 0);
    wgWifiConfigurationLayout =
        layoutOf<QVBoxLayout>(wgWifiConfiguration, "wgWifiConfigurationLayout", 6);
    setMargins(wgWifiConfigurationLayout, kStyleMargin, 3, kStyleMargin, kStyleMargin);

    wgWiFiCfgTitle = makeTitleStrip(wgWifiConfiguration, "wgWiFiCfgTitle", &wgWiFiCfgTitleLayout,
                                    "wgWiFiCfgTitleLayout", &lblWiFiCfgTitle, "lblWiFiCfgTitle");
    wgWifiConfigurationLayout->addWidget(wgWiFiCfgTitle);

    wgCfgWifiSetting = make<QWidget>(wgWifiConfiguration, "wgCfgWifiSetting");
    setPolicy(wgCfgWifiSetting, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgCfgWifiSettingLayout = layoutOf<QGridLayout>(wgCfgWifiSetting, "wgCfgWifiSettingLayout", 6);
    QWidget* poSet = wgCfgWifiSetting;
    QGridLayout* poGrid = wgCfgWifiSettingLayout;

    lblWiFiCfgSSID = makeSettingLabel(poSet, "lblWiFiCfgSSID");
    edtWifiCfgSSID = makeWiFiEdit(poSet, "edtWifiCfgSSID");
    // QLineEdit applies the limit to typed and pasted text and to setText alike, cutting what goes
    // beyond it.
    edtWifiCfgSSID->setMaxLength(kSsidMaxLength);
    addGridRow(poGrid, 0, lblWiFiCfgSSID, edtWifiCfgSSID);

    lblWiFiCfgPassword = makeSettingLabel(poSet, "lblWiFiCfgPassword");
    // The edit and its check box share one 200 wide box, so the row lines up with the other
    // fields. With no margins and the edit at its minimum of 144, 56 pixels remain for the gap and
    // the check box. The maximum of 200 lets the edit fill the box if the check box is hidden.
    wgCfgWiFiPassword = make<QWidget>(poSet, "wgCfgWiFiPassword");
    fixWidth(wgCfgWiFiPassword, 200);
    setPolicy(wgCfgWiFiPassword, QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgCfgWiFiPasswordLayout =
        layoutOf<QHBoxLayout>(wgCfgWiFiPassword, "wgCfgWiFiPasswordLayout", 6);
    setMargins(wgCfgWiFiPasswordLayout, 0);
    edtWiFiCfgPassword = make<QLineEdit>(wgCfgWiFiPassword, "edtWiFiCfgPassword");
    setMinSize(edtWiFiCfgPassword, 144, 30);
    setMaxSize(edtWiFiCfgPassword, 200, 30);
    setPolicy(edtWiFiCfgPassword, QSizePolicy::Preferred, QSizePolicy::Fixed);
    edtWiFiCfgPassword->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    wgCfgWiFiPasswordLayout->addWidget(edtWiFiCfgPassword);
    chbxWiFiCfgPasswordNone = make<QCheckBox>(wgCfgWiFiPassword, "chbxWiFiCfgPasswordNone");
    wgCfgWiFiPasswordLayout->addWidget(chbxWiFiCfgPasswordNone);
    addGridRow(poGrid, 1, lblWiFiCfgPassword, wgCfgWiFiPassword);

    lblWiFiCfgChannel = makeSettingLabel(poSet, "lblWiFiCfgChannel");
    // The list is left empty here; its channels have to be added before a choice can be made.
    cbbxWifiCfgChannel = make<QComboBox>(poSet, "cbbxWifiCfgChannel");
    fixSize(cbbxWifiCfgChannel, 200, 30);
    setPolicy(cbbxWifiCfgChannel, QSizePolicy::Preferred, QSizePolicy::Fixed);
    addGridRow(poGrid, 2, lblWiFiCfgChannel, cbbxWifiCfgChannel);

    lblWiFiCfgIPAddress = makeSettingLabel(poSet, "lblWiFiCfgIPAddress");
    edtWifiCfgIPAddress = makeWiFiEdit(poSet, "edtWifiCfgIPAddress");
    addGridRow(poGrid, 3, lblWiFiCfgIPAddress, edtWifiCfgIPAddress);

    lblWiFiCfgSubnetMask = make<QLabel>(poSet, "lblWiFiCfgSubnetMask");
    edtWifiCfgSubnetMask = make<QLineEdit>(poSet, "edtWifiCfgSubnetMask");
    // Only the height is fixed, so this field follows the width of its column instead of stopping
    // at 200 like its neighbours.
    fixHeight(edtWifiCfgSubnetMask, 30);
    setPolicy(edtWifiCfgSubnetMask, QSizePolicy::Preferred, QSizePolicy::Fixed);
    addGridRow(poGrid, 4, lblWiFiCfgSubnetMask, edtWifiCfgSubnetMask);

    lblWiFiCfgPort = makeSettingLabel(poSet, "lblWiFiCfgPort");
    edtWiFiCfgPort = makeWiFiEdit(poSet, "edtWiFiCfgPort");
    addGridRow(poGrid, 5, lblWiFiCfgPort, edtWiFiCfgPort);

    wgCfgWifiSettingSpacer = vSpacer();
    poGrid->addItem(wgCfgWifiSettingSpacer, 6, 0, 1, 2);

    wgWiFiCfgBtn = make<QWidget>(poSet, "wgWiFiCfgBtn");
    wgWiFiCfgBtnLayout = layoutOf<QGridLayout>(wgWiFiCfgBtn, "wgWiFiCfgBtnLayout", 6);
    // The 0 at the bottom lets the button row end flush with the settings grid's own margin.
    setMargins(wgWiFiCfgBtnLayout, kStyleMargin, kStyleMargin, kStyleMargin, 0);
    btnWiFiCfgApply = makeFixedButton(wgWiFiCfgBtn, "btnWiFiCfgApply", 100, 30);
    // Without an alignment the grid centres a widget smaller than its cell, so the 100 x 30 button
    // sits in the middle under both columns.
    wgWiFiCfgBtnLayout->addWidget(btnWiFiCfgApply, 0, 0, 1, 1);
    poGrid->addWidget(wgWiFiCfgBtn, 7, 0, 1, 2);
    wgWifiConfigurationLayout->addWidget(wgCfgWifiSetting);

    // The client list, which the view hides.
    wgWiFiCfgClientList = make<QWidget>(wgWifiConfiguration, "wgWiFiCfgClientList");
    wgWiFiCfgClientListLayout =
        layoutOf<QGridLayout>(wgWiFiCfgClientList, "wgWiFiCfgClientListLayout", 6);
    tbwgWiFiCfgClient = make<QTableWidget>(wgWiFiCfgClientList, "tbwgWiFiCfgClient");
    // Expanding in height gives the table the spare room of the panel whenever the list is shown.
    setPolicy(tbwgWiFiCfgClient, QSizePolicy::Preferred, QSizePolicy::Expanding);
    wgWiFiCfgClientListLayout->addWidget(tbwgWiFiCfgClient, 0, 0, 1, 1);
    wgWifiConfigurationLayout->addWidget(wgWiFiCfgClientList);
}

// Stacks a label and a progress bar between two spacers, which centre them vertically. This method
// neither hides the panel nor starts any progress.
void Ui_Tideset::setupWiFiWaiting()
{
    wgWiFiCfgWaiting = make<QWidget>(wgWiFi, "wgWiFiCfgWaiting");
    setPolicy(wgWiFiCfgWaiting, QSizePolicy::Expanding, QSizePolicy::Preferred);
    wgWiFiCfgWaitingLayout = layoutOf<QGridLayout>(wgWiFiCfgWaiting, "wgWiFiCfgWaitingLayout", 6);
    QGridLayout* poGrid = wgWiFiCfgWaitingLayout;

    wgWiFiCfgWaitingSpacerTop = vSpacer();
    poGrid->addItem(wgWiFiCfgWaitingSpacerTop, 0, 0, 1, 1);
    lblWiFiWaiting = make<QLabel>(wgWiFiCfgWaiting, "lblWiFiWaiting");
    lblWiFiWaiting->setAlignment(Qt::AlignCenter);
    poGrid->addWidget(lblWiFiWaiting, 1, 0, 1, 1);
    wgWiFiCfgEmpty = make<QWidget>(wgWiFiCfgWaiting, "wgWiFiCfgEmpty");
    // An empty widget, used as a 30 pixel gap between the label and the bar.
    fixHeight(wgWiFiCfgEmpty, 30);
    setPolicy(wgWiFiCfgEmpty, QSizePolicy::Preferred, QSizePolicy::Fixed);
    poGrid->addWidget(wgWiFiCfgEmpty, 2, 0, 1, 1);
    pgbWiFiCfg = make<QProgressBar>(wgWiFiCfgWaiting, "pgbWiFiCfg");
    fixSize(pgbWiFiCfg, 500, 25);
    setPolicy(pgbWiFiCfg, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // On the default range of 0 to 100 the bar shows 24 % until another value is set.
    pgbWiFiCfg->setValue(24);
    pgbWiFiCfg->setAlignment(Qt::AlignCenter);
    poGrid->addWidget(pgbWiFiCfg, 3, 0, 1, 1);
    wgWiFiCfgWaitingSpacerBottom = vSpacer();
    poGrid->addItem(wgWiFiCfgWaitingSpacerBottom, 4, 0, 1, 1);
}
