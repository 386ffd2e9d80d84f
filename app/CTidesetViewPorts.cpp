// The serial-port selector of the connection strip and the connection profile of the
// chosen port.

#include "CTidesetView.h"

#include <QSignalBlocker>

#include "app/PortCatalogue.h"
#include "app/forms/TidesetForm.h"
#include "theme/recipes/ObjPalette.h"

namespace {

// The longest device name a link identity holds (COMM::DEV_NAME_SIZE less the NUL).
constexpr int DEVICE_NAME_MAX = COMM::DEV_NAME_SIZE - 1;

} // namespace

QString CTidesetView::portEntryText(const QString& strPortName, const QString& strDescription,
                                    bool bBusy) const
{
    QString strText = strDescription.isEmpty()
                          ? strPortName
                          : strDescription + QStringLiteral(" (") + strPortName + QLatin1Char(')');
    if (bBusy)
        strText += strInUse;
    return strText;
}

void CTidesetView::refreshSerialPortDisp(bool bInit)
{
    QVector<SPortEntry> oPorts = pPorts->availablePorts();
    PortOrder::sortPorts(&oPorts, bInit);

    const QSignalBlocker oBlocker(&portSelector);
    const QString strChosen = portSelector.currentText();
    portSelector.clear();
    for (const SPortEntry& oPort : oPorts)
        portSelector.addItem(portEntryText(oPort.strPortName, oPort.strDescription, oPort.bBusy),
                             oPort.strSystemLocation);

    const int iChosen = portSelector.findText(strChosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    portSelector.setCurrentIndex(iChosen >= 0 ? iChosen : (portSelector.count() > 0 ? 0 : -1));
}

QString CTidesetView::presentPortName(const QString& strLocation) const
{
    for (const SPortEntry& oPort : pPorts->availablePorts()) {
        if (oPort.strSystemLocation == strLocation)
            return oPort.strPortName;
    }
    return QString();
}

COMM::SCommConntProfile CTidesetView::getConntConfig(int iBaudIdx)
{
    return getGeneralConntConfig(COMM::SENSOR_DEVICE_DEFAULT, iBaudIdx);
}

COMM::SCommConntProfile CTidesetView::getGeneralConntConfig(COMM::SENSOR_DEVICE_T eSensor, int iBaudIdx)
{
    COMM::SCommConntProfile oProfile;

    // The link is named after the entry as the user sees it; a name too long for the
    // identity leaves it empty rather than cut.
    const QString strEntry = portSelector.currentText();
    const std::wstring strName = strEntry.size() <= DEVICE_NAME_MAX ? strEntry.toStdWString() : std::wstring();
    oProfile.oSetting = COMM::BuildConntSetting(eSensor, strName.c_str(), COMM::PRIMARY_POS_DEV_AUTO, true);
    oProfile.eCommType = COMM::COMM_TYPE_SERIAL;

    // The port is looked up again among the ports present now: one that has gone since the
    // last refill gives an empty port name, which the link then fails to open.
    const QString strPortName = presentPortName(portSelector.currentData(Qt::UserRole).toString());
    if (strPortName.isEmpty()) {
        oProfile.oSerial = COMM::BuildSerialConfig(nullptr, iBaudIdx);
    } else {
        const QByteArray oPortName = strPortName.toUtf8();
        oProfile.oSerial = COMM::BuildSerialConfig(oPortName.constData(), iBaudIdx);
    }

    oProfile.oDebug.bTextOut = false;
    oProfile.oDebug.iDebugMsgOut = 0;
    return oProfile;
}

void CTidesetView::updateCommConntDisp()
{
    const bool bConnected = pUi->btnCommConnt->isChecked();
    pUi->btnCommConnt->setText(bConnected ? strDisconnect : strConnect);
    pUi->lblConntStatus->setText(bConnected ? strConnectCheckTip : strDisconnectTip);
    ObjPalette::setConntStatusLabelStyle(pUi->lblConntStatus, !bConnected);
}
