// The serial transport on a pseudo-terminal made by the test, and its error handling.

#include "CommTestData.h"
#include "PtyPair.h"
#include "TestLog.h"

#include "comm/SerialPort.h"
#include "foundation/SysDebug.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

namespace {

// Gives the caller a serial link that is enabled and cuts received data into lines, but is not yet
// connected. The device need not exist: tests that want it opened call connectPort themselves.
// oName is a named variable so that the bytes behind constData() stay alive while the
// configuration is built.
std::unique_ptr<COMM::CSerialPort> makePort(const QString& strName, int iBaudIndex)
{
    const QByteArray oName = strName.toLatin1();
    auto poPort = std::make_unique<COMM::CSerialPort>(
        COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"", COMM::PRIMARY_POS_DEV_AUTO, true),
        COMM::BuildSerialConfig(oName.constData(), iBaudIndex), COMM::RAWDATA_TYPE_SENTENCE);
    poPort->setEnable(true);
    return poPort;
}

} // namespace

// Runs the real serial transport. PtyPair gives the port a device name to open, and the test plays
// the device at the other end; tests of failures use names that need not exist. The log is shared
// by the whole run, so tests that look for new entries first note its length or a count and
// compare only what was added.
class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receivesWholeLines();
    void queuedPackagesPacedAndHeldForReply();
    void badBaudIndex_data();
    void badBaudIndex();
    void portThatDoesNotExist();
    void failedWriteArmsNoReplyWait();
    void onError_data();
    void onError();
    void hangUpRepairsOnceWithoutErrorStorm();
    void profileRoundTrip();
    void dumpsFollowTheDebugMask();

private:
    QString logText();
};

// Qt calls this once before the other tests and skips them if it fails, so none runs without the
// log that several of them read.
void TestSerialPort::initTestCase()
{
    QVERIFY(TestLog::enableInTempDir());
    QVERIFY(sysLog()->getEnable());
}

QString TestSerialPort::logText() { return TestLog::text(); }

void TestSerialPort::receivesWholeLines()
{
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    auto poPort = makePort(oPty.slaveName(), 2);
    QVERIFY(poPort->connectPort());
    QVERIFY(poPort->isConnected());
    // A pseudo-terminal refuses the modem lines: logged as a warning, the port stays up.
    QVERIFY(logText().contains("DTR refused"));

    QSignalSpy oSpy(poPort.get(), &COMM::CServiceComm::signalRxSentence);
    QStringList lstLines;
    const QStringList lstExpected{"$GPGGA,120000.00,5400.0000,N,01000.0000,E,1,08,1.0,10.0,M,40.0,M,,*47\r\n",
                                  "!AIVDM,1,1,,A,13aG?P0P00PD;88MD5MTDww@2<0L,0*23\r\n",
                                  "$GPRMC,120000.00,A,5400.0000,N,01000.0000,E,0.0,0.0,181226,,,A*6C\r\n"};
    // The CR LF of the first sentence is split across two writes: the CR waits for the LF.
    // No transmit tick here, so no quiet time can end the held line between the writes.
    poPort->timerSetup(false);
    QVERIFY(oPty.write("$GPGGA,120000.00,5400.0000,N,01000.0000,E,1,08,1.0,10.0,M,40.0,M,,*47\r"));
    // The signal proves that the chunk with the bare CR has arrived. Only then does an empty drain
    // show that the line is held back and not merely late.
    QTRY_VERIFY_WITH_TIMEOUT(oSpy.count() >= 1, 3000);
    lstLines << CommTest::DrainLines(poPort.get());
    QVERIFY(lstLines.isEmpty());
    // This completes the held sentence, brings the second one whole and starts the third, which
    // the next write finishes.
    QVERIFY(oPty.write("\n!AIVDM,1,1,,A,13aG?P0P00PD;88MD5MTDww@2<0L,0*23\r\n$GPRMC,120000.00,A,"));
    QVERIFY(oPty.write("5400.0000,N,01000.0000,E,0.0,0.0,181226,,,A*6C\r\n"));
    // The condition is evaluated anew on each try, and each time it drains what has arrived and
    // adds it to the list. The lines may therefore come in several portions.
    QTRY_VERIFY_WITH_TIMEOUT((lstLines << CommTest::DrainLines(poPort.get())).size() >= 3, 3000);
    QCOMPARE(lstLines, lstExpected);
}

void TestSerialPort::queuedPackagesPacedAndHeldForReply()
{
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    auto poPort = makePort(oPty.slaveName(), 2);
    QVERIFY(poPort->connectPort());

    // Only this package asks for a reply, one that contains "+ok". The two after it ask for none,
    // so once it is answered just the pacing separates them.
    poPort->appendTxPackageToQ(CommTest::Package("AT+VER\n", COMM::DEFAULT_TX_INTERVAL_MS, 5000, "+ok"));
    poPort->appendTxPackageToQ(CommTest::Package("$P,2\r\n"));
    poPort->appendTxPackageToQ(CommTest::Package("$P,3\r\n"));

    QElapsedTimer oClock;
    oClock.start();
    QByteArray oReceived;
    QList<qint64> lstArrivals;
    // Runs the event loop and collects what arrives, for iMs or until fnDone says stop.
    auto pump = [&](int iMs, const std::function<bool()>& fnDone) {
        QElapsedTimer oFor;
        oFor.start();
        while (oFor.elapsed() < iMs && !fnDone()) {
            // The port works in this same thread. Unless the event loop runs here, its transmit
            // timer cannot fire and nothing would leave the queue.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const QByteArray oData = oPty.read(5);
            if (!oData.isEmpty()) {
                oReceived += oData;
                // One entry per read that brought data, not per package. The count of 3 checked
                // below holds because the pause between packages keeps two of them out of one
                // read.
                lstArrivals << oClock.elapsed();
            }
        }
    };
    pump(3000, [&]() { return !oReceived.isEmpty(); });
    // Only the first package leaves; the second waits for the reply keyword.
    pump(500, []() { return false; });
    QCOMPARE(oReceived, QByteArray("AT+VER\n"));
    const qint64 llFirst = lstArrivals.value(0);

    QVERIFY(oPty.write("[WIFI] +ok=2.1\r\n"));
    // Taken right after the reply is written, as the earliest time at which the second package may
    // arrive.
    const qint64 llReply = oClock.elapsed();
    pump(3000, [&]() { return lstArrivals.size() >= 3; });
    QCOMPARE(oReceived, QByteArray("AT+VER\n$P,2\r\n$P,3\r\n"));
    QCOMPARE(lstArrivals.size(), 3);
    QVERIFY(lstArrivals.at(1) >= llReply);
    QVERIFY(lstArrivals.at(1) - llFirst >= 100);
    // Arrival times are taken when pump reads, not when the port sends. If the second package is
    // noticed a little late, the gap looks shorter than it was, so the bound leaves some room.
    QVERIFY2(lstArrivals.at(2) - lstArrivals.at(1) >= 90,
             qPrintable(QString("second at %1, third at %2").arg(lstArrivals.at(1)).arg(lstArrivals.at(2))));
}

// BuildSerialConfig turns both indexes into -1, which has no baud rate, so the port has nothing
// valid to set.
void TestSerialPort::badBaudIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("8") << 8;
    QTest::newRow("-1") << -1;
}

void TestSerialPort::badBaudIndex()
{
    QFETCH(int, index);
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    auto poPort = makePort(oPty.slaveName(), index);
    // The device exists and can be opened, so the refusal is due to the index alone.
    QVERIFY(!poPort->connectPort());
    QVERIFY(!poPort->isConnected());
    QVERIFY(!poPort->getConnectedFlag());
    // The port was closed again: the pair's own descriptor is the only one left, so a
    // second open by another transport works.
    auto poSecond = makePort(oPty.slaveName(), 2);
    QVERIFY(poSecond->connectPort());
}

void TestSerialPort::portThatDoesNotExist()
{
    // The opposite case: the index is good, but there is no device to open.
    auto poPort = makePort("/dev/portal-no-such-port", 2);
    QVERIFY(!poPort->connectPort());
    QVERIFY(!poPort->isConnected());
}

void TestSerialPort::failedWriteArmsNoReplyWait()
{
    auto poPort = makePort("/dev/portal-no-such-port", 2);
    // With the timer off, the transmit tick comes only from the direct call below, and the queue
    // cannot change behind the test's back.
    poPort->timerSetup(false);
    QVERIFY(!poPort->commTxPackageSender(CommTest::Package("x")));
    poPort->appendTxPackageToQ(CommTest::Package("AT+VER\n", COMM::DEFAULT_TX_INTERVAL_MS, 5000, "+ok"));
    poPort->onTxDataTimer();
    // The package is taken off the queue although it could not be sent, and no reply wait remains.
    // A wait armed here would hold up later packages for an answer to something that was never
    // sent.
    QCOMPARE(poPort->txPackageCount(), 0);
    QCOMPARE(poPort->getRespWait().iTimeout, 0);
}

void TestSerialPort::onError_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("repair");
    QTest::newRow("NoError") << 0 << QString() << false;
    // Of the rows here only errors 1 and 9 ask for a repair. The other real errors are logged and
    // leave the repair flag alone, and NoError is not even logged.
    QTest::newRow("DeviceNotFoundError") << 1 << "(Error)QSerialPort::DeviceNotFoundError.Device not found." << true;
    QTest::newRow("PermissionError") << 2 << "(Error)QSerialPort::PermissionError.Permission error." << false;
    QTest::newRow("ParityError") << 4 << "(Error)QSerialPort::ParityError.Parity error." << false;
    // A read error on a line that was not hung up is only logged.
    QTest::newRow("ReadError") << 8 << "(Error)QSerialPort::ReadError.Read error." << false;
    QTest::newRow("ResourceError") << 9 << "(Error)QSerialPort::ResourceError.Resource error." << true;
    QTest::newRow("TimeoutError") << 12 << "(Error)QSerialPort::TimeoutError.Time out error." << false;
    QTest::newRow("NotOpenError") << 13 << "(Error)QSerialPort::NotOpenError.Not open error." << false;
}

void TestSerialPort::onError()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(bool, repair);
    auto poPort = makePort("/dev/ttyPortalTest", 3);
    // Text before this mark comes from earlier rows and tests and could match by accident.
    const int iBefore = logText().size();
    poPort->onError(static_cast<QSerialPort::SerialPortError>(error));
    const QString strNew = logText().mid(iBefore);
    if (text.isEmpty()) {
        QCOMPARE(strNew, QString());
    } else {
        QVERIFY2(strNew.contains("onError"), qPrintable(strNew));
        // The entry shows the baud index as it was given, 3, and not the rate.
        QVERIFY2(strNew.contains("Port:/dev/ttyPortalTest Baudrate:3 sender " + text), qPrintable(strNew));
    }
    QCOMPARE(poPort->isRepair(), repair);
}

void TestSerialPort::hangUpRepairsOnceWithoutErrorStorm()
{
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    auto poPort = makePort(oPty.slaveName(), 2);
    QVERIFY(poPort->connectPort());
    QVERIFY(oPty.write("$GPZDA,120000.00,18,12,2026,00,00*6F\r\n"));
    // Waiting for a received line first makes sure that the port is really reading when the other
    // end goes away.
    QTRY_VERIFY_WITH_TIMEOUT(poPort->getRawDataHandle()->sentenceCount() > 0, 3000);
    const QString strError = "Port:" + oPty.slaveName() + " Baudrate:2 sender (Error)";
    const QString strReadError = strError + "QSerialPort::ReadError.Read error.";
    const int iBefore = TestLog::count(strError);
    const int iReadBefore = TestLog::count(strReadError);

    // The other end hangs up, as an unplugged adapter or a closed pseudo-terminal does: the
    // port reads end of file.
    oPty.closeMaster();
    // onError leaves the repair flag alone for a ReadError on a port that was not hung up. Here
    // the line is gone, so the same kind of error must set it.
    QTRY_VERIFY_WITH_TIMEOUT(poPort->isRepair(), 3000);
    QVERIFY(!poPort->isConnected());
    // Left to the event loop a while longer, it reports the hang-up once, not on every turn.
    QTest::qWait(300);
    // The first text matches any error entry of this port, the second only the read error. Both
    // grow by 1, so the single entry is the read error and no other error came with it.
    QCOMPARE(TestLog::count(strError) - iBefore, 1);
    QCOMPARE(TestLog::count(strReadError) - iReadBefore, 1);
    QVERIFY(poPort->isRepair());
    // A link waiting for repair must refuse to send instead of reporting success for data that
    // goes nowhere.
    QVERIFY(!poPort->commTxPackageSender(CommTest::Package("$P,1\r\n")));
}

// The profile must return both what was given at construction and the debug settings made later.
// The port is not connected for this, and the baud setting comes back as index 5, not as a rate.
void TestSerialPort::profileRoundTrip()
{
    auto poPort = makePort("/dev/ttyUSB7", 5);
    COMM::SDebugConfig oDebug;
    oDebug.iDebugMsgOut = 2;
    poPort->setDebugConfig(oDebug);
    const COMM::SCommConntProfile oProfile = poPort->getProfile();
    QCOMPARE(oProfile.eCommType, COMM::COMM_TYPE_SERIAL);
    QCOMPARE(QString(oProfile.oSerial.cPortName), QString("/dev/ttyUSB7"));
    QCOMPARE(oProfile.oSerial.iBaudIndex, 5);
    QCOMPARE(oProfile.oDebug.iDebugMsgOut, 2);
    QVERIFY(oProfile.oSetting.bActive);
}

void TestSerialPort::dumpsFollowTheDebugMask()
{
    auto poPort = makePort("/dev/portal-no-such-port", 2);
    poPort->timerSetup(false);
    COMM::SDebugConfig oDebug;
    oDebug.iDebugMsgOut = COMM::DEBUG_OUT_TX_PACKAGE;
    poPort->setDebugConfig(oDebug);
    poPort->appendTxPackageToQ(CommTest::Package("AT"));
    const int iBefore = logText().size();
    poPort->onTxDataTimer();
    // The port was not opened, so the send fails and the package is dumped in hex: "AT" is 41 54,
    // with a space after each byte.
    QVERIFY2(logText().mid(iBefore).contains("failed to send 41 54 "), qPrintable(logText().mid(iBefore)));

    // Received command chunks are dumped with bit 0 only.
    poPort->setRawDataType(COMM::RAWDATA_TYPE_COMMAND);
    const int iQuiet = logText().size();
    // The mask still holds only the transmit bit, so this chunk must be queued without a log
    // entry. The link has to be enabled, as makePort leaves it, or the command routing would
    // discard the chunk.
    poPort->rxPackageProc("\x01\x02", false);
    QVERIFY(!logText().mid(iQuiet).contains("receive"));
    oDebug.iDebugMsgOut = COMM::DEBUG_OUT_RX_COMMAND;
    poPort->setDebugConfig(oDebug);
    poPort->rxPackageProc("\x01\x02", false);
    // Searching from the older mark is fine, since the first chunk was just shown to have logged
    // nothing.
    QVERIFY(logText().mid(iQuiet).contains("receive 01 02 "));
    // Both chunks are in the queue: the mask decides what is logged, not what is received.
    QCOMPARE(poPort->getRawDataHandle()->cmdDataCount(), 2);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
