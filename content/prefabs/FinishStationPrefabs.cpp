/*
 * Builds a finish station, with its trigger pad, character, target, flash and cannon, and the
 * LevelEnd trigger. BuildFinishStation derives the sideways places from one signed x, so a single
 * value mirrors the whole station. The materials for skin, shirt and flash are function-local
 * statics shared by all stations. Child order follows the indexes in the header.
 */
#include "content/prefabs/FinishStationPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "content/prefabs/FinishAnimators.h"
#include "engine/components/Animator.h"
#include "engine/components/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"

namespace content {
namespace {

const eng::MaterialRef& Skin() {
    static const eng::MaterialRef m = eng::Material::Make("StationSkin", {1.0f, 0.8f, 0.65f, 1});
    return m;
}
const eng::MaterialRef& Shirt() {
    static const eng::MaterialRef m = eng::Material::Make("StationShirt", {0.35f, 0.55f, 0.95f, 1});
    return m;
}
const eng::MaterialRef& Flash() {
    static const eng::MaterialRef m = eng::Material::Make("StationFlash", {1, 1, 0.85f, 0.7f});
    return m;
}

void BuildCharacter(eng::World& w, eng::GameObject station, float x) {
    eng::GameObject character = Child(w, station, "Character", {x, 0, 0});
    character.AddComponent<eng::Animator>()->controller = StationCharacterController();
    eng::GameObject body = Child(w, character, "Body", {0, 1.0f, 0});
    AddMesh(body, CapsuleMesh(0.5f, 2.0f), Shirt());
    AddMesh(Child(w, body, "Head", {0, 1.4f, 0}), SphereMesh(0.45f), Skin());
    // The arm sits on the side facing the track: x = 7.5 puts it at -0.6 and x = -7.5 at +0.6.
    eng::GameObject arm = Child(w, body, "Arm", {-0.6f * (x > 0 ? 1.0f : -1.0f), 0.5f, 0});
    AddMesh(arm, CapsuleMesh(0.15f, 0.9f), Skin());
    eng::GameObject hand = Child(w, arm, "Hand", {0, 0.6f, 0});
    hand.SetTag("Hand");
    AddMesh(hand, SphereMesh(0.2f), Skin());
    Child(w, hand, "Fingers", {0, 0.15f, 0});
}

}  // namespace

eng::GameObject BuildFinishStation(eng::World& world, eng::GameObject parent, eng::Vec3 position, int side,
                                   int colourIndex) {
    eng::GameObject root = NewRoot(world, parent, "FinishStation");
    root.SetLocalPosition(position);
    root.SetTag("Finish");
    constexpr float kPadDepth = 0.1f;
    // The centre is derived from the top: 0.02 - 0.05 = -0.03, so the box spans -0.08 to 0.02. A
    // deeper pad grows downwards and its top stays below the player's volume.
    AddTriggerBox(root, {12.0f, kPadDepth, 1.0f}, {0, kStationPadTop - kPadDepth / 2, 0});
    const auto& colours = BlockColors();
    const int n = static_cast<int>(colours.size());
    // The double modulo wraps negative indexes too: with n = 5, -1 gives (-1 + 5) % 5 = 4. The
    // colour list must not be empty, or the modulo divides by zero.
    AddMesh(Child(world, root, "Pad", {0, 0.03f, 0}), BoxMesh({12.0f, 0.04f, 1.8f}),
            colours[static_cast<std::size_t>(((colourIndex % n) + n) % n)]);
    const float x = side < 0 ? -7.5f : 7.5f;
    // At 6.75 on the right side, the target lies between the pad's edge at 6 and the character at
    // 7.5.
    eng::GameObject target = Child(world, root, "Target", {x * 0.9f, 2.2f, 0});
    target.SetTag("Target");
    BuildCharacter(world, root, x);
    eng::GameObject flash = HiddenChild(world, root, "Flash", {x, 2.0f, 0});
    AddMesh(flash, SphereMesh(1.5f), Flash());
    eng::GameObject cannon = Child(world, root, "Cannon", {x * 0.75f, 0.4f, 1.0f});
    AddMesh(cannon, CylinderMesh(0.35f, 0.9f), Surface().obstacle);
    AddBurst(world, cannon, "Confetti", {1.0f, 0.5f, 0.8f}, 24);
    Finish(root);
    return root;
}

eng::GameObject BuildLevelEnd(eng::World& world, eng::GameObject parent, eng::Vec3 position) {
    eng::GameObject root = NewRoot(world, parent, "LevelEnd");
    root.SetLocalPosition(position);
    root.SetTag("LevelEnd");
    // Centred at half its height of 3, the box stands on the root's level instead of reaching
    // below it.
    AddTriggerBox(root, {12.0f, 3.0f, 0.5f}, {0, 1.5f, 0});
    AddMesh(Child(world, root, "Line", {0, 0.04f, 0}), BoxMesh({12.0f, 0.02f, 0.4f}), Surface().stripe);
    Finish(root);
    return root;
}

}  // namespace content
