#pragma once

// The communication worker thread: QThread's own event loop plus the lock that guards the
// connection manager's pending slots. It is stopped with quit() and wait(), never
// terminated.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CThread : public QThread
{
    Q_OBJECT

public:
    CThread(QObject* parent, bool bSuspended);
    ~CThread() override;

    void lock() { oMutex.lock(); }
    void unlock() { oMutex.unlock(); }
    QMutex* mutex() { return &oMutex; }

    // A one-shot gate: suspend() blocks the caller until resume().
    void suspend();
    void resume();
    bool isSuspended();
    // Asks the event loop to leave and waits until the thread has finished.
    void stop();

signals:
    void signalStart();
    void signal();

private:
    QMutex oMutex;
    QWaitCondition oWaitCond;
    bool bSuspended;
};
