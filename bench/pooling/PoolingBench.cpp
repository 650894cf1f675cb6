// Hiding and showing one stack part, as a pool does, in the run scene built from the real
// prefabs (sound manager, camera rig, player, game manager, a bare level) with n real cone
// parts in the stack. Each hide takes the part's body and trigger out of the physics world and
// each show puts them back, so the cost must stay flat from 100 to 2,000 parts.
#include <benchmark/benchmark.h>

#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/runner/SnakeController.h"

namespace {

constexpr float kStep = 0.02f;

struct PooledRun {
    eng::World world;
    content::PlayerRig rig;

    explicit PooledRun(int parts) {
        content::ResetProcessState();
        content::BuildSoundManager(world, content::SharedGameClips());
        eng::GameObject camera = content::BuildCameraRig(world);
        rig = content::BuildPlayer(world);
        eng::GameObject target = rig.player.Child(0);
        camera.GetComponent<FollowCamera>()->targets = {target, target};
        content::BuildGameManager(world, rig, content::SharedGameClips());
        content::LoadLevel(world, content::BuildBareLevelTemplate(world), *rig.snake);
        world.Frame(kStep);
        eng::GameObject partTemplate = content::BuildConePart(world);
        for (int i = 0; i < parts; ++i) {
            const float z = -SnakeController::donutGap * static_cast<float>(i + 1);
            rig.snake->GrowSnake(world.Instantiate(partTemplate, {0, 0, z}, eng::Quat::Identity()), true);
        }
        world.Frame(kStep);
    }
    ~PooledRun() { content::ResetProcessState(); }
    PooledRun(const PooledRun&) = delete;
    PooledRun& operator=(const PooledRun&) = delete;
};

// A shown part is back when its body is simulated and its trigger registered again.
bool BackInPhysics(eng::GameObject part) {
    auto* body = part.GetComponent<eng::Rigidbody>();
    auto* trigger = part.GetComponent<eng::Collider>();
    return body && body->IsSimulated() && trigger && trigger->IsRegistered();
}

// Parts are taken in turn along the stack, as a pool hands them out, so at 2,000 parts each
// cycle also reads a part that has left the caches; the same part every time shows the work
// alone.
void HideShow(benchmark::State& state, bool samePart) {
    const int n = static_cast<int>(state.range(0));
    PooledRun run(n);
    const std::vector<eng::GameObject>& stack = run.rig.snake->BodyParts;
    const std::size_t collidersBefore = run.world.Physics().ColliderCount();
    std::size_t next = 1;
    long hidden = 0, shown = 0;
    for (auto _ : state) {
        eng::GameObject part = stack[next];
        if (!samePart) next = next + 1 < stack.size() ? next + 1 : 1;
        part.SetActive(false);
        hidden += !part.GetComponent<eng::Rigidbody>()->IsSimulated();
        part.SetActive(true);
        shown += BackInPhysics(part);
    }
    const long cycles = static_cast<long>(state.iterations());
    if (hidden != cycles || shown != cycles || run.world.Physics().ColliderCount() != collidersBefore)
        state.SkipWithError("a cycle did not take the part out of the physics world and back");
    // The world still steps with everything shown again.
    run.world.Frame(kStep);
    if (run.world.Physics().ColliderCount() != collidersBefore) state.SkipWithError("volumes lost on the next step");
    state.counters["parts"] = n;
    state.counters["cycles"] = static_cast<double>(shown);
}
void BM_HideShowPart(benchmark::State& state) { HideShow(state, false); }
void BM_HideShowSamePart(benchmark::State& state) { HideShow(state, true); }
BENCHMARK(BM_HideShowPart)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HideShowSamePart)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
