/*
 * Runs the data links on a worker thread and lets other threads ask for changes through two slots,
 * one for a connect and one for a release, guarded by the thread's mutex. initCommSpaceTh starts
 * the worker, which creates the initial links and then works from a timer: each tick looks for a
 * broken serial port, serves the slots, checks for the end and retries lost links. The link list
 * is changed in code that runs on the worker, or in end() once no worker is running. A second
 * mutex, oDeviceLinkMutex, covers the change and deletion of the device link. end() waits until
 * the links are released before it stops the thread.
 */
#include "comm/CommSpaces.h"

#include "comm/CommData.h"
#include "comm/CommThread.h"
#include "comm/LogListener.h"
#include "comm/NetworkSocket.h"
#include "comm/NetworkTcp.h"
#include "comm/SerialPort.h"
#include "foundation/PortalClock.h"
#include "foundation/SysDebug.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

Q_DECLARE_METATYPE(COMM::CCommData*)
Q_DECLARE_METATYPE(COMM::CLogListener*)

CCommSpaces::CCommSpaces(bool bBuildLog, QObject* parent) : QObject(parent), bBuildLog(bBuildLog)
{
    // Queued signals carry their arguments by registered type, so these pointers must be known
    // before a signal takes one to another thread.
    qRegisterMetaType<COMM::CCommData*>("COMM::CCommData*");
    qRegisterMetaType<COMM::CLogListener*>("COMM::CLogListener*");
}

CCommSpaces::~CCommSpaces()
{
    if (sysLog()->getEnable())
        sysLog()->leave("~CCommSpaces", 0, "%s", "Start");
    // The derived class is destroyed already: the hooks must not run any more.
    bHooksOff.store(true);
    // Must come before the members are cleared: it returns after the worker has finished, and the
    // links themselves are deleted in there. The clear() below frees no link.
    end();
    disconnect();
    poLogListener = nullptr;
    lstCommData.clear();
    if (sysLog()->getEnable())
        sysLog()->leave("~CCommSpaces", 0, "%s", "End");
}

// ---------------------------------------------------------------- GUI thread

bool CCommSpaces::initCommSpaceTh()
{
    if (poThread) {
        if (sysLog()->getEnable())
            sysLog()->error("initCommSpaceTh", 0, "%s", "The thread is already exist.");
        return false;
    }
    try {
        poThread = new CThread(this, true);
        poThread->setObjectName(THREAD_NAME);
        commMoveToThread(poThread);
        // The started signal is emitted in the new thread, so a direct connection runs the
        // start-up there, whichever thread this object belongs to.
        connect(poThread, &QThread::started, this, &CCommSpaces::onCommThStarted, Qt::DirectConnection);
        poThread->start(QThread::InheritPriority);
    } catch (const std::exception& oError) {
        if (sysLog()->getEnable())
            sysLog()->error("initCommSpaceTh", 0, "%s", oError.what());
        return false;
    }
    return true;
}

// Waits in 100 ms steps, at most one maintenance tick, for a slot the worker empties on its
// tick. The caller fills the slot in the same locked step in which it finds it free.
bool CCommSpaces::waitForFreeSlot(bool bConnectSlot)
{
    // Without a thread, or once the end has begun, nobody would take the request, so it is refused
    // without taking the lock.
    if (!poThread || bEnd.load())
        return false;
    // The worker empties the slots itself: it looks once and never waits for them.
    const bool bOnWorker = QThread::currentThread() == poThread;
    const qint64 llStart = Portal::Time::Clock();
    for (;;) {
        poThread->lock();
        // The connect slot also counts as full while the worker is still storing the profile it
        // took. The release slot is shared by the GUI's flag and the worker's own pointer.
        const bool bFree = bConnectSlot ? (poNewProfile == nullptr && !bConnectTaken)
                                        : (poReleaseData == nullptr && !bReleaseDevice);
        if (bFree)
            return true;   // still locked: the caller fills the slot and unlocks
        poThread->unlock();
        const qint64 llLeft = PENDING_WAIT_LIMIT_MS - (Portal::Time::Clock() - llStart);
        if (bOnWorker || llLeft <= 0 || bEnd.load() || !poThread->isRunning()) {
            if (sysLog()->getEnable())
                sysLog()->warning(bConnectSlot ? "saveComm" : "releaseDeviceComm", 0, "%s",
                                  "the pending request was not taken in time");
            return false;
        }
        // The last sleep is cut to the time left: with a step of 100 ms and 30 ms remaining it
        // sleeps 30 ms.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(PENDING_POLL_MS, llLeft)));
    }
}

bool CCommSpaces::saveComm(COMM::SCommConntProfile& oProfile)
{
    // Emitted before the slot is tried, so listeners hear it even when the request is then refused
    // and false is returned.
    emit signalCommDataSave();
    return setNewCommProfileCmd(oProfile);
}

bool CCommSpaces::setNewCommProfileCmd(COMM::SCommConntProfile& oProfile)
{
    if (!waitForFreeSlot(true))
        return false;
    // The slot owns a copy, so the caller's profile may change or go away at once. The mutex was
    // locked by waitForFreeSlot and is released here.
    poNewProfile = new COMM::SCommConntProfile(oProfile);
    poThread->unlock();
    return true;
}

void CCommSpaces::clearNewCommProfileCmd()
{
    COMM::SCommConntProfile* poOld = nullptr;
    {
        QMutexLocker oLock(pendingMutex());
        // Clears just a request still in the slot. If the worker has taken it already, the pointer
        // is null here and the connect goes on; withdrawDeviceConnect covers that case.
        poOld = poNewProfile;
        poNewProfile = nullptr;
    }
    delete poOld;
}

// Takes back a connect at either stage: a profile still in the slot is deleted, while for one
// being stored as the device link a flag makes inspectCommData delete the link after storing it.
// False means there was nothing to withdraw.
bool CCommSpaces::withdrawDeviceConnect()
{
    COMM::SCommConntProfile* poOld = nullptr;
    bool bWithdrawn = false;
    {
        QMutexLocker oLock(pendingMutex());
        poOld = poNewProfile;
        poNewProfile = nullptr;
        if (bConnectTaken && bTakenIsDevice)
            bReleaseAfterStore = true;
        bWithdrawn = poOld != nullptr || bReleaseAfterStore;
    }
    delete poOld;
    return bWithdrawn;
}

void CCommSpaces::clearCommReleaseCmd()
{
    // Only the GUI's own request: a release the worker made (repair, reconnect limit) stays.
    QMutexLocker oLock(pendingMutex());
    bReleaseDevice = false;
}

bool CCommSpaces::releaseDeviceComm()
{
    if (!waitForFreeSlot(false))
        return false;
    // True means that the request is placed, not that the link is gone; isDisconnecting turns
    // false once the worker has dealt with it.
    bReleaseDevice = true;
    poThread->unlock();
    return true;
}

bool CCommSpaces::isConnecting()
{
    if (!poThread)
        return false;
    QMutexLocker oLock(pendingMutex());
    // The worker empties the slot and sets bConnectTaken in one locked step, so a caller sees no
    // gap between a waiting request and one being stored.
    return poNewProfile != nullptr || bConnectTaken;
}

bool CCommSpaces::isDisconnecting()
{
    if (!poThread)
        return false;
    QMutexLocker oLock(pendingMutex());
    return poReleaseData != nullptr || bReleaseDevice;
}

int CCommSpaces::getCommCount()
{
    QMutexLocker oLock(pendingMutex());
    // Reads a counter kept for this purpose, so that the caller's thread does not touch the list
    // while the worker changes it.
    return iCommCount;
}

bool CCommSpaces::isEnded() { return bEnd.load() && (!poThread || poThread->isFinished()); }

// May be called again: bShutdownDone turns a second release into a no-op. With no thread the
// release runs directly on the caller.
void CCommSpaces::end()
{
    bEnd.store(true);
    if (!poThread) {
        shutdownOnWorker();
        return;
    }
    if (poThread->isRunning()) {
        // Let the worker finish its start-up, then have it release everything at once
        // instead of waiting for its next tick.
        qint64 llStart = Portal::Time::Clock();
        bool bDone = false;
        for (;;) {
            {
                QMutexLocker oLock(pendingMutex());
                bDone = bShutdownDone;
                // The timer lives on the worker, so using it as the context runs the call there.
                // The lock keeps it alive while the call is posted, as shutdownOnWorker takes the
                // pointer out under the same lock before deleting it.
                if (!bDone && bStarted && poTimer)
                    QMetaObject::invokeMethod(poTimer, [this]() { shutdownOnWorker(); }, Qt::QueuedConnection);
                if (bDone || bStarted)
                    break;
            }
            // A worker that has stopped, or is still starting up at the limit, will not get the
            // call, so the wait ends.
            if (Portal::Time::Clock() - llStart > SHUTDOWN_WAIT_LIMIT_MS || !poThread->isRunning())
                break;
            QThread::msleep(10);
        }
        // Counts from the same llStart, so both loops together share one limit.
        while (!bDone && poThread->isRunning() && Portal::Time::Clock() - llStart <= SHUTDOWN_WAIT_LIMIT_MS) {
            QThread::msleep(10);
            QMutexLocker oLock(pendingMutex());
            bDone = bShutdownDone;
        }
        if (!bDone && sysLog()->getEnable())
            sysLog()->error("end", 0, "%s", "the worker did not release its links in time");
        // wait() is given no limit: it returns when the thread has finished, so that the final
        // release below cannot run beside the worker.
        poThread->disconnect();
        poThread->quit();
        poThread->wait();
    }
    // The thread has finished (or never ran): whatever is left is cleared here.
    shutdownOnWorker();
}

// ---------------------------------------------------------------- worker thread

void CCommSpaces::onCommThStarted()
{
    if (sysLog()->getEnable())
        sysLog()->information("onCommThStarted", 0, "Thread Started, ID:%d",
                              static_cast<int>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    // The links are made before bStarted is set, so end() does not post its release into a
    // half-built list.
    initCommConnt();
    // Created here so that it belongs to the worker and ticks there. It has no parent;
    // shutdownOnWorker disposes of it.
    QTimer* poNewTimer = new QTimer();
    poNewTimer->setInterval(TICK_MS);
    connect(poNewTimer, &QTimer::timeout, this, &CCommSpaces::onTimerOne, Qt::DirectConnection);
    poNewTimer->start();
    QMutexLocker oLock(pendingMutex());
    poTimer = poNewTimer;
    bStarted = true;
}

void CCommSpaces::initCommConnt()
{
    // Reads and creates the whole list first, then sets up each link, so a setup hook finds the
    // other initial links already in place.
    readCommConnectAll();
    for (COMM::CCommData* poCommData : lstCommData)
        connectSetup(poCommData);
    if (!bHooksOff.load())
        commInitCommConnt();
    emit signalCommConntReady();
}

void CCommSpaces::onTimerOne()
{
    // Runs before inspectCommData so that a broken port offered for release is re-created in the
    // same tick, unless the release slot was already in use.
    repairComm();
    inspectCommData();
    if (bEnd.load()) {
        shutdownOnWorker();
        return;
    }
    if (!lstCommData.empty()) {
        updateFailedConnt();
        if (!bHooksOff.load())
            commCycleChecking();
    }
}

void CCommSpaces::shutdownOnWorker()
{
    QTimer* poOldTimer = nullptr;
    {
        QMutexLocker oLock(pendingMutex());
        // A tick, the call posted by end() and end() itself can all arrive here; whoever comes
        // after a completed release leaves at once.
        if (bShutdownDone)
            return;
        poOldTimer = poTimer;
        poTimer = nullptr;
    }
    if (poOldTimer) {
        poOldTimer->stop();
        poOldTimer->disconnect();
        // This may run inside the timer's own timeout: never delete it there.
        poOldTimer->deleteLater();
    }
    {
        // The hook runs while the links still exist, and the pointers are cleared under the same
        // lock, so a holder of this mutex does not meet a deleted device link.
        QMutexLocker oDeviceLock(&oDeviceLinkMutex);
        if (!bHooksOff.load())
            commReleaseTh();
        clearCommItems();
        poDeviceData = nullptr;
        poLogListener = nullptr;
    }
    COMM::SCommConntProfile* poLeftProfile = nullptr;
    {
        // Requests nobody will serve any more are dropped. bShutdownDone is set in the same step,
        // after the links are gone, because end() takes it as the sign that it may stop the
        // thread.
        QMutexLocker oLock(pendingMutex());
        poLeftProfile = poNewProfile;
        poNewProfile = nullptr;
        bConnectTaken = false;
        bTakenIsDevice = true;
        bReleaseAfterStore = false;
        poReleaseData = nullptr;
        bReleaseDevice = false;
        iCommCount = 0;
        bShutdownDone = true;
    }
    delete poLeftProfile;
}

QMutex* CCommSpaces::pendingMutex()
{
    // Before the thread exists there is no mutex of its own to use, so a member mutex stands in.
    return poThread ? poThread->mutex() : &oNoThreadMutex;
}

bool CCommSpaces::hasCommData(COMM::CCommData* poCommData) const
{
    // Compares addresses without reading through the pointer, so it can be asked about a link that
    // may have been deleted.
    return poCommData && std::find(lstCommData.begin(), lstCommData.end(), poCommData) != lstCommData.end();
}

void CCommSpaces::updateCommCount()
{
    QMutexLocker oLock(pendingMutex());
    iCommCount = static_cast<int>(lstCommData.size());
}

bool CCommSpaces::offerRelease(COMM::CCommData* poCommData, bool bKeep)
{
    QMutexLocker oLock(pendingMutex());
    // A refused offer changes nothing, not even the keep mark. The caller finds the same condition
    // again on a later tick and repeats the offer.
    if (poReleaseData || bReleaseDevice)
        return false;
    if (bKeep)
        poCommData->keepComm();
    poReleaseData = poCommData;
    return true;
}

COMM::CServiceComm* CCommSpaces::serviceOf(COMM::CCommData* poCommData)
{
    return poCommData ? poCommData->getService() : nullptr;
}

COMM::CCommData* CCommSpaces::getCommData(COMM::CServiceComm* poService)
{
    if (!poService)
        return nullptr;
    for (COMM::CCommData* poCommData : lstCommData) {
        if (serviceOf(poCommData) == poService)
            return poCommData;
    }
    return nullptr;
}

void CCommSpaces::repairComm()
{
    for (COMM::CCommData* poCommData : lstCommData) {
        COMM::CSerialPort* poSerial = poCommData->getSerialPort();
        if (!poSerial || !poSerial->isRepair())
            continue;
        // One link per tick; a taken slot means a later tick.
        offerRelease(poCommData, true);
        return;
    }
}

void CCommSpaces::inspectCommData()
{
    // Both slots are read in one locked step: a release asked for before a connect is never
    // seen after it. The profile to connect is then held here, out of the slot, so that a
    // withdrawal from the GUI cannot free it under the worker; the slot counts as taken until
    // the link is stored.
    COMM::CCommData* poRelease = nullptr;
    bool bDevice = false;
    std::unique_ptr<COMM::SCommConntProfile> poProfile;
    {
        QMutexLocker oLock(pendingMutex());
        poRelease = poReleaseData;
        bDevice = bReleaseDevice;
        poProfile.reset(poNewProfile);
        poNewProfile = nullptr;
        bConnectTaken = poProfile != nullptr;
        bReleaseAfterStore = false;
    }
    // A connect request always stores the device link; a re-creation stores the link in the
    // role it had.
    bool bStoreAsDevice = true;
    if (poRelease || bDevice) {
        // The GUI asks for "the device link"; it is resolved here, so a link re-created
        // since the request is the one released.
        COMM::CCommData* poTarget = bDevice ? poDeviceData : poRelease;
        // The link may have been deleted since the request was made. With a null target nothing is
        // deleted, but the slot is still emptied below.
        if (!hasCommData(poTarget))
            poTarget = nullptr;
        bool bDefer = false;
        if (poTarget && poTarget->isKeep()) {
            // The profile must be copied before the link is deleted, as it is read from the
            // transport. A link that gives no usable profile is simply released.
            const COMM::SCommConntProfile oProfile = poTarget->getProfile();
            if (oProfile.eCommType != COMM::COMM_TYPE_NONE) {
                if (poProfile) {
                    // A connect supersedes the repair of the device link: the broken link is
                    // released, not re-created. Another link's repair waits for a later tick.
                    bDefer = poTarget != poDeviceData;
                } else {
                    // The path of a repair: the old link is deleted below, which frees its port,
                    // and this copy then goes through saveCommData as if it had been requested.
                    poProfile.reset(new COMM::SCommConntProfile(oProfile));
                    bStoreAsDevice = poTarget == poDeviceData;
                    QMutexLocker oLock(pendingMutex());
                    bConnectTaken = true;
                    bTakenIsDevice = bStoreAsDevice;
                }
            }
        }
        // A deferred release stays in its slot for the next tick. This concerns the worker's own
        // offers, since a GUI request targets the device link and is not deferred.
        if (!bDefer) {
            // Sent here for a GUI request. A link given up at the reconnect limit had this signal
            // from tryReconnect when it was offered.
            if (bDevice && poTarget)
                emit signalCommDataDelete(poTarget);
            deleteCommData(poTarget);
            QMutexLocker oLock(pendingMutex());
            poReleaseData = nullptr;
            bReleaseDevice = false;
        }
    }
    if (poProfile) {
        saveCommData(poProfile.get(), bStoreAsDevice);
        bool bRelease = false;
        {
            QMutexLocker oLock(pendingMutex());
            bRelease = bReleaseAfterStore;
            bReleaseAfterStore = false;
            bConnectTaken = false;
            bTakenIsDevice = true;
        }
        // The user disconnected while the link was being stored: it goes again at once,
        // before anything is sent on it.
        if (bRelease && bStoreAsDevice && hasCommData(poDeviceData)) {
            COMM::CCommData* poStored = poDeviceData;
            emit signalCommDataDelete(poStored);
            deleteCommData(poStored);
        }
    }
}

void CCommSpaces::saveCommData(COMM::SCommConntProfile* poProfile, bool bDeviceLink)
{
    if (!poProfile)
        return;
    if (bDeviceLink && hasCommData(poDeviceData)) {
        // There is one device link: the one it replaces lets go of its port first.
        COMM::CCommData* poPrevious = poDeviceData;
        emit signalCommDataDelete(poPrevious);
        deleteCommData(poPrevious);
    }
    COMM::CServiceComm* poService = nullptr;
    // No link is created for a binary profile, yet signalCommDataSaved is still emitted at the
    // end.
    if (poProfile->oSetting.eSensorType != COMM::SENSOR_DEVICE_BINARY) {
        poService = connectSensorComm(*poProfile);
        if (poService) {
            poService->setEnable(true);
            if (poService->isConnected())
                emit signalCommConnted(getCommData(poService));
        }
    }
    // After a failed creation poService is null, so this is null too: connectSetup logs an error
    // and no device link is set. As the previous device link was deleted first, there is then
    // none.
    COMM::CCommData* poCommData = getCommData(poService);
    connectSetup(poCommData);
    if (poCommData && bDeviceLink) {
        QMutexLocker oDeviceLock(&oDeviceLinkMutex);
        poDeviceData = poCommData;
        if (!bHooksOff.load())
            commCommDataSaved(poCommData);
    }
    emit signalCommDataSaved();
}

// Under the device mutex the service is disconnected, the hook sees the link while it still
// exists, the device pointer is cleared and the object is deleted, in that order. The second hook
// and the signal follow after the unlock, when the pointer is no longer valid.
void CCommSpaces::deleteCommData(COMM::CCommData* poCommData)
{
    if (!poCommData)
        return;
    {
        QMutexLocker oDeviceLock(&oDeviceLinkMutex);
        if (COMM::CServiceComm* poService = serviceOf(poCommData))
            poService->disconnect();
        if (!bHooksOff.load())
            commDeleteCommData(poCommData);
        if (poDeviceData == poCommData)
            poDeviceData = nullptr;
        deleteCommItem(poCommData);
    }
    if (!bHooksOff.load())
        commCommDataDeleted();
    emit signalCommDataDeleted();
}

void CCommSpaces::deleteCommItem(COMM::CCommData* poCommData)
{
    auto it = std::find(lstCommData.begin(), lstCommData.end(), poCommData);
    // A link not in the list is left alone and not deleted, as it may be gone already.
    if (it == lstCommData.end())
        return;
    // Must come before the deletion, since the text is read from the transport.
    if (sysLog()->getEnable())
        sysLog()->information("deleteCommItem", 0, "%s", poCommData->getSetupInfo().c_str());
    if (COMM::CServiceComm* poService = serviceOf(poCommData))
        poService->disconnect();
    // Clearing the pointer lets connectSensorComm create a log link again. For a link without a
    // log, a match means that both are null, and nothing changes.
    if (poCommData->getLog() == poLogListener)
        poLogListener = nullptr;
    lstCommData.erase(it);
    delete poCommData;
    updateCommCount();
}

void CCommSpaces::clearCommItems()
{
    for (COMM::CCommData* poCommData : lstCommData) {
        if (COMM::CServiceComm* poService = serviceOf(poCommData))
            poService->disconnect();
        delete poCommData;
    }
    lstCommData.clear();
    poLogListener = nullptr;
    updateCommCount();
}

void CCommSpaces::connectSetup(COMM::CCommData* poCommData)
{
    if (!poCommData) {
        if (sysLog()->getEnable())
            sysLog()->error("connectSetup", 0, "%s", "Communication is empty.");
        return;
    }
    if (!bHooksOff.load())
        commConnectSetup(poCommData);
}

bool CCommSpaces::isLinkUp(COMM::CCommData* poCommData)
{
    COMM::CNetworkSocket* poNetwork = poCommData->getNetworkSocket();
    // A TCP server counts as up while it listens, even with no client; otherwise it would be
    // retried whenever nobody is connected.
    if (poNetwork && poCommData->getSocketType() == COMM::SOCKET_TYPE_TCP_SERVER)
        return poNetwork->getTcp() && poNetwork->getTcp()->isListening();
    COMM::CServiceComm* poService = serviceOf(poCommData);
    return poService && poService->isConnected();
}

void CCommSpaces::tryReconnect(COMM::CCommData* poCommData)
{
    if (reconntComm(poCommData)) {
        poCommData->resetReConntedCount();
        return;
    }
    const unsigned char ucLimit = poCommData->getReConntTimes();
    // A limit of 0 means that the link is retried without end and its failures are not counted.
    if (ucLimit == 0)
        return;
    poCommData->addReConntedCount();
    // With a limit of 3, two failures are just counted and the third offers the link for release.
    // If the slot is taken, the count stays at or above the limit and the next failure offers it
    // again. The link is not deleted here, because the caller is still walking the list.
    if (poCommData->getReConntedCount() >= ucLimit && offerRelease(poCommData, false))
        emit signalCommDataDelete(poCommData);
}

// Links with a reconnect limit (the device link) are retried on every tick; the others
// take their turns, one attempt per tick.
void CCommSpaces::updateFailedConnt()
{
    for (COMM::CCommData* poCommData : lstCommData) {
        if (poCommData->getReConntTimes() == 0 || poCommData->matchExceptConnt(true, true, true))
            continue;
        if (isLinkUp(poCommData))
            serviceOf(poCommData)->updateLostTime();
        else
            tryReconnect(poCommData);
    }

    // With the device link first, then A, B and C all down, and iTurn at 0: it becomes 1, skips
    // the device link to reach 2 and tries A. The next ticks start at 3 for B and 4 for C. Then 4
    // is not below the size, so it restarts at 1.
    const int iSize = static_cast<int>(lstCommData.size());
    if (iTurn >= iSize)
        iTurn = 1;
    else
        ++iTurn;
    int iPos = 0;
    for (COMM::CCommData* poCommData : lstCommData) {
        ++iPos;
        // Links before the turn are passed over whole, so on this tick updateLostTime is not
        // called for them even if they are up.
        if (iPos < iTurn)
            continue;
        if (poCommData->getReConntTimes() != 0 || poCommData->matchExceptConnt(true, true, true)) {
            ++iTurn;
            continue;
        }
        if (isLinkUp(poCommData)) {
            serviceOf(poCommData)->updateLostTime();
            ++iTurn;
            continue;
        }
        tryReconnect(poCommData);
        return;
    }
    // No link from the turn onwards needed an attempt, so the next tick starts from the front.
    iTurn = 0;
}

bool CCommSpaces::reconntComm(COMM::CCommData* poCommData)
{
    // A log link matches neither branch below and so counts as not reconnected.
    if (!poCommData)
        return false;
    bool bOk = false;
    if (poCommData->getCommType() == COMM::COMM_TYPE_NETWORK && poCommData->getNetworkSocket())
        bOk = poCommData->getNetworkSocket()->enableSocket(false);
    else if (poCommData->getCommType() == COMM::COMM_TYPE_SERIAL && poCommData->getSerialPort())
        bOk = poCommData->getSerialPort()->connectPort();
    if (!bOk)
        return false;
    if (sysLog()->getEnable())
        sysLog()->test("reconntComm", 0, "%s", poCommData->getSetupInfo().c_str());
    emit signalCommConnted(poCommData);
    return true;
}

void CCommSpaces::buildCommLog()
{
    COMM::SCommConntProfile oProfile;
    // The link is created inactive and in replay mode, so that its listener exists from the start.
    oProfile.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_I62_LOG, L"I62Log", COMM::PRIMARY_POS_DEV_NONE, false);
    oProfile.eCommType = COMM::COMM_TYPE_LOG;
    oProfile.oLog = COMM::BuildLogConfig(COMM::LOG_MODE_REPLAY);
    connectSensorComm(oProfile);
}

// Creates a link and adds it to the list only if its transport was made; otherwise the half-built
// link is deleted. It does not make it the device link or run the setup hook: saveCommData does
// that.
COMM::CServiceComm* CCommSpaces::connectSensorComm(COMM::SCommConntProfile oProfile)
{
    const COMM::SENSOR_DEVICE_T eSensor = oProfile.oSetting.eSensorType;
    COMM::CCommData* poCommData = new COMM::CCommData();
    COMM::CServiceComm* poResult = nullptr;
    bool bCreated = false;
    switch (oProfile.eCommType) {
    case COMM::COMM_TYPE_NETWORK: {
        const COMM::SOCKET_TYPE eSocket = oProfile.oNetwork.eSocketType;
        if (eSocket >= COMM::SOCKET_TYPE_TCP_SERVER && eSocket <= COMM::SOCKET_TYPE_UDP_CLIENT) {
            const COMM::RAWDATA_TYPE eType = COMM::GetRawDataTypeBasisSensor(eSensor, COMM::COMM_TYPE_NETWORK, eSocket);
            if (COMM::CNetworkSocket* poSocket = poCommData->createNetworkSocket(oProfile, eType)) {
                poResult = poSocket->getSocketService();
                bCreated = true;
            }
        }
        break;
    }
    case COMM::COMM_TYPE_SERIAL: {
        const COMM::RAWDATA_TYPE eType =
            COMM::GetRawDataTypeBasisSensor(eSensor, COMM::COMM_TYPE_SERIAL, COMM::SOCKET_TYPE_INVALID);
        poResult = poCommData->createSerialPort(oProfile, eType);
        bCreated = poResult != nullptr;
        break;
    }
    case COMM::COMM_TYPE_LOG:
        // There is one log link at a time, and a second request is refused. Even on success
        // poResult stays null here, so callers read poLogListener instead of the return value.
        if (!poLogListener) {
            const COMM::RAWDATA_TYPE eType =
                COMM::GetRawDataTypeBasisSensor(eSensor, COMM::COMM_TYPE_NETWORK, COMM::SOCKET_TYPE_INVALID);
            poLogListener = poCommData->createLog(oProfile, eType);
            bCreated = poLogListener != nullptr;
        }
        break;
    default:
        break;
    }
    if (!bCreated) {
        delete poCommData;
        return nullptr;
    }
    // In the list before any signal goes out, so that a slot called directly can already find the
    // link.
    lstCommData.push_back(poCommData);
    updateCommCount();
    if (poCommData->getLog())
        emit signalCommLogReady(poCommData->getLog());
    return poResult;
}

bool CCommSpaces::matchCommExceptConnt(COMM::CCommData* poCommData, COMM::CServiceComm* poService)
{
    // True for a link that the reconnect passes leave out, unless it is the one that carries
    // poService.
    return poCommData && poCommData->matchExceptConnt(true, true, true) && serviceOf(poCommData) != poService;
}

COMM::CServiceComm* CCommSpaces::connectComm(COMM::SCommConntProfile oProfile)
{
    // Unlike saveCommData this neither replaces nor sets the device link, and connectSetup is not
    // called.
    COMM::CServiceComm* poService = connectSensorComm(oProfile);
    if (!poService)
        return nullptr;
    poService->setEnable(true);
    if (poService->isConnected())
        emit signalCommConnted(getCommData(poService));
    return poService;
}

COMM::CLogListener* CCommSpaces::connectLog(COMM::SCommConntProfile oProfile)
{
    oProfile.eCommType = COMM::COMM_TYPE_LOG;
    connectSensorComm(oProfile);
    // If a log link already exists, the new profile has no effect and the existing listener is
    // returned.
    return poLogListener;
}

void CCommSpaces::readCommConnectAll()
{
    // Built first, so it takes the single log place before the stored links are read.
    if (bBuildLog)
        buildCommLog();
    readCommConnect();
    if (!bHooksOff.load())
        commReadCommConnect();
}

void CCommSpaces::autoAdjustPrimaryDevPos()
{
    // Leaves at most one primary among the links that take part. If several claim it, the last in
    // the list wins: PRIMARY, AUTO, PRIMARY becomes SECONDARY, SECONDARY, PRIMARY.
    COMM::CServiceComm* poPrimary = nullptr;
    for (COMM::CCommData* poCommData : lstCommData) {
        if (poCommData->matchExceptConnt(true, true, true))
            continue;
        COMM::CServiceComm* poService = serviceOf(poCommData);
        if (poService->getConntSetting().ePrimaryPosDev == COMM::PRIMARY_POS_DEV_PRIMARY)
            poPrimary = poService;
    }
    for (COMM::CCommData* poCommData : lstCommData) {
        if (poCommData->matchExceptConnt(true, true, true))
            continue;
        COMM::CServiceComm* poService = serviceOf(poCommData);
        // With no primary at all, each of these links goes back to AUTO, including those that were
        // SECONDARY to a link since removed.
        if (!poPrimary)
            poService->setConntPrimaryPosDev(COMM::PRIMARY_POS_DEV_AUTO);
        else if (poService != poPrimary)
            poService->setConntPrimaryPosDev(COMM::PRIMARY_POS_DEV_SECONDARY);
    }
}
