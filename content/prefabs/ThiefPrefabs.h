#pragma once
// A thief beside the lane that snatches the first unpacked part passing through its reach.
//
// "Thief" (tag "Thief"): a trigger box over the lane, an Animator (bool "Eat").
//   child 0 "Body" -> "Head"; child 1 "ThiefHand" (tag "ThiefHand"), where the stolen part
//   is held
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildThief(eng::World& world, eng::GameObject parent, eng::Vec3 position, float width = 3.0f);

}  // namespace content
