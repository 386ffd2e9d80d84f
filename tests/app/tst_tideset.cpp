// The main window end to end against the simulated transponder: start without a device,
// connect and detect, disconnect, unplug, the profile's rate and debug mode, and shutdown
// with an open link.

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSpinBox>
#include <QTextBrowser>
#include <QtTest>

#include <chrono>
#include <mutex>

#include "Screenshot.h"
#include "foundation/SysConfig.h"
#include "WindowRig.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

namespace {

// Drives the main window through CWindowRig, which pairs it with a simulated transponder, and
// checks both ends: what the widgets show and which lines the simulator received. Each test builds
// and starts a rig of its own, acts mostly through clicks and then polls, because the link is
// worked by a worker while a click returns at once. Folder listings taken before and after a run
// show whether files were left behind. A profile has to be written before the rig starts, and is
// removed after each test.
QStringList folderEntries(const QString& strPath)
{
    return QDir(strPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void writeProfile(const QString& strText)
{
    // The path follows the folder override set in initTestCase. The file is closed, and so
    // flushed, when this helper returns.
    QFile oFile(SysConfig::GetProfileIniUrl());
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    oFile.write(strText.toUtf8());
}

// The lines from index uFrom on.
std::vector<std::string> linesFrom(const std::vector<std::string>& v, size_t uFrom)
{
    // The start is capped at the size, so an index past the end gives an empty list instead of an
    // invalid iterator. With 8 lines, index 4 gives the last four and index 10 gives none.
    return std::vector<std::string>(v.begin() + std::min(uFrom, v.size()), v.end());
}

} // namespace

class TestTideset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startWithoutDevice();
    void connectAndDetect();
    void detectionRepeatsWithoutReportEnd();
    void missingPortReturnsToConnect();
    void disconnectAndConnectAgain();
    void unplugReturnsToConnect();
    void hangUpAndReplugKeepsTheLink();
    void profileRateOpensThePortAt9600();
    void debugModeOpensHomePanelsWithoutDevice();
    void shutdownWithOpenLink();

private:
    // Ends with a slash, so file names are appended to it directly.
    QString strAppFolder;
};

void TestTideset::initTestCase()
{
    strAppFolder = QDir::currentPath() + QStringLiteral("/appfolder/");
    // Created before any test lists the working directory, so the folder appears in the listings
    // before and after alike.
    QVERIFY(QDir().mkpath(strAppFolder));
    // From here on the profile is looked for in the test's own folder.
    SysConfig::SetAppPathOverride(strAppFolder);
}

void TestTideset::cleanup()
{
    // Runs after every test, failed ones included, so a profile never reaches the next test. Most
    // tests write none; remove then just returns false, which is ignored.
    QFile::remove(SysConfig::GetProfileIniUrl());
}

void TestTideset::startWithoutDevice()
{
    // Listed before the rig exists, so that whatever the run adds shows up as a difference at the
    // end.
    const QStringList lstBefore = folderEntries(QDir::currentPath());
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    Ui::Tideset& ui = rig.ui();

    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainHome);
    QVERIFY(ui.wgMainHome->isVisible());
    QVERIFY(ui.btnMMHome->isChecked());
    // The casts give the list a single element type. The object name in the message tells which
    // button failed.
    for (QAbstractButton* poButton : {static_cast<QAbstractButton*>(ui.btnMMConfiguration), static_cast<QAbstractButton*>(ui.btnMMGPSStatus),
                                      static_cast<QAbstractButton*>(ui.btnMMDiagnostics), static_cast<QAbstractButton*>(ui.btnMMOtherVessels),
                                      static_cast<QAbstractButton*>(ui.btnMMSerialData), static_cast<QAbstractButton*>(ui.btnMMWiFi)})
        QVERIFY2(!poButton->isChecked(), qPrintable(poButton->objectName()));
    QVERIFY(!ui.wgMainMenu->isEnabled());
    QVERIFY(ui.pushButton->isHidden());
    // The minimum and maximum equal the size, so the user cannot resize the window.
    QCOMPARE(rig.win().size(), QSize(1000, 720));
    QCOMPARE(rig.win().minimumSize(), QSize(1000, 720));
    QCOMPARE(rig.win().maximumSize(), QSize(1000, 720));
    QCOMPARE(ui.btnCommConnt->text(), QStringLiteral("Connect"));
    QCOMPARE(ui.lblConntStatus->text(), QStringLiteral("Click to connect the device!"));

    // The Home table: MMSI, name, call sign, range and bearing of the one shared model.
    QCOMPARE(ui.tbvwHomeOtherVessels->model(), ui.tbvwOtherVessels->model());
    // Collects the column numbers instead of a count, so the comparison also tells which columns
    // are shown: 5 of the 11 on Home, while the full table hides none.
    QList<int> lstShown;
    for (int iColumn = 0; iColumn < ui.tbvwHomeOtherVessels->model()->columnCount(); ++iColumn) {
        if (!ui.tbvwHomeOtherVessels->isColumnHidden(iColumn))
            lstShown << iColumn;
        QVERIFY(!ui.tbvwOtherVessels->isColumnHidden(iColumn));
    }
    QCOMPARE(lstShown, (QList<int>{0, 1, 2, 8, 9}));
    QCOMPARE(ui.tbvwOtherVessels->model()->columnCount(), 11);

    // A release on a Home panel opens nothing without a device.
    QCursor::setPos(ui.wgHomeConfiguration->mapToGlobal(ui.wgHomeConfiguration->rect().center()));
    QTest::mouseClick(ui.wgHomeConfiguration, Qt::LeftButton);
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainHome);

    // Ticks with no device write nothing anywhere.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(&rig.win(), "onTimerRefresh"));
    QTest::qWait(1500);   // an absence: give the worker and the timer time to misbehave
    QCOMPARE(rig.sim().receivedCount(), size_t(0));
    // The window goes before the file checks, so files written during its shutdown are caught as
    // well.
    rig.destroyWindow();
    QVERIFY(!QFile::exists(strAppFolder + QStringLiteral("profile.ini")));
    // A relative name, so this looks in the working directory; the next check looks in the
    // application folder.
    QVERIFY(!QFile::exists(QStringLiteral("comm.ini")));
    QVERIFY(!QFile::exists(strAppFolder + QStringLiteral("comm.ini")));
    QStringList lstAfter = folderEntries(QDir::currentPath());
    // The rig's link to the simulated port is its own and not a leftover of the program, so it is
    // taken out of both lists. Removing a name that is absent changes nothing.
    lstAfter.removeAll(rig.linkName());
    QStringList lstExpected = lstBefore;
    lstExpected.removeAll(rig.linkName());
    QCOMPARE(lstAfter, lstExpected);
    QVERIFY(folderEntries(strAppFolder).isEmpty());
}

void TestTideset::connectAndDetect()
{
    // When each line arrived, to see the pacing of the query (declared first: the simulator,
    // which calls the observer, goes before them).
    std::mutex oArrivalMutex;
    // Filled by the observer and read by the test, each time under the mutex.
    std::vector<std::chrono::steady_clock::time_point> vArrivals;
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    Ui::Tideset& ui = rig.ui();
    // Installed before the click on Connect, so the first line of the query is timed too.
    rig.sim().setLineObserver([&](const std::string&) {
        std::lock_guard<std::mutex> oLock(oArrivalMutex);
        vArrivals.push_back(std::chrono::steady_clock::now());
    });

    ui.btnCommConnt->click();
    // The text changes with the click itself, before the port is open. The button stays disabled
    // meanwhile, so a second click cannot interrupt the opening.
    QCOMPARE(ui.btnCommConnt->text(), QStringLiteral("Disconnect"));
    QVERIFY(!ui.btnCommConnt->isEnabled());
    QVERIFY(!rig.view().portSelector.isEnabled());
    QCOMPARE(ui.lblConntStatus->text(), QStringLiteral("Determining the AIS Device Type..."));
    QVERIFY(!rig.menuEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(rig.connectButtonReady(), kLongWaitMs);
    QVERIFY(!rig.view().portSelector.isEnabled());
    // No profile was written, so the default rate index 2 applies, and the port opens at 38400.
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim().lineBaudRate(), 38400, kLongWaitMs);

    QTRY_VERIFY_WITH_TIMEOUT(rig.received().size() >= 4, kLongWaitMs);
    const std::vector<std::string> vLines = rig.received();
    // Only the first four lines are compared, since more may have arrived by the time the list is
    // copied.
    QCOMPARE(std::vector<std::string>(vLines.begin(), vLines.begin() + 4), fullQuery());
    {
        std::lock_guard<std::mutex> oLock(oArrivalMutex);
        QVERIFY(vArrivals.size() >= 4);
        // Starts at 1 because each gap needs a predecessor: four lines give three gaps. Arrivals
        // at 0, 100 and 185 ms give gaps of 100 and 85, which pass; a gap of 79 fails.
        for (size_t i = 1; i < 4; ++i) {
            // The link paces its packages 100 ms apart; a little arrival jitter is allowed.
            const auto llGapMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(vArrivals[i] - vArrivals[i - 1]).count();
            QVERIFY2(llGapMs >= 80, qPrintable(QString::number(llGapMs)));
        }
    }

    // The menu opens only when detection has finished, so from here on the pages can be compared
    // with the simulator's data.
    QTRY_VERIFY_WITH_TIMEOUT(rig.menuEnabled(), kLongWaitMs);
    QCOMPARE(ui.lblConntStatus->text(), QString());
    for (QLabel* poLink : {ui.lblHomeConfigurationMore, ui.lblHomeDiagnosticsMore, ui.lblHomeGPSStatusMore,
                           ui.lblHomeOtherVesselsMore})
        QCOMPARE(poLink->text(), QStringLiteral("More..."));
    // The simulated device has no Wi-Fi, so both ways to the Wi-Fi page are hidden, not merely
    // disabled.
    QVERIFY(ui.btnMMWiFi->isHidden());
    QVERIFY(ui.wgHomeWiFi->isHidden());
    VERIFY_SCREENSHOT(&rig.win(), "e2e", "TidesetConnectedHome");

    ui.btnMMConfiguration->click();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainConfiguration);
    QVERIFY(ui.btnMMConfiguration->isChecked());
    QVERIFY(!ui.btnMMHome->isChecked());
    QCOMPARE(ui.edtCfgMmsi->text(), QStringLiteral("211555001"));
    QVERIFY(!ui.edtCfgMmsi->isEnabled());   // a programmed MMSI cannot be edited
    QCOMPARE(ui.edtCfgShipName->text(), QStringLiteral("MORNING TIDE"));
    QCOMPARE(ui.edtCfgCallSign->text(), QStringLiteral("DK7QX"));
    QCOMPARE(ui.spbxCfgVslDimA->value(), 8);
    QCOMPARE(ui.spbxCfgVslDimB->value(), 4);
    QCOMPARE(ui.spbxCfgVslDimC->value(), 2);
    QCOMPARE(ui.spbxCfgVslDimD->value(), 2);
    QCOMPARE(ui.cbbxCfgNmea1Output->currentText(), QStringLiteral("38400"));
    QCOMPARE(ui.cbbxCfgNmea1Input->currentText(), QStringLiteral("38400"));
    QCOMPARE(ui.cbbxCfgNmea2Output->currentText(), QStringLiteral("9600"));
    QCOMPARE(ui.cbbxCfgNmea2Input->currentText(), QStringLiteral("4800"));
    QCOMPARE(ui.cbbxCfgVesselType->currentText(), QStringLiteral("37 = Vessel-Pleasure craft"));

    // The advanced rows toggle: ALR on, GPS update 2, GPS mode 4 (above 500 m), DSC on.
    QVERIFY(!ui.lblCfgTransceiver->isVisible());
    // One button opens and closes the advanced rows. It is clicked again after the first picture,
    // so the second one shows the page with the rows closed.
    ui.btnCfgAdvancedConfDisp->click();
    QVERIFY(ui.lblCfgTransceiver->isVisible());
    QCOMPARE(ui.btnCfgAdvancedConfDisp->text(), QStringLiteral("Hide..."));
    QCOMPARE(ui.cbbxCfgAlrSentence->currentText(), QStringLiteral("ON"));
    QCOMPARE(ui.cbbxCfgGpsUpdateRate->currentIndex(), 2);
    QCOMPARE(ui.cbbxCfgGpsMode->currentText(), QStringLiteral("Altitude higher than 500m"));
    QCOMPARE(ui.cbbxCfgDscMonitoring->currentText(), QStringLiteral("ON"));
    VERIFY_SCREENSHOT(&rig.win(), "e2e", "TidesetConnectedConfigurationAdvanced");
    ui.btnCfgAdvancedConfDisp->click();
    QVERIFY(!ui.lblCfgTransceiver->isVisible());
    QCOMPARE(ui.btnCfgAdvancedConfDisp->text(), QStringLiteral("More..."));
    VERIFY_SCREENSHOT(&rig.win(), "e2e", "TidesetConnectedConfiguration");

    // Typed lower case appears in upper case at once.
    ui.edtCfgShipName->clear();
    QTest::keyClicks(ui.edtCfgShipName, "sea wolf");
    QCOMPARE(ui.edtCfgShipName->text(), QStringLiteral("SEA WOLF"));
    // The field is not cleared this time: the typed "x" is added to "DK7QX" and gives "DK7QXX".
    QTest::keyClicks(ui.edtCfgCallSign, "x");
    QCOMPARE(ui.edtCfgCallSign->text(), QStringLiteral("DK7QXX"));
}

void TestTideset::detectionRepeatsWithoutReportEnd()
{
    Sim::SSimOptions oOptions = noWiFiOptions(Sim::QuietSimOptions());
    // The simulator leaves out the end of its report, so the detection cannot finish and has to
    // ask again.
    oOptions.oFaults.bNoReportEnd = true;
    CWindowRig rig(oOptions);
    QVERIFY(rig.start());
    rig.ui().btnCommConnt->click();
    // Twice the four lines, five seconds apart, and the pages stay closed.
    QTRY_VERIFY_WITH_TIMEOUT(rig.received().size() >= 8, kLongWaitMs);
    // The expected list is the whole query twice: indexes 0 to 3 are the first round, 4 to 7 the
    // repeat.
    std::vector<std::string> vExpected = fullQuery();
    for (const std::string& s : fullQuery())
        vExpected.push_back(s);
    const std::vector<std::string> vLines = rig.received();
    QCOMPARE(std::vector<std::string>(vLines.begin(), vLines.begin() + 8), vExpected);
    QVERIFY(!rig.menuEnabled());
    // After two rounds the state is still detecting: the repeat neither gives up nor takes the
    // device as identified.
    QCOMPARE(rig.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING);
}

void TestTideset::missingPortReturnsToConnect()
{
    CWindowRig rig(noWiFiOptions());
    // The simulator runs, but the window is pointed at a path that does not exist, so opening the
    // port fails.
    QVERIFY(rig.start(true, QDir::currentPath() + QStringLiteral("/no-such-port")));
    rig.ui().btnCommConnt->click();
    // The click shows "Disconnect" before the failure is known; only the worker's result brings
    // "Connect" back, hence the polling that follows.
    QCOMPARE(rig.ui().btnCommConnt->text(), QStringLiteral("Disconnect"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.ui().btnCommConnt->text(), QStringLiteral("Connect"), kLongWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectButtonReady(), kLongWaitMs);
    // The button holds a checked state besides its text, and both must return or the next click
    // would start from the wrong side.
    QVERIFY(!rig.ui().btnCommConnt->isChecked());
    QVERIFY(rig.view().portSelector.isEnabled());
    QVERIFY(!rig.menuEnabled());
    QCOMPARE(rig.sim().receivedCount(), size_t(0));
}

void TestTideset::disconnectAndConnectAgain()
{
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    Ui::Tideset& ui = rig.ui();
    QVERIFY(rig.connectAndIdentify());
    // The simulator's stations fill both vessel tables (they share one model).
    QTRY_VERIFY_WITH_TIMEOUT(ui.tbvwHomeOtherVessels->model()->rowCount() > 0, kLongWaitMs);
    // Leaves Home first, so that the return to Home on disconnecting can be seen.
    ui.btnMMDiagnostics->click();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainDiagnostics);

    ui.btnCommConnt->click();
    // At once: Home and the menu closed, before the worker has released the link.
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainHome);
    QVERIFY(ui.btnMMHome->isChecked());
    QVERIFY(!rig.menuEnabled());
    QCOMPARE(ui.btnCommConnt->text(), QStringLiteral("Connect"));

    QTRY_VERIFY_WITH_TIMEOUT(rig.connectButtonReady(), kLongWaitMs);
    // The window shows "Connect" earlier than this. Only when no link is left does the count of
    // received lines taken below stand still.
    QTRY_COMPARE_WITH_TIMEOUT(rig.manage().getCommCount(), 0, kLongWaitMs);
    QVERIFY(rig.view().portSelector.isEnabled());
    QCOMPARE(ui.txbwSerialRx->toPlainText(), QString());
    QCOMPARE(ui.lblHomeShipName->text(), QString());
    // The old device's stations are gone from the tables too.
    QCOMPARE(ui.tbvwHomeOtherVessels->model()->rowCount(), 0);
    const size_t uCount = rig.sim().receivedCount();
    QTest::qWait(1500);   // an absence: nothing more reaches the port
    QCOMPARE(rig.sim().receivedCount(), uCount);

    // Connecting again repeats the detection.
    QVERIFY(rig.connectAndIdentify());
    // The simulator keeps the lines of the first connection, so they are skipped by the count
    // taken before reconnecting.
    const std::vector<std::string> vAgain = linesFrom(rig.received(), uCount);
    QVERIFY(vAgain.size() >= 4);
    QCOMPARE(std::vector<std::string>(vAgain.begin(), vAgain.begin() + 4), fullQuery());
}

void TestTideset::unplugReturnsToConnect()
{
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    // The time is only logged; the limit is that of the polling.
    QElapsedTimer oTimer;
    oTimer.start();
    rig.sim().unplug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.ui().btnCommConnt->text(), QStringLiteral("Connect"), kLongWaitMs);
    qInfo("\"Connect\" %lld ms after the unplug", oTimer.elapsed());
    // The text may change before the button can be used again, so its readiness is awaited
    // separately before the other controls are checked.
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectButtonReady(), kLongWaitMs);
    QVERIFY(!rig.ui().btnCommConnt->isChecked());
    QVERIFY(!rig.menuEnabled());
    QVERIFY(rig.view().portSelector.isEnabled());
    QCOMPARE(rig.ui().tbwgMain->currentWidget(), rig.ui().tabMainHome);
    // No half state: the Home panels show nothing of the lost device.
    QCOMPARE(rig.ui().lblHomeShipName->text(), QString());
    QCOMPARE(rig.ui().lblHomeMmsi->text(), QString());
    QCOMPARE(rig.ui().lblHomeProductSNValue->text(), QString());
}

void TestTideset::hangUpAndReplugKeepsTheLink()
{
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());
    // Remembered before the hang-up, so that a report sent afterwards can be told from the earlier
    // ones.
    const int iReports = rig.sim().reportsSent();
    QVERIFY(rig.sim().hangUpAndReplug());

    // The released link is re-created: "Disconnect" stays, and the device is identified again.
    bool bLostTheLink = false;
    // The condition also watches the button on each poll: a short fall back to "Connect" would be
    // over by the end of the wait, so it is kept in a flag.
    const bool bIdentifiedAgain = QTest::qWaitFor(
        [&] {
            if (rig.ui().btnCommConnt->text() != QStringLiteral("Disconnect") || !rig.ui().btnCommConnt->isChecked())
                bLostTheLink = true;
            // State and menu may still be those of the first identification just after the
            // hang-up, so the report count must have risen as well.
            return rig.sim().reportsSent() > iReports && rig.menuEnabled()
                   && rig.handle().getDevDetectState() == COMM_KELV_DEV_IDENTIFIED;
        },
        kLongWaitMs);
    QVERIFY(!bLostTheLink);
    // The message gives the three parts of the condition, which shows what was missing when the
    // wait ran out.
    QVERIFY2(bIdentifiedAgain, qPrintable(QStringLiteral("state %1, reports %2, menu %3")
                                               .arg(int(rig.handle().getDevDetectState()))
                                               .arg(rig.sim().reportsSent() - iReports)
                                               .arg(rig.menuEnabled())));
    QCOMPARE(rig.handle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED);
    QVERIFY(rig.ui().btnCommConnt->isChecked());
    QVERIFY(!rig.view().portSelector.isEnabled());
}

void TestTideset::profileRateOpensThePortAt9600()
{
    // Written before the rig starts, because the window takes its settings at the start.
    writeProfile(QStringLiteral("[Env_Setting]\nDefaultBaudRate=4\n"));
    CWindowRig rig(noWiFiOptions(Sim::QuietSimOptions()));
    QVERIFY(rig.start());
    // Checked apart from the line rate, so a failure tells whether reading the profile or opening
    // the port went wrong. Index 4 stands for 9600.
    QCOMPARE(rig.win().envSetting().iDefaultBaudRate, 4);
    rig.ui().btnCommConnt->click();
    QTRY_VERIFY_WITH_TIMEOUT(rig.connectButtonReady(), kLongWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim().lineBaudRate(), 9600, kLongWaitMs);
}

void TestTideset::debugModeOpensHomePanelsWithoutDevice()
{
    writeProfile(QStringLiteral("[Env_Setting]\nDebugMode=true\n"));
    CWindowRig rig(noWiFiOptions(Sim::QuietSimOptions()));
    QVERIFY(rig.start());
    Ui::Tideset& ui = rig.ui();
    QVERIFY(rig.win().envSetting().bDebugMode);
    // Debug mode alone does not open the menu; the click on a Home panel below does.
    QVERIFY(!rig.menuEnabled());

    // The same kind of click does nothing in startWithoutDevice; the debug mode from the profile
    // makes the difference.
    QCursor::setPos(ui.wgHomeDiagnostics->mapToGlobal(ui.wgHomeDiagnostics->rect().center()));
    QTest::mouseClick(ui.wgHomeDiagnostics, Qt::LeftButton);
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainDiagnostics);
    QVERIFY(ui.btnMMDiagnostics->isChecked());
    QVERIFY(rig.menuEnabled());
    // Every tick still runs the displays without a device.
    QVERIFY(QMetaObject::invokeMethod(&rig.win(), "onTimerRefresh"));
    // The pages are open, yet no query or other line has gone to the simulated device.
    QCOMPARE(rig.sim().receivedCount(), size_t(0));
}

void TestTideset::shutdownWithOpenLink()
{
    const QStringList lstBefore = folderEntries(QDir::currentPath());
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start());
    QVERIFY(rig.connectAndIdentify());

    rig.ui().btnWinCtrlClose->click();
    // Closing hides the window, but the object and its link live on until destroyWindow, which is
    // the part timed below.
    QVERIFY(!rig.win().isVisible());
    QElapsedTimer oTimer;
    oTimer.start();
    rig.destroyWindow();
    const qint64 llMs = oTimer.elapsed();
    qInfo("shutdown with an open link took %lld ms", llMs);
    // The worker still holds an open link at this point, so the limit of two seconds fails a
    // shutdown that waits too long for it.
    QVERIFY2(llMs < 2000, qPrintable(QString::number(llMs)));

    // Counted after the window is gone, so lines sent while closing do not matter, only later
    // ones.
    const size_t uCount = rig.sim().receivedCount();
    QTest::qWait(1500);   // an absence: nothing more reaches the port
    QCOMPARE(rig.sim().receivedCount(), uCount);

    // The same comparison as in the start without a device, now after a full session: identifying
    // a device and closing with the link open must leave no file either.
    QStringList lstAfter = folderEntries(QDir::currentPath());
    lstAfter.removeAll(rig.linkName());
    QStringList lstExpected = lstBefore;
    lstExpected.removeAll(rig.linkName());
    QCOMPARE(lstAfter, lstExpected);
    QVERIFY(folderEntries(strAppFolder).isEmpty());
}

QTEST_MAIN(TestTideset)
#include "tst_tideset.moc"
