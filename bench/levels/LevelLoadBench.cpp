// Loading the longest designed level: reading its text, checking it, and building its
// template through the prefabs, each step alone and all three as the game's load does them.
// The work counters (elements read, objects built) must move, so a step that silently does
// nothing cannot report a time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"
#include "engine/scene/World.h"

namespace {

using namespace content::levels;

std::string LongestLevelText() {
    std::string best;
    float longest = 0;
    for (int i = 0; i < kDesignedLevels; ++i) {
        std::ifstream in(DesignedLevelsFolder() / LevelFileName(i), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const ReadResult r = ReadLevelText(text.str());
        if (r.Ok() && r.level.floorLength > longest) {
            longest = r.level.floorLength;
            best = text.str();
        }
    }
    return best;
}

void BM_LevelRead(benchmark::State& state) {
    const std::string text = LongestLevelText();
    long elements = 0;
    for (auto _ : state) {
        ReadResult r = ReadLevelText(text);
        elements += static_cast<long>(r.level.elements.size());
        benchmark::DoNotOptimize(r.level.elements.data());
    }
    if (elements == 0) state.SkipWithError("no level was read: the figure would mean nothing");
    state.counters["elements"] = benchmark::Counter(static_cast<double>(elements), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<long>(text.size()) * static_cast<long>(state.iterations()));
}
BENCHMARK(BM_LevelRead);

void BM_LevelCheck(benchmark::State& state) {
    const LevelTemplate level = ReadLevelText(LongestLevelText()).level;
    long checked = 0, problems = 0;
    for (auto _ : state) {
        Problems p = CheckLevel(level);
        problems += static_cast<long>(p.size());
        checked += static_cast<long>(level.elements.size());
        benchmark::DoNotOptimize(p.data());
    }
    if (checked == 0 || problems != 0) state.SkipWithError("the longest level did not check clean");
    state.counters["elements"] = benchmark::Counter(static_cast<double>(checked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelCheck);

// The whole load: read, check, build, as the asset loader's builder does, and the template
// destroyed again so the world does not grow over the run.
void BM_LevelLoad(benchmark::State& state) {
    const std::string text = LongestLevelText();
    eng::World world;
    long objects = 0;
    for (auto _ : state) {
        ReadResult r = ReadLevelText(text);
        Problems p = CheckLevel(r.level);
        if (!r.Ok() || !p.empty()) break;
        const std::size_t before = world.LiveObjectCount();
        eng::GameObject root = BuildLevel(world, r.level);
        objects += static_cast<long>(world.LiveObjectCount() - before);
        world.Destroy(root);
        state.PauseTiming();
        world.Frame(0.02f);  // the destroy flush
        state.ResumeTiming();
    }
    if (objects == 0) state.SkipWithError("nothing was built: the figure would mean nothing");
    state.counters["objects"] = benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
