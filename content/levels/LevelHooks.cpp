/*
 * Adapts each element read from a level file to the prefab builder that makes it.
 * DefaultElementHooks gathers the adapters into one shared table, and each of them gets the world,
 * the section holder and the element. The ones for kinds that span the track pass x = 0 and let at
 * most the sign of the element's x through, as a side. Optional fields are applied after the
 * prefab is built, by moving one of its children, so an absent field leaves the prefab's own
 * placing.
 */
#include "content/levels/LevelHooks.h"

#include <string>

#include "content/levels/LevelBar.h"
#include "content/palette/Palette.h"
#include "content/prefabs/BarPrefabs.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishAnimators.h"
#include "content/prefabs/FinishStagePrefab.h"
#include "content/prefabs/FinishStationPrefabs.h"
#include "content/prefabs/KidPrefabs.h"
#include "content/prefabs/SellPrefabs.h"
#include "content/prefabs/ThiefPrefabs.h"
#include "content/prefabs/TruckPrefabs.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"

namespace content::levels {
namespace {

// Stations and kids stand beside a volume that spans the track; the sign of x picks the side.
int SideOf(const Element& e) { return e.x < 0 ? -1 : 1; }

// A spectator of the eating finish: when the stack comes empty, the character on child 2 of
// each "Target" spot's parent hangs its head ("NoDonut").
void BuildTargetSpot(eng::World& world, eng::GameObject parent, Point at) {
    // Base, Target and Fan are made in this order so that the animated Fan ends up as child 2 of
    // the spot, where the finish looks for it. A new child belongs after them.
    eng::GameObject spot = Child(world, parent, "TargetSpot", {at.x, 0, at.z});
    AddMesh(Child(world, spot, "Base", {0, 0.05f, 0}), CylinderMesh(0.7f, 0.1f), Surface().finish);
    Child(world, spot, "Target", {0, 2.2f, 0}).SetTag("Target");
    eng::GameObject fan = Child(world, spot, "Fan");
    fan.AddComponent<eng::Animator>()->controller = StationCharacterController();
    AddMesh(Child(world, fan, "Body", {0, 0.8f, 0}), CapsuleMesh(0.35f, 1.6f), Surface().magnet);
}

eng::GameObject Bar(eng::World& world, eng::GameObject parent, const Element& e) {
    return BuildLevelBar(world, parent, e);
}

eng::GameObject EndingGate(eng::World& world, eng::GameObject parent, const Element& e) {
    return BuildEndingGate(world, parent, {0, 0, e.z});
}

// The pad spans the track; the station's landing point (child 1) is the element's target.
eng::GameObject FinishStation(eng::World& world, eng::GameObject parent, const Element& e) {
    // The colour number is the count of "Finish" objects already under this section's holder. It
    // is taken before the new station is built, so the station does not count itself: the first
    // gets 0, the second 1. Build order therefore decides the colours.
    int colour = 0;
    parent.Walk([&](eng::GameObject o) { colour += o.CompareTag("Finish") ? 1 : 0; });
    eng::GameObject station = BuildFinishStation(world, parent, {0, 0, e.z}, SideOf(e), colour);
    if (e.hasTarget) station.Child(1).SetLocalPosition(e.target);
    return station;
}

// The part is pushed towards child 0, which keeps the prefab's lift off the track.
eng::GameObject SellPoint(eng::World& world, eng::GameObject parent, const Element& e) {
    eng::GameObject sell = BuildSellPoint(world, parent, {e.x, 0, e.z});
    if (e.hasPush) {
        eng::GameObject to = sell.Child(0);
        to.SetLocalPosition({e.push.x, to.LocalPosition().y, e.push.z});
    }
    return sell;
}

eng::GameObject Thief(eng::World& world, eng::GameObject parent, const Element& e) {
    return BuildThief(world, parent, {e.x, 0, e.z});
}

eng::GameObject Truck(eng::World& world, eng::GameObject parent, const Element& e) {
    return BuildTruck(world, parent, {e.x, 0, e.z});
}

eng::GameObject Kid(eng::World& world, eng::GameObject parent, const Element& e) {
    return BuildKid(world, parent, {0, 0, e.z}, e.cones, SideOf(e));
}

FinishCharacterKind KindOf(CharacterLook look) {
    switch (look) {
        case CharacterLook::Poppy: return FinishCharacterKind::Poppy;
        case CharacterLook::Squid: return FinishCharacterKind::Squid;
        case CharacterLook::Plain: break;
    }
    // Plain lands here, and so does a value outside the enum. The switch has no default, which
    // lets the compiler warn when a new look is not handled.
    return FinishCharacterKind::Plain;
}

}  // namespace

eng::GameObject BuildMarker(eng::World& world, eng::GameObject parent, const Element& e) {
    std::string name(KindName(e.kind));
    // Upper-cases the first letter by its distance from 'a', so "finishStation" becomes
    // "FinishStation". This relies on a first letter from a to z, which each name in KindName's
    // table has.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    eng::GameObject marker = Child(world, parent, name, {e.x, 0, e.z});
    AddMesh(Child(world, marker, "Marker", {0, 0.1f, 0}), BoxMesh({1.0f, 0.2f, 1.0f}), Surface().finish);
    return marker;
}

eng::GameObject BuildDefaultCharacter(eng::World& world, eng::GameObject parent, const Element& e) {
    eng::GameObject stage = BuildFinishStage(world, parent, KindOf(e.look));
    stage.SetLocalPosition({0, 0, e.z});
    // The spots hang under the section holder and not under the stage, so their z is not added to
    // the stage's. With the stage at z 110, a target at z 120 stands at 120, not 230.
    for (const Point& p : e.targets) BuildTargetSpot(world, parent, p);
    return stage;
}

const ElementHooks& DefaultElementHooks() {
    // Built once, on the first call, and shared as const from then on. To swap a hook, copy the
    // table and change the copy.
    static const ElementHooks hooks = [] {
        ElementHooks h;
        h.bar = Bar;
        h.endingGate = EndingGate;
        h.finishStation = FinishStation;
        h.sellPoint = SellPoint;
        h.thief = Thief;
        h.character = BuildDefaultCharacter;
        h.truck = Truck;
        h.kid = Kid;
        return h;
    }();
    return hooks;
}

}  // namespace content::levels
