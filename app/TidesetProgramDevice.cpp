// "Program Device": the Configuration page's checks, the confirmation, the series of
// sentences that programs the device, and the query that reads it back.

#include "Tideset.h"

#include <cstring>

#include <QMessageBox>

#include "app/CTidesetView.h"
#include "app/ProgramDeviceSentences.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/SysDebug.h"
#include "sentence/FieldReaders.h"

namespace {

const char* const BOX_TITLE = "Configuration";
// The lowest MMSI of a ship station and the width of the range above it.
constexpr unsigned MMSI_FIRST = 200000000u;
constexpr unsigned MMSI_SPAN = 599999999u;

int informationBox(const QString& strText)
{
    return MsgBox::show(MSG_BOX_INFORMATION, QObject::tr(BOX_TITLE), strText, QMessageBox::Ok, 0, QMessageBox::Ok);
}

} // namespace

void Tideset::onCfgProgramDev()
{
    if (sentenceHandle()->getDevDetectState() != COMM_KELV_DEV_IDENTIFIED || !pUi->btnCommConnt->isChecked())
        return;
    // The module's answers would take the device's replies as raw messages.
    if (isWiFiJobRunning()) {
        informationBox(QObject::tr("The Wi-Fi module is being configured. Please try again in a moment."));
        return;
    }

    CSensorConfig* poShown = sentenceHandle()->getConfigInfo();
    CSensorConfig oNew;
    oNew.assign(poShown);
    pView->getConfigData(&oNew);

    const QString strFailure = programDeviceCheckFailure(*poShown, oNew);
    if (!strFailure.isEmpty()) {
        informationBox(strFailure);
        return;
    }
    const int iAnswer = MsgBox::show(MSG_BOX_QUESTION, QObject::tr(BOX_TITLE), pView->strDeviceConfirm,
                                     QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes);
    if (iAnswer != QMessageBox::Yes)
        return;

    // The shown record takes the new values only once the device has all of them.
    if (!sendProgramDeviceSeries(*poShown, oNew)) {
        MsgBox::show(MSG_BOX_WARNING, QObject::tr(BOX_TITLE), QObject::tr("The settings could not be sent to the device."),
                     QMessageBox::Ok, 0, QMessageBox::Ok);
        return;
    }
    poShown->assign(&oNew);
    enableDebugPortView(PTST_REPORT_VALUE, false);
}

QString Tideset::programDeviceCheckFailure(const CSensorConfig& oShown, const CSensorConfig& oNew) const
{
    if (oShown.cShipName[0] != '\0' && oNew.cShipName[0] == '\0')
        return pView->strInvalidShipNameTip;
    if (oShown.cCallSign[0] != '\0' && oNew.cCallSign[0] == '\0')
        return pView->strInvalidCallSignTip;
    if (oShown.iMmsi == 0 && oNew.iMmsi != 0
        && static_cast<unsigned>(oNew.iMmsi) - MMSI_FIRST > MMSI_SPAN)
        return pView->strInvalidMmsiTip;
    return QString();
}

bool Tideset::sendProgramDeviceSeries(const CSensorConfig& oShown, const CSensorConfig& oNew)
{
    if (!sendECSSDSentToCommPort(oNew.cShipName, oNew.cCallSign, oNew.iDimA, oNew.iDimB, oNew.iDimC, oNew.iDimD))
        return false;
    // The MMSI can be programmed only while the device has none.
    if (oShown.iMmsi == 0 && oNew.iMmsi != 0 && !sendPMIDSentToCommPort(oNew.iMmsi))
        return false;
    if (!sendECVSDSentToCommPort(oNew.iShipType))
        return false;
    const DBG_CMD_PARAM oGpsDsc = ProgramDevice::gpsDscPairs(oNew);
    if (!sendPDBGSentToCommPort(&oGpsDsc))
        return false;
    if (!sendPZEKSentToCommPort(true, CFG_CONTENT_ALR, CFG_DEVICE_MODEL_ALR, oNew.bAlrSentence ? 0 : 1))
        return false;
    const DBG_CMD_PARAM oRates = ProgramDevice::ratePairs(oNew);
    return sendPDBGSentToCommPort(&oRates);
}

void Tideset::recomposeSentForReservedChar(char* dst, const char* src)
{
    ProgramDevice::recomposeSentForReservedChar(dst, src);
}

namespace {

// The body composed in the sentence buffer, finished and sent; false when it does not fit
// with its checksum or could not be queued.
bool sendBody(Tideset* poWindow, const std::string& strBody)
{
    char cBuffer[ProgramDevice::kSentenceBuffer];
    if (strBody.size() + 6 > sizeof(cBuffer))
        return false;
    std::memcpy(cBuffer, strBody.c_str(), strBody.size() + 1);
    return poWindow->sendCommWithCheckSum(cBuffer);
}

} // namespace

bool Tideset::sendCommWithCheckSum(char* pText)
{
    if (!I62_Compose_CheckSum(pText))
        return false;
    return pCommManage->sendCommand(pText, static_cast<int>(std::strlen(pText)));
}

bool Tideset::sendPMIDSentToCommPort(int iMmsi)
{
    return sendBody(this, ProgramDevice::pmidBody(iMmsi));
}

bool Tideset::sendECSSDSentToCommPort(const char* pShipName, const char* pCallSign, int iDimA, int iDimB, int iDimC,
                                      int iDimD)
{
    return sendBody(this, ProgramDevice::ecssdBody(pCallSign, pShipName, iDimA, iDimB, iDimC, iDimD));
}

bool Tideset::sendECVSDSentToCommPort(int iShipType)
{
    return sendBody(this, ProgramDevice::ecvsdBody(iShipType));
}

bool Tideset::sendPDBGSentToCommPort(const DBG_CMD_PARAM* poPairs)
{
    return sendBody(this, ProgramDevice::pdbgBody(*poPairs));
}

bool Tideset::sendPZEKSentToCommPort(bool bCommand, CFG_CONTENT eItem, CFG_DEVICE_MODEL eField, int iValue)
{
    return sendBody(this, ProgramDevice::pzekBody(bCommand, eItem, eField, iValue));
}

bool Tideset::sendPTSTSentToCommPort(unsigned short usValue)
{
    return sendBody(this, ProgramDevice::ptstBody(usValue));
}
