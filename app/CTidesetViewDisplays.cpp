// The Home, GPS Status, Diagnostics and Other Vessels displays, and the standard message
// boxes. Each call writes straight from the records it is given; nothing is cached but the
// second of the last valid GPS time.

#include "CTidesetView.h"

#include <QHeaderView>
#include <QString>

#include "app/WallClock.h"
#include "app/forms/TidesetForm.h"
#include "device/SensorConfig.h"
#include "foundation/DateTimeText.h"
#include "foundation/Formatting.h"
#include "foundation/Singleton.h"
#include "sensor/NaviStrConvt.h"
#include "theme/LibraryImage.h"
#include "theme/recipes/ObjPalette.h"
#include "widgets/QtObjPalette.h"

namespace {

// Status slots of CSensorConfig::iStatus.
constexpr int STATUS_POWER_OK = 1;
constexpr int STATUS_TX_TIMEOUT = 2;
constexpr int STATUS_ERROR = 3;
constexpr int STATUS_SILENT_MODE = 4;

// Lamp colours of ResourceImage::getLedPath.
constexpr int LED_RED = 0;
constexpr int LED_GREEN = 1;
constexpr int LED_ORANGE = 3;
constexpr int LED_GRAY = 4;

constexpr int REPORT_GOOD = 0;
constexpr int REPORT_FAILED = 1;

template <size_t N>
QString fieldText(const char (&cField)[N])
{
    return QString::fromUtf8(cField, static_cast<int>(qstrnlen(cField, N)));
}

LibraryImage* images()
{
    return Pattern::Singleton<LibraryImage>::instance();
}

// A lamp lit in its colour while its slot reports 1; a slot not reported (-1) stays gray.
void setStatusLamp(QLabel* poLamp, int iSlotValue, int iLitColour)
{
    const std::string strPath = images()->getLedPath(0, iSlotValue == 1 ? iLitColour : LED_GRAY);
    QtObjPalette::setWidgetLblIcon(poLamp, QString::fromStdString(strPath));
}

void setCheckMark(QLabel* poMark, bool bPasses)
{
    const std::string strPath = images()->getReportStatusPath(bPasses ? REPORT_GOOD : REPORT_FAILED);
    QtObjPalette::setWidgetLblIcon(poMark, QString::fromStdString(strPath));
}

QString fixText(int iFixMode)
{
    if (iFixMode == 2 || iFixMode == 3)
        return QString::asprintf("%dD", iFixMode);
    return QStringLiteral("Lost");
}

} // namespace

void CTidesetView::showMsgBox(MSG_BOX_S eKind, QString strBoxTitle, QString strText, int iButton0, int iButton1)
{
    // The pressed button is not reported back.
    MsgBox::show(eKind, strBoxTitle, strText, iButton0, iButton1);
}

void CTidesetView::updateHomePageDisp()
{
    pUi->lblHomeShipName->setText(fieldText(pConfig->cShipName));
    pUi->lblHomeCallSign->setText(fieldText(pConfig->cCallSign));
    if (pConfig->iMmsi != 0) {
        char cMmsi[StringConvt::ID_TEXT_SIZE];
        StringConvt::formatStrID(cMmsi, static_cast<unsigned>(pConfig->iMmsi), 9);
        pUi->lblHomeMmsi->setText(QString::fromLatin1(cMmsi));
    } else {
        pUi->lblHomeMmsi->clear();
    }
    const int iType = getShipTypeIndex(pConfig->iShipType);
    pUi->lblHomeVesselType->setText(iType >= 0 ? strShipType[iType] : QString());
    pUi->lblHomeProductSNValue->setText(fieldText(pConfig->cSerialNumber));
    pUi->lblHomeProductFVValue->setText(fieldText(pConfig->cFirmware));

    // Both tables show the same sorted model: the Home table follows the order chosen on the
    // Other Vessels page.
    const QHeaderView* poHeader = pUi->tbvwOtherVessels->horizontalHeader();
    pUi->tbvwHomeOtherVessels->horizontalHeader()->setSortIndicator(poHeader->sortIndicatorSection(),
                                                                    poHeader->sortIndicatorOrder());
}

void CTidesetView::updateSatelliteStatusDisp(bool /*bPosValid*/, int iFixMode, bool bTimeValid, long long tUtc,
                                             Unit::SPointG2dD pos, Unit::WORLD_POS_FORMAT eFormat, float fCog,
                                             float fSog, float fHdop)
{
    pUi->lblSatelliteFixText->setText(fixText(iFixMode));

    // A time lost for less than GPS_TIME_HOLD_SECONDS still shows; only a valid time renews
    // the hold, so a stale time never passes for a current one.
    const time_t tNow = WallClock::now();
    const time_t tSinceValid = tNow - tLastValidUtcShown;
    // A clock set back since then holds nothing either.
    const bool bHeld = tLastValidUtcShown != 0 && tSinceValid >= 0 && tSinceValid < GPS_TIME_HOLD_SECONDS;
    QString strUtc = QStringLiteral("--");
    if (tUtc > 0 && (bTimeValid || bHeld)) {
        strUtc = QString::fromStdString(
            Portal::QDt::ConvtFmtDateTimeToStr(tUtc, Portal::QDt::TIME_ZONE_LOCAL, Portal::QDt::DATE_FORMAT_SHORT,
                                               Portal::QDt::TIME_FORMAT_HMS, 0));
        if (bTimeValid)
            tLastValidUtcShown = tNow;
    }
    pUi->lblSatelliteUtcText->setText(strUtc);

    char cLat[StringConvt::POS_TEXT_SIZE];
    char cLon[StringConvt::POS_TEXT_SIZE];
    StringConvt::formatStrLatLon(cLat, cLon, pos.dLat, pos.dLon, eFormat, false);
    pUi->lblSatelliteLatText->setText(QString::fromUtf8(cLat));
    pUi->lblSatelliteLonText->setText(QString::fromUtf8(cLon));

    char cText[NaviScope::NaviStrConvt::MAX_TEXT];
    NaviScope::NaviStrConvt::formatStrCOG(cText, SensorScope::AIS_TYPE_NONE, fCog, true);
    pUi->lblSatelliteCogText->setText(QString::fromUtf8(cText));
    NaviScope::NaviStrConvt::formatStrSOG(cText, SensorScope::AIS_TYPE_NONE, fSog, Unit::SPEED_UNIT_KN, true);
    pUi->lblSatelliteSogText->setText(QString::fromUtf8(cText));
    NaviScope::NaviStrConvt::formatStrHDOP(cText, fHdop);
    pUi->lblSatelliteHdopText->setText(QString::fromUtf8(cText));
}

void CTidesetView::updateDiagStatusDisp(bool /*bUnused*/)
{
    pUi->lblDiagProductSNValue->setText(fieldText(pConfig->cSerialNumber));
    pUi->lblDiagProductFVValue->setText(fieldText(pConfig->cFirmware));
    setStatusLamp(pUi->imgDiagStatusPowerOk, pConfig->iStatus[STATUS_POWER_OK], LED_GREEN);
    setStatusLamp(pUi->imgDiagStatusTxTimeout, pConfig->iStatus[STATUS_TX_TIMEOUT], LED_ORANGE);
    setStatusLamp(pUi->imgDiagStatusError, pConfig->iStatus[STATUS_ERROR], LED_RED);
    setStatusLamp(pUi->imgDiagStatusSilentMode, pConfig->iStatus[STATUS_SILENT_MODE], LED_ORANGE);
}

void CTidesetView::updateDiagSysCheckDisp(bool bGpsFix, const unsigned* puRxCount, const unsigned* puTxCount)
{
    setCheckMark(pUi->imgDiagCheckMmsi, pConfig->bMmsiValid);
    // A power slot not reported (-1, as after Refresh or at start) fails the check too.
    setCheckMark(pUi->imgDiagCheckExtPwr, pConfig->iStatus[STATUS_POWER_OK] == 1);
    setCheckMark(pUi->imgDiagCheckGpsFix, bGpsFix);
    setCheckMark(pUi->imgDiagCheckAisRxPos, puRxCount[0] != 0 || puRxCount[1] != 0);
    setCheckMark(pUi->imgDiagCheckAisTxPos, puTxCount[0] != 0 || puTxCount[1] != 0);

    pUi->lblDiagRxChAValue->setText(QString::number(puRxCount[0]));
    pUi->lblDiagRxChBValue->setText(QString::number(puRxCount[1]));
    pUi->lblDiagTxChAValue->setText(QString::number(puTxCount[0]));
    pUi->lblDiagTxChBValue->setText(QString::number(puTxCount[1]));
}

void CTidesetView::updateOtherVslListDisp(bool bSortOnly)
{
    if (!bSortOnly)
        ObjPalette::setOtherVesselStyle(pUi->tbvwOtherVessels, QString(), WG_COLOR_TONE_WHITE);
    const QHeaderView* poHeader = pUi->tbvwOtherVessels->horizontalHeader();
    pUi->tbvwOtherVessels->sortByColumn(poHeader->sortIndicatorSection(), poHeader->sortIndicatorOrder());
}

void CTidesetView::updateSerialDataDisp()
{
}
