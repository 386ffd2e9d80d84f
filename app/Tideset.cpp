// The main window's construction, start-up and shutdown.

#include "Tideset.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

#include "app/CTidesetView.h"
#include "app/dialogs/CAboutForm.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/SysDebug.h"
#include "sensor/TargetExchangeSet.h"
#include "sentence/StationTable.h"

Tideset::Tideset(QWidget* parent, CPortCatalogue* pPorts)
    : QMainWindow(parent),
      pUi(new Ui::Tideset),
      pView(nullptr),
      pTranslator(nullptr),
      pNoticeTranslator(nullptr),
      tLastQueryTime(0),
      pAboutForm(nullptr),
      pCommManage(nullptr),
      pTargetExchangeSet(nullptr),
      bDragEnabled(false),
      bDragging(false),
      dragOffset(0, 0),
      pMainMenuGroup(nullptr),
      pHomeMenuGroup(nullptr),
      pRefreshTimer(nullptr),
      wifiProcState(static_cast<WiFiScope::WIFI_CFG_S>(0)),
      wifiProcType(static_cast<WiFiScope::WIFI_CFG_TYPE>(0)),
      wifiProcSubStep(0),
      wifiProcStartTime(0),
      llLastQueryMs(0),
      tLastDiagQueryTime(0),
      pPorts(pPorts)
{
    SysDebug* poLog = sysLog();
    if (poLog->getEnable())
        poLog->information("Tideset", 0, "Main Start");

    pUi->setupUi(this);
    pUi->pushButton->hide();
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);

    pCommManage = new CCommSpacesManage(this);
    // The view shows the window's own copy of the module's data, never the worker's record.
    pView = new CTidesetView(pUi, sentenceHandle()->getConfigInfo(), &wifiData, pPorts);
    pTargetExchangeSet = new CTargetExchangeSet;

    // No tick arrives before the event loop runs.
    pRefreshTimer = new QTimer(this);
    connect(pRefreshTimer, &QTimer::timeout, this, &Tideset::onTimerRefresh);
    pRefreshTimer->setInterval(REFRESH_INTERVAL_MS);
    pRefreshTimer->start();

    initUiObj();
    initForm();
    if (pAboutForm)
        pAboutForm->updateUiDisp();
    updateUiText();
    enableConfigDisp();
    configureWgConnections();

    // Connected before the worker starts, so its ready signal always finds the connection.
    initCommunication();
    readAllProfileIni();
    bDragEnabled = true;

    // The module is queried by itself once a device with a Wi-Fi module is identified.
    wifiProcState = WiFiScope::WIFI_CFG_START;
    wifiProcType = WiFiScope::WIFI_CFG_TYPE_QUERY;
}

Tideset::~Tideset()
{
    // No tick, no queued receive or release event and no child widget's signal may reach
    // a window that is being destroyed.
    pRefreshTimer->stop();
    disconnectIncomingSignals();
    pCommManage->end();

    delete pView;
    pView = nullptr;
    delete pAboutForm;
    pAboutForm = nullptr;
    for (QTranslator* poTranslator : {pTranslator, pNoticeTranslator}) {
        if (poTranslator)
            QCoreApplication::removeTranslator(poTranslator);
        delete poTranslator;
    }
    pTranslator = nullptr;
    pNoticeTranslator = nullptr;
    delete pUi;
    pUi = nullptr;
    delete pTargetExchangeSet;
    pTargetExchangeSet = nullptr;
    // The base deletes the remaining children: the facade, the timer, the button groups
    // and the page signal mapper.
}

void Tideset::disconnectIncomingSignals()
{
    CDeviceComm* poDevice = deviceComm();
    pCommManage->disconnect(this);
    poDevice->disconnect(this);
    sentenceHandle()->disconnect(this);
    // The widgets still emit (page changes, toggles) while the base deletes them.
    for (QObject* poChild : findChildren<QObject*>())
        poChild->disconnect(this);
}

CDeviceComm* Tideset::deviceComm() const
{
    return pCommManage->getDeviceComm();
}

CAisSentenceHandle* Tideset::sentenceHandle() const
{
    return &pCommManage->getDeviceComm()->getSentenceHandle();
}

void Tideset::initUiObj()
{
    pMainMenuGroup = new QButtonGroup(pUi->wgMainMenu);
    pMainMenuGroup->addButton(pUi->btnMMHome, PAGE_HOME);
    pMainMenuGroup->addButton(pUi->btnMMConfiguration, PAGE_CONFIGURATION);
    pMainMenuGroup->addButton(pUi->btnMMGPSStatus, PAGE_GPS_STATUS);
    pMainMenuGroup->addButton(pUi->btnMMDiagnostics, PAGE_DIAGNOSTICS);
    pMainMenuGroup->addButton(pUi->btnMMSerialData, PAGE_SERIAL_DATA);
    pMainMenuGroup->addButton(pUi->btnMMOtherVessels, PAGE_OTHER_VESSELS);
    pMainMenuGroup->addButton(pUi->btnMMWiFi, PAGE_WIFI);
    for (int iId = 0; iId < PAGE_COUNT; ++iId)
        pMainMenuGroup->button(iId)->setCheckable(true);
    pMainMenuGroup->setExclusive(true);
    pUi->btnMMHome->setChecked(true);

    pHomeMenuGroup = new QButtonGroup(pUi->tabMainHome);
    pHomeMenuGroup->addButton(pUi->btnHomeConfiguration, PAGE_CONFIGURATION);
    pHomeMenuGroup->addButton(pUi->btnHomeSatelliteStatus, PAGE_GPS_STATUS);
    pHomeMenuGroup->addButton(pUi->btnHomeDiagnostics, PAGE_DIAGNOSTICS);
    pHomeMenuGroup->addButton(pUi->btnHomeOtherVessels, PAGE_OTHER_VESSELS);
    pHomeMenuGroup->addButton(pUi->btnHomeWiFi, PAGE_WIFI);

    // The Home table shows MMSI, ship's name, call sign, range and bearing.
    pUi->tbvwHomeOtherVessels->setModel(pTargetExchangeSet->getProxyModel());
    setOtherVesselsColumnWidth(pUi->tbvwHomeOtherVessels);
    for (int iColumn : {3, 4, 5, 6, 7, 10})
        pUi->tbvwHomeOtherVessels->hideColumn(iColumn);

    pUi->tbvwOtherVessels->setModel(pTargetExchangeSet->getProxyModel());
    setOtherVesselsColumnWidth(pUi->tbvwOtherVessels);
}

void Tideset::initForm()
{
    if (!pAboutForm)
        pAboutForm = new CAboutForm(this);
}

void Tideset::updateUiText()
{
    switchLanguageType(0);
    if (pView)
        pView->updateUiObjText();
    if (pAboutForm && pView)
        pAboutForm->updateUiText(pView->strTitle);
}

void Tideset::onStartupReady()
{
    sensorHandleConnectSetup();
}

void Tideset::dataHandleConnectSetup(CSensorSentenceHandle* handle)
{
    qRegisterMetaType<QString>("QStringLog");
    // Both emit on the worker thread, so the messages arrive queued in emission order.
    connect(handle, &CSensorSentenceHandle::signalRxLogMsg, this, &Tideset::onCommRxLogMsg);
    connect(deviceComm(), &CDeviceComm::signalRxLogMsg, this, &Tideset::onCommRxLogMsg);
}

void Tideset::sensorHandleConnectSetup()
{
    dataHandleConnectSetup(sentenceHandle());
}

void Tideset::updateUiDisp()
{
    if (pAboutForm)
        pAboutForm->updateUiDisp();
}

void Tideset::commSpacesConnectSetup()
{
    connect(pCommManage, &CCommSpaces::signalCommConntReady, this, &Tideset::onStartupReady, Qt::QueuedConnection);
}

void Tideset::initCommunication()
{
    commSpacesConnectSetup();
    pCommManage->initCommSpaceTh();
}

void Tideset::initAllConfigInfo()
{
    deviceComm()->initDevConfigInfo();
    ShipInitial();
}

void Tideset::refreshWiFiDataCopy()
{
    wifiData = deviceComm()->getWiFiConfig().copyWiFiData();
}
