#pragma once
// Things on the track that cost parts or end the run.
//
// Obstacle "Wall": tag "Obstacle", a trigger box, and children "Brick0..n" with kinematic
// bodies and solid boxes, in two rows; a broken wall's top row falls to the floor.
// Cube obstacle: a holder "CubeMover" with an Animator sliding its child 0 "Cube" (tag
// "Obstacle", trigger) across the track; child 1 "Rail", child 2 "Chain" (removed with the
// cube when a shield smashes it).
// Drop: a hole in the track, tag "Drop", trigger box reaching below the floor; parts that
// pass over it fall, the player jumps.
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildObstacle(eng::World& world, eng::GameObject parent = {}, int bricks = 4);
// A wall with no pieces: a shield retags it but it stays.
eng::GameObject BuildSolidObstacle(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildCubeObstacle(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildDrop(eng::World& world, float width = 4.0f, eng::GameObject parent = {});

}  // namespace content
