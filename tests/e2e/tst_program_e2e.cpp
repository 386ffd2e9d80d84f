// The whole program as a user meets it: the real main window with the system's port list,
// the simulated transponder on a pseudo-terminal named by VELTA_SIM_PORT, and only the
// widgets to drive it (mouse clicks on the named buttons, keys in the edits, the prompt
// seam answering the boxes). The steps build on each other and run in order; each page is
// photographed once it is shown and filled.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "app/CTidesetView.h"
#include "app/MsgBox.h"
#include "app/PortCatalogue.h"
#include "app/Tideset.h"
#include "app/dialogs/CAboutForm.h"
#include "app/forms/TidesetForm.h"
#include "tools/simtransponder/SimTransponder.h"

namespace {

// Long enough for the sanitizer build on a loaded machine; the waits end on a condition.
constexpr int kLongWaitMs = 30000;
// What a user may expect from Connect to the identified device.
constexpr int kConnectTargetMs = 8000;

const char* const kArea = "e2e";
// The sentence that takes the device out of Wi-Fi mode, the last step of every Wi-Fi job.
const char* const kLeaveWiFi = "$PDBG,163,0,";

// The pictures the click-through must leave behind, in the order they are taken.
const QStringList& expectedPictures()
{
    static const QStringList names = {"01-Start",       "02-Home",      "03-Configuration",
                                      "04-GPSStatus",   "05-Diagnostics", "06-OtherVessels",
                                      "07-SerialData",  "08-WiFi",      "09-About",
                                      "10-WiFiWaiting", "11-ProgramDevice", "12-WiFiApplied",
                                      "13-Disconnected"};
    return names;
}

// One recorded message box.
struct SBox
{
    MSG_BOX_S eKind;
    QString strTitle;
    QString strText;
};

} // namespace

class TestProgramE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startShowsHome();
    void connectIdentifiesTheDevice();
    void everyPageAndAbout();
    void programDeviceWithANewName();
    void wifiApplyNewNetwork();
    void disconnectReturnsToConnect();
    void everyPictureWritten();

private:
    Ui::Tideset& ui() { return *poWindow->form(); }
    bool menuEnabled() { return ui().wgMainMenu->isEnabled(); }
    // Clicks a page's menu button and checks that its page is shown.
    bool openPage(QToolButton* poButton, QWidget* poPage);
    bool photograph(QWidget* poWidget, const QString& strName);
    // Replaces an edit's text the way a user does: select all, then type.
    static void typeInto(QLineEdit* poEdit, const QString& strText);
    // The lines the simulator received from index uFrom on.
    std::vector<std::string> receivedFrom(size_t uFrom) const;
    // Whether a line holding strText arrives at the simulator (from line uFrom on) in time.
    bool waitForLineHolding(const std::string& strText, size_t uFrom);
    // Whether a Wi-Fi job whose AT commands went out after line uFrom ends in time: the
    // window takes the device out of Wi-Fi mode after its last AT command.
    bool waitForWiFiJobEnd(size_t uFrom);

    std::unique_ptr<Sim::CSimTransponder> poSim;
    std::unique_ptr<Tideset> poWindow;
    std::unique_ptr<MsgBox::CScopedHook> poBoxes;
    std::vector<SBox> vBoxes;
    QString strPort;
};

void TestProgramE2e::initTestCase()
{
    qInfo("platform: %s", qPrintable(QGuiApplication::platformName()));
    // Pictures of an earlier run must not stand in for missing ones.
    for (const QString& strName : expectedPictures())
        QFile::remove(Screenshot::filePath(kArea, strName));
    // The simulator as run.sh starts it: defaults (Wi-Fi fitted, MMSI programmed), its pty
    // behind a symlink, and the symlink named by VELTA_SIM_PORT for the port list.
    Sim::SSimOptions oOptions;
    strPort = QDir::currentPath() + QStringLiteral("/ttyVELTA0");
    oOptions.strLinkPath = strPort.toStdString();
    poSim.reset(new Sim::CSimTransponder(oOptions));
    std::string strError;
    QVERIFY2(poSim->start(&strError), strError.c_str());
    qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, strPort.toLocal8Bit());

    // Every box is recorded; a question is answered Yes, any other box with its first button.
    poBoxes.reset(new MsgBox::CScopedHook(
        [this](MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0, int, int) {
            vBoxes.push_back({eKind, strTitle, strText});
            return eKind == MSG_BOX_QUESTION ? int(QMessageBox::Yes) : iButton0;
        }));

    poWindow.reset(new Tideset);
    poWindow->setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(poWindow.get()));
}

void TestProgramE2e::cleanupTestCase()
{
    // The worker lets go of the port before the pty goes.
    poWindow.reset();
    poSim.reset();
    poBoxes.reset();
    qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE);
}

bool TestProgramE2e::openPage(QToolButton* poButton, QWidget* poPage)
{
    QTest::mouseClick(poButton, Qt::LeftButton);
    return ui().tbwgMain->currentWidget() == poPage && poButton->isChecked();
}

bool TestProgramE2e::photograph(QWidget* poWidget, const QString& strName)
{
    QString strError;
    if (!Screenshot::saveWidget(poWidget, kArea, strName, &strError)) {
        qWarning("%s", qPrintable(strError));
        return false;
    }
    return true;
}

void TestProgramE2e::typeInto(QLineEdit* poEdit, const QString& strText)
{
    poEdit->setFocus();
    QTest::keyClick(poEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(poEdit, Qt::Key_Delete);
    QTest::keyClicks(poEdit, strText);
}

std::vector<std::string> TestProgramE2e::receivedFrom(size_t uFrom) const
{
    const std::vector<std::string> vAll = poSim->receivedLines();
    return std::vector<std::string>(vAll.begin() + std::min(uFrom, vAll.size()), vAll.end());
}

bool TestProgramE2e::waitForLineHolding(const std::string& strText, size_t uFrom)
{
    return QTest::qWaitFor(
        [&] {
            for (const std::string& strLine : receivedFrom(uFrom)) {
                if (strLine.find(strText) != std::string::npos)
                    return true;
            }
            return false;
        },
        kLongWaitMs);
}

bool TestProgramE2e::waitForWiFiJobEnd(size_t uFrom)
{
    return QTest::qWaitFor(
        [&] {
            const std::vector<std::string> vLines = receivedFrom(uFrom);
            bool bCommandSeen = false, bLeftAfter = false;
            for (const std::string& strLine : vLines) {
                if (strLine.rfind("AT", 0) == 0) {
                    bCommandSeen = true;
                    bLeftAfter = false;
                } else if (bCommandSeen && strLine.rfind(kLeaveWiFi, 0) == 0) {
                    bLeftAfter = true;
                }
            }
            return bLeftAfter;
        },
        kLongWaitMs);
}

void TestProgramE2e::startShowsHome()
{
    QCOMPARE(poWindow->size(), QSize(1000, 720));
    QCOMPARE(ui().tbwgMain->currentWidget(), ui().tabMainHome);
    QVERIFY(!menuEnabled());
    QCOMPARE(ui().btnCommConnt->text(), QStringLiteral("Connect"));
    // The simulated transponder comes first, under the device's own description.
    WgComboBox& oPorts = poWindow->view()->portSelector;
    QVERIFY(oPorts.count() >= 1);
    QCOMPARE(oPorts.itemText(0), QStringLiteral("AIS Virtual Com (%1)").arg(strPort));
    QCOMPARE(oPorts.currentIndex(), 0);
    QVERIFY(photograph(poWindow.get(), "01-Start"));
}

void TestProgramE2e::connectIdentifiesTheDevice()
{
    QElapsedTimer oTimer;
    oTimer.start();
    QTest::mouseClick(ui().btnCommConnt, Qt::LeftButton);
    QCOMPARE(ui().btnCommConnt->text(), QStringLiteral("Disconnect"));
    QTRY_VERIFY_WITH_TIMEOUT(menuEnabled(), kLongWaitMs);
    const qint64 llIdentifiedMs = oTimer.elapsed();
    qInfo("identified %lld ms after Connect", static_cast<long long>(llIdentifiedMs));
    // A slow machine is no fault of the program; the figure is reported, not enforced.
    if (llIdentifiedMs > kConnectTargetMs)
        qWarning("identification took longer than %d ms", kConnectTargetMs);
    QTRY_COMPARE_WITH_TIMEOUT(ui().edtCfgShipName->text(), QStringLiteral("MORNING TIDE"), kLongWaitMs);
    QCOMPARE(ui().tbwgMain->currentWidget(), ui().tabMainHome);
    QCOMPARE(ui().lblHomeConfigurationMore->text(), QStringLiteral("More..."));
    // The Wi-Fi module is fitted, so its menu button and Home panel show.
    QVERIFY(!ui().btnMMWiFi->isHidden());
    QVERIFY(!ui().wgHomeWiFi->isHidden());
}

void TestProgramE2e::everyPageAndAbout()
{
    QVERIFY(menuEnabled());
    Ui::Tideset& u = ui();

    QVERIFY(openPage(u.btnMMHome, u.tabMainHome));
    QVERIFY(photograph(poWindow.get(), "02-Home"));

    QVERIFY(openPage(u.btnMMConfiguration, u.tabMainConfiguration));
    QCOMPARE(u.edtCfgShipName->text(), QStringLiteral("MORNING TIDE"));
    QCOMPARE(u.edtCfgMmsi->text(), QStringLiteral("211555001"));
    QCOMPARE(u.edtCfgCallSign->text(), QStringLiteral("DK7QX"));
    QVERIFY(photograph(poWindow.get(), "03-Configuration"));

    QVERIFY(openPage(u.btnMMGPSStatus, u.tabMainGPSStatus));
    QTRY_VERIFY_WITH_TIMEOUT(u.lblSatelliteFixText->text() == QLatin1String("3D")
                                 && !u.lblSatelliteLatText->text().isEmpty(),
                             kLongWaitMs);
    QVERIFY(photograph(poWindow.get(), "04-GPSStatus"));

    QVERIFY(openPage(u.btnMMDiagnostics, u.tabMainDiagnostics));
    QTRY_VERIFY_WITH_TIMEOUT(u.lblDiagProductSNValue->text().contains(QLatin1String("VS0004711")), kLongWaitMs);
    QVERIFY(photograph(poWindow.get(), "05-Diagnostics"));

    // The simulator's three stations report every 3 s.
    QVERIFY(openPage(u.btnMMOtherVessels, u.tabMainOtherVessels));
    QTRY_VERIFY_WITH_TIMEOUT(u.tbvwOtherVessels->model()->rowCount() >= 3, kLongWaitMs);
    QVERIFY(photograph(poWindow.get(), "06-OtherVessels"));

    QVERIFY(openPage(u.btnMMSerialData, u.tabMainSerialData));
    QTRY_VERIFY_WITH_TIMEOUT(!u.txbwSerialRx->toPlainText().isEmpty(), kLongWaitMs);
    QVERIFY(photograph(poWindow.get(), "07-SerialData"));

    // The automatic query of the Wi-Fi module; it ends when the window takes the device
    // out of Wi-Fi mode again.
    QVERIFY(openPage(u.btnMMWiFi, u.tabMainWiFi));
    QVERIFY(waitForWiFiJobEnd(0));
    QTRY_COMPARE_WITH_TIMEOUT(u.lblWiFiStatusSSIDValue->text(), QStringLiteral("SIMAIS-0001"), kLongWaitMs);
    QVERIFY(!u.wgWiFiCfgWaiting->isVisible());
    QVERIFY(photograph(poWindow.get(), "08-WiFi"));

    QTest::mouseClick(u.btnThemeFunAbout, Qt::LeftButton);
    CAboutForm* poAbout = poWindow->aboutForm();
    QVERIFY(poAbout);
    QTRY_VERIFY_WITH_TIMEOUT(poAbout->isVisible(), kLongWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(poAbout));
    QVERIFY(photograph(poAbout, "09-About"));
    auto* poClose = poAbout->findChild<QPushButton*>(QStringLiteral("btnClose"));
    QVERIFY(poClose);
    QTest::mouseClick(poClose, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!poAbout->isVisible(), kLongWaitMs);
}

void TestProgramE2e::programDeviceWithANewName()
{
    Ui::Tideset& u = ui();
    QVERIFY(openPage(u.btnMMConfiguration, u.tabMainConfiguration));
    typeInto(u.edtCfgShipName, QStringLiteral("sea wolf"));
    QCOMPARE(u.edtCfgShipName->text(), QStringLiteral("SEA WOLF"));

    const size_t uFrom = poSim->receivedCount();
    const size_t uBoxes = vBoxes.size();
    QTest::mouseClick(u.btnCfgProgramDev, Qt::LeftButton);
    QCOMPARE(vBoxes.size(), uBoxes + 1);
    QCOMPARE(vBoxes.back().eKind, MSG_BOX_QUESTION);

    // The five settings sentences, then the query that reads them back. The MMSI is
    // programmed already, so no $PMID goes out.
    const char* const aHeads[] = {"$ECSSD,DK7QX,SEA WOLF,8,4,2,2,,*", "$ECVSD,", "$PDBG,101,", "$PZEK,C,CFG,108,",
                                  "$PDBG,42,"};
    QVERIFY(poSim->waitForReceived("$PTST,,,,,16*28\r\n", kLongWaitMs, uFrom));
    std::vector<std::string> vSettings;
    for (const std::string& strLine : receivedFrom(uFrom)) {
        QVERIFY2(strLine.rfind("$PMID", 0) != 0, strLine.c_str());
        if (strLine.rfind("$EC", 0) == 0 || strLine.rfind("$PDBG,101,", 0) == 0 || strLine.rfind("$PDBG,42,", 0) == 0
            || strLine.rfind("$PZEK,C,", 0) == 0)
            vSettings.push_back(strLine);
    }
    QCOMPARE(vSettings.size(), size_t(5));
    for (size_t i = 0; i < 5; ++i)
        QVERIFY2(vSettings[i].rfind(aHeads[i], 0) == 0, vSettings[i].c_str());

    // The device's report carries the new name back to the page and the Home panel.
    QCOMPARE(QString::fromStdString(poSim->deviceState().strName), QStringLiteral("SEA WOLF"));
    QTRY_COMPARE_WITH_TIMEOUT(u.lblHomeShipName->text(), QStringLiteral("SEA WOLF"), kLongWaitMs);
    QCOMPARE(u.edtCfgShipName->text(), QStringLiteral("SEA WOLF"));
    QCOMPARE(vBoxes.size(), uBoxes + 1);
    QVERIFY(photograph(poWindow.get(), "11-ProgramDevice"));
}

void TestProgramE2e::wifiApplyNewNetwork()
{
    Ui::Tideset& u = ui();
    QVERIFY(openPage(u.btnMMWiFi, u.tabMainWiFi));
    QTRY_VERIFY_WITH_TIMEOUT(!u.wgWiFiCfgWaiting->isVisible(), kLongWaitMs);
    typeInto(u.edtWifiCfgSSID, QStringLiteral("NEWNET"));
    // The module's own port, 2000, is below what the page accepts.
    typeInto(u.edtWiFiCfgPort, QStringLiteral("3000"));
    QVERIFY(u.chbxWiFiCfgPasswordNone->isChecked());

    const size_t uFrom = poSim->receivedCount();
    const size_t uBoxes = vBoxes.size();
    QTest::mouseClick(u.btnWiFiCfgApply, Qt::LeftButton);
    QCOMPARE(vBoxes.size(), uBoxes);
    // The settings go out behind the waiting panel.
    QVERIFY(u.wgWiFiCfgWaiting->isVisible());
    QVERIFY(photograph(poWindow.get(), "10-WiFiWaiting"));

    QVERIFY(waitForLineHolding("AT+APSSID=NEWNET", uFrom));
    QVERIFY(waitForWiFiJobEnd(uFrom));
    QTRY_VERIFY_WITH_TIMEOUT(!u.wgWiFiCfgWaiting->isVisible(), kLongWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(u.lblWiFiStatusSSIDValue->text(), QStringLiteral("NEWNET"), kLongWaitMs);
    QCOMPARE(u.edtWiFiCfgPort->text(), QStringLiteral("3000"));
    QCOMPARE(vBoxes.size(), uBoxes);
    QVERIFY(photograph(poWindow.get(), "12-WiFiApplied"));
}

void TestProgramE2e::disconnectReturnsToConnect()
{
    QTest::mouseClick(ui().btnCommConnt, Qt::LeftButton);
    QCOMPARE(ui().btnCommConnt->text(), QStringLiteral("Connect"));
    QCOMPARE(ui().tbwgMain->currentWidget(), ui().tabMainHome);
    QVERIFY(!menuEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ui().btnCommConnt->isEnabled(), kLongWaitMs);
    QVERIFY(poWindow->view()->portSelector.isEnabled());
    QVERIFY(photograph(poWindow.get(), "13-Disconnected"));
    for (const SBox& oBox : vBoxes)
        qInfo("box %d \"%s\": %s", oBox.eKind, qPrintable(oBox.strTitle), qPrintable(oBox.strText));
}

void TestProgramE2e::everyPictureWritten()
{
    QStringList missing;
    for (const QString& strName : expectedPictures()) {
        if (!QFileInfo::exists(Screenshot::filePath(kArea, strName)))
            missing << strName;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no picture: ") + missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestProgramE2e)
#include "tst_program_e2e.moc"
