/*
 * Plays a shake as straight legs between random offsets, drawing each offset only when progress
 * enters its leg. Begin must run first, since it sets the first leg and the generator that
 * OffsetAt carries forward.
 */
#include "engine/tween/ShakeState.h"

#include "engine/math/Mathf.h"
#include "engine/tween/TweenMath.h"

namespace eng {

void ShakeState::Begin(Vec3 strength_, int points_, float randomness_, bool fadeOut_,
                       std::uint32_t seed) {
    strength = strength_;
    points = points_ < 2 ? 2 : points_;
    randomness = randomness_;
    fadeOut = fadeOut_;
    rng = TweenRandom(seed);
    leg = 0;
    direction = tweenmath::RandomDirection(rng);
    from = Vec3::Zero();
    to = PointOffset(1);
}

Vec3 ShakeState::PointOffset(int k) {
    if (k <= 0 || k >= points) return Vec3::Zero();
    // Point 1 uses the direction drawn in Begin; later points turn away from the one before.
    if (k > 1) direction = tweenmath::NextShakeDirection(direction, randomness, rng);
    float fade = fadeOut ? static_cast<float>(points - k) / static_cast<float>(points) : 1.0f;
    return direction.Scaled(strength) * fade;
}

Vec3 ShakeState::OffsetAt(float t) {
    if (t >= 1.0f) return Vec3::Zero();
    float p = (t > 0.0f ? t : 0.0f) * static_cast<float>(points);
    // A long frame may cross several legs, and each is still drawn in turn. With 4 points, t = 0.6
    // gives p = 2.4: leg 2, blended 0.4 of the way.
    while (p >= static_cast<float>(leg + 1) && leg + 1 < points) {
        ++leg;
        from = to;
        to = PointOffset(leg + 1);
    }
    // Clamped: an overshooting ease can pull progress back, and a shake must stay in bounds.
    return Lerp(from, to, mathf::Clamp01(p - static_cast<float>(leg)));
}

}  // namespace eng
