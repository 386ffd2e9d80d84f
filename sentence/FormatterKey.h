#pragma once
// A formatter or talker name (up to four characters) packed into one integer, so that the dispatcher
// and the stores compare formatters with one integer comparison instead of strcmp.
#include <cstddef>
#include <cstdint>

constexpr uint32_t I62_FormatterKey(const char* formatter)
{
    uint32_t key = 0;
    if (!formatter)
        return key;
    for (int i = 0; i < 4 && formatter[i]; ++i)
        key |= static_cast<uint32_t>(static_cast<unsigned char>(formatter[i])) << (8 * i);
    return key;
}

// A constant-built hash index over a table of entries with a `key` member: the lookup of a
// formatter costs a few instructions instead of a walk over the table.
template <size_t N>
struct I62_KeyIndex {
    static constexpr size_t kSlots = 256;
    static_assert(N < kSlots / 2, "the index stays at most half full");
    uint16_t slot[kSlots] = {};  // entry index + 1, 0 for an empty slot

    static constexpr size_t hash(uint32_t key) { return (key * 2654435761u) >> 24; }

    template <typename Entry>
    constexpr explicit I62_KeyIndex(const Entry (&entries)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            size_t at = hash(entries[i].key);
            while (slot[at] != 0)
                at = (at + 1) % kSlots;
            slot[at] = static_cast<uint16_t>(i + 1);
        }
    }

    // Index of the entry with `key`, or -1.
    template <typename Entry>
    constexpr int find(const Entry (&entries)[N], uint32_t key) const
    {
        for (size_t at = hash(key);; at = (at + 1) % kSlots) {
            if (slot[at] == 0)
                return -1;
            if (entries[slot[at] - 1].key == key)
                return slot[at] - 1;
        }
    }
};
