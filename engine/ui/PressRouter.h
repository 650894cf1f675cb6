#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace eng {

class Selectable;
class World;

// Finds what a press at a screen point lands on, over the screen canvases of a world.
// Screen points are pixels from the window's bottom-left corner, y up.
//
// The rule, as engines have it: canvases are tried from the top of the draw order down
// (higher sortingOrder first; equal orders, the later in the hierarchy first); inside a
// canvas, objects later in hierarchy order lie on top. The press hits the topmost object under
// the point that is a raycast target (a Graphic with raycastTarget, or a control with no
// Graphic of its own), active and enabled. It goes to the nearest active and enabled control
// on that object or above it; if that control is not interactable the press is used up and
// nothing happens. World-space canvases take no screen presses.
class PressRouter {
public:
    // The topmost raycast target under the point, or none.
    static GameObject HitObject(World& world, Vec2 screenPoint, Vec2 screenSize);
    // The control a press at the point would go to, or null when it would go nowhere.
    static Selectable* FindPressable(World& world, Vec2 screenPoint, Vec2 screenSize);
    // Presses that control; false when nothing took the press.
    static bool PressAt(World& world, Vec2 screenPoint, Vec2 screenSize);
};

}  // namespace eng
