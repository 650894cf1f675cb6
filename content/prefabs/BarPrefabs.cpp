/*
 * Builds the raised bar with its path, triggers and coins, the stand that rides along a path, and
 * the ending gate. Each builder starts with NewRoot, adds its parts, and returns the root. The bar
 * and gate end with Finish, which switches them on once complete; the stand leaves it out.
 */
#include "content/prefabs/BarPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishAnimators.h"
#include "content/prefabs/PartPrefab.h"
#include "engine/components/Animator.h"
#include "engine/components/Path.h"
#include "engine/components/PathFollower.h"
#include "engine/scene/World.h"
#include "game/runner/BarConeStand.h"
#include "game/runner/EndingGate.h"

namespace content {

eng::GameObject BuildBar(eng::World& world, eng::GameObject parent, eng::Vec3 position, float length, int coins) {
    const Surfaces& s = Surface();
    eng::GameObject bar = NewRoot(world, parent, "Bar");
    bar.SetLocalPosition(position);
    eng::GameObject entry = Child(world, bar, "BarEntry");
    entry.SetTag("Bar");
    AddTriggerBox(entry, {12.0f, 2.0f, 0.5f}, {0, 1.0f, 0});

    const float h = kBarRailHeight;
    eng::GameObject start = Child(world, bar, "StartPath", {0, 0, 2});
    // With the default length of 40 the markers lie at z = 2, 6, 36 and 40: a climb, a level run
    // at rail height and a descent. Their order in SetNodes is the order of travel.
    eng::GameObject up = Child(world, bar, "PathUp", {0, h, 6});
    eng::GameObject down = Child(world, bar, "PathDown", {0, h, length - 4});
    eng::GameObject end = Child(world, bar, "EndPath", {0, 0, length});
    Child(world, bar, "BarPath").AddComponent<eng::Path>()->SetNodes({start, up, down, end});

    // At length 40 this sits at z = 35, one unit before "PathDown", so it is met while still at
    // rail height.
    eng::GameObject barEnd = Child(world, bar, "BarEnd", {0, h, length - 5});
    barEnd.SetTag("BarEnd");
    AddTriggerBox(barEnd, {3.0f, 2.0f, 1.0f}, {0, 0.5f, 0});
    AddMesh(Child(world, bar, "Rail", {0, h - 0.3f, length / 2}), BoxMesh({1.6f, 0.2f, length - 8}), s.rail);

    // The coins lie on the raised stretch, evenly spaced.
    const float first = 8, last = length - 7;
    for (int i = 0; i < coins; ++i) {
        // A single coin goes to the middle, which also avoids dividing by zero. Six coins at
        // length 40 run from z = 8 to 33, 5 apart. A length under 15 would put the last coin
        // before the first.
        const float t = coins > 1 ? static_cast<float>(i) / static_cast<float>(coins - 1) : 0.5f;
        BuildConePart(world, bar).SetLocalPosition({0, h, first + t * (last - first)});
    }
    Finish(bar);
    return bar;
}

eng::GameObject BuildBarStand(eng::World& world, eng::GameObject parent, float speed) {
    const Surfaces& s = Surface();
    eng::GameObject stand = NewRoot(world, parent, "BarStand");
    auto* follower = stand.AddComponent<eng::PathFollower>();
    follower->speed = speed;
    stand.AddComponent<BarConeStand>();
    AddTriggerBox(stand, {1.2f, 1.2f, 1.2f}, {0, 0.6f, 0});
    // The stand is moved by its PathFollower, not by forces, so its body is kinematic.
    AddKinematicBody(stand);
    eng::GameObject cone = HiddenChild(world, stand, "Cone", {0, 0.5f, 0});
    AddMesh(cone, ConeMesh(0.35f, 1.0f), s.cone);
    AddMesh(Child(world, stand, "Plate"), CylinderMesh(0.55f, 0.15f), s.finish);
    // The live stand stays hidden: the bar shows it when its turn comes.
    if (parent) stand.SetActive(false);
    return stand;
}

eng::GameObject BuildEndingGate(eng::World& world, eng::GameObject parent, eng::Vec3 position) {
    const Surfaces& s = Surface();
    eng::GameObject gate = NewRoot(world, parent, "EndingGate");
    gate.SetLocalPosition(position);
    AddTriggerBox(gate, {12.0f, 4.0f, 1.0f}, {0, 2.0f, 0});
    auto* anim = gate.AddComponent<eng::Animator>();
    anim->controller = EndingGateController();
    gate.AddComponent<EndingGate>()->gateAnim = anim;
    // Each door is 3 wide and centred 1.5 from the middle, so the closed pair meets at x = 0 and
    // spans -3 to 3.
    AddMesh(Child(world, gate, "DoorLeft", {-1.5f, 2.0f, 0}), BoxMesh({3.0f, 4.0f, 0.3f}), s.arch);
    AddMesh(Child(world, gate, "DoorRight", {1.5f, 2.0f, 0}), BoxMesh({3.0f, 4.0f, 0.3f}), s.arch);
    Finish(gate);
    return gate;
}

}  // namespace content
