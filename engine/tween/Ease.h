#pragma once
#include <cstdint>

namespace eng {

// Shapes of a tween's progress over time. Every tween that names none eases OutQuad.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InOutSine,
    OutSine,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps linear progress t in [0, 1] to eased progress. Every curve gives 0 at 0 and exactly 1
// at 1; OutBack overshoots past 1 on the way.
float Evaluate(Ease ease, float t);

}  // namespace eng
