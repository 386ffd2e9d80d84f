// LIBS: sentence benchmark::benchmark
// Parser throughput on one core, called as the device's receive path calls it (ParserRoad.h).
// Items per second are sentences per second.
//
// The corpus (ParserCorpus.h) comes from make_corpus.py. Before timing, each corpus is run
// once and must give only result 0 (and 4 for the first fragment of a two-part message);
// otherwise the benchmark reports an error instead of a figure of refused lines.

#include <benchmark/benchmark.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "ParserCorpus.h"
#include "ParserRoad.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"

namespace {

// Empty when every line parses (or is a kept first fragment), else the first refusal.
std::string checkCorpus(const std::vector<Line>& lines)
{
    I62_ResetLibrary();
    char buffer[kPackageChars + kHeadroom];
    I61162_Data_Structure sentence;
    for (const Line& line : lines) {
        const int result = parseLikeDevice(line, buffer, &sentence);
        if (result != I62_PARSE_OK && result != I62_PARSE_FRAGMENT_STORED)
            return "result " + std::to_string(result) + " for " + std::string(line.text, line.length - 2);
    }
    return std::string();
}

// Parser alone on the line copy, without the lock, the table preparation and the clock tick:
// what the receive path adds on top of the library.
inline int parseBare(const Line& line, char* buffer, I61162_Data_Structure* sentence)
{
    memcpy(buffer, line.text, line.length + 1);
    return Parser(buffer, sentence);
}

template <int (*parse)(const Line&, char*, I61162_Data_Structure*)>
void runCorpus(benchmark::State& state, const std::vector<Line>& lines)
{
    const std::string problem = checkCorpus(lines);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    I62_ResetLibrary();
    char buffer[kPackageChars + kHeadroom];
    I61162_Data_Structure sentence;
    size_t next = 0;
    int64_t failures = 0;
    for (auto _ : state) {
        const int result = parse(lines[next], buffer, &sentence);
        failures += result != I62_PARSE_OK && result != I62_PARSE_FRAGMENT_STORED;
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        if (++next == lines.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["refused"] = static_cast<double>(failures);
    state.counters["corpus_lines"] = static_cast<double>(lines.size());
}

void BM_ParserSinglePartAis(benchmark::State& state)
{
    static const std::vector<Line> lines = linesOf(kSingleAis);
    runCorpus<parseLikeDevice>(state, lines);
}

void BM_ParserSinglePartAisBare(benchmark::State& state)
{
    static const std::vector<Line> lines = linesOf(kSingleAis);
    runCorpus<parseBare>(state, lines);
}

void BM_ParserMixedAisAndGnss(benchmark::State& state)
{
    static const std::vector<Line> lines = linesOf(kMixed);
    runCorpus<parseLikeDevice>(state, lines);
}

void BM_ParserGnss(benchmark::State& state)
{
    static const std::vector<Line> lines = linesOf(kGnss);
    runCorpus<parseLikeDevice>(state, lines);
}

} // namespace

BENCHMARK(BM_ParserSinglePartAis);
BENCHMARK(BM_ParserSinglePartAisBare);
BENCHMARK(BM_ParserMixedAisAndGnss);
BENCHMARK(BM_ParserGnss);

BENCHMARK_MAIN();
