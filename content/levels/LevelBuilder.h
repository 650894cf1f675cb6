#pragma once
// Turns a read level into a level template: a root in the template scene with LevelData and
// LevelStyle, the floor, the run's elements, and the two finish set-ups "EndWithoutTruck"
// (shown) and "EndWithTruck" (hidden until the truck is claimed), each element made by its
// prefab builder or its hook. Build only a level the checker passed.
#include "content/levels/LevelHooks.h"
#include "content/levels/LevelTemplate.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content::levels {

eng::GameObject BuildLevel(eng::World& world, const LevelTemplate& level,
                           const ElementHooks& hooks = DefaultElementHooks());

}  // namespace content::levels
