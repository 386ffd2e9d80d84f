// "Program Device" end to end: the window programs the simulated transponder over a real
// pseudo-terminal, the sentences checked byte for byte, then read back by the query.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

#include "WindowRig.h"

namespace {

// The four lines the window sends to read the settings back, in the order they leave the port
// after the programming sentences. The two digits after the star are the XOR of the characters
// between the dollar sign and the star, so any edit to a sentence here needs a new checksum.
const std::string kQuery8117 = "$PZEK,Q,CFG,8117,,,*18\r\n";
const std::string kQuery108 = "$PZEK,Q,CFG,108,,,*2E\r\n";
const std::string kQuery183 = "$PZEK,Q,CFG,183,,,*2D\r\n";
const std::string kReport = "$PTST,,,,,16*28\r\n";
// Marks a table entry whose field is left as the device filled it. An empty string can't do that
// job, since it means the field is cleared.
const char* const kKeep = "<keep>";

// A device without a Wi-Fi module starts no Wi-Fi job, which would block programming. An MMSI of 0
// stands for a device not yet programmed, and only then does the window leave the MMSI field
// editable.
Sim::SSimOptions programOptions(bool bMmsi)
{
    Sim::SSimOptions o = Sim::QuietSimOptions();
    o.oDevice.iWiFiModule = 0;
    if (!bMmsi)
        o.oDevice.uMmsi = 0;
    return o;
}

// A marker line the device ignores; everything the window queued before it arrives first.
const char* const kMarker = "$XXMRK,1*49\r\n";

} // namespace

// Every test builds its own simulator and window, so an MMSI programmed in one test can't lock the
// field in another.
class TstTidesetProgramE2e : public QObject
{
    Q_OBJECT

private slots:
    void programsTheSixSentencesThenQueries();
    void variants_data();
    void variants();
    void refusedSendStopsTheSeries();
    void blockedWhileWiFiJobRuns();
};

// Takes an unprogrammed device through the whole round trip: sentences out, device state changed,
// report read back, field locked.
void TstTidesetProgramE2e::programsTheSixSentencesThenQueries()
{
    CWindowRig rig(programOptions(false));
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    QVERIFY(rig.ui().edtCfgMmsi->isEnabled());

    rig.ui().edtCfgMmsi->setText("211234560");
    // Counted after identification, whose own query lines are the same as the last four expected
    // here.
    const size_t uFrom = rig.sim().receivedCount();
    rig.ui().btnCfgProgramDev->click();

    QCOMPARE(int(rig.boxes().size()), 1);
    QCOMPARE(rig.boxes()[0].eKind, MSG_BOX_QUESTION);
    QCOMPARE(rig.boxes()[0].strTitle, QString("Configuration"));
    QCOMPARE(rig.boxes()[0].strText, QString("Save settings to device?"));

    // Six programming sentences and four query lines make ten. The comparison covers order as well
    // as content, so a swapped pair fails.
    QVERIFY(rig.waitForLines(uFrom, 10, 20000));
    const std::vector<std::string> vExpected = {
        "$ECSSD,DK7QX,MORNING TIDE,8,4,2,2,,*1D\r\n",
        "$PMID,211234560,*24\r\n",
        "$ECVSD,37,,,,,,,,*6F\r\n",
        "$PDBG,101,1,50,0,51,2,703,4,*3F\r\n",
        "$PZEK,C,CFG,108,6,0,*3A\r\n",
        "$PDBG,42,2,40,2,39,5,38,6,*3D\r\n",
        kQuery8117, kQuery108, kQuery183, kReport,
    };
    const std::vector<std::string> vSent = rig.linesFrom(uFrom);
    QCOMPARE(std::vector<std::string>(vSent.begin(), vSent.begin() + 10), vExpected);

    // The device's report shows the new MMSI, and the field becomes read-only.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.ui().edtCfgMmsi->isEnabled(), 15000);
    QCOMPARE(rig.ui().edtCfgMmsi->text(), QString("211234560"));
    // The simulator's own state proves that the device took the number, not just that the window
    // still shows what was typed.
    QCOMPARE(rig.sim().deviceState().uMmsi, 211234560u);
    QCOMPARE(int(rig.boxes().size()), 1);
}

// A row with a box text expects a refusal before the question. The other rows expect the question,
// and an empty expected line there means that the answer stopped the send.
void TstTidesetProgramE2e::variants_data()
{
    QTest::addColumn<bool>("deviceHasMmsi");
    QTest::addColumn<int>("nmea1OutCode");   // -1: the device's default
    QTest::addColumn<QString>("mmsi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("callSign");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("gpsOff");
    QTest::addColumn<bool>("alrOff");
    QTest::addColumn<QString>("box");          // the box before the question, if any
    QTest::addColumn<QString>("expected");     // a line that must be sent; empty: nothing sent
    QTest::addColumn<QString>("absent");       // a text no sent line may hold

    const int Yes = QMessageBox::Yes;
    const QString k = kKeep;
    const QString strRange = "The entered MMSI is not in the valid range";
    // Both ends of the range are tested from both sides: 199999999 and 800000000 are refused,
    // 200000000 and 799999999 are sent.
    QTest::newRow("MMSI 199999999") << false << -1 << "199999999" << k << k << Yes << false << false << strRange
                                    << "" << "";
    QTest::newRow("MMSI 800000000") << false << -1 << "800000000" << k << k << Yes << false << false << strRange
                                    << "" << "";
    QTest::newRow("MMSI 200000000") << false << -1 << "200000000" << k << k << Yes << false << false << ""
                                    << "$PMID,200000000,*22\r\n" << "";
    QTest::newRow("MMSI 799999999") << false << -1 << "799999999" << k << k << Yes << false << false << ""
                                    << "$PMID,799999999,*27\r\n" << "";
    // The empty MMSI in this row raises no range message; the check goes on to the name.
    QTest::newRow("name cleared") << false << -1 << "" << "" << k << Yes << false << false
                                  << QString::fromUtf8("The field “Ship's Name” cannot be left blank") << "" << "";
    QTest::newRow("call sign cleared") << false << -1 << "" << k << "" << Yes << false << false
                                       << QString::fromUtf8("The field “Call Sign” cannot be left blank") << "" << "";
    QTest::newRow("answer No") << false << -1 << "211234560" << k << k << int(QMessageBox::No) << false << false << ""
                               << "" << "";
    // Comma and caret would break the sentence's fields, so each goes out as a caret and its hex
    // code: "," becomes ^2C and "^" becomes ^5E. With the MMSI left empty, no $PMID is sent.
    QTest::newRow("name A,B^C") << false << -1 << "" << "A,B^C" << k << Yes << false << false << ""
                                << "$ECSSD,DK7QX,A^2CB^5EC,8,4,2,2,,*3E\r\n" << "$PMID";
    QTest::newRow("GPS update off") << false << -1 << "" << k << k << Yes << true << false << ""
                                    << "$PDBG,101,1,50,1,51,0,703,4,*3C\r\n" << "";
    QTest::newRow("ALR off") << false << -1 << "" << k << k << Yes << false << true << ""
                             << "$PZEK,C,CFG,108,6,1,*3B\r\n" << "";
    // The MMSI of this row is never typed, because the field is disabled for a device that has
    // one.
    QTest::newRow("device has an MMSI") << true << -1 << "299999999" << k << k << Yes << false << false << ""
                                        << "$ECVSD,37,,,,,,,,*6F\r\n" << "$PMID";
    QTest::newRow("NMEA 1 out 115200") << true << 0 << "" << k << k << Yes << false << false << ""
                                       << "$PDBG,42,0,40,2,39,5,38,6,*3F\r\n" << "";
    // Code 9 has no rate to go with it, so its field goes out empty: "42,," where code 0 gives
    // "42,0,".
    QTest::newRow("NMEA 1 out without rate") << true << 9 << "" << k << k << Yes << false << false << ""
                                             << "$PDBG,42,,40,2,39,5,38,6,*0F\r\n" << "";
}

void TstTidesetProgramE2e::variants()
{
    QFETCH(bool, deviceHasMmsi);
    QFETCH(int, nmea1OutCode);
    QFETCH(QString, mmsi);
    QFETCH(QString, name);
    QFETCH(QString, callSign);
    QFETCH(int, answer);
    QFETCH(bool, gpsOff);
    QFETCH(bool, alrOff);
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QFETCH(QString, absent);

    Sim::SSimOptions o = programOptions(deviceHasMmsi);
    if (nmea1OutCode >= 0)
        o.oDevice.iBaudCode[0] = nmea1OutCode;
    CWindowRig rig(o);
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    rig.setQuestionAnswer(answer);

    // setText() would change even a disabled field, so the test asks first, as a user could not
    // type there.
    if (rig.ui().edtCfgMmsi->isEnabled())
        rig.ui().edtCfgMmsi->setText(mmsi);
    if (name != kKeep)
        rig.ui().edtCfgShipName->setText(name);
    if (callSign != kKeep)
        rig.ui().edtCfgCallSign->setText(callSign);
    // Index 0 is the "off" entry, here and in the ALR box below.
    if (gpsOff)
        rig.ui().cbbxCfgGpsUpdateRate->setCurrentIndex(0);
    if (alrOff)
        rig.ui().cbbxCfgAlrSentence->setCurrentIndex(0);

    const size_t uFrom = rig.sim().receivedCount();
    rig.ui().btnCfgProgramDev->click();
    if (!box.isEmpty()) {
        QCOMPARE(int(rig.boxes().size()), 1);
        QCOMPARE(rig.boxes()[0].eKind, MSG_BOX_INFORMATION);
        QCOMPARE(rig.boxes()[0].strTitle, QString("Configuration"));
        QCOMPARE(rig.boxes()[0].strText, box);
    } else {
        QCOMPARE(int(rig.boxes().size()), 1);
        QCOMPARE(rig.boxes()[0].eKind, MSG_BOX_QUESTION);
    }

    // The marker arrives after anything the click queued.
    QVERIFY(rig.win().commManage()->sendCommand(kMarker, int(std::strlen(kMarker))));
    // A series without $PMID is nine lines, so a search starting six lines on still lies before
    // the marker. By the time the marker is in, the whole series is too.
    QVERIFY(rig.sim().waitForReceived(kMarker, 20000, uFrom + (expected.isEmpty() ? 0 : 6)));
    const std::vector<std::string> vSent = rig.linesFrom(uFrom);
    if (expected.isEmpty()) {
        // With the marker as the very first line, the click has queued nothing.
        QCOMPARE(vSent.front(), std::string(kMarker));
    } else {
        QVERIFY2(std::find(vSent.begin(), vSent.end(), expected.toStdString()) != vSent.end(),
                 qPrintable(expected));
        QVERIFY(std::find(vSent.begin(), vSent.end(), kReport) != vSent.end());
    }
    if (!absent.isEmpty())
        for (const std::string& strLine : vSent)
            QVERIFY2(strLine.find(absent.toStdString()) == std::string::npos, strLine.c_str());
}

// Clicks in the short time when the port is already gone but the window still takes the device for
// identified.
void TstTidesetProgramE2e::refusedSendStopsTheSeries()
{
    CWindowRig rig(programOptions(true));
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    rig.ui().edtCfgShipName->setText("NEW NAME");

    // The port hangs up: the link reports not connected before the worker releases it.
    CDeviceComm* poDevice = rig.win().commManage()->getDeviceComm();
    rig.sim().unplug();
    QElapsedTimer oTimer;
    oTimer.start();
    // Sleeping instead of running the event loop keeps the window's timer from reacting to the
    // lost link before the click.
    while (poDevice->isConnected() && oTimer.elapsed() < 10000)
        QThread::usleep(200);
    QVERIFY(!poDevice->isConnected());
    // The worker thread may still win the race. The click would then meet a disconnected window
    // and test something else, so the test is skipped.
    if (!rig.ui().btnCommConnt->isChecked()
        || poDevice->getSentenceHandle().getDevDetectState() != COMM_KELV_DEV_IDENTIFIED)
        QSKIP("the worker released the link before the click");
    rig.ui().btnCfgProgramDev->click();

    // The question comes first and the warning second; one failed send gives one warning, not one
    // for each sentence.
    QCOMPARE(int(rig.boxes().size()), 2);
    QCOMPARE(rig.boxes()[1].eKind, MSG_BOX_WARNING);
    QCOMPARE(rig.boxes()[1].strTitle, QString("Configuration"));
    QCOMPARE(rig.boxes()[1].strText, QString("The settings could not be sent to the device."));
    // The stored configuration keeps the old name, since the new one never reached the device.
    QCOMPARE(QByteArray(poDevice->getSentenceHandle().getConfigInfo()->cShipName), QByteArray("MORNING TIDE"));
}

void TstTidesetProgramE2e::blockedWhileWiFiJobRuns()
{
    // Keeps the default Wi-Fi module, unlike programOptions(), because the job needs one to run.
    Sim::SSimOptions o = Sim::QuietSimOptions();
    o.oFaults.bSilentAfterEnter = true;   // the job stays in its enter state
    CWindowRig rig(o);
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    // The armed query enters the module on the next tick.
    QTRY_VERIFY_WITH_TIMEOUT(rig.win().isWiFiJobRunning(), 10000);

    const size_t uFrom = rig.sim().receivedCount();
    rig.ui().btnCfgProgramDev->click();
    // The single box is the refusal, so the save question was never asked.
    QCOMPARE(int(rig.boxes().size()), 1);
    QCOMPARE(rig.boxes()[0].strTitle, QString("Configuration"));
    QCOMPARE(rig.boxes()[0].strText, QString("The Wi-Fi module is being configured. Please try again in a moment."));
    QCOMPARE(rig.countLines(uFrom, "$ECSSD"), 0);
}

QTEST_MAIN(TstTidesetProgramE2e)
#include "tst_tideset_program_e2e.moc"
