// The connection manager on its worker thread: "comm.ini", connect and release requests,
// repair of a lost serial link, reconnect limits and shutdown.

#include "CommTestData.h"
#include "PtyPair.h"
#include "TestLog.h"

#include "comm/CommData.h"
#include "comm/CommSpaces.h"
#include "comm/CommThread.h"
#include "comm/SerialPort.h"
#include "foundation/SysDebug.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// A manager with the hooks of a device protocol: every stored serial link becomes the device
// link, with a reconnect limit of 3.
class TestSpaces : public CCommSpaces
{
public:
    TestSpaces() : CCommSpaces(false) {}
    // Stops the worker while the hooks below and the members they use still exist; left to the
    // base destructor, a tick could reach them after they are gone. A case that has already called
    // end() loses nothing, since a second call does nothing.
    ~TestSpaces() override { end(); }

    using CCommSpaces::autoAdjustPrimaryDevPos;
    using CCommSpaces::readCommConnect;
    using CCommSpaces::writeCommConnect;

    // Walks the manager's list without a lock, so call it just on a manager whose worker was not
    // started, as commIniWrittenBack() does.
    QList<int> primaryRoles()
    {
        QList<int> lstRoles;
        for (COMM::CCommData* poCommData : lstCommData)
            lstRoles << poCommData->getService()->getConntSetting().ePrimaryPosDev;
        return lstRoles;
    }

    // Finds a link by its position in the list, again without a lock. An index past the end gives
    // an empty string, so a comparison with a real setup text fails instead of crashing.
    std::string setupInfo(int iIndex)
    {
        int i = 0;
        for (COMM::CCommData* poCommData : lstCommData) {
            if (i++ == iIndex)
                return poCommData->getSetupInfo();
        }
        return std::string();
    }

    // GUI side: the device link is used only under the device-link mutex.
    bool deviceConnected()
    {
        // Held from fetching the pointer to the end of its use, so the worker cannot release the
        // link in between. The order is the device-link mutex first, then oMutex inside device();
        // taking them the other way round could deadlock with the worker.
        QMutexLocker oDeviceLock(getDeviceLinkMutex());
        COMM::CServiceComm* poLink = device();
        return poLink && poLink->isConnected();
    }
    bool sendOnDevice(const QByteArray& oText)
    {
        QMutexLocker oDeviceLock(getDeviceLinkMutex());
        COMM::CServiceComm* poLink = device();
        if (!poLink)
            return false;
        poLink->appendTxPackageToQ(CommTest::Package(oText));
        return true;
    }
    // The lock covers the read of the pointer, not what the caller does with the link afterwards.
    // A null result means that no serial link is stored at the moment.
    COMM::CSerialPort* device()
    {
        QMutexLocker oLock(&oMutex);
        return poDevice;
    }
    QStringList events()
    {
        QMutexLocker oLock(&oMutex);
        return lstEvents;
    }
    // Sets the type and reads it back under one lock, so the answer cannot be mixed up with a
    // release or replacement of the link. False means that there is no device link or that the
    // type was not taken.
    bool setRouting(COMM::RAWDATA_TYPE eType)
    {
        QMutexLocker oDeviceLock(getDeviceLinkMutex());
        COMM::CServiceComm* poLink = device();
        if (!poLink)
            return false;
        poLink->setRawDataType(eType);
        return poLink->getRawDataType() == eType;
    }
    // Needs no lock: the counter is atomic because the receive handler raises it without taking
    // oMutex.
    int linesReceived() const { return iLinesReceived.load(); }
    int saved() { QMutexLocker oLock(&oMutex); return iSaved; }
    int deleted() { QMutexLocker oLock(&oMutex); return iDeleted; }
    int releasedTh() { QMutexLocker oLock(&oMutex); return iReleaseTh; }
    // Ticks between the latest store and the latest release. Both stamps are read under one lock,
    // and the difference has a meaning only when the release came after the store.
    int cyclesBetweenSaveAndDelete() { QMutexLocker oLock(&oMutex); return iCyclesAtDelete - iCyclesAtSave; }

protected:
    void commInitCommConnt() override {}
    void commReadCommConnect() override {}
    void commWriteCommConnect() override {}
    void commConnectSetup(COMM::CCommData*) override {}
    void commMoveToThread(QThread*) override {}
    void commCommDataDeleted() override {}
    // Clears the pointer so that device() returns null after the worker has ended. The count lets
    // a case prove that two calls of end() run this hook once.
    void commReleaseTh() override
    {
        QMutexLocker oLock(&oMutex);
        poDevice = nullptr;
        ++iReleaseTh;
    }
    // Runs when the manager stores a link. A network link leaves early and changes nothing here,
    // so saved() and the "saved:" events speak of serial links, while deleted() counts network
    // links too.
    void commCommDataSaved(COMM::CCommData* poCommData) override
    {
        QMutexLocker oLock(&oMutex);
        if (!poCommData->getSerialPort())
            return;
        // The limit that portThatNeverOpensReleasedAfterThreeTicks() relies on: a link whose port
        // cannot be opened is given up after three attempts.
        poCommData->setReConntTimes(3);
        poDevice = poCommData->getSerialPort();
        // Drained inside the receive signal on the worker, as the device protocol does.
        COMM::CSerialPort* poPort = poDevice;
        // The handler captures its own port and not poDevice, which may already name another link
        // and is guarded by oMutex. Using the port as context ends the connection together with
        // the port, and the direct connection runs the handler on the emitting thread.
        QObject::connect(poPort, &COMM::CServiceComm::signalRxSentence, poPort, [this, poPort]() {
            std::string strLine;
            // Takes sentences until the queue is empty, so the count does not depend on getting
            // one signal for each sentence.
            while (poPort->getRawDataHandle()->queueNextSentence(&strLine))
                ++iLinesReceived;
        }, Qt::DirectConnection);
        // The events keep the order of stores and releases, which the counters alone cannot show.
        // A replaced link reads "saved:A", "deleted:A", "saved:B".
        lstEvents << QString("saved:%1").arg(poDevice->getSerialConfig().cPortName);
        ++iSaved;
        iCyclesAtSave = iCycles;
    }
    void commDeleteCommData(COMM::CCommData* poCommData) override
    {
        QMutexLocker oLock(&oMutex);
        // Forgets the device link only if it is the one being released, so the release of another
        // link leaves the pointer intact. The first test keeps a network link, which has no serial
        // port, out of the comparison.
        if (poCommData->getSerialPort() && poCommData->getSerialPort() == poDevice)
            poDevice = nullptr;
        if (poCommData->getSerialPort())
            lstEvents << QString("deleted:%1").arg(poCommData->getSerialPort()->getSerialConfig().cPortName);
        ++iDeleted;
        // Stamped with the tick count, not with a time, so the reconnect check does not depend on
        // how fast the machine is.
        iCyclesAtDelete = iCycles;
    }
    // The tick count is the clock for the two stamps taken at store and release.
    void commCycleChecking() override
    {
        QMutexLocker oLock(&oMutex);
        ++iCycles;
    }

private:
    // Raised in the receive handler and read from the test's thread, hence atomic; the members
    // below are guarded by oMutex instead.
    std::atomic<int> iLinesReceived{0};
    QMutex oMutex;
    COMM::CSerialPort* poDevice = nullptr;
    QStringList lstEvents;
    int iSaved = 0;
    int iDeleted = 0;
    int iReleaseTh = 0;
    int iCycles = 0;
    int iCyclesAtSave = 0;
    int iCyclesAtDelete = 0;
};

// Counts a signal of the manager on the test's own thread (delivered queued).
struct SignalCount
{
    int iCount = 0;
};

// Builds the profile of a serial device link. Rate index 2 is what getSetupInfo() shows as 38400,
// as commDataEdgeCases() checks.
COMM::SCommConntProfile serialProfile(const QString& strPort)
{
    COMM::SCommConntProfile oProfile;
    oProfile.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"", COMM::PRIMARY_POS_DEV_AUTO, true);
    oProfile.eCommType = COMM::COMM_TYPE_SERIAL;
    oProfile.oSerial = COMM::BuildSerialConfig(strPort.toLatin1().constData(), 2);
    return oProfile;
}

// Replaces the whole file, so no group of an earlier text survives. The file is closed on return,
// which means a reader started afterwards sees all of it. A failed open marks the case as failed
// but returns only from this helper.
void writeIni(const QString& strPath, const QString& strText)
{
    QFile oFile(strPath);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    oFile.write(strText.toLatin1());
}

} // namespace

// The cases share the three signal counters, which init() clears before each case and each data
// row. Managers are local to a case, so their workers are stopped when it returns, also after a
// failed check.
class TestCommSpaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void commIniRange_data();
    void commIniRange();
    void commIniMissingGroup();
    void commIniMissingFile();
    void commIniTotalCapped_data();
    void commIniTotalCapped();
    void commIniWrittenBack();
    void startupReadsCommIni();
    void connectOnPtyThenRepairThenRelease();
    void guiSendsWhileWorkerReceives();
    void portThatNeverOpensReleasedAfterThreeTicks();
    void repairAndDisconnectTogether();
    void disconnectAfterRepairReleasesNewLink();
    void withdrawalsNeverCancelARepair();
    void releaseRunsBeforeConnectInOneTick();
    void connectSupersedesRepairOfDeviceLink();
    void newDeviceLinkReleasesPrevious();
    void disconnectWithdrawsPendingConnect();
    void disconnectWhileConnectIsStored();
    void secondConnectWaitsForTick();
    void takenSlotsWaitAtMostOneTick();
    void endWithoutLinks();
    void commDataEdgeCases();

private:
    // Call it before the worker starts, otherwise the ready signal may be emitted with nobody
    // connected.
    void connectCounters(TestSpaces& oSpaces);
    // Starts the worker and stores a device link on the port, as a connect from the window does.
    void startWithDevice(TestSpaces& oSpaces, const QString& strPort);
    SignalCount oReady;
    SignalCount oSaved;
    SignalCount oDeleted;
};

void TestCommSpaces::initTestCase()
{
    // Several cases count log lines to see what was refused, so without a working log their
    // results would mean nothing.
    QVERIFY(TestLog::enableInTempDir());
    QVERIFY(sysLog()->getEnable());
}

void TestCommSpaces::init()
{
    // A manager without an own folder reads this relative path. With the file gone, a case that
    // writes none starts without links, and the first store it sees is the one it asked for.
    QFile::remove("comm.ini");
    // Signals a previous case's manager queued must not count for this one.
    QCoreApplication::sendPostedEvents();
    // Cleared after the delivery above: late signals raise the old counts, which are then thrown
    // away.
    oReady = SignalCount();
    oSaved = SignalCount();
    oDeleted = SignalCount();
}

void TestCommSpaces::connectCounters(TestSpaces& oSpaces)
{
    // The test object as context brings the worker's signals to the test's thread, so plain
    // integers are enough. The counts move only while events are processed, which the QTRY macros
    // and qWait() do and a plain QCOMPARE does not.
    connect(&oSpaces, &CCommSpaces::signalCommConntReady, this, [this]() { ++oReady.iCount; });
    connect(&oSpaces, &CCommSpaces::signalCommDataSaved, this, [this]() { ++oSaved.iCount; });
    connect(&oSpaces, &CCommSpaces::signalCommDataDeleted, this, [this]() { ++oDeleted.iCount; });
}

// On return one link has been stored, so saved() is 1 and the next store makes it 2. The port need
// not have opened. A failed check here returns only from this helper, which is why callers test
// currentTestFailed() before going on.
void TestCommSpaces::startWithDevice(TestSpaces& oSpaces, const QString& strPort)
{
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    COMM::SCommConntProfile oProfile = serialProfile(strPort);
    QVERIFY(oSpaces.saveComm(oProfile));
    QTRY_COMPARE_WITH_TIMEOUT(oSaved.iCount, 1, 2500);
}

// Rows sit on both sides of a limit where they can: rate index 7 is read and 8 refused, role -1
// read and -2 refused, port 65535 read and 65536 refused. The setup text is compared only when a
// link is expected.
void TestCommSpaces::commIniRange_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("setup");

    // Everything a serial group needs except Parm2, which each row adds, so that a single value
    // decides between a link and a warning.
    const QString strSerial = "SensorType=0\nCommType=1\nParm1=/dev/portal-none\n";
    QTest::newRow("CommType absent") << "SensorType=0\nParm1=/dev/portal-none\nParm2=2\n" << 0 << true << "";
    QTest::newRow("serial Parm2 8") << strSerial + "Parm2=8\n" << 0 << true << "";
    QTest::newRow("serial Parm2 7") << strSerial + "Parm2=7\n" << 1 << false << "/dev/portal-none 1200";
    QTest::newRow("DevPrimaryPos -1") << strSerial + "Parm2=2\nDevPrimaryPos=-1\n" << 1 << false
                                      << "/dev/portal-none 38400";
    QTest::newRow("DevPrimaryPos -2") << strSerial + "Parm2=2\nDevPrimaryPos=-2\n" << 0 << true << "";
    QTest::newRow("SensorType 32") << "SensorType=32\nCommType=1\nParm1=/dev/x\nParm2=2\n" << 0 << true << "";
    QTest::newRow("port 65536") << "CommType=2\nParm1=127.0.0.1\nParm2=65536\nParm3=3\n" << 0 << true << "";
    QTest::newRow("port 65535") << "CommType=2\nParm1=127.0.0.1\nParm2=65535\nParm3=3\n" << 1 << false << "127.0.0.1 65535";
    QTest::newRow("socket type 4") << "CommType=2\nParm1=127.0.0.1\nParm2=10110\nParm3=4\n" << 0 << true << "";
    // Skipping is different from failing: this group gives no link but no warning either, although
    // its values would otherwise be accepted.
    QTest::newRow("binary group skipped") << "SensorType=4\nCommType=1\nParm1=/dev/x\nParm2=2\n" << 0 << false << "";
}

// Reads on the test's own thread without starting the worker, so the results can be checked
// directly after the call.
void TestCommSpaces::commIniRange()
{
    QFETCH(QString, group);
    QFETCH(int, links);
    QFETCH(bool, warned);
    QFETCH(QString, setup);
    // A folder per row: the settings reader caches files by name.
    const QString strFolder = QString("range-%1/").arg(QTest::currentDataTag()).replace(' ', '_');
    QVERIFY(QDir().mkpath(strFolder));
    // The file announces one group and holds one, so the row's text alone decides the outcome.
    writeIni(strFolder + "comm.ini", "[ConnectHead]\nTotal=1\n[Connect1]\n" + group);
    // The log grows over all rows, so the difference to this count is what belongs to the current
    // row.
    const int iBefore = TestLog::count("Read the /Connect1/ is failed.");
    TestSpaces oSpaces;
    oSpaces.setEnvPath(strFolder);
    oSpaces.readCommConnect();
    QCOMPARE(oSpaces.getCommCount(), links);
    QCOMPARE(TestLog::count("Read the /Connect1/ is failed.") - iBefore, warned ? 1 : 0);
    if (links)
        QCOMPARE(QString::fromStdString(oSpaces.setupInfo(0)), setup);
}

// A gap in the numbering costs one warning and does not stop the reading. The list has no hole:
// group 3 becomes the second link, at index 1, with rate index 4 shown as 9600.
void TestCommSpaces::commIniMissingGroup()
{
    writeIni("comm.ini", "[ConnectHead]\nTotal=3\n"
             "[Connect1]\nCommType=2\nParm1=127.0.0.1\nParm2=10110\nParm3=3\n"
             "[Connect3]\nCommType=1\nParm1=/dev/portal-none\nParm2=4\n");
    const int iBefore = TestLog::count("Read the /Connect2/ is failed.");
    TestSpaces oSpaces;
    oSpaces.readCommConnect();
    QCOMPARE(oSpaces.getCommCount(), 2);
    QCOMPARE(TestLog::count("Read the /Connect2/ is failed.") - iBefore, 1);
    QCOMPARE(QString::fromStdString(oSpaces.setupInfo(1)), QString("/dev/portal-none 9600"));
}

// 64 and 65 are the two sides of the limit. The huge totals show that the loop runs to the limit
// and not to the number in the file.
void TestCommSpaces::commIniTotalCapped_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("capped");
    QTest::newRow("64") << "64" << false;
    QTest::newRow("65") << "65" << true;
    QTest::newRow("100000") << "100000" << true;
    QTest::newRow("largest int") << "2147483647" << true;
}

void TestCommSpaces::commIniTotalCapped()
{
    QFETCH(QString, total);
    QFETCH(bool, capped);
    const QString strFolder = QString("total-%1/").arg(QTest::currentDataTag()).replace(' ', '_');
    QVERIFY(QDir().mkpath(strFolder));
    // The groups 64 and 65 tell an error of one in either direction: stopping at 63 would give one
    // link, going on to 65 would give three.
    writeIni(strFolder + "comm.ini", "[ConnectHead]\nTotal=" + total + "\n"
             "[Connect1]\nCommType=2\nParm1=127.0.0.1\nParm2=10110\nParm3=3\n"
             "[Connect64]\nCommType=1\nParm1=/dev/portal-none\nParm2=4\n"
             "[Connect65]\nCommType=1\nParm1=/dev/portal-none-2\nParm2=4\n");
    const QString strCapped = "only the first 64 groups are read";
    const int iCappedBefore = TestLog::count(strCapped);
    const int iFailedBefore = TestLog::count("is failed.");
    TestSpaces oSpaces;
    oSpaces.setEnvPath(strFolder);
    oSpaces.readCommConnect();
    // Groups 1 and 64 are links, 2 to 63 are missing; 65 and beyond are never looked at.
    QCOMPARE(oSpaces.getCommCount(), 2);
    // Groups 2 to 63 are 62 missing ones, each with its own warning. The notice about the limit
    // has another wording and is counted separately.
    QCOMPARE(TestLog::count("is failed.") - iFailedBefore, 62);
    QCOMPARE(TestLog::count(strCapped) - iCappedBefore, capped ? 1 : 0);
}

// init() has removed the file, so this read finds nothing; that leaves an empty list and is not an
// error for the caller.
void TestCommSpaces::commIniMissingFile()
{
    TestSpaces oSpaces;
    oSpaces.readCommConnect();
    QCOMPARE(oSpaces.getCommCount(), 0);
}

void TestCommSpaces::commIniWrittenBack()
{
    QVERIFY(QDir().mkpath("first") && QDir().mkpath("second"));
    // Both groups claim role 1, a conflict that the adjustment has to settle before the list is
    // written.
    writeIni("first/comm.ini", "[ConnectHead]\nTotal=2\n"
                               "[Connect1]\nCommType=1\nDevName=GPS\nDevPrimaryPos=1\nParm1=/dev/portal-none\nParm2=5\n"
                               "[Connect2]\nCommType=2\nDevPrimaryPos=1\nParm1=127.0.0.1\nParm2=10110\nParm3=3\n");
    TestSpaces oFirst;
    oFirst.setEnvPath("first/");
    oFirst.readCommConnect();
    QCOMPARE(oFirst.getCommCount(), 2);
    oFirst.autoAdjustPrimaryDevPos();
    // The second link keeps role 1 and the first falls back to 0.
    QCOMPARE(oFirst.primaryRoles(), (QList<int>{0, 1}));
    // Written to another folder, so the second manager cannot be served the first file from the
    // settings cache.
    oFirst.setEnvPath("second/");
    oFirst.writeCommConnect();

    // A fresh manager proves that the values came through the file. It does not adjust the roles,
    // so finding 0 and 1 again means they were written that way.
    TestSpaces oSecond;
    oSecond.setEnvPath("second/");
    oSecond.readCommConnect();
    QCOMPARE(oSecond.getCommCount(), 2);
    QCOMPARE(QString::fromStdString(oSecond.setupInfo(0)), QString("/dev/portal-none 4800"));
    QCOMPARE(QString::fromStdString(oSecond.setupInfo(1)), QString("127.0.0.1 10110"));
    QCOMPARE(oSecond.primaryRoles(), (QList<int>{0, 1}));
    // The device name does not appear in the setup text, so it is looked up in the written file
    // itself.
    QSettings oWritten("second/comm.ini", QSettings::IniFormat);
    QCOMPARE(oWritten.value("/Connect1/DevName").toString(), QString("GPS"));
}

// Here the worker reads the file. Group 2 has rate index 9, above the highest accepted 7, so two
// of the three groups become links.
void TestCommSpaces::startupReadsCommIni()
{
    writeIni("comm.ini", "[ConnectHead]\nTotal=3\n"
             "[Connect1]\nCommType=2\nActive=true\nParm1=127.0.0.1\nParm2=10110\nParm3=3\n"
             "[Connect2]\nCommType=1\nParm1=/dev/portal-none\nParm2=9\n"
             "[Connect3]\nCommType=2\nActive=true\nParm1=127.0.0.1\nParm2=10111\nParm3=3\n");
    const int iBefore = TestLog::count("is failed.");
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    // A manager starts its worker once; a further call is refused while the first worker goes on.
    QVERIFY(!oSpaces.initCommSpaceTh());
    QCOMPARE(oSpaces.getThread()->objectName(), QString("CommSpaces Thread"));
    // Ready comes after the file has been read, so the link count and the log may be checked
    // without further waiting.
    QTRY_COMPARE(oReady.iCount, 1);
    QCOMPARE(oSpaces.getCommCount(), 2);
    QCOMPARE(TestLog::count("is failed.") - iBefore, 1);
    QVERIFY(TestLog::text().contains("Read the /Connect2/ is failed."));

    oSpaces.end();
    // Checked without a wait because end() returns only after the thread has finished.
    QVERIFY(oSpaces.getThread()->isFinished());
    QVERIFY(oSpaces.isEnded());
    QCOMPARE(oSpaces.getCommCount(), 0);
    QCOMPARE(oSpaces.releasedTh(), 1);
    oSpaces.end();   // a second call does nothing
    QCOMPARE(oSpaces.releasedTh(), 1);
}

void TestCommSpaces::connectOnPtyThenRepairThenRelease()
{
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    QTRY_COMPARE(oReady.iCount, 1);

    COMM::SCommConntProfile oProfile = serialProfile(oPty.slaveName());
    QVERIFY(oSpaces.saveComm(oProfile));
    QTRY_COMPARE_WITH_TIMEOUT(oSaved.iCount, 1, 2500);
    QVERIFY(oSpaces.deviceConnected());
    QCOMPARE(oSpaces.getCommCount(), 1);

    // Sent from this (GUI) thread, paced by the link on the worker.
    QVERIFY(oSpaces.sendOnDevice("$PZEK,Q,CFG,108,,*00\r\n"));
    QByteArray oReceived;
    // The expression runs again on every try and adds to what has come so far, so a command that
    // arrives in pieces is still found.
    QTRY_VERIFY((oReceived += oPty.read(10)).contains("$PZEK,Q,CFG,108,,*00\r\n"));

    // The port reports a resource error: the link is released and re-created from its
    // profile within one tick.
    COMM::CSerialPort* poOld = oSpaces.device();
    QVERIFY(poOld);
    // Queued to the port's own thread, where a real error would be reported too. If the port is
    // destroyed before the call is delivered, Qt drops the call.
    QMetaObject::invokeMethod(poOld, [poOld]() { poOld->onError(QSerialPort::ResourceError); }, Qt::QueuedConnection);
    // The first connect is store 1 and the re-created link is store 2. The release comes before
    // that store, so the next line can compare without waiting.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 2500);
    QCOMPARE(oSpaces.deleted(), 1);
    QVERIFY(oSpaces.deviceConnected());
    QCOMPARE(oSpaces.getCommCount(), 1);
    // The hook's counter is already up, but the signal still has to pass through this thread's
    // event queue.
    QTRY_COMPARE(oDeleted.iCount, 1);

    QVERIFY(oSpaces.releaseDeviceComm());
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.deleted(), 2, 2500);
    QTRY_COMPARE(oSpaces.getCommCount(), 0);
    QVERIFY(!oSpaces.device());
    QTRY_COMPARE(oDeleted.iCount, 2);

    // With no device link stored a release changes nothing.
    QVERIFY(oSpaces.releaseDeviceComm());
    // That nothing happens cannot be polled for, so the case gives the worker time to look at the
    // request and then checks that the count is still 2.
    QTest::qWait(1200);
    QCOMPARE(oSpaces.deleted(), 2);
    // A request without a device link is used up as well; otherwise it would block the next
    // release.
    QVERIFY(!oSpaces.isDisconnecting());
}

void TestCommSpaces::guiSendsWhileWorkerReceives()
{
    // The GUI thread uses the device link under the device-link mutex while the worker
    // receives under the link's mutex: no deadlock, nothing lost.
    PtyPair oPty;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oPty.slaveName());
    if (QTest::currentTestFailed())
        return;

    // Each round sends one package and receives 20 lines, so the case ends with 15 packages and
    // 300 lines.
    const int iPackages = 15;
    QByteArray oReceived;
    for (int i = 0; i < iPackages; ++i) {
        QVERIFY(oSpaces.sendOnDevice(QByteArray("$PTST,") + QByteArray::number(i) + "\r\n"));
        // A second use of the device-link mutex in each round, between sending and the incoming
        // burst, to make the two threads meet more often.
        QVERIFY(oSpaces.setRouting(COMM::RAWDATA_TYPE_SENTENCE));
        QByteArray oBurst;
        for (int j = 0; j < 20; ++j)
            oBurst += "$GPGSV,3,1,12,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n";
        QVERIFY(oPty.write(oBurst));
        oReceived += oPty.read(5);
    }
    QTRY_VERIFY_WITH_TIMEOUT((oReceived += oPty.read(5)).count("$PTST,") == iPackages, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.linesReceived(), iPackages * 20, 5000);
    // With exactly 15 packages counted, package 0 at the start and 14 at the end show that the
    // order was kept at both ends and nothing stands around them.
    QVERIFY(oReceived.startsWith("$PTST,0\r\n"));
    QVERIFY(oReceived.endsWith(QByteArray("$PTST,") + QByteArray::number(iPackages - 1) + "\r\n"));
}

void TestCommSpaces::portThatNeverOpensReleasedAfterThreeTicks()
{
    TestSpaces oSpaces;
    startWithDevice(oSpaces, "/dev/portal-no-such-port");
    if (QTest::currentTestFailed())
        return;
    // A link is stored even if its port did not open; the attempts to open it go on afterwards.
    QVERIFY(!oSpaces.deviceConnected());
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.deleted(), 1, 7000);
    // The release hook runs just before the link leaves the list.
    QTRY_COMPARE(oSpaces.getCommCount(), 0);
    QTRY_COMPARE(oDeleted.iCount, 1);
    // Three failed attempts, one per tick, before the release on the following tick.
    QVERIFY2(oSpaces.cyclesBetweenSaveAndDelete() >= 3, qPrintable(QString::number(oSpaces.cyclesBetweenSaveAndDelete())));
    QVERIFY(!oSpaces.device());
}

void TestCommSpaces::repairAndDisconnectTogether()
{
    PtyPair oPty;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oPty.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::CSerialPort* poOld = oSpaces.device();
    QMetaObject::invokeMethod(poOld, [poOld]() { poOld->onError(QSerialPort::DeviceNotFoundError); },
                              Qt::QueuedConnection);
    // Sent without waiting for the error to be handled, so the order in which the worker meets the
    // two is left open on purpose.
    QVERIFY(oSpaces.releaseDeviceComm());
    // Whichever the worker sees first, the user's disconnect wins and nothing is left.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.getCommCount(), 0, 3500);
    // The list may also be empty for a moment between the release of the broken link and its
    // re-creation. The count is therefore checked again after a pause, when a wrongly re-created
    // link would show.
    QTest::qWait(1200);
    QCOMPARE(oSpaces.getCommCount(), 0);
    QVERIFY(!oSpaces.device());
}

void TestCommSpaces::disconnectAfterRepairReleasesNewLink()
{
    PtyPair oPty;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oPty.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::CSerialPort* poOld = oSpaces.device();
    QMetaObject::invokeMethod(poOld, [poOld]() { poOld->onError(QSerialPort::ResourceError); }, Qt::QueuedConnection);
    // Waiting for the second store makes sure that the disconnect meets the new link and not the
    // broken one.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 2500);
    QVERIFY(oSpaces.releaseDeviceComm());
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.deleted(), 2, 2500);
    QTRY_COMPARE(oSpaces.getCommCount(), 0);
    QVERIFY(!oSpaces.device());
    const QString strPort = oPty.slaveName();
    // Both links have the same port name, so the list has to match in full: a third store or a
    // release left out would change its length.
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + strPort, "deleted:" + strPort, "saved:" + strPort,
                                            "deleted:" + strPort}));
}

void TestCommSpaces::withdrawalsNeverCancelARepair()
{
    // The GUI withdraws its own requests over and over while the worker repairs the device
    // link: the re-creation is the worker's and must neither be lost nor freed under it.
    PtyPair oPty;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oPty.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::CSerialPort* poOld = oSpaces.device();
    QMetaObject::invokeMethod(poOld, [poOld]() { poOld->onError(QSerialPort::ResourceError); }, Qt::QueuedConnection);
    QElapsedTimer oWatch;
    oWatch.start();
    // Reads the hook's counter and not oSaved, because this loop processes no events and the
    // signal would not arrive. The time limit ends the loop if the repair is lost.
    while (oSpaces.saved() < 2 && oWatch.elapsed() < 3000) {
        oSpaces.clearNewCommProfileCmd();
        oSpaces.clearCommReleaseCmd();
        QThread::yieldCurrentThread();
    }
    QCOMPARE(oSpaces.saved(), 2);
    QCOMPARE(oSpaces.deleted(), 1);
    QTRY_COMPARE(oSpaces.getCommCount(), 1);
    QVERIFY(oSpaces.deviceConnected());
    // Processes the signals that queued up during the loop: one for the first store and one for
    // the repair.
    QTRY_COMPARE(oSaved.iCount, 2);
}

void TestCommSpaces::releaseRunsBeforeConnectInOneTick()
{
    PtyPair oFirst;
    PtyPair oSecond;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oFirst.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::SCommConntProfile oProfileB = serialProfile(oSecond.slaveName());
    QVERIFY(oSpaces.releaseDeviceComm());
    QVERIFY(oSpaces.saveComm(oProfileB));
    // Store 2 can only be the second port if the release did not also take away the connect
    // request.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 3500);
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + oFirst.slaveName(), "deleted:" + oFirst.slaveName(),
                                            "saved:" + oSecond.slaveName()}));
    QCOMPARE(oSpaces.getCommCount(), 1);
    QVERIFY(oSpaces.deviceConnected());
}

void TestCommSpaces::connectSupersedesRepairOfDeviceLink()
{
    // The device link hangs up and the user connects to another port before the next tick:
    // the broken link is released, not re-created over the new one.
    PtyPair oFirst;
    PtyPair oSecond;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oFirst.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::SCommConntProfile oProfileB = serialProfile(oSecond.slaveName());
    COMM::CSerialPort* poOld = oSpaces.device();
    // Both in one turn of the worker's loop, so the next tick sees them together.
    QMetaObject::invokeMethod(poOld, [&oSpaces, poOld, &oProfileB]() {
        // The error asks for a repair and the next line asks for a new link; no tick can fall
        // between them, as both run in one call on the worker's thread.
        poOld->onError(QSerialPort::ResourceError);
        // The profile is captured by reference and has to live until this call has run; the wait
        // below passes only after that.
        oSpaces.setNewCommProfileCmd(oProfileB);
    }, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 3500);
    // Leaves room for one more tick, in which a repair that was kept by mistake would add a store
    // to the events.
    QTest::qWait(CCommSpaces::TICK_MS + 300);
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + oFirst.slaveName(), "deleted:" + oFirst.slaveName(),
                                            "saved:" + oSecond.slaveName()}));
    QCOMPARE(oSpaces.getCommCount(), 1);
    QVERIFY(oSpaces.deviceConnected());
    // One connected link is not proof enough, since it could be the old port re-created; the name
    // settles it.
    QCOMPARE(QString(oSpaces.device()->getSerialConfig().cPortName), oSecond.slaveName());
}

void TestCommSpaces::newDeviceLinkReleasesPrevious()
{
    // A connect without a disconnect before it: the new link replaces the device link.
    PtyPair oFirst;
    PtyPair oSecond;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oFirst.slaveName());
    if (QTest::currentTestFailed())
        return;

    COMM::SCommConntProfile oProfileB = serialProfile(oSecond.slaveName());
    QVERIFY(oSpaces.saveComm(oProfileB));
    // No release was requested, yet the events show one before the second store, so the manager
    // itself lets go of the old link first.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 3500);
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + oFirst.slaveName(), "deleted:" + oFirst.slaveName(),
                                            "saved:" + oSecond.slaveName()}));
    QCOMPARE(oSpaces.getCommCount(), 1);
    QTRY_COMPARE(oDeleted.iCount, 1);

    // The same port again: the old link lets go of it first, so the new one opens it.
    COMM::SCommConntProfile oAgain = serialProfile(oSecond.slaveName());
    QVERIFY(oSpaces.saveComm(oAgain));
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 3, 3500);
    QCOMPARE(oSpaces.getCommCount(), 1);
    QVERIFY(oSpaces.deviceConnected());
}

void TestCommSpaces::disconnectWithdrawsPendingConnect()
{
    PtyPair oPty;
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    QTRY_COMPARE(oReady.iCount, 1);

    COMM::SCommConntProfile oProfile = serialProfile(oPty.slaveName());
    QVERIFY(oSpaces.saveComm(oProfile));
    // True means that there was a connect to take back. The second call below finds none and
    // returns false.
    QVERIFY(oSpaces.withdrawDeviceConnect());
    QVERIFY(!oSpaces.isConnecting());
    QVERIFY(!oSpaces.withdrawDeviceConnect());
    // Two full ticks pass, so a request that was only hidden and not removed would have been
    // carried out by now.
    QTest::qWait(2 * CCommSpaces::TICK_MS + 300);
    QCOMPARE(oSpaces.saved(), 0);
    QCOMPARE(oSpaces.getCommCount(), 0);
    QVERIFY(oSpaces.events().isEmpty());
}

void TestCommSpaces::disconnectWhileConnectIsStored()
{
    // The worker has taken the connect and is storing the link when the user disconnects:
    // the link is released right after the store, and no link is left.
    PtyPair oPty;
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    QTRY_COMPARE(oReady.iCount, 1);

    COMM::SCommConntProfile oProfile = serialProfile(oPty.slaveName());
    {
        // The store waits for the device-link mutex: the link is created, not yet stored.
        QMutexLocker oHold(oSpaces.getDeviceLinkMutex());
        QVERIFY(oSpaces.saveComm(oProfile));
        // The link enters the list before it is stored, so a count of 1 while the mutex is held
        // here marks the moment between the two.
        QTRY_COMPARE_WITH_TIMEOUT(oSpaces.getCommCount(), 1, 2500);
        QVERIFY(oSpaces.isConnecting());
        // The request can no longer be removed, but the call still returns true: it is remembered
        // and carried out after the store.
        QVERIFY(oSpaces.withdrawDeviceConnect());
    }
    // The mutex was freed at the end of the block, which lets the worker finish the store and then
    // release the link.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.deleted(), 1, 2500);
    QTRY_COMPARE(oSpaces.getCommCount(), 0);
    QVERIFY(!oSpaces.device());
    QVERIFY(!oSpaces.isConnecting());
    QTRY_COMPARE(oDeleted.iCount, 1);
    QTest::qWait(CCommSpaces::TICK_MS + 300);
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + oPty.slaveName(), "deleted:" + oPty.slaveName()}));
    QCOMPARE(oSpaces.getCommCount(), 0);
    // A connect after that is carried out as usual.
    QVERIFY(oSpaces.saveComm(oProfile));
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 2500);
    QVERIFY(oSpaces.deviceConnected());
}

void TestCommSpaces::secondConnectWaitsForTick()
{
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    QTRY_COMPARE(oReady.iCount, 1);
    COMM::SCommConntProfile oProfile = serialProfile("/dev/portal-no-such-port");
    QVERIFY(oSpaces.saveComm(oProfile));
    QVERIFY(oSpaces.isConnecting());
    // Returns only once the worker has taken the first request.
    QVERIFY(oSpaces.saveComm(oProfile));
    // The second request is either still waiting, 1 stored and 1 pending, or already carried out,
    // 2 stored and none pending. Both add up to 2.
    QCOMPARE(oSpaces.saved() + (oSpaces.isConnecting() ? 1 : 0), 2);
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 2500);
}

void TestCommSpaces::takenSlotsWaitAtMostOneTick()
{
    PtyPair oPty;
    PtyPair oOther;
    TestSpaces oSpaces;
    startWithDevice(oSpaces, oPty.slaveName());
    if (QTest::currentTestFailed())
        return;

    // Runs a request and returns the milliseconds it took; the answer of the request goes out
    // through the pointer.
    auto waitedFor = [](const std::function<bool()>& fnRequest, bool* pbResult) {
        QElapsedTimer oTimer;
        oTimer.start();
        *pbResult = fnRequest();
        return oTimer.elapsed();
    };
    COMM::SCommConntProfile oProfile = serialProfile(oOther.slaveName());
    {
        // The worker cannot release the device link while the device-link mutex is held
        // here, so both slots stay taken past its tick.
        QMutexLocker oHold(oSpaces.getDeviceLinkMutex());
        QVERIFY(oSpaces.releaseDeviceComm());
        QVERIFY(oSpaces.saveComm(oProfile));
        // Sleeps for longer than a tick so that the worker has reached the release and is blocked
        // on the mutex before the slots are checked.
        QThread::msleep(CCommSpaces::TICK_MS + 300);
        QVERIFY(oSpaces.isDisconnecting());
        QVERIFY(oSpaces.isConnecting());
        // Starts as true, so a false afterwards can only come from the refused request.
        bool bTaken = true;
        qint64 llWaited = waitedFor([&]() { return oSpaces.releaseDeviceComm(); }, &bTaken);
        QVERIFY(!bTaken);
        // A refusal before the limit would mean that the call did not wait at all, and one long
        // after it that the window could hang. The 50 ms below and 500 ms above allow for coarse
        // timers and a busy machine.
        QVERIFY2(llWaited >= CCommSpaces::PENDING_WAIT_LIMIT_MS - 50 && llWaited < CCommSpaces::PENDING_WAIT_LIMIT_MS + 500,
                 qPrintable(QString::number(llWaited)));
        llWaited = waitedFor([&]() { return oSpaces.saveComm(oProfile); }, &bTaken);
        QVERIFY(!bTaken);
        QVERIFY2(llWaited >= CCommSpaces::PENDING_WAIT_LIMIT_MS - 50 && llWaited < CCommSpaces::PENDING_WAIT_LIMIT_MS + 500,
                 qPrintable(QString::number(llWaited)));
    }
    // The requests that were taken are carried out, release first; the refused ones left nothing.
    QTRY_COMPARE_WITH_TIMEOUT(oSpaces.saved(), 2, 3500);
    QCOMPARE(oSpaces.events(), (QStringList{"saved:" + oPty.slaveName(), "deleted:" + oPty.slaveName(),
                                            "saved:" + oOther.slaveName()}));
    QTest::qWait(CCommSpaces::TICK_MS + 300);
    // A refused connect that had been kept would show up here as a third store.
    QCOMPARE(oSpaces.saved(), 2);
    QCOMPARE(oSpaces.getCommCount(), 1);
    QVERIFY(!oSpaces.isConnecting());
    QVERIFY(!oSpaces.isDisconnecting());
}

void TestCommSpaces::endWithoutLinks()
{
    TestSpaces oSpaces;
    connectCounters(oSpaces);
    QVERIFY(oSpaces.initCommSpaceTh());
    // Ends the worker without waiting for the ready signal, so end() has to cope with a thread
    // that has barely started.
    oSpaces.end();
    QVERIFY(oSpaces.getThread()->isFinished());
    QCOMPARE(oSpaces.releasedTh(), 1);
    // After the end no request is taken.
    COMM::SCommConntProfile oProfile = serialProfile("/dev/x");
    // Refused at once or after a wait, a request must not be accepted when no worker is left to
    // carry it out.
    QVERIFY(!oSpaces.saveComm(oProfile));
    QVERIFY(!oSpaces.releaseDeviceComm());
}

void TestCommSpaces::commDataEdgeCases()
{
    COMM::CCommData oEmpty;
    // Without a link the data matches even with all three flags off, and the profile below falls
    // back to defaults.
    QVERIFY(oEmpty.matchExceptConnt(false, false, false));
    const COMM::SCommConntProfile oNone = oEmpty.getProfile();
    QCOMPARE(oNone.eCommType, COMM::COMM_TYPE_NONE);
    QCOMPARE(oNone.oSetting.ePrimaryPosDev, COMM::PRIMARY_POS_DEV_AUTO);

    COMM::CCommData oSerial;
    COMM::SCommConntProfile oProfile = serialProfile("/dev/portal-none");
    oProfile.oSetting.bActive = false;
    COMM::CSerialPort* poPort = oSerial.createSerialPort(oProfile, COMM::RAWDATA_TYPE_SENTENCE);
    QVERIFY(poPort);
    QVERIFY(!poPort->isConnected());
    // One data object holds one link: a second creation is refused, and the checks below still
    // find the first one.
    QVERIFY(!oSerial.createSerialPort(oProfile, COMM::RAWDATA_TYPE_SENTENCE));
    QCOMPARE(QString::fromStdString(oSerial.getSetupInfo()), QString("/dev/portal-none 38400"));
    QCOMPARE(oSerial.getProfile().eCommType, COMM::COMM_TYPE_SERIAL);
    QVERIFY(!oSerial.matchExceptConnt(true, true, true));

    // The profiles differ only in the socket index: 1 for the TCP client, 0 for the TCP server,
    // and 4, which names no socket type.
    auto binaryNetwork = [](int iSocket) {
        COMM::SCommConntProfile oNet;
        oNet.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_BINARY, L"bin", COMM::PRIMARY_POS_DEV_AUTO, false);
        oNet.eCommType = COMM::COMM_TYPE_NETWORK;
        oNet.oNetwork = COMM::BuildNetworkConfig(iSocket, "127.0.0.1", 10110);
        return oNet;
    };
    COMM::CCommData oTcpClient;
    QVERIFY(oTcpClient.createNetworkSocket(binaryNetwork(1), COMM::RAWDATA_TYPE_COMMAND));
    QVERIFY(oTcpClient.matchExceptConnt(false, true, true));
    // The two calls differ only in the second flag, so for this client that flag decides the
    // match.
    QVERIFY(!oTcpClient.matchExceptConnt(false, false, true));
    COMM::CCommData oTcpServer;
    QVERIFY(oTcpServer.createNetworkSocket(binaryNetwork(0), COMM::RAWDATA_TYPE_SENTENCE));
    // The flags that matched the client do not match the server.
    QVERIFY(!oTcpServer.matchExceptConnt(false, true, true));
    COMM::CCommData oBadSocket;
    // The same index is refused in the "socket type 4" row of commIniRange_data(). A failed
    // creation leaves the object without a link type.
    QVERIFY(!oBadSocket.createNetworkSocket(binaryNetwork(4), COMM::RAWDATA_TYPE_SENTENCE));
    QCOMPARE(oBadSocket.getCommType(), COMM::COMM_TYPE_NONE);
}

// No window is needed, but the queued signals of the workers need the event handling of a core
// application.
QTEST_GUILESS_MAIN(TestCommSpaces)
#include "tst_commspaces.moc"
