// The device link object on a real serial transport: line endings by the Wi-Fi mode
// flag, length refusals, the Wi-Fi command sequences, raw-message routing and its leave,
// the queued mode switch for the right link only, and the key masked in every log text.

#include "device/DeviceComm.h"
#include "comm/CommData.h"
#include "comm/RawDataHandle.h"
#include "comm/SerialPort.h"
#include "foundation/PortalClock.h"
#include "sensor/SensorInfo.h"

#include "PtyPair.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace WiFiScope;

namespace {

// Drives the device link object over a serial transport object and checks what it queues, how it
// routes received text and what reaches the logs. The usual course is to attach a link, feed it
// chunks as if the port had delivered them, and read its queue back. Received text takes one of
// two roads, sentence lines or raw Wi-Fi messages, and the content of the text itself can switch
// between them. From lines to raw the switch is queued, so it takes effect when the event loop
// runs; from raw to lines it happens during the feed.
COMM::SCommConntProfile serialProfile(const QString& strPort, bool bActive)
{
    COMM::SCommConntProfile oProfile;
    oProfile.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"Device", COMM::PRIMARY_POS_DEV_AUTO, bActive);
    oProfile.eCommType = COMM::COMM_TYPE_SERIAL;
    oProfile.oSerial = COMM::BuildSerialConfig(strPort.toLocal8Bit().constData(), 2);
    return oProfile;
}

// A stored serial link, as the connection manager makes it; the port is opened only on a
// pseudo-terminal.
struct SLink {
    explicit SLink(bool bOpen)
    {
        oData.reset(new COMM::CCommData());
        if (bOpen)
            oPty.reset(new PtyPair());
        // Without a terminal the path names no port, yet the link object still accepts commands
        // and received text, which is enough for tests that just look at the queue.
        const QString strPort = bOpen ? oPty->slaveName() : QString("/nonexistent/port");
        poPort = oData->createSerialPort(serialProfile(strPort, bOpen), COMM::RAWDATA_TYPE_SENTENCE);
        poPort->setEnable(true);
    }
    QList<QByteArray> queuedTexts()
    {
        // Swapping in an empty queue takes the packages off the link. A second call therefore
        // returns just what was queued since the first.
        std::deque<COMM::STxPackage> q;
        poPort->swapTxPackages(&q);
        QList<QByteArray> lst;
        for (const COMM::STxPackage& o : q)
            lst << QByteArray(o.cData, o.iLen);
        // Keeps the whole packages of the latest call, so that a test can also check their
        // interval and reply wait.
        lstPackages.assign(q.begin(), q.end());
        return lst;
    }
    void feed(const QByteArray& oChunk) { poPort->rxPackageProc(oChunk, false); }

    // Members are destroyed in reverse order, so oData with its port goes before the terminal the
    // port is opened on. poPort is a plain pointer that this struct does not delete; use it while
    // oData lives.
    std::unique_ptr<PtyPair> oPty;
    std::unique_ptr<COMM::CCommData> oData;
    COMM::CSerialPort* poPort = nullptr;
    std::vector<COMM::STxPackage> lstPackages;
};

void attach(CDeviceComm& oDevice, SLink& oLink)
{
    // setComm has to come first: connectSetup gets no link passed in and works on the one stored
    // here.
    oDevice.setComm(oLink.oData.get());
    oDevice.connectSetup();
}

} // namespace

// The tests declare the device before its links, so a link is destroyed while the device object
// still exists.
class TestDeviceComm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutLinkNothingIsSent();
    void lineEndingFollowsWiFiFlag();
    void commandLengthRefused();
    void rawDataOnlyWhenConnected();
    void stoppedLinkTakesNothing();
    void switchModeSentences();
    void leaveDropsHeldWiFiCommands();
    void wifiSequences_data();
    void wifiSequences();
    void rawMessagesLeaveOnSentence();
    void messagesAfterTheLeaveStayInTheLog();
    void rawMessagesLeaveOnExitAnswer();
    void modeSwitchOnlyForItsLink();
    void reattachFillsOnce();
    void newLinkReplacesTheOld();
    void targetMmsiZeroFillsNothing();
    void setCommIgnoresOtherLinks();
    void disconnectResets();
    void keyNeverLogged();
    void keyNeverInLinkDumps_data();
    void keyNeverInLinkDumps();
    void bareErrLoggedWithSentCommand();
    void keyLogsDoNotDependOnTheKey_data();
    void keyLogsDoNotDependOnTheKey();
};

// Qt Test runs this before the other tests. They all share the log it sets up, so text from
// earlier tests is still there when a later one searches it; counts and comparisons need a
// starting mark.
void TestDeviceComm::initTestCase()
{
    QVERIFY(TestLog::enableInTempDir());
}

void TestDeviceComm::withoutLinkNothingIsSent()
{
    CDeviceComm oDevice;
    QVERIFY(!oDevice.hasLink());
    QVERIFY(!oDevice.isConnected());
    QVERIFY(!oDevice.sendCommand("AT+VER", nullptr));
    QVERIFY(!oDevice.sendRawData("$PTST,,,,,16*28\r\n", 17));
    // Without a link the routing is reported as lines. The calls after this return nothing to
    // check; they just have to cope with the missing link.
    QCOMPARE(oDevice.getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oDevice.sendWiFiBasicInfoQueryCmd();
    oDevice.onWiFiCfgModeEnable(true);
}

void TestDeviceComm::lineEndingFollowsWiFiFlag()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    QCOMPARE(oLink.oData->getReConntTimes(), static_cast<unsigned char>(3));

    QVERIFY(oDevice.sendCommand("A", nullptr));          // flag -1: LF only
    oLink.feed("$GPZDA,1\r\n");                            // ordinary line: flag 0
    QVERIFY(oDevice.sendCommand("B", nullptr));
    oLink.feed("+ok\r\n");                                 // module answering: flag 1
    QVERIFY(oDevice.sendCommand("C", nullptr));
    // The flag is read when a command is queued, not when it is sent: the three commands are still
    // in one queue but have different endings.
    QCOMPARE(oLink.queuedTexts(), (QList<QByteArray>{"A\n", "B\r\n", "C\n"}));
    for (const COMM::STxPackage& o : oLink.lstPackages) {
        QCOMPARE(o.iInterval, 200);
        QVERIFY(!o.bUnique);
        // A plain command waits for no reply, unlike the Wi-Fi sequences, so it does not hold back
        // what follows.
        QCOMPARE(o.oResponse.iTimeout, 0);
    }
}

void TestDeviceComm::commandLengthRefused()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oLink.feed("$GPZDA,1\r\n");   // CR LF from now on
    // 510 characters plus CR LF make 512 bytes, the longest package accepted. With 511 the total
    // is 513 and the command is refused.
    QVERIFY(oDevice.sendCommand(std::string(510, 'x'), nullptr));
    QVERIFY(!oDevice.sendCommand(std::string(511, 'x'), nullptr));
    QVERIFY(!oDevice.sendCommand(std::string(5000, 'x'), nullptr));
    const QList<QByteArray> lst = oLink.queuedTexts();
    // A refused command leaves nothing in the queue, not even a shortened form.
    QCOMPARE(lst.size(), 1);
    QCOMPARE(lst.at(0).size(), 512);
    QVERIFY(lst.at(0).endsWith("x\r\n"));
}

void TestDeviceComm::rawDataOnlyWhenConnected()
{
    CDeviceComm oDevice;
    SLink oClosed(false);
    attach(oDevice, oClosed);
    QVERIFY(!oDevice.isConnected());
    // Raw data needs an open port. sendCommand is less strict and queues on a closed one, which
    // many tests here rely on.
    QVERIFY(!oDevice.sendRawData("$PTST,,,,,16*28\r\n", 17));
    QVERIFY(oClosed.queuedTexts().isEmpty());

    SLink oOpen(true);
    QVERIFY(oOpen.oPty->isOpen());
    oDevice.pareComm(oClosed.oData.get());
    attach(oDevice, oOpen);
    QVERIFY(oDevice.isConnected());
    const QByteArray oSentence("$PTST,,,,,16*28\r\n");
    QVERIFY(oDevice.sendRawData(oSentence.constData(), oSentence.size()));
    // One byte over the limit, a null pointer and a negative length are each refused, and the
    // queue read below holds the one good sentence.
    QVERIFY(!oDevice.sendRawData(std::string(513, 'x').c_str(), 513));
    QVERIFY(!oDevice.sendRawData(nullptr, 3));
    QVERIFY(!oDevice.sendRawData("x", -1));
    const QList<QByteArray> lst = oOpen.queuedTexts();
    QCOMPARE(lst, QList<QByteArray>{oSentence});
    // Raw data is paced at 100 ms, commands at 200.
    QCOMPARE(oOpen.lstPackages.at(0).iInterval, 100);

    // Through the real port: the bytes reach the other end unchanged.
    oOpen.poPort->appendTxPackageToQ(oOpen.lstPackages.at(0));
    // The package had to be appended again because queuedTexts took it off the link. QTRY
    // evaluates its expression repeatedly, so the reads are added up: one read may return just
    // part of the sentence.
    QByteArray oRead;
    QTRY_VERIFY_WITH_TIMEOUT((oRead += oOpen.oPty->read(50)).contains("\r\n"), 3000);
    QCOMPARE(oRead, oSentence);
}

void TestDeviceComm::stoppedLinkTakesNothing()
{
    // Between a disconnect and the worker's release the link drops what it is given: the
    // sends say so.
    CDeviceComm oDevice;
    SLink oOpen(true);
    attach(oDevice, oOpen);
    // True here means that there was a link to stop. Until the input is resumed, both kinds of
    // send report failure instead of success for something that would be dropped.
    QVERIFY(oDevice.stopLinkInput());
    const QByteArray oSentence("$PTST,,,,,16*28\r\n");
    QVERIFY(!oDevice.sendRawData(oSentence.constData(), oSentence.size()));
    QVERIFY(!oDevice.sendCommand("AT+VER", nullptr));
    QVERIFY(oOpen.queuedTexts().isEmpty());
    oDevice.resumeLinkInput();
    QVERIFY(oDevice.sendRawData(oSentence.constData(), oSentence.size()));
    QVERIFY(oDevice.sendCommand("AT+VER", nullptr));
    QCOMPARE(oOpen.queuedTexts().size(), 2);
}

void TestDeviceComm::switchModeSentences()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oLink.feed("$GPZDA,1\r\n");
    oDevice.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
    oDevice.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NORMAL);
    oDevice.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_UNKNOWN);
    // The unknown mode queues nothing. The two digits after the star are the XOR of the characters
    // between "$" and "*"; "1" and "0" differ in the lowest bit, hence 14 and 15.
    QCOMPARE(oLink.queuedTexts(), (QList<QByteArray>{"$PDBG,163,1,,,,,,*14\r\n", "$PDBG,163,0,,,,,,*15\r\n"}));
    // This counts over the shared log, so an earlier test that logs the same text would break it.
    QCOMPARE(TestLog::count("No such command"), 1);
}

void TestDeviceComm::leaveDropsHeldWiFiCommands()
{
    // The query's commands wait on the link for their answers; the leave goes out without
    // waiting behind them, and they are gone.
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oLink.feed("+ok\r\n");
    oDevice.sendWiFiBasicInfoQueryCmd();
    QVERIFY(oDevice.sendCommand("$PZEK,Q,CFG,108,,,*2E", nullptr));
    oDevice.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NORMAL);
    // The nine query commands are gone, the unrelated sentence keeps its place and the leave
    // follows it. LF alone ends them because "+ok" had set the flag.
    QCOMPARE(oLink.queuedTexts(), (QList<QByteArray>{"$PZEK,Q,CFG,108,,,*2E\n", "$PDBG,163,0,,,,,,*15\n"}));
}

void TestDeviceComm::wifiSequences_data()
{
    // The first word selects the call in the test, and the words after it are that call's
    // arguments.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("query") << "query" << QStringList{"AT+WLANEN", "AT+OPMODE", "AT+APSSID", "AT+SECMODE", "AT+PSK",
                                                       "AT+SYSIPSET", "AT+TCPPORT", "AT+APCHAN", "AT+VER"};
    // Without security there is no key to set, so AT+PSK is left out of the sequence.
    QTest::newRow("setup without security")
        << "setup NONE" << QStringList{"AT+APSSID=AIS-0002", "AT+APCHAN=6", "AT+SYSIPSET=192.168.4.1,255.255.255.0",
                                       "AT+TCPPORT=2000", "AT+SECMODE=NONE", "AT+WAPPLY"};
    QTest::newRow("setup with WPA2")
        << "setup WPA2-PSK" << QStringList{"AT+APSSID=AIS-0002", "AT+APCHAN=6", "AT+SYSIPSET=192.168.4.1,255.255.255.0",
                                           "AT+TCPPORT=2000", "AT+SECMODE=WPA2-PSK", "AT+PSK=2,sea12345", "AT+WAPPLY"};
    // A security text other than NONE is sent as WPA2-PSK together with the key, so an unknown
    // text does not lead to an open network.
    QTest::newRow("setup with another security text")
        << "setup WEP" << QStringList{"AT+APSSID=AIS-0002", "AT+APCHAN=6", "AT+SYSIPSET=192.168.4.1,255.255.255.0",
                                      "AT+TCPPORT=2000", "AT+SECMODE=WPA2-PSK", "AT+PSK=2,sea12345", "AT+WAPPLY"};
    // With Wi-Fi off the operation mode is not sent, although the row passes one; both DHCP
    // settings go to 0.
    QTest::newRow("mode off") << "mode 0 1"
                              << QStringList{"AT+WLANEN=0", "AT+DHCPCEN=0", "AT+DHCPDEN=0", "AT+SYSAPPLY", "AT+WAPPLY"};
    QTest::newRow("mode client") << "mode 1 1"
                                 << QStringList{"AT+WLANEN=1", "AT+DHCPCEN=1", "AT+DHCPDEN=0", "AT+OPMODE=1",
                                                "AT+SYSAPPLY", "AT+WAPPLY"};
    // Against client mode the two DHCP settings swap their values, and the operation mode changes
    // from 1 to 0.
    QTest::newRow("mode access point") << "mode 1 0"
                                       << QStringList{"AT+WLANEN=1", "AT+DHCPCEN=0", "AT+DHCPDEN=1", "AT+OPMODE=0",
                                                      "AT+SYSAPPLY", "AT+WAPPLY"};
    QTest::newRow("factory reset") << "factory" << QStringList{"AT+FACTDEF", "AT+APPLY"};
    QTest::newRow("client scan") << "scan" << QStringList{"AT+SCAN"};
}

void TestDeviceComm::wifiSequences()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oLink.feed("+ok\r\n");   // the module answers: LF only
    const QStringList lstOp = operation.split(' ');
    if (lstOp[0] == "query") {
        oDevice.sendWiFiBasicInfoQueryCmd();
    } else if (lstOp[0] == "setup") {
        SAPData oAp;
        std::strcpy(oAp.cSsid, "AIS-0002");
        std::strcpy(oAp.cIp, "192.168.4.1");
        std::strcpy(oAp.cMask, "255.255.255.0");
        oAp.iTcpPort = 2000;
        oAp.iChannel = 6;
        std::strcpy(oAp.cSecMode, lstOp[1].toLatin1().constData());
        std::strcpy(oAp.cKey, "sea12345");
        oDevice.sendWiFiCfgCmd(&oAp);
    } else if (lstOp[0] == "mode") {
        oDevice.sendWiFiModeCtrlCmd(lstOp[1] == "1", static_cast<WIFI_OPERATION_MODE>(lstOp[2].toInt()));
    } else if (lstOp[0] == "factory") {
        oDevice.sendWiFiFactoryRstCmd();
    } else {
        oDevice.sendWiFiClientScanCmd();
    }
    QList<QByteArray> lstExpected;
    for (const QString& s : expected)
        lstExpected << s.toLatin1() + "\n";
    QCOMPARE(oLink.queuedTexts(), lstExpected);
    // Each command of a sequence waits up to 20 s for "+ok" before the next may leave. The start
    // time is 0 because nothing has been sent yet; the send fills it in.
    for (const COMM::STxPackage& o : oLink.lstPackages) {
        QCOMPARE(o.iInterval, 200);
        QCOMPARE(o.oResponse.iTimeout, 20000);
        QCOMPARE(QString(o.oResponse.cKeyword), QString("+ok"));
        QCOMPARE(o.oResponse.llStart, 0LL);
    }
}

void TestDeviceComm::rawMessagesLeaveOnSentence()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    QSignalSpy oLog(&oDevice, &CDeviceComm::signalRxLogMsg);
    // Set by hand because the end marker fed below is expected to turn a running detection into an
    // identified device.
    oDevice.getSentenceHandle().setDevDetectState(COMM_KELV_DEV_DETECTING);
    oDevice.getSentenceHandle().setWiFiMode(WIFI_SYS_MODE_CONFIG);
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);

    oLink.feed(">AT+VER\r\n+ok=WM-1.0.3\r\n");
    QVERIFY(oDevice.getWiFiConfig().copyRespStatus().bAnswered[WIFI_AT_VER]);
    QCOMPARE(oLink.poPort->getRawDataType(), COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    // One chunk gives one log signal with the whole text, although it holds two lines.
    QCOMPARE(oLog.count(), 1);
    QCOMPARE(oLog.at(0).at(0).toInt(), int(COMM::COMM_TYPE_SERIAL));
    QCOMPARE(oLog.at(0).at(1).toString(), QString(">AT+VER\r\n+ok=WM-1.0.3\r\n"));

    // A sentence in a raw chunk ends raw mode; it and the lines after it take the line road.
    oLink.feed("+ok\r\n$GPZDA,1\r\n[SYSTEM DATA END]\r\nMMSI:(3381");
    // No event loop runs here: the sentence switches the routing while the chunk is still being
    // handled, so the rest of that chunk is already read as lines.
    QCOMPARE(oLink.poPort->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
    QCOMPARE(oDevice.getSentenceHandle().getWiFiMode(), WIFI_SYS_MODE_NORMAL);
    QCOMPARE(oDevice.getSentenceHandle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);
    // The raw chunk ended inside the number. Its unfinished tail must be carried into the line
    // road, where "3381" and "23456" join to 338123456.
    oLink.feed("23456)\r\n");
    QCOMPARE(oDevice.getSentenceHandle().copyRxConfig().iMmsi, 338123456);
}

void TestDeviceComm::messagesAfterTheLeaveStayInTheLog()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    QSignalSpy oLog(&oDevice, &CDeviceComm::signalRxLogMsg);
    oDevice.getSentenceHandle().setDevDetectState(COMM_KELV_DEV_DETECTING);
    oDevice.getSentenceHandle().setWiFiMode(WIFI_SYS_MODE_CONFIG);
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);

    // Two messages waiting when the receive signal is handled; the first ends raw mode.
    CRawDataHandle* poRaw = oLink.poPort->getRawDataHandle();
    // Appending to the handle directly puts both messages in its queue before either is processed,
    // which a feed would not do.
    poRaw->appendMsgToQ(QByteArray("+ok\r\n$GPZDA,1\r\n"));
    poRaw->appendMsgToQ(QByteArray("[SYSTEM DATA END]\r\n"));
    // Called by hand in place of the receive signal. It has to work through both messages, though
    // the first already ends raw mode.
    oDevice.onRxMsg(oLink.poPort, static_cast<char>(COMM::COMM_TYPE_SERIAL));

    QCOMPARE(oLink.poPort->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
    // The second message was queued as raw but is handled as lines, otherwise its end marker would
    // be lost and detection would go on.
    QCOMPARE(oDevice.getSentenceHandle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);
    // The texts of both messages arrive in a single log signal, in the order received.
    QCOMPARE(oLog.count(), 1);
    QCOMPARE(oLog.at(0).at(1).toString(), QString("+ok\r\n$GPZDA,1\r\n[SYSTEM DATA END]\r\n"));
}

void TestDeviceComm::rawMessagesLeaveOnExitAnswer()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oDevice.getSentenceHandle().setWiFiMode(WIFI_SYS_MODE_CONFIG);
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oLink.feed("[WIFI] >AT+EXIT\r\n");
    // The echo of the exit command is no proof that the module left; raw mode lasts until the
    // "+ok" after it.
    QCOMPARE(oLink.poPort->getRawDataType(), COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oLink.feed("[WIFI] +ok\r\n");
    QCOMPARE(oLink.poPort->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
    QCOMPARE(oDevice.getSentenceHandle().getWiFiMode(), WIFI_SYS_MODE_NORMAL);
    // A sentence shows that the device is transmitting again, while an answer such as "+ok" shows
    // that the module is still in charge.
    QVERIFY(oDevice.checkTransmitModeMsg("$GPZDA"));
    QVERIFY(!oDevice.checkTransmitModeMsg("+ok"));
}

void TestDeviceComm::modeSwitchOnlyForItsLink()
{
    CDeviceComm oDevice;
    SLink oFirst(false);
    attach(oDevice, oFirst);
    oFirst.feed("+ok\r\n");
    // The mode flag changes during the feed, but the routing follows when the queued call is
    // delivered by processEvents.
    QCOMPARE(oDevice.getSentenceHandle().getWiFiMode(), WIFI_SYS_MODE_CONFIG);
    QCoreApplication::processEvents();
    QCOMPARE(oFirst.poPort->getRawDataType(), COMM::RAWDATA_TYPE_WIFI_MESSAGE);

    // The answer arrives, then the link is repaired before the switch is delivered.
    SLink oSecond(false);
    attach(oDevice, oSecond);
    // Puts the second link on the line road, so that its "+ok" queues a mode switch of its own.
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
    oSecond.feed("+ok\r\n");
    oDevice.pareComm(oSecond.oData.get());
    SLink oThird(false);
    attach(oDevice, oThird);
    // The switch meant for the second link is delivered now, with the third in its place. It must
    // change neither: the third has not answered, and the second is no longer the device's link.
    QCoreApplication::processEvents();
    QCOMPARE(oThird.poPort->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
    QCOMPARE(oSecond.poPort->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
}

void TestDeviceComm::reattachFillsOnce()
{
    CDeviceComm oDevice;
    QSignalSpy oTargets(&oDevice.getSentenceHandle(), &CSensorSentenceHandle::signalFillAisTargetData);
    {
        SLink oFirst(false);
        attach(oDevice, oFirst);
        // Takes the link out of the device and undoes the wiring, so the sentence fed next reaches
        // no handler although the link object is still alive.
        oDevice.pareComm(oFirst.oData.get());
        QVERIFY(!oDevice.hasLink());
        oFirst.feed("!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n");   // no longer wired
        QCOMPARE(oTargets.count(), 0);
    }
    SLink oSecond(false);
    attach(oDevice, oSecond);
    oSecond.feed("!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n");
    // Exactly one signal: wiring left over or made twice would fill the target more than once.
    QCOMPARE(oTargets.count(), 1);
    QMutexLocker oLock(oDevice.getSensorInfo()->getMutex());
    QCOMPARE(static_cast<int>(oDevice.getSensorInfo()->getTargets().size()), 1);
}

void TestDeviceComm::newLinkReplacesTheOld()
{
    // A second connect without a disconnect: the old link stays alive in the manager but
    // no longer feeds the handler.
    CDeviceComm oDevice;
    QSignalSpy oTargets(&oDevice.getSentenceHandle(), &CSensorSentenceHandle::signalFillAisTargetData);
    SLink oFirst(false);
    SLink oSecond(false);
    attach(oDevice, oFirst);
    // Attaching without a release first must unhook the old link, or both would feed the same
    // handler.
    attach(oDevice, oSecond);
    oFirst.feed("!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n");
    QCOMPARE(oTargets.count(), 0);
    oSecond.feed("!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n");
    QCOMPARE(oTargets.count(), 1);
    // Releasing the old link leaves the device link stored.
    oDevice.pareComm(oFirst.oData.get());
    QVERIFY(oDevice.hasLink());
}

void TestDeviceComm::targetMmsiZeroFillsNothing()
{
    CDeviceComm oDevice;
    // Zero stands for no valid number here, so it must not create a target in the list.
    oDevice.onFillAisTargetData(0);
    QMutexLocker oLock(oDevice.getSensorInfo()->getMutex());
    QVERIFY(oDevice.getSensorInfo()->getTargets().empty());
}

void TestDeviceComm::setCommIgnoresOtherLinks()
{
    CDeviceComm oDevice;
    COMM::CCommData oEmpty;
    // A connection object without a device link in it is not taken, and the null pointer below is
    // accepted without effect.
    oDevice.setComm(&oEmpty);
    QVERIFY(!oDevice.hasLink());
    oDevice.setComm(nullptr);
    SLink oLink(false);
    attach(oDevice, oLink);
    oDevice.setComm(&oEmpty);
    // The stored link survives both an attempt to set an unsuitable object and the release of an
    // object that is not the stored one.
    QVERIFY(oDevice.hasLink());
    oDevice.pareComm(&oEmpty);
    QVERIFY(oDevice.hasLink());
    // Unlike pareComm, end needs no matching object and drops whatever link is stored.
    oDevice.end();
    QVERIFY(!oDevice.hasLink());
}

void TestDeviceComm::disconnectResets()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oDevice.getSentenceHandle().setDevDetectState(COMM_KELV_DEV_DETECTING);
    // One chunk fills all three things the reset has to clear: the configuration, the detection
    // state and the target list.
    oLink.feed("MMSI:(338123456)\r\n[SYSTEM DATA END]\r\n!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n");
    QCOMPARE(oDevice.getSentenceHandle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);
    oDevice.initDevConfigInfo();
    QCOMPARE(oDevice.getSentenceHandle().getDevDetectState(), COMM_KELV_DEV_IDLE);
    QCOMPARE(oDevice.getSentenceHandle().copyRxConfig().iMmsi, 0);
    {
        QMutexLocker oLock(oDevice.getSensorInfo()->getMutex());
        QCOMPARE(static_cast<int>(oDevice.getSensorInfo()->getTargets().size()), 0);
    }
    // The periodic update must also cope with the list just emptied.
    oDevice.updateSensorInfoPerSec();
}

void TestDeviceComm::keyNeverLogged()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    QSignalSpy oLog(&oDevice, &CDeviceComm::signalRxLogMsg);
    // Received text can be shown through two signals, one for each road, so both are collected and
    // searched for the key.
    QSignalSpy oLineLog(&oDevice.getSentenceHandle(), &CSensorSentenceHandle::signalRxLogMsg);
    oLink.feed("+ok\r\n");
    SAPData oAp;
    std::strcpy(oAp.cSecMode, "WPA2-PSK");
    std::strcpy(oAp.cKey, "topsecret9");
    oDevice.sendWiFiCfgCmd(&oAp);
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    // The key is cut after its fourth character in the echoed command and after its sixth in the
    // answer. The masking has to remember across chunks that it is inside a key.
    oLink.feed(">AT+PSK=2,tops");
    oLink.feed("ecret9\r\n+ok\r\n>AT+PSK\r\n+ok=2,topsec");
    oLink.feed("ret9\r\n>AT+WAPPLY\r\n");
    oLink.feed("+err\r\n");
    // Masking concerns the shown text alone; the parser still gets the whole key from the joined
    // chunks.
    QCOMPARE(QString(oDevice.getWiFiConfig().copyWiFiData().sAp.cKey), QString("topsecret9"));
    QString strShown;
    for (const QList<QVariant>& a : oLog)
        strShown += a.at(1).toString();
    for (const QList<QVariant>& a : oLineLog)
        strShown += a.at(1).toString();
    QVERIFY(strShown.contains("AT+PSK=2,***"));
    QVERIFY(strShown.contains("+ok=2,***"));
    // Searching for a middle part and for the head of the key also catches a leak from one of the
    // cut chunks, which the full key would miss.
    QVERIFY(!strShown.contains("secret"));
    QVERIFY(!strShown.contains("tops"));
    QVERIFY(TestLog::text().contains("AT+PSK=2,***"));
    QVERIFY(!TestLog::text().contains("secret"));
    // The refusal is logged with the command whose echo came last, in this case the one after the
    // key answer.
    QVERIFY(TestLog::text().contains("+err answers AT+WAPPLY"));
    // The device itself still gets the key.
    bool bKeySent = false;
    for (const QByteArray& o : oLink.queuedTexts())
        bKeySent = bKeySent || o == "AT+PSK=2,topsecret9\n";
    QVERIFY(bKeySent);
}

void TestDeviceComm::keyNeverInLinkDumps_data()
{
    QTest::addColumn<bool>("bTextOut");
    QTest::newRow("text") << true;
    QTest::newRow("hex") << false;
}

// The link's own debug dumps of what it sends and receives, switched on in its profile.
void TestDeviceComm::keyNeverInLinkDumps()
{
    QFETCH(bool, bTextOut);
    // Brings an expected text into the form of the dump: as hex, "+ok" becomes "2B 6F 6B".
    auto shown = [bTextOut](const QByteArray& o) {
        return QString::fromLatin1(bTextOut ? o : o.toHex(' ').toUpper());
    };
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    COMM::SDebugConfig oDebug;
    oDebug.bTextOut = bTextOut;
    oDebug.iDebugMsgOut = COMM::DEBUG_OUT_TX_PACKAGE | COMM::DEBUG_OUT_RX_COMMAND;
    oLink.poPort->setDebugConfig(oDebug);
    // The log is shared with earlier tests, so the count is taken as a difference from here.
    const int iDumps = TestLog::count("printMsg");

    QVERIFY(oDevice.sendCommand("AT+PSK=2,secretkey", nullptr));
    // The first package leaves once the command interval has passed on the clock.
    while (Portal::Time::Clock() < CDeviceComm::kCommandInterval + 50)
        Portal::Time::Sleep(20);
    // Calls the transmit tick directly. The send fails because the port is closed, and this
    // failure is dumped too, so its text needs the same masking.
    oLink.poPort->onTxDataTimer();   // the port is not open: "failed to send"
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_COMMAND);
    oLink.feed("+ok=2,secretkey\r\n");
    oLink.feed(">AT+PSK\r\n+ok=2,secretkey\r\n");
    oLink.feed("+ok=2,sec");   // a key cut over two chunks
    oLink.feed("retkey\r\n");
    oLink.feed("+o");          // and a cut before the value began
    oLink.feed("k=2,secretkey\r\n");

    const QString strLog = TestLog::text();
    // One dump for the failed send and one for each of the six chunks fed. A missing one would
    // mean that a cut chunk was never shown, and the checks below would prove less.
    QCOMPARE(TestLog::count("printMsg") - iDumps, 7);
    QVERIFY2(strLog.contains("failed to send " + shown("AT+PSK=2,***")), qPrintable(strLog));
    QVERIFY(strLog.contains("receive " + shown("+ok=2,***")));
    QVERIFY(!strLog.contains(shown("secret")));
    // This and the next check look for the two sides of the cut key: the end in the second chunk
    // and the start in the first.
    QVERIFY(!strLog.contains(shown("retkey")));
    QVERIFY(!strLog.contains(shown("=2,sec")));
}

void TestDeviceComm::bareErrLoggedWithSentCommand()
{
    CDeviceComm oDevice;
    SLink oLink(false);
    attach(oDevice, oLink);
    oLink.feed("+ok\r\n");
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oDevice.sendWiFiBasicInfoQueryCmd();
    // The module refuses without an echo: the refusal belongs to the command sent last.
    oLink.feed(">AT+WLANEN\r\n+ok=1\r\n");
    oLink.feed("+err\r\n");
    // The first answer belongs to AT+WLANEN, which leaves AT+OPMODE as the oldest query without
    // one, so the refusal goes to it.
    QVERIFY(TestLog::text().contains("+err answers AT+OPMODE"));
    // An echo puts the answers back in step after commands that got none.
    oLink.feed(">AT+SECMODE\r\n+ok=NONE\r\n+err\r\n");
    // The echo moves on to AT+SECMODE and skips AT+APSSID, which got no answer. "NONE" answers
    // AT+SECMODE, and the refusal falls to AT+PSK, next in the query's order.
    QVERIFY(TestLog::text().contains("+err answers AT+PSK"));
    SAPData oAp;
    std::strcpy(oAp.cSecMode, "WPA2-PSK");
    std::strcpy(oAp.cKey, "errsecret1");
    oLink.feed("[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n");   // leaving forgets what was pending
    oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    oDevice.sendWiFiCfgCmd(&oAp);
    // The setup sends AT+APSSID, AT+APCHAN, AT+SYSIPSET, AT+TCPPORT and AT+SECMODE before AT+PSK.
    // Five "+ok" answer those, so the sixth answer, the refusal, belongs to the key command.
    for (const char* pAnswer : {"+ok\r\n", "+ok\r\n", "+ok\r\n", "+ok\r\n", "+ok\r\n", "+err\r\n"})
        oLink.feed(pAnswer);
    // The command is remembered with its value, so logging it by name must mask the key here as
    // well.
    QVERIFY(TestLog::text().contains("+err answers AT+PSK=2,***"));
    QVERIFY(!TestLog::text().contains("errsecret1"));
}


namespace {

// What one run of steps left in the logs.
struct SLogOutput {
    QStringList lstDeviceTexts;   // the raw road's Serial Data texts
    QStringList lstLineTexts;     // the line road's Serial Data texts
    QString strDebugLog;          // the debug log lines the run added
};

// Steps, one per entry: "lines" / "raw" switch the routing as the window does, "events"
// runs the queued mode switch, "query" and "psk" queue Wi-Fi commands, "bytes:<text>"
// feeds the text one byte per chunk, anything else is fed as one chunk. In every text
// {K} stands for the key, {K1} and {K2} for its two halves.
SLogOutput runSteps(const QStringList& lstSteps, const QString& strKey)
{
    // The cut falls at a different place for each key: a key of 10 characters gives 5 and 5, one
    // of 14 gives 7 and 7.
    const int iHalf = strKey.size() / 2;
    auto withKey = [&](QString strText) {
        return strText.replace("{K}", strKey).replace("{K1}", strKey.left(iHalf)).replace("{K2}", strKey.mid(iHalf));
    };
    // Remembers how long the shared log is, so that just the text added by this run is returned.
    const int iLogStart = TestLog::text().size();
    SLogOutput oOut;
    {
        // The inner scope destroys the device and the link before the log is read, so what they
        // write on the way out is included.
        CDeviceComm oDevice;
        SLink oLink(false);
        attach(oDevice, oLink);
        // The handlers write into oOut by reference, which is fine because it outlives the device
        // that emits the signals.
        QObject::connect(&oDevice, &CDeviceComm::signalRxLogMsg,
                         [&](int, const QString& strText) { oOut.lstDeviceTexts << strText; });
        QObject::connect(&oDevice.getSentenceHandle(), &CSensorSentenceHandle::signalRxLogMsg,
                         [&](int, const QString& strText) { oOut.lstLineTexts << strText; });
        for (const QString& strStep : lstSteps) {
            if (strStep == "lines") {
                oDevice.switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
            } else if (strStep == "raw") {
                oDevice.switchRawDataType(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
            } else if (strStep == "events") {
                QCoreApplication::processEvents();
            } else if (strStep == "query") {
                oDevice.sendWiFiBasicInfoQueryCmd();
            } else if (strStep == "psk") {
                // Queues the bare key query, so that the next answer without an echo can be
                // matched to it.
                oDevice.sendCmdRespPass(20000, "+ok", "AT+PSK", "");
            } else if (strStep.startsWith("bytes:")) {
                for (const char c : withKey(strStep.mid(6)).toLatin1())
                    oLink.feed(QByteArray(1, c));
            } else {
                oLink.feed(withKey(strStep).toLatin1());
            }
        }
    }
    oOut.strDebugLog = TestLog::text().mid(iLogStart);
    return oOut;
}

// No four characters of the key in a row.
bool holdsPartOf(const QString& strText, const QString& strKey)
{
    // Slides a window of four characters over the key, which gives 7 windows for a key of 10.
    // Shorter pieces go unnoticed here; the comparison of the two runs is there to catch those.
    for (int i = 0; i + 4 <= strKey.size(); ++i)
        if (strText.contains(strKey.mid(i, 4)))
            return true;
    return false;
}

} // namespace

void TestDeviceComm::keyLogsDoNotDependOnTheKey_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("answer without its echo, raw")
        << QStringList{"+ok\r\n", "events", "+ok=2,{K}\r\n"};
    QTest::newRow("answer without its echo, lines") << QStringList{"$GPZDA,1\r\n+ok=2,{K}\r\n"};
    QTest::newRow("answer while the PSK query is pending")
        << QStringList{"+ok\r\n", "events", "psk", "+ok=2,{K}\r\n"};
    // The echo names another command than the pending one, yet the value after it is a key and
    // must still be masked.
    QTest::newRow("another echo while the PSK query is pending")
        << QStringList{"+ok\r\n", "events", "psk", ">AT+VER\r\n+ok=2,{K}\r\n"};
    QTest::newRow("sentence, echo and answer in one raw chunk")
        << QStringList{"raw", "$X\r\n>AT+PSK\r\n+ok=2,{K}\r\n"};
    // The sentence ends raw mode in the same chunk that stops inside the key, so the second half
    // arrives on the line road. What the masking knows must move along with the routing.
    QTest::newRow("raw chunk ends inside the key, lines go on")
        << QStringList{"raw", "$GPZDA,1\r\nAT+PSK=2,{K1}", "{K2}\r\n"};
    // The opposite direction: the command is cut on the line road, and after the queued switch the
    // key itself arrives as raw text.
    QTest::newRow("command in lines, key after the switch")
        << QStringList{"+ok\r\nAT+PSK=2,", "events", "{K}\r\n"};
    QTest::newRow("echo in lines, answer after the switch")
        << QStringList{"+ok\r\n>AT+PSK\r\n", "events", "+ok=2,{K}\r\n"};
    QTest::newRow("relayed echo and answer, raw")
        << QStringList{"raw", "[WIFI] >AT+PSK\r\n[WIFI] +ok=2,{K}\r\n"};
    QTest::newRow("relayed echo and answer, lines")
        << QStringList{"$GPZDA,1\r\n[WIFI] >AT+PSK\r\n[WIFI] +ok=2,{K}\r\n"};
    QTest::newRow("key split over a switch to lines")
        << QStringList{"raw", ">AT+PSK\r\n+ok=2,{K1}", "lines", "{K2}\r\n"};
    // With one byte per chunk, neither the echo nor the start of the answer is seen whole, and the
    // key comes one character at a time.
    QTest::newRow("the query's answers byte by byte")
        << QStringList{"+ok\r\n", "events", "query",
                       "bytes:>AT+WLANEN\r\n+ok=1\r\n>AT+OPMODE\r\n+ok=0\r\n>AT+APSSID\r\n+ok=NET\r\n"
                       ">AT+SECMODE\r\n+ok=WPA2-PSK\r\n>AT+PSK\r\n+ok=2,{K}\r\n>AT+SYSIPSET\r\n+ok=1.2.3.4,255.0.0.0\r\n"};
    // There is no echo to go by, so the answers must be counted: the fifth belongs to AT+PSK. Each
    // line end is cut between CR and LF and must not count as two lines.
    QTest::newRow("the query's answers without echo, split at CR")
        << QStringList{"+ok\r\n", "events", "query", "+ok=1\r", "\n+ok=0\r", "\n+ok=NET\r", "\n+ok=WPA2-PSK\r",
                       "\n+ok=2,{K}\r", "\n+ok=1.2.3.4,255.0.0.0\r\n"};
    QTest::newRow("answer after an echo answered on its own line")
        << QStringList{"raw", ">AT+VER+ok=1\r\n+ok=2,{K}\r\n"};
    // The cut falls inside the command name, so neither of the first two chunks alone shows that a
    // key follows.
    QTest::newRow("the setup's command echoed back in pieces")
        << QStringList{"+ok\r\n", "events", ">AT+PS", "K=2,{K1}", "{K2}\r\n+ok\r\n"};
    // The fuzz corpus as traffic around a key answer, in 7-byte chunks: its sentences end
    // raw mode, so the routing switches in the middle of the text.
    for (const QFileInfo& oFile : QDir(FUZZ_CORPUS_DIR).entryInfoList(QDir::Files, QDir::Name)) {
        QFile oCorpus(oFile.filePath());
        QVERIFY(oCorpus.open(QIODevice::ReadOnly));
        const QByteArray oText = oCorpus.readAll();
        // Latin-1 maps each byte to one character and back, so arbitrary corpus bytes survive the
        // way through QString. The key answer goes in the middle and a key command at the end.
        const QString strText = QString::fromLatin1(oText.left(oText.size() / 2)) + ">AT+PSK\r\n+ok=2,{K}\r\n"
            + QString::fromLatin1(oText.mid(oText.size() / 2)) + "AT+PSK=2,{K}\r\n";
        QStringList lstSteps{"+ok\r\n", "events", "psk"};
        for (int i = 0; i < strText.size(); i += 7)
            lstSteps << strText.mid(i, 7);
        // Keep the placeholders whole: re-join a chunk cut inside one.
        for (int i = 0; i + 1 < lstSteps.size(); ++i)
            while (lstSteps[i].count('{') > lstSteps[i].count('}') && i + 1 < lstSteps.size())
                lstSteps[i] += lstSteps.takeAt(i + 1);
        QTest::newRow(qPrintable("fuzz corpus " + oFile.fileName())) << lstSteps;
    }
}

// The same steps with two different keys (of different lengths) must leave the same log
// texts, debug lines and signals: nothing of the key, whole or in part, reaches them.
void TestDeviceComm::keyLogsDoNotDependOnTheKey()
{
    QFETCH(QStringList, steps);
    // The two keys have different lengths, 10 and 14, so a mask that varied with the length of the
    // key would also show up as a difference between the runs.
    const QString strKeyA("qX7vKp2wGh");
    const QString strKeyB("Jm4tRz8yLnWc5e");
    const SLogOutput oA = runSteps(steps, strKeyA);
    const SLogOutput oB = runSteps(steps, strKeyB);
    for (const SLogOutput* p : {&oA, &oB}) {
        const QString strAll = p->lstDeviceTexts.join('|') + p->lstLineTexts.join('|') + p->strDebugLog;
        QVERIFY2(!holdsPartOf(strAll, strKeyA) && !holdsPartOf(strAll, strKeyB), qPrintable(strAll));
    }
    // Equality is stronger than the search above: it also reveals a dependence on the key that
    // contains no part of it, such as other line breaks or an extra entry.
    QCOMPARE(oA.lstDeviceTexts, oB.lstDeviceTexts);
    QCOMPARE(oA.lstLineTexts, oB.lstLineTexts);
    QCOMPARE(oA.strDebugLog, oB.strDebugLog);
    // Guards against an empty success: if no text had been shown on either road, the comparisons
    // would hold without testing the masking.
    QVERIFY(!oA.lstDeviceTexts.isEmpty() || !oA.lstLineTexts.isEmpty());
}

// Starts a QCoreApplication without a GUI, which provides the event loop for queued calls. The moc
// file is included below because the test class is declared in this source file.
QTEST_GUILESS_MAIN(TestDeviceComm)
#include "tst_devicecomm.moc"
