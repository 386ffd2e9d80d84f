#pragma once
// The library's parser called as the device's receive path calls it: under the library lock,
// the station table prepared (NoStation 1, entries 2 and 3 over 0 and 1), the library clock
// ticked, the line copied into a package buffer of 200 characters plus the three bytes of
// checksum headroom. Shared by bench_parser and bench_device_road.

#include <cstring>
#include <mutex>
#include <vector>

#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/SentenceDispatch.h"

namespace {

// The receive path's package text and the headroom Parser may append into.
constexpr size_t kPackageChars = 200;
constexpr size_t kHeadroom = 3;

struct Line {
    const char* text;
    size_t length;
};

template <size_t N>
std::vector<Line> linesOf(const char* const (&corpus)[N])
{
    std::vector<Line> lines;
    for (const char* text : corpus)
        lines.push_back({text, strlen(text)});
    return lines;
}

// One line through the library as the device's sentence handler does it.
inline int parseLikeDevice(const Line& line, char* buffer, I61162_Data_Structure* sentence)
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    NoStation = 1;
    ShipData[0] = ShipData[2];
    ShipData[1] = ShipData[3];
    T1msTimerEvent();
    memcpy(buffer, line.text, line.length + 1);
    return Parser(buffer, sentence);
}

} // namespace
