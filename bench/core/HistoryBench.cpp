// The run's position history grows by one entry at the front every physics step and is read
// by index. Our block store against the obvious vector with insert at the front, for a
// history of 30,000 entries (a long level). Each benchmark checks what it read: the middle
// entry after push i is push i - (i + 1) / 2, so the sum of what was read is known.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/runner/PositionHistory.h"

namespace {

constexpr int kEntries = 30000;

// What a correct store reads over one fill: entry Count() / 2 after each push.
double ExpectedSum() {
    double sum = 0;
    for (int i = 0; i < kEntries; ++i) sum += i - (i + 1) / 2;
    return sum;
}

double FillBlocks() {
    PositionHistory h;
    double sum = 0;
    for (int i = 0; i < kEntries; ++i) {
        h.PushFront({0, 0, static_cast<float>(i)});
        sum += h[h.Count() / 2].z;
    }
    return h.Count() == static_cast<std::size_t>(kEntries) ? sum : -1;
}

double FillVector() {
    std::vector<eng::Vec3> h;
    double sum = 0;
    for (int i = 0; i < kEntries; ++i) {
        h.insert(h.begin(), eng::Vec3{0, 0, static_cast<float>(i)});
        sum += h[h.size() / 2].z;
    }
    return h.size() == static_cast<std::size_t>(kEntries) ? sum : -1;
}

template <double (*Fill)()>
void BM_History(benchmark::State& state) {
    const double expected = ExpectedSum();
    for (auto _ : state) {
        const double sum = Fill();
        benchmark::DoNotOptimize(sum);
        if (sum != expected) {
            state.SkipWithError("the history read back the wrong entries");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
void BM_HistoryBlocks(benchmark::State& state) { BM_History<FillBlocks>(state); }
void BM_HistoryVectorInsertFront(benchmark::State& state) { BM_History<FillVector>(state); }
BENCHMARK(BM_HistoryBlocks);
BENCHMARK(BM_HistoryVectorInsertFront);

// Both in one benchmark, alternating, with the ratio of ours to the vector's.
void BM_HistoryBlocksVsVector(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const double expected = ExpectedSum();
    double blockSeconds = 0, vectorSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double a = FillBlocks();
        const auto t1 = Clock::now();
        const double b = FillVector();
        const auto t2 = Clock::now();
        if (a != expected || b != expected) {
            state.SkipWithError("a history read back the wrong entries");
            break;
        }
        blockSeconds += std::chrono::duration<double>(t1 - t0).count();
        vectorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double pushes = static_cast<double>(state.iterations()) * kEntries;
    state.counters["blocks_ns"] = blockSeconds / pushes * 1e9;
    state.counters["vector_ns"] = vectorSeconds / pushes * 1e9;
    state.counters["ratio"] = vectorSeconds > 0 ? blockSeconds / vectorSeconds : 0;
}
BENCHMARK(BM_HistoryBlocksVsVector)->Unit(benchmark::kMillisecond);

}  // namespace
