#pragma once
// A kid beside the truck road who wants `coneCount` cones.
//
// "Kid" (tag "Char"): a trigger box across the track, deep enough for the kid's cones to be
// handed over at the truck's speed; the Kid behaviour.
//   child 0 "ConePile", where the handed cones stack up one unit apart along z
//   child 1 "Body" (body and head)
//   child 2 "Count", a 3D text with the cones the kid still wants (Kid.countText)
//   child 3 "CashParticle" (Kid.cashParticle), played when the kid has been served
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

// `side` -1 puts the kid on the left of the track, +1 on the right.
eng::GameObject BuildKid(eng::World& world, eng::GameObject parent, eng::Vec3 position, int coneCount, int side = 1);

// Depth of a kid's volume along z: at the truck's 35 units a second a cone is handed every
// two physics steps (0.04 s), and the kid gets all its cones with a little to spare.
float KidVolumeDepth(int coneCount);

}  // namespace content
