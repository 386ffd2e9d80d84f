#pragma once
// The whole window against the simulated transponder: the transponder on a pty behind a
// symlink in the test's folder, the window with a port list holding that link, the
// message boxes and the save dialog answered by hooks, and a monotonic clock the test can
// move ahead. Everything else runs for real: the worker thread, the one-second tick, the
// device protocol.

#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/FilePrompt.h"
#include "app/MsgBox.h"
#include "app/Tideset.h"
#include "tools/simtransponder/SimTransponder.h"

#include "FakePortCatalogue.h"

class CAisSentenceHandle;
class CCommSpacesManage;
class CTidesetView;
namespace Ui {
class Tideset;
}

// Waits long enough for the sanitizer build under parallel tests.
constexpr int kLongWaitMs = 20000;

// The four sentences of the full configuration query, as they leave the port.
std::vector<std::string> fullQuery();

// The options with no Wi-Fi module, so no Wi-Fi query follows the identification.
Sim::SSimOptions noWiFiOptions(Sim::SSimOptions oOptions = Sim::SSimOptions());

// One message box as the window asked for it.
struct SShownBox {
    MSG_BOX_S eKind;
    QString strTitle;
    QString strText;
};

class CWindowRig
{
public:
    explicit CWindowRig(const Sim::SSimOptions& oOptions);
    ~CWindowRig();

    // Starts the transponder (unless bStartSim is false), lists strPort (the rig's link
    // when empty) and builds and shows the window; false when either failed.
    bool start(bool bStartSim = true, const QString& strPort = QString());
    // Clicks Connect and waits until the page menu is enabled (the device identified and
    // its configuration shown).
    bool connectAndIdentify(int iTimeoutMs = kLongWaitMs);

    Sim::CSimTransponder& sim() { return *poSim; }
    Tideset& win() { return *poWindow; }
    Ui::Tideset& ui();
    CTidesetView& view();
    CCommSpacesManage& manage();
    CAisSentenceHandle& handle();
    // Closes the window and ends its worker; the transponder stays.
    void destroyWindow() { poWindow.reset(); }
    // The file name of the rig's link in the test's folder.
    QString linkName() const;

    bool menuEnabled();
    bool connectButtonReady();

    // What the question boxes answer (QMessageBox::Yes by default); other boxes answer Ok.
    void setQuestionAnswer(int iButton) { iQuestionAnswer = iButton; }
    const std::vector<SShownBox>& boxes() const { return vBoxes; }
    void clearBoxes() { vBoxes.clear(); }
    // The path the save dialog returns (empty: cancelled) and how often it was asked.
    void setSavePath(const QString& strPath) { strSavePath = strPath; }
    int savePrompts() const { return iSavePrompts; }

    // The monotonic clock the window reads: the base (the real one unless a test set
    // another) plus the milliseconds moved ahead; each rig starts with no offset.
    static void advanceClock(qint64 llMs);
    static void setClockBase(Tideset::MonotonicSource pfnBase);

    // All lines the transponder received.
    std::vector<std::string> received() const;
    // The received lines from index uFrom on.
    std::vector<std::string> linesFrom(size_t uFrom) const;
    // Waits until at least n lines arrived after uFrom.
    bool waitForLines(size_t uFrom, size_t n, int iTimeoutMs);
    // Lines after uFrom that contain the text.
    int countLines(size_t uFrom, const std::string& strText) const;

private:
    std::unique_ptr<Sim::CSimTransponder> poSim;
    CFakePortCatalogue oPorts;
    std::unique_ptr<Tideset> poWindow;
    std::unique_ptr<MsgBox::CScopedHook> poBoxHook;
    std::unique_ptr<FilePrompt::CScopedHook> poFileHook;
    std::vector<SShownBox> vBoxes;
    int iQuestionAnswer;
    QString strSavePath;
    int iSavePrompts = 0;
    std::string strLink;
};

// "<body>*HH\r\n" with the checksum computed here, on its own.
std::string Sentence(const std::string& strBody);
