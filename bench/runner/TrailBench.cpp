// The stack's trailing step (history append, history read, ease, body turn) for stacks of
// 100, 1,000 and 10,000 parts. The per_part counter is the time per part per step: it should
// stay flat as the stack grows, and as the history grows over the run.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {

void BM_TrailStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::World world;
    GameConstants::ResetProcessValues();
    GameConstants::IsPlayerMoving = true;
    eng::GameObject player = world.CreateObject("Player");
    player.AddComponent<PlayerMovement>();  // the player prefab's order: motion, then the stack
    auto* snake = player.AddComponent<SnakeController>();
    eng::GameObject holder = world.CreateObject("Parts");
    snake->m_BodyParts = holder;
    for (int i = 0; i < n; ++i) {
        eng::GameObject part = world.CreateObject("Part", holder);
        part.SetPosition({0, 0, -0.5f * static_cast<float>(i)});
        world.CreateObject("Body", part);
        snake->BodyParts.push_back(part);
    }
    float z = 0;
    long steps = 0;
    for (auto _ : state) {
        z += 0.3f;
        player.SetPosition({0.1f * static_cast<float>(static_cast<int>(z) % 7), 0, z});
        snake->FixedUpdate();
        ++steps;
    }
    // Each step records the player's place; a tail that never moved means nothing trailed.
    const bool trailed = n < 2 || snake->BodyParts.back().Position().z != -0.5f * static_cast<float>(n - 1);
    if (static_cast<long>(snake->PositionsHistory.Count()) != steps || !trailed) {
        state.SkipWithError("the trailing step did no work: the figure would measure an empty loop");
        GameConstants::ResetProcessValues();
        return;
    }
    benchmark::DoNotOptimize(snake->BodyParts.back().Position());
    state.counters["per_part"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["history"] = static_cast<double>(snake->PositionsHistory.Count());
    GameConstants::ResetProcessValues();
}
BENCHMARK(BM_TrailStep)->Arg(100)->Arg(1000)->Arg(10000);

// The history alone: appending stays O(1) however long the run.
void BM_HistoryAppend(benchmark::State& state) {
    PositionHistory history;
    float z = 0;
    long appended = 0;
    for (auto _ : state) {
        history.PushFront({0, 0, z += 0.3f});
        benchmark::DoNotOptimize(history[history.Count() / 2]);
        ++appended;
    }
    if (static_cast<long>(history.Count()) != appended) state.SkipWithError("the history kept no entries");
}
BENCHMARK(BM_HistoryAppend);

}  // namespace
