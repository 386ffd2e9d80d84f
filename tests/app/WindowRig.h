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
#include "tools/simtransponder/SimTransponder.h"

#include "FakePortCatalogue.h"

class Tideset;
namespace Ui {
class Tideset;
}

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

    // Starts the transponder and builds and shows the window; false when either failed.
    bool start();
    // Clicks Connect and waits until the page menu is enabled (the device identified and
    // its configuration shown).
    bool connectAndIdentify(int iTimeoutMs = 20000);

    Sim::CSimTransponder& sim() { return *poSim; }
    Tideset& window() { return *poWindow; }
    Ui::Tideset& ui();

    // What the question boxes answer (QMessageBox::Yes by default); other boxes answer Ok.
    void setQuestionAnswer(int iButton) { iQuestionAnswer = iButton; }
    const std::vector<SShownBox>& boxes() const { return vBoxes; }
    void clearBoxes() { vBoxes.clear(); }
    // The path the save dialog returns (empty: cancelled) and how often it was asked.
    void setSavePath(const QString& strPath) { strSavePath = strPath; }
    int savePrompts() const { return iSavePrompts; }

    // The monotonic clock the window reads: the real one plus this many milliseconds.
    static void advanceClock(qint64 llMs);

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
