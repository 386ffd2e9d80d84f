// The main window's rules, with the clocks stepped by hand: the page menu for each
// detection state, the query and refresh timing, the profile, the message boxes through
// the prompt seam, Help and About.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>
#include <QtTest>

#include <algorithm>

#include "app/WallClock.h"
#include "app/dialogs/CAboutForm.h"
#include "foundation/SysConfig.h"
#include "WindowRig.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

namespace {

// Both clocks stand still unless a test moves them. The wall clock, in seconds, drives the query
// interval, and the millisecond clock drives the wait before a report is shown. Their values carry
// over from test to test, so the tests step from the current value and don't expect the starting
// one. The wall clock starts far from 0 because lastQueryTime() uses 0 for no query pending.
time_t tFakeWall = 1700000000;
qint64 llFakeMs = 500000;
time_t fakeWall()
{
    return tFakeWall;
}
qint64 fakeMs()
{
    return llFakeMs;
}

// Counts whole lines, checksum and line end included. The cast gives QCOMPARE the same type on
// both sides, which it requires.
size_t countLine(const std::vector<std::string>& v, const std::string& strLine)
{
    return size_t(std::count(v.begin(), v.end(), strLine));
}

// Runs the refresh slot at once, by name, as the window's timer would. The result is false when no
// such slot can be called, so a renamed slot fails the test instead of passing unnoticed. The real
// timer may tick in between, which does no harm while the clocks stand still.
bool tick(Tideset& win)
{
    return QMetaObject::invokeMethod(&win, "onTimerRefresh");
}

// One call of the message box hook with all its arguments, kept so that a test can check the
// buttons as well as the texts.
struct SBox
{
    MSG_BOX_S eKind;
    QString strTitle;
    QString strText;
    int iButton0;
    int iButton1;
    int iDefault;
};

} // namespace

// Receives what the window hands to the desktop services for "file" URLs.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> lstUrls;

public slots:
    // QDesktopServices calls the handler by its name with a QUrl, so this has to stay a slot with
    // this signature.
    void openUrl(const QUrl& oUrl) { lstUrls << oUrl; }
};

// Qt Test runs the slots in the order of declaration, and init() and cleanup() around every data
// row. The order matters for the clocks, which go on from one test to the next.
class TestTidesetRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageMenuFollowsDetectionState_data();
    void pageMenuFollowsDetectionState();
    void configurationRefreshWaits2000Ms();
    void diagnosticsShortQueryAndRefreshButton();
    void fullQueryEvery5sWhileDetecting();
    void profileSettings_data();
    void profileSettings();
    void messageKeys_data();
    void messageKeys();
    void boxesGoThroughThePromptSeam();
    void helpOpensTheManual_data();
    void helpOpensTheManual();
    void aboutIsModal();
    void vesselTableWidths();
    void dragOnlyWithTheLeftButtonAlone_data();
    void dragOnlyWithTheLeftButtonAlone();

private:
    // Ends with a slash, since file names are appended to it directly.
    QString strAppFolder;
};

void TestTidesetRules::initTestCase()
{
    strAppFolder = QDir::currentPath() + QStringLiteral("/appfolder/");
    QVERIFY(QDir().mkpath(strAppFolder));
    // Both sources are in place before the first window is built, so no window ever sees the real
    // time.
    WallClock::setSource(fakeWall);
    CWindowRig::setClockBase(fakeMs);
}

void TestTidesetRules::cleanupTestCase()
{
    WallClock::setSource(nullptr);
    CWindowRig::setClockBase(nullptr);
}

void TestTidesetRules::init()
{
    // Set again for each test because helpOpensTheManual() points the application folder
    // elsewhere.
    SysConfig::SetAppPathOverride(strAppFolder);
}

void TestTidesetRules::cleanup()
{
    // Without this the profile of one row would set the debug mode or rate of the next window.
    // Where no file exists the call just returns false.
    QFile::remove(strAppFolder + QStringLiteral("profile.ini"));
}

void TestTidesetRules::pageMenuFollowsDetectionState_data()
{
    QTest::addColumn<int>("iState");
    QTest::addColumn<int>("iWiFiModule");
    // Three states with two module values give six rows. Only module value 2 is expected to show
    // the Wi-Fi parts.
    for (int iState : {COMM_KELV_DEV_IDLE, COMM_KELV_DEV_IDENTIFIED, COMM_KELV_DEV_DETECTING}) {
        for (int iWiFi : {0, 2})
            QTest::addRow("state %d, Wi-Fi module %d", iState, iWiFi) << iState << iWiFi;
    }
}

void TestTidesetRules::pageMenuFollowsDetectionState()
{
    QFETCH(int, iState);
    QFETCH(int, iWiFiModule);
    CWindowRig rig(noWiFiOptions());
    // The simulator stays off, so nothing but the test changes the detection state.
    QVERIFY(rig.start(false));
    Ui::Tideset& ui = rig.ui();

    // Identified first, with the Diagnostics page shown.
    rig.handle().setDevDetectState(COMM_KELV_DEV_IDENTIFIED);
    // Setting the state alone changes nothing on screen; this call carries it to the menu and
    // pages. The page button works only after it, as the menu is disabled until then.
    rig.win().enableConfigDisp();
    ui.btnMMDiagnostics->click();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainDiagnostics);

    // Module and state are both set before the one call that applies them.
    rig.handle().getConfigInfo()->iWiFiModule = iWiFiModule;
    rig.handle().setDevDetectState(static_cast<COMM_KELV_DEV_STATE>(iState));
    rig.win().enableConfigDisp();

    const bool bIdentified = iState == COMM_KELV_DEV_IDENTIFIED;
    QCOMPARE(ui.wgMainMenu->isEnabled(), bIdentified);
    // Losing the identified state has to bring the window back to Home; staying identified must
    // leave the page alone.
    QCOMPARE(ui.tbwgMain->currentWidget(), bIdentified ? ui.tabMainDiagnostics : ui.tabMainHome);
    QCOMPARE(ui.btnMMHome->isChecked(), !bIdentified);
    QCOMPARE(ui.btnMMDiagnostics->isChecked(), bIdentified);
    for (QLabel* poLink : {ui.lblHomeConfigurationMore, ui.lblHomeDiagnosticsMore, ui.lblHomeGPSStatusMore,
                           ui.lblHomeOtherVesselsMore})
        QCOMPARE(poLink->text(), bIdentified ? QStringLiteral("More...") : QString());
    // isHidden() tells the widget's own flag. isVisible() would also be false just because the
    // Home page isn't the current one.
    QCOMPARE(!ui.btnMMWiFi->isHidden(), iWiFiModule == 2);
    QCOMPARE(!ui.wgHomeWiFi->isHidden(), iWiFiModule == 2);

    // With the menu disabled a page button changes nothing.
    if (!bIdentified) {
        ui.btnMMConfiguration->click();
        QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainHome);
    }
    rig.handle().setDevDetectState(COMM_KELV_DEV_IDLE);
}

// Identification alone doesn't open the pages: the window waits 2000 ms from the query so that the
// whole report is in. With the query at 500000, a tick at 501999 changes nothing and one at 502000
// enables the menu.
void TestTidesetRules::configurationRefreshWaits2000Ms()
{
    CWindowRig rig(noWiFiOptions(Sim::QuietSimOptions()));
    QVERIFY(rig.start());
    // The clock stands still while the link comes up, so this is also the time of the query.
    const qint64 llQueryMs = llFakeMs;
    rig.ui().btnCommConnt->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING, kLongWaitMs);
    // The first tick after the link is stored queues the query (the timer's or this one).
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFakeWall);
    QTRY_COMPARE_WITH_TIMEOUT(rig.handle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED, kLongWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), size_t(4), kLongWaitMs);
    QCOMPARE(rig.received(), fullQuery());

    llFakeMs = llQueryMs + 1999;
    QVERIFY(tick(rig.win()));
    // The device is identified by now, but the query still counts as pending and the menu stays
    // disabled.
    QCOMPARE(rig.win().lastQueryTime(), tFakeWall);
    QVERIFY(!rig.menuEnabled());
    QCOMPARE(rig.ui().lblConntStatus->text(), QStringLiteral("Determining the AIS Device Type..."));

    llFakeMs = llQueryMs + 2000;
    QVERIFY(tick(rig.win()));
    // Showing the configuration sets the query time back to 0, which ends the wait.
    QCOMPARE(rig.win().lastQueryTime(), time_t(0));
    QVERIFY(rig.menuEnabled());
    QCOMPARE(rig.ui().lblConntStatus->text(), QString());
    QCOMPARE(rig.handle().getConfigInfo()->iMmsi, 211555001);

    // Once per query: nothing more is sent while identified on the Home page.
    tFakeWall += 5;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), time_t(0));
}

// Follows the short query through its three cases: none off the page, one at once on entering it,
// then one every 5 s. Refresh ignores that interval.
void TestTidesetRules::diagnosticsShortQueryAndRefreshButton()
{
    CWindowRig rig(noWiFiOptions(Sim::QuietSimOptions()));
    QVERIFY(rig.start());
    rig.ui().btnCommConnt->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING, kLongWaitMs);
    QVERIFY(tick(rig.win()));
    QTRY_COMPARE_WITH_TIMEOUT(rig.handle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED, kLongWaitMs);
    llFakeMs += 2000;
    QVERIFY(tick(rig.win()));
    QVERIFY(rig.menuEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), size_t(4), kLongWaitMs);

    // The short query is the first line of the full one, so its count is already 1 before the page
    // opens.
    const std::string strShort = fullQuery()[0];
    // Off the Diagnostics page no short query goes out.
    tFakeWall += 5;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), time_t(0));

    // No query is pending, so the first tick on the page sends one at once: the short line is now
    // there twice, and 4 + 1 lines have arrived in all.
    rig.ui().btnMMDiagnostics->click();
    QVERIFY(tick(rig.win()));
    const time_t tFirst = tFakeWall;
    QCOMPARE(rig.win().lastQueryTime(), tFirst);
    QTRY_COMPARE_WITH_TIMEOUT(countLine(rig.received(), strShort), size_t(2), kLongWaitMs);
    QCOMPARE(rig.received().size(), size_t(5));

    // Four seconds are too few; the one more below makes five and sends the third.
    tFakeWall += 4;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFirst);
    tFakeWall += 1;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFakeWall);
    QTRY_COMPARE_WITH_TIMEOUT(countLine(rig.received(), strShort), size_t(3), kLongWaitMs);

    // Refresh: counters and lamps cleared at once, then the full query.
    const size_t uBefore = rig.received().size();
    // Only one second after the last query, so a new query time can come from the button alone and
    // not from the interval.
    tFakeWall += 1;
    rig.ui().btnDiagRefresh->click();
    for (int iSlot : rig.handle().getConfigInfo()->iStatus)
        QCOMPARE(iSlot, -1);
    QCOMPARE(rig.handle().getDiagnostics().uRxCount[0], 0u);
    QCOMPARE(rig.win().lastQueryTime(), tFakeWall);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), uBefore + 4, kLongWaitMs);
    const std::vector<std::string> vAll = rig.received();
    // Only the lines after the click are compared, all four in order.
    QCOMPARE(std::vector<std::string>(vAll.begin() + long(uBefore), vAll.end()), fullQuery());
}

void TestTidesetRules::fullQueryEvery5sWhileDetecting()
{
    Sim::SSimOptions oOptions = noWiFiOptions(Sim::QuietSimOptions());
    // Without the end of the report the device never becomes identified, and the window goes on
    // asking.
    oOptions.oFaults.bNoReportEnd = true;
    CWindowRig rig(oOptions);
    QVERIFY(rig.start());
    rig.ui().btnCommConnt->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.handle().getDevDetectState(), COMM_KELV_DEV_DETECTING, kLongWaitMs);
    QVERIFY(tick(rig.win()));
    const time_t tFirst = tFakeWall;
    QCOMPARE(rig.win().lastQueryTime(), tFirst);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), size_t(4), kLongWaitMs);

    // Queries go out at 0 and 5 s but not at 4 s, which makes 4 and then 8 lines.
    tFakeWall = tFirst + 4;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFirst);
    tFakeWall = tFirst + 5;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFirst + 5);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), size_t(8), kLongWaitMs);
    // A clock set back by five seconds passes the rule too.
    tFakeWall = tFirst;
    QVERIFY(tick(rig.win()));
    QCOMPARE(rig.win().lastQueryTime(), tFirst);
    QTRY_COMPARE_WITH_TIMEOUT(rig.received().size(), size_t(12), kLongWaitMs);
    QVERIFY(!rig.menuEnabled());
    // Leaves the clock later than any time used here, so the tests after this one don't start in
    // its past.
    tFakeWall = tFirst + 10;
}

// Index 2 is the default rate. It replaces numbers outside the range, such as 8 and -1, while 7 is
// still accepted.
void TestTidesetRules::profileSettings_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file
    QTest::addColumn<bool>("bDebugMode");
    QTest::addColumn<int>("iBaudIndex");
    QTest::newRow("no file") << QByteArray() << false << 2;
    QTest::newRow("DebugMode 1") << QByteArray("[Env_Setting]\nDebugMode=1\n") << true << 2;
    // Any text but empty, "0" and "false" in either case counts as on, the rule QVariant::toBool()
    // follows.
    QTest::newRow("DebugMode yes") << QByteArray("[Env_Setting]\nDebugMode=yes\n") << true << 2;
    QTest::newRow("DebugMode true") << QByteArray("[Env_Setting]\nDebugMode=true\n") << true << 2;
    QTest::newRow("DebugMode 0") << QByteArray("[Env_Setting]\nDebugMode=0\n") << false << 2;
    QTest::newRow("DebugMode False") << QByteArray("[Env_Setting]\nDebugMode=False\n") << false << 2;
    QTest::newRow("DebugMode empty") << QByteArray("[Env_Setting]\nDebugMode=\n") << false << 2;
    QTest::newRow("rate 7") << QByteArray("[Env_Setting]\nDefaultBaudRate=7\n") << false << 7;
    QTest::newRow("rate 8") << QByteArray("[Env_Setting]\nDefaultBaudRate=8\n") << false << 2;
    QTest::newRow("rate -1") << QByteArray("[Env_Setting]\nDefaultBaudRate=-1\n") << false << 2;
    // Text that is no number reads as 0, and 0 is a valid index, so the default doesn't step in
    // here.
    QTest::newRow("rate abc") << QByteArray("[Env_Setting]\nDefaultBaudRate=abc\n") << false << 0;
    QTest::newRow("other group") << QByteArray("[Other]\nDebugMode=1\nDefaultBaudRate=7\n") << false << 2;
}

void TestTidesetRules::profileSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bDebugMode);
    QFETCH(int, iBaudIndex);
    const QString strFile = strAppFolder + QStringLiteral("profile.ini");
    // The block closes the file before the window is built, so the profile is on disk when it is
    // read.
    if (!content.isEmpty()) {
        QFile oFile(strFile);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write(content);
    }
    const QDateTime oModified = QFileInfo(strFile).lastModified();
    {
        // The window is gone before the file is checked, so a write during shutdown would be
        // noticed too.
        CWindowRig rig(noWiFiOptions());
        QVERIFY(rig.start(false));
        QCOMPARE(rig.win().envSetting().bDebugMode, bDebugMode);
        QCOMPARE(rig.win().envSetting().iDefaultBaudRate, iBaudIndex);
    }
    // The file is never written, nor created.
    QCOMPARE(QFile::exists(strFile), !content.isEmpty());
    if (!content.isEmpty()) {
        QFile oFile(strFile);
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        QCOMPARE(oFile.readAll(), content);
        // The time stamp also shows a rewrite with the same content.
        QCOMPARE(QFileInfo(strFile).lastModified(), oModified);
    }
}

void TestTidesetRules::messageKeys_data()
{
    // The index picks an entry of strTexts in messageKeys(); the two lists have to stay in the
    // same order.
    QTest::addColumn<int>("iText");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("InvalidMMSITip") << 0 << QStringLiteral("The entered MMSI is not in the valid range");
    QTest::newRow("DeviceConfirm") << 1 << QStringLiteral("Save settings to device?");
    QTest::newRow("InvalidShipNameTip") << 2 << QStringLiteral("The field “Ship's Name” cannot be left blank");
    QTest::newRow("InvalidCallSignTip") << 3 << QStringLiteral("The field “Call Sign” cannot be left blank");
    QTest::newRow("ConnectCheckTip") << 4 << QStringLiteral("Determining the AIS Device Type...");
    QTest::newRow("DisconnectTip") << 5 << QStringLiteral("Click to connect the device!");
    QTest::newRow("MMSI title") << 6 << QStringLiteral("Maritime Mobile Service Identity (MMSI)");
}

void TestTidesetRules::messageKeys()
{
    QFETCH(int, iText);
    QFETCH(QString, strExpected);
    // The window installs the catalogues itself; the view's texts come through them.
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start(false));
    const CTidesetView& view = rig.view();
    const QString strTexts[] = {view.strInvalidMmsiTip, view.strDeviceConfirm, view.strInvalidShipNameTip,
                                view.strInvalidCallSignTip, view.strConnectCheckTip, view.strDisconnectTip,
                                view.strMmsiTitle};
    QCOMPARE(strTexts[iText], strExpected);
}

void TestTidesetRules::boxesGoThroughThePromptSeam()
{
    // After the rig, whose own box hook it shadows.
    CWindowRig rig(noWiFiOptions());
    // Declared before the hook, which holds a reference to it and so must go first.
    QList<SBox> lstBoxes;
    MsgBox::CScopedHook hook([&](MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0,
                                 int iButton1, int iDefault) {
        lstBoxes << SBox{eKind, strTitle, strText, iButton0, iButton1, iDefault};
        // Answers with the first button, as a user pressing it would.
        return iButton0;
    });
    QVERIFY(rig.start(false));

    rig.ui().btnMmsiHelp->click();
    QCOMPARE(lstBoxes.size(), 1);
    QCOMPARE(lstBoxes[0].eKind, MSG_BOX_INFORMATION);
    QCOMPARE(lstBoxes[0].strTitle, QStringLiteral("Maritime Mobile Service Identity (MMSI)"));
    QCOMPARE(lstBoxes[0].strText,
             QStringLiteral("MMSI (Maritime Mobile Service Identity) - A unique nine digit number that identifies a "
                            "particular ship or shore station.\n\nThe MMSI can be programmed only once. Please "
                            "contact your dealer if you are unsure of your MMSI number."));
    QCOMPARE(lstBoxes[0].iButton0, int(QMessageBox::Ok));
    QCOMPARE(lstBoxes[0].iDefault, int(QMessageBox::Ok));

    // Called directly, with 0 for no second button, to show that the window's own helper passes
    // its arguments on unchanged.
    rig.win().showMsgBox(MSG_BOX_WARNING, QStringLiteral("WiFi Configuration"), QStringLiteral("Invalid port value."),
                         QMessageBox::Ok, 0);
    QCOMPARE(lstBoxes.size(), 2);
    QCOMPARE(lstBoxes[1].eKind, MSG_BOX_WARNING);
    QCOMPARE(lstBoxes[1].strTitle, QStringLiteral("WiFi Configuration"));
    QCOMPARE(lstBoxes[1].strText, QStringLiteral("Invalid port value."));
    QCOMPARE(lstBoxes[1].iButton0, int(QMessageBox::Ok));
    QCOMPARE(lstBoxes[1].iButton1, 0);
}

void TestTidesetRules::helpOpensTheManual_data()
{
    QTest::addColumn<QString>("strFolder");
    QTest::addColumn<bool>("bManual");
    QTest::newRow("plain folder") << QStringLiteral("plain") << true;
    // In a URL "#" starts the fragment, "?" the query and "%" an escape. A path pasted into one as
    // plain text would lose its end, so these folders show that the path is properly encoded.
    QTest::newRow("folder with #") << QStringLiteral("tide#1") << true;
    QTest::newRow("folder with ? and %") << QStringLiteral("what?100%") << true;
    QTest::newRow("no manual") << QStringLiteral("empty") << false;
}

void TestTidesetRules::helpOpensTheManual()
{
    QFETCH(QString, strFolder);
    QFETCH(bool, bManual);
    const QString strApp = QDir::currentPath() + QLatin1Char('/') + strFolder + QLatin1Char('/');
    // The Help folder exists in every row; in the last one only the manual itself is absent.
    QVERIFY(QDir().mkpath(strApp + QStringLiteral("Help")));
    const QString strManual = strApp + QStringLiteral("Help/Manual_EN.pdf");
    if (bManual) {
        QFile oFile(strManual);
        QVERIFY(oFile.open(QIODevice::WriteOnly));
        oFile.write("%PDF-1.4\n");
    }
    SysConfig::SetAppPathOverride(strApp);

    QList<SBox> lstBoxes;
    CUrlCatcher catcher;
    // Catches the URL here, so no PDF viewer starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
    {
        CWindowRig rig(noWiFiOptions());
        // After the rig, whose own box hook it shadows.
        MsgBox::CScopedHook hook([&](MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0,
                                     int iButton1, int iDefault) {
            lstBoxes << SBox{eKind, strTitle, strText, iButton0, iButton1, iDefault};
            return 0;
        });
        QVERIFY(rig.start(false));
        rig.ui().btnThemeFunHelp->click();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (bManual) {
        QCOMPARE(catcher.lstUrls.size(), 1);
        QCOMPARE(catcher.lstUrls[0], QUrl::fromLocalFile(strManual));
        // The way back to a path proves that the special characters survived.
        QCOMPARE(catcher.lstUrls[0].toLocalFile(), strManual);
    } else {
        QVERIFY(catcher.lstUrls.isEmpty());
    }
    // Help shows no box in either case: without a manual the click does nothing.
    QVERIFY(lstBoxes.isEmpty());
}

void TestTidesetRules::aboutIsModal()
{
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start(false));
    CAboutForm* poAbout = rig.win().aboutForm();
    QVERIFY(poAbout);
    // The window builds the form in advance and keeps it as its child; the button only shows it.
    QVERIFY(!poAbout->isVisible());
    QCOMPARE(poAbout->parent(), &rig.win());
    // The click has to return with the form still open. A dialog run through exec() would hold the
    // test here until someone closed it.
    rig.ui().btnThemeFunAbout->click();
    QTRY_VERIFY_WITH_TIMEOUT(poAbout->isVisible(), kLongWaitMs);
    QVERIFY(poAbout->isModal());
    QCOMPARE(poAbout->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), poAbout);
}

void TestTidesetRules::vesselTableWidths()
{
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start(false));
    const int iWidths[] = {70, 120, 70, 60, 80, 80, 90, 90, 80, 80, 80};
    for (int iColumn = 0; iColumn < 11; ++iColumn) {
        QCOMPARE(rig.ui().tbvwOtherVessels->columnWidth(iColumn), iWidths[iColumn]);
        // A hidden column reports width 0, so only the shown ones are compared. Column 9 is left
        // to the check after the loop.
        if (!rig.ui().tbvwHomeOtherVessels->isColumnHidden(iColumn) && iColumn != 9)
            QCOMPARE(rig.ui().tbvwHomeOtherVessels->columnWidth(iColumn), iWidths[iColumn]);
    }
    // The Home table's last shown column fills the rest of its row.
    QVERIFY(rig.ui().tbvwHomeOtherVessels->columnWidth(9) >= iWidths[9]);
}

void TestTidesetRules::dragOnlyWithTheLeftButtonAlone_data()
{
    QTest::addColumn<int>("iButtons");
    QTest::addColumn<bool>("bMoves");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    // The left button is down in this row too, but dragging needs it to be the only one.
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << false;
}

void TestTidesetRules::dragOnlyWithTheLeftButtonAlone()
{
    QFETCH(int, iButtons);
    QFETCH(bool, bMoves);
    CWindowRig rig(noWiFiOptions());
    QVERIFY(rig.start(false));
    Tideset& win = rig.win();
    const QPoint oStart = win.pos();
    const QPoint oLocal(500, 10);
    const QPoint oGlobal = win.mapToGlobal(oLocal);
    const Qt::MouseButtons eButtons(iButtons);
    // The press names the left button in every row; what differs is the set of buttons held. Sent
    // straight to the window, it can't end up in a child widget.
    QMouseEvent oPress(QEvent::MouseButtonPress, oLocal, oGlobal, Qt::LeftButton, eButtons, Qt::NoModifier);
    QApplication::sendEvent(&win, &oPress);
    QMouseEvent oMove(QEvent::MouseMove, oLocal + QPoint(30, 20), oGlobal + QPoint(30, 20), Qt::NoButton, eButtons,
                      Qt::NoModifier);
    QApplication::sendEvent(&win, &oMove);
    // A window system may carry out the move later, so the position is polled.
    QTRY_COMPARE(win.pos(), bMoves ? oStart + QPoint(30, 20) : oStart);
    QMouseEvent oRelease(QEvent::MouseButtonRelease, oLocal + QPoint(30, 20), oGlobal + QPoint(30, 20),
                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&win, &oRelease);
    // After the release no move drags.
    const QPoint oAfter = win.pos();
    // Claims the left button is still held, so only the release before it can keep the window in
    // place.
    QMouseEvent oLateMove(QEvent::MouseMove, oLocal, oGlobal + QPoint(90, 90), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&win, &oLateMove);
    QCOMPARE(win.pos(), oAfter);
}

// Creates the QApplication the widgets need and runs the class. The moc file is included because
// the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestTidesetRules)
#include "tst_tideset_rules.moc"
