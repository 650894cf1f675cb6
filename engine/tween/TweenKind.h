#pragma once
#include <cstdint>

namespace eng {

// What a tween drives. One plain enum instead of virtual classes keeps every tween in one
// array of plain structs and the update a single switch.
enum class TweenKind : std::uint8_t {
    Move,           // world position
    MoveAxis,       // one world axis of the position
    MoveLocal,      // local position
    Scale,          // local scale (scale-from presets its start)
    RotateTo,       // world rotation
    LocalRotateTo,  // local rotation
    RotateBy,       // an added angle about an axis
    PunchPosition,  // local position
    PunchScale,     // local scale
    PunchRotation,  // local rotation, as Euler degrees
    ShakePosition,  // local position
    ShakeScale,     // local scale
    Value,          // a Vec3 through a getter and a setter
    FloatValue,     // a float through a getter and a setter
};

}  // namespace eng
