#pragma once
// Start-up measurement: with VELTA_STARTUP_PROBE=1 in the environment the program prints
//     startup-probe first-expose-us=<microseconds on CLOCK_MONOTONIC>
// on stdout when its first window is first exposed, so a launcher on the same machine can
// take the time from exec to the first shown window. Does nothing otherwise.

namespace StartupProbe {

// Call before the first window is shown.
void installIfAsked();

} // namespace StartupProbe
