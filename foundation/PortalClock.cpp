/*
 * Derives a millisecond count from a steady clock plus the fraction of the wall-clock second read
 * once at first use, and builds a wait on that count.
 */
#include "foundation/PortalClock.h"

#include <chrono>
#include <thread>

namespace Portal {
namespace Time {

namespace {

struct SClockAnchor
{
    std::chrono::steady_clock::time_point tpSteady;
    qint64 llWallFractionMs;
};

const SClockAnchor& anchor()
{
    // Taken once, thread-safely, at the first call.
    static const SClockAnchor s_Anchor = [] {
        SClockAnchor oAnchor;
        const auto tpWall = std::chrono::system_clock::now();
        oAnchor.tpSteady = std::chrono::steady_clock::now();
        const qint64 llWallMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(tpWall.time_since_epoch()).count();
        // The second remainder keeps the fraction in 0..999 even for times before the epoch: -250
        // becomes 750.
        oAnchor.llWallFractionMs = ((llWallMs % 1000) + 1000) % 1000;
        return oAnchor;
    }();
    return s_Anchor;
}

} // namespace

qint64 Clock()
{
    const SClockAnchor& oAnchor = anchor();
    const auto dElapsed = std::chrono::steady_clock::now() - oAnchor.tpSteady;
    return oAnchor.llWallFractionMs
        + std::chrono::duration_cast<std::chrono::milliseconds>(dElapsed).count();
}

void Sleep(unsigned long ulMs)
{
    const qint64 llStart = Clock();
    const qint64 llWait = static_cast<qint64>(ulMs);
    // The remaining time is measured again after each sleep, because Clock() counts whole
    // milliseconds and may still show less than the wait. Zero returns at once.
    for (;;) {
        const qint64 llLeft = llWait - (Clock() - llStart);
        if (llLeft <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(llLeft));
    }
}

} // namespace Time
} // namespace Portal
