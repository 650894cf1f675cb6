#pragma once
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenRandom.h"

namespace eng::tweenmath {

// Number of swings (punch) or shake points over a tween: `vibrato` per second, at least two
// (one out and one back).
int SwingCount(float vibrato, float seconds);

// The punch curve at progress t in [0, 1], as a factor of the punch vector. Swing j of n
// covers [j/n, (j+1)/n] as half a sine; its height falls linearly, (n - j) / n, so swing 0
// peaks at exactly 1 (start + vector) and the curve is 0 at every swing boundary and at the
// end. Odd swings go the other way, scaled by elasticity (0 never passes the start).
float PunchWave(float t, int swings, float elasticity);

// Straight blend with t unclamped, so overshooting eases (OutBack) overshoot the value.
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Slerp along the shorter arc with t unclamped, so overshooting eases overshoot the rotation.
Quat SlerpUnclamped(Quat a, Quat b, float t);

// A uniform direction on the unit sphere.
Vec3 RandomDirection(TweenRandom& rng);

// The next shake direction: the opposite of the last, turned about a random axis by a random
// angle within `randomness` degrees (0: straight back and forth; 180: anywhere).
Vec3 NextShakeDirection(Vec3 previous, float randomness, TweenRandom& rng);

}  // namespace eng::tweenmath
