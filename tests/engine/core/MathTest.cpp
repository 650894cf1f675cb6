/*
 * Checks rotations, scalar helpers, near-equality and bounding boxes against results small enough
 * to work out by hand. The tests share no state and can run in any order. Rotations are judged by
 * the angles they give back, by the angle between two of them, or by where they send a basis
 * vector.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace eng::test {
namespace {

TEST(Math, EulerRoundTripsAndAppliesZThenXThenY) {
    // The second y is 349 rather than -11 because the comparison is per component: an equal angle
    // written a full turn away would fail.
    struct Case {
        Vec3 euler;
    } cases[] = {{{30, 0, 0}}, {{35, -11 + 360, 0}}, {{0, 90, 0}}, {{10, 20, 30}}};
    for (auto c : cases) {
        Vec3 back = Quat::Euler(c.euler).EulerAngles();
        EXPECT_NEAR(back.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(back.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(back.z, c.euler.z, 1e-3f);
    }
    // A quarter turn about y carries forward onto +x, which pins down the sign of the rotation as
    // well as its size.
    Vec3 f = Quat::Euler(0, 90, 0) * Vec3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5f);
    EXPECT_NEAR(f.z, 0, 1e-5f);
}

TEST(Math, NlerpTakesTheShorterArcAndClamps) {
    Quat a = Quat::Identity(), b = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Angle(Nlerp(a, b, 0.5f), Quat::Euler(0, 45, 0)), 0, 0.5f);
    EXPECT_EQ(Nlerp(a, b, 2.0f), Nlerp(a, b, 1.0f));
    // b and -b are the same rotation, but blending the raw components of identity and -b would go
    // the long way round, to a yaw of -135 instead of 45.
    Quat negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Angle(Nlerp(a, negB, 0.5f), Quat::Euler(0, 45, 0)), 0, 0.5f);
}

TEST(Math, LookRotationFacesTheTarget) {
    Quat q = Quat::LookRotation({1, 0, 0});
    Vec3 f = q * Vec3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5f);
    EXPECT_NEAR((q * Vec3::Up()).y, 1, 1e-5f);
}

TEST(Math, ScalarHelpers) {
    // The value climbs to the length and comes back: 1.5 is 0.5 past the top, so 0.5 remains.
    EXPECT_FLOAT_EQ(mathf::PingPong(1.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(mathf::PingPong(2.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(10, 350), -20);
    // The result is not wrapped: 350 plus half of the 20 degree difference gives 360, not 0.
    EXPECT_FLOAT_EQ(mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(mathf::MoveTowards(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(mathf::MoveTowards(0.9f, 1, 0.3f), 1.0f);
    EXPECT_TRUE(mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(mathf::Approximately(1.0f, 1.00001f));
    // Halves go away from zero on both sides; rounding to even would give 2 and -2.
    EXPECT_EQ(mathf::RoundHalfAway(2.5), 3);
    EXPECT_EQ(mathf::RoundHalfAway(-2.5), -3);
    EXPECT_EQ(Vec3(0, 0, 0.000001f).Normalized(), Vec3{});
    EXPECT_TRUE(ApproxEqual({0, 0, 0}, {0, 0, 1e-6f}));
    EXPECT_FALSE(ApproxEqual({0, 0, 0}, {0, 0, 1e-4f}));
}

TEST(Math, BoundsEncapsulateAndFarZ) {
    // The second argument is the full size, so this box spans -1 to 1 and the one added below
    // spans 8 to 12 in z.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Bounds({0, 0, 10}, {2, 2, 4}));
    EXPECT_FLOAT_EQ(b.Min().z, -1);
    EXPECT_FLOAT_EQ(b.center.z + b.extents.z, 12);
    // This box starts at z = 12, exactly where b ends, so touching counts as meeting; the next one
    // starts at 12.6.
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 12.5f}, {1, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({0, 0, 13.6f}, {1, 1, 2})));
}

}  // namespace
}  // namespace eng::test
