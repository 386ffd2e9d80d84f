/*
 * Runs the simulated device on a thread of its own. Each turn of the loop reads the port, cuts the
 * input into lines, answers them according to the current mode and adds the periodic output.
 * Answers and streams enter vPending, ordered by due time, and move from there through
 * strUnwritten to the port. oMutex guards this state: the calls for other threads take it, while
 * the helpers below them expect it to be held already. start() must come first and stop() joins
 * the thread before closing the port.
 */
#include "SimTransponder.h"

#include "SimAisTraffic.h"
#include "SimDeviceModel.h"
#include "SimGnss.h"
#include "SimNmeaText.h"
#include "SimPty.h"
#include "SimWiFiModule.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace Sim {

namespace {
constexpr int kReplyDelayMs = 20;
constexpr int kReportDelayMs = 60;
constexpr int kWiFiAnswerDelayMs = 30;
constexpr int kResumeAfterLeaveMs = 300;
constexpr int kDollarLineDelayMs = 300;
// The wait also sets the grain of the timing: a due write or a stop request may be noticed about
// this much later.
constexpr int kPollMs = 10;
constexpr size_t kMaxLine = 4096;
constexpr size_t kMaxReceivedBytes = 8u << 20; // the log of received lines; later lines are still answered
constexpr int kLongLineChars = 198; // 200 with its CR LF
// Text kept for a reader that reads slowly, bounded like the log of received lines; a
// write that does not fit any more is dropped.
constexpr size_t kMaxUnwrittenBytes = kMaxReceivedBytes;
// The pause between the pieces of a split write: long enough for the reader to take each
// piece by itself.
constexpr auto kBytePause = std::chrono::microseconds(200);
constexpr auto kCrLfPause = std::chrono::microseconds(3000);

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& strText, const char* pPrefix) { return strText.rfind(pPrefix, 0) == 0; }

std::string LongLineWithoutStar()
{
    std::string strLine = "$PSIMX,";
    while (strLine.size() < static_cast<size_t>(kLongLineChars)) strLine += 'X';
    return strLine + "\r\n";
}
} // namespace

CSimTransponder::CSimTransponder(const SSimOptions& oOpt)
    : oOptions(oOpt),
      poPty(new CSimPty),
      poDevice(new CSimDeviceModel(oOpt.oDevice)),
      poWiFi(new CSimWiFiModule(oOpt.oWiFi)),
      poGnss(new CSimGnss(oOpt.dOwnLat, oOpt.dOwnLon, oOpt.dOwnSog, oOpt.dOwnCog)),
      poTraffic(new CSimAisTraffic(oOpt.dOwnLat, oOpt.dOwnLon))
{
}

// The thread has to be joined before the members it works with are destroyed.
CSimTransponder::~CSimTransponder()
{
    stop();
    RemoveSymlink(oOptions.strLinkPath);
}

// Returns true without effect when already running. After a failure bStarted is still false, so
// the call can be repeated.
bool CSimTransponder::start(std::string* pstrError)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    if (bStarted) return true;
    if (!poPty->open(pstrError)) return false;
    if (!oOptions.strLinkPath.empty() && !PointSymlink(oOptions.strLinkPath, poPty->slavePath(), pstrError)) {
        poPty->close();
        return false;
    }
    const Clock::time_point tNow = Clock::now();
    // The three streams start staggered, at 200, 400 and 700 ms, so that their first writes do not
    // coincide.
    tNextGnss = tNow + std::chrono::milliseconds(200);
    tNextOwnVdo = tNow + std::chrono::milliseconds(700);
    tNextTarget = tNow + std::chrono::milliseconds(400);
    // Must be cleared before the thread exists, or a start after an earlier stop() would end its
    // loop at once.
    bStop = false;
    bStarted = true;
    // The new thread waits for oMutex until this method returns, so oThread is assigned by the
    // time flushUnwritten() compares thread ids.
    oThread = std::thread(&CSimTransponder::run, this);
    return true;
}

void CSimTransponder::stop()
{
    {
        std::lock_guard<std::mutex> oLock(oMutex);
        if (!bStarted) return;
        bStarted = false;
    }
    // The lock is released before the join: the thread needs it to finish its turn, and holding it
    // here would block both for good.
    bStop = true;
    if (oThread.joinable()) oThread.join();
    std::lock_guard<std::mutex> oLock(oMutex);
    poPty->close();
}

std::string CSimTransponder::slavePath() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return poPty->slavePath();
}

// Reports the speed last set on the port, which open() initialises to 38400. 0 means unplugged,
// unreadable or a speed outside the table.
int CSimTransponder::lineBaudRate() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    if (!poPty->isOpen()) return 0;
    // The kept slave shares the terminal settings of every descriptor of that slave.
    termios oTio{};
    if (tcgetattr(poPty->slaveFd(), &oTio) != 0) return 0;
    static const struct {
        speed_t uSpeed;
        int iBaud;
    } kRates[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},   {B9600, 9600},
                  {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    const speed_t uSpeed = cfgetospeed(&oTio);
    for (const auto& oRate : kRates)
        if (oRate.uSpeed == uSpeed) return oRate.iBaud;
    return 0;
}

// The link path stays the same across re-plugging, while the slave path can change. No lock is
// taken here because slavePath() takes it, and a second lock on the same thread would hang.
std::string CSimTransponder::portPath() const
{
    if (!oOptions.strLinkPath.empty()) return oOptions.strLinkPath;
    return slavePath();
}

SSimDeviceState CSimTransponder::deviceState() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return poDevice->state();
}

// Replies already queued keep the text made from the old state.
void CSimTransponder::setDeviceState(const SSimDeviceState& oState)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    poDevice->state() = oState;
}

SSimWiFiSettings CSimTransponder::wifiSettings() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return poWiFi->active();
}

SSimWiFiSettings CSimTransponder::wifiPendingSettings() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return poWiFi->pending();
}

void CSimTransponder::setWiFiSettings(const SSimWiFiSettings& oSettings)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    poWiFi->setActive(oSettings);
}

bool CSimTransponder::inWiFiMode() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return bWiFiMode;
}

SSimFaults CSimTransponder::faults() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return oOptions.oFaults;
}

// Queued text keeps the faults it was made with, except that bSilent is tested again in writeNow()
// and so also stops writes still waiting in vPending.
void CSimTransponder::setFaults(const SSimFaults& oFaults)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    oOptions.oFaults = oFaults;
}

void CSimTransponder::setStreaming(bool bGnss, bool bAisTargets, int iOwnVdoPeriodMs)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    oOptions.bGnss = bGnss;
    oOptions.bAisTargets = bAisTargets;
    oOptions.iOwnVdoPeriodMs = iOwnVdoPeriodMs;
    // The queue knows only the kind, not the stream, so switching one stream off drops waiting
    // output of all of them. Those left on return with their next period.
    if (!bGnss || !bAisTargets || iOwnVdoPeriodMs <= 0) dropPending(EWriteKind::Unsolicited);
}

// The link goes before the port, so that nobody is led to a dead one. Half-received input and
// unsent output are lost and Wi-Fi mode ends, but the device and Wi-Fi settings stay. The thread
// keeps running meanwhile.
void CSimTransponder::unplug()
{
    std::lock_guard<std::mutex> oLock(oMutex);
    RemoveSymlink(oOptions.strLinkPath);
    poPty->close();
    vPending.clear();
    strInput.clear();
    strUnwritten.clear();
    bWiFiMode = false;
}

// The link is set again because the new pair may have a different slave path.
bool CSimTransponder::replug(std::string* pstrError)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    if (poPty->isOpen()) return true;
    if (!poPty->open(pstrError)) return false;
    return oOptions.strLinkPath.empty() || PointSymlink(oOptions.strLinkPath, poPty->slavePath(), pstrError);
}

bool CSimTransponder::hangUpAndReplug(std::string* pstrError)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    // The new pair is opened while the old one still exists. If opening or linking fails, poNew
    // closes itself on return and the old port goes on working.
    std::unique_ptr<CSimPty> poNew(new CSimPty);
    if (!poNew->open(pstrError)) return false;
    if (!oOptions.strLinkPath.empty() && !PointSymlink(oOptions.strLinkPath, poNew->slavePath(), pstrError))
        return false;
    poPty.swap(poNew);
    poNew->close(); // the old pair hangs up only now that the link points at the new one
    vPending.clear();
    strInput.clear();
    strUnwritten.clear();
    bWiFiMode = false;
    return true;
}

bool CSimTransponder::isPlugged() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return poPty->isOpen();
}

// Skips the queue and its delays, but lines up behind text the port has not taken yet.
void CSimTransponder::sendRaw(const std::string& strChunk)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    writeNow(strChunk);
}

std::vector<std::string> CSimTransponder::receivedLines() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return vReceived;
}

size_t CSimTransponder::receivedCount() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return vReceived.size();
}

void CSimTransponder::clearReceived()
{
    std::lock_guard<std::mutex> oLock(oMutex);
    vReceived.clear();
    // The byte budget is reset with the log, so recording resumes after it had filled up.
    uReceivedBytes = 0;
}

// Looks at least once, even with a timeout of 0. Passing a receivedCount() taken before an action
// as uFrom keeps older lines from matching. The lock is held only while searching, so the thread
// can add lines during the sleeps.
bool CSimTransponder::waitForReceived(const std::string& strText, int iTimeoutMs, size_t uFrom) const
{
    const Clock::time_point tEnd = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
    for (;;) {
        {
            std::lock_guard<std::mutex> oLock(oMutex);
            for (size_t i = uFrom; i < vReceived.size(); ++i)
                if (vReceived[i].find(strText) != std::string::npos) return true;
        }
        if (Clock::now() >= tEnd) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The observer runs on the device thread with oMutex held. It must not call back into methods that
// take the lock, and it should return quickly.
void CSimTransponder::setLineObserver(std::function<void(const std::string&)> fnNew)
{
    std::lock_guard<std::mutex> oLock(oMutex);
    fnObserver = std::move(fnNew);
}

int CSimTransponder::reportsSent() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return iReports;
}

int CSimTransponder::wifiEnters() const
{
    std::lock_guard<std::mutex> oLock(oMutex);
    return iWiFiEnters;
}

void CSimTransponder::run()
{
    while (!bStop) {
        int iFd = -1;
        {
            std::lock_guard<std::mutex> oLock(oMutex);
            // The descriptor is copied so that poll can wait without the lock, leaving other
            // threads free to get in.
            iFd = poPty->masterFd();
        }
        if (iFd >= 0) {
            pollfd oPoll{iFd, POLLIN, 0};
            ::poll(&oPoll, 1, kPollMs);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        std::lock_guard<std::mutex> oLock(oMutex);
        if (poPty->masterFd() != iFd) continue; // re-plugged meanwhile
        // Leftovers go first to keep the byte order. Input comes before streaming, so a switch to
        // Wi-Fi mode already mutes the output of the same turn.
        flushUnwritten();
        readInput();
        const Clock::time_point tNow = Clock::now();
        produceUnsolicited(tNow);
        flushDueWrites(tNow);
    }
}

void CSimTransponder::readInput()
{
    if (!poPty->isOpen()) return;
    char cBuf[1024];
    for (;;) {
        const ssize_t iRead = ::read(poPty->masterFd(), cBuf, sizeof cBuf);
        if (iRead <= 0) return; // EAGAIN: nothing more; EIO cannot happen while the slave is held
        strInput.append(cBuf, static_cast<size_t>(iRead));
        size_t uEnd;
        // One read may hold several lines or part of one; the unfinished rest stays in strInput
        // for the next read.
        while ((uEnd = strInput.find('\n')) != std::string::npos) {
            const std::string strLine = strInput.substr(0, uEnd + 1);
            strInput.erase(0, uEnd + 1);
            onLine(strLine);
        }
        if (strInput.size() > kMaxLine) { // a runaway line without LF
            onLine(strInput);
            strInput.clear();
        }
    }
}

// Logs the raw line with its ending, even when nothing will answer it. Once the log is full, lines
// skip it but still reach the observer and the handlers. The mode is tested for each line, so a
// switch applies to the next line of the same read.
void CSimTransponder::onLine(const std::string& strRaw)
{
    if (uReceivedBytes + strRaw.size() <= kMaxReceivedBytes) {
        vReceived.push_back(strRaw);
        uReceivedBytes += strRaw.size();
    }
    if (fnObserver) fnObserver(strRaw);
    std::string strText = strRaw;
    while (!strText.empty() && (strText.back() == '\n' || strText.back() == '\r')) strText.pop_back();
    if (strText.empty()) return;
    if (bWiFiMode) onWiFiLine(strText);
    else onNormalLine(strText);
}

void CSimTransponder::onNormalLine(const std::string& strText)
{
    if (strText[0] != '$' || !HasValidChecksum(strText)) return; // typed text and broken sentences
    const std::string strBody = StripChecksum(strText);
    const SSimFaults& oFaults = oOptions.oFaults;
    // Mode switches are compared whole, commas included; a variant falls through to
    // applyCommand().
    if (strBody == "$PDBG,163,1,,,,,,") {
        enterWiFi();
        return;
    }
    if (strBody == "$PDBG,163,0,,,,,,") return; // already out of Wi-Fi mode
    if (StartsWith(strBody, "$PZEK,Q,CFG,")) {
        const std::vector<std::string> vFields = SplitFields(strBody);
        if (vFields.size() < 4) return;
        // The item number is field 3, after "$PZEK", "Q" and "CFG". Replies with the same delay
        // leave in the order they were given.
        for (const std::string& strReply : poDevice->configReplies(std::atoi(vFields[3].c_str()), oFaults))
            schedule(kReplyDelayMs, strReply, EWriteKind::Reply);
        return;
    }
    if (strBody == "$PTST,,,,,16") {
        std::string strReport;
        for (const std::string& strLine : poDevice->systemReport(oFaults)) strReport += strLine;
        // The report is joined into one write so that no stream output can land between its lines.
        // It counts as sent once it is queued.
        schedule(oFaults.iReportDelayMs > 0 ? oFaults.iReportDelayMs : kReportDelayMs, strReport, EWriteKind::Reply);
        ++iReports;
        return;
    }
    poDevice->applyCommand(strBody);
}

// No checksum is demanded in this mode. The tail is stripped only to recognise the two mode
// sentences, and AT commands are passed on unstripped.
void CSimTransponder::onWiFiLine(const std::string& strText)
{
    const std::string strBody = StripChecksum(strText);
    if (strBody == "$PDBG,163,0,,,,,,") {
        leaveWiFi();
        return;
    }
    if (strBody == "$PDBG,163,1,,,,,,") {
        enterWiFi();
        return;
    }
    if (!StartsWith(strText, "AT+") || oOptions.oFaults.bSilentAfterEnter) return; // the module ignores the rest
    int iDelay = kWiFiAnswerDelayMs;
    for (const SSimWrite& oWrite : poWiFi->answer(strText, oOptions.oFaults)) {
        // Delays add up, each counted from the write before it: steps of 0 and 50 ms are due after
        // 30 and 80 ms.
        iDelay += oWrite.iDelayMs;
        schedule(iDelay, oWrite.strText, EWriteKind::WiFi);
    }
    // Once per job, after the first answered command; enterWiFi() arms it again.
    if (oOptions.oFaults.bDollarLineInWiFi && !bDollarSentThisJob) {
        bDollarSentThisJob = true;
        schedule(iDelay + kDollarLineDelayMs, currentGga(), EWriteKind::WiFi);
    }
}

// Also runs when the mode is already on, which counts as a new job. Waiting stream output is
// dropped so that it cannot follow the "+ok", unless the fault asks for it.
void CSimTransponder::enterWiFi()
{
    ++iWiFiEnters;
    bWiFiMode = true;
    bDollarSentThisJob = false;
    if (!oOptions.oFaults.bNmeaInWiFi) dropPending(EWriteKind::Unsolicited);
    if (!oOptions.oFaults.bSilentAfterEnter) schedule(kWiFiAnswerDelayMs, "+ok\r\n", EWriteKind::WiFi);
}

void CSimTransponder::leaveWiFi()
{
    bWiFiMode = false;
    // Must precede the next line, or the exit echo would be removed along with the stale answers.
    dropPending(EWriteKind::WiFi);
    schedule(kWiFiAnswerDelayMs, "[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n", EWriteKind::WiFi);
    // This GGA is queued whatever bGnss says. It counts as stream output, so entering Wi-Fi mode
    // again within the 300 ms normally removes it.
    schedule(kResumeAfterLeaveMs, currentGga(), EWriteKind::Unsolicited);
}

std::string CSimTransponder::currentGga() const
{
    // Default faults are passed so that the sentence is well formed whichever knobs are set.
    const std::vector<std::string> vCycle = poGnss->cycle(std::time(nullptr), SSimFaults());
    return vCycle.front();
}

bool CSimTransponder::streamingAllowed() const
{
    return poPty->isOpen() && !oOptions.oFaults.bSilent && (!bWiFiMode || oOptions.oFaults.bNmeaInWiFi);
}

// Serves three independent timers. They and the track go on while output is muted, so streaming
// resumes at the current position without a backlog.
void CSimTransponder::produceUnsolicited(Clock::time_point tNow)
{
    const std::time_t tUtc = std::time(nullptr);
    const int iSecond = static_cast<int>(tUtc % 60);
    if (tNow >= tNextGnss) {
        // Counting from the planned time avoids drift: due at 5.000 s and served at 5.008 s, the
        // next is due at 6.000 s. After a long delay the schedule restarts from now instead of
        // catching up in a burst.
        tNextGnss += std::chrono::milliseconds(1000);
        if (tNextGnss < tNow) tNextGnss = tNow + std::chrono::milliseconds(1000);
        poGnss->advance(1.0);
        poTraffic->advance(1.0);
        // Has to run before this second's output is written, since it judges what became of the
        // previous second's.
        discardUnreadOutput();
        if (streamingAllowed() && oOptions.bGnss && poDevice->state().bGpsOn) {
            std::string strCycle;
            for (const std::string& strLine : poGnss->cycle(tUtc, oOptions.oFaults)) strCycle += strLine;
            if (oOptions.oFaults.bLongLineNoStar) strCycle += LongLineWithoutStar();
            schedule(0, strCycle, EWriteKind::Unsolicited);
        }
    }
    if (oOptions.iOwnVdoPeriodMs > 0 && tNow >= tNextOwnVdo) {
        // Counts from now, so the period may stretch by a poll interval. If the period was 0 for a
        // while, the old due time has passed and the first report goes out at once.
        tNextOwnVdo = tNow + std::chrono::milliseconds(oOptions.iOwnVdoPeriodMs);
        const SSimDeviceState& s = poDevice->state();
        if (streamingAllowed() && s.uMmsi != 0) {
            const char cChannel = (iChannelToggle++ % 2) ? 'B' : 'A';
            std::string strChunk;
            for (const std::string& strLine : poTraffic->ownReport(s.uMmsi, s.strName, poGnss->latitude(), poGnss->longitude(),
                                                                   poGnss->sog(), poGnss->cog(), cChannel, iSecond,
                                                                   oOptions.oFaults.bNonPositionOwnVdo))
                strChunk += strLine;
            schedule(0, strChunk, EWriteKind::Unsolicited);
        }
    }
    const size_t uTargets = poTraffic->targets().size();
    // Spreads the targets over the period so that each gets one turn in it: 5 targets in 3000 ms
    // give a gap of 600 ms. The gap is at least 100 ms, and the inner maximum avoids a division by
    // zero.
    const int iTargetGap = std::max(100, oOptions.iTargetPeriodMs / static_cast<int>(std::max<size_t>(1, uTargets)));
    if (tNow >= tNextTarget) {
        tNextTarget = tNow + std::chrono::milliseconds(iTargetGap);
        if (streamingAllowed() && oOptions.bAisTargets && uTargets > 0) {
            const size_t uIdx = static_cast<size_t>(iTargetTick) % uTargets;
            const char cChannel = (iTargetTick % 2) ? 'B' : 'A';
            std::string strChunk;
            for (const std::string& strLine : poTraffic->positionReport(uIdx, cChannel, iSecond)) strChunk += strLine;
            // Static data accompanies one round in three: with 5 targets, ticks 0 to 4 of every
            // 15.
            if (iTargetTick % (static_cast<int>(uTargets) * 3) < static_cast<int>(uTargets))
                for (const std::string& strLine : poTraffic->staticReport(uIdx, cChannel)) strChunk += strLine;
            schedule(0, strChunk, EWriteKind::Unsolicited);
            // Moves on only after a report was queued, so a muted phase skips no target.
            ++iTargetTick;
        }
    }
}

void CSimTransponder::discardUnreadOutput()
{
    // Output that nobody read within a whole second went to an unplugged cable: a real line
    // would have lost it, and it must not reach the next reader as a stale burst. The kept
    // slave descriptor sees the same input queue as whoever has the port open.
    if (!poPty->isOpen()) return;
    int iUnread = 0;
    if (::ioctl(poPty->slaveFd(), FIONREAD, &iUnread) != 0) iUnread = 0;
    // If 900 bytes were written since the last tick and 900 or more wait unread, nobody took that
    // second's output. With 400 waiting a reader is at work and the queue stays. A failed query
    // counts as 0 and discards nothing.
    if (iUnread > 0 && static_cast<size_t>(iUnread) >= uWrittenSinceTick) {
        tcflush(poPty->slaveFd(), TCIFLUSH);
        strUnwritten.clear();
    }
    uWrittenSinceTick = 0;
}

void CSimTransponder::flushDueWrites(Clock::time_point tNow)
{
    // The queue is sorted by due time, so the first entry that is not due ends the search.
    while (!vPending.empty() && vPending.front().tDue <= tNow) {
        const std::string strText = vPending.front().strText;
        vPending.erase(vPending.begin());
        writeNow(strText);
    }
}

void CSimTransponder::schedule(int iDelayMs, const std::string& strText, EWriteKind eKind)
{
    SPendingWrite oWrite{Clock::now() + std::chrono::milliseconds(iDelayMs), strText, eKind};
    // Inserting after entries with an equal due time keeps writes in the order they were
    // scheduled.
    auto it = std::upper_bound(vPending.begin(), vPending.end(), oWrite.tDue,
                               [](Clock::time_point t, const SPendingWrite& o) { return t < o.tDue; });
    vPending.insert(it, oWrite);
}

void CSimTransponder::dropPending(EWriteKind eKind)
{
    // remove_if keeps the order of the remaining entries, so the queue stays sorted.
    vPending.erase(std::remove_if(vPending.begin(), vPending.end(), [eKind](const SPendingWrite& o) { return o.eKind == eKind; }),
                   vPending.end());
}

void CSimTransponder::writeNow(const std::string& strText)
{
    if (!poPty->isOpen() || strText.empty()) return;
    if (oOptions.oFaults.bSilent) return;
    // The limit takes or refuses the text as a whole, so no sentence is queued in part.
    if (strUnwritten.size() + strText.size() > kMaxUnwrittenBytes) return; // nobody reads: a real line loses it too
    strUnwritten += strText;
    flushUnwritten();
}

// Bytewise takes precedence when both modes are set. With the CR split, "A\r\nB\r\n" leaves as
// "A\r", "\nB\r" and "\n". The text must not be empty.
size_t CSimTransponder::nextPieceLength() const
{
    if (oOptions.bBytewise) return 1;
    if (oOptions.bSplitCrLf) {
        const size_t uCrLf = strUnwritten.find("\r\n");
        if (uCrLf != std::string::npos) return uCrLf + 1; // up to and with the CR
    }
    return strUnwritten.size();
}

void CSimTransponder::flushUnwritten()
{
    // Only the transponder's own thread pauses between pieces; a caller of sendRaw writes
    // the first one and leaves the rest to it.
    const bool bOwnThread = std::this_thread::get_id() == oThread.get_id();
    bool bFirst = true;
    while (poPty->isOpen() && !strUnwritten.empty()) {
        if (!bFirst) {
            if (!bOwnThread) return;
            // The lock stays held during the pause, so other callers wait: 1000 bytes sent singly
            // take at least 0.2 seconds.
            std::this_thread::sleep_for(oOptions.bBytewise ? kBytePause : kCrLfPause);
        }
        bFirst = false;
        const size_t uPiece = nextPieceLength();
        const ssize_t iWritten = ::write(poPty->masterFd(), strUnwritten.data(), uPiece);
        if (iWritten <= 0) return; // the port is full: the rest goes on the next turn
        uWrittenSinceTick += static_cast<size_t>(iWritten);
        // The port may take only part of a piece. Just that part is removed, and the remainder
        // stays at the front for the next turn.
        strUnwritten.erase(0, static_cast<size_t>(iWritten));
        if (static_cast<size_t>(iWritten) < uPiece) return;
    }
}

} // namespace Sim
