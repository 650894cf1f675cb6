#include "content/prefabs/HazardPrefabs.h"

#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace content {
namespace {
constexpr float kWallWidth = 4.0f;
constexpr float kWallHeight = 2.0f;
}  // namespace

eng::GameObject BuildObstacle(eng::World& world, eng::GameObject parent, int bricks) {
    eng::GameObject root = NewRoot(world, parent, "Wall");
    root.SetTag("Obstacle");
    AddTriggerBox(root, {kWallWidth, kWallHeight, 0.8f}, {0, kWallHeight / 2, 0});
    // Two rows of bricks: once the wall breaks, the top row drops onto the floor.
    const int columns = bricks > 1 ? bricks / 2 : 1;
    const float w = kWallWidth / static_cast<float>(columns);
    const eng::Vec3 size{w * 0.95f, kWallHeight / 2, 0.6f};
    for (int i = 0; i < bricks; ++i) {
        const int row = i / columns, column = i % columns;
        eng::Vec3 at{-kWallWidth / 2 + w * (static_cast<float>(column) + 0.5f),
                     size.y * (static_cast<float>(row) + 0.5f), 0};
        eng::GameObject brick = Child(world, root, "Brick" + std::to_string(i), at);
        AddMesh(brick, BoxMesh(size), Surface().obstacle);
        AddKinematicBody(brick)->useGravity = true;
        AddSolidBox(brick, size);
    }
    Finish(root);
    return root;
}

eng::GameObject BuildSolidObstacle(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "Block");
    root.SetTag("Obstacle");
    AddTriggerBox(root, {kWallWidth, kWallHeight, 0.8f}, {0, kWallHeight / 2, 0});
    AddMesh(root, BoxMesh({kWallWidth, kWallHeight, 0.6f}), Surface().obstacle);
    Finish(root);
    return root;
}

eng::GameObject BuildCubeObstacle(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "CubeMover");
    auto* anim = root.AddComponent<eng::Animator>();
    anim->controller = CubeSlideController();
    eng::GameObject cube = Child(world, root, "Cube", {0, 0.75f, 0});
    cube.SetTag("Obstacle");
    // Wider than its sweep, so it always blocks the middle of the track.
    AddTriggerBox(cube, {2.5f, 1.5f, 1.5f});
    AddMesh(cube, BoxMesh({2.5f, 1.5f, 1.5f}), Surface().cube);
    eng::GameObject rail = Child(world, root, "Rail", {0, 0.02f, 0});
    AddMesh(rail, BoxMesh({8, 0.04f, 0.3f}), Surface().rod);
    eng::GameObject chain = Child(world, root, "Chain", {0, 2.5f, 0});
    AddMesh(chain, CylinderMesh(0.05f, 2.0f), Surface().rod);
    Finish(root);
    return root;
}

eng::GameObject BuildDrop(eng::World& world, float width, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "Drop");
    root.SetTag("Drop");
    AddTriggerBox(root, {width, 3.0f, 3.0f}, {0, 0.5f, 0});
    eng::GameObject hole = Child(world, root, "Hole", {0, 0.01f, 0});
    AddMesh(hole, BoxMesh({width, 0.02f, 3.0f}), Surface().drop);
    Finish(root);
    return root;
}

}  // namespace content
