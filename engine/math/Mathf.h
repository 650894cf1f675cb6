#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Moves current towards target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Rises from 0 to length and back, period 2 * length.
inline float PingPong(float t, float length) {
    if (length <= 0) return 0;
    float r = std::fmod(t, length * 2.0f);
    if (r < 0) r += length * 2.0f;
    return length - std::fabs(r - length);
}

// Signed shortest difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// Interpolates an angle along the shorter way; t is clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Near-equality: within the larger of 1e-6 * max(|a|, |b|) and 8 * the smallest positive float.
inline bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <
           std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// Rounds halves away from zero, as the "{0:0.}" number form does.
inline long RoundHalfAway(double v) { return std::lround(v); }

}  // namespace eng::mathf
