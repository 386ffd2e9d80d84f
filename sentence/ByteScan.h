// Several characters of a line at a time: finding a character in a 64-bit word (the
// library's line roads), and in blocks of 16 finding one of three characters or copying a
// line while finding its first NUL (the device's handling of every received line).
#pragma once

#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// How many bytes bytesEqualTo flagged: one bit per byte, summed by one multiplication (a
// population count is a library call on processors the build does not assume).
inline int countBytes(uint64_t flags)
{
    return static_cast<int>(((flags >> 7) * 0x0101010101010101ULL) >> 56);
}

// Index of the first byte flagged by bytesEqualTo.
inline int firstByte(uint64_t flags)
{
    return __builtin_ctzll(flags) / 8;
}

// Index of the first character in [from, length) that is a, b or c; length when there is none.
// Reads only inside [text, text + length): whole blocks of 16, then, for the rest, the one
// block that ends at `length` (a line shorter than a block is read character by character).
inline size_t firstOfThree(const char* text, size_t from, size_t length, char a, char b, char c)
{
    size_t at = from;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    const __m128i wantC = _mm_set1_epi8(c);
    auto flagsAt = [&](size_t start) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, wantA), _mm_cmpeq_epi8(block, wantB)),
                                          _mm_cmpeq_epi8(block, wantC));
        return static_cast<unsigned>(_mm_movemask_epi8(hits));
    };
    for (; at + 16 <= length; at += 16) {
        if (const unsigned flags = flagsAt(at))
            return at + static_cast<size_t>(__builtin_ctz(flags));
    }
    if (at < length && length >= 16) {
        // The last block overlaps the one before: drop the flags of characters already seen.
        const unsigned flags = flagsAt(length - 16) >> (at - (length - 16));
        return flags ? at + static_cast<size_t>(__builtin_ctz(flags)) : length;
    }
#endif
    for (; at < length; ++at) {
        if (text[at] == a || text[at] == b || text[at] == c)
            return at;
    }
    return length;
}

// Copies `length` characters from `from` to `to` and returns the index of the first NUL among
// them, or `length` when there is none: one pass in place of a copy and a length search.
// Reads and writes only the `length` characters of each side.
inline size_t copyFindingNul(char* to, const char* from, size_t length)
{
    size_t nul = length;
    size_t at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto copyBlock = [&](size_t start) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + start));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + start), block);
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
    };
    for (; at + 16 <= length; at += 16) {
        const unsigned flags = copyBlock(at);
        if (flags && nul == length)
            nul = at + static_cast<size_t>(__builtin_ctz(flags));
    }
    if (at < length && length >= 16) {
        // The last block overlaps the one before: only the flags of new characters count.
        const unsigned flags = copyBlock(length - 16) >> (at - (length - 16));
        if (flags && nul == length)
            nul = at + static_cast<size_t>(__builtin_ctz(flags));
        return nul;
    }
#endif
    for (; at < length; ++at) {
        to[at] = from[at];
        if (from[at] == '\0' && nul == length)
            nul = at;
    }
    return nul;
}

}  // namespace I62Scan
