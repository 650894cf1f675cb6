#pragma once
// The truck of the finale and the volume that ends its road.
//
// "Truck" (tag "Truck"): a trigger box the stack runs into (the offer comes once: the tag is
// cleared at the first touch).
//   child 0 "TruckBody", the truck itself (cab, bed and wheels)
//   child 1 "Count", a 3D text with the number of cones on board (hidden at level start)
//   child 2 "Offer", a sign over the truck, hidden once the truck is claimed
// "EndTruck" (tag "EndTruck"): a trigger across the track at the end of the truck road.
//
// A truck level keeps its two endings under two holders and names them in its LevelData:
// EndWithTruck (hidden at first: the kids and the EndTruck volume) and EndWithoutTruck (the
// normal ending, hidden when the truck is claimed).
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildTruck(eng::World& world, eng::GameObject parent, eng::Vec3 position);
eng::GameObject BuildEndTruck(eng::World& world, eng::GameObject parent, eng::Vec3 position);

// The road of a truck level: a hidden holder "EndWithTruck" at `position` with one kid per
// entry of `kidCones` (the cones each wants), the first at the holder and each next one
// `kidGap` further along z, on alternating sides, and the EndTruck volume `kidGap` after the
// last kid. Name it in the level's LevelData (EndWithTruck).
eng::GameObject BuildTruckRoad(eng::World& world, eng::GameObject parent, eng::Vec3 position,
                               const std::vector<int>& kidCones, float kidGap = 25.0f);

}  // namespace content
