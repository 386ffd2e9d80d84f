/*
 * Adds to QThread a gate that parks a caller on a wait condition, and a shutdown that ends the
 * event loop before the object goes away.
 */
#include "comm/CommThread.h"

#include "foundation/SysDebug.h"

#include <QMutexLocker>

CThread::CThread(QObject* parent, bool bSuspended) : QThread(parent), bSuspended(bSuspended) {}

CThread::~CThread()
{
    const QByteArray oName = objectName().toUtf8();
    if (sysLog()->getEnable())
        sysLog()->leave("~CThread", 0, "Name:%s Start", oName.constData());
    // Destroying a QThread that is still running aborts the program.
    stop();
    if (sysLog()->getEnable())
        sysLog()->leave("~CThread", 0, "Name:%s End", oName.constData());
}

void CThread::suspend()
{
    QMutexLocker oLock(&oMutex);
    bSuspended = true;
    // The loop absorbs spurious wakeups: only resume() clears the flag.
    while (bSuspended)
        oWaitCond.wait(&oMutex);
}

void CThread::resume()
{
    {
        QMutexLocker oLock(&oMutex);
        bSuspended = false;
    }
    oWaitCond.wakeAll();
}

bool CThread::isSuspended()
{
    QMutexLocker oLock(&oMutex);
    return bSuspended;
}

void CThread::stop()
{
    if (!isRunning())
        return;
    quit();
    wait();
}
