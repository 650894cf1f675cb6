#pragma once
// A small test track and the level template built on it.
//
// The player starts at the origin and runs along +z. The track lays things out so that the
// player meets them in order (the z of each is in TestTrackLayout); tests that want one thing
// alone place it themselves with TrackBuilder.
#include <string>

#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class LevelData;
class SnakeController;

namespace content {

// Where things lie along the track.
struct TestTrackLayout {
    float floorLength = 200;  // the floor runs from z = -5 to z = floorLength - 5
    float floorWidth = 12;
    float firstLooseParts = 8;  // three cones, 2 apart, at x = 0
    float cash = 16;
    float juiceGate = 22;     // strawberry
    float creamGate = 28;
    float secondJuiceGate = 34;  // chocolate
    float freezeGate = 40;
    float magnet = 48;
    float sideParts = 54;      // three cones at x = 3.5, for the magnet
    float movingPart = 62;
    float obstacle = 70;       // at x = -4, off the straight line
    float drop = 78;           // at x = 4, off the straight line
    float cube = 86;           // at x = -4
    float unicorn = 94;        // at x = 0; its bonus parts land ahead of it
    float popsicleGate = 112;
    float packGate = 118;
    float finishSlots = 130;   // five slots, 2 apart
    float endLine = 150;
    float finishStage = 165;
};

// Puts prefab copies on a track root (a template root or a live object).
class TrackBuilder {
public:
    TrackBuilder(eng::World& world, eng::GameObject root) : world_(world), root_(root) {}

    eng::GameObject root() const { return root_; }
    eng::World& world() const { return world_; }

    // The floor: a solid box named "Floor" whose top is at y = 0, with its scenery (bands,
    // rails, the run-up behind the start, the ground) as meshes under it.
    eng::GameObject Floor(float length, float width, float startZ = -5);
    eng::GameObject Cone(eng::Vec3 at);
    eng::GameObject Donut(eng::Vec3 at);
    eng::GameObject PackedCone(eng::Vec3 at);
    eng::GameObject MovingCone(eng::Vec3 at);
    eng::GameObject Cash(eng::Vec3 at);
    eng::GameObject JuiceGate(float z, int materialIndex);
    eng::GameObject ToppingGate(float z, int childIndex);
    eng::GameObject FreezeGate(float z);
    eng::GameObject FanGate(float z);
    eng::GameObject PackGate(float z);
    eng::GameObject Obstacle(eng::Vec3 at);
    eng::GameObject SolidObstacle(eng::Vec3 at);
    // The holder; the obstacle itself is its child 0 "Cube".
    eng::GameObject CubeObstacle(eng::Vec3 at);
    eng::GameObject Drop(eng::Vec3 at, float width = 4);
    eng::GameObject Magnet(eng::Vec3 at);
    eng::GameObject MovingMagnet(eng::Vec3 at);
    eng::GameObject FinishSlot(eng::Vec3 at, int index = 0);
    eng::GameObject EndLine(float z);
    eng::GameObject Unicorn(eng::Vec3 at);
    eng::GameObject FinishStage(eng::Vec3 at);

private:
    void FloorScenery(eng::GameObject floor, float length, float width);
    eng::GameObject At(eng::GameObject obj, eng::Vec3 at);

    eng::World& world_;
    eng::GameObject root_;
};

// Lays the whole test track on root.
void BuildTestTrack(TrackBuilder& track, const TestTrackLayout& layout = {});

// A level template ("Level_Test", in the template scene) with LevelData at its root: the test
// track, the finish stage, and the references filled from them.
eng::GameObject BuildTestLevelTemplate(eng::World& world, const TestTrackLayout& layout = {});

// An empty level template with a LevelData, a floor and the finish stage; tests add the few
// things they want with a TrackBuilder on the returned root before loading it.
eng::GameObject BuildBareLevelTemplate(eng::World& world, float floorLength = 200,
                                       float finishStageZ = 190);

// Copies a level template into the scene and resets the stack for it, as the level flow does
// when a template has loaded. Returns the copy's LevelData.
LevelData* LoadLevel(eng::World& world, eng::GameObject levelTemplate, SnakeController& snake);

}  // namespace content
