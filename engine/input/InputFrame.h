#pragma once
#include <array>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace eng {

inline constexpr int kMouseButtonCount = 3;  // 0 primary, 1 secondary, 2 middle

// Everything the player did in one frame, as plain data: what InputState holds twice
// (current and previous) and what an input file stores line by line.
struct InputFrame {
    std::array<ButtonState, kKeyCount> keys{};
    std::array<ButtonState, kMouseButtonCount> mouseButtons{};
    Vec2 mousePosition;
    std::vector<Touch> touches;

    bool operator==(const InputFrame&) const = default;

    // The next frame as it reads before any new input arrives: held keys stay held with no
    // transitions, ended fingers leave, the other fingers stand still.
    InputFrame Continued() const;
};

}  // namespace eng
