#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sequence/Scheduler.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

// The frame order, written down once:
//  1. time: the frame's scaled and real lengths;
//  2. input and platform completions: input state rolls over, platform hooks feed input and
//     hand over finished work, asset loads complete, background scene loads advance,
//     delayed destroys that fell due are queued;
//  3. physics steps of 0.02 s from an accumulator (at most 0.25 s of time per frame), each:
//     pending Starts, FixedUpdate, then the physics step (bodies, trigger enters and exits);
//  4. frame update: pending Starts, then Update;
//  5. timers and timed sequences: delayed calls that fell due, then sequences waiting on
//     seconds, on the next frame or on a condition;
//  6. tweens;
//  7. late update;
//  8. deferred destroys;
//  9. drawing;
// 10. end of frame: sequences waiting for it, their destroys, then scene loads asked for
//     during the frame.
// Each phase walks the behaviours present when it began, in creation order; a behaviour made
// during a phase starts in the next phase that runs Starts.
void World::Frame(float realDelta, const std::function<void()>& draw) {
    realDelta = std::max(0.0f, realDelta);
    time_.unscaledDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    input_->BeginFrame();
    for (auto& hook : std::vector<std::function<void()>>(frameStartHooks_)) hook();
    assets_->DispatchCompletions();
    scenes_->Update();
    RunDelayedDestroys();

    FixedSteps();

    RunPendingStarts();
    StepBehaviours(1);

    scheduler_->RunDueInvokes();
    scheduler_->ResumeFrameWaits();

    tweens_->Update(time_.deltaTime);

    StepBehaviours(2);

    FlushDestroys();

    if (draw) draw();

    scheduler_->ResumeEndOfFrame();
    FlushDestroys();
    scenes_->ApplyPendingLoads();
    FlushDestroys();
}

void World::FixedSteps() {
    accumulator_ += std::min(time_.deltaTime, Time::kMaxStepTimePerFrame);
    // A small tolerance keeps a frame of exactly one step length from being split by rounding.
    const float step = time_.fixedDeltaTime;
    while (accumulator_ + 1e-6f >= step) {
        accumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        RunPendingStarts();
        StepBehaviours(0);
        physics_->Step(step);
        time_.inFixedStep = false;
    }
    accumulator_ = std::max(accumulator_, 0.0f);
}

// Each phase list holds exactly the behaviours that step in it (see PhaseList).
void World::StepBehaviours(int phase) {
    static constexpr void (Behaviour::*kSteps[3])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                                        &Behaviour::LateUpdate};
    phases_[phase].Run(kSteps[phase]);
}

}  // namespace eng
