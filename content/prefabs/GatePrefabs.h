#pragma once
// Topping gates: a thin trigger box across the track with one TriggerScript behaviour. Each
// tag contains "Gate" (the packing gate is tagged "Pack"); every part that passes asks the
// gate for its topping once per passage.
//
// The juice gate also has child 0 "Frame" and child 1 "Spoon" (SpoonObject, with the
// ScoopAnimator that dips on "PutScoop").
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

inline constexpr float kGateWidth = 10.0f;

// Puts a scoop of donutMaterials[materialIndex] on each cone that passes.
eng::GameObject BuildJuiceGate(eng::World& world, int materialIndex, eng::GameObject parent = {});
// childIndex 3 cream, 4 sprinkles, 5 biscuit, 6 roll, 7 chocolate cream, 8 cherry, 9 popsicle.
eng::GameObject BuildToppingGate(eng::World& world, int childIndex, eng::GameObject parent = {});
eng::GameObject BuildFreezeGate(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildFanGate(eng::World& world, eng::GameObject parent = {});
// A packing machine tagged exactly "Pack": a topping gate that wraps a cream top on each part.
eng::GameObject BuildPackGate(eng::World& world, eng::GameObject parent = {});

}  // namespace content
