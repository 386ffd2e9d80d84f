// The device facade with its worker thread against a pseudo-terminal: connect and detect,
// sentences and the Wi-Fi mode switch through the real port, disconnect, and a hang-up that
// ends with the link released.

#include "device/CommSpacesManage.h"

#include "sensor/SensorInfo.h"

#include "PtyPair.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Runs the device facade and its worker thread against a pseudo-terminal: the slave name serves as
// the serial port, and the test plays the device on the other end. A connect is a request that the
// worker carries out later, so the tests wait on signal spies for the link to be reported saved or
// deleted. For a working link the order matters: await the ready signal, request the connection,
// then await the saved signal before sending.
COMM::SCommConntProfile deviceProfile(const QString& strPort)
{
    COMM::SCommConntProfile oProfile;
    oProfile.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"AIS Virtual Com",
                                                COMM::PRIMARY_POS_DEV_AUTO, true);
    oProfile.eCommType = COMM::COMM_TYPE_SERIAL;
    oProfile.oSerial = COMM::BuildSerialConfig(strPort.toLocal8Bit().constData(), 2);
    return oProfile;
}

// Reads from the device side until the text holds pPart or the time is up.
QByteArray readUntil(PtyPair& oPty, const char* pPart, int iTimeoutMs)
{
    QByteArray oRead;
    QElapsedTimer oTimer;
    oTimer.start();
    // On time-out the text read so far is returned and the caller's check fails. The result may
    // also hold bytes that came after pPart in the same read.
    while (!oRead.contains(pPart) && oTimer.elapsed() < iTimeoutMs) {
        oRead += oPty.read(50);
        // Keeps calls queued to this thread moving, which would otherwise stand still while the
        // loop reads.
        QCoreApplication::processEvents();
    }
    return oRead;
}

} // namespace

// Each test has its own manager on the stack, so its destructor is tested too: without a worker in
// the first test, with one in the others.
class TestCommSpacesManage : public QObject
{
    Q_OBJECT

private slots:
    void withoutThread();
    void connectDetectDisconnect();
    void hangUpReleasesTheLink();
    void connectWaitsAtMostOneTick();
};

void TestCommSpacesManage::withoutThread()
{
    // Built and destroyed without its worker: nothing is sent, nothing hangs.
    CCommSpacesManage oManage;
    QVERIFY(!oManage.sendCommand("x", 1));
    oManage.disconnectDeviceComm();
    oManage.sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE_CONFIG);
    oManage.sendWiFiBasicInfoQueryCmd();
    QCOMPARE(oManage.getDeviceComm()->getSentenceHandle().getDevDetectState(), COMM_KELV_DEV_IDLE);
}

void TestCommSpacesManage::connectDetectDisconnect()
{
    CCommSpacesManage oManage;
    CDeviceComm* poDevice = oManage.getDeviceComm();
    CAisSentenceHandle& oHandle = poDevice->getSentenceHandle();
    // The spies are set up before the worker starts, so a signal it emits early is not missed.
    QSignalSpy oReady(&oManage, &CCommSpaces::signalCommConntReady);
    QSignalSpy oSaved(&oManage, &CCommSpaces::signalCommDataSaved);
    QSignalSpy oDeleted(&oManage, &CCommSpaces::signalCommDataDeleted);
    QVERIFY(oManage.initCommSpaceTh());
    QTRY_COMPARE_WITH_TIMEOUT(oReady.count(), 1, 5000);

    const QByteArray oQuery("$PTST,,,,,16*28\r\n");
    QVERIFY(!oManage.sendCommand(oQuery.constData(), oQuery.size()));
    oManage.disconnectDeviceComm();   // nothing stored: nothing released
    // Gives the worker time to act on the disconnect; a count of 0 checked at once would prove
    // little.
    QTest::qWait(1500);
    QCOMPARE(oDeleted.count(), 0);

    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    COMM::SCommConntProfile oProfile = deviceProfile(oPty.slaveName());
    // True means that the request was taken. The link exists once the saved signal has come.
    QVERIFY(oManage.connectDeviceComm(oProfile));
    QTRY_COMPARE_WITH_TIMEOUT(oSaved.count(), 1, 5000);
    QCOMPARE(oHandle.getDevDetectState(), COMM_KELV_DEV_DETECTING);
    QVERIFY(poDevice->hasLink());
    QVERIFY(poDevice->isConnected());

    QVERIFY(oManage.sendCommand(oQuery.constData(), oQuery.size()));
    QCOMPARE(readUntil(oPty, "\r\n", 3000), oQuery);

    QVERIFY(oPty.write("MMSI:(338123456)\r\nName:(SEA SPRITE)\r\n[SYSTEM DATA END]\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(oHandle.getDevDetectState(), COMM_KELV_DEV_IDENTIFIED, 3000);
    // The number can be read without a further wait: its line came before the end marker that
    // changed the state.
    QCOMPARE(oHandle.copyRxConfig().iMmsi, 338123456);

    // The module answers: raw messages; its exit answer: lines again.
    QVERIFY(oPty.write("+ok\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(poDevice->getRawDataType(), COMM::RAWDATA_TYPE_WIFI_MESSAGE, 3000);
    poDevice->sendWiFiBasicInfoQueryCmd();
    // The read must end with the first command. The second waits for an answer, which is not
    // written until the next line.
    QVERIFY(readUntil(oPty, "AT+WLANEN\n", 3000).endsWith("AT+WLANEN\n"));
    // The echo line names the command that the following "+ok" answers.
    QVERIFY(oPty.write(">AT+WLANEN\r\n+ok=1\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(poDevice->getWiFiConfig().copyRespStatus().bAnswered[WiFiScope::WIFI_AT_WLANEN], 3000);
    QVERIFY(oPty.write("[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(poDevice->getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE, 3000);
    QCOMPARE(oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);

    oManage.disconnectDeviceComm();
    // The handler is reset within the disconnect call itself, while the link is released later by
    // the worker; the deleted signal is awaited further down.
    QCOMPARE(oHandle.getDevDetectState(), COMM_KELV_DEV_IDLE);
    QCOMPARE(oHandle.copyRxConfig().iMmsi, 0);
    // What the link still receives before the worker releases it fills nothing.
    QVERIFY(oPty.write("MMSI:(338123456)\r\n!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n"));
    QTest::qWait(300);
    QCOMPARE(oHandle.copyRxConfig().iMmsi, 0);
    QCOMPARE(oHandle.getDiagnostics().uRxCount[0], 0u);
    {
        // The target list is read under its mutex, and the scope drops the lock before the wait
        // for the worker below.
        QMutexLocker oLock(poDevice->getSensorInfo()->getMutex());
        QVERIFY(poDevice->getSensorInfo()->getTargets().empty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(oDeleted.count(), 1, 5000);
    QVERIFY(!poDevice->hasLink());
    QVERIFY(!oManage.sendCommand(oQuery.constData(), oQuery.size()));
}

void TestCommSpacesManage::hangUpReleasesTheLink()
{
    CCommSpacesManage oManage;
    CDeviceComm* poDevice = oManage.getDeviceComm();
    QSignalSpy oReady(&oManage, &CCommSpaces::signalCommConntReady);
    QSignalSpy oSaved(&oManage, &CCommSpaces::signalCommDataSaved);
    QVERIFY(oManage.initCommSpaceTh());
    QTRY_COMPARE_WITH_TIMEOUT(oReady.count(), 1, 5000);

    // Held by pointer so that the terminal can be destroyed in the middle of the test.
    std::unique_ptr<PtyPair> oPty(new PtyPair());
    COMM::SCommConntProfile oProfile = deviceProfile(oPty->slaveName());
    QVERIFY(oManage.connectDeviceComm(oProfile));
    QTRY_COMPARE_WITH_TIMEOUT(oSaved.count(), 1, 5000);
    oPty->closeSlave();
    // Traffic and sends from the GUI thread while the worker releases and re-creates.
    QElapsedTimer oTimer;
    oTimer.start();
    oPty->write("$GPZDA,123519.00,02,03,2026,00,00*6C\r\n");
    oPty.reset();   // hang-up: the port is gone for good
    const QByteArray oQuery("$PTST,,,,,16*28\r\n");
    // Runs for at least 2 s and until the link is gone, so that sends overlap the release. Their
    // results are ignored, because the link may vanish between two calls.
    while (poDevice->hasLink() || oTimer.elapsed() < 2000) {
        oManage.sendCommand(oQuery.constData(), oQuery.size());
        poDevice->sendCommand("AT+VER", nullptr);
        poDevice->switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
        QTest::qWait(20);
        // A link that is not released ends the loop after 15 s and fails the check below instead
        // of hanging the test.
        if (oTimer.elapsed() > 15000)
            break;
    }
    QVERIFY(!poDevice->hasLink());
    QVERIFY(!oManage.sendCommand(oQuery.constData(), oQuery.size()));
}

void TestCommSpacesManage::connectWaitsAtMostOneTick()
{
    CCommSpacesManage oManage;
    QSignalSpy oReady(&oManage, &CCommSpaces::signalCommConntReady);
    QSignalSpy oSaved(&oManage, &CCommSpaces::signalCommDataSaved);
    QVERIFY(oManage.initCommSpaceTh());
    QTRY_COMPARE_WITH_TIMEOUT(oReady.count(), 1, 5000);

    // Declared after the manager and so destroyed before it: the terminal goes away while the link
    // is still stored.
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    COMM::SCommConntProfile oProfile = deviceProfile(oPty.slaveName());
    {
        // The worker cannot store the link while the device-link mutex is held here, so
        // the first request keeps the slot taken past the worker's tick.
        QMutexLocker oHold(oManage.getDeviceLinkMutex());
        QVERIFY(oManage.connectDeviceComm(oProfile));
        QVERIFY(oManage.isConnecting());
        // Sleeps past a whole tick, so the worker has had its chance to store the link and is
        // stopped by the mutex.
        QThread::msleep(CCommSpaces::TICK_MS + 300);
        QVERIFY(oManage.isConnecting());
        QElapsedTimer oTimer;
        oTimer.start();
        // The second request finds the slot taken, waits about one tick for it and then gives up.
        QVERIFY(!oManage.connectDeviceComm(oProfile));
        const qint64 llWaited = oTimer.elapsed();
        // The 50 ms below one tick allow for timer inaccuracy, and the 1000 ms above it for a busy
        // machine.
        QVERIFY2(llWaited >= CCommSpaces::TICK_MS - 50, qPrintable(QString::number(llWaited)));
        QVERIFY2(llWaited < CCommSpaces::TICK_MS + 1000, qPrintable(QString::number(llWaited)));
    }
    // With the mutex free again the worker stores the first request's link; the refused one adds
    // no second signal.
    QTRY_COMPARE_WITH_TIMEOUT(oSaved.count(), 1, 5000);
    QVERIFY(oManage.getDeviceComm()->hasLink());
    QVERIFY(!oManage.isConnecting());
}

QTEST_GUILESS_MAIN(TestCommSpacesManage)
#include "tst_commspacesmanage.moc"
