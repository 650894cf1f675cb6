#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace eng {

// Phases of one finger, as touch screens report them. Began and Ended last one frame each;
// a finger that did not move in a frame reads Stationary.
enum class TouchPhase : unsigned char { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in screen pixels, origin at the bottom left.
struct Touch {
    int fingerId = -1;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

std::string_view TouchPhaseName(TouchPhase phase);  // "began", "moved", ...
std::optional<TouchPhase> TouchPhaseFromName(std::string_view name);

}  // namespace eng
