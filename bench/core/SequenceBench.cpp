// Cost of resuming timed sequences: many behaviours each running a sequence that waits one
// frame per round, stepped by the world's scheduler.
#include <benchmark/benchmark.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace {

class Ticker : public eng::Cloneable<Ticker, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "Ticker";
    long ticks = 0;
    eng::Routine Run() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
};

void BM_SequenceResume(benchmark::State& state) {
    eng::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* t = world.CreateObject("ticker").AddComponent<Ticker>();
        t->StartCoroutine(t->Run());
    }
    world.Frame(0.016f);
    for (auto _ : state) world.Sequences().ResumeFrameWaits();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceResume)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
