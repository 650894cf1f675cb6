#pragma once
// The bar, its stands and the ending gate.
//
// Bar "Bar" (a holder at the bar's start, running along +z for `length`):
//   child 0 "BarEntry" (tag "Bar"): a trigger across the track; the first stack part that
//       touches it moves the stack onto the bar
//   child 1 "StartPath", child 2 "PathUp", child 3 "PathDown", child 4 "EndPath": the path's
//       markers (StartPath and EndPath on the track, the two others at rail height)
//   child 5 "BarPath": the Path through those four markers
//   child 6 "BarEnd" (tag "BarEnd"): a trigger on the path just before its end
//   child 7 "Rail", the look of the bar
//   then the coins: loose cones (tag "Coin") on the raised stretch, `coins` of them, which
//   only the stands reach
// A level holds at most one bar (the level's references take the first path they find).
//
// Bar stand "BarStand" (hidden until the bar shows it): PathFollower, BarConeStand, a trigger
// box and a kinematic body; child 0 "Cone" (hidden until the stand is lit), child 1 "Plate".
// The player rig keeps its stands under "PathCones".
//
// Ending gate "EndingGate": a trigger across the track, an Animator (bool "OpenGate") and the
// EndingGate behaviour; children "DoorLeft" and "DoorRight" slide apart while the player is
// inside.
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

inline constexpr float kBarRailHeight = 3.0f;

eng::GameObject BuildBar(eng::World& world, eng::GameObject parent, eng::Vec3 position, float length = 40.0f,
                         int coins = 6);
eng::GameObject BuildBarStand(eng::World& world, eng::GameObject parent, float speed = 12.0f);
eng::GameObject BuildEndingGate(eng::World& world, eng::GameObject parent, eng::Vec3 position);

}  // namespace content
