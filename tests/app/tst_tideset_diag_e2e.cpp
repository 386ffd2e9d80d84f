// The Diagnostics page end to end against the simulated transponder with its default
// device: the periodic status query, a power fault reaching the lamp, the counters raised
// by the stations and the own reports, and Refresh.

#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <ctime>

#include "Screenshot.h"
#include "app/Tideset.h"
#include "app/WallClock.h"
#include "app/forms/TidesetForm.h"
#include "device/AisSentenceHandle.h"
#include "theme/LibraryImage.h"

#include "WindowRig.h"

namespace {

const std::string kShortQuery = "$PZEK,Q,CFG,8117,,,*18\r\n";
constexpr int kWaitMs = 30000;   // generous: the sanitizer build under parallel tests

// The wall clock the window reads: the real one plus what the test moved it ahead, so the
// 5 s query interval is stepped over instead of waited for.
time_t tWallOffset = 0;
time_t shiftedWall()
{
    return std::time(nullptr) + tWallOffset;
}

LibraryImage* images()
{
    return Pattern::Singleton<LibraryImage>::instance();
}

// True when the label shows the picture at the path.
bool showsPicture(const QLabel* poLabel, const std::string& strPath)
{
    const QPixmap oExpected(QString::fromStdString(strPath));
    const QPixmap oShown = poLabel->pixmap(Qt::ReturnByValue);
    return !oExpected.isNull() && oShown.toImage() == oExpected.toImage();
}

bool powerLampOff(Ui::Tideset& ui)
{
    return showsPicture(ui.imgDiagStatusPowerOk, images()->getLedPath(0, 4));
}

bool powerLampOn(Ui::Tideset& ui)
{
    return showsPicture(ui.imgDiagStatusPowerOk, images()->getLedPath(0, 1));
}

int counter(const QLabel* poLabel)
{
    return poLabel->text().toInt();
}

} // namespace

class TstTidesetDiagE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void shortQueryEveryFiveSecondsOnlyOnThePage();
    void powerFaultTurnsTheLampOff();
    void stationsAndOwnReportsRaiseTheCounters();
    void refreshClearsAndQueriesAgain();

private:
    void setPowerStatus(int iValue);

    std::unique_ptr<CWindowRig> poRig;
};

void TstTidesetDiagE2e::initTestCase()
{
    WallClock::setSource(shiftedWall);
    // The default device has a Wi-Fi module: the module query that follows the
    // identification holds the page's status query back (its reply would be taken for the
    // module's), so the tests start once that procedure has finished.
    poRig = std::make_unique<CWindowRig>(Sim::SSimOptions());
    QVERIFY(poRig->start());
    QVERIFY(poRig->connectAndIdentify(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(poRig->countLines(0, "$PDBG,163,0") >= 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(poRig->win().wifiState() == WiFiScope::WIFI_CFG_IDLE && !poRig->win().isWiFiJobRunning()
                                 && poRig->handle().getWiFiMode() == WiFiScope::WIFI_SYS_MODE_NORMAL,
                             kWaitMs);
}

void TstTidesetDiagE2e::cleanupTestCase()
{
    poRig.reset();
    WallClock::setSource(nullptr);
}

void TstTidesetDiagE2e::setPowerStatus(int iValue)
{
    Sim::SSimDeviceState oState = poRig->sim().deviceState();
    oState.iStatus[1] = iValue;
    poRig->sim().setDeviceState(oState);
}

void TstTidesetDiagE2e::shortQueryEveryFiveSecondsOnlyOnThePage()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainHome);

    // Elsewhere the query never goes out, however long ago the last one was.
    size_t uFrom = rig.sim().receivedCount();
    tWallOffset += 60;
    QTest::qWait(3000);   // an absence: three ticks
    QCOMPARE(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 0);

    // On the page: at once (more than 5 s since the last one), then not again for 5 s.
    ui.btnMMDiagnostics->click();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainDiagnostics);
    QTRY_COMPARE_WITH_TIMEOUT(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 1, kWaitMs);
    std::vector<std::string> vLines = rig.linesFrom(uFrom);
    QCOMPARE(std::count(vLines.begin(), vLines.end(), kShortQuery), 1L);
    QCOMPARE(rig.countLines(uFrom, "$PTST"), 0);
    uFrom = rig.sim().receivedCount();
    QTest::qWait(2500);   // an absence: the real clock moves less than 5 s
    QCOMPARE(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 0);

    // 5 s on: the next one.
    tWallOffset += 5;
    QTRY_COMPARE_WITH_TIMEOUT(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 1, kWaitMs);
    vLines = rig.linesFrom(uFrom);
    QCOMPARE(std::count(vLines.begin(), vLines.end(), kShortQuery), 1L);
    QCOMPARE(rig.countLines(uFrom, "$PTST"), 0);

    // Back on Home it stops.
    ui.btnMMHome->click();
    uFrom = rig.sim().receivedCount();
    tWallOffset += 60;
    QTest::qWait(3000);   // an absence: three ticks
    QCOMPARE(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 0);
    ui.btnMMDiagnostics->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.countLines(uFrom, "$PZEK,Q,CFG,8117"), 1, kWaitMs);
}

void TstTidesetDiagE2e::powerFaultTurnsTheLampOff()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QCOMPARE(ui.tbwgMain->currentWidget(), ui.tabMainDiagnostics);
    QTRY_VERIFY_WITH_TIMEOUT(powerLampOn(ui), kWaitMs);
    QVERIFY(showsPicture(ui.imgDiagCheckExtPwr, images()->getReportStatusPath(0)));

    setPowerStatus(0);
    const size_t uFrom = rig.sim().receivedCount();
    // The next query, 5 s after the last, brings the fault; the refresh 2 s later shows it.
    // The time it took is logged, not asserted: the build with sanitizers under load is slow.
    QElapsedTimer oTimer;
    oTimer.start();
    QTRY_VERIFY_WITH_TIMEOUT(powerLampOff(ui), kWaitMs);
    qInfo("power lamp off after %lld ms", oTimer.elapsed());
    const std::vector<std::string> vLines = rig.linesFrom(uFrom);
    QVERIFY(std::find(vLines.begin(), vLines.end(), kShortQuery) != vLines.end());
    QCOMPARE(rig.sim().deviceState().iStatus[1], 0);
    QVERIFY(showsPicture(ui.imgDiagCheckExtPwr, images()->getReportStatusPath(1)));

    setPowerStatus(1);
    QTRY_VERIFY_WITH_TIMEOUT(powerLampOn(ui), kWaitMs);
    QVERIFY(showsPicture(ui.imgDiagCheckExtPwr, images()->getReportStatusPath(0)));
}

void TstTidesetDiagE2e::stationsAndOwnReportsRaiseTheCounters()
{
    Ui::Tideset& ui = poRig->ui();
    QTRY_VERIFY_WITH_TIMEOUT(counter(ui.lblDiagRxChAValue) > 0 && counter(ui.lblDiagRxChBValue) > 0, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(counter(ui.lblDiagTxChAValue) > 0 && counter(ui.lblDiagTxChBValue) > 0, kWaitMs);
    QVERIFY(showsPicture(ui.imgDiagCheckAisRxPos, images()->getReportStatusPath(0)));
    QVERIFY(showsPicture(ui.imgDiagCheckAisTxPos, images()->getReportStatusPath(0)));
    VERIFY_SCREENSHOT(&poRig->win(), "e2e", "DiagnosticsPage");
}

void TstTidesetDiagE2e::refreshClearsAndQueriesAgain()
{
    CWindowRig& rig = *poRig;
    Ui::Tideset& ui = rig.ui();
    QTRY_VERIFY_WITH_TIMEOUT(counter(ui.lblDiagRxChAValue) > 0 && powerLampOn(ui), kWaitMs);
    const size_t uFrom = rig.sim().receivedCount();

    ui.btnDiagRefresh->click();
    for (const QLabel* poCount : {ui.lblDiagRxChAValue, ui.lblDiagRxChBValue, ui.lblDiagTxChAValue, ui.lblDiagTxChBValue})
        QCOMPARE(poCount->text(), QStringLiteral("0"));
    for (const QLabel* poLamp : {ui.imgDiagStatusPowerOk, ui.imgDiagStatusTxTimeout, ui.imgDiagStatusError,
                                 ui.imgDiagStatusSilentMode})
        QVERIFY2(showsPicture(poLamp, images()->getLedPath(0, 4)), qPrintable(poLamp->objectName()));
    // Slot 1 is -1 until the device reports again: the power check fails.
    QVERIFY(showsPicture(ui.imgDiagCheckExtPwr, images()->getReportStatusPath(1)));
    QVERIFY(showsPicture(ui.imgDiagCheckAisRxPos, images()->getReportStatusPath(1)));
    QVERIFY(showsPicture(ui.imgDiagCheckAisTxPos, images()->getReportStatusPath(1)));

    // The full query, its four lines together.
    const std::vector<std::string> vQuery = fullQuery();
    QTRY_VERIFY_WITH_TIMEOUT(rig.countLines(uFrom, "$PTST,,,,,16") >= 1, kWaitMs);
    const std::vector<std::string> vLines = rig.linesFrom(uFrom);
    QVERIFY(std::search(vLines.begin(), vLines.end(), vQuery.begin(), vQuery.end()) != vLines.end());

    // The device's new report shows about 2 s later.
    QTRY_VERIFY_WITH_TIMEOUT(powerLampOn(ui), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(ui.imgDiagCheckExtPwr, images()->getReportStatusPath(0)), kWaitMs);
}

QTEST_MAIN(TstTidesetDiagE2e)
#include "tst_tideset_diag_e2e.moc"
