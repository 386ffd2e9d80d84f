// The Wi-Fi configuration end to end: the window's procedure queries, sets up, switches
// and resets the simulated transponder's Wi-Fi module over a real pseudo-terminal, and the
// Wi-Fi page shows what the module reports. The key never reaches a log, a box or a file.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "Screenshot.h"
#include "TestLog.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

#include "WindowRig.h"

using namespace WiFiScope;

namespace {

// Tests compare these sentences whole, line end included, so enter must close with CR LF and leave
// with LF alone. The two hex digits are the XOR of the characters between $ and *: turning the 1
// into a 0 flips the lowest bit, so 14 becomes 15.
const std::string kEnter = "$PDBG,163,1,,,,,,*14\r\n";
const std::string kLeave = "$PDBG,163,0,,,,,,*15\n";
// One read-back of the module in sending order. Tests compare the list as a whole, so a missing,
// repeated or swapped query fails. AT+VER comes last, which is why its arrival can stand for a
// finished read-back.
const std::vector<std::string> kQueries = {"AT+WLANEN\n", "AT+OPMODE\n",  "AT+APSSID\n",
                                           "AT+SECMODE\n", "AT+PSK\n",    "AT+SYSIPSET\n",
                                           "AT+TCPPORT\n", "AT+APCHAN\n", "AT+VER\n"};
// What the simulated module reports as its key. The page may hold it in the password field, but
// the log tests search for it to prove that it was masked there.
const char* const kSimKey = "tide4321harbour";

// The AT commands among the lines, in order.
std::vector<std::string> atCommands(const std::vector<std::string>& vLines)
{
    std::vector<std::string> vAt;
    // rfind with start position 0 can match at index 0 alone, so this is a prefix test: $PDBG
    // sentences and other traffic drop out, and the order of the rest is kept.
    for (const std::string& strLine : vLines)
        if (strLine.rfind("AT+", 0) == 0)
            vAt.push_back(strLine);
    return vAt;
}

// Takes the first list by value, so a caller can pass a temporary or keep its own list unchanged
// while the copy grows.
std::vector<std::string> joined(std::vector<std::string> vFirst, const std::vector<std::string>& vSecond)
{
    vFirst.insert(vFirst.end(), vSecond.begin(), vSecond.end());
    return vFirst;
}

} // namespace

// Most slots share the window and simulator in poRig, and Qt Test runs slots in declaration order,
// so state carries over: factoryReset expects the NEWNET name that apply wrote, and
// keyNeverInLogBoxOrFile looks for a key sent earlier. A slot that alters faults, streaming or
// boxes on the shared rig has to put them back. The last two slots need other simulator options
// and build rigs of their own.
class TstTidesetWiFiE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void queryFillsThePage();
    void inputFailures_data();
    void inputFailures();
    void apply_data();
    void apply();
    void modeChange_data();
    void modeChange();
    void factoryReset();
    void requestDuringRunningJob();
    void refusedQueryStillCompletes();
    void refusedSetCommandGivesTheBox();
    void keyNeverInLogBoxOrFile();
    void silentLeaveStopsAfterThreeTicks();
    void wpa2ShowsTheKeyMasked();
    void silentModuleGivesUp();

private:
    // Returns false on time-out instead of failing, so that the caller's QVERIFY reports the
    // failing line.
    bool waitForJobEnd(CWindowRig& rig, int iTimeoutMs = 30000);
    static void fillApplyPage(CWindowRig& rig, bool bNoPassword);
    // Waits until a leave arrived after uFrom and checks its bytes.
    static bool waitForLeave(CWindowRig& rig, size_t uFrom);

    std::unique_ptr<CWindowRig> poRig;
};

void TstTidesetWiFiE2e::initTestCase()
{
    // The debug log on, into logger.log, so the key test can read it.
    QVERIFY(TestLog::enableInTempDir());
    // Built after the log is switched on, so the window's first lines are already in logger.log
    // when the key test reads it.
    poRig = std::make_unique<CWindowRig>(Sim::SSimOptions());
    QVERIFY(poRig->start());
    QVERIFY(poRig->connectAndIdentify());
}

void TstTidesetWiFiE2e::cleanupTestCase()
{
    // Closes the window and simulator while the application object still exists.
    poRig.reset();
}

// A job has ended when the state is idle and the waiting panel is gone; one sign is not enough,
// because the panel can stay up from one job to the next. isVisibleTo asks whether the panel would
// show if its tab did, so the answer holds on another page too. A job that has not started yet
// also counts as ended, so callers that need its result must check for that as well.
bool TstTidesetWiFiE2e::waitForJobEnd(CWindowRig& rig, int iTimeoutMs)
{
    QElapsedTimer oTimer;
    oTimer.start();
    while (rig.win().wifiState() != WIFI_CFG_IDLE || rig.ui().wgWiFiCfgWaiting->isVisibleTo(rig.ui().tabMainWiFi)) {
        if (oTimer.elapsed() > iTimeoutMs)
            return false;
        // qWait runs the event loop, which the window's timers and port need to make progress; a
        // plain sleep would stall the job being waited for.
        QTest::qWait(50);
    }
    return true;
}

// Waits up to 10 s on the sentence's opening part, then looks for the exact bytes. A leave with a
// wrong checksum or line end therefore fails at once rather than looking like one that did not
// arrive.
bool TstTidesetWiFiE2e::waitForLeave(CWindowRig& rig, size_t uFrom)
{
    QElapsedTimer oTimer;
    oTimer.start();
    while (rig.countLines(uFrom, "$PDBG,163,0") == 0) {
        if (oTimer.elapsed() > 10000)
            return false;
        QTest::qWait(20);
    }
    const std::vector<std::string> vLines = rig.linesFrom(uFrom);
    return std::find(vLines.begin(), vLines.end(), kLeave) != vLines.end();
}

// Fills the page with values that pass the input checks, so a test can spoil one field and know
// which check answers. The password has the minimum of eight characters, and channel index 0 is
// Auto Select, sent as AT+APCHAN=0.
void TstTidesetWiFiE2e::fillApplyPage(CWindowRig& rig, bool bNoPassword)
{
    Ui::Tideset& ui = rig.ui();
    ui.edtWifiCfgSSID->setText("NEWNET");
    ui.chbxWiFiCfgPasswordNone->setChecked(bNoPassword);
    if (!bNoPassword)
        ui.edtWiFiCfgPassword->setText("abcdefgh");
    ui.cbbxWifiCfgChannel->setCurrentIndex(0);
    ui.edtWifiCfgIPAddress->setText("192.168.4.1");
    ui.edtWifiCfgSubnetMask->setText("255.255.255.0");
    ui.edtWiFiCfgPort->setText("3000");
}

void TstTidesetWiFiE2e::queryFillsThePage()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    // The job may not have begun when waitForJobEnd returned, so the name on the label is what
    // proves that the query's answers arrived.
    QTRY_COMPARE_WITH_TIMEOUT(ui.lblWiFiStatusSSIDValue->text(), QString("SIMAIS-0001"), 10000);

    // Enter until the module answers, the nine queries in order, then the leave.
    const std::vector<std::string> vLines = rig.linesFrom(0);
    const auto itEnter = std::find(vLines.begin(), vLines.end(), kEnter);
    QVERIFY(itEnter != vLines.end());
    QCOMPARE(atCommands(std::vector<std::string>(itEnter, vLines.end())), kQueries);
    QVERIFY(waitForLeave(rig, static_cast<size_t>(itEnter - vLines.begin())));
    // Counted after the leave has arrived, as the baseline for the check at the end that no
    // further enter follows.
    const int iEnters = rig.countLines(0, "$PDBG,163,1");

    rig.win().updateCurPageDisp(Tideset::PAGE_WIFI);
    QVERIFY(!ui.btnMMWiFi->isHidden());
    QVERIFY(!ui.wgHomeWiFi->isHidden());
    QCOMPARE(ui.lblHomeWiFiModeValue->text(), QString("Access Point"));
    QCOMPARE(ui.lblHomeWiFiFirmwareVerValue->text(), QString("WM-1.0.3-SIM"));
    QVERIFY(ui.chbxWiFiEnable->isChecked());
    QVERIFY(ui.rdbWiFiAcessPoint->isChecked());
    QVERIFY(ui.rdbWiFiAcessPoint->isEnabled());
    QVERIFY(ui.wgWifiConfiguration->isEnabled());
    QCOMPARE(ui.edtWifiCfgSSID->text(), QString("SIMAIS-0001"));
    QCOMPARE(ui.lblWiFiStatusIPAddrValue->text(), QString("192.168.4.1 : 2000"));
    QCOMPARE(ui.lblWiFiStatusSubnetValue->text(), QString("255.255.255.0"));
    QCOMPARE(ui.lblWiFiStatusChannelValue->text(), QString("Auto Select"));
    // With no security in use the page shows None, and the field stays empty and disabled even
    // though AT+PSK was asked and answered.
    QVERIFY(ui.chbxWiFiCfgPasswordNone->isChecked());
    QVERIFY(ui.edtWiFiCfgPassword->text().isEmpty());
    QVERIFY(!ui.edtWiFiCfgPassword->isEnabled());

    // The PSK answer reached the log masked.
    const QString strLog = QString::fromStdString(rig.win().logBuffer());
    // Finding the command first shows that the exchange was logged at all; without that, the
    // missing key would prove nothing.
    QVERIFY(strLog.contains("AT+PSK"));
    QVERIFY(!strLog.contains(kSimKey));
    QVERIFY(!ui.txbwSerialRx->toPlainText().contains(kSimKey));
    VERIFY_SCREENSHOT(&rig.win(), "e2e", "WiFiPage");

    // Once left, the module is not entered again by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim().inWiFiMode(), 10000);
    QTest::qWait(2500);
    QCOMPARE(rig.countLines(0, "$PDBG,163,1"), iEnters);
    QVERIFY(rig.boxes().empty());
}

void TstTidesetWiFiE2e::inputFailures_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("SSID empty") << "ssid" << "" << "The wireless network must have a name(SSID).";
    QTest::newRow("password empty") << "password" << "" << "Invalid password format.";
    QTest::newRow("password abc") << "password" << "abc"
                                  << "Invalid password format. Password between 8 and 63 alpha-numeric characters is allowed.";
    QTest::newRow("IP 192.168.4.") << "ip" << "192.168.4." << "Invalid IP address.";
    QTest::newRow("mask 256.0.0.0") << "mask" << "256.0.0.0" << "Invalid subnetMask.";
    QTest::newRow("port 2999") << "port" << "2999" << "Invalid port value.";
    // All five fields are bad in this row, yet the name's message is expected, which fixes the
    // name as the first check and one box as the limit.
    QTest::newRow("first failure wins") << "all" << "" << "The wireless network must have a name(SSID).";
}

void TstTidesetWiFiE2e::inputFailures()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    // The password is switched on here, because the password rows need its check to run.
    fillApplyPage(rig, false);
    if (field == "ssid" || field == "all")
        ui.edtWifiCfgSSID->setText(value);
    if (field == "password" || field == "all")
        ui.edtWiFiCfgPassword->setText(value);
    // The value column is empty in the "all" row, so the address, mask and port get bad values of
    // their own here and below.
    if (field == "ip" || field == "all")
        ui.edtWifiCfgIPAddress->setText(field == "all" ? "256.1.1." : value);
    if (field == "mask" || field == "all")
        ui.edtWifiCfgSubnetMask->setText(field == "all" ? "256.0.0.0" : value);
    if (field == "port" || field == "all")
        ui.edtWiFiCfgPort->setText(field == "all" ? "1" : value);

    rig.clearBoxes();
    // The count of lines received so far serves as a bookmark: later searches start from it and
    // see nothing from earlier tests.
    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiCfgApply->click();
    // The box must be recorded by the time click() returns. The size is compared first because
    // QCOMPARE leaves the function on failure, which keeps boxes()[0] from being read on an empty
    // list.
    QCOMPARE(int(rig.boxes().size()), 1);
    QCOMPARE(rig.boxes()[0].eKind, MSG_BOX_INFORMATION);
    QCOMPARE(rig.boxes()[0].strTitle, QString("WiFi Configuration"));
    QCOMPARE(rig.boxes()[0].strText, message);
    QCOMPARE(rig.win().wifiState(), WIFI_CFG_IDLE);
    QVERIFY(!ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    // Two ticks later still nothing went out.
    QTest::qWait(2200);
    QCOMPARE(rig.countLines(uFrom, "$PDBG,163,1"), 0);
    rig.clearBoxes();
}

void TstTidesetWiFiE2e::apply_data()
{
    QTest::addColumn<bool>("mergeApply");
    QTest::addColumn<bool>("noPassword");
    QTest::newRow("apply") << false << false;
    QTest::newRow("apply answered in one write") << true << false;
    QTest::newRow("None checked") << false << true;
}

void TstTidesetWiFiE2e::apply()
{
    QFETCH(bool, mergeApply);
    QFETCH(bool, noPassword);
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    // The faults are read, changed in one field and written back, so other faults stay as they
    // were. Since each row writes the flag, the third row also clears what the second one set.
    Sim::SSimFaults oFaults = rig.sim().faults();
    oFaults.bMergeApplyAnswer = mergeApply;
    rig.sim().setFaults(oFaults);
    rig.win().updateCurPageDisp(Tideset::PAGE_WIFI);
    fillApplyPage(rig, noPassword);

    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiCfgApply->click();
    QVERIFY(rig.boxes().empty());
    // Checked right after the click with no waiting: the panel and the locked page buttons must
    // come from the click itself, before the tick sends anything.
    QVERIFY(ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    QVERIFY(!ui.wgWiFiStatus->isVisibleTo(ui.tabMainWiFi));
    // The casts give the braced list one element type, without which the loop could not deduce it.
    for (QWidget* poButton : {static_cast<QWidget*>(ui.btnMMHome), static_cast<QWidget*>(ui.btnMMConfiguration),
                              static_cast<QWidget*>(ui.btnMMGPSStatus), static_cast<QWidget*>(ui.btnMMDiagnostics)})
        QVERIFY(!poButton->isEnabled());

    QVERIFY(waitForJobEnd(rig));
    const std::vector<std::string> vLines = rig.linesFrom(uFrom);
    QVERIFY(std::find(vLines.begin(), vLines.end(), kEnter) != vLines.end());
    // AT+WAPPLY closes the list, after the settings it applies. With None checked, one security
    // command replaces the pair of mode and key, and no AT+PSK= goes out.
    std::vector<std::string> vSet = {"AT+APSSID=NEWNET\n", "AT+APCHAN=0\n", "AT+SYSIPSET=192.168.4.1,255.255.255.0\n",
                                     "AT+TCPPORT=3000\n"};
    if (noPassword)
        vSet.push_back("AT+SECMODE=NONE\n");
    else
        vSet.insert(vSet.end(), {"AT+SECMODE=WPA2-PSK\n", "AT+PSK=2,abcdefgh\n"});
    vSet.push_back("AT+WAPPLY\n");
    // Comparing the complete list also proves the absence of extra commands: the settings go out
    // once, and the nine queries follow once.
    QCOMPARE(atCommands(vLines), joined(vSet, kQueries));
    QVERIFY(waitForLeave(rig, uFrom));

    // The read-back fills these labels, so NEWNET here means that the module took the name, not
    // just that the page kept what was typed.
    QCOMPARE(ui.lblWiFiStatusSSIDValue->text(), QString("NEWNET"));
    QCOMPARE(ui.lblWiFiStatusChannelValue->text(), QString("Auto Select"));
    QCOMPARE(ui.edtWiFiCfgPort->text(), QString("3000"));
    QCOMPARE(ui.chbxWiFiCfgPasswordNone->isChecked(), noPassword);
    QVERIFY(ui.btnMMHome->isEnabled());
    QVERIFY(rig.boxes().empty());
}

void TstTidesetWiFiE2e::modeChange_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("client");
    QTest::addColumn<QStringList>("commands");
    // Switching off sends no AT+OPMODE and clears both DHCP switches. The client column has no
    // effect in this row.
    QTest::newRow("Enable off") << false << false
                                << QStringList{"AT+WLANEN=0\n", "AT+DHCPCEN=0\n", "AT+DHCPDEN=0\n", "AT+SYSAPPLY\n",
                                               "AT+WAPPLY\n"};
    // As a client the module gets DHCPCEN=1 and DHCPDEN=0; the access point row swaps the two.
    // That row stands last, so the shared module ends in access point mode for the tests that
    // follow.
    QTest::newRow("on, client") << true << true
                                << QStringList{"AT+WLANEN=1\n", "AT+DHCPCEN=1\n", "AT+DHCPDEN=0\n", "AT+OPMODE=1\n",
                                               "AT+SYSAPPLY\n", "AT+WAPPLY\n"};
    QTest::newRow("on, access point") << true << false
                                      << QStringList{"AT+WLANEN=1\n", "AT+DHCPCEN=0\n", "AT+DHCPDEN=1\n",
                                                     "AT+OPMODE=0\n", "AT+SYSAPPLY\n", "AT+WAPPLY\n"};
}

void TstTidesetWiFiE2e::modeChange()
{
    QFETCH(bool, enable);
    QFETCH(bool, client);
    QFETCH(QStringList, commands);
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    ui.chbxWiFiEnable->setChecked(enable);
    // With Wi-Fi off the radio buttons are left alone here and not compared below.
    if (enable)
        (client ? ui.rdbWiFiClient : ui.rdbWiFiAcessPoint)->setChecked(true);

    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiModeProgramDev->click();
    QVERIFY(ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    QVERIFY(waitForJobEnd(rig));
    std::vector<std::string> vExpected;
    for (const QString& strCommand : commands)
        vExpected.push_back(strCommand.toStdString());
    QCOMPARE(atCommands(rig.linesFrom(uFrom)), joined(vExpected, kQueries));
    QCOMPARE(ui.chbxWiFiEnable->isChecked(), enable);
    if (enable)
        QCOMPARE(ui.rdbWiFiClient->isChecked(), client);
    QVERIFY(rig.boxes().empty());
}

void TstTidesetWiFiE2e::factoryReset()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    // The name that apply left on the module. Without it, the factory name at the end could simply
    // be the old value.
    QCOMPARE(ui.lblWiFiStatusSSIDValue->text(), QString("NEWNET"));

    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiModeFactoryReset->click();
    QVERIFY(ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    // Allows more time than the default, because the reset and the query are two separate visits
    // to the module.
    QVERIFY(waitForJobEnd(rig, 40000));

    const std::vector<std::string> vLines = rig.linesFrom(uFrom);
    QCOMPARE(atCommands(vLines), joined({"AT+FACTDEF\n", "AT+APPLY\n"}, kQueries));
    // Left after the reset, entered again for the query, left again.
    const auto itApply = std::find(vLines.begin(), vLines.end(), std::string("AT+APPLY\n"));
    // Each search starts where the previous one stopped, so the sentences must come in the order
    // reset, leave, enter. A leave sent before AT+APPLY would not count.
    const auto itLeave = std::find(itApply, vLines.end(), kLeave);
    QVERIFY(itLeave != vLines.end());
    QVERIFY(std::find(itLeave, vLines.end(), kEnter) != vLines.end());
    QCOMPARE(ui.lblWiFiStatusSSIDValue->text(), QString("SIMAIS-0001"));
    QVERIFY(rig.boxes().empty());
}

void TstTidesetWiFiE2e::requestDuringRunningJob()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    // A query without waiting panel, the page buttons still there.
    rig.win().requestWiFiQuery();
    // The click has to land while the query is running, not while it is merely armed; otherwise
    // the restart would not be tested.
    QTRY_VERIFY_WITH_TIMEOUT(rig.win().wifiState() == WIFI_CFG_RUN, 15000);
    fillApplyPage(rig, false);
    ui.edtWifiCfgSSID->setText("LATENET");
    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiCfgApply->click();
    // The click itself puts the procedure back to its start and step 0, dropping the rest of the
    // running query.
    QCOMPARE(rig.win().wifiState(), WIFI_CFG_START);
    QCOMPARE(rig.win().wifiSubStep(), 0);
    QVERIFY(waitForJobEnd(rig));
    // Lines of the interrupted query may still arrive after the bookmark, so one exact command is
    // counted here instead of comparing the full list.
    QCOMPARE(rig.countLines(uFrom, "AT+APSSID=LATENET\n"), 1);
    QCOMPARE(ui.lblWiFiStatusSSIDValue->text(), QString("LATENET"));
}

void TstTidesetWiFiE2e::refusedQueryStillCompletes()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    Sim::SSimFaults oFaults = rig.sim().faults();
    oFaults.setErrCommands = {"AT+PSK"};
    rig.sim().setFaults(oFaults);
    Sim::SSimWiFiSettings oWiFi = rig.sim().wifiSettings();
    // A name the page has not shown before. If the refused AT+PSK had kept the page from being
    // filled, the old name would still stand there.
    oWiFi.strSsid = "REFUSEPSK";
    rig.sim().setWiFiSettings(oWiFi);

    const size_t uFrom = rig.sim().receivedCount();
    rig.win().requestWiFiQuery();
    // Settled by the refusal: no 60 s time-out, the page filled, no box for a query.
    QVERIFY(waitForJobEnd(rig, 30000));
    QVERIFY(waitForLeave(rig, uFrom));
    QCOMPARE(atCommands(rig.linesFrom(uFrom)), kQueries);
    // One enter for the whole job: the refusal is settled within the same visit, with no time-out
    // and no second attempt.
    QCOMPARE(rig.countLines(uFrom, "$PDBG,163,1"), 1);
    QCOMPARE(ui.lblWiFiStatusSSIDValue->text(), QString("REFUSEPSK"));
    QVERIFY(rig.boxes().empty());
    // The rig is shared, so the refusal has to be lifted or the following tests would meet it too.
    oFaults.setErrCommands.clear();
    rig.sim().setFaults(oFaults);
}

void TstTidesetWiFiE2e::refusedSetCommandGivesTheBox()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QVERIFY(waitForJobEnd(rig));
    Sim::SSimFaults oFaults = rig.sim().faults();
    oFaults.setErrCommands = {"AT+APSSID"};
    rig.sim().setFaults(oFaults);
    fillApplyPage(rig, false);
    ui.edtWifiCfgSSID->setText("REFUSED");

    const size_t uFrom = rig.sim().receivedCount();
    ui.btnWiFiCfgApply->click();
    QVERIFY(waitForJobEnd(rig, 30000));
    // The box may come shortly after the procedure turns idle, hence a wait instead of a direct
    // comparison.
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.boxes().size()), 1, 5000);
    QCOMPARE(rig.boxes()[0].strTitle, QString("WiFi Configuration"));
    // The box names the command without its value. With AT+PSK as the refused command, a value in
    // the text would put the key on screen.
    QCOMPARE(rig.boxes()[0].strText, QString("The Wi-Fi module refused: AT+APSSID"));
    // The other settings went out, then the query read the module back.
    QCOMPARE(rig.countLines(uFrom, "AT+WAPPLY\n"), 1);
    QCOMPARE(rig.countLines(uFrom, "AT+VER\n"), 1);
    QVERIFY(ui.lblWiFiStatusSSIDValue->text() != QString("REFUSED"));
    oFaults.setErrCommands.clear();
    rig.sim().setFaults(oFaults);
    rig.clearBoxes();
}

void TstTidesetWiFiE2e::keyNeverInLogBoxOrFile()
{
    CWindowRig& rig = *poRig;
    // The last Apply sent the key "abcdefgh"; the module's factory key was read too.
    rig.setSavePath("wifi-log.txt");
    rig.ui().btnSaveToFile->click();
    QFile oSaved("wifi-log.txt");
    QVERIFY(oSaved.open(QIODevice::ReadOnly));
    const QByteArray oFile = oSaved.readAll();
    // Proves that the saved file holds the key exchange, so the searches below do not pass on an
    // empty or unrelated file.
    QVERIFY(oFile.contains("AT+PSK"));
    const QString strLogger = TestLog::text();
    QVERIFY(!strLogger.isEmpty());
    // One key was typed and sent, the other was read from the module, so both directions are
    // covered.
    for (const char* pKey : {"abcdefgh", kSimKey}) {
        QVERIFY2(!oFile.contains(pKey), pKey);
        QVERIFY2(!rig.ui().txbwSerialRx->toPlainText().contains(pKey), pKey);
        QVERIFY2(!strLogger.contains(pKey), pKey);
        for (const SShownBox& oBox : rig.boxes())
            QVERIFY2(!oBox.strText.contains(pKey), pKey);
    }
}

void TstTidesetWiFiE2e::silentLeaveStopsAfterThreeTicks()
{
    CWindowRig& rig = *poRig;
    QVERIFY(waitForJobEnd(rig));
    CAisSentenceHandle& oHandle = rig.win().commManage()->getDeviceComm()->getSentenceHandle();
    QTRY_COMPARE_WITH_TIMEOUT(oHandle.getWiFiMode(), WIFI_SYS_MODE_NORMAL, 10000);
    // No ordinary line may set the flag back meanwhile.
    rig.sim().setStreaming(false, false, 0);
    // Gives lines already under way time to be handled before the flag is set by hand; a late
    // ordinary line could otherwise clear it and end the test early.
    QTest::qWait(1500);
    // The flag says configuration mode, but the device is out of it and answers no leave.
    const size_t uFrom = rig.sim().receivedCount();
    oHandle.setWiFiMode(WIFI_SYS_MODE_CONFIG);
    QTRY_COMPARE_WITH_TIMEOUT(oHandle.getWiFiMode(), WIFI_SYS_MODE_NORMAL, 15000);
    // The leave is repeated once per tick up to the limit, then the flag is dropped without an
    // answer. The second count after 2.2 s shows that sending has really stopped.
    QCOMPARE(rig.countLines(uFrom, "$PDBG,163,0"), Tideset::WIFI_SILENT_LEAVE_TICKS);
    QTest::qWait(2200);
    QCOMPARE(rig.countLines(uFrom, "$PDBG,163,0"), Tideset::WIFI_SILENT_LEAVE_TICKS);
    QCOMPARE(rig.win().wifiState(), WIFI_CFG_IDLE);
    rig.sim().setStreaming(true, true, 3000);
}

void TstTidesetWiFiE2e::wpa2ShowsTheKeyMasked()
{
    Sim::SSimOptions o = Sim::QuietSimOptions();
    o.oWiFi.strSecMode = "WPA2-PSK";
    CWindowRig rig(o);
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    QVERIFY(waitForJobEnd(rig));
    Ui::Tideset& ui = rig.ui();
    QTRY_COMPARE_WITH_TIMEOUT(ui.lblWiFiStatusSSIDValue->text(), QString("SIMAIS-0001"), 10000);
    QVERIFY(!ui.chbxWiFiCfgPasswordNone->isChecked());
    QVERIFY(ui.edtWiFiCfgPassword->isEnabled());
    // The field holds the real key, and only its echo mode hides it. The log must therefore do its
    // own masking.
    QCOMPARE(ui.edtWiFiCfgPassword->text(), QString(kSimKey));
    QCOMPARE(ui.edtWiFiCfgPassword->echoMode(), QLineEdit::Password);
    QVERIFY(!QString::fromStdString(rig.win().logBuffer()).contains(kSimKey));
}

void TstTidesetWiFiE2e::silentModuleGivesUp()
{
    Sim::SSimOptions o = Sim::QuietSimOptions();
    o.oFaults.bSilentAfterEnter = true;
    CWindowRig rig(o);
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    Ui::Tideset& ui = rig.ui();
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(0, "$PDBG,163,1") >= 1, 10000);
    QVERIFY(rig.win().isWiFiJobRunning());

    // While the job runs, the Diagnostics page's queries wait: their replies would be
    // taken as the module's messages.
    rig.win().updateCurPageDisp(Tideset::PAGE_DIAGNOSTICS);
    const size_t uDiag = rig.sim().receivedCount();
    ui.btnDiagRefresh->click();
    // Two more enters show that ticks have passed since Refresh was clicked, so the zero counts
    // below mean held back and not merely late.
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uDiag, "$PDBG,163,1") >= 2, 10000);
    QCOMPARE(rig.countLines(uDiag, "$PZEK,Q,CFG,8117"), 0);
    QCOMPARE(rig.countLines(uDiag, "$PTST"), 0);

    fillApplyPage(rig, false);
    ui.btnWiFiCfgApply->click();
    QVERIFY(ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    // The request is armed, not yet running: the tick sends the Refresh query that waited
    // before the new job enters the module.
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uDiag, "$PTST,,,,,16") == 1, 10000);

    // The enter sentence goes out on every tick.
    size_t uFrom = rig.sim().receivedCount();
    // Two enters with no leave between them: until the time-out, the procedure simply repeats the
    // enter.
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PDBG,163,1") >= 2, 10000);
    QCOMPARE(rig.countLines(uFrom, "$PDBG,163,0"), 0);

    // Start + 60 s: a leave, and a new query enters again; the panel stays.
    uFrom = rig.sim().receivedCount();
    // Moves the clock forward by the whole time-out instead of waiting a minute; the next tick
    // then finds the job overdue.
    CWindowRig::advanceClock(Tideset::WIFI_TIMEOUT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PDBG,163,0") >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PDBG,163,1") >= 1, 10000);
    // The job that timed out was an Apply. It is replaced by a query and not repeated, and no box
    // appears yet.
    QCOMPARE(rig.win().wifiType(), WIFI_CFG_TYPE_QUERY);
    QVERIFY(ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    QVERIFY(rig.boxes().empty());

    // Start + 120 s: the second silent time-out gives up.
    uFrom = rig.sim().receivedCount();
    CWindowRig::advanceClock(Tideset::WIFI_TIMEOUT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(int(rig.boxes().size()), 1, 10000);
    QCOMPARE(rig.boxes()[0].strTitle, QString("WiFi Configuration"));
    QCOMPARE(rig.boxes()[0].strText, QString("The Wi-Fi module does not answer."));
    QCOMPARE(rig.win().wifiState(), WIFI_CFG_IDLE);
    QVERIFY(!ui.wgWiFiCfgWaiting->isVisibleTo(ui.tabMainWiFi));
    QVERIFY(ui.btnMMHome->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PDBG,163,0") >= 1, 10000);
    // The page's short query resumes.
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PZEK,Q,CFG,8117") >= 1, 10000);
    // No more enters after giving up.
    const int iEnters = rig.countLines(0, "$PDBG,163,1");
    QTest::qWait(2500);
    QCOMPARE(rig.countLines(0, "$PDBG,163,1"), iEnters);
    QCOMPARE(int(rig.boxes().size()), 1);

    // The next identification starts again with a query.
    ui.btnCommConnt->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui.btnCommConnt->isEnabled() && !ui.btnCommConnt->isChecked(), 15000);
    QVERIFY(rig.connectAndIdentify());
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(0, "$PDBG,163,1") > iEnters, 10000);
    QCOMPARE(rig.win().wifiType(), WIFI_CFG_TYPE_QUERY);
}

QTEST_MAIN(TstTidesetWiFiE2e)
#include "tst_tideset_wifi_e2e.moc"
