// How the cost of spawning a part and of an idle frame grows with the stack. Each run builds
// the run scene from the real prefabs (sound manager, camera rig, player, game manager, a bare
// level), then copies the real cone part into the scene and collects it, as a contact does.
// per_part (seconds) must stay flat from 100 to 2,000 parts.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/physics/AllocationCounter.h"
#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"

namespace {

constexpr float kStep = 0.02f;

// Counts the frames that reach the last behaviour in creation order.
class FrameProbe : public eng::Cloneable<FrameProbe, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "FrameProbe";
    long updates = 0;
    void Update() override { ++updates; }
};

struct RunWorld {
    eng::World world;
    content::PlayerRig rig;
    eng::GameObject partTemplate;

    RunWorld() {
        content::ResetProcessState();
        content::BuildSoundManager(world, content::SharedGameClips());
        eng::GameObject camera = content::BuildCameraRig(world);
        rig = content::BuildPlayer(world);
        eng::GameObject target = rig.player.Child(0);
        camera.GetComponent<FollowCamera>()->targets = {target, target};
        content::BuildGameManager(world, rig, content::SharedGameClips());
        content::LoadLevel(world, content::BuildBareLevelTemplate(world), *rig.snake);
        world.Frame(kStep);
        partTemplate = content::BuildConePart(world);
    }
    ~RunWorld() { content::ResetProcessState(); }
    RunWorld(const RunWorld&) = delete;
    RunWorld& operator=(const RunWorld&) = delete;

    // Parts lie one stack gap apart behind the hand, where trailing would have put them.
    void Spawn(int i) {
        const float z = -SnakeController::donutGap * static_cast<float>(i + 1);
        eng::GameObject part = world.Instantiate(partTemplate, {0, 0, z}, eng::Quat::Identity());
        rig.snake->GrowSnake(part, true);
    }
    // Parts in the stack that found the stack controller when they woke.
    int LinkedParts() const {
        int n = 0;
        for (eng::GameObject p : rig.snake->BodyParts)
            if (auto* body = p ? p.GetComponent<SnakeBody>() : nullptr) n += body->Player.Get() == rig.snake;
        return n;
    }
};

// Growing a stack to n parts; per_part_us is the average cost of one part on the way.
void BM_GrowStack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        RunWorld run;
        const int before = run.LinkedParts();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) run.Spawn(i);
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        seconds += s;
        if (run.LinkedParts() - before != n) {
            state.SkipWithError("a spawned part did not join the stack or find its controller");
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["parts"] = n;
    state.counters["per_part"] = iterations > 0 ? seconds / iterations / n : 0;
}
BENCHMARK(BM_GrowStack)->Arg(100)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.3);

// One idle frame (the player waits at the start) with n parts in the stack.
void BM_IdleFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RunWorld run;
    for (int i = 0; i < n; ++i) run.Spawn(i);
    for (int i = 0; i < 200; ++i) run.world.Frame(kStep);  // punches, popups and starts settle
    auto* probe = run.world.CreateObject("Probe").AddComponent<FrameProbe>();
    run.world.Frame(kStep);
    const long updatesBefore = probe->updates;
    const auto framesBefore = run.world.GetTime().frameCount;
    for (auto _ : state) run.world.Frame(kStep);
    const auto frames = static_cast<long>(run.world.GetTime().frameCount - framesBefore);
    if (frames != static_cast<long>(state.iterations()) || probe->updates - updatesBefore != frames)
        state.SkipWithError("frames did not run their updates");
    state.counters["parts"] = n;
    state.counters["per_part"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleFrame)->Arg(100)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);


// A part of an n-part stack hidden and shown again, as pooled parts are: each showing wakes
// the part, which looks the stack controller up again.
void BM_ReactivatePart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RunWorld run;
    for (int i = 0; i < n; ++i) run.Spawn(i);
    run.world.Frame(kStep);
    std::size_t next = 1;
    long shown = 0;
    for (auto _ : state) {
        eng::GameObject part = run.rig.snake->BodyParts[next];
        next = next + 1 < run.rig.snake->BodyParts.size() ? next + 1 : 1;
        part.SetActive(false);
        part.GetComponent<SnakeBody>()->Player = nullptr;
        part.SetActive(true);
        shown += part.GetComponent<SnakeBody>()->Player.Get() == run.rig.snake;
    }
    if (shown != static_cast<long>(state.iterations())) state.SkipWithError("a shown part did not find its controller");
    state.counters["parts"] = n;
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_ReactivatePart)->Arg(100)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);


// Lookups that every part's wake makes, and walks of a part's tree, with n parts in the
// stack: they cost the same at any n and allocate nothing.
void BM_LookupAndWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RunWorld run;
    for (int i = 0; i < n; ++i) run.Spawn(i);
    run.world.Frame(kStep);
    eng::GameObject part = run.rig.snake->BodyParts.back();
    long found = 0, visited = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = glz_bench::AllocationCount();
        found += run.world.FindObjectOfType<SnakeController>() == run.rig.snake;
        part.Walk([&](eng::GameObject) { ++visited; });
        found += part.GetComponentInChildren<SnakeBody>() != nullptr;
        allocations += glz_bench::AllocationCount() - before;
    }
    if (found != 2 * static_cast<long>(state.iterations()) || visited == 0)
        state.SkipWithError("a lookup missed or the walk visited nothing");
    if (allocations != 0) state.SkipWithError("a lookup or a walk allocated");
    state.counters["parts"] = n;
    state.counters["visited_per_walk"] = static_cast<double>(visited) / static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_LookupAndWalk)->Arg(100)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)
    ->Unit(benchmark::kNanosecond);

}  // namespace
