/*
 * Hands out one mutex for the whole process, built on first call and so usable even from static
 * initialisers.
 */
#include "sentence/LibraryLock.h"

std::mutex& I62_LibraryLock()
{
    static std::mutex lock;
    return lock;
}
