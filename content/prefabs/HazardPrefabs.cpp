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

// White bars on the face towards the runner (and the back), slanted like hazard tape; they
// hang under the block, so they go with it when it is smashed.
void AddWarningStripes(eng::World& w, eng::GameObject block, eng::Vec3 size, eng::Vec3 centre) {
    const int bars = static_cast<int>(size.x / 0.9f);
    const float step = size.x / static_cast<float>(bars);
    for (int i = 0; i < bars; ++i) {
        float x = -size.x / 2 + step * (static_cast<float>(i) + 0.5f);
        for (float face : {-1.0f, 1.0f}) {
            eng::GameObject bar = Child(w, block, "Stripe", centre + eng::Vec3{x, 0, face * (size.z / 2 + 0.01f)});
            bar.SetLocalRotation(eng::Quat::Euler(0, 0, 35));
            AddMesh(bar, BoxMesh({step * 0.3f, size.y * 0.8f, 0.02f}), Surface().stripe);
        }
    }
}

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
        // Red and white in a checker, as a road barrier: it reads as "do not touch".
        AddMesh(brick, BoxMesh(size), (row + column) % 2 ? Surface().stripe : Surface().obstacle);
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
    // No stripes here: a block without pieces stays put when the shield breaks through it,
    // and stripes would count as pieces.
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
    AddWarningStripes(world, cube, {2.5f, 1.5f, 1.5f}, {0, 0, 0});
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
    // A yellow warning edge around the hole.
    const Surfaces& s = Surface();
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(Child(world, hole, "EdgeX", {side * (width / 2 + 0.1f), 0.01f, 0}), BoxMesh({0.2f, 0.03f, 3.4f}), s.hazard);
        AddMesh(Child(world, hole, "EdgeZ", {0, 0.01f, side * 1.6f}), BoxMesh({width + 0.4f, 0.03f, 0.2f}), s.hazard);
    }
    Finish(root);
    return root;
}

}  // namespace content
