// Each kind of move, scale and rotation ends on its end value exactly and leaves what it
// does not drive alone.
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::testing {
namespace {

class TweenEndValueTest : public TweenFixture {
protected:
    // A parent that is moved, turned and scaled, so world and local values differ.
    GameObject parent = world.CreateObject("parent");
    GameObject child = world.CreateObject("child", parent);

    void SetUp() override {
        parent.SetPosition({5, 0, 0});
        parent.SetRotation(Quat::AngleAxis(90, Vec3::Up()));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({1, 1, 1});
    }
};

TEST_F(TweenEndValueTest, MovesEndOnTheirTargets) {
    box.SetPosition({1, 2, 3});
    tweens.Move(box, {4, 5, 6}, 0.6f);
    tweens.Move(child, {0, 3, 9}, 1.0f);
    RunPast(1.0f);
    EXPECT_EQ(box.Position(), Vec3(4, 5, 6));  // a root is written exactly
    ExpectNear(child.Position(), {0, 3, 9});   // a child's world position, through its parent
    EXPECT_FALSE(tweens.IsTweening(box));
}

TEST_F(TweenEndValueTest, OneAxisMovesLeaveTheOtherAxesToWhoeverMovesThem) {
    box.SetPosition({1, 2, 3});
    tweens.MoveY(box, 0, 1.0f);
    tweens.MoveX(box, 10, 0.5f);  // runs beside the y move, on the same object
    GameObject z = world.CreateObject("z");
    z.SetPosition({7, 8, 9});
    tweens.MoveZ(z, -1, 0.05f);
    RunPast(1.0f);
    EXPECT_EQ(box.Position(), Vec3(10, 0, 3));
    EXPECT_EQ(z.Position(), Vec3(7, 8, -1));
    tweens.MoveX(child, 2, 0.5f);
    Vec3 before = child.Position();
    RunPast(0.5f);
    ExpectNear(child.Position(), {2, before.y, before.z});  // a world axis, not a local one
}

TEST_F(TweenEndValueTest, LocalMoveWritesTheLocalPosition) {
    tweens.MoveLocal(child, {0, 0, 4}, 0.5f);
    RunPast(0.5f);
    EXPECT_EQ(child.LocalPosition(), Vec3(0, 0, 4));
}

TEST_F(TweenEndValueTest, ScaleToAndScaleFrom) {
    tweens.Scale(box, {0.08f, 0.4f, 0.1f}, 1.0f);
    child.SetLocalScale({1.5f, 1.5f, 1.5f});
    tweens.ScaleFrom(child, {0.2f, 0.2f, 0}, 0.25f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.2f, 0.2f, 0));  // the start value applies at once
    Frames(1);
    EXPECT_GT(child.LocalScale().x, 0.2f);
    EXPECT_LT(child.LocalScale().x, 1.5f);
    RunPast(1.0f);
    EXPECT_EQ(box.LocalScale(), Vec3(0.08f, 0.4f, 0.1f));
    EXPECT_EQ(child.LocalScale(), Vec3(1.5f, 1.5f, 1.5f));  // back to its own scale
}

TEST_F(TweenEndValueTest, RotateToEndsOnTheRotationAlongTheShorterArc) {
    Quat to = Quat::Euler(0, 120, 0);
    tweens.RotateTo(box, to, 1.0f).SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(Angle(box.Rotation(), Quat::Identity()), 60.0f, 0.1f);
    RunPast(1.0f);
    EXPECT_EQ(box.Rotation(), to);
    Quat local = Quat::Euler(30, 0, 0);
    tweens.LocalRotateTo(child, local, 0.5f);
    RunPast(0.5f);
    EXPECT_EQ(child.LocalRotation(), local);
}

// A whole turn goes all the way round: half way through it faces backwards, and it ends on
// the start rotation exactly. The axis is a world axis unless RotateSpace::Self is asked.
TEST_F(TweenEndValueTest, RotateByAFullTurnPassesHalfWayRoundAndEndsOnTheStart) {
    struct Case {
        RotateSpace space;
        Quat halfWay;
    };
    const Quat start = Quat::Euler(90, 0, 0);  // pitched, so the world and own y axes differ
    const Quat half = Quat::AngleAxis(180, Vec3::Up());
    for (Case c : {Case{RotateSpace::World, half * start}, Case{RotateSpace::Self, start * half}}) {
        GameObject part = world.CreateObject("part");
        part.SetRotation(start);
        tweens.RotateBy(part, Vec3::Up(), 360, 1.5f, c.space).SetEase(Ease::InOutCubic);
        Frames(30, 0.025f);  // 0.75 s, half time
        EXPECT_GT(Angle(part.Rotation(), start), 179.0f);
        EXPECT_LT(Angle(part.Rotation(), c.halfWay), 0.5f);
        RunPast(1.5f);
        EXPECT_EQ(part.Rotation(), start) << "space " << static_cast<int>(c.space);
    }
}

TEST_F(TweenEndValueTest, RotateByAQuarterTurnAboutTheWorldAxis) {
    tweens.RotateBy(child, Vec3::Up(), 90, 0.5f);
    Quat expected = Quat::AngleAxis(90, Vec3::Up()) * child.Rotation();
    RunPast(0.5f);
    EXPECT_LT(Angle(child.Rotation(), expected), 0.2f);  // acos near 1 is coarse
}

}  // namespace
}  // namespace eng::testing
