#pragma once
// The wall-clock second behind the window's displays and time-outs. Tests replace the
// source to step time by hand; the default is the C library's time().

#include <ctime>

namespace WallClock {

using Source = time_t (*)();

// The current wall-clock second from the installed source.
time_t now();
// Installs a source; null brings back time().
void setSource(Source pfnSource);

} // namespace WallClock
