/*
 * Opens a pseudo-terminal pair, gives the slave side a link name of its own and moves bytes
 * through the master side. The master does not block, so write and read use poll to wait for a
 * limited time. A descriptor of -1 means closed; after a failed open, write returns false and read
 * returns nothing.
 */
#include "PtyPair.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

PtyPair::PtyPair()
{
    char cName[256] = {};
    struct termios oTerm;
    cfmakeraw(&oTerm);
    if (openpty(&iMaster, &iSlave, cName, &oTerm, nullptr) != 0) {
        iMaster = iSlave = -1;
        return;
    }
    // The master side also in raw mode: no echo, no line discipline on what the test sends.
    struct termios oMasterTerm;
    if (tcgetattr(iMaster, &oMasterTerm) == 0) {
        cfmakeraw(&oMasterTerm);
        tcsetattr(iMaster, TCSANOW, &oMasterTerm);
    }
    // Without O_NONBLOCK the loop in read would hang once the data is used up, and write would
    // block on a full buffer.
    fcntl(iMaster, F_SETFL, fcntl(iMaster, F_GETFL) | O_NONBLOCK);
    strSlave = QString::fromLocal8Bit(cName);
    static int s_iCount = 0;
    strLink = QDir::tempPath() + QString("/portal-pty-%1-%2").arg(getpid()).arg(++s_iCount);
    // A link left by an earlier process with the same number would make the new one fail.
    QFile::remove(strLink);
    if (!QFile::link(strSlave, strLink))
        strLink = strSlave;
}

PtyPair::~PtyPair()
{
    // When the link could not be made, strLink is the device itself and must not be removed.
    if (strLink != strSlave)
        QFile::remove(strLink);
    closeSlave();
    closeMaster();
}

bool PtyPair::write(const QByteArray& oData)
{
    if (iMaster < 0)
        return false;
    const char* pData = oData.constData();
    qint64 llLeft = oData.size();
    while (llLeft > 0) {
        const ssize_t n = ::write(iMaster, pData, static_cast<size_t>(llLeft));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Full: wait, bounded, until the other side has read some, instead of spinning.
            struct pollfd oPoll = {iMaster, POLLOUT, 0};
            // The limit applies to one wait and starts again after progress. On false, part of the
            // data may already be sent.
            if (errno == EAGAIN && poll(&oPoll, 1, WRITE_WAIT_MS) > 0)
                continue;
            return false;
        }
        pData += n;
        llLeft -= n;
    }
    tcdrain(iMaster);
    return true;
}

QByteArray PtyPair::read(int iTimeoutMs)
{
    QByteArray oOut;
    if (iMaster < 0)
        return oOut;
    struct pollfd oPoll = {iMaster, POLLIN, 0};
    if (poll(&oPoll, 1, iTimeoutMs) <= 0)
        return oOut;
    char cBuf[4096];
    for (;;) {
        const ssize_t n = ::read(iMaster, cBuf, sizeof(cBuf));
        // An empty buffer ends the loop here with an error code, as does a hang-up; what was read
        // is still returned.
        if (n <= 0)
            break;
        oOut.append(cBuf, static_cast<int>(n));
    }
    return oOut;
}

void PtyPair::closeSlave()
{
    if (iSlave >= 0)
        ::close(iSlave);
    // The -1 makes a second call harmless, such as the one from the destructor.
    iSlave = -1;
}

void PtyPair::closeMaster()
{
    if (iMaster >= 0)
        ::close(iMaster);
    iMaster = -1;
}
