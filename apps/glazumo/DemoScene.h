#pragma once

namespace eng {
class World;
}

namespace glz {

// A still scene that shows what the renderer draws: a floor, lit primitives of every kind,
// a trail, particles, 3D text and a UI panel with text and fills.
void BuildDemoScene(eng::World& world);

}  // namespace glz
