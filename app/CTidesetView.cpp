// Construction of the main view and the switch between the Home view and the page view.

#include "CTidesetView.h"

#include "app/PortCatalogue.h"
#include "app/forms/TidesetForm.h"
#include "widgets/ModSatelliteMap.h"

CTidesetView::CTidesetView(Ui::Tideset* pUi, CSensorConfig* pConfig, WiFiScope::SWiFiData* pWiFiData,
                           CPortCatalogue* pPorts)
    : pGpsSatelliteMap(nullptr),
      pHomeSatelliteMap(nullptr),
      snrChart(nullptr),
      portSelector(nullptr),
      mmsiLabel(nullptr),
      iShipTypeCode{},
      pUi(pUi),
      delegate(nullptr),
      pConfig(pConfig),
      pWiFiData(pWiFiData),
      ownPorts(pPorts ? nullptr : new CSystemPortCatalogue),
      pPorts(pPorts ? pPorts : ownPorts.get()),
      tLastValidUtcShown(0)
{
    initUiObjDisp();
    updateUiObjPalette();
    updateUiObjText();
    refreshSerialPortDisp(true);
    // Not shown yet, so the advanced rows start hidden.
    updateAdvConfigDisp(pUi->lblCfgTransceiver->isVisible());
}

CTidesetView::~CTidesetView()
{
    // The Home sky plot is a Qt child of the GPS page's view and goes with the form.
    delete pGpsSatelliteMap;
    pGpsSatelliteMap = nullptr;
}

void CTidesetView::switchHomeMenuDisp(bool bHome)
{
    pUi->tbwgMain->setVisible(!bHome);
    pUi->wgMainContent->setVisible(bHome);
    pUi->wgMainMenu->setVisible(!bHome);
}
