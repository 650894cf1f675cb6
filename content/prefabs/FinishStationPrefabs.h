#pragma once
// The finish stations and the "LevelEnd" marker before the finish.
//
// Finish station "FinishStation" (tag "Finish"): a flat trigger pad across the track that
// lies below the player's own volume, so only the stack's parts, which ride on the track,
// step on it; the part that does is handed to the station's character.
//   child 0 "Pad", the coloured mat
//   child 1 "Target" (tag "Target"), where the handed part lands; it moves into the
//       character's hand at the handover
//   child 2 "Character": Animator (trigger "GetDonut", bool "NoDonut"); "Body" -> "Arm" ->
//       "Hand" (tag "Hand") -> "Fingers", so the hand is never the last transform of its tree
//   child 3 "Flash", hidden, shown for a blink at the handover
//   child 4 "Cannon", whose child 0 "Confetti" has a particle system
// Stations stand at least 4 units apart along z: the next part of the stack must be in the
// hand before the next pad comes.
// "LevelEnd" (tag "LevelEnd"): a trigger across the track; the first part that touches it
// makes the better-shape offer.
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

// `side` -1 puts the character on the left of the track, +1 on the right; `colourIndex`
// picks the pad's colour from the block colours.
eng::GameObject BuildFinishStation(eng::World& world, eng::GameObject parent, eng::Vec3 position, int side = 1,
                                   int colourIndex = 0);
eng::GameObject BuildLevelEnd(eng::World& world, eng::GameObject parent, eng::Vec3 position);

// Height of a station pad's top: below the player's volume, above the track's top at y = 0.
inline constexpr float kStationPadTop = 0.02f;

}  // namespace content
