#pragma once
// Particle bursts and the small animator controllers the prefabs share.
#include <string>

#include "engine/components/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"

namespace eng {
class ParticleSystem;
class World;
}  // namespace eng

namespace content {

// A one-shot burst of `count` particles on a child named `name`.
eng::ParticleSystem* AddBurst(eng::World& world, eng::GameObject parent, std::string name, eng::Color color,
                              int count = 12);

// A part that has no room for another scoop wobbles (its animator is enabled for that).
eng::AnimatorControllerRef PartWobbleController();
// The box of a packed part opens on the trigger "Open".
eng::AnimatorControllerRef BoxController();
// A juice gate's spoon dips while the bool "PutScoop" is set.
eng::AnimatorControllerRef SpoonController();
// A "Cube" obstacle's holder slides its child "Cube" from side to side.
eng::AnimatorControllerRef CubeSlideController();

}  // namespace content
