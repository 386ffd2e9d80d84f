// The Wi-Fi page and the Home page's Wi-Fi panel, from the window's copy of the module data,
// and the page read back into access-point settings.

#include "CTidesetView.h"

#include <QByteArray>
#include <QObject>

#include "app/forms/TidesetForm.h"
#include "device/WiFiScope.h"

namespace {

constexpr int CHANNEL_ITEM_COUNT = 12;   // "Auto Select" and 1 to 11
const char* const SECURITY_NONE = "NONE";
const char* const SECURITY_WPA2 = "WPA2-PSK";

// Up to the terminating zero and never beyond the field, as Latin-1 text.
template <size_t N>
QString moduleText(const char (&cField)[N])
{
    return QString::fromLatin1(cField, static_cast<int>(qstrnlen(cField, N)));
}

// The text in the local 8-bit encoding, cut to the field and always terminated.
template <size_t N>
void copyPageText(char (&cField)[N], const QString& strText)
{
    const QByteArray oBytes = strText.toLocal8Bit();
    qstrncpy(cField, oBytes.constData(), N);
}

} // namespace

SWiFiDispText::SWiFiDispText()
{
    strText[OPMODE_UNKNOWN] = QObject::tr("Unknown");
    strText[OPMODE_AP] = QObject::tr("Access Point");
    strText[OPMODE_CLIENT] = QObject::tr("Client");
    strText[OPMODE_REPEATER] = QObject::tr("Repeater( AP+Client )");
    strText[AUTO_SELECT] = QObject::tr("Auto Select");
    strText[NO_SSID] = QObject::tr("The wireless network must have a name(SSID).");
    strText[NO_PASSWORD] = QObject::tr("Invalid password format.");
    strText[BAD_PASSWORD_LENGTH] =
        QObject::tr("Invalid password format. Password between 8 and 63 alpha-numeric characters is allowed.");
    strText[BAD_CHANNEL] = QObject::tr("Invalid channel.");
    strText[BAD_IP] = QObject::tr("Invalid IP address.");
    strText[BAD_MASK] = QObject::tr("Invalid subnetMask.");
    strText[BAD_PORT] = QObject::tr("Invalid port value.");
    strText[WAITING] = QObject::tr("WiFi Setting will be applied.\nPlease wait a moment.");
}

const QString& SWiFiDispText::opModeText(int iOpMode) const
{
    if (iOpMode < -1 || iOpMode > 2)
        return strText[OPMODE_UNKNOWN];
    return strText[OPMODE_UNKNOWN + 1 + iOpMode];
}

void CTidesetView::updateWiFiHomePageDisp()
{
    pUi->lblHomeWiFiModeValue->setText(wifiDispText.opModeText(pWiFiData->iOpMode));
    pUi->lblHomeWiFiFirmwareVerValue->setText(moduleText(pWiFiData->cVersion));
}

void CTidesetView::updateWiFiDisp()
{
    const WiFiScope::SAPData& oAp = pWiFiData->sAp;
    const QString strAddress = moduleText(oAp.cIp);
    const QString strIp =
        oAp.iTcpPort != 0 ? strAddress + QStringLiteral(" : ") + QString::number(oAp.iTcpPort) : strAddress;
    const QString strChannel =
        oAp.iChannel != 0 ? QString::number(oAp.iChannel) : wifiDispText.strText[SWiFiDispText::AUTO_SELECT];
    const bool bNoPassword = qstrncmp(oAp.cSecMode, SECURITY_NONE, sizeof(oAp.cSecMode)) == 0 ||
                             qstrnlen(oAp.cKey, sizeof(oAp.cKey)) == 0;
    const QString strKey = bNoPassword ? QString() : moduleText(oAp.cKey);

    // Setting the two check boxes runs the window's slots for them at once (a state change).
    enableWiFiSettingDisp(pWiFiData->bWlanEnable);
    setWiFiOperationModeDisp(pWiFiData->iOpMode);

    // A channel that no item shows (12 or more) keeps the current item.
    for (int i = 0; i < CHANNEL_ITEM_COUNT && i < pUi->cbbxWifiCfgChannel->count(); ++i) {
        if (pUi->cbbxWifiCfgChannel->itemText(i) == strChannel)
            pUi->cbbxWifiCfgChannel->setCurrentIndex(i);
    }

    pUi->chbxWiFiCfgPasswordNone->setChecked(bNoPassword);
    pUi->edtWiFiCfgPassword->setEnabled(!bNoPassword);

    pUi->lblWiFiStatusModeValue->setText(wifiDispText.opModeText(pWiFiData->iOpMode));
    pUi->lblWiFiStatusSSIDValue->setText(moduleText(oAp.cSsid));
    pUi->lblWiFiStatusIPAddrValue->setText(strIp);
    pUi->lblWiFiStatusSubnetValue->setText(moduleText(oAp.cMask));
    pUi->lblWiFiStatusChannelValue->setText(strChannel);
    pUi->lblWiFiStatusVersionValue->setText(moduleText(pWiFiData->cVersion));

    pUi->edtWifiCfgSSID->setText(moduleText(oAp.cSsid));
    // The edit holds the dotted address alone; the port has its own edit.
    pUi->edtWifiCfgIPAddress->setText(strAddress);
    pUi->edtWifiCfgSubnetMask->setText(moduleText(oAp.cMask));
    pUi->edtWiFiCfgPort->setText(QString::number(oAp.iTcpPort));
    pUi->edtWiFiCfgPassword->setText(strKey);
}

void CTidesetView::enableWiFiSettingDisp(bool bOn)
{
    pUi->chbxWiFiEnable->setChecked(bOn);
    pUi->wgWiFiModeRadioBtn->setEnabled(bOn);
    pUi->wgWifiConfiguration->setEnabled(bOn);
}

void CTidesetView::setWiFiOperationModeDisp(int iMode)
{
    pUi->wgCfgWifiSetting->setVisible(iMode == WiFiScope::WIFI_OPERATION_MODE_AP);
    pUi->wgWiFiCfgClientList->setVisible(iMode == WiFiScope::WIFI_OPERATION_MODE_CLIENT);
    // The pair is exclusive: a checked button cannot be cleared by setting it false, so for
    // the other modes the last checked one stays checked.
    pUi->rdbWiFiAcessPoint->setChecked(iMode == WiFiScope::WIFI_OPERATION_MODE_AP);
    pUi->rdbWiFiClient->setChecked(iMode == WiFiScope::WIFI_OPERATION_MODE_CLIENT);
}

void CTidesetView::getWiFiAPData(WiFiScope::SAPData* pAp)
{
    copyPageText(pAp->cSsid, pUi->edtWifiCfgSSID->text());
    copyPageText(pAp->cIp, pUi->edtWifiCfgIPAddress->text());
    copyPageText(pAp->cMask, pUi->edtWifiCfgSubnetMask->text());
    pAp->iTcpPort = pUi->edtWiFiCfgPort->text().toInt();
    pAp->iChannel = pUi->cbbxWifiCfgChannel->currentText().toInt();
    if (pUi->chbxWiFiCfgPasswordNone->isChecked()) {
        qstrncpy(pAp->cSecMode, SECURITY_NONE, sizeof(pAp->cSecMode));
        pAp->cKey[0] = '\0';
    } else {
        qstrncpy(pAp->cSecMode, SECURITY_WPA2, sizeof(pAp->cSecMode));
        copyPageText(pAp->cKey, pUi->edtWiFiCfgPassword->text());
    }
}

void CTidesetView::enableWiFiWaitingDisp(bool bOn)
{
    pUi->wgWiFiMode->setVisible(!bOn);
    pUi->wgWiFiStatus->setVisible(!bOn);
    pUi->wgWifiConfiguration->setVisible(!bOn);
    pUi->wgWiFiCfgWaiting->setVisible(bOn);

    QWidget* const apoPageButtons[] = {pUi->btnMMConfiguration, pUi->btnMMDiagnostics, pUi->btnMMGPSStatus,
                                       pUi->btnMMHome};
    for (QWidget* poButton : apoPageButtons)
        poButton->setEnabled(!bOn);
}
