/*
 * Keeps one replaceable function pointer that now() calls through; as a function-local static it
 * is ready before its first use.
 */
#include "WallClock.h"

namespace WallClock {

namespace {

time_t systemNow()
{
    return ::time(nullptr);
}

Source& currentSource()
{
    static Source pfnSource = systemNow;
    return pfnSource;
}

} // namespace

time_t now()
{
    return currentSource()();
}

void setSource(Source pfnSource)
{
    currentSource() = pfnSource ? pfnSource : systemNow;
}

} // namespace WallClock
