// The page menu, the Home quick menu, the frameless window's dragging and buttons, the
// wiring of the widgets, and the small reactions of the Configuration page.

#include "Tideset.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalMapper>
#include <QTableView>

#include "app/CTidesetView.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

namespace {

// Widths of the vessel tables' eleven columns, in pixels.
constexpr int kVesselColumnWidth[] = {70, 120, 70, 60, 80, 80, 90, 90, 80, 80, 80};

} // namespace

// The view needs its model first, since a width set for a column that does not exist yet is
// ignored; initUiObj() keeps that order.
void Tideset::setOtherVesselsColumnWidth(QTableView* view)
{
    for (int iColumn = 0; iColumn < int(sizeof(kVesselColumnWidth) / sizeof(kVesselColumnWidth[0])); ++iColumn)
        view->setColumnWidth(iColumn, kVesselColumnWidth[iColumn]);
}

// Runs once, after the view, the button groups and the comm facade exist, because their pointers
// are used here. It also comes before the worker is started, so no saved or deleted answer can be
// missed.
void Tideset::configureWgConnections()
{
    connect(pUi->pushButton, &QPushButton::clicked, this, &Tideset::onPushBtn);
    connect(pUi->btnWinCtrlClose, &QPushButton::clicked, this, &Tideset::onClose);
    connect(pUi->btnWinCtrlMin, &QPushButton::clicked, this, &Tideset::onMinimized);
    connect(pUi->btnThemeFunAbout, &QPushButton::clicked, this, &Tideset::onAboutClick);
    connect(pUi->btnThemeFunHelp, &QPushButton::clicked, this, &Tideset::onHelpClick);
    connect(&pView->portSelector, &WgComboBox::signalShowPopup, this, &Tideset::onRefreshSerialPortDisp);
    connect(pUi->btnCommConnt, &QPushButton::clicked, this, &Tideset::onCommConntStatusChange);
    connect(pCommManage, &CCommSpaces::signalCommDataSaved, this, &Tideset::onConntSaved);
    connect(pCommManage, &CCommSpaces::signalCommDataDeleted, this, &Tideset::onConntDeleted);

    // One mapper serves both groups: a main menu button and a Home button with the same page id
    // end in the same onMainMenuSwitch() call.
    auto* poMapper = new QSignalMapper(this);
    connect(poMapper, &QSignalMapper::mappedInt, this, &Tideset::onMainMenuSwitch);
    for (int iId = 0; iId < PAGE_COUNT; ++iId) {
        for (QButtonGroup* poGroup : {pMainMenuGroup, pHomeMenuGroup}) {
            QAbstractButton* poButton = poGroup->button(iId);
            // The Home group has no button for the Home and Serial Data pages, so button() returns
            // null for those ids.
            if (!poButton)
                continue;
            connect(poButton, &QAbstractButton::clicked, poMapper, qOverload<>(&QSignalMapper::map));
            poMapper->setMapping(poButton, iId);
        }
    }

    // textEdited reports only the user's typing. The slots call setText() on the same field, which
    // with textChanged would call them again.
    connect(pUi->edtCfgShipName, &QLineEdit::textEdited, this, &Tideset::onShipNameToUpper);
    connect(pUi->edtCfgCallSign, &QLineEdit::textEdited, this, &Tideset::onCallSignToUpper);
    connect(pUi->btnMmsiHelp, &QPushButton::clicked, this, &Tideset::onMmsiHelpClick);
    connect(pUi->btnCfgAdvancedConfDisp, &QPushButton::clicked, this, &Tideset::onCfgAdvConfigChanged);
    connect(pUi->btnCfgProgramDev, &QPushButton::clicked, this, &Tideset::onCfgProgramDev);
    connect(pUi->btnDiagRefresh, &QPushButton::clicked, this, &Tideset::onRefreshDiagnostics);
    connect(pUi->btnEnableLog, &QPushButton::clicked, this, &Tideset::onEnableLogSwitch);
    connect(pUi->btnClearLog, &QPushButton::clicked, this, &Tideset::onClearLog);
    connect(pUi->btnSaveToFile, &QPushButton::clicked, this, &Tideset::onSaveLog);
    connect(pUi->btnSendCommand, &QPushButton::clicked, this, &Tideset::onSendCommand);
    connect(pUi->chbxWiFiEnable, &QCheckBox::stateChanged, this, &Tideset::onWiFiCfgModeEnable);
    connect(pUi->btnWiFiModeProgramDev, &QPushButton::clicked, this, &Tideset::onWiFiModeProgramDev);
    connect(pUi->btnWiFiCfgApply, &QPushButton::clicked, this, &Tideset::onWiFiCfgApply);
    connect(pUi->chbxWiFiCfgPasswordNone, &QCheckBox::stateChanged, this, &Tideset::onWiFiCfgPassWordChange);
    // Unlike clicked, toggled also fires when a button is switched off and when code changes it,
    // so the slots receive both states.
    connect(pUi->rdbWiFiAcessPoint, &QRadioButton::toggled, this, &Tideset::onRdbWiFiAPToggled);
    connect(pUi->rdbWiFiClient, &QRadioButton::toggled, this, &Tideset::onRdbWiFiClientToggled);
    connect(pUi->btnWiFiModeFactoryReset, &QPushButton::clicked, this, &Tideset::onFactoryReset);
}

// May be called repeatedly. While the device stays unidentified the menu is already disabled, so
// the page switch returns at once and only the links and Wi-Fi entries are set again.
void Tideset::enableConfigDisp()
{
    const bool bIdentified = sentenceHandle()->getDevDetectState() == COMM_KELV_DEV_IDENTIFIED;
    // Home first, while the menu still lets the page switch run.
    if (!bIdentified)
        updateCurPageDisp(PAGE_HOME);
    pUi->wgMainMenu->setEnabled(bIdentified);

    const QString strLink = bIdentified ? pView->strMore : QString();
    pUi->lblHomeConfigurationMore->setText(strLink);
    pUi->lblHomeDiagnosticsMore->setText(strLink);
    pUi->lblHomeGPSStatusMore->setText(strLink);
    pUi->lblHomeOtherVesselsMore->setText(strLink);

    // The Wi-Fi entries follow the configuration record alone, not the detection state.
    const bool bWiFi = sentenceHandle()->getConfigInfo()->iWiFiModule == 2;
    pUi->wgHomeWiFi->setVisible(bWiFi);
    pUi->btnMMWiFi->setVisible(bWiFi);
}

void Tideset::updateCurPageDisp(int iIdx)
{
    // This is the gate for all page changes made through here: with the menu disabled, a click on
    // a Home button or panel has no effect either.
    if (!pUi->wgMainMenu->isEnabled())
        return;
    pUi->wgMainHome->hide();

    QWidget* poPage = nullptr;
    switch (iIdx) {
    case PAGE_HOME:
        // Home is filled before it is shown, so it does not appear with old contents.
        updateHomePageDisp(false);
        pUi->wgMainHome->show();
        poPage = pUi->tabMainHome;
        break;
    case PAGE_CONFIGURATION:
        pView->updateConfigurationInfo();
        poPage = pUi->tabMainConfiguration;
        break;
    case PAGE_GPS_STATUS:
        poPage = pUi->tabMainGPSStatus;
        updateGPSStatusDisp(false);
        break;
    // Diagnostics, like Wi-Fi below, is only brought to the front; its contents are not refilled
    // here.
    case PAGE_DIAGNOSTICS:
        poPage = pUi->tabMainDiagnostics;
        break;
    case PAGE_OTHER_VESSELS:
        poPage = pUi->tabMainOtherVessels;
        pView->updateOtherVslListDisp(false);
        break;
    case PAGE_SERIAL_DATA:
        poPage = pUi->tabMainSerialData;
        pView->updateSerialDataDisp();
        break;
    case PAGE_WIFI:
        poPage = pUi->tabMainWiFi;
        break;
    default:
        return;
    }

    pView->switchHomeMenuDisp(iIdx == PAGE_HOME);
    // Needed when the change came from Home or from code, which leaves the main menu's checked
    // button behind. setChecked() does not emit clicked, so the mapper is not triggered again.
    if (QAbstractButton* poButton = pMainMenuGroup->button(iIdx))
        poButton->setChecked(true);
    pUi->tbwgMain->setCurrentWidget(poPage);
}

void Tideset::onMainMenuSwitch(int iIdx)
{
    updateCurPageDisp(iIdx);
}

// Finds the Home panel under the cursor and opens its page, so a panel works as a button although
// it is a plain widget.
void Tideset::wgHomeQuickMenuClick()
{
    if (!pUi->wgMainHome->isVisible())
        return;
    // Debug mode opens the menu without an identified device; otherwise updateCurPageDisp() would
    // refuse the switch below.
    if (envSetup.setting().bDebugMode)
        pUi->wgMainMenu->setEnabled(true);

    const struct {
        QWidget* poPanel;
        int iId;
    } panels[] = {
        {pUi->wgHomeConfiguration, PAGE_CONFIGURATION},
        {pUi->wgHomeGPSStatus, PAGE_GPS_STATUS},
        {pUi->wgHomeDiagnostics, PAGE_DIAGNOSTICS},
        {pUi->wgHomeOtherVessels, PAGE_OTHER_VESSELS},
        {pUi->wgHomeWiFi, PAGE_WIFI},
    };
    const QPoint oCursor = QCursor::pos();
    // A release outside the panels keeps this id, which simply refreshes Home.
    int iId = PAGE_HOME;
    for (const auto& panel : panels) {
        // A hidden widget keeps its geometry, so without this test its area would still lead to
        // the Wi-Fi page.
        if (panel.iId == PAGE_WIFI && !panel.poPanel->isVisible())
            continue;
        // The test is made in the panel's own coordinates: with its corner at (300, 200) on
        // screen, a cursor at (350, 260) becomes (50, 60), which is inside a panel 200 wide and
        // 100 high.
        const QPoint oLocal = panel.poPanel->mapFromGlobal(oCursor);
        if (QRect(0, 0, panel.poPanel->width(), panel.poPanel->height()).contains(oLocal))
            iId = panel.iId;
    }
    updateCurPageDisp(iId);
}

void Tideset::mousePressEvent(QMouseEvent* event)
{
    // The exact comparison starts a drag only when the left button is the sole one held.
    // bDragEnabled stays false until construction is nearly done.
    if (bDragEnabled && event->buttons() == Qt::LeftButton) {
        bDragging = true;
        // The grip point inside the frame stays fixed during the drag: a press at (130, 60) on a
        // window at (100, 50) stores (30, 10), and moving to (230, 160) puts the window at (200,
        // 150).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
    QMainWindow::mousePressEvent(event);
}

void Tideset::mouseMoveEvent(QMouseEvent* event)
{
    // The button test ignores a move that arrives with nothing held, for instance when the release
    // went to another window.
    if (bDragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
    QMainWindow::mouseMoveEvent(event);
}

// Releasing any button ends the drag, and the release point is then tested against the Home
// panels.
void Tideset::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    bDragging = false;
    wgHomeQuickMenuClick();
}

void Tideset::onClose()
{
    close();
}

void Tideset::onMinimized()
{
    showMinimized();
}

namespace {

// The typing position stays where it was.
void setUpperText(QLineEdit* poEdit, const QString& strText)
{
    // setText() puts the cursor at the end, so the position is read before and restored after.
    // Typing "a" in front of "BC" gives "ABC" with the cursor still at 1, not 3.
    const int iCursor = poEdit->cursorPosition();
    poEdit->setText(strText.toUpper());
    poEdit->setCursorPosition(iCursor);
}

} // namespace

void Tideset::onShipNameToUpper(QString strText)
{
    setUpperText(pUi->edtCfgShipName, strText);
}

void Tideset::onCallSignToUpper(QString strText)
{
    setUpperText(pUi->edtCfgCallSign, strText);
}

void Tideset::onMmsiHelpClick()
{
    MsgBox::show(MSG_BOX_INFORMATION, pView->strMmsiTitle, pView->strMmsiHelp, QMessageBox::Ok, 0, QMessageBox::Ok);
}

void Tideset::onCfgAdvConfigChanged()
{
    // The label's visibility is itself the open or closed state; no flag is kept, so anything else
    // that shows or hides the label changes what the next click does.
    pView->updateAdvConfigDisp(!pUi->lblCfgTransceiver->isVisible());
}

void Tideset::onPushBtn()
{
    pCommManage->sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE_NORMAL);
}
