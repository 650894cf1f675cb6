/*
 * Turns linear progress into eased progress through one switch over closed-form curves, without
 * state or clamping, so keeping t in range is up to the caller.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
// OutBack's overshoot: the usual constant that peaks about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;

float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    float u = -2.0f * t + 2.0f;
    return 1.0f - u * u * u * 0.5f;
}

float OutBack(float t) {
    constexpr float c3 = kBackOvershoot + 1.0f;
    // u runs from -1 to 0, so both powers vanish at the end; the peak, about 1.1, is near t =
    // 0.58.
    float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + kBackOvershoot * u * u;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: return InOutCubic(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(mathf::kPi * t);
        case Ease::OutSine: return std::sin(t * mathf::kPi * 0.5f);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace eng
