// Eight characters of a line at a time: finding a character in a 64-bit word. Used by the
// library's line roads and by the device's check of every received line.
#pragma once

#include <cstdint>
#include <cstring>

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

// Index of the first byte flagged by bytesEqualTo.
inline int firstByte(uint64_t flags)
{
    return __builtin_ctzll(flags) / 8;
}

// The first of the characters a, b and c in the terminated text, or its terminator.
#if defined(__SSE2__)
// Sixteen characters a step from aligned loads, which never reach into another page; the
// bytes they read around the text are masked off (and hidden from the address sanitizer,
// which would take them for a read outside the text).
__attribute__((no_sanitize_address)) inline const char* firstOfThree(const char* text, char a, char b, char c)
{
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    const __m128i wantC = _mm_set1_epi8(c);
    const __m128i zero = _mm_setzero_si128();
    const uintptr_t start = reinterpret_cast<uintptr_t>(text);
    const char* block = reinterpret_cast<const char*>(start & ~uintptr_t(15));
    unsigned skip = static_cast<unsigned>(start & 15);
    for (;; block += 16, skip = 0) {
        const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(block));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, wantA), _mm_cmpeq_epi8(bytes, wantB)),
                                          _mm_or_si128(_mm_cmpeq_epi8(bytes, wantC), _mm_cmpeq_epi8(bytes, zero)));
        const unsigned found = (static_cast<unsigned>(_mm_movemask_epi8(hits)) >> skip) << skip;
        if (found)
            return block + __builtin_ctz(found);
    }
}
#else
inline const char* firstOfThree(const char* text, char a, char b, char c)
{
    const char set[4] = {a, b, c, '\0'};
    return text + std::strcspn(text, set);
}
#endif

}  // namespace I62Scan
