#pragma once

// The connection manager: owns every data link and runs their life on the worker thread
// "CommSpaces Thread". It reads "comm.ini" there, opens the links, and ticks every second:
// it re-creates serial links whose port failed, carries out the connect and release requests
// that the GUI thread left in the two pending slots, and reconnects links that are down.
// There is at most one device link: the link a connect request stores (or the device link's
// re-creation); storing a new one releases the previous one, and a connect supersedes a
// pending repair of the device link.
// A derived class attaches its protocol through the comm... hooks, which all run on the
// worker thread.
//
// Locks, outermost first:
//   1. the device-link mutex (getDeviceLinkMutex()): guards the derived class's pointer to
//      the device link's transport. The worker holds it while it stores a new link
//      (commCommDataSaved), releases one (commDeleteCommData, deletion), and at shutdown
//      (commReleaseTh, clearing the list). The GUI thread holds it around every use of that
//      pointer. The receive path never takes it.
//   2. a link's own mutex (CServiceComm).
// The worker thread's lock (CThread::lock) guards only the pending slots and the small
// state shared with the GUI thread (link count, start and shutdown flags); nothing else is
// taken while it is held.

#include "comm/CommProfile.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <list>

class QSettings;
class QTimer;
class CThread;

namespace COMM {
class CCommData;
class CLogListener;
class CServiceComm;
} // namespace COMM

class CCommSpaces : public QObject
{
    Q_OBJECT

public:
    static constexpr int TICK_MS = 1000;
    static constexpr int PENDING_POLL_MS = 100;
    // How long a GUI request waits for a taken slot before it gives up: one maintenance
    // tick, with room for the tick to run late on a busy machine. The worker empties the
    // slots on every tick, so a slot still taken after one is held by something that a
    // longer wait would not free, and the GUI must not hang on it.
    static constexpr int TICK_SLACK_MS = 300;
    static constexpr int PENDING_WAIT_LIMIT_MS = TICK_MS + TICK_SLACK_MS;
    // How long end() waits for the worker to release its links.
    static constexpr int SHUTDOWN_WAIT_LIMIT_MS = 10000;
    static constexpr const char* COMM_INI = "comm.ini";
    // Most groups read from "comm.ini" ([ConnectHead] Total is capped to it).
    static constexpr int MAX_COMM_GROUPS = 64;
    static constexpr const char* THREAD_NAME = "CommSpaces Thread";

    explicit CCommSpaces(bool bBuildLog, QObject* parent = nullptr);
    ~CCommSpaces() override;

    // ---- GUI thread ----
    bool initCommSpaceTh();
    // Connect request: waits in 100 ms steps, at most one tick, while the slot is taken,
    // then leaves a copy of the profile for the next tick. False when it could not be left.
    bool saveComm(COMM::SCommConntProfile& oProfile);
    // Release request for the device link (the link last stored through a connect request or
    // a re-creation). The worker resolves it at its tick, so it never acts on a link that is
    // already gone. Waits for a taken slot as saveComm() does; false when it could not be left.
    bool releaseDeviceComm();
    // Shutdown: the worker releases every link, then the thread is stopped with quit() and
    // wait(). A derived class calls it from its own destructor, before its members go.
    void end();
    // saveComm() without its signal.
    bool setNewCommProfileCmd(COMM::SCommConntProfile& oProfile);
    // Withdraw a request of the GUI's that the worker has not taken yet.
    void clearNewCommProfileCmd();
    // Disconnect: withdraws the pending connect request; when the worker has already taken
    // one for the device link (a connect or the device link's re-creation), the link it
    // stores is released right after the store, before anything is sent on it. True when
    // there was such a request.
    bool withdrawDeviceConnect();
    void clearCommReleaseCmd();
    bool isConnecting();
    bool isDisconnecting();
    // Number of links the worker holds (kept under the worker's lock).
    int getCommCount();
    bool isEnded();
    QMutex* getDeviceLinkMutex() { return &oDeviceLinkMutex; }
    void setEnvPath(QString strPath) { strEnvPath = strPath; }
    CThread* getThread() const { return poThread; }

signals:
    void signalCommConntReady();
    void signalCommLogReady(COMM::CLogListener* poListener);
    void signalCommDataSave();
    void signalCommDataSaved();
    void signalCommDataDelete(COMM::CCommData* poCommData);
    void signalCommDataDeleted();
    void signalCommConnted(COMM::CCommData* poCommData);

public slots:
    void onTimerOne();
    void onCommThStarted();

protected:
    // ---- hooks, all on the worker thread ----
    virtual void commInitCommConnt() = 0;
    virtual void commReadCommConnect() = 0;
    virtual void commWriteCommConnect() = 0;
    virtual void commConnectSetup(COMM::CCommData* poCommData) = 0;
    // Shutdown: forget every pointer into the links (device-link mutex held).
    virtual void commReleaseTh() = 0;
    virtual void commMoveToThread(QThread* poThread) = 0;
    // A link was stored by a connect request or a re-creation (device-link mutex held).
    virtual void commCommDataSaved(COMM::CCommData* poCommData) = 0;
    // The link is about to be deleted (device-link mutex held).
    virtual void commDeleteCommData(COMM::CCommData* poCommData) = 0;
    virtual void commCommDataDeleted() = 0;
    virtual void commCycleChecking() = 0;

    // ---- worker thread ----
    void initCommConnt();
    void repairComm();
    void inspectCommData();
    void updateFailedConnt();
    // Stores a link from the profile. The device link (bDeviceLink) replaces the previous
    // one, which is released first: there is never more than one.
    void saveCommData(COMM::SCommConntProfile* poProfile, bool bDeviceLink = true);
    void deleteCommData(COMM::CCommData* poCommData);
    void deleteCommItem(COMM::CCommData* poCommData);
    void clearCommItems();
    void connectSetup(COMM::CCommData* poCommData);
    COMM::CServiceComm* connectSensorComm(COMM::SCommConntProfile oProfile);
    bool reconntComm(COMM::CCommData* poCommData);
    void buildCommLog();
    void readCommConnect();
    COMM::SCommConntProfile readCommIni(QSettings* poSettings, QString strGroup);
    // A read group's values are in range (warning logged otherwise).
    bool checkCommIni(const COMM::SCommConntProfile& oProfile, const QString& strGroup);
    void writeCommConnectAll();
    void writeCommConnect();
    void writeCommIni(QSettings* poSettings, QString strGroup, COMM::SCommConntProfile oProfile);
    COMM::CCommData* getCommData(COMM::CServiceComm* poService);
    // True when the link is excluded from the passes and its transport is not poService.
    bool matchCommExceptConnt(COMM::CCommData* poCommData, COMM::CServiceComm* poService);
    // Creates and enables a link, without the hooks of a stored link.
    COMM::CServiceComm* connectComm(COMM::SCommConntProfile oProfile);
    COMM::CLogListener* connectLog(COMM::SCommConntProfile oProfile);
    void readCommConnectAll();
    // The last link that claims the primary position keeps it, the others become
    // secondary; with none claiming it, all are automatic.
    void autoAdjustPrimaryDevPos();
    bool isLinkUp(COMM::CCommData* poCommData);
    // One reconnect attempt with its failure count; at the limit the link goes to the
    // release slot.
    void tryReconnect(COMM::CCommData* poCommData);
    void shutdownOnWorker();
    void updateCommCount();
    bool hasCommData(COMM::CCommData* poCommData) const;
    // Fills the release slot when it is free (worker side: never waits).
    bool offerRelease(COMM::CCommData* poCommData, bool bKeep);

    static COMM::CServiceComm* serviceOf(COMM::CCommData* poCommData);
    // The lock of the pending slots: the worker thread's, or a local one before it exists.
    QMutex* pendingMutex();

    // The worker's links, in creation order. Only the worker touches the list.
    std::list<COMM::CCommData*> lstCommData;
    // The device link's record (worker only).
    COMM::CCommData* poDeviceData = nullptr;
    COMM::CLogListener* poLogListener = nullptr;

private:
    bool waitForFreeSlot(bool bConnectSlot);

    QTimer* poTimer = nullptr;
    CThread* poThread = nullptr;
    QString strEnvPath;
    bool bBuildLog;
    // Pending slots, under the worker's lock.
    COMM::SCommConntProfile* poNewProfile = nullptr;
    // The worker is connecting a profile it took from the slot (or a re-creation): the slot
    // counts as taken.
    bool bConnectTaken = false;
    // The taken profile stores the device link (false: another link's re-creation).
    bool bTakenIsDevice = true;
    // A disconnect came while the taken profile was being stored: release it right after.
    bool bReleaseAfterStore = false;
    COMM::CCommData* poReleaseData = nullptr;
    bool bReleaseDevice = false;
    int iCommCount = 0;
    bool bStarted = false;
    bool bShutdownDone = false;

    std::atomic<bool> bEnd{false};
    std::atomic<bool> bHooksOff{false};
    int iTurn = 0;
    QMutex oDeviceLinkMutex;
    QMutex oNoThreadMutex;
};
