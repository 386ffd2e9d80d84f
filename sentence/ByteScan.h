// Eight characters of a line at a time: finding a character in a 64-bit word. Used by the
// library's line roads and by the device's check of every received line.
#pragma once

#include <cstdint>

namespace I62Scan {

// Words are taken in memory order only where the lowest byte comes first.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kWords = true;
#else
constexpr bool kWords = false;
#endif

// The top bit of each byte of `word` that equals `c`, exactly (no borrow between bytes).
inline uint64_t bytesEqualTo(uint64_t word, char c)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Index of the first byte flagged by bytesEqualTo.
inline int firstByte(uint64_t flags)
{
    return __builtin_ctzll(flags) / 8;
}

}  // namespace I62Scan
