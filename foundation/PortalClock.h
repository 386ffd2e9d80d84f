#pragma once

#include <QtGlobal>

namespace Portal {
namespace Time {

// Milliseconds since the first call, anchored at the whole wall-clock second of that call
// (so the first call returns 0..999). Runs on a monotonic base: setting the system clock
// never makes it jump or stall. Safe from any thread.
qint64 Clock();

// Waits until Clock() has advanced by ulMs, sleeping rather than spinning.
void Sleep(unsigned long ulMs);

} // namespace Time
} // namespace Portal
