#pragma once

#include <cstddef>
#include <vector>

#include "sensor/CellText.h"

// Texts already made in one column, by the step of the value they show (a whole number, 0 or
// more). The steps sit in one open-addressed array of 8-byte entries and the texts in another,
// in the order they were made: a look-up reads one or two neighbouring entries where a node
// map follows several pointers, which matters once the table outgrows the processor caches.
// It starts again when it holds its limit, which bounds its memory. Steps of 2^39 and more are
// not held (every step of the table's columns lies far below).
class CCellTextCache
{
public:
    // Null when the step is not held.
    const SCellText* find(long long llStep) const;
    // Stores the text of a step not held, first starting again when the cache holds uLimit
    // texts; returns the stored copy, which holds until the next insert or clear.
    const SCellText& insert(long long llStep, const SCellText& text, size_t uLimit);
    void clear();
    size_t size() const { return texts.size(); }

private:
    // An entry holds the step in its upper 40 bits and the text's index in the lower 24.
    typedef unsigned long long Entry;
    static constexpr Entry EMPTY = ~0ull;
    static constexpr unsigned int INDEX_BITS = 24;
    static constexpr Entry INDEX_MASK = (1ull << INDEX_BITS) - 1;
    static constexpr long long STEP_LIMIT = 1ll << 39;
    static constexpr size_t TEXT_LIMIT = INDEX_MASK;

    static bool heldStep(long long llStep) { return llStep >= 0 && llStep < STEP_LIMIT; }
    static unsigned long long stepOf(Entry entry) { return entry >> INDEX_BITS; }

    size_t entryOf(long long llStep) const;
    void reserveFor(size_t uLimit);

    std::vector<Entry> entries;
    std::vector<SCellText> texts;
    SCellText scratch;   // insert's copy of a text whose step is not held
    unsigned int uShift = 64;
};
