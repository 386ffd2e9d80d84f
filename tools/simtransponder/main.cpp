// velta-sim: the simulated transponder as a program of its own.
#include "SimNmeaText.h"
#include "SimOptions.h"
#include "SimTransponder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
// The handler only sets these flags and main's loop does the work, because locking or printing is
// not safe inside a signal handler.
volatile std::sig_atomic_t g_iStop = 0;
volatile std::sig_atomic_t g_iUnplug = 0;
volatile std::sig_atomic_t g_iReplug = 0;

void OnSignal(int iSignal)
{
    if (iSignal == SIGUSR1) g_iUnplug = 1;
    else if (iSignal == SIGUSR2) g_iReplug = 1;
    else g_iStop = 1;
}
} // namespace

int main(int argc, char** argv)
{
    Sim::SSimOptions oOptions;
    std::string strMessage;
    bool bHelp = false;
    // A help request also makes parsing return false; bHelp then selects stdout and exit code 0
    // instead of stderr and 2.
    if (!Sim::ParseSimArguments(argc, argv, &oOptions, &strMessage, &bHelp)) {
        std::fputs(strMessage.c_str(), bHelp ? stdout : stderr);
        if (!bHelp) std::fputs("\n(see --help)\n", stderr);
        return bHelp ? 0 : 2;
    }
    // Each hang-up moves to a new pty, so a client needs the symlink as a path that stays the
    // same.
    if (oOptions.iHangUpEverySec > 0 && oOptions.strLinkPath.empty()) {
        std::fputs("--hangup-every needs --link\n", stderr);
        return 2;
    }

    Sim::CSimTransponder oSim(oOptions);
    // Set before start() so that the first received line is printed too. It runs under the
    // transponder's lock and must not call oSim.
    if (!oOptions.bQuiet)
        oSim.setLineObserver([](const std::string& strLine) {
            std::fprintf(stderr, "rx %s\n", Sim::VisibleText(strLine).c_str());
        });
    // Installed before the path is printed, so a script that waits for the path can signal at
    // once.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGUSR1, OnSignal);
    std::signal(SIGUSR2, OnSignal);
    std::string strError;
    if (!oSim.start(&strError)) {
        std::fprintf(stderr, "velta-sim: %s\n", strError.c_str());
        return 1;
    }
    std::printf("%s\n", oSim.portPath().c_str());
    if (!oOptions.strLinkPath.empty()) std::printf("pty %s\n", oSim.slavePath().c_str());
    // Stdout is usually fully buffered on a pipe, so a waiting reader would not see the path
    // without this.
    std::fflush(stdout);

    auto tLastHangUp = std::chrono::steady_clock::now();
    while (!g_iStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Unplug comes before re-plug, so both signals within one 50 ms turn end plugged in if
        // replug() succeeds. Repeated signals in a turn count once.
        if (g_iUnplug) {
            g_iUnplug = 0;
            oSim.unplug();
            std::fputs("unplugged\n", stderr);
        }
        if (g_iReplug) {
            g_iReplug = 0;
            if (oSim.replug(&strError)) std::fprintf(stderr, "plugged in: %s\n", oSim.slavePath().c_str());
            else std::fprintf(stderr, "re-plug failed: %s\n", strError.c_str());
        }
        const auto tNow = std::chrono::steady_clock::now();
        if (oOptions.iHangUpEverySec > 0 && tNow - tLastHangUp >= std::chrono::seconds(oOptions.iHangUpEverySec)) {
            // Set before the attempt, so a failed one is retried after a full period, not on the
            // next turn.
            tLastHangUp = tNow;
            if (oSim.hangUpAndReplug(&strError)) std::fprintf(stderr, "hung up, now %s\n", oSim.slavePath().c_str());
            else std::fprintf(stderr, "hang-up failed: %s\n", strError.c_str());
        }
    }
    oSim.stop();
    return 0;
}
