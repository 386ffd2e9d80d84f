// The sentence handler on a test link: line routing, the configuration hook, the
// detection state, the Wi-Fi mode flag, the fill signals by role and listener, the
// message counts, and the bounds of what it is fed.

#include "device/AisSentenceHandle.h"
#include "sentence/FieldReaders.h"
#include "sentence/LibraryReset.h"

#include "TestLink.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

// A sentence body finished with its checksum and CR LF.
QByteArray sentence(const char* pBody)
{
    // At most 248 characters are copied into a zeroed buffer of 256, so the text stays terminated
    // and 8 bytes are left for the star, two checksum digits, CR LF and the NUL. A longer body
    // would be cut without notice.
    char cBuf[256] = {};
    std::strncpy(cBuf, pBody, sizeof(cBuf) - 8);
    I62_Compose_CheckSum(cBuf);
    return QByteArray(cBuf);
}

// The first payload character gives the AIS message id as its code less 48 for these low values:
// '1' is 1, '5' is 5 and 'B' is 66 - 48 = 18. The checksums are fixed text, so changing any
// character means working out a new one.
const char* const kVdmMsg1 = "!AIVDM,1,1,,A,15M:Ih001Vo<6S0L<NE1hQHt0000,0*5A\r\n";
const char* const kVdmMsg18B = "!AIVDM,1,1,,B,B39>K;h0@Mk6FD73;Bj`kwg5h000,0*48\r\n";
const char* const kVdoMsg18 = "!AIVDO,1,1,,A,B52MJh00:=k21h73590pCwg5h000,0*7F\r\n";
// Two fragments of one message: the fields 2,1,3 and 2,2,3 give the total, the fragment number and
// the shared sequence id. Both must be fed, in this order, before the message can be decoded.
const char* const kVdmMsg5a = "!AIVDM,2,1,3,A,55M:Ih02;=`1LAS7;?A<D61=18U@D000000000166@D884ofN?UPCPkmEQDP,0*7A\r\n";
const char* const kVdmMsg5b = "!AIVDM,2,2,3,A,00000000000,2*27\r\n";
const char* const kGga = "$GPGGA,123519.00,4916.4500,N,12311.1200,W,1,08,0.9,45.4,M,-16.0,M,,*65\r\n";
const char* const kZda = "$GPZDA,123519.00,02,03,2026,00,00*6C\r\n";

// A handler wired to a test link the way the device link object wires it.
struct SFixture {
    explicit SFixture(COMM::PRIMARY_POS_DEV ePos = COMM::PRIMARY_POS_DEV_AUTO,
                      COMM::COMM_TYPE eType = COMM::COMM_TYPE_SERIAL)
        : oLink(ePos, eType)
    {
        // The direct connection runs sentenceProc inside the emit, on the feeding thread, so a
        // test can check the handler as soon as feed returns. The signal carries the sender as
        // void* and the link type as char, hence the casts back.
        QObject::connect(&oLink, &COMM::CServiceComm::signalRxSentence, &oHandle,
                         [this](void* poSender, char cType) {
                             oHandle.sentenceProc(static_cast<COMM::CServiceComm*>(poSender),
                                                  static_cast<COMM::COMM_TYPE>(cType));
                         }, Qt::DirectConnection);
    }
    // Members are destroyed in reverse order, so the handler goes first and takes the connection
    // with it as its context object. The link then has no receiver left to call.
    CTestLink oLink;
    CAisSentenceHandle oHandle;
};

// A handler whose calendar clock the test sets.
class CClockedHandle : public CAisSentenceHandle
{
public:
    time_t tNow = 1000;
protected:
    // The handler asks for the time through this virtual, so a test can move the clock by any
    // amount without sleeping.
    time_t nowSeconds() const override { return tNow; }
};

} // namespace

// Drives the handler through whole byte streams and checks what comes out: signals, records,
// counts and flags. Qt Test runs the private slots in the order declared here, and a slot with a
// matching _data slot once per row. The tests build their own handlers, so handler state does not
// pass from one to the next; the sentence library keeps state of its own, which nulEndsTheLine
// resets.
class TestSentenceHandle : public QObject
{
    Q_OBJECT

private slots:
    void configurationReplies();
    void reportEndsDetectionOnlyWhileDetecting_data();
    void reportEndsDetectionOnlyWhileDetecting();
    void pzekLinesNeverReachTheLibrary();
    void wifiModeFlag();
    void fillSignals_data();
    void fillSignals();
    void messageCountsAndOwnPosition();
    void ownVdoWithoutPositionKeepsFix();
    void decodeErrorKeepsAssembly();
    void logTextCarriesCommTypeAndMasksKey();
    void disabledLinkDrainsNothing();
    void configDisplayRefresh();
    void initConfigAndDiagnose();
    void thirtySecondRule();
    void checkSumErrorQueueBounded();
    void longAndShortLines_data();
    void longAndShortLines();
    void nulEndsTheLine_data();
    void nulEndsTheLine();
    void formatter_data();
    void formatter();
    void listenerTable();
};

void TestSentenceHandle::configurationReplies()
{
    SFixture f;
    f.oHandle.setDevDetectState(COMM_KELV_DEV_DETECTING);
    // Two kinds of reply are mixed as a device would send them: checksummed "$PZEK" sentences and
    // plain text lines. Both fill the same received record.
    QByteArray oStream = sentence("$PZEK,R,CFG,8117,1234,1000,4") + sentence("$PZEK,R,CFG,108,6,0,")
        + sentence("$PZEK,R,CFG,183,10,2,") + sentence("$PZEK,R,CFG,183,11,2,")
        + sentence("$PZEK,R,CFG,183,20,5,") + sentence("$PZEK,R,CFG,183,21,6,")
        + "MMSI:(338123456)\r\nName:(SEA SPRITE)\r\nCall Sign:(WDX1234)\r\n"
          "Ship Cargo Type:(37) A:(10) B:(4) C:(2) D:(2)\r\nS/N:(KV0012345)\r\nFirmware:V2.01.07\r\n"
          "DSC Monitor:(1)\r\n[FwVersion]=2.1.7\r\n[WiFiModule]=2\r\n[GPS_OnOff]=1\r\n"
          "[MultipleBaudRate]=1\r\n[GPS_RI]=2\r\n[GPS_NAV5_dynModel]=4\r\n";
    // Fed in odd pieces: the link cuts the lines.
    for (int i = 0; i < oStream.size(); i += 37)
        f.oLink.feed(oStream.mid(i, 37));
    // All the settings are in by now, yet the state has not moved: only the end mark fed next
    // finishes the detection.
    QCOMPARE(f.oHandle.getDevDetectState(), COMM_KELV_DEV_DETECTING);
    f.oLink.feed("[SYSTEM DATA END]\r\n");
    QCOMPARE(f.oHandle.getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);

    // The handler keeps two records, the received one copied here and the shown one behind
    // getConfigInfo. Lines from the link change the first only.
    const CSensorConfig oRx = f.oHandle.copyRxConfig();
    QCOMPARE(oRx.iStatus[1], 1);
    QCOMPARE(oRx.iStatus[2], 0);
    QVERIFY(oRx.bAlrSentence);
    // No line above carries a rate as such; the 183 replies give one-digit codes, which the
    // handler has to turn into baud rates.
    QCOMPARE(oRx.iNmea1OutBaud, 38400);
    QCOMPARE(oRx.iNmea2InBaud, 4800);
    QCOMPARE(oRx.iMmsi, 338123456);
    QCOMPARE(QString(oRx.cShipName), QString("SEA SPRITE"));
    QCOMPARE(QString(oRx.cCallSign), QString("WDX1234"));
    QCOMPARE(oRx.iDimD, 2);
    QCOMPARE(QString(oRx.cFirmware), QString("V2.01.07"));
    QCOMPARE(oRx.iWiFiModule, 2);
    QCOMPARE(oRx.iGpsReportInterval, 2);
    // The plain text lines set this mode. The "$PZEK" replies alone would have left it unknown.
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);

    // The shown record follows only on refresh.
    QCOMPARE(f.oHandle.getConfigInfo()->iMmsi, 0);
    QVERIFY(f.oHandle.isChangedConfigDisp());
    f.oHandle.refreshConfigInfo();
    QVERIFY(f.oHandle.getConfigInfo()->isSame(oRx));
    QVERIFY(!f.oHandle.isChangedConfigDisp());
}

// The states travel as int columns, so the enum needs no meta type registration; the test casts
// them back.
void TestSentenceHandle::reportEndsDetectionOnlyWhileDetecting_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("idle stays idle") << int(COMM_KELV_DEV_IDLE) << int(COMM_KELV_DEV_IDLE);
    QTest::newRow("detecting becomes identified") << int(COMM_KELV_DEV_DETECTING) << int(COMM_KELV_DEV_IDENTIFIED);
    QTest::newRow("identified stays") << int(COMM_KELV_DEV_IDENTIFIED) << int(COMM_KELV_DEV_IDENTIFIED);
}

void TestSentenceHandle::reportEndsDetectionOnlyWhileDetecting()
{
    QFETCH(int, before);
    QFETCH(int, after);
    SFixture f;
    f.oHandle.setDevDetectState(static_cast<COMM_KELV_DEV_STATE>(before));
    f.oLink.feed("[SYSTEM DATA END]\r\n");
    QCOMPARE(int(f.oHandle.getDevDetectState()), after);
}

void TestSentenceHandle::pzekLinesNeverReachTheLibrary()
{
    SFixture f;
    // A bad checksum would be queued by the library's parse; a "$PZEK" line never is,
    // and never changes the Wi-Fi mode flag.
    f.oLink.feed("$PZEK,R,CFG,108,6,0,*00\r\n$PZEK,C,MRK,1,2*00\r\n");
    // Both lines carry the wrong checksum 00. The 108 reply, which sets bAlrSentence when its
    // checksum is right, must change nothing here, and no error may be queued for it either.
    QCOMPARE(f.oHandle.checkSumErrorCount(), size_t(0));
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_UNKNOWN);
    QVERIFY(!f.oHandle.copyRxConfig().bAlrSentence);
    // The counterpart: the same false checksum on an ordinary sentence is queued, which shows that
    // the zero above comes from the "$PZEK" prefix and not from an idle queue.
    f.oLink.feed("$GPGGA,1*00\r\n");
    QCOMPARE(f.oHandle.checkSumErrorCount(), size_t(1));
}

// Answers that begin with "+ok" or "+err", with or without a leading '>', put the flag in config
// mode, and another line puts it back to normal. The signal goes with the answers and not with the
// return to normal, so the count stays at 1 after the ZDA.
void TestSentenceHandle::wifiModeFlag()
{
    SFixture f;
    QSignalSpy oSpy(&f.oHandle, &CAisSentenceHandle::signalWiFiCfgModeEnable);
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_UNKNOWN);
    f.oLink.feed("+ok\r\n");
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_CONFIG);
    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(oSpy.at(0).at(0).toBool(), true);
    f.oLink.feed(kZda);
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);
    QCOMPARE(oSpy.count(), 1);
    f.oLink.feed("+err\r\n");
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_CONFIG);
    QCOMPARE(oSpy.count(), 2);
    // The mode is already config when this answer comes, and the signal is still sent a third
    // time: it follows each answer here, not a change of mode. The banner line then restores
    // normal mode within the same chunk.
    f.oLink.feed(">+ok\r\nbanner\r\n");
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);
    QCOMPARE(oSpy.count(), 3);
    f.oLink.feed(sentence("$PZEK,R,CFG,108,6,0,"));
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);
}

// An empty expected string means that the signal must not be sent at all, so each row also checks
// the two signals it does not expect.
void TestSentenceHandle::fillSignals_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("commType");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("own");     // listener codes of signalFillAisOwnData, in order
    QTest::addColumn<QString>("gps");     // listener,type,check,playLog of signalFillGpsData
    QTest::addColumn<QString>("target");  // MMSIs of signalFillAisTargetData

    const int iAuto = COMM::PRIMARY_POS_DEV_AUTO;
    const int iSecondary = COMM::PRIMARY_POS_DEV_SECONDARY;
    const int iSerial = COMM::COMM_TYPE_SERIAL;
    // GGA feeds two signals: the own-ship one with code 4, and the GPS one with listener 12, type
    // 1, checked, not from a log. The next row differs in the link type alone, which turns the
    // last figure to 1.
    QTest::newRow("GGA, auto role") << iAuto << iSerial << QByteArray(kGga) << "4" << "12,1,1,0" << "";
    QTest::newRow("GGA from a log link") << iAuto << int(COMM::COMM_TYPE_LOG) << QByteArray(kGga) << "4" << "12,1,1,1" << "";
    QTest::newRow("GGA, secondary role") << iSecondary << iSerial << QByteArray(kGga) << "" << "" << "";
    QTest::newRow("ZDA unchecked") << iAuto << iSerial << QByteArray(kZda) << "" << "8,8,0,0" << "";
    QTest::newRow("GSA") << iAuto << iSerial << QByteArray("$GPGSA,A,3,04,05,09,12,24,25,29,31,,,,,1.8,0.9,1.5*35\r\n")
                         << "" << "4,4,1,0" << "";
    // The secondary role holds back the GGA position above, but not a heading: HDT still reaches
    // the own-ship signal.
    QTest::newRow("HDT, secondary role") << iSecondary << iSerial << sentence("$HEHDT,45.0,T") << "1" << "" << "";
    QTest::newRow("VDM") << iAuto << iSerial << QByteArray(kVdmMsg1) << "" << "" << "366123456";
    // The role changes the listener code of an own VDO, 32 in the auto role and 33 in the
    // secondary one, but does not stop the sentence.
    QTest::newRow("VDO, auto role") << iAuto << iSerial << QByteArray(kVdoMsg18) << "32" << "" << "";
    QTest::newRow("VDO, secondary role") << iSecondary << iSerial << QByteArray(kVdoMsg18) << "33" << "" << "";
    // The correct checksum of this text is 6C, as in kZda; one digit off is enough to silence all
    // three signals.
    QTest::newRow("bad checksum") << iAuto << iSerial << QByteArray("$GPZDA,123519.00,02,03,2026,00,00*6D\r\n") << "" << "" << "";
    QTest::newRow("GGA without its $") << iAuto << iSerial << QByteArray(kGga + 1) << "" << "" << "";
    QTest::newRow("unknown formatter") << iAuto << iSerial << sentence("$GPXXX,1,2") << "" << "" << "";
}

void TestSentenceHandle::fillSignals()
{
    QFETCH(int, role);
    QFETCH(int, commType);
    QFETCH(QByteArray, line);
    QFETCH(QString, own);
    QFETCH(QString, gps);
    QFETCH(QString, target);
    SFixture f(static_cast<COMM::PRIMARY_POS_DEV>(role), static_cast<COMM::COMM_TYPE>(commType));
    // The spies have to be connected before the feed, since the signals are sent during it.
    QSignalSpy oOwn(&f.oHandle, &CSensorSentenceHandle::signalFillAisOwnData);
    QSignalSpy oGps(&f.oHandle, &CSensorSentenceHandle::signalFillGpsData);
    QSignalSpy oTarget(&f.oHandle, &CSensorSentenceHandle::signalFillAisTargetData);
    f.oLink.feed(line);

    QStringList lstOwn, lstGps, lstTarget;
    for (const QList<QVariant>& a : oOwn)
        lstOwn << a.at(0).toString();
    for (const QList<QVariant>& a : oGps)
        lstGps << QString("%1,%2,%3,%4").arg(a.at(0).toInt()).arg(a.at(1).toInt()).arg(int(a.at(2).toBool())).arg(int(a.at(3).toBool()));
    for (const QList<QVariant>& a : oTarget)
        lstTarget << a.at(0).toString();
    QCOMPARE(lstOwn.join(' '), own);
    QCOMPARE(lstGps.join(' '), gps);
    QCOMPARE(lstTarget.join(' '), target);
}

void TestSentenceHandle::messageCountsAndOwnPosition()
{
    SFixture f(COMM::PRIMARY_POS_DEV_SECONDARY);
    QVERIFY(!f.oHandle.isHostPosFixed());
    f.oLink.feed(QByteArray(kVdmMsg1) + kVdmMsg18B + "!AIVDM,1,1,,,15M:Ih001Vo<6S0L<NE1hQHt0000,0*1B\r\n");
    f.oLink.feed(kVdoMsg18);
    // Index 0 counts channel A and index 1 channel B. VDM sentences go to the receive counts and
    // VDO to the transmit counts, so the single own sentence on A leaves uRxCount[0] at 1.
    const CDiagnostics oDiag = f.oHandle.getDiagnostics();
    QCOMPARE(oDiag.uRxCount[0], 1u);
    QCOMPARE(oDiag.uRxCount[1], 2u);   // 'B' and the blank channel
    QCOMPARE(oDiag.uTxCount[0], 1u);
    QCOMPARE(oDiag.uTxCount[1], 0u);
    // The own VDO gives the own position, whatever the link's role.
    QVERIFY(f.oHandle.isHostPosFixed());
    // The fix flag in the diagnostics is brought up to date by this call, so it has to come before
    // the flag is read.
    f.oHandle.updateDiagnosticsData();
    QVERIFY(f.oHandle.getDiagnostics().bGpsFix);
    // A multi-sentence message counts once, with its last fragment.
    f.oLink.feed(QByteArray(kVdmMsg5a));
    // The count still stands at 1 from the single-sentence message fed earlier; the second
    // fragment raises it to 2.
    QCOMPARE(f.oHandle.getDiagnostics().uRxCount[0], 1u);
    f.oLink.feed(QByteArray(kVdmMsg5b));
    QCOMPARE(f.oHandle.getDiagnostics().uRxCount[0], 2u);
}

void TestSentenceHandle::ownVdoWithoutPositionKeepsFix()
{
    SFixture f;
    QSignalSpy oOwn(&f.oHandle, &CSensorSentenceHandle::signalFillAisOwnData);
    // An own message 24 carries no position: counted, handed on, but no own position.
    f.oLink.feed(sentence("!AIVDO,1,1,,A,H39>K;h8iDF0PE8tp00000000000,0"));
    QCOMPARE(oOwn.count(), 1);
    QCOMPARE(f.oHandle.getDiagnostics().uTxCount[0], 1u);
    QVERIFY(!f.oHandle.isHostPosFixed());
    // The order matters: a positionless message comes first to show that it cannot set the fix,
    // then a real position sets it, and the same positionless message again must not clear it.
    f.oLink.feed(kVdoMsg18);
    QVERIFY(f.oHandle.isHostPosFixed());
    f.oLink.feed(sentence("!AIVDO,1,1,,A,H39>K;h8iDF0PE8tp00000000000,0"));
    QVERIFY(f.oHandle.isHostPosFixed());
}

void TestSentenceHandle::decodeErrorKeepsAssembly()
{
    SFixture f;
    QSignalSpy oTarget(&f.oHandle, &CSensorSentenceHandle::signalFillAisTargetData);
    f.oLink.feed(kVdmMsg5a);
    // A single-sentence message of id 0 cannot be decoded.
    f.oLink.feed(sentence("!AIVDM,1,1,,B,0000000000000000,0"));
    QCOMPARE(oTarget.count(), 0);
    // The failed message came between the two fragments. If its error had dropped the pending
    // first part, this second part could not complete anything and no target would be reported.
    f.oLink.feed(kVdmMsg5b);
    QCOMPARE(oTarget.count(), 1);
    QCOMPARE(oTarget.at(0).at(0).toUInt(), 366123456u);
}

void TestSentenceHandle::logTextCarriesCommTypeAndMasksKey()
{
    SFixture f;
    QSignalSpy oLog(&f.oHandle, &CSensorSentenceHandle::signalRxLogMsg);
    f.oLink.feed(QByteArray("$GPZDA,1\r\n>AT+PSK=2,hidden\r\n+ok=2,alsohidden\r\n"));
    // Three lines in one chunk give one log signal: the log text is made per chunk read, not per
    // line.
    QCOMPARE(oLog.count(), 1);
    QCOMPARE(oLog.at(0).at(0).toInt(), int(COMM::COMM_TYPE_SERIAL));
    const QString strText = oLog.at(0).at(1).toString();
    QVERIFY(strText.startsWith("$GPZDA,1\r\n"));
    QVERIFY(!strText.contains("hidden"));
    QVERIFY(strText.contains("AT+PSK=2,***"));
    // A chunk with a NUL shows its text up to the NUL.
    f.oLink.feed(QByteArray("abc\0def\r\n", 9));
    // The explicit length of 9 above (3 + 1 + 3 + 2) is needed, because a QByteArray made from the
    // bare pointer would end at the NUL and the rest would never be fed.
    QCOMPARE(oLog.count(), 2);
    QCOMPARE(oLog.at(1).at(1).toString(), QString("abc"));
}

void TestSentenceHandle::disabledLinkDrainsNothing()
{
    SFixture f;
    f.oHandle.setDevDetectState(COMM_KELV_DEV_DETECTING);
    // The link has to be disabled before the feed. The end mark would otherwise be logged and
    // would move the state to identified.
    f.oLink.setEnable(false);
    QSignalSpy oLog(&f.oHandle, &CSensorSentenceHandle::signalRxLogMsg);
    f.oLink.feed("[SYSTEM DATA END]\r\n");
    QCOMPARE(oLog.count(), 0);
    QCOMPARE(f.oHandle.getDevDetectState(), COMM_KELV_DEV_DETECTING);
}

void TestSentenceHandle::configDisplayRefresh()
{
    SFixture f;
    QVERIFY(!f.oHandle.isChangedConfigDisp());
    // Status values and the MMSI-valid flag are not displayed fields.
    f.oLink.feed(sentence("$PZEK,R,CFG,8117,1234,1000,4"));
    QVERIFY(!f.oHandle.isChangedConfigDisp());
    f.oHandle.refreshConfigInfo();   // still copies: the records differ
    QCOMPARE(f.oHandle.getConfigInfo()->iStatus[1], 1);
    // The refresh inside the loop makes the two records equal again, so each line has to raise the
    // change by itself and cannot lean on the one before.
    for (const char* pLine : {"[GPS_NAV5_dynModel]=5\r\n", "DSC Monitor:(1)\r\n", "[FwVersion]=9\r\n"}) {
        f.oLink.feed(pLine);
        QVERIFY2(f.oHandle.isChangedConfigDisp(), pLine);
        f.oHandle.refreshConfigInfo();
        QVERIFY(!f.oHandle.isChangedConfigDisp());
    }
    f.oLink.feed(sentence("$PZEK,R,CFG,183,21,5,"));
    QVERIFY(f.oHandle.isChangedConfigDisp());
    f.oHandle.refreshConfigInfo();
    f.oLink.feed(sentence("$PZEK,R,CFG,108,6,0,"));
    QVERIFY(f.oHandle.isChangedConfigDisp());
}

void TestSentenceHandle::initConfigAndDiagnose()
{
    SFixture f;
    f.oHandle.setDevDetectState(COMM_KELV_DEV_DETECTING);
    f.oLink.feed(sentence("$PZEK,R,CFG,8117,1234,1000,4") + "MMSI:(338123456)\r\nS/N:(KV1)\r\nFirmware:V2\r\n"
                 "Name:(X)\r\n[SYSTEM DATA END]\r\n" + kVdmMsg1 + kVdoMsg18);
    // Without this copy the shown record would still be empty, and the checks below that the MMSI
    // and name survive in both records would fail.
    f.oHandle.refreshConfigInfo();
    f.oHandle.updateDiagnosticsData();

    // This reset clears what the device reports about itself, namely status, MMSI-valid flag,
    // serial number and firmware, in both records. The MMSI, the name and the detection state
    // stay.
    f.oHandle.initDiagnoseInfo();
    for (const CSensorConfig& o : {*f.oHandle.getConfigInfo(), f.oHandle.copyRxConfig()}) {
        QCOMPARE(o.iStatus[1], -1);
        QVERIFY(!o.bMmsiValid);
        QCOMPARE(o.cSerialNumber[0], '\0');
        QCOMPARE(o.cFirmware[0], '\0');
        QCOMPARE(o.iMmsi, 338123456);
        QCOMPARE(QString(o.cShipName), QString("X"));
    }
    QCOMPARE(f.oHandle.getDiagnostics().uRxCount[0], 0u);
    QVERIFY(!f.oHandle.getDiagnostics().bGpsFix);
    QCOMPARE(f.oHandle.getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);

    // Status and counts are filled again, so that the full reset below has something to clear.
    f.oLink.feed(sentence("$PZEK,R,CFG,8117,1234,1000,4") + kVdmMsg1);
    f.oHandle.refreshConfigInfo();
    f.oHandle.initConfigInfo();
    QCOMPARE(f.oHandle.getDevDetectState(), COMM_KELV_DEV_IDLE);
    for (const CSensorConfig& o : {*f.oHandle.getConfigInfo(), f.oHandle.copyRxConfig()}) {
        QCOMPARE(o.iMmsi, 0);
        QCOMPARE(o.cShipName[0], '\0');
        // No status of the previous device: every slot reads "not reported".
        for (int iSlot : o.iStatus)
            QCOMPARE(iSlot, -1);
    }
    QCOMPARE(f.oHandle.getDiagnostics().uRxCount[0], 0u);
    // The own position is forgotten with the device.
    QVERIFY(!f.oHandle.isHostPosFixed());
    // Working the flag out afresh shows that the position itself is gone; a merely cleared flag
    // would come back here.
    f.oHandle.updateDiagnosticsData();
    QVERIFY(!f.oHandle.getDiagnostics().bGpsFix);
    // The Wi-Fi mode is not part of either reset and keeps the value the last lines gave it.
    QCOMPARE(f.oHandle.getWiFiMode(), WiFiScope::WIFI_SYS_MODE_NORMAL);
}

// Two checksum errors are forgotten once more than thirty seconds have passed, while three raise
// the error flag and stay queued. Each pass has a new link and handler, so the errors of the first
// do not add to the second. The wiring is repeated because SFixture holds a handler with the real
// clock.
void TestSentenceHandle::thirtySecondRule()
{
    const QByteArray oBad("$GPZDA,123519.00,02,03,2026,00,00*00\r\n");
    for (int iErrors : {2, 3}) {
        CTestLink oLink;
        CClockedHandle oHandle;
        QObject::connect(&oLink, &COMM::CServiceComm::signalRxSentence, &oHandle,
                         [&](void* p, char c) { oHandle.sentenceProc(static_cast<COMM::CServiceComm*>(p),
                                                                     static_cast<COMM::COMM_TYPE>(c)); },
                         Qt::DirectConnection);
        oHandle.tNow = time(nullptr) + 1;
        for (int i = 0; i < iErrors; ++i)
            oLink.feed(oBad);
        QCOMPARE(oHandle.checkSumErrorCount(), size_t(iErrors));
        // 31 seconds is just past the limit. The good sentence fed next adds no error of its own,
        // so the count shows only what became of the old ones.
        oHandle.tNow += 31;
        oLink.feed(kZda);
        if (iErrors < 3) {
            QCOMPARE(oHandle.checkSumErrorCount(), size_t(0));
            QVERIFY(!oHandle.getCheckSumErrorFlag());
        } else {
            QCOMPARE(oHandle.checkSumErrorCount(), size_t(3));
            QVERIFY(oHandle.getCheckSumErrorFlag());
        }
    }
}

void TestSentenceHandle::checkSumErrorQueueBounded()
{
    SFixture f;
    QByteArray oBurst;
    for (int i = 0; i < 150; ++i)
        oBurst += QByteArray("$GPZDA,") + QByteArray::number(i) + ",02,03,2026,00,00*00\r\n";
    f.oLink.feed(oBurst);
    // Errors numbered 0 to 149 go in and the front entry below is number 50, so 0 to 49 were
    // dropped and 100 remain.
    QCOMPARE(f.oHandle.checkSumErrorCount(), CSensorSentenceHandle::kMaxCheckSumErrors);
    // The swap hands over the whole queue and leaves the handler with this empty one, hence the
    // zero count at the end.
    std::queue<SETENCE_CHECKSUM_ERROR_INFO> q;
    f.oHandle.swapCheckSumErrorQ(&q);
    QCOMPARE(q.size(), CSensorSentenceHandle::kMaxCheckSumErrors);
    QVERIFY(QByteArray(q.front().cSentence).startsWith("$GPZDA,50,"));   // the oldest dropped
    QCOMPARE(QString::fromWCharArray(q.front().wcDevName), QString("TestLink"));
    QCOMPARE(f.oHandle.checkSumErrorCount(), size_t(0));
}

void TestSentenceHandle::longAndShortLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("reachesHook");
    // Without '*' the library appends its checksum; the handler must keep every copy inside
    // its buffers (the sanitizers watch).
    QTest::newRow("199 with ending, no star") << ("$GPGGA," + QByteArray(190, '1') + "\r\n") << true;
    QTest::newRow("200 with ending, no star") << ("$GPGGA," + QByteArray(191, '1') + "\r\n") << true;
    QTest::newRow("201 with ending") << ("$GPGGA," + QByteArray(192, '1') + "\r\n") << false;
    QTest::newRow("far too long") << ("$GPGGA," + QByteArray(3000, '1') + "\r\n") << false;
    QTest::newRow("$P,") << QByteArray("$P,\r\n") << true;
    QTest::newRow("$P") << QByteArray("$P\r\n") << true;
    QTest::newRow("!") << QByteArray("!\r\n") << true;
    // This line does reach the hook but leaves the flag alone, so the test makes an exception for
    // it.
    QTest::newRow("$PZEK") << QByteArray("$PZEK\r\n") << true;
    QTest::newRow("lone CR ends") << QByteArray("$GPGGA,1\r") << true;
}

void TestSentenceHandle::longAndShortLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, reachesHook);
    SFixture f;
    f.oLink.feed(line);
    // A CR at the end of a chunk waits for the next one: this one begins a line of its own.
    f.oLink.feed("$");
    // Every line that reaches the hook sets the Wi-Fi mode flag ("$PZEK" excepted).
    const bool bFlagSet = f.oHandle.getWiFiMode() != WiFiScope::WIFI_SYS_MODE_UNKNOWN;
    QCOMPARE(bFlagSet, reachesHook && !line.startsWith("$PZEK"));
}

void TestSentenceHandle::nulEndsTheLine_data()
{
    // The line is copied and searched for a NUL in blocks of 16: a NUL at every position of
    // lines shorter and longer than a block.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("nulAt");
    // The positions run up to the last byte, so the NUL also replaces the CR and the LF. The three
    // lines take different paths: a target, a position and a configuration text.
    for (const QByteArray& oLine : {QByteArray(kVdmMsg1), QByteArray(kGga), QByteArray("MMSI:(1)\r\n")}) {
        // From 1: a line that begins with a NUL still tells the hook that a line came.
        for (int iAt = 1; iAt < oLine.size(); ++iAt)
            QTest::newRow(qPrintable(QString("%1 at %2").arg(oLine.left(6).constData()).arg(iAt))) << oLine << iAt;
    }
}

void TestSentenceHandle::nulEndsTheLine()
{
    QFETCH(QByteArray, line);
    QFETCH(int, nulAt);
    // What the handler makes of a line with a NUL equals what it makes of the line cut there.
    auto signalsOf = [](const std::string& strLine) {
        // Each comparison runs this twice. The library must start from the same state both times,
        // or leftovers of the first run could change the second.
        I62_ResetLibrary();
        CAisSentenceHandle oHandle;
        QSignalSpy oOwn(&oHandle, &CSensorSentenceHandle::signalFillAisOwnData);
        QSignalSpy oGps(&oHandle, &CSensorSentenceHandle::signalFillGpsData);
        QSignalSpy oTarget(&oHandle, &CSensorSentenceHandle::signalFillAisTargetData);
        // The line goes straight to lineProc, past the link, so that the bytes after the NUL are
        // still in the string when the handler gets it.
        oHandle.lineProc(COMM::CONNECT_COMM_DATA{nullptr, COMM::COMM_TYPE_SERIAL}, strLine);
        QStringList lstAll;
        for (const QList<QVariant>& a : oOwn)
            lstAll << "own " + a.at(0).toString();
        for (const QList<QVariant>& a : oGps)
            lstAll << "gps " + a.at(0).toString() + "," + a.at(1).toString();
        for (const QList<QVariant>& a : oTarget)
            lstAll << "target " + a.at(0).toString();
        // The configuration line sends none of the three signals, so its effect is seen through
        // the MMSI and the mode.
        lstAll << QString("mmsi %1").arg(oHandle.copyRxConfig().iMmsi) << QString("mode %1").arg(int(oHandle.getWiFiMode()));
        return lstAll.join(' ');
    };
    // The size is passed so that the string keeps its full length with the NUL inside; substr then
    // makes the truly shorter line to compare with.
    std::string strWithNul(line.constData(), static_cast<size_t>(line.size()));
    strWithNul[static_cast<size_t>(nulAt)] = '\0';
    QCOMPARE(signalsOf(strWithNul), signalsOf(strWithNul.substr(0, static_cast<size_t>(nulAt))));
}

void TestSentenceHandle::formatter_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("formatter");
    QTest::newRow("GGA") << QByteArray("$GPGGA,1,2*00\r\n") << "GGA";
    QTest::newRow("VDM") << QByteArray("!AIVDM,1,1,,A,1,0*00\r\n") << "VDM";
    QTest::newRow("proprietary") << QByteArray("$PMID,1,*00\r\n") << "MID";
    // The plain rule skips the two talker letters, "$GPGGA" giving GGA, or the single P of
    // "$PMID". The envelope instead has its formatter in the third field, and without that field
    // the result is empty.
    QTest::newRow("maker's envelope") << QByteArray("$PZEK,R,CFG,108,6,0,*00\r\n") << "CFG";
    QTest::newRow("query") << QByteArray("$ECGPQ,RMC*00\r\n") << "Q";
    QTest::newRow("$P,") << QByteArray("$P,") << "";
    QTest::newRow("$PZEK without fields") << QByteArray("$PZEK") << "";
    QTest::newRow("short") << QByteArray("$GP") << "";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestSentenceHandle::formatter()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, formatter);
    // An exact-size heap copy: the sanitizer sees any read past the line.
    char* pLine = new char[line.size() + 1];
    std::memcpy(pLine, line.constData(), line.size() + 1);
    // Three characters and the NUL: "Q" and the empty result must be terminated too, since the
    // whole buffer is read as a string below.
    char cFormatter[4];
    CSensorSentenceHandle::getI62DataFormatter(pLine, cFormatter);
    // Freed before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leak the copy.
    delete[] pLine;
    QCOMPARE(QString(cFormatter), formatter);
}

// Maps a sentence type to its listener code, the same pair that signalFillGpsData carries: 1 gives
// 12 as in the GGA row, 8 gives 8 as in the ZDA row. The codes combine as bits, 12 being 8 + 4 and
// 13 being 8 + 4 + 1, and a type without a listener gives 0.
void TestSentenceHandle::listenerTable()
{
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(1), 12);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(2), 12);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(6), 12);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(3), 8);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(8), 8);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(4), 4);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(5), 13);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(11), 1);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(14), 2);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(29), 16);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(30), 32);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(7), 0);
    QCOMPARE(CSensorSentenceHandle::obtainI62ListenerType(64), 0);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSentenceHandle)
#include "tst_sentencehandle.moc"
