/*
 * Keeps cell texts by step in a hash table with linear probing, whose entries pack the step
 * together with an index into texts. insert sizes the table before probing and drops all texts
 * once the limit is reached, so results of find and insert must not be kept across a later insert
 * or clear.
 */
#include "sensor/CellTextCache.h"

#include <algorithm>

const SCellText* CCellTextCache::find(long long llStep) const
{
    if (entries.empty() || !heldStep(llStep))
        return nullptr;
    const unsigned long long ullStep = static_cast<unsigned long long>(llStep);
    // The table size is a power of two, so the mask wraps the probe: with 16 entries, 15 is
    // followed by 0.
    const size_t uMask = entries.size() - 1;
    for (size_t i = entryOf(llStep);; i = (i + 1) & uMask) {
        const Entry entry = entries[i];
        if (entry == EMPTY)
            return nullptr;
        if (stepOf(entry) == ullStep)
            return &texts[static_cast<size_t>(entry & INDEX_MASK)];
    }
}

const SCellText& CCellTextCache::insert(long long llStep, const SCellText& text, size_t uLimit)
{
    uLimit = std::min(std::max<size_t>(uLimit, 1), TEXT_LIMIT);
    if (!heldStep(llStep)) {
        // A step that cannot be packed is not cached; the next such insert overwrites this copy.
        scratch = text;
        return scratch;
    }
    if (texts.size() >= uLimit)
        clear();
    reserveFor(uLimit);
    const unsigned long long ullStep = static_cast<unsigned long long>(llStep);
    const size_t uMask = entries.size() - 1;
    size_t i = entryOf(llStep);
    while (entries[i] != EMPTY && stepOf(entries[i]) != ullStep)
        i = (i + 1) & uMask;
    if (entries[i] != EMPTY) {
        SCellText& held = texts[static_cast<size_t>(entries[i] & INDEX_MASK)];
        held = text;
        return held;
    }
    // The index is taken before push_back, so it names the slot filled next.
    entries[i] = (ullStep << INDEX_BITS) | static_cast<Entry>(texts.size());
    texts.push_back(text);
    return texts.back();
}

void CCellTextCache::clear()
{
    if (texts.empty())
        return;
    std::fill(entries.begin(), entries.end(), EMPTY);
    texts.clear();
}

size_t CCellTextCache::entryOf(long long llStep) const
{
    // Fibonacci hashing: neighbouring steps land apart, so that runs of held steps do not
    // make long probes.
    if (uShift >= 64)
        return 0;
    return static_cast<size_t>((static_cast<unsigned long long>(llStep) * 0x9E3779B97F4A7C15ull) >> uShift);
}

void CCellTextCache::reserveFor(size_t uLimit)
{
    // The entries at most half full, which keeps probes short.
    size_t uWanted = 16;
    unsigned int uBits = 4;
    // Example: limit 100 ends at 256 entries and 8 bits, so the shift of 56 yields indexes 0 to
    // 255.
    while (uWanted < uLimit * 2) {
        uWanted *= 2;
        ++uBits;
    }
    if (uWanted <= entries.size())
        return;
    // A cache may drop what it holds: the larger arrays start empty.
    entries.assign(uWanted, EMPTY);
    texts.clear();
    texts.reserve(uLimit);
    uShift = 64 - uBits;
}
