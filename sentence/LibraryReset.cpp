#include "sentence/LibraryReset.h"

namespace {

constexpr int kMaxResetFunctions = 64;
// Zero-initialised before any dynamic initialisation, so registration from static
// initialisers in other files is safe in any order.
I62ResetFunction gResetFunctions[kMaxResetFunctions];
int gResetCount;

}  // namespace

bool I62_RegisterReset(I62ResetFunction function)
{
    if (!function || gResetCount >= kMaxResetFunctions)
        return false;
    for (int i = 0; i < gResetCount; ++i)
        if (gResetFunctions[i] == function)
            return true;
    gResetFunctions[gResetCount++] = function;
    return true;
}

void I62_ResetLibrary()
{
    for (int i = 0; i < gResetCount; ++i)
        gResetFunctions[i]();
}
