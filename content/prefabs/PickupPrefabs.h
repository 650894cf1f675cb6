#pragma once
// Pickups and finish items on the track.
//
// Magnet: tag "Magnet", trigger; a moving magnet also sweeps across the track (PickupMovement).
// Cash: tag "Cash", trigger.
// Finish slot: tag "Finish", trigger; child 0 "Plate", child 1 "SlotTarget" where the handed
// part lands.
// End line: tag "EndLine", a trigger across the whole track.
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildMagnetPickup(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildMovingMagnetPickup(eng::World& world, eng::GameObject parent = {});
// A loose cone that sweeps across the track.
eng::GameObject BuildMovingCone(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildCash(eng::World& world, eng::GameObject parent = {});
// `index` picks the slot's colour, so a row of slots runs through the rainbow.
eng::GameObject BuildFinishSlot(eng::World& world, eng::GameObject parent = {}, int index = 0);
eng::GameObject BuildEndLine(eng::World& world, eng::GameObject parent = {});

}  // namespace content
