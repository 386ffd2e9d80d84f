#pragma once
// The main window against the in-process simulated transponder: the simulator on a pty
// behind a symlink in the test's folder, a port catalogue that lists the symlink, and the
// window built and shown as the program does it.

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "FakePortCatalogue.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "tools/simtransponder/SimTransponder.h"

namespace TidesetRig {

// Waits long enough for the sanitizer build under parallel tests.
constexpr int kLongWaitMs = 20000;

// The four sentences of the full configuration query, as they leave the port.
inline std::vector<std::string> fullQuery()
{
    return {"$PZEK,Q,CFG,8117,,,*18\r\n", "$PZEK,Q,CFG,108,,,*2E\r\n", "$PZEK,Q,CFG,183,,,*2D\r\n",
            "$PTST,,,,,16*28\r\n"};
}

inline Sim::SSimOptions noWiFiOptions(Sim::SSimOptions oOptions = Sim::SSimOptions())
{
    oOptions.oDevice.iWiFiModule = 0;
    return oOptions;
}

class CWindowRig
{
public:
    explicit CWindowRig(const Sim::SSimOptions& oOptions)
    {
        Sim::SSimOptions o = oOptions;
        strLink = QDir::currentPath().toStdString() + "/ttyVELTA0";
        o.strLinkPath = strLink;
        poSim.reset(new Sim::CSimTransponder(o));
    }

    ~CWindowRig()
    {
        // The worker lets go of the link before the pty goes.
        poWindow.reset();
        poSim.reset();
    }

    // Starts the simulator (unless bStartSim is false), lists strPort (the symlink when
    // empty) and builds and shows the window.
    bool start(bool bStartSim = true, const QString& strPort = QString())
    {
        std::string strError;
        if (bStartSim && !poSim->start(&strError)) {
            qWarning("simulator: %s", strError.c_str());
            return false;
        }
        const QString strPath = strPort.isEmpty() ? QString::fromStdString(strLink) : strPort;
        SPortEntry oEntry;
        oEntry.strPortName = strPath;
        oEntry.strSystemLocation = strPath;
        oEntry.strDescription = QStringLiteral("AIS Virtual Com");
        oPorts.oPorts = {oEntry};
        poWindow.reset(new Tideset(nullptr, &oPorts));
        poWindow->show();
        return QTest::qWaitForWindowExposed(poWindow.get());
    }

    Tideset& win() { return *poWindow; }
    Ui::Tideset& ui() { return *poWindow->form(); }
    CTidesetView& view() { return *poWindow->view(); }
    Sim::CSimTransponder& sim() { return *poSim; }
    CCommSpacesManage& manage() { return *poWindow->commManage(); }
    CAisSentenceHandle& handle() { return poWindow->commManage()->getDeviceComm()->getSentenceHandle(); }
    void destroyWindow() { poWindow.reset(); }

    bool menuEnabled() { return ui().wgMainMenu->isEnabled(); }
    bool connectButtonReady() { return ui().btnCommConnt->isEnabled(); }

    // Clicks "Connect" and waits until the device is identified and the pages are enabled.
    bool connectAndIdentify(int iTimeoutMs = kLongWaitMs)
    {
        ui().btnCommConnt->click();
        return QTest::qWaitFor([this] { return menuEnabled(); }, iTimeoutMs);
    }

    std::vector<std::string> received() const { return poSim->receivedLines(); }

private:
    std::unique_ptr<Sim::CSimTransponder> poSim;
    CFakePortCatalogue oPorts;
    std::unique_ptr<Tideset> poWindow;
    std::string strLink;
};

} // namespace TidesetRig
