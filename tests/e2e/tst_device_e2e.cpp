// The device side end to end: the facade on its worker thread against the simulated
// transponder over a real pseudo-terminal.
#include "E2eRig.h"

#include "tools/simtransponder/SimAisEncoder.h"

#include "device/WiFiScope.h"
#include "sensor/SensorInfo.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace WiFiScope;

namespace {
// Sent to the module by the access-point set-up in wifiJobs, then searched for in the log and the
// Serial Data texts. It has to stay a text that could not turn up there by chance.
const char* const kSetupKey = "salty-dog-99";
// Only searched for, never sent from here. The search proves something only while this equals the
// key the simulated module holds from the start.
const char* const kFactoryKey = "tide4321harbour";

// Line ends are kept, so expected lists must spell out "\n" or "\r\n". As a QStringList, a
// mismatch is reported by QCOMPARE with the index and text of the first differing entry.
QStringList Lines(const std::vector<std::string>& v)
{
    QStringList lst;
    for (const std::string& s : v) lst << QString::fromStdString(s);
    return lst;
}

// N is deduced from the array, so passing a plain pointer does not compile. Text of N or more
// characters is cut to N - 1; shorter text is padded with zeros by strncpy.
template <size_t N> void Copy(char (&cDst)[N], const char* pSrc)
{
    std::strncpy(cDst, pSrc, N - 1);
    // strncpy writes no terminator when the source fills the N - 1 bytes it may copy, so the last
    // byte is set by hand.
    cDst[N - 1] = '\0';
}

// How the simulated port delivers its writes.
enum EDelivery { kWhole, kBytewise, kSplitCrLf };

// Needs "delivery" to be the table's only column and of type int; the casts are there because
// QTest checks a value's type against its column. pName starts each row name.
void addDeliveryRows(const char* pName)
{
    QTest::newRow(qPrintable(QString("%1, whole writes").arg(pName))) << int(kWhole);
    QTest::newRow(qPrintable(QString("%1, byte by byte").arg(pName))) << int(kBytewise);
    QTest::newRow(qPrintable(QString("%1, split between CR and LF").arg(pName))) << int(kSplitCrLf);
}

// Both switches are assigned every time, so kWhole turns both off and at most one is ever on.
void applyDelivery(Sim::SSimOptions& o, int iDelivery)
{
    o.bBytewise = iDelivery == kBytewise;
    o.bSplitCrLf = iDelivery == kSplitCrLf;
}

// Opens the file anew on each call, so a QTRY macro around it sees lines added meanwhile. A log
// that cannot be opened gives an empty array, on which any "does not contain" check would pass;
// callers of that kind must first check that it is not empty.
QByteArray LogText()
{
    QFile oLog("logger.log");
    return oLog.open(QIODevice::ReadOnly) ? oLog.readAll() : QByteArray();
}

} // namespace

// Every test, and every data row, builds its own rig through rig() and loses it in cleanup(), so
// the log file is what they have in common. The rig's timer lives in the test's thread: waits must
// use qWait, qWaitFor or the QTRY macros, which run the event loop, as a plain sleep would stop
// the detection tick.
class TstDeviceE2e : public QObject {
    Q_OBJECT

private:
    // Owns the rig of the running test. The references handed out by rig() end with it in
    // cleanup(), so none may be kept across tests.
    std::unique_ptr<CE2eRig> poRig;

    // Options must be complete before this call, since the rig takes them in its constructor.
    // Without an argument the quiet options apply; tests that need streamed traffic pass their
    // own.
    CE2eRig& rig(const Sim::SSimOptions& oOptions = Sim::QuietSimOptions())
    {
        poRig.reset(new CE2eRig(oOptions));
        // QVERIFY cannot be used in a function that returns a value, because on failure it
        // executes a bare return. qFatal ends the whole run instead.
        if (!poRig->start()) qFatal("the rig did not start");
        return *poRig;
    }

    // Sends the enter command up to five times and gives each try 1000 ms, so a failure takes
    // about 5 s. A success may have left more than one enter command in the simulator's received
    // list.
    static bool enterWiFi(CE2eRig& r)
    {
        for (int i = 0; i < 5; ++i) {
            r.manage().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
            // The sentence handler's mode flag and the link's raw data type are two separate
            // states. Both must have changed before AT commands are sent and their answers read.
            if (QTest::qWaitFor([&] {
                    return r.handle().getWiFiMode() == WIFI_SYS_MODE_CONFIG &&
                           r.device().getRawDataType() == COMM::RAWDATA_TYPE_WIFI_MESSAGE;
                }, 1000))
                return true;
        }
        return false;
    }

    // Sets the link back to lines first and then sends the leave command, once and without a
    // retry. Only the mode flag is waited for; a caller that depends on the raw data type must
    // check that itself.
    static bool leaveWiFi(CE2eRig& r)
    {
        r.device().switchRawDataType(COMM::RAWDATA_TYPE_SENTENCE);
        r.manage().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_NORMAL);
        return QTest::qWaitFor([&] { return r.handle().getWiFiMode() == WIFI_SYS_MODE_NORMAL; }, 2000);
    }

    // Expected values come from the simulator's current settings, so the same check serves before
    // and after a set-up. A failing QCOMPARE leaves only this helper: the test is marked as
    // failed, but the caller carries on.
    static void compareWiFiData(const SWiFiData& d, const Sim::SSimWiFiSettings& s)
    {
        QCOMPARE(d.bWlanEnable, s.bWlanEnable);
        QCOMPARE(d.iOpMode, s.iOpMode);
        // Wrapping the char arrays in QString compares their text up to the terminator, not
        // addresses or the bytes behind it.
        QCOMPARE(QString(d.sAp.cSsid), QString::fromStdString(s.strSsid));
        QCOMPARE(QString(d.sAp.cSecMode), QString::fromStdString(s.strSecMode));
        QCOMPARE(QString(d.sAp.cKey), QString::fromStdString(s.strKey));
        QCOMPARE(QString(d.sAp.cIp), QString::fromStdString(s.strIp));
        QCOMPARE(QString(d.sAp.cMask), QString::fromStdString(s.strMask));
        QCOMPARE(d.sAp.iTcpPort, s.iTcpPort);
        QCOMPARE(d.sAp.iChannel, s.iChannel);
        QCOMPARE(QString(d.cVersion), QString::fromStdString(s.strVersion));
    }

private slots:
    void initTestCase()
    {
        // The debug log is on for the whole run, so that the key checks below have a log to read.
        QFile oLog("logger.log");
        // WriteOnly truncates, so later searches see this run only. The file is closed when oLog
        // goes out of scope, before the first rig exists.
        QVERIFY(oLog.open(QIODevice::WriteOnly));
        oLog.write("record7f FC\n"); // FC: every line reaches the file at once
    }

    // Called after every test function and data row, also when a check failed and returned early,
    // so no worker thread or pseudo-terminal lives on into the next one.
    void cleanup() { poRig.reset(); }

    // Tries both ways of sending, through the manager with a length and through the device with a
    // text: before the connection, when both must refuse, and after it, with texts of normal and
    // of excessive length.
    void sendCommandNeedsAConnectedLink()
    {
        CE2eRig& r = rig();
        const std::string strQuery = WindowSentence("$PZEK,Q,CFG,8117,,,");
        QVERIFY(!r.manage().sendCommand(strQuery.c_str(), static_cast<int>(strQuery.size())));
        QVERIFY(!r.device().sendCommand("AT+VER", nullptr));
        QVERIFY(r.connectDevice());
        QTRY_VERIFY_WITH_TIMEOUT(r.device().isConnected(), 3000);
        QVERIFY(r.manage().sendCommand(strQuery.c_str(), static_cast<int>(strQuery.size())));
        // With the link up, length is the only reason left to refuse. The device's own sendCommand
        // appends a line end, as the LF further down shows, so its over-long text is tried at 511
        // characters, the manager's at 513.
        const std::string strLong(513, 'x');
        QVERIFY(!r.manage().sendCommand(strLong.c_str(), 513));
        QVERIFY(!r.device().sendCommand(std::string(511, 'y'), nullptr));
        QVERIFY(r.sim().waitForReceived("$PZEK,Q,CFG,8117", 2000));
        QTest::qWait(300);
        // Comparing the whole list shows that the refused texts were dropped and not kept for
        // sending after the connection. The 300 ms before it give a late one time to show up.
        QCOMPARE(Lines(r.sim().receivedLines()), QStringList{QString::fromStdString(strQuery)});
        // Only "$PZEK" replies came back: the Wi-Fi mode flag is still unknown, so the
        // device link's texts end with LF alone.
        QCOMPARE(r.handle().getWiFiMode(), WIFI_SYS_MODE_UNKNOWN);
        r.sim().clearReceived();
        QVERIFY(r.device().sendCommand("$PDBG,163,0,,,,,,*15", nullptr));
        QVERIFY(r.sim().waitForReceived("$PDBG,163,0", 2000));
        QCOMPARE(Lines(r.sim().receivedLines()), QStringList{"$PDBG,163,0,,,,,,*15\n"});
    }

    void connectIdentifiesTheDevice_data()
    {
        QTest::addColumn<int>("delivery");
        addDeliveryRows("detection");
    }
    // Follows the state from idle through detecting to identified, then compares the record with
    // the simulator's own state and the bytes sent with the window's sentences.
    void connectIdentifiesTheDevice()
    {
        QFETCH(int, delivery);
        Sim::SSimOptions o = Sim::QuietSimOptions();
        applyDelivery(o, delivery);
        CE2eRig& r = rig(o);
        QCOMPARE(r.handle().getDevDetectState(), COMM_KELV_DEV_IDLE);
        // The tick is what sends the full query in this test; without it nothing would ask the
        // device for its report.
        r.setDetectionTick(true);
        QElapsedTimer oTime;
        oTime.start();
        QVERIFY(r.connectDevice());
        // Detecting is a passing state and QTRY only polls, so it is waited for first; once the
        // device is identified it could no longer be seen.
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED, 7000);
        QVERIFY(oTime.elapsed() < 7000);
        QCOMPARE(r.savedSignals(), 1);

        // Where the simulator exposes a value it is the expected one, so a changed default there
        // needs no change here. The literals below, such as the baud rates and status slots, do
        // depend on its defaults.
        const Sim::SSimDeviceState s = r.sim().deviceState();
        const CSensorConfig c = r.handle().copyRxConfig();
        QCOMPARE(c.iMmsi, static_cast<int>(s.uMmsi));
        QVERIFY(c.bMmsiValid);
        QCOMPARE(QString(c.cShipName), QString::fromStdString(s.strName));
        QCOMPARE(QString(c.cCallSign), QString::fromStdString(s.strCallSign));
        QCOMPARE(c.iShipType, s.iShipType);
        QCOMPARE(c.iDimA, s.iDimA);
        QCOMPARE(c.iDimB, s.iDimB);
        QCOMPARE(c.iDimC, s.iDimC);
        QCOMPARE(c.iDimD, s.iDimD);
        QCOMPARE(QString(c.cSerialNumber), QString::fromStdString(s.strSerial));
        QCOMPARE(QString(c.cFirmware), QString::fromStdString(s.strFirmware));
        QCOMPARE(QString(c.cFwVersion), QString::fromStdString(s.strFwVersion));
        QCOMPARE(c.cDscMonitor[0], s.cDscMonitor);
        QCOMPARE(c.iWiFiModule, 2);
        QVERIFY(c.bGpsOn && c.bGpsOn2);
        QCOMPARE(c.iGpsReportInterval, s.iGpsRi);
        QCOMPARE(c.iGpsNav5DynModel, s.iGpsDynModel);
        QCOMPARE(c.iMultipleBaudRate, s.iMultipleBaudRate);
        QVERIFY(c.bAlrSentence);
        QCOMPARE(c.iNmea1OutBaud, 38400);
        QCOMPARE(c.iNmea1InBaud, 38400);
        QCOMPARE(c.iNmea2OutBaud, 9600);
        QCOMPARE(c.iNmea2InBaud, 4800);
        // Slots 1 to 4 come from the 8117 reply. A slot without a reading holds -1, so the zeros
        // below are real readings and not leftovers.
        QCOMPARE(c.iStatus[1], 1);
        QCOMPARE(c.iStatus[2], 0);
        QCOMPARE(c.iStatus[3], 0);
        QCOMPARE(c.iStatus[4], 0);

        // What the device link sent, byte for byte: the window's sentences as they stand.
        const QStringList lstExpected{"$PZEK,Q,CFG,8117,,,*18\r\n", "$PZEK,Q,CFG,108,,,*2E\r\n",
                                      "$PZEK,Q,CFG,183,,,*2D\r\n", "$PTST,,,,,16*28\r\n"};
        QCOMPARE(Lines(r.sim().receivedLines()).mid(0, 4), lstExpected);
        // The tick would have queried again after 5 s, so a count of 1 means the first query was
        // enough to identify the device.
        QCOMPARE(r.fullQueries(), 1);
    }

    // With the end of the report left out, the device is never taken as identified and the tick
    // goes on asking. Queries 5 s apart bring the second report within the 9 s limit.
    void withoutReportEndTheQueryRepeats()
    {
        Sim::SSimOptions o = Sim::QuietSimOptions();
        o.oFaults.bNoReportEnd = true;
        CE2eRig& r = rig(o);
        r.setDetectionTick(true);
        QVERIFY(r.connectDevice());
        QTRY_VERIFY_WITH_TIMEOUT(r.sim().reportsSent() >= 2, 9000);
        QCOMPARE(r.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING);
        // The name is already in the record although the state is still detecting: fields are
        // stored as their lines arrive, without waiting for the end of the report.
        QCOMPARE(QString(r.handle().copyRxConfig().cShipName), QString("MORNING TIDE"));
        QVERIFY(r.fullQueries() >= 2);
    }

    void programDeviceChangesTheNextReport_data()
    {
        QTest::addColumn<bool>("mmsiProgrammed");
        QTest::addColumn<int>("delivery");
        QTest::newRow("MMSI programmed") << true << int(kWhole);
        QTest::newRow("no MMSI yet") << false << int(kWhole);
        QTest::newRow("MMSI programmed, byte by byte") << true << int(kBytewise);
        QTest::newRow("MMSI programmed, split between CR and LF") << true << int(kSplitCrLf);
    }
    // Identifies the device, sends the programming sentences followed by a full query, and waits
    // until the new report has brought the changed values into the record.
    void programDeviceChangesTheNextReport()
    {
        QFETCH(bool, mmsiProgrammed);
        QFETCH(int, delivery);
        Sim::SSimOptions o = Sim::QuietSimOptions();
        applyDelivery(o, delivery);
        // An MMSI of 0 stands for a device not yet programmed; the record must then say bMmsiValid
        // = false after the first report.
        if (!mmsiProgrammed) o.oDevice.uMmsi = 0;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        QCOMPARE(r.handle().copyRxConfig().bMmsiValid, mmsiProgrammed);
        // Drops the detection query from the list, so that index 0 is the first programming
        // sentence in the comparison at the end.
        r.sim().clearReceived();

        // The window's Program Device sentences, in its order.
        std::vector<std::string> vBodies;
        // The name holds all seven characters that need escaping, and the call sign a comma.
        // Unescaped, "DL,42" would read as two fields and push the name and the dimensions one
        // place along.
        vBodies.push_back("$ECSSD," + WindowEscaped("DL,42") + "," + WindowEscaped("SEA~WOLF, II !$*\\^") + ",12,3,4,1,,");
        // Sent only when no MMSI is set, so the list has six sentences in that row and five in the
        // others. The expected MMSI further down follows the same switch.
        if (!mmsiProgrammed) vBodies.push_back("$PMID,244123456,");
        vBodies.push_back("$ECVSD,52,,,,,,,,");
        vBodies.push_back("$PDBG,101,0,50,0,51,5,703,5,");
        vBodies.push_back("$PZEK,C,CFG,108,6,1,");
        vBodies.push_back("$PDBG,42,5,40,6,39,2,38,2,");
        for (const std::string& strBody : vBodies) QVERIFY(r.sendSentence(strBody));
        // Queued last, so that the report it asks for describes the device after all the changes.
        QVERIFY(r.sendFullQuery());

        QTRY_COMPARE_WITH_TIMEOUT(r.handle().copyRxConfig().iShipType, 52, 10000);
        // Identification used up the first report; the second is the one that answers the query
        // above.
        QTRY_VERIFY_WITH_TIMEOUT(r.sim().reportsSent() >= 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QString(r.handle().copyRxConfig().cCallSign), QString("DL,42"), 10000);
        // A report that arrives in pieces fills the record line by line: the GPS model is its
        // last changed line, so once it reads 5 every field above it has arrived too.
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().copyRxConfig().iGpsNav5DynModel, 5, 10000);
        const CSensorConfig c = r.handle().copyRxConfig();
        QCOMPARE(QString(c.cShipName), QString("SEA~WOLF, II !$*\\^"));
        QCOMPARE(c.iDimA, 12);
        QCOMPARE(c.iDimD, 1);
        QCOMPARE(c.cDscMonitor[0], '0');
        QCOMPARE(c.iGpsReportInterval, 5);
        QCOMPARE(c.iGpsNav5DynModel, 5);
        QCOMPARE(c.iMmsi, mmsiProgrammed ? 211555001 : 244123456);
        // The ALR switch and the baud rates come in "$PZEK" replies and not in the report, so a
        // complete report says nothing about them and they are waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(!r.handle().copyRxConfig().bAlrSentence, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().copyRxConfig().iNmea1OutBaud, 9600, 2000);
        QCOMPARE(r.handle().copyRxConfig().iNmea1InBaud, 4800);
        QCOMPARE(r.handle().copyRxConfig().iNmea2OutBaud, 38400);

        QStringList lstExpected;
        for (const std::string& strBody : vBodies) lstExpected << QString::fromStdString(WindowSentence(strBody));
        // Only as many lines are compared as were programmed; the full query's own sentences
        // follow them in the list.
        QCOMPARE(Lines(r.sim().receivedLines()).mid(0, lstExpected.size()), lstExpected);
    }

    void brokenRepliesChangeNothing_data()
    {
        QTest::addColumn<int>("knob");
        QTest::newRow("bad checksum") << 0;
        QTest::newRow("no checksum") << 1;
        QTest::newRow("no sixth comma") << 2;
        QTest::newRow("8117 count with a non-digit") << 3;
        QTest::newRow("8117 count above 10") << 4;
    }
    // Each row turns on exactly one fault in the "$PZEK" replies and checks which fields still
    // keep their starting values. The report is left intact, so identification must succeed in
    // every row.
    void brokenRepliesChangeNothing()
    {
        QFETCH(int, knob);
        Sim::SSimOptions o = Sim::QuietSimOptions();
        Sim::SSimFaults& f = o.oFaults;
        f.bBadReplyChecksum = knob == 0;
        f.bNoReplyChecksum = knob == 1;
        f.bNoSixthComma = knob == 2;
        f.bBad8117Text = knob == 3;
        f.bHuge8117Count = knob == 4;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify()); // the report itself is sound
        QTest::qWait(300);
        const CSensorConfig c = r.handle().copyRxConfig();
        // -1 means no status was read. It must survive in all five slots whichever way the 8117
        // reply is broken.
        for (int i = 0; i < 5; ++i) QCOMPARE(c.iStatus[i], -1);
        if (knob == 2) {
            // Without its sixth comma a reply has no count text: no status slot can be read.
        } else if (knob <= 1) {
            // A wrong or missing checksum affects every reply, so the values carried by the other
            // queries stay at their defaults too: false and 0.
            QVERIFY(!c.bAlrSentence);
            QCOMPARE(c.iNmea1OutBaud, 0);
            QCOMPARE(c.iNmea2InBaud, 0);
        } else {
            // Here only the 8117 count is spoiled. The other replies are sound and must still be
            // taken over.
            QVERIFY(c.bAlrSentence);
            QCOMPARE(c.iNmea1OutBaud, 38400);
        }
        QCOMPARE(r.handle().getWiFiMode(), WIFI_SYS_MODE_NORMAL); // "$PZEK" lines leave it alone
    }

    void shortQueryUpdatesTheStatus()
    {
        CE2eRig& r = rig();
        QVERIFY(r.connectAndIdentify());
        Sim::SSimDeviceState s = r.sim().deviceState();
        // Changed after identification, so the new values can only come from the short query. Slot
        // 2 goes from 0 to 1, which makes it fit to wait for; slot 3 keeps its 0 and would satisfy
        // a wait at once.
        s.iStatus[1] = 0;
        s.iStatus[2] = 1;
        s.iStatus[4] = 1;
        r.sim().setDeviceState(s);
        QVERIFY(r.sendSentence("$PZEK,Q,CFG,8117,,,"));
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().copyRxConfig().iStatus[2], 1, 2000);
        const CSensorConfig c = r.handle().copyRxConfig();
        QCOMPARE(c.iStatus[1], 0);
        QCOMPARE(c.iStatus[3], 0);
        QCOMPARE(c.iStatus[4], 1);

        // The Diagnostics refresh forgets what it shows, and the full query brings it back.
        r.device().initDevDiagnoseInfo();
        // Copied straight after the call with no event loop turn between, so the clearing has to
        // be done by the time initDevDiagnoseInfo returns.
        const CSensorConfig oCleared = r.handle().copyRxConfig();
        QCOMPARE(oCleared.iStatus[2], -1);
        QCOMPARE(QString(oCleared.cSerialNumber), QString());
        QVERIFY(!oCleared.bMmsiValid);
        QVERIFY(r.sendFullQuery());
        QTRY_COMPARE_WITH_TIMEOUT(QString(r.handle().copyRxConfig().cSerialNumber), QString("VS0004711"), 3000);
        // The status comes in a reply of its own, apart from the report that brings the serial
        // number, hence a second wait.
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().copyRxConfig().iStatus[2], 1, 1000);
        QVERIFY(r.handle().copyRxConfig().bMmsiValid);
        QCOMPARE(QString(r.handle().copyRxConfig().cFirmware), QString("V3.02.01 SIM"));
    }

    void gnssAndAisFillTheModel()
    {
        // Default options, not the quiet ones: this test needs the streamed GNSS and AIS traffic.
        // The shorter periods below keep the waits short.
        Sim::SSimOptions o;
        o.iOwnVdoPeriodMs = 800;
        o.iTargetPeriodMs = 900;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        QTRY_VERIFY_WITH_TIMEOUT(r.device().getGpsInfo().copyGpsData().bPosValid, 4000);
        const SensorScope::CGpsData g = r.device().getGpsInfo().copyGpsData();
        // 0.02 degrees of latitude is 1.2 minutes, or about 1.2 nautical miles: room for rounding
        // and movement, but not for a wrong sign or a degree-minute mix-up.
        QVERIFY(qAbs(g.dLatitude - o.dOwnLat) < 0.02);
        QVERIFY(qAbs(g.dLongitude - o.dOwnLon) < 0.02);
        // A GSV sentence carries at most four satellites, so a count of 12 needs a set of three to
        // have been put together.
        QTRY_COMPARE_WITH_TIMEOUT(int(r.device().getGpsInfo().copyGpsData().gsvLast.cCount), 12, 3000);

        // The worker thread fills the target map, so it is read under its mutex. The lock ends
        // with each call; held across the wait, it would keep the worker from adding the very
        // targets waited for.
        auto hasTargets = [&] {
            SensorScope::Target::CSensorInfo* p = r.device().getSensorInfo();
            QMutexLocker oLock(p->getMutex());
            const auto& m = p->getTargets();
            return m.count(211700123) && m.count(211800456) && m.count(219900789) && p->getOwnStation() != nullptr;
        };
        QVERIFY(QTest::qWaitFor(hasTargets, 5000));
        {
            SensorScope::Target::CSensorInfo* p = r.device().getSensorInfo();
            QMutexLocker oLock(p->getMutex());
            QVERIFY(!p->getTargets().count(211555001)); // the own station is no target
        }
        // Called before the diagnostics are copied, so that the fix flag below is judged on
        // refreshed data.
        r.handle().updateDiagnosticsData();
        const CDiagnostics d = r.handle().getDiagnostics();
        QVERIFY(d.bGpsFix);
        // The two counters are added up so the check does not depend on which of them the traffic
        // was counted in.
        QVERIFY(d.uRxCount[0] + d.uRxCount[1] > 0);
        QVERIFY(d.uTxCount[0] + d.uTxCount[1] > 0);
    }

    void gnssAndAisFaults_data()
    {
        QTest::addColumn<int>("knob");
        QTest::newRow("30 satellites in view") << 0;
        QTest::newRow("own VDO without a position") << 1;
    }
    void gnssAndAisFaults()
    {
        QFETCH(int, knob);
        Sim::SSimOptions o;
        o.bAisTargets = false;
        o.iOwnVdoPeriodMs = 600;
        o.oFaults.bGsv30 = knob == 0;
        o.oFaults.bNonPositionOwnVdo = knob == 1;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        if (knob == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(r.device().getGpsInfo().copyGpsData().gsvLast.cCount > 0, 3000);
            // The wait above ends at the first satellites; this one lets the rest of the set
            // arrive, to show that the count stops where expected.
            QTest::qWait(1100);
            const SensorScope::CGpsData g = r.device().getGpsInfo().copyGpsData();
            // Thirty satellites take eight GSV sentences, seven of four and one of two. The record
            // keeps 24, the content of six, while cInView still gives the announced 30.
            QCOMPARE(int(g.gsvLast.cCount), 24);
            QCOMPARE(int(g.gsvLast.cInView), 30);
            QVERIFY(g.bPosValid);
            return;
        }
        // Two counted transmissions prove that own reports did arrive, so the missing fix below is
        // due to their lack of a position and not to silence.
        QTRY_VERIFY_WITH_TIMEOUT(r.handle().getDiagnostics().uTxCount[0] + r.handle().getDiagnostics().uTxCount[1] >= 2,
                                 3000);
        r.handle().updateDiagnosticsData();
        QVERIFY(!r.handle().isHostPosFixed());
        QVERIFY(!r.handle().getDiagnostics().bGpsFix);
    }

    void wifiJobs_data()
    {
        QTest::addColumn<int>("knob");
        QTest::addColumn<int>("delivery");
        QTest::newRow("one write per answer") << 0 << int(kWhole);
        QTest::newRow("split query answers") << 1 << int(kWhole);
        QTest::newRow("merged apply answers") << 2 << int(kWhole);
        QTest::newRow("refused version query") << 3 << int(kWhole);
        QTest::newRow("one write per answer, byte by byte") << 0 << int(kBytewise);
        QTest::newRow("one write per answer, split between CR and LF") << 0 << int(kSplitCrLf);
    }
    // Runs the Wi-Fi jobs in one session: enter, query, access-point setup, re-query, then mode
    // control and factory reset or switching off depending on knob, and leave. Each step clears
    // the received lines and, for a job, the response status, so its comparisons see that step
    // alone.
    void wifiJobs()
    {
        QFETCH(int, knob);
        QFETCH(int, delivery);
        Sim::SSimOptions o = Sim::QuietSimOptions();
        applyDelivery(o, delivery);
        o.bGnss = true; // ordinary traffic around the Wi-Fi mode
        o.oFaults.bSplitQueryAnswer = knob == 1;
        o.oFaults.bMergeApplyAnswer = knob == 2;
        if (knob == 3) o.oFaults.setErrCommands = {"AT+VER"};
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().getWiFiMode(), WIFI_SYS_MODE_NORMAL, 2000);
        r.sim().clearReceived();
        QVERIFY(enterWiFi(r));
        QVERIFY(r.sim().inWiFiMode());
        // Only the first line is compared because enterWiFi may have repeated the command. It ends
        // in CR LF since the mode flag was still normal when it was sent.
        QCOMPARE(QString::fromStdString(r.sim().receivedLines().front()), QString("$PDBG,163,1,,,,,,*14\r\n"));
        // Lets a repeated enter command arrive before the list is cleared; landing later, it would
        // spoil the exact comparison of the query lines.
        QTest::qWait(200);
        r.sim().clearReceived();

        CWiFiConfig& w = r.device().getWiFiConfig();
        // Needed before every job: a flag left standing from an earlier one would end the next
        // wait at once, before the new answers are in.
        w.clearRespStatus();
        r.manage().sendWiFiBasicInfoQueryCmd();
        const QStringList lstQuery{"AT+WLANEN\n", "AT+OPMODE\n", "AT+APSSID\n", "AT+SECMODE\n", "AT+PSK\n",
                                   "AT+SYSIPSET\n", "AT+TCPPORT\n", "AT+APCHAN\n", "AT+VER\n"};
        if (knob == 3) {
            // A refused query command counts as settled.
            QTRY_VERIFY_WITH_TIMEOUT(w.copyRespStatus().bRefused[WIFI_AT_VER], 6000);
            QVERIFY(w.isQueryDataReady());
            QVERIFY(!w.copyRespStatus().bAnswered[WIFI_AT_VER]);
            // The refusal must not cut the job short or cause a repeat: all nine commands are
            // there, once each and in order.
            QCOMPARE(Lines(r.sim().receivedLines()), lstQuery);
            // The module refuses with a bare "+err", without an echo: the log still names the command.
            QTRY_VERIFY2_WITH_TIMEOUT(LogText().contains("+err answers AT+VER"), "a refusal is logged with its command",
                                      2000);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.isQueryDataReady(), 6000);
        compareWiFiData(w.copyWiFiData(), r.sim().wifiSettings());
        QCOMPARE(Lines(r.sim().receivedLines()), lstQuery);

        // Access-point setup, then the re-query without leaving.
        r.sim().clearReceived();
        w.clearRespStatus();
        SAPData oAp;
        Copy(oAp.cSsid, "HARBOUR NET");
        Copy(oAp.cIp, "10.0.0.1");
        Copy(oAp.cMask, "255.0.0.0");
        oAp.iTcpPort = 4001;
        oAp.iChannel = 6;
        const bool bOpen = knob == 1; // one row sets up an open network
        Copy(oAp.cSecMode, bOpen ? "NONE" : "WPA2-PSK");
        // Set for the open network as well, where the expected commands hold no AT+PSK: with
        // "NONE" the key must not be sent.
        Copy(oAp.cKey, kSetupKey);
        r.device().sendWiFiCfgCmd(&oAp);
        // AT+WAPPLY is the last command of the setup, so once it is acknowledged the received list
        // is complete.
        QTRY_VERIFY_WITH_TIMEOUT(w.copyRespStatus().bApplied[WIFI_AT_WAPPLY], 6000);
        QStringList lstSetup{"AT+APSSID=HARBOUR NET\n", "AT+APCHAN=6\n", "AT+SYSIPSET=10.0.0.1,255.0.0.0\n",
                             "AT+TCPPORT=4001\n"};
        // An open network needs one line here, a secured one two, which makes six or seven
        // commands in total with the closing AT+WAPPLY.
        if (bOpen) lstSetup << "AT+SECMODE=NONE\n";
        else lstSetup << "AT+SECMODE=WPA2-PSK\n" << QString("AT+PSK=2,") + kSetupKey + "\n";
        lstSetup << "AT+WAPPLY\n";
        QCOMPARE(Lines(r.sim().receivedLines()), lstSetup);
        QCOMPARE(QString::fromStdString(r.sim().wifiSettings().strSecMode), QString(bOpen ? "NONE" : "WPA2-PSK"));
        if (!bOpen) QCOMPARE(QString::fromStdString(r.sim().wifiSettings().strKey), QString(kSetupKey));
        w.clearRespStatus();
        r.manage().sendWiFiBasicInfoQueryCmd();
        QTRY_VERIFY_WITH_TIMEOUT(w.isQueryDataReady(), 6000);
        compareWiFiData(w.copyWiFiData(), r.sim().wifiSettings());
        // The comparison above would also pass if both sides still held the old settings; the
        // literal name shows that the new ones took effect.
        QCOMPARE(QString(w.copyWiFiData().sAp.cSsid), QString("HARBOUR NET"));

        // Three rows have knob 0, so mode control and factory reset run under all three kinds of
        // delivery.
        if (knob == 0) {
            // Mode control: client mode with its DHCP client.
            r.sim().clearReceived();
            w.clearRespStatus();
            r.device().sendWiFiModeCtrlCmd(true, WIFI_OPERATION_MODE_CLIENT);
            QTRY_VERIFY_WITH_TIMEOUT(w.copyRespStatus().bApplied[WIFI_AT_WAPPLY], 6000);
            // AT+SYSAPPLY goes out before AT+WAPPLY, so its acknowledgement must already be there
            // and needs no wait.
            QVERIFY(w.copyRespStatus().bApplied[WIFI_AT_SYSAPPLY]);
            // The extra parentheses around the braced list are required: QCOMPARE is a macro and
            // would take the commas inside the braces for argument separators.
            QCOMPARE(Lines(r.sim().receivedLines()),
                     (QStringList{"AT+WLANEN=1\n", "AT+DHCPCEN=1\n", "AT+DHCPDEN=0\n", "AT+OPMODE=1\n", "AT+SYSAPPLY\n",
                                  "AT+WAPPLY\n"}));
            QCOMPARE(r.sim().wifiSettings().iOpMode, 1);
            QVERIFY(r.sim().wifiSettings().bDhcpClient);

            // Factory reset: acknowledged by the module's "entering learning state".
            r.sim().clearReceived();
            w.clearRespStatus();
            r.device().sendWiFiFactoryRstCmd();
            QTRY_VERIFY_WITH_TIMEOUT(w.copyRespStatus().bApplied[WIFI_AT_APPLY], 4000);
            QCOMPARE(Lines(r.sim().receivedLines()), (QStringList{"AT+FACTDEF\n", "AT+APPLY\n"}));
            // Before the reset the name was "HARBOUR NET" and the operation mode 1, so both values
            // show that the defaults are really back.
            QCOMPARE(QString::fromStdString(r.sim().wifiSettings().strSsid), QString("SIMAIS-0001"));
            QCOMPARE(r.sim().wifiSettings().iOpMode, 0);
        }
        if (knob == 2) {
            // Switching the module off: five commands, every switch 0; both applies merged.
            r.sim().clearReceived();
            w.clearRespStatus();
            // The access-point mode is passed along, yet no AT+OPMODE is expected while the module
            // is being switched off.
            r.device().sendWiFiModeCtrlCmd(false, WIFI_OPERATION_MODE_AP);
            QTRY_VERIFY_WITH_TIMEOUT(w.copyRespStatus().bApplied[WIFI_AT_WAPPLY], 6000);
            QVERIFY(w.copyRespStatus().bApplied[WIFI_AT_SYSAPPLY]);
            QCOMPARE(Lines(r.sim().receivedLines()),
                     (QStringList{"AT+WLANEN=0\n", "AT+DHCPCEN=0\n", "AT+DHCPDEN=0\n", "AT+SYSAPPLY\n", "AT+WAPPLY\n"}));
            QVERIFY(!r.sim().wifiSettings().bWlanEnable);
        }

        // What the Serial Data page is given never shows a key.
        QVERIFY(!r.logTexts().isEmpty());
        // Checked text by text, so that a failure prints the one that holds the key.
        for (const QString& strText : r.logTexts()) {
            QVERIFY2(!strText.contains(kSetupKey), qPrintable(strText));
            QVERIFY2(!strText.contains(kFactoryKey), qPrintable(strText));
        }

        r.sim().clearReceived();
        QVERIFY(leaveWiFi(r));
        // This one ends in LF alone, unlike the enter command: the mode flag still says Wi-Fi when
        // it is sent.
        QCOMPARE(QString::fromStdString(r.sim().receivedLines().front()), QString("$PDBG,163,0,,,,,,*15\n"));
        QTRY_COMPARE_WITH_TIMEOUT(r.device().getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE, 1000);
        QVERIFY(!r.sim().inWiFiMode());
        // Lines again: a configuration reply reaches the record.
        r.sim().clearReceived();
        QVERIFY(r.device().sendCommand("$PZEK,Q,CFG,108,,,*2E", nullptr));
        QVERIFY(r.sim().waitForReceived("$PZEK,Q,CFG,108", 2000));
        // The text was passed without a line end. CR LF is appended again, which shows that the
        // flag is back to normal on the sending side too.
        QCOMPARE(QString::fromStdString(r.sim().receivedLines().front()), QString("$PZEK,Q,CFG,108,,,*2E\r\n"));
    }

    void wifiModeFaults_data()
    {
        QTest::addColumn<int>("knob");
        QTest::newRow("a sentence during a job") << 0;
        QTest::newRow("NMEA kept on in Wi-Fi mode") << 1;
        QTest::newRow("silence after the enter") << 2;
    }
    // Covers the ways Wi-Fi mode can break off or never begin. In all of them the link must end up
    // reading lines and the flag must be normal.
    void wifiModeFaults()
    {
        QFETCH(int, knob);
        Sim::SSimOptions o = Sim::QuietSimOptions();
        o.oFaults.bDollarLineInWiFi = knob == 0;
        o.oFaults.bNmeaInWiFi = knob == 1;
        o.oFaults.bSilentAfterEnter = knob == 2;
        o.bGnss = knob == 1;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        r.sim().sendRaw("$GPZDA,120000.00,18,12,2026,00,00*6A\r\n"); // an ordinary line: flag 0
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().getWiFiMode(), WIFI_SYS_MODE_NORMAL, 2000);
        if (knob == 2) {
            // Sent directly and once, because enterWiFi would repeat the command and wait out all
            // five tries. Without an answer, sending alone must change neither the flag nor the
            // raw data type.
            r.manage().sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
            QVERIFY(r.sim().waitForReceived("$PDBG,163,1", 2000));
            QTest::qWait(1000);
            QCOMPARE(r.handle().getWiFiMode(), WIFI_SYS_MODE_NORMAL);
            QCOMPARE(r.device().getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE);
            return;
        }
        // With NMEA kept on, Wi-Fi mode lasts only until the next chunk that begins with '$', so
        // the helper's polling and retries have to catch a short moment.
        QVERIFY(enterWiFi(r));
        // In the first row the sentence comes in the middle of a job, so one has to be started; in
        // the second, the GNSS stream brings the '$' by itself.
        if (knob == 0) r.manage().sendWiFiBasicInfoQueryCmd();
        // A chunk that begins with '$' brings the link back to lines, the flag to normal.
        QTRY_COMPARE_WITH_TIMEOUT(r.device().getRawDataType(), COMM::RAWDATA_TYPE_SENTENCE, 3000);
        QCOMPARE(r.handle().getWiFiMode(), WIFI_SYS_MODE_NORMAL);
        // The answer that arrived before the interruption must be kept; falling back to lines does
        // not wipe the response status.
        if (knob == 0) QVERIFY(r.device().getWiFiConfig().copyRespStatus().bAnswered[WIFI_AT_WLANEN]);
    }

    // Checks the disconnect in two stages: the records are clear as soon as the call returns,
    // while the link itself is released later by the worker and reported by a signal.
    void disconnectResetsTheRecordsAndReleasesTheLink()
    {
        Sim::SSimOptions o;
        o.iOwnVdoPeriodMs = 800;
        o.iTargetPeriodMs = 900;
        CE2eRig& r = rig(o);
        QVERIFY(r.connectAndIdentify());
        QTRY_VERIFY_WITH_TIMEOUT(!r.device().getSensorInfo()->getTargets().empty(), 4000);
        QTRY_VERIFY_WITH_TIMEOUT(r.device().getGpsInfo().copyGpsData().bPosValid, 3000);
        // Switched off first, so that the tick does not query while the link is being taken down.
        r.setDetectionTick(false);
        // The device keeps streaming: what arrives before the worker's release must not
        // fill the records again.
        r.manage().disconnectDeviceComm();
        // Read without an event loop turn since the disconnect, so state and records must have
        // been reset within the call itself.
        QCOMPARE(r.handle().getDevDetectState(), COMM_KELV_DEV_IDLE);
        const CSensorConfig c = r.handle().copyRxConfig();
        QCOMPARE(c.iMmsi, 0);
        QCOMPARE(QString(c.cShipName), QString());
        QCOMPARE(c.iStatus[1], -1); // no status of the previous device
        QVERIFY(!r.device().getGpsInfo().copyGpsData().bPosValid);
        // The release happens on the worker thread, so its signal is waited for. Only after it are
        // the link and the manager's count expected to be gone.
        QTRY_COMPARE_WITH_TIMEOUT(r.deletedSignals(), 1, 3000);
        QVERIFY(!r.device().hasLink());
        QCOMPARE(r.manage().getCommCount(), 0);
        {
            QMutexLocker oLock(r.device().getSensorInfo()->getMutex());
            QVERIFY(r.device().getSensorInfo()->getTargets().empty());
        }
        QVERIFY(!r.sendSentence("$PZEK,Q,CFG,8117,,,"));
        // Nothing arrives any more: the records stay clear.
        QTest::qWait(1500);
        // The 1500 ms are longer than both streaming periods, 800 and 900 ms, so a link still
        // being read would have filled something by now.
        QCOMPARE(r.handle().copyRxConfig().iMmsi, 0);
        QVERIFY(!r.device().getGpsInfo().copyGpsData().bPosValid);
        {
            QMutexLocker oLock(r.device().getSensorInfo()->getMutex());
            QVERIFY(r.device().getSensorInfo()->getTargets().empty());
        }
        QCOMPARE(r.handle().getDevDetectState(), COMM_KELV_DEV_IDLE);
        // A second disconnect has nothing to release.
        r.manage().disconnectDeviceComm();
        QTest::qWait(1200);
        // Had the second call started another release, its signal would have raised the count
        // during the wait.
        QCOMPARE(r.deletedSignals(), 1);
    }

    // Connects, disconnects and connects again, then sends a single position report. Anything from
    // the first connection that still listened would handle the sentence a second time and raise
    // the signal count to 2.
    void reconnectFillsOncePerSentence()
    {
        CE2eRig& r = rig();
        QVERIFY(r.connectDevice());
        QTRY_VERIFY_WITH_TIMEOUT(r.device().isConnected(), 3000);
        r.manage().disconnectDeviceComm();
        // The old link has to be gone before the next connect, since its release runs on the
        // worker after the disconnect call has returned.
        QTRY_VERIFY_WITH_TIMEOUT(!r.device().hasLink(), 3000);
        QVERIFY(r.connectDevice());
        QTRY_VERIFY_WITH_TIMEOUT(r.device().isConnected(), 3000);
        QTest::qWait(200);
        Sim::SSimAisPosition oPos;
        oPos.uMmsi = 244000777;
        oPos.dLat = 54.35;
        oPos.dLon = 10.2;
        oPos.dSog = 4.0;
        oPos.dCog = 90.0;
        // A type 1 report has 168 bits and fits in one sentence, so front() is the whole message.
        r.sim().sendRaw(Sim::AisSentences(Sim::EncodeMsg1(oPos), false, 'A', 0).front());
        QTRY_COMPARE_WITH_TIMEOUT(r.targetFillSignals(), 1, 3000);
        // The wait above ends with the first signal; this one gives a duplicate time to arrive
        // before the count is compared again.
        QTest::qWait(500);
        QCOMPARE(r.targetFillSignals(), 1);
        // Held to the end of the test, which is fine because nothing after it waits for the
        // worker.
        QMutexLocker oLock(r.device().getSensorInfo()->getMutex());
        QCOMPARE(int(r.device().getSensorInfo()->getTargets().size()), 1);
        QVERIFY(r.device().getSensorInfo()->getTargets().count(244000777));
    }

    void cleanupTestCase()
    {
        // Over the whole run, the keys never reached the debug log or the Serial Data texts.
        poRig.reset();
        const QByteArray oText = LogText();
        // Without this check a missing or unreadable log would pass both key searches below.
        QVERIFY(!oText.isEmpty()); // the log was on
        QVERIFY(!oText.contains(kSetupKey));
        QVERIFY(!oText.contains(kFactoryKey));
    }
};

// Provides a QCoreApplication: the timers and queued signals get their event loop, and no display
// is needed.
QTEST_GUILESS_MAIN(TstDeviceE2e)
#include "tst_device_e2e.moc"
