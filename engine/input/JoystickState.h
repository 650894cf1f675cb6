#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Vec2.h"

namespace eng {

// An on-screen joystick as the game reads it: touched or not, and two axes in [-1, 1].
// The widget that draws the stick fills this in from a finger's drag.
struct JoystickState {
    bool touched = false;
    float horizontal = 0;
    float vertical = 0;

    // The stick for a finger dragged from `origin` to `finger`, full deflection at `radius`
    // pixels; the deflection is clamped to the circle so diagonals do not exceed 1.
    static JoystickState FromDrag(Vec2 origin, Vec2 finger, float radius) {
        JoystickState s;
        s.touched = true;
        if (radius <= 0) return s;
        Vec2 d = (finger - origin) * (1.0f / radius);
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len > 1) d = d * (1.0f / len);
        s.horizontal = std::clamp(d.x, -1.0f, 1.0f);
        s.vertical = std::clamp(d.y, -1.0f, 1.0f);
        return s;
    }
};

}  // namespace eng
