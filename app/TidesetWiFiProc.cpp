// The Wi-Fi procedure: one step per tick that brings the module into its configuration
// mode, runs one job (query, access-point setup, on/off and operation mode, factory
// reset) through the device protocol's AT command sequences, and takes the module out
// again. The worker writes the answer flags and the module's data; the procedure reads
// them only through their copies.

#include "Tideset.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "app/CTidesetView.h"
#include "app/WallClock.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/SysDebug.h"

using namespace WiFiScope;

namespace {

const char* const BOX_TITLE = "WiFi Configuration";

// An answer to a single command is enough to prove that the module is alive, whichever command it
// was.
bool anyFlag(const SWiFiRespStatus& oStatus)
{
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i)
        if (oStatus.bAnswered[i] || oStatus.bApplied[i])
            return true;
    return false;
}

} // namespace

bool Tideset::hasWiFiModule() const
{
    return sentenceHandle()->getConfigInfo()->iWiFiModule == 2;
}

bool Tideset::isWiFiModeNormal() const
{
    return sentenceHandle()->getWiFiMode() == WIFI_SYS_MODE_NORMAL;
}

// START does not count: the job is requested, but nothing has been sent for it yet.
// onCfgProgramDev refuses to send its sentences while this is true.
bool Tideset::isWiFiJobRunning() const
{
    return hasWiFiModule()
           && (wifiProcState == WIFI_CFG_ENTER || wifiProcState == WIFI_CFG_RUN || wifiProcState == WIFI_CFG_LEAVE);
}

// Called once per refresh tick with the stored state. Inside the loop "continue" enters the next
// state in the same tick, while "return" waits for the next one. A job normally passes START,
// ENTER and RUN, then LEAVE, FINISH and IDLE.
void Tideset::wifiCfgProc(WIFI_CFG_S eState)
{
    wifiProcState = eState;
    bool bLeftThisTick = false;
    for (;;) {
        if (!hasWiFiModule()) {
            // The device's records were reset: after giving up, the next identification
            // starts again with a query.
            if (bWiFiGaveUp) {
                bWiFiGaveUp = false;
                wifiProcState = WIFI_CFG_START;
                wifiProcType = WIFI_CFG_TYPE_QUERY;
                wifiProcSubStep = 0;
            }
            return;
        }
        // Checked ahead of the states, so a job stuck in any of them ends here. The module is told
        // to leave even when the time-out has just given up on it.
        if (wifiProcTimeOut()) {
            leaveWiFiCfgMode();
            return;
        }
        switch (wifiProcState) {
        case WIFI_CFG_START:
            // The wall-clock value only marks that a job is being timed (zero means none); the
            // elapsed time is taken from llWiFiStartMs.
            wifiProcStartTime = WallClock::now();
            llWiFiStartMs = monotonicMs();
            bWiFiAnswerSeen = false;
            iWiFiLeaveTicks = 0;
            wifiProcState = WIFI_CFG_ENTER;
            continue;
        case WIFI_CFG_ENTER:
            if (isWiFiModeNormal()) {
                // Sent again on each tick until the reported mode is no longer normal, so a lost
                // switch command is repeated.
                pCommManage->sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
                return;
            }
            noteWiFiAnswers();
            // Reaching configuration mode counts as a sign of life, even if no AT command has been
            // answered yet.
            if (sentenceHandle()->getWiFiMode() == WIFI_SYS_MODE_CONFIG) {
                bWiFiAnswerSeen = true;
                iWiFiSilentTimeOuts = 0;
            }
            wifiProcState = WIFI_CFG_RUN;
            continue;
        case WIFI_CFG_RUN:
            // If the module drops back to normal mode during a job, nothing more is sent, and the
            // time-out ends the job.
            if (isWiFiModeNormal())
                return;
            noteWiFiAnswers();
            // The job may change wifiProcState, but the return below means the new state is acted
            // on only at the next tick.
            wifiCfgType(wifiProcType, wifiProcSubStep);
            return;
        case WIFI_CFG_LEAVE:
            leaveWiFiCfgMode();
            bLeftThisTick = true;
            wifiProcState = WIFI_CFG_FINISH;
            continue;
        case WIFI_CFG_FINISH:
            // Clearing the start time stops the time-out check, which would otherwise fire later
            // while the procedure is idle.
            wifiProcStartTime = 0;
            llWiFiStartMs = 0;
            enableWiFiWaitingDisp(false);
            if (!strWiFiRefused.isEmpty()) {
                postWiFiBox(QObject::tr("The Wi-Fi module refused: ") + strWiFiRefused);
                strWiFiRefused.clear();
            }
            wifiProcState = WIFI_CFG_IDLE;
            continue;
        case WIFI_CFG_IDLE:
            // Either sign means the leave is incomplete: the mode is not reported as normal, or
            // the link still treats incoming data as Wi-Fi messages.
            if (!isWiFiModeNormal() || deviceComm()->getRawDataType() == COMM::RAWDATA_TYPE_WIFI_MESSAGE) {
                if (iWiFiLeaveTicks >= WIFI_SILENT_LEAVE_TICKS) {
                    // The device left without a word: stop repeating the leave.
                    sentenceHandle()->setWiFiMode(WIFI_SYS_MODE_NORMAL);
                    deviceComm()->switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
                } else {
                    leaveWiFiCfgMode();
                    bLeftThisTick = true;
                }
            } else {
                iWiFiLeaveTicks = 0;
            }
            // Counted once per tick, even when LEAVE and IDLE both sent the leave sentence in this
            // one.
            if (bLeftThisTick)
                ++iWiFiLeaveTicks;
            return;
        default:
            return;
        }
    }
}

bool Tideset::wifiProcTimeOut()
{
    if (wifiProcStartTime == 0)
        return false;
    SysDebug* poLog = sysLog();
    const qint64 llElapsedMs = monotonicMs() - llWiFiStartMs;
    // Whole seconds for the log only: 2999 ms is shown as 2, while the comparison below uses the
    // milliseconds.
    if (poLog->getEnable())
        poLog->information("wifiProcTimeOut", 0, "Eclipse time:%d", static_cast<int>(llElapsedMs / 1000));
    if (llElapsedMs < WIFI_TIMEOUT_MS)
        return false;
    if (poLog->getEnable())
        poLog->information("wifiProcTimeOut", 0, "%d Time out !", static_cast<int>(wifiProcType));

    // Answers that came in since the last tick must be noted before clearRespStatus wipes them, or
    // a living module would count as silent.
    noteWiFiAnswers();
    // Only consecutive silent time-outs add up: after two silent runs, one with an answer sets the
    // count back to 0.
    iWiFiSilentTimeOuts = bWiFiAnswerSeen ? 0 : iWiFiSilentTimeOuts + 1;
    wifiProcStartTime = 0;
    llWiFiStartMs = 0;
    wifiProcSubStep = 0;
    deviceComm()->getWiFiConfig().clearRespStatus();
    if (iWiFiSilentTimeOuts >= WIFI_SILENT_TIMEOUTS) {
        giveUpWiFi();
        return true;
    }
    // The timed-out job is not repeated. A query takes its place, and the waiting display stays as
    // it is until that query finishes or the module is given up.
    wifiProcState = WIFI_CFG_START;
    wifiProcType = WIFI_CFG_TYPE_QUERY;
    return true;
}

// With IDLE set, later ticks only complete the leave. bWiFiGaveUp stays set until the module
// disappears from the configuration record or the user starts a job.
void Tideset::giveUpWiFi()
{
    iWiFiSilentTimeOuts = 0;
    bWiFiGaveUp = true;
    wifiProcState = WIFI_CFG_IDLE;
    wifiProcType = WIFI_CFG_TYPE_QUERY;
    enableWiFiWaitingDisp(false);
    postWiFiBox(QObject::tr("The Wi-Fi module does not answer."));
}

void Tideset::postWiFiBox(const QString& strText)
{
    // The box opens from the event loop after the current tick has returned, so the procedure is
    // not held up inside its loop. The text is captured by value because the caller's string may
    // be gone by then; with this window as context, the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this, strText] {
        showMsgBox(MSG_BOX_INFORMATION, QString::fromLatin1(BOX_TITLE), strText, QMessageBox::Ok, 0);
    });
}

// The flags are cleared between steps, so what they showed is kept in bWiFiAnswerSeen for the rest
// of the run.
void Tideset::noteWiFiAnswers()
{
    if (anyFlag(deviceComm()->getWiFiConfig().copyRespStatus())) {
        bWiFiAnswerSeen = true;
        iWiFiSilentTimeOuts = 0;
    }
}

void Tideset::leaveWiFiCfgMode()
{
    deviceComm()->switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
    // Drops the AT commands still queued for the module, then sends the leave sentence.
    deviceComm()->sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NORMAL);
}

// Replaces any job in progress. Old answer flags are cleared, since a leftover "applied" flag
// would end the new job before the module had answered it.
void Tideset::startWiFiJob(WIFI_CFG_TYPE eType)
{
    wifiProcState = WIFI_CFG_START;
    wifiProcType = eType;
    wifiProcSubStep = 0;
    iWiFiSilentTimeOuts = 0;
    bWiFiGaveUp = false;
    strWiFiRefused.clear();
    deviceComm()->getWiFiConfig().clearRespStatus();
}

void Tideset::restWiFiCfgSubProc()
{
    wifiProcSubStep = 0;
    deviceComm()->getWiFiConfig().clearRespStatus();
}

void Tideset::wifiCfgType(WIFI_CFG_TYPE eType, int iSubStep)
{
    if (isWiFiModeNormal())
        return;
    switch (eType) {
    case WIFI_CFG_TYPE_QUERY: wifiQueryProc(iSubStep); break;
    case WIFI_CFG_TYPE_SETUP: wifiSetupProc(iSubStep); break;
    case WIFI_CFG_TYPE_MODE_CTRL: wifiFunModeCtrlProc(iSubStep); break;
    case WIFI_CFG_TYPE_FACTORY_RESET: wifiFactoryResetProc(iSubStep); break;
    case WIFI_CFG_TYPE_CLIENT_SCAN: wifiClientScanProc(iSubStep); break;
    case WIFI_CFG_TYPE_CLIENT_CONNECT: wifiClientCntProc(iSubStep); break;
    default: break;
    }
}

// Step 0 sends the query once; later ticks come in at step 1 and only poll until the data is
// complete. The remaining steps then run in the same call.
void Tideset::wifiQueryProc(int iSubStep)
{
    wifiProcSubStep = iSubStep;
    switch (iSubStep) {
    case 0:
        pCommManage->sendWiFiBasicInfoQueryCmd();
        wifiProcSubStep = 1;
        [[fallthrough]];
    case 1:
        if (!deviceComm()->getWiFiConfig().isQueryDataReady())
            return;
        wifiProcSubStep = 2;
        [[fallthrough]];
    case 2:
        refreshWiFiDataCopy();
        pView->updateWiFiHomePageDisp();
        pView->updateWiFiDisp();
        [[fallthrough]];
    case 3:
        wifiProcState = WIFI_CFG_LEAVE;
        restWiFiCfgSubProc();
        return;
    default:
        return;
    }
}

void Tideset::wifiSetupProc(int iSubStep)
{
    wifiProcSubStep = iSubStep;
    if (iSubStep == 0) {
        if (isWiFiModeNormal())
            return;
        SAPData oAp;
        // Cleared before the new settings go out, so the access-point data found afterwards does
        // not date from before the setup.
        deviceComm()->getWiFiConfig().clearApData();
        pView->getWiFiAPData(&oAp);
        deviceComm()->sendWiFiCfgCmd(&oAp);
        wifiProcSubStep = 1;
    }
    wifiApplyThenQuery(wifiProcSubStep);
}

void Tideset::wifiFunModeCtrlProc(int iSubStep)
{
    wifiProcSubStep = iSubStep;
    if (iSubStep == 0) {
        if (isWiFiModeNormal())
            return;
        sendWiFiModeCtrlCmd();
        wifiProcSubStep = 1;
    }
    wifiApplyThenQuery(wifiProcSubStep);
}

// Shared end of the setup and mode jobs. A refusal ends the wait just as success does, and the
// follow-up query then shows what the module really holds.
void Tideset::wifiApplyThenQuery(int iSubStep)
{
    switch (iSubStep) {
    case 1: {
        const SWiFiRespStatus oStatus = deviceComm()->getWiFiConfig().copyRespStatus();
        if (!oStatus.bApplied[WIFI_AT_WAPPLY] && !oStatus.bRefused[WIFI_AT_WAPPLY])
            return;
        // Must come before restWiFiCfgSubProc clears the flags; the names are shown when the query
        // reaches FINISH.
        noteRefusedCommands(oStatus);
    }
        [[fallthrough]];
    case 2:
        // Still in configuration mode: the follow-up query goes out on the next call.
        wifiProcState = WIFI_CFG_ENTER;
        // Going to ENTER instead of START keeps the running clock, so the job and its follow-up
        // query share one WIFI_TIMEOUT_MS.
        wifiProcType = WIFI_CFG_TYPE_QUERY;
        [[fallthrough]];
    case 3:
        restWiFiCfgSubProc();
        return;
    default:
        return;
    }
}

void Tideset::noteRefusedCommands(const SWiFiRespStatus& oStatus)
{
    // The names only: a value may be the key.
    QStringList lstNames;
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i)
        if (oStatus.bRefused[i])
            lstNames << QString::fromStdString(WiFiATCmdTable.strCmd[i]);
    // Stays empty when nothing was refused, and then FINISH shows no box.
    strWiFiRefused = lstNames.join(QStringLiteral(", "));
}

void Tideset::sendWiFiModeCtrlCmd()
{
    const bool bOn = pUi->chbxWiFiEnable->isChecked();
    // NONE is sent when neither radio button is chosen. The mode goes along even when the module
    // is being switched off.
    WIFI_OPERATION_MODE eMode = WIFI_OPERATION_MODE_NONE;
    if (pUi->rdbWiFiAcessPoint->isChecked())
        eMode = WIFI_OPERATION_MODE_AP;
    else if (pUi->rdbWiFiClient->isChecked())
        eMode = WIFI_OPERATION_MODE_CLIENT;
    deviceComm()->sendWiFiModeCtrlCmd(bOn, eMode);
}

void Tideset::wifiFactoryResetProc(int iSubStep)
{
    wifiProcSubStep = iSubStep;
    switch (iSubStep) {
    case 0:
        if (isWiFiModeNormal())
            return;
        deviceComm()->sendWiFiFactoryRstCmd();
        wifiProcSubStep = 1;
        [[fallthrough]];
    case 1:
        // This job waits for a different command than wifiApplyThenQuery does, and only its
        // success moves on; otherwise the time-out ends the job.
        if (!deviceComm()->getWiFiConfig().copyRespStatus().bApplied[WIFI_AT_APPLY])
            return;
        leaveWiFiCfgMode();
        [[fallthrough]];
    case 2:
        // Unlike the other jobs this one leaves configuration mode first, so the query begins at
        // START with a fresh clock.
        wifiProcState = WIFI_CFG_START;
        wifiProcType = WIFI_CFG_TYPE_QUERY;
        [[fallthrough]];
    case 3:
        restWiFiCfgSubProc();
        return;
    default:
        return;
    }
}

void Tideset::wifiClientScanProc(int iSubStep)
{
    // Nothing selects a client scan; such a job waits for its time-out.
    wifiProcSubStep = iSubStep;
    if (iSubStep >= 0 && iSubStep <= 3)
        restWiFiCfgSubProc();
}

// Sends nothing and changes no state, so a job of this type stays in RUN until the time-out
// replaces it with a query.
void Tideset::wifiClientCntProc(int /*iSubStep*/) {}

void Tideset::enableWiFiWaitingDisp(bool bOn)
{
    pView->enableWiFiWaitingDisp(bOn);
}
