/*
 * Builds the controllers for the station characters, the finish body, the thieves and the ending
 * gates. As with the other prefab controllers, a Make function writes the clips and the state
 * graph, and the getter below it keeps one result in a function-local static for later callers.
 * The curve paths name children of the prefabs, such as "Body/Arm", so renaming a child there
 * means changing the path here.
 */
#include "content/prefabs/FinishAnimators.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/components/AnimationClip.h"

namespace content {
namespace {

std::shared_ptr<eng::AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

eng::AnimatorControllerRef MakeStation() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("GetDonut", eng::AnimatorParamType::Trigger);
    c->AddParameter("NoDonut", eng::AnimatorParamType::Bool);
    auto idle = Clip("Idle", 1.0f, true);
    auto catchIt = Clip("Catch", 0.6f, false);
    // The arm swings to -70 degrees at 0.3 s and settles at -40 by 0.6 s. The clip does not loop.
    catchIt->AddCurve("Body/Arm", eng::AnimatedProperty::RotationX, {{0, 0}, {0.3f, -70}, {0.6f, -40}}, true);
    auto sad = Clip("Sad", 0.5f, false);
    sad->AddCurve("Body", eng::AnimatedProperty::RotationX, {{0, 0}, {0.5f, 25}}, true);
    c->AddState("Idle", idle);
    c->AddState("Catch", catchIt);
    c->AddState("Sad", sad);
    c->AddAnyStateTransition("Catch").When("GetDonut");
    // Tested only in Idle: Catch has no transition back, so a character that has caught its part
    // cannot turn sad later. GetDonut starts from any state and can still take it out of Sad.
    c->AddTransition("Idle", "Sad").When("NoDonut");
    return c;
}

eng::AnimatorControllerRef MakeFinishBody() {
    auto c = std::make_shared<eng::AnimatorController>();
    for (const char* p : {"End", "Dance", "Happy"}) c->AddParameter(p, eng::AnimatorParamType::Bool);
    auto dance = Clip("Dance", 0.8f, true);
    dance->AddCurve("", eng::AnimatedProperty::RotationY, {{0, -20}, {0.4f, 20}, {0.8f, -20}}, true);
    auto happy = Clip("Happy", 0.6f, true);
    // The low point of 0.5 equals the local height at which BuildFinishStage stands the character
    // on its podium, so the bounce begins and ends there.
    happy->AddCurve("", eng::AnimatedProperty::PositionY, {{0, 0.5f}, {0.3f, 1.2f}, {0.6f, 0.5f}}, true);
    c->AddState("Idle");
    c->AddState("End");
    c->AddState("Dance", dance);
    c->AddState("Happy", happy);
    // End is reached only from Idle, while Dance and Happy can start from any state. No transition
    // here waits for a bool to be cleared.
    c->AddTransition("Idle", "End").When("End");
    c->AddAnyStateTransition("Dance").When("Dance");
    c->AddAnyStateTransition("Happy").When("Happy");
    return c;
}

eng::AnimatorControllerRef MakeThief() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("Eat", eng::AnimatorParamType::Bool);
    auto eat = Clip("Eat", 0.6f, true);
    eat->AddCurve("Body", eng::AnimatedProperty::RotationX, {{0, 0}, {0.3f, 20}, {0.6f, 0}}, true);
    c->AddState("Lurk");
    c->AddState("Eat", eat);
    c->AddTransition("Lurk", "Eat").When("Eat");
    return c;
}

eng::AnimatorControllerRef MakeEndingGate() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("OpenGate", eng::AnimatorParamType::Bool);
    auto open = Clip("Open", 0.4f, false);
    // Each door moves 3 units outwards, the left from -1.5 to -4.5 and the right from 1.5 to 4.5.
    // Close runs between the same ends backwards, so change both clips together.
    open->AddCurve("DoorLeft", eng::AnimatedProperty::PositionX, {{0, -1.5f}, {0.4f, -4.5f}});
    open->AddCurve("DoorRight", eng::AnimatedProperty::PositionX, {{0, 1.5f}, {0.4f, 4.5f}});
    auto close = Clip("Close", 0.4f, false);
    close->AddCurve("DoorLeft", eng::AnimatedProperty::PositionX, {{0, -4.5f}, {0.4f, -1.5f}});
    close->AddCurve("DoorRight", eng::AnimatedProperty::PositionX, {{0, 4.5f}, {0.4f, 1.5f}});
    c->AddState("Closed");
    c->AddState("Open", open);
    c->AddState("Close", close);
    c->AddAnyStateTransition("Open").When("OpenGate");
    // Close is entered only from Open, so the closing slide never plays on a gate that has not
    // opened.
    c->AddTransition("Open", "Close").When("OpenGate", eng::AnimatorCondition::Mode::IfNot);
    return c;
}

}  // namespace

eng::AnimatorControllerRef StationCharacterController() {
    static const eng::AnimatorControllerRef c = MakeStation();
    return c;
}
eng::AnimatorControllerRef FinishBodyController() {
    static const eng::AnimatorControllerRef c = MakeFinishBody();
    return c;
}
eng::AnimatorControllerRef ThiefController() {
    static const eng::AnimatorControllerRef c = MakeThief();
    return c;
}
eng::AnimatorControllerRef EndingGateController() {
    static const eng::AnimatorControllerRef c = MakeEndingGate();
    return c;
}

}  // namespace content
