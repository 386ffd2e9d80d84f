// The connection strip: the port list, connect and disconnect requests, and the worker's
// answers that it stored or released the device link.

#include "Tideset.h"

#include "app/CTidesetView.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "sensor/TargetExchangeSet.h"

void Tideset::onRefreshSerialPortDisp()
{
    pView->refreshSerialPortDisp(false);
}

void Tideset::onCommConntStatusChange()
{
    const bool bConnect = pUi->btnCommConnt->isChecked();
    pView->updateCommConntDisp();
    // Disabled until the worker answers, so no second request stacks on this one.
    pUi->btnCommConnt->setEnabled(false);
    pView->portSelector.setEnabled(!bConnect);
    if (bConnect) {
        COMM::SCommConntProfile oProfile = pView->getConntConfig(envSetup.setting().iDefaultBaudRate);
        if (!pCommManage->connectDeviceComm(oProfile)) {
            // The request could not be left with the worker: no answer will come.
            pUi->btnCommConnt->setChecked(false);
            pView->updateCommConntDisp();
            pView->portSelector.setEnabled(true);
            pUi->btnCommConnt->setEnabled(true);
        }
    } else {
        pCommManage->disconnectDeviceComm();
    }
    enableConfigDisp();
}

void Tideset::onConntSaved()
{
    pUi->btnCommConnt->setEnabled(true);
}

void Tideset::onConntDeleted()
{
    // A port failure releases the link and re-creates it from its profile in the same
    // worker tick. The worker holds its connecting flag from before the release until the
    // new link is stored, so reading the flag first and the link second never sees the
    // moment in between as a link gone for good.
    if (pCommManage->isConnecting() || deviceComm()->hasLink()) {
        // The link stays ("Disconnect"); the device is detected afresh, so the pages wait
        // for its identification.
        enableConfigDisp();
        return;
    }

    pUi->btnCommConnt->setChecked(false);
    onCommConntStatusChange();
    pUi->btnCommConnt->setEnabled(true);
    pUi->txbwSerialRx->clear();
    serialLogLines.reset();
    // The menu may have closed already (at the re-creation before a final release), so the
    // page switch did not refill Home: clear it from the reset records here.
    updateHomePageDisp(false);
    // Without a device the tick no longer refreshes the vessel tables: take the stations of
    // the emptied store off them now, or both tables would go on showing the old device's.
    pTargetExchangeSet->updateExchangeSet(deviceComm()->getSensorInfo());
}
