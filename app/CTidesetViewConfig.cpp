// The Configuration page: showing the shown configuration record and reading the page
// back. A value the page cannot show leaves its box without selection, and a box without
// selection reads back as the record's own value, so the page never invents one.

#include "CTidesetView.h"

#include <QByteArray>

#include "app/forms/TidesetForm.h"
#include "device/SensorConfig.h"
#include "foundation/Formatting.h"

namespace {

// The serial rate table and the position of each rate in the NMEA port lists.
constexpr int SERIAL_RATES[] = {115200, 57600, 38400, 19200, 9600, 4800, 2400, 1200};
constexpr int NMEA_LIST_POSITION[] = {-1, -1, 0, -1, 1, 2, -1, -1};

// Bytes up to the first zero byte, never beyond the field, as UTF-8 text.
template <size_t N>
QString fieldText(const char (&cField)[N])
{
    return QString::fromUtf8(cField, static_cast<int>(qstrnlen(cField, N)));
}

// The edit's text in the local 8-bit encoding, cut to the field and always terminated.
template <size_t N>
void copyEditText(char (&cField)[N], const QString& strText)
{
    const QByteArray oBytes = strText.toLocal8Bit();
    qstrncpy(cField, oBytes.constData(), N);
}

// The rate a list entry shows; false for a box without selection.
bool selectedRate(const QComboBox* poBox, int* piRate)
{
    if (poBox->currentIndex() < 0)
        return false;
    *piRate = poBox->currentText().toInt();
    return true;
}

} // namespace

int CTidesetView::getShipTypeIndex(int iType) const
{
    for (int i = 0; i < SHIP_TYPE_COUNT; ++i) {
        if (iShipTypeCode[i] == iType)
            return i;
    }
    return -1;
}

int CTidesetView::getBuadRateIndex(int iRate)
{
    for (size_t i = 0; i < sizeof(SERIAL_RATES) / sizeof(SERIAL_RATES[0]); ++i) {
        if (SERIAL_RATES[i] == iRate)
            return NMEA_LIST_POSITION[i];
    }
    return -1;
}

void CTidesetView::updateAdvConfigDisp(bool bShow)
{
    pUi->btnCfgAdvancedConfDisp->setText(bShow ? strAdvHide : strAdvMore);
    QWidget* const apoRows[] = {
        pUi->lblCfgTransceiver,   pUi->lblCfgDscMonitoring, pUi->cbbxCfgDscMonitoring,
        pUi->lblCfgGpsUpdateRate, pUi->cbbxCfgGpsUpdateRate, pUi->lblCfgGpsMode,
        pUi->cbbxCfgGpsMode,      pUi->lblCfgAlrSentence,   pUi->cbbxCfgAlrSentence,
    };
    for (QWidget* poRow : apoRows)
        poRow->setVisible(bShow);
}

void CTidesetView::updateConfigurationInfo()
{
    pUi->edtCfgShipName->setText(fieldText(pConfig->cShipName));
    pUi->edtCfgCallSign->setText(fieldText(pConfig->cCallSign));
    updateConfigurationMMSIInfo();

    pUi->cbbxCfgVesselType->setCurrentIndex(getShipTypeIndex(pConfig->iShipType));

    pUi->spbxCfgVslDimA->setValue(pConfig->iDimA);
    pUi->spbxCfgVslDimB->setValue(pConfig->iDimB);
    pUi->spbxCfgVslDimC->setValue(pConfig->iDimC);
    pUi->spbxCfgVslDimD->setValue(pConfig->iDimD);

    pUi->cbbxCfgNmea1Input->setCurrentIndex(getBuadRateIndex(pConfig->iNmea1InBaud));
    pUi->cbbxCfgNmea1Output->setCurrentIndex(getBuadRateIndex(pConfig->iNmea1OutBaud));
    pUi->cbbxCfgNmea2Input->setCurrentIndex(getBuadRateIndex(pConfig->iNmea2InBaud));
    pUi->cbbxCfgNmea2Output->setCurrentIndex(getBuadRateIndex(pConfig->iNmea2OutBaud));

    pUi->cbbxCfgDscMonitoring->setCurrentIndex(pConfig->cDscMonitor[0] == '1' ? 1 : 0);

    const int iInterval = pConfig->iGpsReportInterval;
    pUi->cbbxCfgGpsUpdateRate->setCurrentIndex(iInterval >= 0 && iInterval <= GPS_INTERVAL_MAX ? iInterval : -1);

    int iGpsMode = -1;
    if (pConfig->iGpsNav5DynModel == GPS_MODE_HIGH_ALTITUDE)
        iGpsMode = 0;
    else if (pConfig->iGpsNav5DynModel == GPS_MODE_SEA_LEVEL)
        iGpsMode = 1;
    pUi->cbbxCfgGpsMode->setCurrentIndex(iGpsMode);

    pUi->cbbxCfgAlrSentence->setCurrentIndex(pConfig->bAlrSentence ? 1 : 0);
}

void CTidesetView::updateConfigurationMMSIInfo()
{
    if (pConfig->iMmsi != 0) {
        char cMmsi[StringConvt::ID_TEXT_SIZE];
        StringConvt::formatStrID(cMmsi, static_cast<unsigned>(pConfig->iMmsi), 9);
        pUi->edtCfgMmsi->setText(QString::fromLatin1(cMmsi));
        pUi->edtCfgMmsi->setEnabled(false);
    } else {
        // No MMSI yet: the user may enter it, once.
        pUi->edtCfgMmsi->setEnabled(true);
        pUi->edtCfgMmsi->clear();
    }
}

void CTidesetView::getConfigData(CSensorConfig* pData)
{
    copyEditText(pData->cShipName, pUi->edtCfgShipName->text());
    copyEditText(pData->cCallSign, pUi->edtCfgCallSign->text());

    const QString strMmsi = pUi->edtCfgMmsi->text();
    pData->iMmsi = strMmsi.isEmpty() ? 0 : strMmsi.toInt();

    const int iShipType = pUi->cbbxCfgVesselType->currentIndex();
    if (iShipType >= 0 && iShipType < SHIP_TYPE_COUNT)
        pData->iShipType = iShipTypeCode[iShipType];

    pData->iDimA = pUi->spbxCfgVslDimA->value();
    pData->iDimB = pUi->spbxCfgVslDimB->value();
    pData->iDimC = pUi->spbxCfgVslDimC->value();
    pData->iDimD = pUi->spbxCfgVslDimD->value();

    selectedRate(pUi->cbbxCfgNmea1Input, &pData->iNmea1InBaud);
    selectedRate(pUi->cbbxCfgNmea1Output, &pData->iNmea1OutBaud);
    selectedRate(pUi->cbbxCfgNmea2Input, &pData->iNmea2InBaud);
    selectedRate(pUi->cbbxCfgNmea2Output, &pData->iNmea2OutBaud);

    if (pUi->cbbxCfgDscMonitoring->currentIndex() >= 0) {
        pData->cDscMonitor[0] = pUi->cbbxCfgDscMonitoring->currentIndex() == 1 ? '1' : '0';
        pData->cDscMonitor[1] = '\0';
    }

    const int iInterval = pUi->cbbxCfgGpsUpdateRate->currentIndex();
    if (iInterval >= 0)
        pData->iGpsReportInterval = iInterval;

    const int iGpsMode = pUi->cbbxCfgGpsMode->currentIndex();
    if (iGpsMode >= 0)
        pData->iGpsNav5DynModel = iGpsMode > 0 ? GPS_MODE_SEA_LEVEL : GPS_MODE_HIGH_ALTITUDE;

    if (pUi->cbbxCfgAlrSentence->currentIndex() >= 0)
        pData->bAlrSentence = pUi->cbbxCfgAlrSentence->currentIndex() > 0;
}
