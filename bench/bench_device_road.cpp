// LIBS: device sentence benchmark::benchmark
// The device road on one core: the lines of bench_parser's single-part AIS corpus, each
// handed to CAisSentenceHandle::lineProc as the link's sentence queue hands it (the line with
// its CR LF): the configuration hooks, the package copy, the parse under the library lock and
// the fill signals (no receiver connected). Items per second are lines per second.
//
// BM_ParserBesideRoad is bench_parser's BM_ParserSinglePartAis in this program: the parser
// alone on the same lines. Run both with repetitions interleaved at random
// (--benchmark_repetitions=N --benchmark_enable_random_interleaving=true) for the cost the
// road adds to the parser: a shared machine's drift then weighs on both alike.
//
// Uses only what the handler offered before the speed work, so that bench/compare.sh builds it
// at an older revision too.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ParserCorpus.h"
#include "ParserRoad.h"
#include "device/AisSentenceHandle.h"
#include "sentence/LibraryReset.h"

namespace {

template <size_t N>
std::vector<std::string> stringsOf(const char* const (&corpus)[N])
{
    return std::vector<std::string>(corpus, corpus + N);
}

void BM_DeviceRoadSinglePartAis(benchmark::State& state)
{
    static const std::vector<std::string> lines = stringsOf(kSingleAis);
    I62_ResetLibrary();
    CAisSentenceHandle handle;
    const COMM::CONNECT_COMM_DATA connect{nullptr, COMM::COMM_TYPE_SERIAL};
    size_t next = 0;
    for (auto _ : state) {
        handle.lineProc(connect, lines[next]);
        benchmark::ClobberMemory();
        if (++next == lines.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["corpus_lines"] = static_cast<double>(lines.size());
}

void BM_ParserBesideRoad(benchmark::State& state)
{
    static const std::vector<Line> lines = linesOf(kSingleAis);
    I62_ResetLibrary();
    char buffer[kPackageChars + kHeadroom];
    I61162_Data_Structure sentence;
    size_t next = 0;
    for (auto _ : state) {
        const int result = parseLikeDevice(lines[next], buffer, &sentence);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
        if (++next == lines.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["corpus_lines"] = static_cast<double>(lines.size());
}

} // namespace

BENCHMARK(BM_DeviceRoadSinglePartAis);
BENCHMARK(BM_ParserBesideRoad);

BENCHMARK_MAIN();
