// The main view on its own: a form set up on a window, canned records, a fake port catalogue
// and a fake clock. Each behaviour is one table.

#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

#include "FakePortCatalogue.h"
#include "Screenshot.h"
#include "app/CTidesetView.h"
#include "app/TranslationCatalogue.h"
#include "app/WallClock.h"
#include "app/forms/TidesetForm.h"
#include "device/SensorConfig.h"
#include "device/WiFiScope.h"
#include "foundation/DateTimeText.h"
#include "foundation/Singleton.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"
#include "tests/sensor/StationFixture.h"
#include "theme/LibraryImage.h"
#include "widgets/ModSatelliteMap.h"

namespace {

// The current time as the view sees it: 14 November 2023, 22:13:20 UTC. It is global because the
// clock source is a plain function without arguments. Tests move it forward or back, and init()
// restores it.
time_t g_tFakeNow = 1700000000;
time_t fakeNow()
{
    return g_tFakeNow;
}

// A device configuration as the sentence handler leaves it after a full report.
CSensorConfig cannedConfig()
{
    CSensorConfig oConfig;
    // Seven digits on purpose: an MMSI is shown with nine, so the pages must pad this one to
    // 001234567.
    oConfig.iMmsi = 1234567;
    oConfig.bMmsiValid = true;
    // qstrncpy cuts the text to the buffer and writes the terminator, so a longer name placed here
    // would still be a valid string.
    qstrncpy(oConfig.cShipName, "NORTHERN STAR", sizeof(oConfig.cShipName));
    qstrncpy(oConfig.cCallSign, "ABC1234", sizeof(oConfig.cCallSign));
    oConfig.iShipType = 70;
    oConfig.iDimA = 40;
    oConfig.iDimB = 20;
    oConfig.iDimC = 6;
    oConfig.iDimD = 5;
    qstrncpy(oConfig.cSerialNumber, "VB2-000123", sizeof(oConfig.cSerialNumber));
    qstrncpy(oConfig.cFirmware, "V2.1.0 2026-03-04", sizeof(oConfig.cFirmware));
    qstrncpy(oConfig.cDscMonitor, "1", sizeof(oConfig.cDscMonitor));
    oConfig.iNmea1InBaud = 38400;
    oConfig.iNmea1OutBaud = 38400;
    // Input and output differ on the second port, so a page that mixed up the two would be
    // noticed.
    oConfig.iNmea2InBaud = 4800;
    oConfig.iNmea2OutBaud = 9600;
    oConfig.iGpsReportInterval = 2;
    oConfig.iGpsNav5DynModel = 5;
    oConfig.bAlrSentence = true;
    oConfig.iWiFiModule = 2;
    // The slots 1 to 4 drive the lamps for power, transmit time-out, error and silent mode. Slot 1
    // also decides the external power check.
    oConfig.iStatus[1] = 1;
    oConfig.iStatus[2] = 0;
    oConfig.iStatus[3] = 0;
    oConfig.iStatus[4] = 1;
    return oConfig;
}

// Access point settings with every part filled in. Channel 6 matters to wifiChannel, which expects
// it to stay selected when an unlisted channel follows.
WiFiScope::SWiFiData cannedWiFi()
{
    WiFiScope::SWiFiData oData;
    qstrncpy(oData.cVersion, "WM-1.07", sizeof(oData.cVersion));
    oData.bWlanEnable = true;
    oData.iOpMode = WiFiScope::WIFI_OPERATION_MODE_AP;
    qstrncpy(oData.sAp.cSsid, "VELTA-AIS", sizeof(oData.sAp.cSsid));
    qstrncpy(oData.sAp.cIp, "192.168.4.1", sizeof(oData.sAp.cIp));
    qstrncpy(oData.sAp.cMask, "255.255.255.0", sizeof(oData.sAp.cMask));
    oData.sAp.iTcpPort = 8080;
    oData.sAp.iChannel = 6;
    qstrncpy(oData.sAp.cSecMode, "WPA2-PSK", sizeof(oData.sAp.cSecMode));
    qstrncpy(oData.sAp.cKey, "harbour-key-1", sizeof(oData.sAp.cKey));
    return oData;
}

QString picturePath(const std::string& strPath)
{
    return QString::fromStdString(strPath);
}

// True when the label shows the picture at the path.
bool showsPicture(const QLabel* poLabel, const std::string& strPath)
{
    // A path that cannot be loaded gives a null pixmap, and two null images compare equal. The
    // null test turns a wrong path into a failure instead of a false match.
    const QPixmap oExpected(picturePath(strPath));
    const QPixmap oShown = poLabel->pixmap(Qt::ReturnByValue);
    return !oExpected.isNull() && oShown.toImage() == oExpected.toImage();
}

// The process-wide picture library, asked for paths so that tests compare pictures by meaning
// instead of by file name.
LibraryImage* images()
{
    return Pattern::Singleton<LibraryImage>::instance();
}

QStringList comboItems(const QComboBox* poBox)
{
    QStringList oItems;
    for (int i = 0; i < poBox->count(); ++i)
        oItems << poBox->itemText(i);
    return oItems;
}

} // namespace

// The window the view adapts: form, records and ports live as long as the view, which is
// destroyed first.
struct ViewFixture
{
    // Without a catalogue the fixture uses its own two ports; one that is passed in is kept by
    // pointer and must outlive the fixture. Passing false for bCatalogue leaves the texts as the
    // view's constructor set them, which viewTexts relies on.
    explicit ViewFixture(CPortCatalogue* poPorts = nullptr, bool bCatalogue = true)
        : config(cannedConfig()), wifi(cannedWiFi())
    {
        // The widgets have to exist before the view is built, because the view works on them
        // through the form.
        ui.setupUi(&window);
        if (!poPorts) {
            // COM3 carries the device's own description, which the first fill puts ahead of COM1.
            fakePorts.oPorts = {CFakePortCatalogue::port("COM1", "USB Serial Port"),
                                CFakePortCatalogue::port("COM3", "AIS Virtual Com")};
            poPorts = &fakePorts;
        }
        view.reset(new CTidesetView(&ui, &config, &wifi, poPorts));
        // As the window does once its catalogues are installed.
        if (bCatalogue)
            view->updateUiObjText();
    }
    // The view holds pointers to the other members, so it goes while they still exist. Being
    // declared last, it would go first anyway; the reset keeps that true if the members are
    // reordered.
    ~ViewFixture() { view.reset(); }

    QMainWindow window;
    Ui::Tideset ui;
    CSensorConfig config;
    WiFiScope::SWiFiData wifi;
    CFakePortCatalogue fakePorts;
    std::unique_ptr<CTidesetView> view;
};

// Tests build a fresh ViewFixture per data row, so rows and slots do not depend on one another
// through the form. What they do share is process-wide: the installed translator, the fake clock,
// the port variable in the environment and the picture library. init() resets the clock and the
// variable, and a test that takes out the translator puts it back.
class TestTidesetView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void validators_data();
    void validators();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void titleBarOrder_data();
    void titleBarOrder();
    void startState();
    void homeMenuSwitch_data();
    void homeMenuSwitch();
    void viewTexts_data();
    void viewTexts();
    void comboLists_data();
    void comboLists();

    void portOrder_data();
    void portOrder();
    void portTexts_data();
    void portTexts();
    void simulatedPort_data();
    void simulatedPort();
    void profile_data();
    void profile();
    void connectDisplay_data();
    void connectDisplay();

    void configShow_data();
    void configShow();
    void configReadBack_data();
    void configReadBack();
    void configTexts_data();
    void configTexts();
    void mmsiShow_data();
    void mmsiShow();
    void advancedRows();

    void homePage();
    void gpsTime_data();
    void gpsTime();
    void gpsTexts_data();
    void gpsTexts();
    void diagLamps_data();
    void diagLamps();
    void diagChecks_data();
    void diagChecks();
    void diagCounters();
    void otherVessels();

    void wifiDisplay_data();
    void wifiDisplay();
    void wifiOperationMode_data();
    void wifiOperationMode();
    void wifiChannel_data();
    void wifiChannel();
    void wifiReadBack_data();
    void wifiReadBack();
    void wifiSettingEnable_data();
    void wifiSettingEnable();
    void wifiWaiting_data();
    void wifiWaiting();
    void msgBox_data();
    void msgBox();

    void screenshots_data();
    void screenshots();

private:
    QTranslator program;
};

void TestTidesetView::initTestCase()
{
    // The catalogue is loaded from a built-in resource, so the resources must be registered before
    // load() can find it.
    TranslationCatalogue::initResources();
    QVERIFY(program.load(QString::fromLatin1(TranslationCatalogue::PROGRAM_PATH)));
    QVERIFY(QCoreApplication::installTranslator(&program));
    // From here on the view's time rules follow g_tFakeNow, and a test can let seconds pass
    // without waiting.
    WallClock::setSource(fakeNow);
}

void TestTidesetView::cleanupTestCase()
{
    // Takes the fake source out again, so nothing keeps calling into this test's clock.
    WallClock::setSource(nullptr);
    QCoreApplication::removeTranslator(&program);
}

void TestTidesetView::init()
{
    // Qt Test calls init() before each data row, so a clock moved by one gpsTime row is back at
    // the start for the next.
    g_tFakeNow = 1700000000;
    // Keeps a port named in the developer's environment, or by the previous simulatedPort row,
    // from appearing in the lists.
    qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE);
}

// ---- construction and widget set-up ----

void TestTidesetView::validators_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ship name: space accepted") << "edtCfgShipName" << "SEA BIRD" << "SEA BIRD";
    QTest::newRow("ship name: accented letter refused") << "edtCfgShipName" << QString::fromUtf8("CAF\u00c9 1")
                                                        << "CAF 1";
    QTest::newRow("ship name: stops at 20") << "edtCfgShipName" << "ABCDEFGHIJKLMNOPQRSTUV"
                                            << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("call sign: stops at 7") << "edtCfgCallSign" << "ABCDEFGH" << "ABCDEFG";
    QTest::newRow("call sign: accented letter refused") << "edtCfgCallSign" << QString::fromUtf8("\u00e5B") << "B";
    QTest::newRow("MMSI: digits only") << "edtCfgMmsi" << "12a3" << "123";
    QTest::newRow("MMSI: stops at 9") << "edtCfgMmsi" << "1234567890" << "123456789";
    QTest::newRow("SSID: space refused") << "edtWifiCfgSSID" << "my net" << "mynet";
    // The limit lies between 31 and 32: of 32 typed letters, 31 remain.
    QTest::newRow("SSID: refuses a 32nd character") << "edtWifiCfgSSID" << QString(32, 'S') << QString(31, 'S');
    QTest::newRow("password: space refused") << "edtWiFiCfgPassword" << "pass word" << "password";
    QTest::newRow("password: stops at 32") << "edtWiFiCfgPassword" << QString(33, 'p') << QString(32, 'p');
    QTest::newRow("port: five digits") << "edtWiFiCfgPort" << "808080" << "80808";
    QTest::newRow("port: digits only") << "edtWiFiCfgPort" << "8x0" << "80";
}

void TestTidesetView::validators()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ViewFixture f;
    auto* poEdit = f.window.findChild<QLineEdit*>(edit);
    QVERIFY(poEdit);
    poEdit->clear();
    // Some of these fields can start disabled, such as the MMSI once the device has one, and a
    // disabled field takes no keys.
    poEdit->setEnabled(true);
    // Real key events are needed, because setText() does not pass through a validator and would
    // let the refused characters in.
    QTest::keyClicks(poEdit, typed);
    QCOMPARE(poEdit->text(), expected);
}

void TestTidesetView::spinBoxRanges_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("maximum");
    // 511 is the largest number that fits in nine bits and 63 the largest in six, the widths AIS
    // gives to the bow and stern and to the side distances.
    QTest::newRow("dimension A") << "spbxCfgVslDimA" << 511;
    QTest::newRow("dimension B") << "spbxCfgVslDimB" << 511;
    QTest::newRow("dimension C") << "spbxCfgVslDimC" << 63;
    QTest::newRow("dimension D") << "spbxCfgVslDimD" << 63;
}

void TestTidesetView::spinBoxRanges()
{
    QFETCH(QString, box);
    QFETCH(int, maximum);
    ViewFixture f;
    auto* poBox = f.window.findChild<QSpinBox*>(box);
    QVERIFY(poBox);
    QCOMPARE(poBox->minimum(), 0);
    QCOMPARE(poBox->maximum(), maximum);
    // One above the maximum must be clamped and not refused, so the box ends at the maximum
    // itself.
    poBox->setValue(maximum + 1);
    QCOMPARE(poBox->value(), maximum);
    // Click focus means that neither the Tab key nor the mouse wheel moves the focus into the box,
    // so scrolling the page cannot change a dimension by accident.
    QCOMPARE(poBox->focusPolicy(), Qt::ClickFocus);
}

void TestTidesetView::titleBarOrder_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("item");   // an object name, or "spacer"
    const QStringList order = {"wgWinCtrlClose",     "wgWinCtrlMin",       "wgThemeFunAbout",
                               "wgThemeFunHelp",     "spacer",             "btnBorderTitleLogo",
                               "lblBorderTitleName", "spacer",             "wgFormBorderEmpty"};
    // The position is part of the row name because "spacer" occurs twice; it yields the distinct
    // names "4 spacer" and "7 spacer".
    for (int i = 0; i < order.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(order[i]))) << i << order[i];
}

void TestTidesetView::titleBarOrder()
{
    QFETCH(int, position);
    QFETCH(QString, item);
    ViewFixture f;
    QLayout* poRow = f.ui.wgFormBorder->layout();
    // Checked before itemAt(), which returns null past the end, and it also catches an extra item
    // that no row would look at.
    QCOMPARE(poRow->count(), 9);
    QLayoutItem* poItem = poRow->itemAt(position);
    if (item == QLatin1String("spacer")) {
        QVERIFY(poItem->spacerItem());
    } else {
        QVERIFY(poItem->widget());
        QCOMPARE(poItem->widget()->objectName(), item);
    }
    // Equal minimum and maximum fix the width, so the empty widget balances the row whatever the
    // window's size.
    QCOMPARE(f.ui.wgFormBorderEmpty->minimumWidth(), 158);
    QCOMPARE(f.ui.wgFormBorderEmpty->maximumWidth(), 158);
}

void TestTidesetView::startState()
{
    ViewFixture f;
    // Hidden for good by the set-up.
    for (QWidget* poHidden : {static_cast<QWidget*>(f.ui.cbbxConntSerialPort), static_cast<QWidget*>(f.ui.lblHomeVSWR),
                              static_cast<QWidget*>(f.ui.lblHomeVSWRValue), static_cast<QWidget*>(f.ui.lblCfgMmsi),
                              static_cast<QWidget*>(f.ui.lblDiagVSWR), static_cast<QWidget*>(f.ui.lblDiagVSWRValue),
                              static_cast<QWidget*>(f.ui.lblDiagCheckAisAnte),
                              static_cast<QWidget*>(f.ui.imgDiagCheckAisAnte), static_cast<QWidget*>(f.ui.wgMsgRecord),
                              static_cast<QWidget*>(f.ui.wgWiFiCfgClientList),
                              static_cast<QWidget*>(f.ui.wgWiFiCfgWaiting), static_cast<QWidget*>(f.ui.lblCfgTransceiver)})
        QVERIFY2(poHidden->isHidden(), qPrintable(poHidden->objectName()));
    // The pages are switched by the menu buttons, so the tab widget's own bar must not offer a
    // second way.
    QVERIFY(f.ui.tbwgMain->tabBar()->isHidden());
    QVERIFY(f.ui.btnCommConnt->isCheckable());
    QCOMPARE(f.view->portSelector.parentWidget(), f.ui.wgComm);
    QCOMPARE(f.view->portSelector.size(), QSize(450, 25));
    QCOMPARE(f.view->mmsiLabel.text(), QStringLiteral("MMSI"));
    QCOMPARE(f.ui.wgMainHome->parentWidget(), f.ui.wgMainContent);
    QVERIFY(!f.ui.tbvwHomeOtherVessels->isEnabled());
    QVERIFY(!f.ui.gpvwHomeSatelliteMap->isEnabled());
    QVERIFY(f.view->pGpsSatelliteMap && f.view->pHomeSatelliteMap);
    QCOMPARE(f.ui.gpvwSatelliteMap->scene(), f.view->pGpsSatelliteMap);
    QCOMPARE(f.ui.gpvwHomeSatelliteMap->scene(), f.view->pHomeSatelliteMap);
    QCOMPARE(f.view->snrChart.parentWidget(), f.ui.wgSatelliteSNR);
    QCOMPARE(f.ui.edtSendCommand->maxLength(), 256);
    QVERIFY(f.ui.txbwSerialRx->isReadOnly() && !f.ui.txbwSerialRx->isEnabled());
    QCOMPARE(f.ui.edtWiFiCfgPassword->echoMode(), QLineEdit::Password);
    // A progress bar whose minimum and maximum are both 0 shows a moving busy sign instead of a
    // percentage.
    QCOMPARE(f.ui.pgbWiFiCfg->maximum(), 0);
    QVERIFY(!f.ui.pgbWiFiCfg->isTextVisible());
    QVERIFY(qobject_cast<CStyledItemDelegate*>(f.ui.tbvwOtherVessels->itemDelegate()));
    // The combo box and the table share one delegate object, so neither may treat it as its own to
    // delete.
    QCOMPARE(f.ui.cbbxCfgVesselType->itemDelegate(), f.ui.tbvwOtherVessels->itemDelegate());
    // The button names what a click would do, so "Stop Log" is the text while logging is on.
    QCOMPARE(f.ui.btnEnableLog->text(), QStringLiteral("Stop Log"));
    QCOMPARE(f.ui.lblWiFiWaiting->text(), QStringLiteral("WiFi Setting will be applied.\nPlease wait a moment."));
}

void TestTidesetView::homeMenuSwitch_data()
{
    QTest::addColumn<bool>("bHome");
    QTest::newRow("Home: summary panels, no menu") << true;
    QTest::newRow("another page: page stack and menu") << false;
}

void TestTidesetView::homeMenuSwitch()
{
    QFETCH(bool, bHome);
    ViewFixture f;
    // isVisible() depends on the whole chain of parents, so the window has to be on screen before
    // it can tell the panels apart.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The start state is the Home view.
    QVERIFY(f.ui.wgMainContent->isVisible() && !f.ui.wgMainMenu->isVisible() && !f.ui.tbwgMain->isVisible());
    f.view->switchHomeMenuDisp(bHome);
    // Passing true repeats the start state and passing false reverses all three widgets: the page
    // stack and menu appear together, and the Home panels give way to them.
    QCOMPARE(f.ui.wgMainContent->isVisible(), bHome);
    QCOMPARE(f.ui.wgMainMenu->isVisible(), !bHome);
    QCOMPARE(f.ui.tbwgMain->isVisible(), !bHome);
}

void TestTidesetView::viewTexts_data()
{
    QTest::addColumn<QString>("member");
    // Before the catalogue is installed, the translation key itself is stored. Rows with equal
    // columns are texts whose key already reads as the final wording; the others, such as
    // ConnectCheckTip, show plainly whether the translation took place.
    QTest::addColumn<QString>("before");   // set in the constructor, before the catalogue
    QTest::addColumn<QString>("after");

    QTest::newRow("title") << "strTitle" << "VELTA System Configurator" << "VELTA System Configurator";
    QTest::newRow("connect check") << "strConnectCheckTip" << "ConnectCheckTip" << "Determining the AIS Device Type...";
    QTest::newRow("connect") << "strConnect" << "Connect" << "Connect";
    QTest::newRow("disconnect tip") << "strDisconnectTip" << "DisconnectTip" << "Click to connect the device!";
    QTest::newRow("in use") << "strInUse" << " - IN USE" << " - IN USE";
    QTest::newRow("ship name tip") << "strInvalidShipNameTip" << "InvalidShipNameTip"
                                   << QString::fromUtf8("The field \u201cShip's Name\u201d cannot be left blank");
    QTest::newRow("call sign tip") << "strInvalidCallSignTip" << "InvalidCallSignTip"
                                   << QString::fromUtf8("The field \u201cCall Sign\u201d cannot be left blank");
    QTest::newRow("MMSI tip") << "strInvalidMmsiTip" << "InvalidMMSITip" << "The entered MMSI is not in the valid range";
    QTest::newRow("device confirm") << "strDeviceConfirm" << "DeviceConfirm" << "Save settings to device?";
    // The one row where both texts are full sentences; they differ by the words in brackets after
    // MMSI.
    QTest::newRow("MMSI help") << "strMmsiHelp"
                               << "MMSI - A unique nine digit number that identifies a particular ship or shore "
                                  "station.\n\nThe MMSI can be programmed only once. Please contact your dealer if "
                                  "you are unsure of your MMSI number."
                               << "MMSI (Maritime Mobile Service Identity) - A unique nine digit number that "
                                  "identifies a particular ship or shore station.\n\nThe MMSI can be programmed only "
                                  "once. Please contact your dealer if you are unsure of your MMSI number.";
    QTest::newRow("advanced hide") << "strAdvHide" << "Hide..." << "Hide...";
    QTest::newRow("stop log") << "strStopLog" << "Stop Log" << "Stop Log";
    QTest::newRow("status label") << "lblConntStatus" << "DisconnectTip" << "Click to connect the device!";
    QTest::newRow("window title") << "windowTitle" << "VELTA System Configurator" << "VELTA System Configurator";
    QTest::newRow("title label") << "lblBorderTitleName" << "VELTA System Configurator" << "VELTA System Configurator";
}

void TestTidesetView::viewTexts()
{
    QFETCH(QString, member);
    QFETCH(QString, before);
    QFETCH(QString, after);

    // Looks up a text by name, first among the view's members, then among the widgets. A name that
    // matches nothing falls through to the title label, so a misspelt row would test that label
    // instead.
    auto textOf = [&member](ViewFixture& f) {
        const CTidesetView& v = *f.view;
        // Pointers to the strings and not copies, so the table costs little and reads the fixture
        // it was given.
        const std::pair<const char*, const QString*> aoMembers[] = {
            {"strTitle", &v.strTitle},
            {"strConnectCheckTip", &v.strConnectCheckTip},
            {"strConnect", &v.strConnect},
            {"strDisconnectTip", &v.strDisconnectTip},
            {"strInUse", &v.strInUse},
            {"strInvalidShipNameTip", &v.strInvalidShipNameTip},
            {"strInvalidCallSignTip", &v.strInvalidCallSignTip},
            {"strInvalidMmsiTip", &v.strInvalidMmsiTip},
            {"strDeviceConfirm", &v.strDeviceConfirm},
            {"strMmsiHelp", &v.strMmsiHelp},
            {"strAdvHide", &v.strAdvHide},
            {"strStopLog", &v.strStopLog},
        };
        for (const auto& oMember : aoMembers) {
            if (member == QLatin1String(oMember.first))
                return *oMember.second;
        }
        if (member == QLatin1String("lblConntStatus"))
            return f.ui.lblConntStatus->text();
        if (member == QLatin1String("windowTitle"))
            return f.window.windowTitle();
        return f.ui.lblBorderTitleName->text();
    };

    // Before the window installs its catalogue, the keys themselves are stored.
    QCoreApplication::removeTranslator(&program);
    {
        // The block ends the first fixture before the translator returns, so its view was built,
        // read and destroyed without one.
        ViewFixture f(nullptr, false);
        QCOMPARE(textOf(f), before);
    }
    // Needed by the second fixture below and by the tests that run after this one.
    QVERIFY(QCoreApplication::installTranslator(&program));
    ViewFixture f;
    QCOMPARE(textOf(f), after);
}

void TestTidesetView::comboLists_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("items");

    // The number before the equals sign is the AIS ship type. The list has gaps, so the position
    // says nothing about the code: index 1 is 30 and index 9 is 40.
    QStringList oTypes = {"20 = WIG",
                          "30 = Vessel-Fishing",
                          "31 = Vessel-Towing",
                          "32 = Vessel-Tow>200m,breadth>25m",
                          "33 = Vessel-Dredge,Underwater OP",
                          "34 = Vessel-Diving OP",
                          "35 = Vessel-Military OP",
                          "36 = Vessel-Sailing",
                          "37 = Vessel-Pleasure craft",
                          "40 = HSC",
                          "50 = Pilot vessel",
                          "51 = Search & rescue vessel",
                          "52 = Tug",
                          "53 = Port tender",
                          "54 = Anti-pollution vessel",
                          "55 = Law enforcement vessel",
                          "58 = Medical transport",
                          "59 = Resolution 18(Mob-83)",
                          "60 = Passenger ship",
                          "70 = Cargo ship",
                          "80 = Tanker"};
    QTest::newRow("vessel types") << "cbbxCfgVesselType" << oTypes;
    // Rates run downwards, so index 0 is 38400, 1 is 9600 and 2 is 4800. The chosen indexes in
    // configReadBack_data depend on this order.
    const QStringList oRates = {"38400", "9600", "4800"};
    for (const char* pcBox : {"cbbxCfgNmea1Input", "cbbxCfgNmea1Output", "cbbxCfgNmea2Input", "cbbxCfgNmea2Output"})
        QTest::newRow(pcBox) << pcBox << oRates;
    // OFF comes first, so the index equals the interval in seconds.
    QTest::newRow("GPS intervals") << "cbbxCfgGpsUpdateRate"
                                   << QStringList{"OFF", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s"};
    // Index 0 stands for the device's mode 4 and index 1 for mode 5, as configReadBack_data shows.
    QTest::newRow("GPS modes") << "cbbxCfgGpsMode" << QStringList{"Altitude higher than 500m", "At sea level"};
    QTest::newRow("DSC monitoring") << "cbbxCfgDscMonitoring" << QStringList{"OFF", "ON"};
    QTest::newRow("ALR sentence") << "cbbxCfgAlrSentence" << QStringList{"OFF", "ON"};
    // Here too the index is the number: 0 for automatic, then channels 1 to 11.
    QTest::newRow("Wi-Fi channels") << "cbbxWifiCfgChannel"
                                    << QStringList{"Auto Select", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                   "11"};
}

void TestTidesetView::comboLists()
{
    QFETCH(QString, box);
    QFETCH(QStringList, items);
    ViewFixture f;
    auto* poBox = f.window.findChild<QComboBox*>(box);
    QVERIFY(poBox);
    QCOMPARE(comboItems(poBox), items);
}

// ---- serial port list and profile ----

void TestTidesetView::portOrder_data()
{
    QTest::addColumn<QStringList>("ports");            // name=description, as the catalogue lists them
    QTest::addColumn<QStringList>("firstFill");         // port names in list order after construction
    QTest::addColumn<QStringList>("refreshed");         // after the popup's refill
    QTest::addColumn<QString>("chosenAfterRefresh");

    // The device's description wins the first place at construction alone; a refill uses plain
    // port order. COM3 therefore moves from index 0 to index 1 and has to stay chosen.
    QTest::newRow("AIS Virtual Com first, then COM order")
        << QStringList{"COM1=USB Serial Port", "COM3=AIS Virtual Com"} << QStringList{"COM3", "COM1"}
        << QStringList{"COM1", "COM3"} << "AIS Virtual Com (COM3)";
    // The number is compared as a number; sorted as text, COM10 would come before COM9.
    QTest::newRow("COM10 after COM9")
        << QStringList{"COM10=A", "COM9=B", "COM1=C"} << QStringList{"COM1", "COM9", "COM10"}
        << QStringList{"COM1", "COM9", "COM10"} << "C (COM1)";
    // An empty catalogue must give an empty list with index -1 and empty text, before and after
    // the refill.
    QTest::newRow("no port") << QStringList{} << QStringList{} << QStringList{} << "";
}

void TestTidesetView::portOrder()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, firstFill);
    QFETCH(QStringList, refreshed);
    QFETCH(QString, chosenAfterRefresh);

    CFakePortCatalogue oPorts;
    // Splits at the first equals sign: the port name before it, the description after it.
    for (const QString& strItem : ports)
        oPorts.oPorts.append(CFakePortCatalogue::port(strItem.section('=', 0, 0), strItem.section('=', 1)));
    ViewFixture f(&oPorts);
    WgComboBox& oSelector = f.view->portSelector;

    auto names = [&oSelector]() {
        QStringList oNames;
        // Names are taken from the item data and not from the shown text, which also holds the
        // description and may carry the in-use mark.
        for (int i = 0; i < oSelector.count(); ++i)
            oNames << oSelector.itemData(i, Qt::UserRole).toString().mid(5);   // "/dev/" cut
        return oNames;
    };
    QCOMPARE(names(), firstFill);
    QCOMPARE(oSelector.currentIndex(), firstFill.isEmpty() ? -1 : 0);

    // The spy is attached after construction, so the first fill is not counted.
    QSignalSpy oChanged(&oSelector, qOverload<int>(&QComboBox::currentIndexChanged));
    f.view->refreshSerialPortDisp(false);
    QCOMPARE(names(), refreshed);
    // The entry chosen before stays chosen, and the refill emits nothing.
    QCOMPARE(oSelector.currentText(), chosenAfterRefresh);
    // In the first row the chosen entry moves from index 0 to 1, and still no signal may escape; a
    // listener would take it for a choice made by the user.
    QCOMPARE(oChanged.count(), 0);
}

void TestTidesetView::portTexts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("busyFirst");
    QTest::addColumn<bool>("busyThen");
    QTest::addColumn<QString>("textThen");
    QTest::addColumn<int>("chosenThen");   // the COM5 entry was chosen; index after the refill

    // The refill finds the earlier choice by its text, so an unchanged text keeps index 1.
    QTest::newRow("described port") << "USB Serial" << false << false << "USB Serial (COM5)" << 1;
    QTest::newRow("empty description: bare name") << "" << false << false << "COM5" << 1;
    // The in-use mark is part of the text. The old "USB Serial (COM5)" is no longer in the list,
    // so the choice falls back to index 0.
    QTest::newRow("port becomes busy: first entry chosen") << "USB Serial" << false << true
                                                           << "USB Serial (COM5) - IN USE" << 0;
    QTest::newRow("port becomes free: first entry chosen") << "USB Serial" << true << false << "USB Serial (COM5)" << 0;
}

void TestTidesetView::portTexts()
{
    QFETCH(QString, description);
    QFETCH(bool, busyFirst);
    QFETCH(bool, busyThen);
    QFETCH(QString, textThen);
    QFETCH(int, chosenThen);

    CFakePortCatalogue oPorts;
    // COM2 sorts ahead of COM5, which puts the port under test at index 1, where keeping the
    // choice and falling back to the first entry look different.
    oPorts.oPorts = {CFakePortCatalogue::port("COM2", "Other"),
                     CFakePortCatalogue::port("COM5", description, busyFirst)};
    ViewFixture f(&oPorts);
    WgComboBox& oSelector = f.view->portSelector;
    oSelector.setCurrentIndex(1);

    // The view reads the catalogue through the pointer it was given, so changing the entry in
    // place is enough for the refill to see it.
    oPorts.oPorts[1].bBusy = busyThen;
    f.view->refreshSerialPortDisp(false);
    QCOMPARE(oSelector.itemText(1), textThen);
    // The path in the item data stays the same whatever the text says, which lets the profile be
    // built without parsing the shown name.
    QCOMPARE(oSelector.itemData(1, Qt::UserRole).toString(), QStringLiteral("/dev/COM5"));
    QCOMPARE(oSelector.currentIndex(), chosenThen);
}

void TestTidesetView::simulatedPort_data()
{
    QTest::addColumn<bool>("bSet");
    QTest::newRow("VELTA_SIM_PORT names the pseudo-terminal") << true;
    QTest::newRow("VELTA_SIM_PORT unset") << false;
}

void TestTidesetView::simulatedPort()
{
    QFETCH(bool, bSet);
    // Any existing file will do as the port here: the test needs a path that is present and
    // unique, and the port is not opened.
    QTemporaryFile oPort;
    QVERIFY(oPort.open());
    const QString strPath = oPort.fileName();
    // Set before the catalogue and the view are made, so that the first fill already finds it.
    // init() removes it again before the next row.
    if (bSet)
        qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, strPath.toLocal8Bit());

    CSystemPortCatalogue oSystem;
    ViewFixture f(&oSystem);
    WgComboBox& oSelector = f.view->portSelector;
    const int iSim = oSelector.findData(strPath, Qt::UserRole);
    // findData gives -1 when nothing matches, so one comparison covers both rows: found if set,
    // absent if not.
    QCOMPARE(iSim >= 0, bSet);
    if (!bSet)
        return;
    // The device's own description puts it first at start.
    QCOMPARE(iSim, 0);
    QCOMPARE(oSelector.itemText(0), QStringLiteral("AIS Virtual Com (%1)").arg(strPath));
    // The profile is taken from the current entry, which is index 0, and the simulated port keeps
    // its full path as its name.
    const COMM::SCommConntProfile oProfile = f.view->getConntConfig(2);
    QCOMPARE(QString::fromUtf8(oProfile.oSerial.cPortName), strPath);
}

void TestTidesetView::profile_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<bool>("portGone");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("serialBaud");

    QTest::newRow("chosen port") << "USB Serial" << 4 << false << "USB Serial (COM4)" << "COM4" << 4;
    // The shown name is the description plus " (COM4)", which adds 7 characters. With 24 the total
    // is 31 and the name is kept; the next row has 25, a total of 32, and gets no name at all
    // instead of a cut one.
    QTest::newRow("31 characters: named") << QString(24, 'd') << 0 << false << QString(24, 'd') + " (COM4)" << "COM4"
                                          << 0;
    QTest::newRow("32 characters: no name, port set") << QString(25, 'd') << 0 << false << "" << "COM4" << 0;
    // An index outside the known rates becomes -1, so the profile does not carry an unusable
    // number on.
    QTest::newRow("baud index 8: none") << "USB Serial" << 8 << false << "USB Serial (COM4)" << "COM4" << -1;
    // The device name comes from the list on screen, but the port is looked up in the catalogue at
    // the time of the call. A port unplugged in between therefore leaves the name set and the port
    // empty.
    QTest::newRow("port gone since the refill") << "USB Serial" << 2 << true << "USB Serial (COM4)" << "" << 2;
}

void TestTidesetView::profile()
{
    QFETCH(QString, description);
    QFETCH(int, baudIndex);
    QFETCH(bool, portGone);
    QFETCH(QString, deviceName);
    QFETCH(QString, portName);
    QFETCH(int, serialBaud);

    CFakePortCatalogue oPorts;
    oPorts.oPorts = {CFakePortCatalogue::port("COM4", description)};
    ViewFixture f(&oPorts);
    if (portGone)
        oPorts.oPorts.clear();

    const COMM::SCommConntProfile oProfile = f.view->getConntConfig(baudIndex);
    QCOMPARE(oProfile.oSetting.eSensorType, COMM::SENSOR_DEVICE_DEFAULT);
    // The device name is a wide string and the port name UTF-8, so the two need different
    // conversions.
    QCOMPARE(QString::fromWCharArray(oProfile.oSetting.wcDevName), deviceName);
    QCOMPARE(oProfile.oSetting.ePrimaryPosDev, COMM::PRIMARY_POS_DEV_AUTO);
    QVERIFY(oProfile.oSetting.bActive);
    QCOMPARE(oProfile.eCommType, COMM::COMM_TYPE_SERIAL);
    QCOMPARE(QString::fromUtf8(oProfile.oSerial.cPortName), portName);
    QCOMPARE(oProfile.oSerial.iBaudIndex, serialBaud);
    QCOMPARE(oProfile.oDebug.bTextOut, false);
    QCOMPARE(oProfile.oDebug.iDebugMsgOut, 0);
}

void TestTidesetView::connectDisplay_data()
{
    QTest::addColumn<bool>("bChecked");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("colour");
    // The status text follows the button: black while the device type is being determined, red
    // when nothing is connected.
    QTest::newRow("connected") << true << "Disconnect" << "Determining the AIS Device Type..." << "color:#000000;";
    QTest::newRow("not connected") << false << "Connect" << "Click to connect the device!" << "color:#ff0000;";
}

void TestTidesetView::connectDisplay()
{
    QFETCH(bool, bChecked);
    QFETCH(QString, button);
    QFETCH(QString, status);
    QFETCH(QString, colour);
    ViewFixture f;
    // The update takes its state from the checked button, so setting that is all a test needs; no
    // port is opened.
    f.ui.btnCommConnt->setChecked(bChecked);
    f.view->updateCommConntDisp();
    QCOMPARE(f.ui.btnCommConnt->text(), button);
    QCOMPARE(f.ui.lblConntStatus->text(), status);
    QVERIFY2(f.ui.lblConntStatus->styleSheet().contains(colour), qPrintable(f.ui.lblConntStatus->styleSheet()));
}

// ---- configuration page ----

namespace {

// One configuration field, its widget and where the record keeps it.
struct SConfigField
{
    // The name is the key that data rows use; the widget name is looked up in the window at run
    // time.
    const char* pcName;
    const char* pcWidget;
    // A pointer to the member lets one row both set the device's value and read back the result,
    // so a single test body serves all fields.
    int CSensorConfig::*piValue;
};

// Holds the integer fields. Names, call sign, DSC and ALR are stored in other types and are tested
// in configTexts.
const SConfigField CONFIG_FIELDS[] = {
    {"ship type", "cbbxCfgVesselType", &CSensorConfig::iShipType},
    {"dim A", "spbxCfgVslDimA", &CSensorConfig::iDimA},
    {"dim B", "spbxCfgVslDimB", &CSensorConfig::iDimB},
    {"dim C", "spbxCfgVslDimC", &CSensorConfig::iDimC},
    {"dim D", "spbxCfgVslDimD", &CSensorConfig::iDimD},
    {"NMEA1 in", "cbbxCfgNmea1Input", &CSensorConfig::iNmea1InBaud},
    {"NMEA1 out", "cbbxCfgNmea1Output", &CSensorConfig::iNmea1OutBaud},
    {"NMEA2 in", "cbbxCfgNmea2Input", &CSensorConfig::iNmea2InBaud},
    {"NMEA2 out", "cbbxCfgNmea2Output", &CSensorConfig::iNmea2OutBaud},
    {"GPS interval", "cbbxCfgGpsUpdateRate", &CSensorConfig::iGpsReportInterval},
    {"GPS mode", "cbbxCfgGpsMode", &CSensorConfig::iGpsNav5DynModel},
};

// Returns null for an unknown name, and callers verify the result before using it, so a misspelt
// data row fails with a clear line instead of a crash.
const SConfigField* configField(const QString& strName)
{
    for (const SConfigField& oField : CONFIG_FIELDS) {
        if (strName == QLatin1String(oField.pcName))
            return &oField;
    }
    return nullptr;
}

QString shownText(QWidget* poWidget)
{
    if (auto* poBox = qobject_cast<QComboBox*>(poWidget))
        return poBox->currentIndex() < 0 ? QStringLiteral("<none>") : poBox->currentText();
    if (auto* poSpin = qobject_cast<QSpinBox*>(poWidget))
        return QString::number(poSpin->value());
    return QString();
}

} // namespace

void TestTidesetView::configShow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ship type 70") << "ship type" << 70 << "70 = Cargo ship";
    QTest::newRow("ship type 20") << "ship type" << 20 << "20 = WIG";
    // A code that is not in the list leaves the box without a selection. Picking the nearest entry
    // would show, and later write, a type the ship does not have.
    QTest::newRow("ship type 99: none") << "ship type" << 99 << "<none>";
    QTest::newRow("ship type 0: none") << "ship type" << 0 << "<none>";
    QTest::newRow("dim A 120") << "dim A" << 120 << "120";
    // Spin boxes have no empty state, so too large a value is shown as the maximum: 600 becomes
    // 511, and 70 for D becomes 63.
    QTest::newRow("dim A 600 clamped") << "dim A" << 600 << "511";
    QTest::newRow("dim D 70 clamped") << "dim D" << 70 << "63";
    QTest::newRow("NMEA1 in 38400") << "NMEA1 in" << 38400 << "38400";
    QTest::newRow("NMEA1 out 9600") << "NMEA1 out" << 9600 << "9600";
    QTest::newRow("NMEA2 in 4800") << "NMEA2 in" << 4800 << "4800";
    QTest::newRow("NMEA2 out 14400: none") << "NMEA2 out" << 14400 << "<none>";
    QTest::newRow("NMEA1 in 115200: none") << "NMEA1 in" << 115200 << "<none>";
    QTest::newRow("GPS interval 0: OFF") << "GPS interval" << 0 << "OFF";
    QTest::newRow("GPS interval 10") << "GPS interval" << 10 << "10s";
    // The list ends at 10 s, so 15 and -1 select nothing. Using the value as an index without a
    // range check would go wrong here.
    QTest::newRow("GPS interval 15: none") << "GPS interval" << 15 << "<none>";
    QTest::newRow("GPS interval -1: none") << "GPS interval" << -1 << "<none>";
    QTest::newRow("GPS mode 4") << "GPS mode" << 4 << "Altitude higher than 500m";
    QTest::newRow("GPS mode 5") << "GPS mode" << 5 << "At sea level";
    QTest::newRow("GPS mode 6: none") << "GPS mode" << 6 << "<none>";
    QTest::newRow("GPS mode 0: none") << "GPS mode" << 0 << "<none>";
}

void TestTidesetView::configShow()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, shown);
    const SConfigField* poField = configField(field);
    QVERIFY(poField);

    ViewFixture f;
    // One field is changed and the rest keep the canned values, so the row shows what that field
    // alone does.
    f.config.*(poField->piValue) = value;
    f.view->updateConfigurationInfo();
    auto* poWidget = f.window.findChild<QWidget*>(poField->pcWidget);
    QVERIFY(poWidget);
    QCOMPARE(shownText(poWidget), shown);

    // Read back into a copy of the shown record, as Program Device does: an offered value
    // comes back as shown, a value the page cannot show comes back unchanged.
    CSensorConfig oCopy;
    // The copy starts with the device's values, and getConfigData leaves a field alone when its
    // box has no selection. Started from an empty record, such a field would come back as zero or
    // worse.
    oCopy.assign(&f.config);
    f.view->getConfigData(&oCopy);
    // A spin box returns what it shows, so 600 comes back as 511. A combo box returns the device's
    // value even when nothing is shown: 115200 stays 115200.
    if (qobject_cast<QSpinBox*>(poWidget))
        QCOMPARE(oCopy.*(poField->piValue), shown.toInt());
    else
        QCOMPARE(oCopy.*(poField->piValue), value);
}

void TestTidesetView::configReadBack_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("deviceValue");
    // A third value, -2, leaves the box as the update set it, which tests an unlisted device value
    // that the user did not touch.
    QTest::addColumn<int>("chosenIndex");   // the user's choice; -1 empties the box
    QTest::addColumn<int>("readBack");

    // Index 1 of the vessel list is "30 = Vessel-Fishing", so 70 becomes 30.
    QTest::newRow("ship type chosen") << "ship type" << 70 << 1 << 30;
    QTest::newRow("ship type emptied: unchanged") << "ship type" << 70 << -1 << 70;
    QTest::newRow("ship type 99 untouched: unchanged") << "ship type" << 99 << -2 << 99;
    QTest::newRow("NMEA1 in chosen") << "NMEA1 in" << 38400 << 2 << 4800;
    QTest::newRow("NMEA1 out emptied: unchanged") << "NMEA1 out" << 9600 << -1 << 9600;
    QTest::newRow("NMEA2 in 14400 untouched: unchanged") << "NMEA2 in" << 14400 << -2 << 14400;
    // An unlisted rate is kept just until the user picks something: after index 1 is chosen, 9600
    // replaces 14400.
    QTest::newRow("NMEA2 out 14400 then chosen") << "NMEA2 out" << 14400 << 1 << 9600;
    QTest::newRow("GPS interval chosen") << "GPS interval" << 2 << 7 << 7;
    QTest::newRow("GPS interval OFF chosen") << "GPS interval" << 2 << 0 << 0;
    QTest::newRow("GPS interval 15 untouched: unchanged") << "GPS interval" << 15 << -2 << 15;
    // The page stores the mode's code and not its index: index 0 reads back as 4, and in the next
    // row index 1 as 5.
    QTest::newRow("GPS mode high altitude chosen") << "GPS mode" << 5 << 0 << 4;
    QTest::newRow("GPS mode sea level chosen") << "GPS mode" << 4 << 1 << 5;
    QTest::newRow("GPS mode 0 untouched: unchanged") << "GPS mode" << 0 << -2 << 0;
    QTest::newRow("GPS mode emptied: unchanged") << "GPS mode" << 5 << -1 << 5;
}

void TestTidesetView::configReadBack()
{
    QFETCH(QString, field);
    QFETCH(int, deviceValue);
    QFETCH(int, chosenIndex);
    QFETCH(int, readBack);
    const SConfigField* poField = configField(field);
    QVERIFY(poField);

    ViewFixture f;
    f.config.*(poField->piValue) = deviceValue;
    f.view->updateConfigurationInfo();
    auto* poBox = f.window.findChild<QComboBox*>(poField->pcWidget);
    QVERIFY(poBox);
    // Lets -1 through, since that empties a combo box, and stops -2, which means hands off.
    if (chosenIndex >= -1)
        poBox->setCurrentIndex(chosenIndex);

    CSensorConfig oCopy;
    oCopy.assign(&f.config);
    f.view->getConfigData(&oCopy);
    QCOMPARE(oCopy.*(poField->piValue), readBack);
}

void TestTidesetView::configTexts_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("typedCallSign");   // replaces the call sign on the page
    QTest::addColumn<QByteArray>("readName");
    QTest::addColumn<QByteArray>("readCallSign");

    QTest::newRow("names round trip") << "NORTHERN STAR" << "NORTHERN STAR" << "" << QByteArray("NORTHERN STAR")
                                      << QByteArray("ABC1234");
    // The field takes 20 characters, so a device name of 22 is cut when shown, and the cut name is
    // what comes back.
    QTest::newRow("22 characters show 20") << QString(22, 'N') << QString(20, 'N') << "" << QByteArray(20, 'N')
                                           << QByteArray("ABC1234");
    QTest::newRow("edited call sign") << "SEA" << "SEA" << "XY9" << QByteArray("SEA") << QByteArray("XY9");
}

void TestTidesetView::configTexts()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, shownName);
    QFETCH(QString, typedCallSign);
    QFETCH(QByteArray, readName);
    QFETCH(QByteArray, readCallSign);

    ViewFixture f;
    qstrncpy(f.config.cShipName, deviceName.toLatin1().constData(), sizeof(f.config.cShipName));
    f.view->updateConfigurationInfo();
    QCOMPARE(f.ui.edtCfgShipName->text(), shownName);
    QCOMPARE(f.ui.edtCfgCallSign->text(), QStringLiteral("ABC1234"));
    if (!typedCallSign.isEmpty())
        f.ui.edtCfgCallSign->setText(typedCallSign);

    CSensorConfig oCopy;
    oCopy.assign(&f.config);
    // Filled with x and without a terminator, so a copy that forgets to end the string is caught:
    // "SEA" would read back as "SEAxxx" and so on.
    std::memset(oCopy.cShipName, 'x', sizeof(oCopy.cShipName));
    std::memset(oCopy.cCallSign, 'x', sizeof(oCopy.cCallSign));
    f.view->getConfigData(&oCopy);
    QCOMPARE(QByteArray(oCopy.cShipName), readName);
    QCOMPARE(QByteArray(oCopy.cCallSign), readCallSign);
    // The DSC setting is a one-character text and not a number, so both the digit and its
    // terminator are checked.
    QCOMPARE(oCopy.cDscMonitor[0], '1');
    QCOMPARE(oCopy.cDscMonitor[1], '\0');
    QCOMPARE(oCopy.bAlrSentence, true);

    // The user's OFF choices read back as such.
    f.ui.cbbxCfgDscMonitoring->setCurrentIndex(0);
    f.ui.cbbxCfgAlrSentence->setCurrentIndex(0);
    f.view->getConfigData(&oCopy);
    QCOMPARE(oCopy.cDscMonitor[0], '0');
    QCOMPARE(oCopy.bAlrSentence, false);
}

void TestTidesetView::mmsiShow_data()
{
    QTest::addColumn<int>("mmsi");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("readBack");

    // The padding is for display: "001234567" on the page must come back as 1234567. The field is
    // locked because the device already has its MMSI.
    QTest::newRow("seven digits: two leading zeros, locked") << 1234567 << "001234567" << false << "" << 1234567;
    QTest::newRow("nine digits") << 211234567 << "211234567" << false << "" << 211234567;
    // 0 means that no MMSI has been programmed. The page shows an empty field, not nine zeros, and
    // an empty field reads back as 0.
    QTest::newRow("none yet: empty and editable") << 0 << "" << true << "" << 0;
    QTest::newRow("none yet: the user's MMSI") << 0 << "" << true << "244123456" << 244123456;
}

void TestTidesetView::mmsiShow()
{
    QFETCH(int, mmsi);
    QFETCH(QString, shown);
    QFETCH(bool, editable);
    QFETCH(QString, typed);
    QFETCH(int, readBack);

    ViewFixture f;
    // Old text in the field, so the rows that expect an empty one show that the update clears it.
    f.ui.edtCfgMmsi->setText(QStringLiteral("999"));
    f.config.iMmsi = mmsi;
    f.view->updateConfigurationMMSIInfo();
    QCOMPARE(f.ui.edtCfgMmsi->text(), shown);
    QCOMPARE(f.ui.edtCfgMmsi->isEnabled(), editable);
    if (!typed.isEmpty())
        QTest::keyClicks(f.ui.edtCfgMmsi, typed);

    CSensorConfig oCopy;
    oCopy.assign(&f.config);
    // A value that no row expects. If the read-back skipped the MMSI, -5 would remain and the
    // comparison would fail.
    oCopy.iMmsi = -5;
    f.view->getConfigData(&oCopy);
    QCOMPARE(oCopy.iMmsi, readBack);
}

void TestTidesetView::advancedRows()
{
    ViewFixture f;
    f.window.show();
    // The rows are visible only if the window, the page stack and the configuration page at index
    // 1 are, so these are arranged before isVisible() is asked.
    f.view->switchHomeMenuDisp(false);
    f.ui.tbwgMain->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Labels and their boxes are listed together, because a row with just one of the two shown
    // would look broken.
    QWidget* const apoRows[] = {f.ui.lblCfgTransceiver, f.ui.lblCfgDscMonitoring, f.ui.cbbxCfgDscMonitoring,
                                f.ui.lblCfgGpsUpdateRate, f.ui.cbbxCfgGpsUpdateRate, f.ui.lblCfgGpsMode,
                                f.ui.cbbxCfgGpsMode, f.ui.lblCfgAlrSentence, f.ui.cbbxCfgAlrSentence};
    for (bool bShow : {false, true, false}) {
        // On the first pass the rows are still hidden and the call is skipped, so that pass checks
        // the start state itself. The next two open and close the rows through the view.
        if (bShow || f.ui.lblCfgTransceiver->isVisible())
            f.view->updateAdvConfigDisp(bShow);
        QCOMPARE(f.ui.btnCfgAdvancedConfDisp->text(), bShow ? QStringLiteral("Hide...") : QStringLiteral("More..."));
        for (QWidget* poRow : apoRows)
            QVERIFY2(poRow->isVisible() == bShow, qPrintable(poRow->objectName()));
    }
    // The texts refilled with the rows open keep the button's word.
    f.view->updateAdvConfigDisp(true);
    // Refilling the texts rewrites the button's word as well. It has to follow the state of the
    // rows, or open rows would get a button saying "More...".
    f.view->updateUiObjText();
    QCOMPARE(f.ui.btnCfgAdvancedConfDisp->text(), QStringLiteral("Hide..."));
}

// ---- Home, GPS status, diagnostics, other vessels ----

void TestTidesetView::homePage()
{
    ViewFixture f;
    // The Home table has no sorting of its own to set here: it takes column and direction from the
    // full table, so 8 descending must appear on both.
    f.ui.tbvwOtherVessels->horizontalHeader()->setSortIndicator(8, Qt::DescendingOrder);
    f.view->updateHomePageDisp();
    QCOMPARE(f.ui.lblHomeShipName->text(), QStringLiteral("NORTHERN STAR"));
    QCOMPARE(f.ui.lblHomeCallSign->text(), QStringLiteral("ABC1234"));
    QCOMPARE(f.ui.lblHomeMmsi->text(), QStringLiteral("001234567"));
    QCOMPARE(f.ui.lblHomeVesselType->text(), QStringLiteral("70 = Cargo ship"));
    QCOMPARE(f.ui.lblHomeProductSNValue->text(), QStringLiteral("VB2-000123"));
    QCOMPARE(f.ui.lblHomeProductFVValue->text(), QStringLiteral("V2.1.0 2026-03-04"));
    QCOMPARE(f.ui.tbvwHomeOtherVessels->horizontalHeader()->sortIndicatorSection(), 8);
    QCOMPARE(f.ui.tbvwHomeOtherVessels->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // The labels are already filled at this point. With no MMSI and an unlisted type they must
    // become empty instead of keeping the former ship's values.
    f.config.iMmsi = 0;
    f.config.iShipType = 99;
    f.view->updateHomePageDisp();
    QCOMPARE(f.ui.lblHomeMmsi->text(), QString());
    QCOMPARE(f.ui.lblHomeVesselType->text(), QString());
}

void TestTidesetView::gpsTime_data()
{
    // A valid time is shown at the start second; then calls with the time flag clear.
    QTest::addColumn<bool>("bValidFirst");
    QTest::addColumn<int>("secondsLater");
    QTest::addColumn<long long>("tUtc");
    QTest::addColumn<bool>("bShown");

    QTest::newRow("valid time") << true << 0 << 1700000000LL << true;
    // The last valid time is held for less than 5 s: after 4 s the time is still shown, and at
    // exactly 5 s it turns to dashes.
    QTest::newRow("time lost for 4 s: still shown") << true << 4 << 1700000004LL << true;
    QTest::newRow("time lost for 5 s: --") << true << 5 << 1700000005LL << false;
    QTest::newRow("time lost for 6 s: --") << true << 6 << 1700000006LL << false;
    QTest::newRow("never valid: --") << false << 1 << 1700000001LL << false;
    // The -1 is a mark for the test body, not a number of seconds: this row passes time 0 with the
    // flag set, which must still count as no time.
    QTest::newRow("UTC 0 with the flag set: --") << true << -1 << 0LL << false;
    // A clock set back makes the age of the last valid time negative. It must count as lost; a
    // plain test for less than 5 s would hold the old time on screen.
    QTest::newRow("clock set back a minute: --") << true << -60 << 1700000001LL << false;
}

void TestTidesetView::gpsTime()
{
    QFETCH(bool, bValidFirst);
    QFETCH(int, secondsLater);
    QFETCH(long long, tUtc);
    QFETCH(bool, bShown);

    ViewFixture f;
    const Unit::SPointG2dD oNoPos;
    // Holds everything but the flag and the time constant, so a change in the label can come from
    // those two alone.
    auto show = [&f, &oNoPos](bool bValid, long long t) {
        f.view->updateSatelliteStatusDisp(false, 3, bValid, t, oNoPos, Unit::WORLD_POS_FORMAT_DEG_MIN, 360.0f,
                                          102.3f, 99.9f);
        return f.ui.lblSatelliteUtcText->text();
    };
    // Seeds the view: with a valid first call the hold starts at the fake clock's first second,
    // otherwise there is no hold to use up.
    const QString strFirst = show(bValidFirst, 1700000000);
    if (secondsLater == -1) {
        QCOMPARE(show(true, tUtc), QStringLiteral("--"));
        return;
    }
    if (secondsLater < 0) {
        g_tFakeNow = 1700000000 + secondsLater;
        QCOMPARE(show(false, tUtc), QStringLiteral("--"));
        return;
    }
    if (bValidFirst)
        QCOMPARE(strFirst, QStringLiteral("11/14/23 22:13:20"));
    // Calls every second with the flag clear, as the tick makes them: none renews the hold.
    for (int i = 1; i <= secondsLater; ++i) {
        g_tFakeNow = 1700000000 + i;
        show(false, 1700000000 + i);
    }
    // The expected text comes from the same formatter and in local time, which main() pins to UTC.
    // The literal comparison above keeps the format itself under test.
    const QString strExpected = bShown ? QString::fromStdString(Portal::QDt::ConvtFmtDateTimeToStr(
                                             tUtc, Portal::QDt::TIME_ZONE_LOCAL, Portal::QDt::DATE_FORMAT_SHORT,
                                             Portal::QDt::TIME_FORMAT_HMS, 0))
                                       : QStringLiteral("--");
    g_tFakeNow = 1700000000 + secondsLater;
    // In the row with 0 seconds the loop did not run, so the flag stays set here; in the others
    // this repeats the last second with the flag clear.
    QCOMPARE(show(secondsLater == 0 && bValidFirst, tUtc), strExpected);
}

void TestTidesetView::gpsTexts_data()
{
    QTest::addColumn<int>("fixMode");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<float>("cog");
    QTest::addColumn<float>("sog");
    QTest::addColumn<float>("hdop");
    QTest::addColumn<QStringList>("texts");   // fix, lat, lon, COG, SOG, HDOP

    // 59.5 degrees is 59 degrees and 30 minutes north, and a negative longitude becomes W. Values
    // are rounded to one decimal and a trailing zero is dropped: 359.96 gives 360.0 and shows as
    // 360, 12.0 shows as 12. HDOP keeps its decimal and is padded to four characters.
    QTest::newRow("3D fix") << 3 << 59.5 << -10.25 << 359.96f << 12.0f << 1.2f
                            << QStringList{"3D", QString::fromUtf8("59\u00b030.0000'N"),
                                           QString::fromUtf8("10\u00b015.0000'W"), QString::fromUtf8("360\u00b0"),
                                           "12 Kn", " 1.2"};
    // The other hemispheres, and decimals that remain: 3.26 knots rounds to 3.3, and 12.5 fills
    // the four characters without padding.
    QTest::newRow("2D fix") << 2 << -33.0 << 151.5 << 45.5f << 3.26f << 12.5f
                            << QStringList{"2D", QString::fromUtf8("33\u00b00.0000'S"),
                                           QString::fromUtf8("151\u00b030.0000'E"), QString::fromUtf8("45.5\u00b0"),
                                           "3.3 Kn", "12.5"};
    // 91 and 181 lie just outside the valid latitudes and longitudes, and the other three are the
    // matching "not available" values. Each has to become dashes and must not be printed as a
    // number.
    QTest::newRow("no fix") << 1 << 91.0 << 181.0 << 360.0f << 102.3f << 99.9f
                            << QStringList{"Lost", "--", "--", "--", "--", "--"};
    QTest::newRow("fix mode 0") << 0 << 91.0 << 181.0 << 360.0f << 102.3f << 99.9f
                                << QStringList{"Lost", "--", "--", "--", "--", "--"};
}

void TestTidesetView::gpsTexts()
{
    QFETCH(int, fixMode);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(float, cog);
    QFETCH(float, sog);
    QFETCH(float, hdop);
    QFETCH(QStringList, texts);

    ViewFixture f;
    Unit::SPointG2dD oPos;
    oPos.dLat = lat;
    oPos.dLon = lon;
    f.view->updateSatelliteStatusDisp(true, fixMode, true, 1700000000, oPos, Unit::WORLD_POS_FORMAT_DEG_MIN, cog,
                                      sog, hdop);
    // Compared as one list, so a failure names the first label that differs.
    const QStringList shown = {f.ui.lblSatelliteFixText->text(), f.ui.lblSatelliteLatText->text(),
                               f.ui.lblSatelliteLonText->text(), f.ui.lblSatelliteCogText->text(),
                               f.ui.lblSatelliteSogText->text(), f.ui.lblSatelliteHdopText->text()};
    QCOMPARE(shown, texts);
}

void TestTidesetView::diagLamps_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("colour");   // getLedPath colour: 0 red, 1 green, 3 orange, 4 gray

    // Both 0 and -1 must leave the lamp gray; a test for non-zero would light it on -1.
    for (int iValue : {1, 0, -1}) {
        const bool bLit = iValue == 1;
        QTest::newRow(qPrintable(QStringLiteral("power OK %1").arg(iValue))) << 1 << iValue << (bLit ? 1 : 4);
        QTest::newRow(qPrintable(QStringLiteral("transmit time-out %1").arg(iValue))) << 2 << iValue << (bLit ? 3 : 4);
        QTest::newRow(qPrintable(QStringLiteral("error %1").arg(iValue))) << 3 << iValue << (bLit ? 0 : 4);
        QTest::newRow(qPrintable(QStringLiteral("silent mode %1").arg(iValue))) << 4 << iValue << (bLit ? 3 : 4);
    }
}

void TestTidesetView::diagLamps()
{
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(int, colour);

    ViewFixture f;
    // The empty first element lets the slot number serve as the index directly.
    QLabel* const apoLamps[] = {nullptr, f.ui.imgDiagStatusPowerOk, f.ui.imgDiagStatusTxTimeout, f.ui.imgDiagStatusError,
                                f.ui.imgDiagStatusSilentMode};
    // Gray until the first update.
    QVERIFY(showsPicture(apoLamps[slot], images()->getLedPath(0, 4)));
    // The other slots are lit on purpose. A lamp wired to the wrong slot would then show its
    // colour in the rows that expect gray.
    for (int i = 1; i < CSensorConfig::kStatusSlots; ++i)
        f.config.iStatus[i] = 1;
    f.config.iStatus[slot] = value;
    f.view->updateDiagStatusDisp(true);
    QVERIFY(showsPicture(apoLamps[slot], images()->getLedPath(0, colour)));
    QCOMPARE(f.ui.lblDiagProductSNValue->text(), QStringLiteral("VB2-000123"));
    QCOMPARE(f.ui.lblDiagProductFVValue->text(), QStringLiteral("V2.1.0 2026-03-04"));
}

void TestTidesetView::diagChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("mmsiValid");
    QTest::addColumn<int>("powerSlot");
    QTest::addColumn<bool>("gpsFix");
    QTest::addColumn<QList<unsigned>>("counts");   // rx A, rx B, tx A, tx B
    QTest::addColumn<bool>("passes");

    // Counts that let both traffic checks pass, for the rows where something else decides.
    const QList<unsigned> some = {3, 4, 5, 6};
    QTest::newRow("MMSI valid") << "imgDiagCheckMmsi" << true << 1 << true << some << true;
    QTest::newRow("MMSI not valid") << "imgDiagCheckMmsi" << false << 1 << true << some << false;
    QTest::newRow("external power 1") << "imgDiagCheckExtPwr" << true << 1 << true << some << true;
    QTest::newRow("external power 0") << "imgDiagCheckExtPwr" << true << 0 << true << some << false;
    // A status of -1 fails the check just as 0 does; 1 alone passes.
    QTest::newRow("external power -1: failed") << "imgDiagCheckExtPwr" << true << -1 << true << some << false;
    QTest::newRow("GPS fixed") << "imgDiagCheckGpsFix" << true << 1 << true << some << true;
    QTest::newRow("GPS not fixed") << "imgDiagCheckGpsFix" << true << 1 << false << some << false;
    // One message on either channel is enough, so the check has to look at both counts.
    QTest::newRow("received on B only") << "imgDiagCheckAisRxPos" << true << 1 << true << QList<unsigned>{0, 1, 0, 0}
                                        << true;
    // The transmit counts are high here, so a receive check that read them by mistake would pass
    // and be caught.
    QTest::newRow("nothing received, transmitted") << "imgDiagCheckAisRxPos" << true << 1 << true
                                                   << QList<unsigned>{0, 0, 7, 7} << false;
    QTest::newRow("transmitted on A") << "imgDiagCheckAisTxPos" << true << 1 << true << QList<unsigned>{0, 0, 1, 0}
                                      << true;
    QTest::newRow("nothing transmitted") << "imgDiagCheckAisTxPos" << true << 1 << true << QList<unsigned>{9, 9, 0, 0}
                                         << false;
}

void TestTidesetView::diagChecks()
{
    QFETCH(QString, check);
    QFETCH(bool, mmsiValid);
    QFETCH(int, powerSlot);
    QFETCH(bool, gpsFix);
    QFETCH(QList<unsigned>, counts);
    QFETCH(bool, passes);

    ViewFixture f;
    auto* poMark = f.window.findChild<QLabel*>(check);
    QVERIFY(poMark);
    // Failed until the first update.
    QVERIFY(showsPicture(poMark, images()->getReportStatusPath(1)));
    f.config.bMmsiValid = mmsiValid;
    f.config.iStatus[1] = powerSlot;
    CDiagnostics oDiag;
    oDiag.bGpsFix = gpsFix;
    oDiag.uRxCount[0] = counts[0];
    oDiag.uRxCount[1] = counts[1];
    oDiag.uTxCount[0] = counts[2];
    oDiag.uTxCount[1] = counts[3];
    // Pass first, so that a failing update is seen to change the picture.
    CDiagnostics oAllGood;
    oAllGood.bGpsFix = true;
    oAllGood.uRxCount[0] = oAllGood.uTxCount[0] = 1;
    // The row's own settings are kept aside, because the record is overwritten for the passing
    // update first. Without that update, a failing row would compare against the picture from the
    // start and pass even if nothing was drawn.
    const CSensorConfig oAsked = f.config;
    f.config.bMmsiValid = true;
    f.config.iStatus[1] = 1;
    f.view->updateDiagSysCheckDisp(oAllGood.bGpsFix, oAllGood.uRxCount, oAllGood.uTxCount);
    QVERIFY(showsPicture(poMark, images()->getReportStatusPath(0)));
    // The view reads the record through its pointer, so the values are put back into the same
    // object.
    f.config.assign(&oAsked);

    f.view->updateDiagSysCheckDisp(oDiag.bGpsFix, oDiag.uRxCount, oDiag.uTxCount);
    // Picture 0 is the pass mark and picture 1 the failure mark.
    QVERIFY(showsPicture(poMark, images()->getReportStatusPath(passes ? 0 : 1)));
}

void TestTidesetView::diagCounters()
{
    ViewFixture f;
    CDiagnostics oDiag;
    oDiag.uRxCount[0] = 12;
    oDiag.uRxCount[1] = 0;
    // The largest 32-bit unsigned count. Printed through a signed int it would read -1.
    oDiag.uTxCount[0] = 4294967295u;
    oDiag.uTxCount[1] = 7;
    // The counters are written by the same call that sets the check marks, so one update brings
    // both up to date.
    f.view->updateDiagSysCheckDisp(oDiag.bGpsFix, oDiag.uRxCount, oDiag.uTxCount);
    QCOMPARE(f.ui.lblDiagRxChAValue->text(), QStringLiteral("12"));
    QCOMPARE(f.ui.lblDiagRxChBValue->text(), QStringLiteral("0"));
    QCOMPARE(f.ui.lblDiagTxChAValue->text(), QStringLiteral("4294967295"));
    QCOMPARE(f.ui.lblDiagTxChBValue->text(), QStringLiteral("7"));
}

namespace {

// Two canned stations in a target store, as the device layer leaves them.
void feedTwoTargets(SensorScope::Target::CSensorInfo* poStore)
{
    // One station of each class with different numbers, speeds and courses, so the two rows can be
    // told apart in whatever column is sorted.
    const GENERIC_SHIP_DATA aoTargets[] = {
        SensorTest::positionReport(211000001, SensorScope::AIS_TYPE_CLASS_A, 59.40f, 10.50f, 12.0f, 90.0f),
        SensorTest::positionReport(257000002, SensorScope::AIS_TYPE_CLASS_B, 59.45f, 10.60f, 3.5f, 180.0f),
    };
    for (const GENERIC_SHIP_DATA& oTarget : aoTargets) {
        // The library's station data is shared, so the lock covers both the placing and the
        // copying into the store. It is released at the end of each pass.
        std::lock_guard<std::mutex> oLock(I62_LibraryLock());
        SensorTest::placeStation(oTarget, true);
        // The store is told which station to fetch by its MMSI, so the station must be in the
        // library before this call.
        poStore->fillAisTargetData(static_cast<unsigned>(oTarget.mmsi));
    }
}

// Both tables on the table set's model, with the widths and hidden Home columns the window
// gives them.
void bindVesselTables(Ui::Tideset* poUi, CTargetExchangeSet* poSet)
{
    // The array is sized by the column count, so the compiler refuses more widths than columns.
    const int aiWidths[TG_ITEM_COUNT] = {70, 120, 70, 60, 80, 80, 90, 90, 80, 80, 80};
    for (QTableView* poTable : {poUi->tbvwOtherVessels, poUi->tbvwHomeOtherVessels}) {
        // Both tables get the same proxy, so they share one sort order: sorting through one
        // reorders the other.
        poTable->setModel(poSet->getProxyModel());
        for (int i = 0; i < TG_ITEM_COUNT; ++i)
            poTable->setColumnWidth(i, aiWidths[i]);
    }
    // Hidden in the Home table alone. The column numbers stay those of the model, so the sort
    // column can be copied between the tables as it is.
    for (int iHidden : {3, 4, 5, 6, 7, 10})
        poUi->tbvwHomeOtherVessels->hideColumn(iHidden);
}

} // namespace

void TestTidesetView::otherVessels()
{
    ViewFixture f;
    SensorScope::Target::CSensorInfo oStore(nullptr);
    CTargetExchangeSet oSet;
    bindVesselTables(&f.ui, &oSet);
    feedTwoTargets(&oStore);
    // The order is binding, feeding, then this transfer: the tables see the stations once the set
    // has taken them from the store.
    oSet.updateExchangeSet(&oStore);

    QAbstractItemModel* poModel = f.ui.tbvwOtherVessels->model();
    QCOMPARE(poModel->rowCount(), 2);
    // Setting the indicator records the wish, and the view's update has to apply it. Descending
    // puts 257000002 first, and the later ascending pass must turn the rows round.
    f.ui.tbvwOtherVessels->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    f.view->updateOtherVslListDisp(false);
    QCOMPARE(poModel->data(poModel->index(0, 0)).toString(), QStringLiteral("257000002"));
    QCOMPARE(poModel->data(poModel->index(1, 0)).toString(), QStringLiteral("211000001"));
    QVERIFY(!f.ui.tbvwOtherVessels->styleSheet().isEmpty());

    f.ui.tbvwOtherVessels->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    f.view->updateOtherVslListDisp(true);
    QCOMPARE(poModel->data(poModel->index(0, 0)).toString(), QStringLiteral("211000001"));
    // The Home table shows the same rows in the same order.
    f.view->updateHomePageDisp();
    // This model is the shared proxy, so the first row here has to match the full table's first
    // row.
    QCOMPARE(f.ui.tbvwHomeOtherVessels->model()->data(f.ui.tbvwHomeOtherVessels->model()->index(0, 0)).toString(),
             QStringLiteral("211000001"));
}

// ---- Wi-Fi page ----

void TestTidesetView::wifiDisplay_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("secMode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ipLabel");
    QTest::addColumn<bool>("noPassword");

    // A port of 0 is left off the label, which would otherwise end in " : 0", while the edit field
    // still shows the 0.
    QTest::newRow("port 0: address alone") << 0 << "WPA2-PSK" << "harbour-key-1" << "192.168.4.1" << false;
    QTest::newRow("port 8080 on the label") << 8080 << "WPA2-PSK" << "harbour-key-1" << "192.168.4.1 : 8080" << false;
    // The mode decides even though a key is stored: None is checked and the key is not shown.
    QTest::newRow("security NONE") << 8080 << "NONE" << "harbour-key-1" << "192.168.4.1 : 8080" << true;
    // The reverse case: the mode asks for a key but none is there, which also counts as no
    // password.
    QTest::newRow("empty key") << 8080 << "WPA2-PSK" << "" << "192.168.4.1 : 8080" << true;
    // The comparison with NONE is case-sensitive, so "none" is treated like any other mode and the
    // key is shown.
    QTest::newRow("security none, lower case, is a mode") << 8080 << "none" << "k3y-k3y-k3y" << "192.168.4.1 : 8080"
                                                          << false;
}

void TestTidesetView::wifiDisplay()
{
    QFETCH(int, port);
    QFETCH(QString, secMode);
    QFETCH(QString, key);
    QFETCH(QString, ipLabel);
    QFETCH(bool, noPassword);

    ViewFixture f;
    f.wifi.sAp.iTcpPort = port;
    qstrncpy(f.wifi.sAp.cSecMode, secMode.toLatin1().constData(), sizeof(f.wifi.sAp.cSecMode));
    qstrncpy(f.wifi.sAp.cKey, key.toLatin1().constData(), sizeof(f.wifi.sAp.cKey));
    f.view->updateWiFiDisp();

    QCOMPARE(f.ui.lblWiFiStatusIPAddrValue->text(), ipLabel);
    QCOMPARE(f.ui.edtWifiCfgIPAddress->text(), QStringLiteral("192.168.4.1"));
    QCOMPARE(f.ui.edtWiFiCfgPort->text(), QString::number(port));
    QCOMPARE(f.ui.chbxWiFiCfgPasswordNone->isChecked(), noPassword);
    QCOMPARE(f.ui.edtWiFiCfgPassword->isEnabled(), !noPassword);
    // With no password in use the field must be empty as well as disabled, so that a stored key
    // does not stay behind in it.
    QCOMPARE(f.ui.edtWiFiCfgPassword->text(), noPassword ? QString() : key);
    QCOMPARE(f.ui.lblWiFiStatusSSIDValue->text(), QStringLiteral("VELTA-AIS"));
    QCOMPARE(f.ui.edtWifiCfgSSID->text(), QStringLiteral("VELTA-AIS"));
    QCOMPARE(f.ui.lblWiFiStatusSubnetValue->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(f.ui.edtWifiCfgSubnetMask->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(f.ui.lblWiFiStatusVersionValue->text(), QStringLiteral("WM-1.07"));
    QVERIFY(f.ui.chbxWiFiEnable->isChecked());
}

void TestTidesetView::wifiOperationMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("apPanel");
    QTest::addColumn<bool>("clientPanel");
    QTest::addColumn<bool>("apChecked");      // after the canned mode 0 was shown first
    QTest::addColumn<bool>("clientChecked");

    // The radio buttons know two modes. For -1, 2 and 7 the update leaves them as they were, so
    // the access point button from the first update stays checked, while both panels are hidden.
    QTest::newRow("-1: Unknown") << -1 << "Unknown" << false << false << true << false;
    QTest::newRow("0: Access Point") << 0 << "Access Point" << true << false << true << false;
    QTest::newRow("1: Client") << 1 << "Client" << false << true << false << true;
    QTest::newRow("2: Repeater") << 2 << "Repeater( AP+Client )" << false << false << true << false;
    // A mode beyond the table of names has to fall back to "Unknown" and not read past its end.
    QTest::newRow("7: outside the table") << 7 << "Unknown" << false << false << true << false;
}

void TestTidesetView::wifiOperationMode()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, apPanel);
    QFETCH(bool, clientPanel);
    QFETCH(bool, apChecked);
    QFETCH(bool, clientChecked);

    ViewFixture f;
    // Sets a known starting point: without it, the buttons in the rows that leave them alone would
    // depend on the form's defaults.
    f.view->updateWiFiDisp();   // mode 0 first
    f.wifi.iOpMode = mode;
    f.view->updateWiFiDisp();
    f.view->updateWiFiHomePageDisp();
    QCOMPARE(f.ui.lblWiFiStatusModeValue->text(), text);
    QCOMPARE(f.ui.lblHomeWiFiModeValue->text(), text);
    QCOMPARE(f.ui.lblHomeWiFiFirmwareVerValue->text(), QStringLiteral("WM-1.07"));
    // isHidden() is used because the window is not shown; it reports what the view asked for on
    // each panel.
    QCOMPARE(!f.ui.wgCfgWifiSetting->isHidden(), apPanel);
    QCOMPARE(!f.ui.wgWiFiCfgClientList->isHidden(), clientPanel);
    QCOMPARE(f.ui.rdbWiFiAcessPoint->isChecked(), apChecked);
    QCOMPARE(f.ui.rdbWiFiClient->isChecked(), clientChecked);
}

void TestTidesetView::wifiChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("item");   // the current item after showing it

    QTest::newRow("automatic") << 0 << "Auto Select" << "Auto Select";
    QTest::newRow("channel 11") << 11 << "11" << "11";
    // The list ends at 11, so 12 appears on the label but cannot be selected, and the box keeps
    // channel 6 from the update before.
    QTest::newRow("channel 12 matches no item") << 12 << "12" << "6";
}

void TestTidesetView::wifiChannel()
{
    QFETCH(int, channel);
    QFETCH(QString, label);
    QFETCH(QString, item);

    ViewFixture f;
    // Shows the canned channel 6 first, so that there is an earlier selection to keep.
    f.view->updateWiFiDisp();   // channel 6 first
    f.wifi.sAp.iChannel = channel;
    f.view->updateWiFiDisp();
    QCOMPARE(f.ui.lblWiFiStatusChannelValue->text(), label);
    QCOMPARE(f.ui.cbbxWifiCfgChannel->currentText(), item);
}

void TestTidesetView::wifiReadBack_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<bool>("noPassword");
    QTest::addColumn<QByteArray>("secMode");
    QTest::addColumn<QByteArray>("key");

    // "Auto Select" has no number of its own and must be stored as channel 0.
    QTest::newRow("Auto Select gives 0, WPA2 key") << "HARBOUR" << "Auto Select" << false << QByteArray("WPA2-PSK")
                                                   << QByteArray("harbour-key-1");
    QTest::newRow("None gives NONE and no key") << "HARBOUR" << "6" << true << QByteArray("NONE") << QByteArray();
    // The longest name the field accepts; it must fit together with its terminator.
    QTest::newRow("31-character SSID copied whole") << QString(31, 's') << "11" << false << QByteArray("WPA2-PSK")
                                                    << QByteArray("harbour-key-1");
}

void TestTidesetView::wifiReadBack()
{
    QFETCH(QString, ssid);
    QFETCH(QString, channel);
    QFETCH(bool, noPassword);
    QFETCH(QByteArray, secMode);
    QFETCH(QByteArray, key);

    ViewFixture f;
    f.view->updateWiFiDisp();
    f.ui.edtWifiCfgSSID->setText(ssid);
    f.ui.cbbxWifiCfgChannel->setCurrentText(channel);
    f.ui.edtWifiCfgIPAddress->setText(QStringLiteral("10.0.0.7"));
    f.ui.edtWiFiCfgPort->setText(QStringLiteral("3000"));
    f.ui.chbxWiFiCfgPasswordNone->setChecked(noPassword);
    // Typed even when None is checked, so the empty key expected in that row proves that the check
    // box overrides the text.
    f.ui.edtWiFiCfgPassword->setText(QStringLiteral("harbour-key-1"));

    WiFiScope::SAPData oAp;
    std::memset(static_cast<void*>(&oAp), 0x7f, sizeof(oAp));   // no terminator anywhere unless the copy writes one
    // The fill pattern would do for the texts, but -1 makes it plain that 0 for Auto Select was
    // really written.
    oAp.iTcpPort = oAp.iChannel = -1;
    f.view->getWiFiAPData(&oAp);
    // The length is searched within the buffer's size, so a missing terminator makes the
    // comparison fail instead of reading beyond the array. The next line then requires that one
    // was found.
    QCOMPARE(QByteArray(oAp.cSsid, static_cast<int>(qstrnlen(oAp.cSsid, sizeof(oAp.cSsid)))), ssid.toLatin1());
    QVERIFY(qstrnlen(oAp.cSsid, sizeof(oAp.cSsid)) < sizeof(oAp.cSsid));
    QCOMPARE(QByteArray(oAp.cIp), QByteArray("10.0.0.7"));
    QCOMPARE(QByteArray(oAp.cMask), QByteArray("255.255.255.0"));
    QCOMPARE(oAp.iTcpPort, 3000);
    // toInt() gives 0 for a text that is not a number, which is the expected result for "Auto
    // Select".
    QCOMPARE(oAp.iChannel, channel.toInt());
    QCOMPARE(QByteArray(oAp.cSecMode), secMode);
    QCOMPARE(QByteArray(oAp.cKey), key);
}

void TestTidesetView::wifiSettingEnable_data()
{
    QTest::addColumn<bool>("bOn");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestTidesetView::wifiSettingEnable()
{
    QFETCH(bool, bOn);
    ViewFixture f;
    // The opposite call first, so that the second one has something to change whatever the form's
    // defaults are.
    f.view->enableWiFiSettingDisp(!bOn);
    f.view->enableWiFiSettingDisp(bOn);
    QCOMPARE(f.ui.chbxWiFiEnable->isChecked(), bOn);
    QCOMPARE(f.ui.wgWiFiModeRadioBtn->isEnabled(), bOn);
    QCOMPARE(f.ui.wgWifiConfiguration->isEnabled(), bOn);
    // This button must work in both states, or a user who switches Wi-Fi off could not send that
    // choice to the module.
    QVERIFY(f.ui.btnWiFiModeProgramDev->isEnabled());

    // The module's own switch shows the same way.
    f.wifi.bWlanEnable = !bOn;
    f.view->updateWiFiDisp();
    QCOMPARE(f.ui.chbxWiFiEnable->isChecked(), !bOn);
    QCOMPARE(f.ui.wgWifiConfiguration->isEnabled(), !bOn);
}

void TestTidesetView::wifiWaiting_data()
{
    QTest::addColumn<bool>("bOn");
    QTest::newRow("waiting on") << true;
    QTest::newRow("waiting off") << false;
}

void TestTidesetView::wifiWaiting()
{
    QFETCH(bool, bOn);
    ViewFixture f;
    // As in wifiSettingEnable, the opposite state is set first, which also shows that each state
    // can be undone.
    f.view->enableWiFiWaitingDisp(!bOn);
    f.view->enableWiFiWaitingDisp(bOn);
    // The three working panels and the waiting panel exclude each other.
    QCOMPARE(f.ui.wgWiFiMode->isHidden(), bOn);
    QCOMPARE(f.ui.wgWiFiStatus->isHidden(), bOn);
    QCOMPARE(f.ui.wgWifiConfiguration->isHidden(), bOn);
    QCOMPARE(f.ui.wgWiFiCfgWaiting->isHidden(), !bOn);
    // These four are locked because leaving the page is not wanted while the module is being set;
    // the comparison also checks that they are released afterwards.
    for (QWidget* poButton : {f.ui.btnMMConfiguration, f.ui.btnMMDiagnostics, f.ui.btnMMGPSStatus, f.ui.btnMMHome})
        QCOMPARE(poButton->isEnabled(), !bOn);
    // The other page buttons stay as they are.
    for (QWidget* poButton : {f.ui.btnMMOtherVessels, f.ui.btnMMSerialData, f.ui.btnMMWiFi})
        QVERIFY(poButton->isEnabled());
}

void TestTidesetView::msgBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("information") << 0 << true;
    QTest::newRow("question") << 1 << true;
    QTest::newRow("warning") << 2 << true;
    QTest::newRow("critical") << 3 << true;
    // One past the last known kind: no box may open, so the hook must not be called.
    QTest::newRow("other kind: nothing") << 4 << false;
}

void TestTidesetView::msgBox()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    ViewFixture f;
    int iCalls = 0;
    // Takes the place of the real boxes, which would wait for a click and hang the test. Being
    // scoped, it is gone when the function ends.
    MsgBox::CScopedHook oHook([&](MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0,
                                  int iButton1, int) {
        ++iCalls;
        // QCOMPARE returns without a value on failure, which a function returning int cannot do.
        // The inner lambda returns nothing, so it can hold the comparisons while the outer one
        // still answers with a button.
        [&] {
            QCOMPARE(static_cast<int>(eKind), kind);
            QCOMPARE(strTitle, QStringLiteral("WiFi Configuration"));
            QCOMPARE(strText, f.view->wifiDispText.strText[SWiFiDispText::NO_SSID]);
            QCOMPARE(iButton0, static_cast<int>(QMessageBox::Ok));
            QCOMPARE(iButton1, 0);
        }();
        return static_cast<int>(QMessageBox::Ok);
    });
    f.view->showMsgBox(static_cast<MSG_BOX_S>(kind), QStringLiteral("WiFi Configuration"),
                       f.view->wifiDispText.strText[SWiFiDispText::NO_SSID], QMessageBox::Ok, 0);
    // The count also catches a box that was shown twice, which the comparisons inside the hook
    // would accept.
    QCOMPARE(iCalls, shown ? 1 : 0);
}

// ---- review pictures ----

void TestTidesetView::screenshots_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    // The number in front of each name is the page's index in the stack.
    const char* const apcPages[] = {"0-Home", "1-Configuration", "2-GPSStatus", "3-Diagnostics",
                                    "4-OtherVessels", "5-SerialData", "6-WiFi"};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(apcPages[i]) << i << QString::fromLatin1(apcPages[i]);
    // The last two rows reuse a page already in the list, and the ending of their name tells the
    // test which extra state to switch on.
    QTest::newRow("6-WiFi waiting") << 6 << QStringLiteral("6-WiFiWaiting");
    QTest::newRow("1-Configuration advanced") << 1 << QStringLiteral("1-ConfigurationAdvanced");
}

void TestTidesetView::screenshots()
{
    QFETCH(int, page);
    QFETCH(QString, name);

    ViewFixture f;
    SensorScope::Target::CSensorInfo oStore(nullptr);
    CTargetExchangeSet oSet;
    // The tables need their model before the stations are fed and transferred, as in otherVessels.
    bindVesselTables(&f.ui, &oSet);
    feedTwoTargets(&oStore);
    oSet.updateExchangeSet(&oStore);

    // As the window sets itself up: the test button hidden, the size fixed.
    f.ui.pushButton->hide();
    // A fixed size makes the picture independent of the desktop and the window manager.
    f.window.setFixedSize(1000, 720);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    // Filled as the window's tick and page switch fill them.
    f.view->updateHomePageDisp();
    f.view->updateConfigurationInfo();
    Unit::SPointG2dD oPos;
    oPos.dLat = 59.4;
    oPos.dLon = 10.5;
    f.view->updateSatelliteStatusDisp(true, 3, true, 1700000000, oPos, Unit::WORLD_POS_FORMAT_DEG_MIN, 92.4f, 6.3f,
                                      1.1f);
    // The first number labels the bar in the chart and the last is its height; the maps get all
    // four. The fifth satellite has 0 there, so an empty bar is in the picture as well.
    const int aiSats[][4] = {{5, 60, 45, 42}, {12, 30, 120, 35}, {17, 15, 250, 28}, {23, 75, 310, 44}, {29, 10, 190, 0}};
    // Maps and chart add to what they hold, so they are emptied before the new set goes in.
    f.view->pGpsSatelliteMap->clearSatelliteIdItems();
    f.view->pHomeSatelliteMap->clearSatelliteIdItems();
    f.view->snrChart.clear();
    int iIndex = 0;
    for (const auto& aiSat : aiSats) {
        // The first three satellites are passed as flagged, with the same condition choosing their
        // bar colour in the chart, so maps and chart agree.
        f.view->pGpsSatelliteMap->updateSatelliteSymbol(iIndex, aiSat[0], aiSat[1], aiSat[2], aiSat[3], iIndex < 3);
        f.view->pHomeSatelliteMap->updateSatelliteSymbol(iIndex, aiSat[0], aiSat[1], aiSat[2], aiSat[3], iIndex < 3);
        f.view->snrChart.addItem(QString::number(aiSat[0]), aiSat[3], iIndex < 3 ? QColor(0x1e90ff) : QColor(0x808080),
                                 iIndex);
        ++iIndex;
    }
    // One repaint after the loop instead of one for each bar.
    f.view->snrChart.update();
    f.view->updateDiagStatusDisp(true);
    CDiagnostics oDiag;
    oDiag.bGpsFix = true;
    oDiag.uRxCount[0] = 128;
    oDiag.uRxCount[1] = 97;
    oDiag.uTxCount[0] = 12;
    oDiag.uTxCount[1] = 11;
    f.view->updateDiagSysCheckDisp(oDiag.bGpsFix, oDiag.uRxCount, oDiag.uTxCount);
    f.view->updateOtherVslListDisp(false);
    f.view->updateWiFiHomePageDisp();
    f.view->updateWiFiDisp();
    f.ui.txbwSerialRx->setPlainText(
        QStringLiteral("!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D,0*24\n$GPRMC,221320,A,5924.000,N,01030.000,E,6.3,92.4,141123,,*0B"));

    // Switched on after the fills above, so that the Wi-Fi update cannot undo the waiting state.
    if (name.endsWith(QLatin1String("Waiting")))
        f.view->enableWiFiWaitingDisp(true);
    if (name.endsWith(QLatin1String("Advanced")))
        f.view->updateAdvConfigDisp(true);
    // Page 0 is the Home view with its own panels; the other pages need the menu and the page
    // stack.
    f.view->switchHomeMenuDisp(page == 0);
    f.ui.tbwgMain->setCurrentIndex(page);
    // The layouts follow the new texts on their posted requests; run them before the grab.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    VERIFY_SCREENSHOT(&f.window, "view", name);
}

// A main of its own instead of QTEST_MAIN, because the environment has to be set before the
// application object exists and Qt picks up the locale.
int main(int argc, char** argv)
{
    // Pinned, so dates read the same everywhere: UTC and the US English short date.
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "en_US.UTF-8");
    // Makes the C library read the new TZ value now, so local time equals UTC in the date texts
    // that gpsTime compares.
    tzset();
    QApplication app(argc, argv);
    TestTidesetView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tidesetview.moc"
