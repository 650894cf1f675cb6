#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace eng::testing {

// A world with one box, stepped by hand at a fixed frame time.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    World world;
    TweenSystem& tweens = world.Tweens();
    GameObject box = world.CreateObject("box");

    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    // Runs a little past `seconds`, so a tween of that length has surely ended.
    void RunPast(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kDt)) + 2); }
    // Steps frame by frame, calling `sample` after each.
    void Sample(float seconds, float dt, const std::function<void()>& sample) {
        int n = static_cast<int>(std::ceil(seconds / dt)) + 2;
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
            sample();
        }
    }
};

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace eng::testing
