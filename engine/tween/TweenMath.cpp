/*
 * Stateless maths behind punches, shakes and rotation blends; the only thing changed is the
 * generator passed in, so the order of draws decides the result.
 */
#include "engine/tween/TweenMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng::tweenmath {

int SwingCount(float vibrato, float seconds) {
    constexpr float kMost = 1e6f;  // keeps a silly vibrato from overflowing the count
    // Vibrato 10 over 0.5 s gives 5 swings.
    float n = std::round(vibrato * seconds);
    if (!(n >= 2.0f)) return 2;  // also catches NaN
    return n > kMost ? static_cast<int>(kMost) : static_cast<int>(n);
}

float PunchWave(float t, int swings, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float p = t * static_cast<float>(swings);
    int j = static_cast<int>(p);
    if (j >= swings) return 0.0f;
    float height = static_cast<float>(swings - j) / static_cast<float>(swings);
    // With 4 swings and elasticity 0.5, t = 0.375 is the middle of swing 1: height 0.75, side
    // -0.5, result -0.375.
    float side = (j % 2 == 0) ? 1.0f : -elasticity;
    return side * height * std::sin(mathf::kPi * (p - static_cast<float>(j)));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = a.Dot(b);
    // q and -q are the same rotation, so flipping one end selects the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    if (d > 0.9995f) {
        // Nearly the same rotation: a plain blend is exact enough and avoids dividing by ~0.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(d);
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Vec3 RandomDirection(TweenRandom& rng) {
    // A uniform height with a uniform angle around it covers the sphere evenly; drawing two angles
    // would crowd the poles.
    float z = rng.Range(-1.0f, 1.0f);
    float phi = rng.Range(0.0f, 2.0f * mathf::kPi);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Vec3 NextShakeDirection(Vec3 previous, float randomness, TweenRandom& rng) {
    float limit = mathf::Clamp(randomness, 0.0f, 180.0f);
    float angle = rng.Range(-limit, limit);
    Vec3 axis = RandomDirection(rng);
    // The turn starts from the reversed direction, so with randomness 90 the result never leans
    // towards the previous side.
    Vec3 turned = Quat::AngleAxis(angle, axis) * (-previous);
    Vec3 unit = turned.Normalized();
    // If the turned vector normalizes to zero, a fresh direction is drawn so the shake does not
    // stall.
    return unit.SqrMagnitude() > 0 ? unit : RandomDirection(rng);
}

}  // namespace eng::tweenmath
