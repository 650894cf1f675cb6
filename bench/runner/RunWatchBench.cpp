// The simulator's run watch comparing one frame's stack with the last, for stacks of 125 to
// 2,000 parts. Each frame one part in the middle is swapped for another (as a better shape
// does) and the tail part leaves and comes back, so every kind of change is counted. The
// per_part counter is the time per part per frame: it should stay flat as the stack grows.
#include <benchmark/benchmark.h>

#include "apps/glazumo-sim/RunWatch.h"
#include "engine/scene/World.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {

void BM_RunWatchSample(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::World world;
    GameConstants::ResetProcessValues();
    GameConstants::IsPlayerMoving = true;
    eng::GameObject player = world.CreateObject("Player");
    auto* snake = player.AddComponent<SnakeController>();
    eng::GameObject holder = world.CreateObject("Parts");
    auto part = [&] { return world.CreateObject("Part", holder); };
    for (int i = 0; i < n; ++i) snake->BodyParts.push_back(part());
    const eng::GameObject spare = part(), tail = snake->BodyParts.back();
    const std::size_t middle = static_cast<std::size_t>(n / 2);
    eng::GameObject other = spare;

    glz::RunWatch watch(world, player);
    long frames = 0;
    for (auto _ : state) {
        std::swap(snake->BodyParts[middle], other);
        if (frames % 2 == 0) snake->BodyParts.pop_back();
        else snake->BodyParts.push_back(tail);
        watch.Sample(world);
        ++frames;
    }
    if (watch.StackChecks() != frames || (frames >= 2 && watch.Collected() <= n)) {
        state.SkipWithError("the watch compared no stacks: the figure would measure an empty loop");
        return;
    }
    benchmark::DoNotOptimize(watch.Collected());
    state.counters["per_part"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["checked"] = static_cast<double>(watch.StackChecks());
    GameConstants::ResetProcessValues();
}
BENCHMARK(BM_RunWatchSample)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000);

}  // namespace
