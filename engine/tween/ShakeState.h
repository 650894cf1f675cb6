#pragma once
#include "engine/math/Vec3.h"
#include "engine/tween/TweenRandom.h"

namespace eng {

// The running state of one shake. A shake visits `points` offsets in turn: the start (zero
// offset), then random offsets, then the start again at the very end, moving in a straight
// line between neighbours. Offset k is a unit direction scaled per axis by the strength and,
// with fade-out, by (points - k) / points, so every axis stays within its strength and the
// shake calms down. Offsets are drawn one at a time as progress reaches them, so the state
// is a few vectors whatever the length of the shake.
struct ShakeState {
    Vec3 strength;
    Vec3 from;  // offset at the start of the current leg
    Vec3 to;    // offset at its end
    Vec3 direction;
    TweenRandom rng{0};
    float randomness = 90;
    int points = 2;
    int leg = 0;
    bool fadeOut = true;

    void Begin(Vec3 strength_, int points_, float randomness_, bool fadeOut_, std::uint32_t seed);
    // Offset from the start value at progress t in [0, 1]. Progress must not go back.
    Vec3 OffsetAt(float t);

private:
    Vec3 PointOffset(int k);
};

}  // namespace eng
