/*
 * Builds the button that sets off the unicorn, together with the animation that swings its rod.
 * The animator on the root plays a clip that turns the child "Rod" and raises two named events,
 * and UnicornScript on the same root holds references to the parts involved. The controller is
 * made once and shared, while the objects are made afresh for each unicorn.
 */
#include "content/prefabs/UnicornPrefab.h"

#include <memory>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/runner/UnicornScript.h"

namespace content {
namespace {

eng::AnimatorControllerRef MakeController() {
    auto blast = std::make_shared<eng::AnimationClip>();
    blast->name = "Blast";
    blast->length = kUnicornBlastLength;
    // The curve finds its target by the child name "Rod", so renaming that child in BuildUnicorn
    // would leave the clip with nothing to turn. It goes from 0 to 90 degrees in the first 0.4 of
    // the clip and reaches 90 just as the hit event is due.
    blast->AddCurve("Rod", eng::AnimatedProperty::RotationX, {{0, 0}, {kUnicornHitTime, 90}}, true);
    blast->AddEvent(kUnicornHitTime, "UnicornHitEvent");
    blast->AddEvent(kUnicornBlastLength, "AnimCompletetEvent");
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("Hit", eng::AnimatorParamType::Bool);
    c->AddState("Idle");
    c->AddState("Blast", blast);
    // There is no transition back from "Blast", so clearing "Hit" does not return the animator to
    // "Idle".
    c->AddTransition("Idle", "Blast").When("Hit");
    return c;
}

}  // namespace

eng::AnimatorControllerRef UnicornController() {
    static const eng::AnimatorControllerRef c = MakeController();
    return c;
}

eng::GameObject BuildUnicorn(eng::World& world, eng::GameObject parent) {
    const Surfaces& s = Surface();
    eng::GameObject root = NewRoot(world, parent, "Unicorn_Button");
    root.SetTag("Unicorn_Button");
    AddTriggerBox(root, {2.0f, 2.0f, 1.0f}, {0, 1.0f, 0});
    root.AddComponent<eng::Animator>()->controller = UnicornController();
    auto* script = root.AddComponent<UnicornScript>();

    AddMesh(Child(world, root, "Button", {0, 0.1f, 0}), CylinderMesh(0.8f, 0.2f), s.button);
    script->UnicornRod = Child(world, root, "Rod", {3.0f, 0, 6.0f});
    // The mesh is 4 long and raised by 2, which puts its lower end at the Rod object's origin.
    // Turning Rod therefore swings the mesh about its foot, not its middle.
    AddMesh(Child(world, script->UnicornRod, "RodMesh", {0, 2.0f, 0}), CylinderMesh(0.1f, 4.0f), s.rod);
    script->Stick = Child(world, root, "Stick", {0, 0, 6.0f});
    AddMesh(Child(world, script->Stick, "StickMesh", {0, 2.5f, 0}), CylinderMesh(0.06f, 5.0f), s.rod);
    script->Unicorn = Child(world, root, "Unicorn", {0, 2.5f, 6.0f});
    AddMesh(script->Unicorn, CapsuleMesh(0.6f, 1.8f), s.unicorn);
    script->UnicornParticle = HiddenChild(world, root, "UnicornParticle", {0, 2.5f, 6.0f});
    auto* fx = AddBurst(world, script->UnicornParticle, "Confetti", {1.0f, 0.6f, 0.9f}, 30);
    fx->settings.playOnAwake = true;
    Finish(root);
    return root;
}

}  // namespace content
