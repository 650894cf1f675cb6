/*
 * Builds the things that lie on the track: magnets, cash, a loose moving cone, finish slots and
 * the end line. The builders that start from NewRoot put the tag and the trigger box on the root,
 * hang the visible meshes below it and call Finish before returning the root. Idle animation sits
 * on a child, so the trigger stays still while the look moves. The two moving pickups reuse
 * another builder and add PickupMovement to the root it returns, which carries trigger and look
 * along together.
 */
#include "content/prefabs/PickupPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/PartPrefab.h"
#include <memory>
#include <vector>

#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"
#include "game/runner/PickupMovement.h"

namespace content {
namespace {

// Wraps one curve in a looping clip and makes it the controller's single state. The empty path
// aims the curve at the object that holds the Animator, so the caller chooses what moves by where
// it adds that component. The first and last keys should hold the same value, with the last at
// `length`, or the loop jumps.
eng::AnimatorControllerRef Looping(const char* name, float length, eng::AnimatedProperty property,
                                  std::vector<eng::Keyframe> keys) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    clip->AddCurve("", property, std::move(keys), true);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState(name, clip);
    return c;
}

// Swings from -35 to 35 degrees and back in two seconds, so the horseshoe never shows its thin
// side. The static controller is built on first use and shared by every magnet.
eng::AnimatorControllerRef SpinController() {
    static const eng::AnimatorControllerRef c =
        Looping("Spin", 2.0f, eng::AnimatedProperty::RotationY, {{0, -35}, {1, 35}, {2, -35}});
    return c;
}

// The keys are heights, not offsets: 0.45 up to 0.75 and back. The note's built height of 0.5 lies
// inside that range.
eng::AnimatorControllerRef BobController() {
    static const eng::AnimatorControllerRef c =
        Looping("Bob", 1.2f, eng::AnimatedProperty::PositionY, {{0, 0.45f}, {0.6f, 0.75f}, {1.2f, 0.45f}});
    return c;
}

}  // namespace

eng::GameObject BuildMagnetPickup(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "MagnetPickup");
    root.SetTag("Magnet");
    AddTriggerBox(root, {1.2f, 1.5f, 1.2f}, {0, 0.75f, 0});
    // A red U with silver tips, turning slowly: the magnet everyone knows from cartoons.
    const Surfaces& s = Surface();
    // The Animator goes on this child, since turning the root would turn the trigger box too.
    eng::GameObject look = Child(world, root, "Horseshoe", {0, 0.9f, 0});
    look.AddComponent<eng::Animator>()->controller = SpinController();
    AddMesh(Child(world, look, "Bend", {0, -0.45f, 0}), BoxMesh({1.1f, 0.3f, 0.3f}), s.magnet);
    // Legs centred at 0.4 and 0.3 wide end at 0.55, flush with the 1.1 wide bend. A leg's top at
    // 0.35 is where its tip begins (0.5 - 0.15).
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(Child(world, look, "Leg", {side * 0.4f, 0, 0}), BoxMesh({0.3f, 0.7f, 0.3f}), s.magnet);
        AddMesh(Child(world, look, "Tip", {side * 0.4f, 0.5f, 0}), BoxMesh({0.3f, 0.3f, 0.3f}), s.magnetTip);
    }
    Finish(root);
    return root;
}

eng::GameObject BuildMovingMagnetPickup(eng::World& world, eng::GameObject parent) {
    // The tag "Magnet" set by the plain builder stays; just the name changes.
    eng::GameObject root = BuildMagnetPickup(world, parent);
    root.SetName("MovingMagnetPickup");
    root.AddComponent<PickupMovement>();
    return root;
}

eng::GameObject BuildMovingCone(eng::World& world, eng::GameObject parent) {
    // The recipe's defaults supply the rest: cone shape, unpacked, price 1 and the tag "Coin" that
    // makes it collectable. The name must keep "Cone" in it, because parts are recognised as cones
    // by name.
    PartRecipe recipe;
    recipe.name = "MovingCone";
    eng::GameObject root = BuildPart(world, recipe, parent);
    root.AddComponent<PickupMovement>();
    return root;
}

eng::GameObject BuildCash(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "Cash");
    root.SetTag("Cash");
    AddTriggerBox(root, {1.0f, 1.0f, 1.0f}, {0, 0.5f, 0});
    // A little stack of green bills with a dark band and a gold "$" on top, bobbing.
    const Surfaces& s = Surface();
    eng::GameObject note = Child(world, root, "Note", {0, 0.5f, 0});
    note.AddComponent<eng::Animator>()->controller = BobController();
    AddMesh(note, BoxMesh({1.3f, 0.08f, 0.65f}), s.cash);
    // Slightly thicker and deeper than the bill (0.1 against 0.08, 0.67 against 0.65), so the
    // band's faces stand clear of the bill's instead of flickering in the same plane.
    AddMesh(Child(world, note, "Band", {0, 0.0f, 0}), BoxMesh({0.35f, 0.1f, 0.67f}), s.cashBand);
    eng::GameObject under = Child(world, note, "Under", {0.08f, -0.1f, 0.05f});
    under.SetLocalRotation(eng::Quat::Euler(0, 12, 0));
    AddMesh(under, BoxMesh({1.3f, 0.08f, 0.65f}), s.cash);
    eng::GameObject sign = Child(world, note, "Dollar", {0, 0.06f, 0});
    // Lays the upright text flat on the bill, just above the band's top at 0.05.
    sign.SetLocalRotation(eng::Quat::Euler(90, 0, 0));
    auto* dollar = sign.AddComponent<eng::Text3D>();
    dollar->SetText("$");
    dollar->characterSize = 0.6f;
    dollar->bold = true;
    dollar->color = {1.0f, 0.9f, 0.35f, 1};
    Finish(root);
    return root;
}

eng::GameObject BuildFinishSlot(eng::World& world, eng::GameObject parent, int index) {
    eng::GameObject root = NewRoot(world, parent, "FinishSlot");
    root.SetTag("Finish");
    AddTriggerBox(root, {12.0f, 3.0f, 1.0f}, {0, 1.5f, 0});
    // Rainbow steps across the track, one colour per slot, each with a white stand on the
    // right where the handed-over part lands.
    const std::vector<eng::MaterialRef>& colours = BlockColors();
    const int n = static_cast<int>(colours.size());
    eng::GameObject plate = Child(world, root, "Plate", {0, 0.06f, 0});
    // The double modulo keeps the colour in range for negative indices too: with 7 colours, index
    // -1 gives (-1 + 7) % 7 = 6. The colour list must not be empty.
    AddMesh(plate, BoxMesh({12.0f, 0.04f, 1.8f}), colours[static_cast<std::size_t>(((index % n) + n) % n)]);
    AddMesh(Child(world, plate, "Stand", {3.5f, 0.15f, 0}), CylinderMesh(0.6f, 0.3f), Surface().finish);
    // Must stay the root's second child, so the stand hangs under the plate instead of the root.
    // Its x matches the stand's 3.5; move both together.
    Child(world, root, "SlotTarget", {3.5f, 0.5f, 0});
    Finish(root);
    return root;
}

eng::GameObject BuildEndLine(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "EndLine");
    root.SetTag("EndLine");
    AddTriggerBox(root, {12.0f, 4.0f, 0.5f}, {0, 2.0f, 0});
    // A chequered line under a "FINISH" arch.
    const Surfaces& s = Surface();
    eng::GameObject stripe = Child(world, root, "Stripe", {0, 0.06f, 0});
    AddMesh(stripe, BoxMesh({12.0f, 0.03f, 1.0f}), s.endLine);
    // Twelve one-unit squares centred from -5.5 to 5.5 cover the 12 wide stripe. Alternating
    // between the front and back half makes the chequer, and the 0.005 lift keeps them above the
    // dark base.
    for (int i = 0; i < 12; ++i)
        AddMesh(Child(world, stripe, "Square", {-5.5f + static_cast<float>(i), 0.005f, i % 2 ? 0.25f : -0.25f}),
                BoxMesh({1.0f, 0.03f, 0.5f}), s.endLineLight);
    for (float side : {-1.0f, 1.0f})
        AddMesh(Child(world, stripe, "Post", {side * 6.4f, 2.5f, 0}), BoxMesh({0.5f, 5.0f, 0.5f}), s.stripe);
    eng::GameObject banner = Child(world, stripe, "Banner", {0, 5.0f, 0});
    // Reaches the posts' outer edges: 2 * (6.4 + 0.25) = 13.3.
    AddMesh(banner, BoxMesh({13.3f, 1.2f, 0.4f}), s.endLine);
    // Sits 0.05 in front of the banner's face, which is at -0.2.
    auto* label = Child(world, banner, "Label", {0, 0, -0.25f}).AddComponent<eng::Text3D>();
    label->SetText("FINISH");
    label->characterSize = 1.0f;
    label->bold = true;
    label->color = eng::Color::White();
    Finish(root);
    return root;
}

}  // namespace content
