// The Wi-Fi page's slots: the requests behind "Program Device", "Apply" and "Factory
// Reset", the input check of the access-point settings, and the "None" password box.

#include "Tideset.h"

#include <QDebug>
#include <QMessageBox>

#include "app/CTidesetView.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/SysDebug.h"

using namespace WiFiScope;

namespace {

const char* const BOX_TITLE = "WiFi Configuration";

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// newly added failure. NONE ends at EMPTY, but checkInputRule returns before asking for its text.
SWiFiDispText::INDEX textOfFailure(WiFiInputRule::FAILURE eFailure)
{
    switch (eFailure) {
    case WiFiInputRule::NO_SSID: return SWiFiDispText::NO_SSID;
    case WiFiInputRule::NO_PASSWORD: return SWiFiDispText::NO_PASSWORD;
    case WiFiInputRule::BAD_PASSWORD_LENGTH: return SWiFiDispText::BAD_PASSWORD_LENGTH;
    case WiFiInputRule::BAD_CHANNEL: return SWiFiDispText::BAD_CHANNEL;
    case WiFiInputRule::BAD_IP: return SWiFiDispText::BAD_IP;
    case WiFiInputRule::BAD_MASK: return SWiFiDispText::BAD_MASK;
    case WiFiInputRule::BAD_PORT: return SWiFiDispText::BAD_PORT;
    case WiFiInputRule::NONE: break;
    }
    return SWiFiDispText::EMPTY;
}

} // namespace

void Tideset::onWiFiCfgModeEnable(int iState)
{
    // Only "Program Device" switches the module.
    pView->enableWiFiSettingDisp(iState == Qt::Checked);
}

void Tideset::onWiFiModeProgramDev()
{
    // The guard comes before the waiting display is switched on, because it is the procedure that
    // switches it off again, and without a job nothing would.
    if (!pUi->btnCommConnt->isChecked() || sentenceHandle()->getDevDetectState() != COMM_KELV_DEV_IDENTIFIED)
        return;
    enableWiFiWaitingDisp(true);
    // This only records the request; the first command leaves on the next tick of wifiCfgProc.
    startWiFiJob(WIFI_CFG_TYPE_MODE_CTRL);
}

void Tideset::onWiFiCfgApply()
{
    if (!pUi->btnCommConnt->isChecked() || sentenceHandle()->getDevDetectState() != COMM_KELV_DEV_IDENTIFIED)
        return;
    if (checkInputRule()) {
        enableWiFiWaitingDisp(true);
        startWiFiJob(WIFI_CFG_TYPE_SETUP);
        return;
    }
    SysDebug* poLog = sysLog();
    if (poLog->getEnable())
        poLog->information("onWiFiCfgApply", 0, "Input data check Fail");
    // A failed check also drops whatever the procedure was doing. From IDLE the next tick sends
    // the leave sentence if the module is still out of normal mode.
    wifiProcState = WIFI_CFG_IDLE;
}

void Tideset::onFactoryReset()
{
    if (!pUi->btnCommConnt->isChecked() || sentenceHandle()->getDevDetectState() != COMM_KELV_DEV_IDENTIFIED)
        return;
    // No input check is needed, since this job sends none of the page's fields. Starting it before
    // the waiting display is harmless, as no step runs until the next tick.
    startWiFiJob(WIFI_CFG_TYPE_FACTORY_RESET);
    enableWiFiWaitingDisp(true);
}

void Tideset::onWiFiCfgPassWordChange(int iState)
{
    // The typed password is stored before the field is cleared, so unticking the box brings it
    // back. While the box is ticked, readWiFiInput delivers an empty password together with
    // bNoPassword.
    if (iState == Qt::Checked) {
        strRememberedPassword = pUi->edtWiFiCfgPassword->text();
        pUi->edtWiFiCfgPassword->clear();
        pUi->edtWiFiCfgPassword->setEnabled(false);
    } else {
        pUi->edtWiFiCfgPassword->setText(strRememberedPassword);
        pUi->edtWiFiCfgPassword->setEnabled(true);
    }
}

// The chosen mode is read when "Program Device" runs its job; the panels follow the
// module after the next query.
void Tideset::onRdbWiFiAPToggled(bool /*bToggled*/) {}
void Tideset::onRdbWiFiClientToggled(bool /*bToggled*/) {}

void Tideset::onIPTextChange(QString strIP)
{
    qDebug().noquote() << strIP;
    // Empty parts are skipped, so a half-typed "192.168..1" prints 192, 168 and 1. The output is
    // for debugging only; nothing is checked or stored.
    for (const QString& strPart : strIP.split('.', Qt::SkipEmptyParts))
        qDebug().noquote() << strPart;
}

WiFiInputRule::SWiFiInput Tideset::readWiFiInput() const
{
    // Every field is passed on as raw text, so the rules also see input that is not a number.
    WiFiInputRule::SWiFiInput oInput;
    oInput.strSsid = pUi->edtWifiCfgSSID->text();
    oInput.bNoPassword = pUi->chbxWiFiCfgPasswordNone->isChecked();
    oInput.strPassword = pUi->edtWiFiCfgPassword->text();
    oInput.strChannel = pUi->cbbxWifiCfgChannel->currentText();
    oInput.strIp = pUi->edtWifiCfgIPAddress->text();
    oInput.strMask = pUi->edtWifiCfgSubnetMask->text();
    oInput.strPort = pUi->edtWiFiCfgPort->text();
    return oInput;
}

bool Tideset::checkInputRule()
{
    // Only the first broken rule is reported; after correcting it the user may meet the next one
    // on another "Apply".
    const WiFiInputRule::FAILURE eFailure = WiFiInputRule::firstFailure(readWiFiInput());
    if (eFailure == WiFiInputRule::NONE)
        return true;
    showMsgBox(MSG_BOX_INFORMATION, QString::fromLatin1(BOX_TITLE), pView->wifiDispText.strText[textOfFailure(eFailure)],
               QMessageBox::Ok, 0);
    return false;
}

bool Tideset::checkWiFiPassword()
{
    return WiFiInputRule::checkPassword(pUi->chbxWiFiCfgPasswordNone->isChecked(), pUi->edtWiFiCfgPassword->text());
}

bool Tideset::checkWiFiChannel()
{
    return WiFiInputRule::checkChannel(pUi->cbbxWifiCfgChannel->currentText());
}

bool Tideset::checkWiFiIPSets(QString strText)
{
    // The text comes from the caller instead of a widget, so the same check can serve the address
    // and the mask.
    return WiFiInputRule::checkDottedAddress(strText);
}

bool Tideset::checkWiFiPort()
{
    return WiFiInputRule::checkPort(pUi->edtWiFiCfgPort->text());
}
