#pragma once

// A pseudo-terminal pair in raw mode for tests: the transport opens slaveName() like a
// serial port, the test reads and writes the master side.

#include <QByteArray>
#include <QString>

class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isOpen() const { return iMaster >= 0; }
    // A symbolic link to the slave side, unique to this pair: serial-port lock files are
    // named after it, so tests never collide with other processes using the same pty number.
    QString slaveName() const { return strLink; }
    QString slaveDevice() const { return strSlave; }

    static constexpr int WRITE_WAIT_MS = 5000;

    // Writes all bytes to the master side; false when the other side stops reading for
    // WRITE_WAIT_MS.
    bool write(const QByteArray& oData);
    // Reads what the master side holds, waiting up to iTimeoutMs for the first byte.
    QByteArray read(int iTimeoutMs);
    // Closes the slave descriptor kept by the pair, so that only the transport holds it.
    void closeSlave();
    // Closes the master: the slave side then reports a hang-up.
    void closeMaster();

private:
    int iMaster = -1;
    int iSlave = -1;
    QString strSlave;
    QString strLink;
};
