// A whole designed level played headless by the bot, built from the prefabs and loaded as the
// level flow loads it, to its level-end step: how many simulated seconds a wall second runs.
#include <benchmark/benchmark.h>

#include "apps/glazumo-level/BotRun.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"

namespace {

using namespace content::levels;

// The longest designed level, with the truck road, the station and the sell point.
void BM_LongestLevelPlayed(benchmark::State& state) {
    const ReadResult r = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(kDesignedLevels - 1));
    if (!r.Ok()) {
        state.SkipWithError("the longest level does not pass its check");
        return;
    }
    double simulated = 0;
    for (auto _ : state) {
        const glz::BotRun run = glz::RunBotOn(r.level);
        if (run.end != glz::RunEnd::LevelEnd) {
            state.SkipWithError("the bot did not finish the level: the figure would mean nothing");
            return;
        }
        simulated += static_cast<double>(run.time);
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongestLevelPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
