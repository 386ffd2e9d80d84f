// Zeroing of records on the per-line road. Internal to the library.
#pragma once

#include <cstddef>
#include <cstring>

// Zeroes `size` bytes through the C library's memset. A memset of a record of fixed size is
// otherwise compiled into "rep stos", whose start-up costs more than clearing the few hundred
// bytes of a record with the library's vector stores; hiding the size from the compiler
// keeps the call.
inline void I62_ZeroFill(void* record, size_t size)
{
#if defined(__GNUC__)
    __asm__("" : "+r"(size));
#endif
    std::memset(record, 0, size);
}
