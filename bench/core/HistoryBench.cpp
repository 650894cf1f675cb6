// The run's position history grows by one entry at the front every physics step and is read
// by index. Our block store against the obvious vector with insert at the front, for a
// history of 30,000 entries (a long level).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/runner/PositionHistory.h"

namespace {

constexpr int kEntries = 30000;

void BM_HistoryBlocks(benchmark::State& state) {
    for (auto _ : state) {
        PositionHistory h;
        float sum = 0;
        for (int i = 0; i < kEntries; ++i) {
            h.PushFront({0, 0, static_cast<float>(i)});
            sum += h[h.Count() / 2].z;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_HistoryBlocks);

void BM_HistoryVectorInsertFront(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<eng::Vec3> h;
        float sum = 0;
        for (int i = 0; i < kEntries; ++i) {
            h.insert(h.begin(), eng::Vec3{0, 0, static_cast<float>(i)});
            sum += h[h.size() / 2].z;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_HistoryVectorInsertFront);

}  // namespace
