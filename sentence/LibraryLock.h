#pragma once
// The one lock of the sentence library. The library itself locks nothing; every caller takes
// this lock around Parser and the reads of the records it fills, and around the resets
// (ShipInitial, SensorInitial) made from another thread. Lock order: after the device-link
// and link mutexes, before the device handler's or the target store's mutex.
#include <mutex>

std::mutex& I62_LibraryLock();
