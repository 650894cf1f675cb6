/*
 * Drops, slides and pushes unit boxes with a Rigidbody and checks where they end up and how fast
 * they move. Each simulation test builds its own World, places a box through MakeFalling, runs
 * fixed steps with Steps and reads velocity and position back. The expected numbers follow from
 * the step length, from gravity and from box half sizes, so changing kStep or the default sizes
 * shifts them.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

GameObject MakeFloor(World& w) {
    return MakeBox(w, {"Floor", {0, -0.5f, 0}, {100, 1, 100}, false});  // top face at y = 0
}

// MakeBox leaves gravity off on the bodies it creates, so it is switched on here. The box is one
// unit high and rests with its centre at y = 0.5 on the floor.
Rigidbody* MakeFalling(World& w, Vec3 at) {
    GameObject o = MakeBox(w, {"Piece", at, Vec3::One(), false, BoxSetup::Dynamic});
    auto* rb = o.GetComponent<Rigidbody>();
    rb->useGravity = true;
    return rb;
}

TEST(Bodies, FallUnderGravityAndRestOnTheFloor) {
    World w;
    MakeFloor(w);
    Rigidbody* rb = MakeFalling(w, {0, 3, 0});
    Steps(w, 1);
    // Velocity is updated first and the position then uses the new velocity: -9.81 * 0.02 =
    // -0.1962, then 3 - 0.1962 * 0.02 = 2.996076. Moving before accelerating would leave y at 3
    // after this step.
    EXPECT_FLOAT_EQ(rb->velocity.y, -9.81f * kStep);
    EXPECT_FLOAT_EQ(rb->gameObject().Position().y, 3 - 9.81f * kStep * kStep);

    // 100 steps are 2 seconds, while falling the 2.5 units to the floor takes about 0.7.
    Steps(w, 100);
    EXPECT_NEAR(rb->gameObject().Position().y, 0.5f, 1e-4f);  // bottom face on the floor
    EXPECT_EQ(rb->velocity.y, 0);
    Steps(w, 50);  // and it stays there
    EXPECT_NEAR(rb->gameObject().Position().y, 0.5f, 1e-4f);
}

TEST(Bodies, SlideOnTheFloorAndStopAtAWall) {
    World w;
    MakeFloor(w);
    MakeBox(w, {"Wall", {3, 1, 0}, {1, 2, 4}, false});  // face at x = 2.5
    Rigidbody* rb = MakeFalling(w, {0, 0.5f, 0});
    rb->velocity = {5, 0, 0};
    Steps(w, 100);
    // The wall's face at 2.5 less the box's half width of 0.5. At 5 units per second it gets there
    // in about 20 steps and is held for the rest.
    EXPECT_NEAR(rb->gameObject().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->gameObject().Position().y, 0.5f, 1e-4f);
    EXPECT_EQ(rb->velocity.x, 0);
}

TEST(Bodies, FallThroughTriggersAndStopOnlyOnSolids) {
    World w;
    MakeFloor(w);
    MakeBox(w, {"Zone", {0, 1, 0}, {4, 1, 4}, true});
    Rigidbody* rb = MakeFalling(w, {0, 3, 0});
    // The zone fills y from 0.5 to 1.5, right in the path of the fall, so a solid response to
    // triggers would stop the box above the floor.
    Steps(w, 100);
    EXPECT_NEAR(rb->gameObject().Position().y, 0.5f, 1e-4f);
}

TEST(Bodies, KinematicBodiesIgnoreGravityAndForces) {
    World w;
    Rigidbody* rb = MakeFalling(w, {0, 3, 0});
    rb->isKinematic = true;
    rb->AddForce({0, 10, 0}, ForceMode::Impulse);
    rb->AddForce({0, 10, 0}, ForceMode::Force);
    Steps(w, 10);
    EXPECT_EQ(rb->gameObject().Position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(rb->velocity, Vec3::Zero());
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 expectedVelocity;  // after one step, for (0, 10, 0) on a body of mass 2 without gravity
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class Forces : public testing::TestWithParam<ForceCase> {};

TEST_P(Forces, ChangeVelocityByMode) {
    World w;
    Rigidbody* rb = MakeFalling(w, {0, 0, 0});
    rb->useGravity = false;
    rb->mass = 2;
    // With mass 2, Impulse gives 10 / 2 = 5 and Force 10 / 2 * 0.02 = 0.1. VelocityChange and
    // Acceleration ignore the mass and give 10 and 10 * 0.02 = 0.2.
    rb->AddForce({0, 10, 0}, GetParam().mode);
    Steps(w, 1);
    Vec3 v = GetParam().expectedVelocity;
    EXPECT_NEAR(rb->velocity.y, v.y, 1e-5f);
    EXPECT_NEAR(rb->gameObject().Position().y, v.y * kStep, 1e-6f);
    Steps(w, 1);  // forces last one step; velocity carries on
    EXPECT_NEAR(rb->velocity.y, v.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Forces,
                         testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {0, 5, 0}},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, {0, 10, 0}},
                                         ForceCase{"Force", ForceMode::Force, {0, 5 * kStep, 0}},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, {0, 10 * kStep, 0}}),
                         [](const testing::TestParamInfo<ForceCase>& i) { return i.param.name; });

TEST(Bodies, ImpulseThrowsAPieceThatLandsOnTheFloor) {
    World w;
    MakeFloor(w);
    Rigidbody* rb = MakeFalling(w, {0, 0.5f, 0});
    rb->AddForce(Vec3{-10, 5, 0}, ForceMode::Impulse);
    // Five steps are 0.1 seconds, so passing x = -0.9 takes an average speed above 9.
    Steps(w, 5);
    EXPECT_GT(rb->gameObject().Position().y, 0.6f);
    EXPECT_LT(rb->gameObject().Position().x, -0.9f);
    Steps(w, 100);
    EXPECT_NEAR(rb->gameObject().Position().y, 0.5f, 1e-4f);
}

TEST(Bodies, AttachedRigidbodyIsFoundOnAnAncestor) {
    World w;
    GameObject root = w.CreateObject("Root");
    auto* rb = root.AddComponent<Rigidbody>();
    GameObject child = w.CreateObject("Child", root);
    auto* box = child.AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    // A disabled body no longer counts as attached, although the component is still on the root.
    rb->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace physics_test
