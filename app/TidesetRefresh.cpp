// The one-second refresh: detection by the repeated configuration query, and for an
// identified device the configuration refresh, the Home and GPS pages, the Diagnostics
// page's status query, the target pass and the vessel tables. The worker's records are
// read through copies taken under their locks.

#include "Tideset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CTidesetView.h"
#include "app/WallClock.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/PortalClock.h"
#include "sentence/FieldReaders.h"
#include "sensor/TargetExchangeSet.h"
#include "theme/LibraryColor.h"
#include "widgets/ModSatelliteMap.h"

namespace {

Tideset::MonotonicSource pfnMonotonic = nullptr;

qint64 monotonicNow()
{
    return pfnMonotonic ? pfnMonotonic() : Portal::Time::Clock();
}

// Whether at least n seconds lie between the two times, either way round, so a clock set
// back by n seconds or more also passes.
bool secondsApart(time_t tNow, time_t tThen, time_t n)
{
    return std::llabs(static_cast<long long>(tNow) - static_cast<long long>(tThen)) >= n;
}

} // namespace

void Tideset::setMonotonicSource(MonotonicSource pfnSource)
{
    pfnMonotonic = pfnSource;
}

void Tideset::onTimerRefresh()
{
    const time_t tNow = WallClock::now();
    CAisSentenceHandle* poHandle = sentenceHandle();
    CDeviceComm* poDevice = deviceComm();
    const COMM_KELV_DEV_STATE eState = poHandle->getDevDetectState();

    if (eState == COMM_KELV_DEV_DETECTING) {
        // Recorded only once all four are queued, so a port not yet open is tried every tick.
        if (secondsApart(tNow, tLastQueryTime, QUERY_REPEAT_SECONDS))
            enableDebugPortView(PTST_REPORT_VALUE, false);
    } else if (eState == COMM_KELV_DEV_IDENTIFIED) {
        updateConfigInfoAndDisp();
        updateHomePageDisp(true);
        updateGPSStatusDisp(false);
        if (pUi->tbwgMain->currentWidget() == pUi->tabMainDiagnostics
            && secondsApart(tNow, tLastDiagQueryTime, QUERY_REPEAT_SECONDS)) {
            tLastDiagQueryTime = tNow;
            enableDebugPortView(PTST_REPORT_VALUE, true);
        }
        poHandle->updateDiagnosticsData();
        poDevice->updateSensorInfoPerSec();
        pTargetExchangeSet->updateExchangeSet(poDevice->getSensorInfo());
        pView->updateOtherVslListDisp(true);
        pView->updateDiagStatusDisp(poHandle->checkSystemStatus());
        const CDiagnostics oDiag = poHandle->getDiagnostics();
        pView->updateDiagSysCheckDisp(oDiag.bGpsFix, oDiag.uRxCount, oDiag.uTxCount);
        wifiCfgProc(wifiProcState);
    }

    if (envSetup.setting().bDebugMode) {
        pTargetExchangeSet->updateExchangeSet(poDevice->getSensorInfo());
        poDevice->updateSensorInfoPerSec();
        updateGPSStatusDisp(false);
        pView->updateOtherVslListDisp(true);
    }
}

void Tideset::updateConfigInfoAndDisp()
{
    if (tLastQueryTime == 0)
        return;
    // The replies are still arriving: after Program Device the queued sentences take
    // about a second to leave, so whole wall-clock seconds would be too coarse.
    if (std::llabs(monotonicNow() - llLastQueryMs) < CONFIG_REFRESH_DELAY_MS)
        return;
    tLastQueryTime = 0;

    CAisSentenceHandle* poHandle = sentenceHandle();
    const bool bChanged = poHandle->isChangedConfigDisp();
    poHandle->refreshConfigInfo();
    pUi->lblConntStatus->clear();
    pView->updateHomePageDisp();
    // Values typed but not programmed stay while the device's configuration is unchanged.
    if (bChanged)
        pView->updateConfigurationInfo();
    else
        pView->updateConfigurationMMSIInfo();
    enableConfigDisp();
}

void Tideset::updateHomePageDisp(bool bOnlyMap)
{
    drawSatellites(pView->pHomeSatelliteMap);
    if (!bOnlyMap)
        pView->updateHomePageDisp();
}

void Tideset::updateGPSStatusDisp(bool /*bUnused*/)
{
    const SensorScope::CGpsData oGps = deviceComm()->getGpsInfo().copyGpsData();
    Unit::SPointG2dD oPos;
    oPos.dLat = oGps.dLatitude;
    oPos.dLon = oGps.dLongitude;
    pView->updateSatelliteStatusDisp(oGps.bPosValid, oGps.iFixMode, oGps.bTimeValid, oGps.tUtcTime, oPos,
                                     Unit::WORLD_POS_FORMAT_DEG_MIN, oGps.fCog, oGps.fSog, oGps.fHdop);
    drawSatellites(pView->pGpsSatelliteMap);
    drawSNRBarChart();
}

void Tideset::drawSatellites(ModSatelliteMap* map)
{
    if (!map)
        return;
    const SensorScope::SGsvInfo oSats = deviceComm()->getGpsInfo().copyGpsData().gsvLast;
    map->clearSatelliteIdItems();
    for (int i = 0; i < oSats.cCount && i < SensorScope::SGsvInfo::MAX_SATELLITES; ++i)
        map->updateSatelliteSymbol(i, oSats.cPrn[i], oSats.cElevation[i], oSats.sAzimuth[i], oSats.cSnr[i],
                                   oSats.bInUse[i]);
}

void Tideset::drawSNRBarChart()
{
    const SensorScope::SGsvInfo oSats = deviceComm()->getGpsInfo().copyGpsData().gsvLast;
    const QColor oUsed = libraryColor()->getQColor(COLOR_LIME);
    const QColor oInView = libraryColor()->getQColor(COLOR_DODGER_BLUE);
    WgHistogram& oChart = pView->snrChart;
    oChart.clear();
    for (int i = 0; i < oSats.cCount && i < SensorScope::SGsvInfo::MAX_SATELLITES; ++i) {
        if (oSats.cSnr[i] <= 0)
            continue;
        oChart.addItem(QString::asprintf("%d", oSats.cPrn[i]), double(oSats.cSnr[i]),
                       oSats.bInUse[i] ? oUsed : oInView, i);
    }
    oChart.update();
}

void Tideset::onRefreshDiagnostics()
{
    deviceComm()->initDevDiagnoseInfo();
    updateDiagnosticsDisp();
    enableDebugPortView(PTST_REPORT_VALUE, false);
}

void Tideset::updateDiagnosticsDisp()
{
    CAisSentenceHandle* poHandle = sentenceHandle();
    pView->updateDiagStatusDisp(poHandle->checkSystemStatus());
    const CDiagnostics oDiag = poHandle->getDiagnostics();
    pView->updateDiagSysCheckDisp(oDiag.bGpsFix, oDiag.uRxCount, oDiag.uTxCount);
}

void Tideset::autoCheckSystemStatus()
{
    const time_t tNow = WallClock::now();
    if (pUi->tbwgMain->currentWidget() == pUi->tabMainDiagnostics
        && secondsApart(tNow, tLastDiagQueryTime, QUERY_REPEAT_SECONDS)) {
        tLastDiagQueryTime = tNow;
        enableDebugPortView(PTST_REPORT_VALUE, true);
    }
}

void Tideset::updateOtherVesselsDisp(bool bSortOnly)
{
    pView->updateOtherVslListDisp(bSortOnly);
}

void Tideset::autoDetermineKELVDev()
{
    if (sentenceHandle()->getDevDetectState() == COMM_KELV_DEV_DETECTING
        && secondsApart(WallClock::now(), tLastQueryTime, QUERY_REPEAT_SECONDS))
        enableDebugPortView(PTST_REPORT_VALUE, false);
}

bool Tideset::enableDebugPortView(unsigned short usPtstValue, bool bStatusOnly)
{
    // Each sentence is composed in a 256-character buffer and finished with "*hh" CR LF.
    auto send = [this](const char* pBody) {
        char cSentence[256];
        std::snprintf(cSentence, sizeof(cSentence) - 5, "%s", pBody);
        I62_Compose_CheckSum(cSentence);
        return pCommManage->sendCommand(cSentence, int(std::strlen(cSentence)));
    };
    char cBody[64];
    std::snprintf(cBody, sizeof(cBody), "$PZEK,Q,CFG,%d,,,", int(CFG_CONTENT_SYS_STATUS));
    if (!send(cBody))
        return false;
    if (!bStatusOnly) {
        for (int iItem : {int(CFG_CONTENT_ALR), int(CFG_CONTENT_BAUD_RATE)}) {
            std::snprintf(cBody, sizeof(cBody), "$PZEK,Q,CFG,%d,,,", iItem);
            if (!send(cBody))
                return false;
        }
        std::snprintf(cBody, sizeof(cBody), "$PTST,,,,,%d", int(usPtstValue));
        if (!send(cBody))
            return false;
    }
    tLastQueryTime = WallClock::now();
    llLastQueryMs = monotonicNow();
    return true;
}
