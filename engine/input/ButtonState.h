#pragma once

namespace eng {

// One key or mouse button in one frame. The went-down and went-up flags are kept apart from
// the held flag so a press and release between two frames still counts as a press.
struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    bool operator==(const ButtonState&) const = default;
};

}  // namespace eng
