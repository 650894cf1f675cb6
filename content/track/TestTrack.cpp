/*
 * Lays out test levels from the prefab builders and loads them. A TrackBuilder places pieces under
 * one root, BuildTestTrack calls it with the z positions of a layout, and the two template
 * functions wrap that in a root with LevelData. LoadLevel then copies a template and hands the
 * copy to the snake, so the template itself is not the level being played.
 */
#include "content/track/TestTrack.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishStagePrefab.h"
#include "content/prefabs/GatePrefabs.h"
#include "content/prefabs/HazardPrefabs.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PickupPrefabs.h"
#include "content/prefabs/UnicornPrefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/runner/LevelData.h"
#include "game/runner/SnakeController.h"

namespace content {

// Replaces the whole local position, including any offset the prefab builder gave its root. It
// returns the object so that the placing methods stay one expression.
eng::GameObject TrackBuilder::At(eng::GameObject obj, eng::Vec3 at) {
    obj.SetLocalPosition(at);
    return obj;
}

// Everything but the floor's own box is scenery under the floor object: light bands across
// the track every few units (so the speed shows), mint rails along its edges, the same track
// carried on behind the start (the camera looks back past it), and a wide ground below.
void TrackBuilder::FloorScenery(eng::GameObject floor, float length, float width) {
    const Surfaces& s = Surface();
    constexpr float kBand = 4, kApron = 40;
    // Positions are relative to the floor's centre. For a length of 100 the track starts at -50;
    // the apron's centre is at -70, so it covers -90 to -50 and joins the track without a gap.
    AddMesh(Child(world_, floor, "Apron", {0, 0, -(length + kApron) / 2}), BoxMesh({width, 0.1f, kApron}), s.floor);
    // Covers track and apron together: for a length of 100, from -90 to 50. Its top is at -0.05,
    // exactly the underside of the 0.1 thick floor mesh.
    AddMesh(Child(world_, floor, "Slab", {0, -0.55f, -kApron / 2}), BoxMesh({width, 1.0f, length + kApron}), s.floorBand);
    for (float side : {-1.0f, 1.0f})
        AddMesh(Child(world_, floor, side < 0 ? "RailLeft" : "RailRight", {side * (width / 2 + 0.25f), 0.15f, -kApron / 2}),
                BoxMesh({0.5f, 0.5f, length + kApron}), s.rail);
    // Here z counts from the start of the track, so the bands begin on the apron at -40 and leave
    // a gap of one band between them. The condition drops a band that would stick out past the
    // end: with a length of 100 the last one runs from 96 to 100.
    for (float z = -kApron; z + kBand <= length; z += 2 * kBand)
        AddMesh(Child(world_, floor, "Band", {0, 0.052f, -length / 2 + z + kBand / 2}), BoxMesh({width, 0.01f, kBand}),
                s.floorBand);
    AddMesh(Child(world_, floor, "Ground", {0, -3.0f, 40}), BoxMesh({500, 0.2f, length + 400}), s.ground);
}

eng::GameObject TrackBuilder::Floor(float length, float width, float startZ) {
    // startZ is the near edge, not the centre: a floor of 100 from 0 has its object at z 50, which
    // FloorScenery has to allow for.
    eng::GameObject floor = Child(world_, root_, "Floor", {0, 0, startZ + length / 2});
    // The box is 1 high and centred at -0.5, so its top lies at y 0, the height at which pieces
    // are placed.
    AddSolidBox(floor, {width, 1.0f, length}, {0, -0.5f, 0});
    AddMesh(floor, BoxMesh({width, 0.1f, length}), Surface().floor);
    FloorScenery(floor, length, width);
    return floor;
}

eng::GameObject TrackBuilder::Cone(eng::Vec3 at) { return At(BuildConePart(world_, root_), at); }
eng::GameObject TrackBuilder::Donut(eng::Vec3 at) { return At(BuildDonutPart(world_, root_), at); }
eng::GameObject TrackBuilder::PackedCone(eng::Vec3 at) { return At(BuildPackedConePart(world_, root_), at); }
eng::GameObject TrackBuilder::MovingCone(eng::Vec3 at) { return At(BuildMovingCone(world_, root_), at); }
eng::GameObject TrackBuilder::Cash(eng::Vec3 at) { return At(BuildCash(world_, root_), at); }

// Gates take just a z because they stand across the middle of the track at x 0.
eng::GameObject TrackBuilder::JuiceGate(float z, int materialIndex) {
    return At(BuildJuiceGate(world_, materialIndex, root_), {0, 0, z});
}
eng::GameObject TrackBuilder::ToppingGate(float z, int childIndex) {
    return At(BuildToppingGate(world_, childIndex, root_), {0, 0, z});
}
eng::GameObject TrackBuilder::FreezeGate(float z) { return At(BuildFreezeGate(world_, root_), {0, 0, z}); }
eng::GameObject TrackBuilder::FanGate(float z) { return At(BuildFanGate(world_, root_), {0, 0, z}); }
eng::GameObject TrackBuilder::PackGate(float z) { return At(BuildPackGate(world_, root_), {0, 0, z}); }
eng::GameObject TrackBuilder::Obstacle(eng::Vec3 at) { return At(BuildObstacle(world_, root_), at); }
eng::GameObject TrackBuilder::SolidObstacle(eng::Vec3 at) { return At(BuildSolidObstacle(world_, root_), at); }
eng::GameObject TrackBuilder::CubeObstacle(eng::Vec3 at) { return At(BuildCubeObstacle(world_, root_), at); }
eng::GameObject TrackBuilder::Drop(eng::Vec3 at, float width) { return At(BuildDrop(world_, width, root_), at); }
eng::GameObject TrackBuilder::Magnet(eng::Vec3 at) { return At(BuildMagnetPickup(world_, root_), at); }
eng::GameObject TrackBuilder::MovingMagnet(eng::Vec3 at) { return At(BuildMovingMagnetPickup(world_, root_), at); }
eng::GameObject TrackBuilder::FinishSlot(eng::Vec3 at, int index) {
    return At(BuildFinishSlot(world_, root_, index), at);
}
eng::GameObject TrackBuilder::EndLine(float z) { return At(BuildEndLine(world_, root_), {0, 0, z}); }
eng::GameObject TrackBuilder::Unicorn(eng::Vec3 at) { return At(BuildUnicorn(world_, root_), at); }
eng::GameObject TrackBuilder::FinishStage(eng::Vec3 at) { return At(BuildFinishStage(world_, root_), at); }

void BuildTestTrack(TrackBuilder& t, const TestTrackLayout& l) {
    t.Floor(l.floorLength, l.floorWidth);
    // The three cones stand 2 apart: a first position of 10 gives 10, 12 and 14.
    for (int i = 0; i < 3; ++i) t.Cone({0, 0, l.firstLooseParts + 2.0f * static_cast<float>(i)});
    t.Cash({0, 0, l.cash});
    t.JuiceGate(l.juiceGate, Strawberry);
    t.ToppingGate(l.creamGate, 3);
    t.JuiceGate(l.secondJuiceGate, Chocolate);
    t.FreezeGate(l.freezeGate);
    t.Magnet({0, 0, l.magnet});
    // The same row of three, but at x 3.5, so the player has to steer to collect it.
    for (int i = 0; i < 3; ++i) t.Cone({3.5f, 0, l.sideParts + 2.0f * static_cast<float>(i)});
    t.MovingCone({0, 0, l.movingPart});
    t.Obstacle({-4, 0, l.obstacle});
    t.Drop({4, 0, l.drop});
    t.CubeObstacle({-4, 0, l.cube});
    t.Unicorn({0, 0, l.unicorn});
    t.ToppingGate(l.popsicleGate, 9);
    t.PackGate(l.packGate);
    // The loop counter sets both place and index, so slots 0 to 4 follow one another along the
    // track at offsets 0 to 8.
    for (int i = 0; i < 5; ++i) t.FinishSlot({0, 0, l.finishSlots + 2.0f * static_cast<float>(i)}, i);
    t.EndLine(l.endLine);
    t.FinishStage({0, 0, l.finishStage});
}

namespace {
eng::GameObject LevelRoot(eng::World& world, const char* name) {
    // Created in the template scene, not the active one, since a template is there to be copied.
    // LevelData is added at once because both template builders use it without a null check.
    eng::GameObject root = world.CreateObjectIn(eng::kTemplateScene, name);
    root.AddComponent<LevelData>();
    return root;
}
}  // namespace

eng::GameObject BuildTestLevelTemplate(eng::World& world, const TestTrackLayout& layout) {
    eng::GameObject root = LevelRoot(world, "Level_Test");
    TrackBuilder track(world, root);
    BuildTestTrack(track, layout);
    // Runs after the track is filled; the root was still empty when LevelData was added to it.
    root.GetComponent<LevelData>()->AddRef();
    return root;
}

// A level with a floor 12 wide and a finish stage, and nothing to collect or avoid between. The
// caller has to choose a finishStageZ that suits the floor length.
eng::GameObject BuildBareLevelTemplate(eng::World& world, float floorLength, float finishStageZ) {
    eng::GameObject root = LevelRoot(world, "Level_Bare");
    TrackBuilder track(world, root);
    track.Floor(floorLength, 12);
    track.FinishStage({0, 0, finishStageZ});
    root.GetComponent<LevelData>()->AddRef();
    return root;
}

// Gives back the copy's LevelData, not the template's, or null if the copy has none. The template
// can be loaded again for another level.
LevelData* LoadLevel(eng::World& world, eng::GameObject levelTemplate, SnakeController& snake) {
    // Things added to the template since it was built count as its items too.
    if (auto* data = levelTemplate.GetComponent<LevelData>()) data->AddRef();
    // The copy is made after AddRef, so it starts from the refreshed item list.
    eng::GameObject level = world.Instantiate(levelTemplate);
    auto* data = level.GetComponent<LevelData>();
    snake.InitializeLevel(data);
    return data;
}

}  // namespace content
