/*
 * Makes one-shot particle bursts and four small animator controllers whose clips are written as
 * curves in code. Each Make function fills a clip, puts it in a state and wires the transitions.
 * The public getters keep the result in a function-local static, so a controller is built on the
 * first request and the same one is handed out after that. A change to a Make function therefore
 * reaches each prefab that uses its getter.
 */
#include "content/prefabs/Effects.h"

#include <memory>

#include "engine/components/AnimationClip.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/World.h"

namespace content {

eng::ParticleSystem* AddBurst(eng::World& world, eng::GameObject parent, std::string name, eng::Color color,
                              int count) {
    eng::GameObject o = world.CreateObject(std::move(name), parent);
    auto* fx = o.AddComponent<eng::ParticleSystem>();
    fx->settings.duration = 0.5f;
    fx->settings.loop = false;
    fx->settings.startLifetime = 0.6f;
    fx->settings.startSpeed = 3.0f;
    fx->settings.startSize = 0.15f;
    fx->settings.startColor = color;
    fx->settings.gravityModifier = 0.5f;
    fx->emission.rateOverTime = 0;
    // The whole count leaves at time 0. With the steady rate at zero and no loop, nothing more
    // follows by itself.
    fx->emission.bursts = {{0.0f, count}};
    return fx;
}

namespace {

std::shared_ptr<eng::AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

eng::AnimatorControllerRef MakeWobble() {
    auto clip = Clip("Wobble", 0.4f, true);
    // X and Z swell together to 1.15 at 0.2 s and return to 1 at 0.4 s, the clip's length, so the
    // loop repeats without a jump.
    clip->AddCurve("#0", eng::AnimatedProperty::ScaleX, {{0, 1}, {0.2f, 1.15f}, {0.4f, 1}}, true);
    clip->AddCurve("#0", eng::AnimatedProperty::ScaleZ, {{0, 1}, {0.2f, 1.15f}, {0.4f, 1}}, true);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Wobble", clip);
    return c;
}

eng::AnimatorControllerRef MakeBox() {
    auto open = Clip("BoxOpen", 0.5f, false);
    open->AddCurve("", eng::AnimatedProperty::PositionY, {{0, 0}, {0.5f, -2}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("Open", eng::AnimatorParamType::Trigger);
    c->AddState("Closed");
    c->AddState("Open", open);
    // Works from any state, so no Closed to Open transition is needed. No transition leads back to
    // Closed.
    c->AddAnyStateTransition("Open").When("Open");
    return c;
}

eng::AnimatorControllerRef MakeSpoon() {
    auto dip = Clip("SpoonDip", 0.4f, false);
    dip->AddCurve("", eng::AnimatedProperty::RotationX, {{0, 0}, {0.2f, 60}, {0.4f, 0}}, true);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("PutScoop", eng::AnimatorParamType::Bool);
    c->AddState("Idle");
    c->AddState("Dip", dip);
    c->AddTransition("Idle", "Dip").When("PutScoop");
    // Leaves on exit time alone, without a condition. If PutScoop is still set back in Idle, the
    // dip starts again; clearing it lets the current dip run out.
    c->AddTransition("Dip", "Idle").ExitTime(1.0f);
    return c;
}

eng::AnimatorControllerRef MakeCubeSlide() {
    auto slide = Clip("CubeSlide", 2.0f, true);
    slide->AddCurve("Cube", eng::AnimatedProperty::PositionX, {{0, -1}, {1, 1}, {2, -1}}, true);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Slide", slide);
    return c;
}

}  // namespace

eng::AnimatorControllerRef PartWobbleController() {
    static const eng::AnimatorControllerRef c = MakeWobble();
    return c;
}

eng::AnimatorControllerRef BoxController() {
    static const eng::AnimatorControllerRef c = MakeBox();
    return c;
}

eng::AnimatorControllerRef SpoonController() {
    static const eng::AnimatorControllerRef c = MakeSpoon();
    return c;
}

eng::AnimatorControllerRef CubeSlideController() {
    static const eng::AnimatorControllerRef c = MakeCubeSlide();
    return c;
}

}  // namespace content
