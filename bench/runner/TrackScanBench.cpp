// The bot's look at the track: 60 things on the track beside scenes of 125 to 2,000 untagged
// objects (a long stack, decoration). The scan asks the world by tag, so its cost should follow
// what it finds, not the size of the scene: per_found should stay flat down the table.
#include <benchmark/benchmark.h>

#include <string>

#include "apps/glazumo-sim/TrackScan.h"
#include "engine/scene/World.h"

namespace {

void BM_TrackScan(benchmark::State& state) {
    const int clutter = static_cast<int>(state.range(0));
    eng::World world;
    eng::GameObject parts = world.CreateObject("Parts");
    for (int i = 0; i < clutter; ++i) world.CreateObject("Part", parts);
    const char* tags[] = {"Coin", "Cash", "Obstacle", "Drop", "JuiceGate", "FanGate"};
    constexpr int kThings = 60;
    for (int i = 0; i < kThings; ++i) {
        eng::GameObject o = world.CreateObject("Thing" + std::to_string(i));
        o.SetTag(tags[i % 6]);
        o.SetPosition({0, 0, 2.0f * static_cast<float>(i)});
    }
    long found = 0;
    for (auto _ : state) {
        std::vector<glz::TrackThing> things =
            glz::ScanTrack(world, {glz::ThingKind::Part, glz::ThingKind::Cash, glz::ThingKind::Obstacle,
                                   glz::ThingKind::Drop, glz::ThingKind::GoodGate, glz::ThingKind::BadGate});
        found += static_cast<long>(things.size());
        benchmark::DoNotOptimize(things.data());
    }
    if (found != kThings * static_cast<long>(state.iterations())) {
        state.SkipWithError("the scan did not find the track's things: the figure would mean nothing");
        return;
    }
    state.counters["per_found"] = benchmark::Counter(
        static_cast<double>(kThings), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackScan)->Arg(125)->Arg(500)->Arg(2000);

}  // namespace
