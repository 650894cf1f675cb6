/*
 * Checks the easing functions directly, at sample points and at both ends, then steps a world to
 * see which curve a tween follows when none is set.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::testing {
namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesAtSamplePoints) {
    // Points are worked out by hand: OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InOutCubic at
    // 0.25 is 4 * 0.25^3 = 0.0625.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::Linear, 0.7f, 0.7f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        // 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2: past the end before settling.
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 0.5f, 0.7071068f},
    };
    for (const EasePoint& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number from 0 up to OutSine, so a curve added after OutSine is covered
    // only once this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::OutSine); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e;
    }
}

// A tween that names no ease runs OutQuad: three quarters of the way at half time.
class DefaultEaseTest : public TweenFixture {};

TEST_F(DefaultEaseTest, UnnamedEaseIsOutQuadAndSetEaseChangesIt) {
    // A second object keeps the tweens apart; on one object both would write the same position.
    GameObject other = world.CreateObject("other");
    tweens.Move(box, {10, 0, 0}, 1.0f);
    tweens.Move(other, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(25);  // 0.5 s
    // At half time OutQuad gives 1 - 0.5^2 = 0.75 of the 10 units, Linear 0.5.
    EXPECT_NEAR(box.Position().x, 7.5f, 1e-3f);
    EXPECT_NEAR(other.Position().x, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace eng::testing
