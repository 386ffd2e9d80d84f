/*
 * Runs the real main window against a simulated transponder and gives tests handles to both ends.
 * The constructor prepares the simulator, the dialog hooks and the shifted clock; start() then
 * launches the simulator and builds the window, and the window accessors may be used only after
 * that. Tests click in the window and check the lines the simulator received, usually from an
 * index noted before the action. The clock offset and its base are shared by all rigs of the
 * process.
 */
#include "WindowRig.h"

#include <cstdio>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>

#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"
#include "foundation/PortalClock.h"

namespace {

// File-wide because the window takes a plain function pointer, which cannot carry a rig.
qint64 llClockOffset = 0;
Tideset::MonotonicSource pfnClockBase = nullptr;

qint64 shiftedClock()
{
    return (pfnClockBase ? pfnClockBase() : Portal::Time::Clock()) + llClockOffset;
}

} // namespace

std::vector<std::string> fullQuery()
{
    return {"$PZEK,Q,CFG,8117,,,*18\r\n", "$PZEK,Q,CFG,108,,,*2E\r\n", "$PZEK,Q,CFG,183,,,*2D\r\n",
            "$PTST,,,,,16*28\r\n"};
}

Sim::SSimOptions noWiFiOptions(Sim::SSimOptions oOptions)
{
    oOptions.oDevice.iWiFiModule = 0;
    return oOptions;
}

std::string Sentence(const std::string& strBody)
{
    unsigned char uSum = 0;
    // Starts at 1 because the checksum leaves out the leading "$" or "!".
    for (size_t i = 1; i < strBody.size(); ++i)
        uSum ^= static_cast<unsigned char>(strBody[i]);
    // The tail is five characters and a terminator, so 8 bytes are enough.
    char cTail[8];
    std::snprintf(cTail, sizeof(cTail), "*%02X\r\n", uSum);
    return strBody + cTail;
}

CWindowRig::CWindowRig(const Sim::SSimOptions& oOptions) : iQuestionAnswer(QMessageBox::Yes)
{
    // A link of its own, so two rigs of one test do not share it.
    static int iRigs = 0;
    strLink = QDir::current().absoluteFilePath(QStringLiteral("ttyVELTA%1").arg(++iRigs)).toStdString();
    Sim::SSimOptions oWith = oOptions;
    oWith.strLinkPath = strLink;
    poSim = std::make_unique<Sim::CSimTransponder>(oWith);

    // The hooks are in place before start() builds the window, so no box or save dialog can wait
    // for a user.
    poBoxHook = std::make_unique<MsgBox::CScopedHook>(
        [this](MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int, int, int) {
            vBoxes.push_back({eKind, strTitle, strText});
            return eKind == MSG_BOX_QUESTION ? iQuestionAnswer : int(QMessageBox::Ok);
        });
    poFileHook = std::make_unique<FilePrompt::CScopedHook>([this](const QString&, const QString&, const QString&) {
        ++iSavePrompts;
        return strSavePath;
    });
    // Only the offset restarts; a base set by setClockBase stays until the next call.
    llClockOffset = 0;
    Tideset::setMonotonicSource(&shiftedClock);
}

CWindowRig::~CWindowRig()
{
    // The worker lets go of the link before the pty goes.
    poWindow.reset();
    poSim->stop();
    // Comes after the window is gone, since its clock source is replaced here.
    Tideset::setMonotonicSource(nullptr);
}

bool CWindowRig::start(bool bStartSim, const QString& strPort)
{
    std::string strError;
    // The simulator comes first, so that its link can be there when the window lists the port.
    if (bStartSim && !poSim->start(&strError)) {
        qWarning("simulator: %s", strError.c_str());
        return false;
    }
    SPortEntry oEntry;
    oEntry.strPortName = strPort.isEmpty() ? QString::fromStdString(strLink) : strPort;
    oEntry.strSystemLocation = oEntry.strPortName;
    oEntry.strDescription = QStringLiteral("AIS Virtual Com");
    oPorts.oPorts = {oEntry};
    // The window gets a pointer to the rig's catalogue; oPorts is declared before poWindow and so
    // outlives it.
    poWindow = std::make_unique<Tideset>(nullptr, &oPorts);
    poWindow->show();
    return QTest::qWaitForWindowExposed(poWindow.get());
}

Ui::Tideset& CWindowRig::ui()
{
    return *poWindow->form();
}

CTidesetView& CWindowRig::view()
{
    return *poWindow->view();
}

CCommSpacesManage& CWindowRig::manage()
{
    return *poWindow->commManage();
}

CAisSentenceHandle& CWindowRig::handle()
{
    return poWindow->commManage()->getDeviceComm()->getSentenceHandle();
}

QString CWindowRig::linkName() const
{
    return QFileInfo(QString::fromStdString(strLink)).fileName();
}

bool CWindowRig::menuEnabled()
{
    return ui().wgMainMenu->isEnabled();
}

bool CWindowRig::connectButtonReady()
{
    return ui().btnCommConnt->isEnabled();
}

bool CWindowRig::connectAndIdentify(int iTimeoutMs)
{
    ui().btnCommConnt->click();
    // The wait keeps the event loop running, which the window needs to handle the answers.
    return QTest::qWaitFor([this] { return menuEnabled(); }, iTimeoutMs);
}

void CWindowRig::advanceClock(qint64 llMs)
{
    llClockOffset += llMs;
}

void CWindowRig::setClockBase(Tideset::MonotonicSource pfnBase)
{
    pfnClockBase = pfnBase;
}

std::vector<std::string> CWindowRig::received() const
{
    return poSim->receivedLines();
}

std::vector<std::string> CWindowRig::linesFrom(size_t uFrom) const
{
    std::vector<std::string> vAll = poSim->receivedLines();
    // Nothing has arrived from uFrom on; an iterator past the end must not be formed.
    if (uFrom >= vAll.size())
        return {};
    return std::vector<std::string>(vAll.begin() + static_cast<long>(uFrom), vAll.end());
}

bool CWindowRig::waitForLines(size_t uFrom, size_t n, int iTimeoutMs)
{
    QElapsedTimer oTimer;
    oTimer.start();
    while (poSim->receivedCount() < uFrom + n) {
        if (oTimer.elapsed() > iTimeoutMs)
            return false;
        // qWait processes events between the polls; a plain sleep would stall the window.
        QTest::qWait(20);
    }
    return true;
}

int CWindowRig::countLines(size_t uFrom, const std::string& strText) const
{
    int iCount = 0;
    // A line counts once, however often the text occurs in it.
    for (const std::string& strLine : linesFrom(uFrom))
        if (strLine.find(strText) != std::string::npos)
            ++iCount;
    return iCount;
}
