#pragma once
// One reset of all the library's global state to its program-start values, for tests.
// Each source file with statics registers a function that resets its own, e.g.
//   static const bool kResetRegistered = I62_RegisterReset(&resetAssemblyState);

using I62ResetFunction = void (*)();

// Returns true so that it can initialise a static. At most 64 functions.
bool I62_RegisterReset(I62ResetFunction function);
void I62_ResetLibrary();
