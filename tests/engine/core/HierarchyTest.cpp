/*
 * Checks the object tree through GameObject handles: child order, parent links, poses composed
 * through parents, and what a handle reads once its object is destroyed. World poses are derived
 * from local ones, so the tests set one side and read the other. Expected values are compared with
 * a small tolerance where rotation or scale takes part.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace eng::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Hierarchy : public ::testing::Test {
protected:
    World world;
};

TEST_F(Hierarchy, ChildrenKeepOrderAndAreReachedByIndex) {
    GameObject root = world.CreateObject("root");
    GameObject a = world.CreateObject("a", root);
    GameObject b = world.CreateObject("b", root);
    GameObject bb = world.CreateObject("bb", b);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(1).Child(0), bb);
    // An index past either end gives an empty handle, which tests as false.
    EXPECT_FALSE(root.Child(2));
    EXPECT_FALSE(root.Child(-1));
    EXPECT_EQ(bb.Parent().Parent(), root);
    EXPECT_EQ(a.SiblingIndex(), 0);
    // Reparenting appends: a lands after bb, at index 1 of b.
    a.SetParent(b);
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(b.Child(1), a);
    // Refuses a cycle.
    root.SetParent(bb);
    EXPECT_FALSE(root.Parent());
}

TEST_F(Hierarchy, WorldPoseComposesThroughParents) {
    GameObject p = world.CreateObject("p");
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quat::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    GameObject c = world.CreateObject("c", p);
    c.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then
    // moved by 10 along x.
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    // Setting a world position runs the chain backwards: the offset (0, 4, 0) from the parent is
    // halved by its scale.
    c.SetPosition({10, 4, 0});
    ExpectNear(c.LocalPosition(), {0, 2, 0});
    // Moving the parent moves the child's world pose.
    p.SetPosition({0, 0, 0});
    ExpectNear(c.Position(), {0, 4, 0});
}

TEST_F(Hierarchy, ReparentingKeepsOrResetsTheWorldPose) {
    GameObject p = world.CreateObject("p");
    p.SetPosition({5, 5, 5});
    GameObject c = world.CreateObject("c");
    c.SetPosition({1, 2, 3});
    c.SetParent(p);
    ExpectNear(c.Position(), {1, 2, 3});
    ExpectNear(c.LocalPosition(), {-4, -3, -2});
    GameObject d = world.CreateObject("d");
    d.SetLocalPosition({1, 0, 0});
    // With false the local position is kept, so the object jumps to (5, 5, 5) + (1, 0, 0).
    d.SetParent(p, false);
    ExpectNear(d.Position(), {6, 5, 5});
    d.SetParent({});
    ExpectNear(d.Position(), {6, 5, 5});
    EXPECT_FALSE(d.Parent());
}

TEST_F(Hierarchy, DestroyedObjectsReadAsNone) {
    GameObject p = world.CreateObject("p");
    GameObject c = world.CreateObject("c", p);
    world.Destroy(p);
    world.Frame(0.02f);
    EXPECT_FALSE(c);
    EXPECT_EQ(c.Position(), Vec3{});
    EXPECT_EQ(c.ChildCount(), 0);
    c.SetPosition({1, 1, 1});  // does nothing, no crash
    c.SetActive(true);
    EXPECT_FALSE(c.ActiveInHierarchy());
}

TEST_F(Hierarchy, TemplatesNeverRun) {
    GameObject t = world.CreateObjectIn(kTemplateScene, "template");
    EXPECT_TRUE(t.ActiveSelf());
    EXPECT_FALSE(t.ActiveInHierarchy());
    EXPECT_FALSE(world.Find("template"));
}

}  // namespace
}  // namespace eng::test
