/*
 * Carries a link's bytes over a QSerialPort and plugs that device into the queues, pacing and
 * signals of the base class. connectPort() opens and configures the port, then
 * updateForConnected() wires the Qt signals through connectSetup(). From there onDataReceiver()
 * hands chunks to rxPackageProc(), while the base's transmit tick reaches the device through
 * commTxPackageSender(). onError() turns a lost device into two atomic flags, one behind
 * isConnected() and one behind isRepair().
 */
#include "comm/SerialPort.h"

#include "foundation/SysDebug.h"

#include <QString>

#include <poll.h>

#include <cstring>
#include <string>

namespace COMM {

CSerialPort::CSerialPort(SConntSetting oSetting, SSerialConntConfig oConfig, RAWDATA_TYPE eType)
    : CServiceComm(oSetting, eType), oSerialConfig(oConfig)
{
    // Forces a terminator into this object's own copy, because the name is later read as a C
    // string by setPortName() and the log lines.
    oSerialConfig.cPortName[PORT_NAME_SIZE - 1] = '\0';
    poSerialPort = new QSerialPort();
    // Bounded: when nobody reads, Qt stops taking bytes from the device.
    poSerialPort->setReadBufferSize(READ_CHUNK);
    setCommType(COMM_TYPE_SERIAL);
    // The base constructor enables the link. Until setEnable(true) is called, appendTxPackageToQ()
    // drops packages and binary or command chunks are not queued.
    setEnable(false);
}

CSerialPort::~CSerialPort()
{
    bReceiving.store(false);
    if (poSerialPort->isOpen())
        poSerialPort->readAll();
    // Signals are cut before the close, so nothing the closing port emits can reach a slot of this
    // half-destroyed object.
    poSerialPort->disconnect();
    disconnect();
    poSerialPort->close();
    delete poSerialPort;
    poSerialPort = nullptr;
}

bool CSerialPort::connectPort()
{
    // Closing first lets the same object be connected again.
    closePort();
    poSerialPort->setPortName(QString::fromLatin1(oSerialConfig.cPortName));
    if (!poSerialPort->open(QIODevice::ReadWrite))
        return false;
    if (!applyLineSettings()) {
        closePort();
        return false;
    }
    poSerialPort->clearError();
    // Set before updateForConnected(), and only once every required setting was accepted, so
    // isConnected() stays false for a port that opened but could not be configured.
    bReceiving.store(true);
    updateForConnected();
    return true;
}

bool CSerialPort::applyLineSettings()
{
    // A negative rate counts as refused and never reaches setBaudRate(). The chain stops at the
    // first refusal, so pRefused names exactly the setting that failed.
    const int iRate = BaudRateOfIndex(oSerialConfig.iBaudIndex);
    const char* pRefused = nullptr;
    if (iRate < 0 || !poSerialPort->setBaudRate(iRate, QSerialPort::AllDirections))
        pRefused = "baud rate";
    else if (!poSerialPort->setDataBits(QSerialPort::Data8))
        pRefused = "data bits";
    else if (!poSerialPort->setParity(QSerialPort::NoParity))
        pRefused = "parity";
    else if (!poSerialPort->setStopBits(QSerialPort::OneStop))
        pRefused = "stop bits";
    else if (!poSerialPort->setFlowControl(QSerialPort::NoFlowControl))
        pRefused = "flow control";
    if (pRefused) {
        if (sysLog()->getEnable())
            sysLog()->warning("connectPort", 0, "Port:%s %s refused (index %d): %s", oSerialConfig.cPortName,
                              pRefused, oSerialConfig.iBaudIndex,
                              poSerialPort->errorString().toLocal8Bit().constData());
        return false;
    }
    // Modem lines do not exist on every port (a pseudo-terminal refuses them); the data
    // still flows, so the port is kept.
    if (!poSerialPort->setDataTerminalReady(true) && sysLog()->getEnable())
        sysLog()->warning("connectPort", 0, "Port:%s DTR refused: %s", oSerialConfig.cPortName,
                          poSerialPort->errorString().toLocal8Bit().constData());
    if (!poSerialPort->setRequestToSend(true) && sysLog()->getEnable())
        sysLog()->warning("connectPort", 0, "Port:%s RTS refused: %s", oSerialConfig.cPortName,
                          poSerialPort->errorString().toLocal8Bit().constData());
    return true;
}

void CSerialPort::closePort()
{
    // The flag drops before the device closes, so another thread asking isConnected() does not see
    // true for a port already shut. Calling this on a closed port is harmless.
    bReceiving.store(false);
    if (poSerialPort->isOpen())
        poSerialPort->close();
}

void CSerialPort::connectSetup()
{
    // This runs again on every updateForConnected(). Without UniqueConnection a second run would
    // call each slot twice per signal.
    connect(poSerialPort, &QSerialPort::readyRead, this, &CSerialPort::onDataReceiver, Qt::UniqueConnection);
    connect(poSerialPort, &QSerialPort::errorOccurred, this, &CSerialPort::onError, Qt::UniqueConnection);
}

// Answers from the atomic flag and leaves the QSerialPort alone, since that object belongs to its
// own thread.
bool CSerialPort::isConnected() { return bReceiving.load(); }

SCommConntProfile CSerialPort::getProfile()
{
    SCommConntProfile oProfile = baseProfile();
    oProfile.oSerial = oSerialConfig;
    return oProfile;
}

bool CSerialPort::writeBytes(const char* pData, int iLen)
{
    if (!poSerialPort->isOpen() || !pData || iLen < 0)
        return false;
    // Qt buffers the write, so success means all bytes were accepted, not that they have left the
    // line. A length of 0 also succeeds, as 0 bytes written equals iLen.
    const qint64 llWritten = poSerialPort->write(pData, iLen);
    if (llWritten == iLen)
        return true;
    if (sysLog()->getEnable())
        sysLog()->warning("commTxPackageSender", 0, "Port:%s write of %d bytes failed: %s", oSerialConfig.cPortName,
                          iLen, poSerialPort->errorString().toLocal8Bit().constData());
    return false;
}

// sendPackage() calls this with oMutex held, so nothing on this path may take that mutex.
// Returning false keeps the base from starting a reply wait.
bool CSerialPort::commTxPackageSender(STxPackage oPkg)
{
    return writeBytes(oPkg.cData, oPkg.iLen);
}

// Writes at once, bypassing the transmit queue with its interval, duplicate check and reply wait.
bool CSerialPort::writeDataSender(const char* pData, int iLen)
{
    return writeBytes(pData, iLen);
}

void CSerialPort::connectedProc() { updateForConnected(); }

void CSerialPort::disconnectedProc()
{
    updateForDisconnected();
    closePort();
}

void CSerialPort::onDataReceiver()
{
    // Drains what Qt has buffered, announcing each chunk separately. The empty-read break keeps a
    // failing read from spinning while bytes are still reported as available.
    while (poSerialPort->bytesAvailable() > 0) {
        const QByteArray oData = poSerialPort->read(READ_CHUNK);
        if (oData.isEmpty())
            break;
        rxPackageProc(oData, false);
    }
}

const char* CSerialPort::errorText(QSerialPort::SerialPortError eError)
{
    switch (eError) {
    case QSerialPort::NoError: return "";
    case QSerialPort::DeviceNotFoundError: return "(Error)QSerialPort::DeviceNotFoundError.Device not found.";
    case QSerialPort::PermissionError: return "(Error)QSerialPort::PermissionError.Permission error.";
    case QSerialPort::OpenError: return "(Error)QSerialPort::OpenError.Open error.";
    case QSerialPort::ParityError: return "(Error)QSerialPort::ParityError.Parity error.";
    case QSerialPort::FramingError: return "(Error)QSerialPort::FramingError.Framing error.";
    case QSerialPort::BreakConditionError: return "(Error)QSerialPort::BreakConditionError.Break condition error.";
    case QSerialPort::WriteError: return "(Error)QSerialPort::WriteError.Write error.";
    case QSerialPort::ReadError: return "(Error)QSerialPort::ReadError.Read error.";
    case QSerialPort::ResourceError: return "(Error)QSerialPort::ResourceError.Resource error.";
    case QSerialPort::UnsupportedOperationError:
        return "(Error)QSerialPort::UnsupportedOperationError.Unsupported operation error.";
    case QSerialPort::UnknownError: return "(Error)QSerialPort::UnknownError.Unknown error.";
    case QSerialPort::TimeoutError: return "(Error)QSerialPort::TimeoutError.Time out error.";
    case QSerialPort::NotOpenError: return "(Error)QSerialPort::NotOpenError.Not open error.";
    }
    // Reached only by a value outside the cases above, which is then logged as unknown.
    return "(Error)QSerialPort::UnknownError.Unknown error.";
}

// Qt reports a tty that was hung up (a pseudo-terminal whose other end closed) as a read
// error, because read() gives end of file there, and raises it again on every turn of the
// event loop while the port stays open.
bool CSerialPort::isHungUp() const
{
    if (!poSerialPort->isOpen())
        return false;
    // The zero timeout makes this a non-blocking look at the line. poll() reports hang-up and
    // error conditions even though only POLLIN is requested; a result of 0 or a failed call counts
    // as not hung up.
    struct pollfd oPoll = {static_cast<int>(poSerialPort->handle()), POLLIN, 0};
    if (oPoll.fd < 0 || ::poll(&oPoll, 1, 0) <= 0)
        return false;
    return (oPoll.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void CSerialPort::onError(QSerialPort::SerialPortError eError)
{
    if (eError == QSerialPort::NoError)
        return;
    // Must be evaluated before closePort(), since isHungUp() returns false for a closed port. A
    // read error on a line still up is therefore only logged.
    const bool bHangUp = eError == QSerialPort::ReadError && isHungUp();
    if (sysLog()->getEnable()) {
        const std::string strPort = std::string("Port:") + oSerialConfig.cPortName + " Baudrate:" +
                                    std::to_string(oSerialConfig.iBaudIndex) + " sender";
        sysLog()->information("onError", 0, "%s %s", strPort.c_str(), errorText(eError));
    }
    // Parity or framing errors, for example, leave the link running. Nothing in this class resets
    // bRepair, so once set it stays for the object's lifetime.
    if (eError == QSerialPort::DeviceNotFoundError || eError == QSerialPort::ResourceError || bHangUp) {
        bReceiving.store(false);
        bRepair.store(true);
    }
    // The line is gone like an unplugged device; closing stops the repeated error. The
    // connection manager re-creates the link from its profile on its next tick.
    if (bHangUp)
        closePort();
}

} // namespace COMM
