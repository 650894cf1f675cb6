// Punches swing around the start and come back to it; shakes jump about within their
// strength and come back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/ShakeState.h"
#include "engine/tween/TweenMath.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::testing {
namespace {

TEST(PunchWaveTest, FirstSwingPeaksAtTheFullVectorAndEverySwingReturnsToTheStart) {
    const int n = 10;
    EXPECT_FLOAT_EQ(tweenmath::PunchWave(0.5f / n, n, 1), 1.0f);
    EXPECT_NEAR(tweenmath::PunchWave(1.5f / n, n, 1), -0.9f, 1e-6f);  // back past the start
    EXPECT_NEAR(tweenmath::PunchWave(1.5f / n, n, 0.5f), -0.45f, 1e-6f);
    EXPECT_NEAR(tweenmath::PunchWave(1.5f / n, n, 0), 0.0f, 1e-6f);   // never passes it
    for (int j = 0; j <= n; ++j) EXPECT_NEAR(tweenmath::PunchWave(float(j) / n, n, 1), 0, 1e-5f);
    EXPECT_EQ(tweenmath::SwingCount(10, 0.4f), 4);
    EXPECT_EQ(tweenmath::SwingCount(10, 0.05f), 2);  // at least out and back
}

class PunchTest : public TweenFixture {};

TEST_F(PunchTest, QuickPunchesDoNotRatchetTheRestValue) {
    // A label punched on every cash change: each punch starts mid-swing of the last.
    box.SetLocalScale({1, 1, 1});
    bool oldCompleted = false;
    tweens.PunchScale(box, Vec3::All(1), 0.5f).OnComplete([&] { oldCompleted = true; });
    for (int k = 0; k < 6; ++k) {
        Frames(3);
        tweens.PunchScale(box, Vec3::All(1), 0.5f);
    }
    float peak = 0;
    Sample(0.6f, kDt, [&] { peak = std::max(peak, box.LocalScale().x); });
    EXPECT_EQ(box.LocalScale(), Vec3(1, 1, 1));
    EXPECT_LE(peak, 2.0f + 1e-4f);
    EXPECT_FALSE(oldCompleted);  // taken over, not finished
}

TEST_F(PunchTest, PunchScaleReachesStartPlusVectorFirstAndEndsOnTheStart) {
    box.SetLocalScale({2, 2, 2});
    tweens.PunchScale(box, Vec3::All(0.5f), 1.0f).SetEase(Ease::Linear);
    std::vector<float> xs;
    Sample(1.0f, 0.001f, [&] { xs.push_back(box.LocalScale().x); });
    // The first extreme: the largest value, reached before the first dip below the start.
    std::size_t peak = 0, firstDip = xs.size();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (xs[i] > xs[peak]) peak = i;
        if (xs[i] < 2.0f - 1e-4f && firstDip == xs.size()) firstDip = i;
    }
    EXPECT_NEAR(xs[peak], 2.5f, 1e-4f);
    EXPECT_LT(peak, firstDip);
    EXPECT_EQ(box.LocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(tweens.IsTweening(box));
}

TEST_F(PunchTest, PunchWithTheDefaultEaseStillPeaksAtTheVector) {
    float peak = 0;
    tweens.PunchPosition(box, {0, 0.7f, 0}, 0.5f);
    Sample(0.5f, 0.0005f, [&] { peak = std::max(peak, box.LocalPosition().y); });
    EXPECT_NEAR(peak, 0.7f, 1e-3f);
    EXPECT_EQ(box.LocalPosition(), Vec3::Zero());
}

TEST_F(PunchTest, PunchRotationSwingsTheEulerAnglesAndEndsOnTheStartRotation) {
    const Quat start = Quat::Euler(0, 30, 0);
    box.SetLocalRotation(start);
    float peak = 0;
    tweens.PunchRotation(box, {0, 0, 60}, 1.8f).SetEase(Ease::Linear);
    Sample(1.8f, 0.001f, [&] {
        float z = box.LocalEulerAngles().z;
        if (z < 180) peak = std::max(peak, z);
        EXPECT_NEAR(box.LocalEulerAngles().y, 30.0f, 0.01f);  // only z swings
    });
    EXPECT_NEAR(peak, 60.0f, 0.01f);
    EXPECT_EQ(box.LocalRotation(), start);
}

class ShakeTest : public TweenFixture {
protected:
    std::vector<Vec3> ShakeScaleSamples(World& w, GameObject target) {
        std::vector<Vec3> out;
        target.SetLocalScale({1, 1, 1});
        w.Tweens().ShakeScale(target, {0.4f, 0.4f, 0.4f}, 0.5f);
        for (int i = 0; i < 30; ++i) {
            w.Frame(kDt);
            out.push_back(target.LocalScale());
        }
        return out;
    }
};

TEST_F(ShakeTest, ShakeScaleStaysWithinItsStrengthMovesAndEndsOnTheStart) {
    std::vector<Vec3> samples = ShakeScaleSamples(world, box);
    float farthest = 0;
    for (Vec3 s : samples) {
        for (float v : {s.x, s.y, s.z}) {
            EXPECT_LE(std::fabs(v - 1.0f), 0.4f + 1e-6f);
            farthest = std::max(farthest, std::fabs(v - 1.0f));
        }
    }
    EXPECT_GT(farthest, 0.1f);  // it does shake
    EXPECT_EQ(box.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(ShakeTest, ShakesRepeatRunAfterRunAndDifferFromTweenToTween) {
    World other;
    std::vector<Vec3> a = ShakeScaleSamples(world, box);
    std::vector<Vec3> b = ShakeScaleSamples(other, other.CreateObject("box"));
    EXPECT_EQ(a, b);  // each world counts its own shakes from the same seed
    std::vector<Vec3> c = ShakeScaleSamples(world, box);
    EXPECT_NE(a, c);
}

TEST_F(ShakeTest, ShakePositionLeavesAnAxisWithNoStrength) {
    box.SetLocalPosition({1, 2, 3});
    tweens.ShakePosition(box, {0.2f, 0.2f, 0}, 0.5f, 10, 180);
    Sample(0.5f, kDt, [&] {
        Vec3 p = box.LocalPosition();
        EXPECT_LE(std::fabs(p.x - 1), 0.2f + 1e-6f);
        EXPECT_LE(std::fabs(p.y - 2), 0.2f + 1e-6f);
        EXPECT_EQ(p.z, 3.0f);
    });
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
}

// With fade-out the offsets shrink towards the end; without it they stay at full size.
TEST(ShakeStateTest, FadeOutShrinksTheOffsets) {
    auto lastOffset = [](bool fadeOut) {
        ShakeState s;
        s.Begin({1, 1, 1}, 20, 90, fadeOut, 7);
        return s.OffsetAt(19.0f / 20.0f).Magnitude();  // the last random point
    };
    EXPECT_NEAR(lastOffset(true), 1.0f / 20.0f, 1e-5f);
    EXPECT_NEAR(lastOffset(false), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace eng::testing
