/*
 * Checks which overlapping collider pairs the physics world reports, at which step and in what
 * order. Most tests build a World, add boxes through MakeBox with one shared log, run steps and
 * compare the log with the expected enter and exit lines; others read ContactCount or the overlap
 * queries instead. Writes to positions and shapes show up as contacts only after a step, while
 * queries see them at once. Several tests clear the log between phases, so each comparison covers
 * just the latest change.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// The player is created last, so in each pair the other box is the older side and is told first. A
// and B share a place, which makes one move give two pairs and shows their order too.
TEST(TriggerOrder, ExitsThenEntersByCreationOrderOlderSideFirst) {
    World w;
    Lines log;
    MakeBox(w, {"A", {0, 0, 3}}, &log);
    MakeBox(w, {"B", {0, 0, 3}}, &log);
    MakeBox(w, {"C", {0, 0, 6}}, &log);
    GameObject player = MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    Steps(w, 1);
    EXPECT_TRUE(log.empty());

    player.SetPosition({0, 0, 3});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"A enter Player", "Player enter A", "B enter Player", "Player enter B"}));

    log.clear();
    Steps(w, 3);  // staying inside reports nothing
    EXPECT_TRUE(log.empty());

    // The player now spans z 5.5 to 6.5 while A and B end at 3.5, so one step holds two exits and
    // an enter, and the exits must come first.
    player.SetPosition({0, 0, 6});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"A exit Player", "Player exit A", "B exit Player", "Player exit B",
                          "C enter Player", "Player enter C"}));
}

// A random walk of kinematic volumes among static ones, as a log of every contact.
Lines RandomRun(unsigned seed) {
    World w;
    Lines log;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    // Braced lists are evaluated left to right, so the random draws go to x and then z in a fixed
    // order. Depths cycle through 1, 2 and 3, and even indices are triggers.
    for (int i = 0; i < 60; ++i)
        MakeBox(w, {"S" + std::to_string(i), {u(rng) * 4, 0, 10 + u(rng) * 10}, {1, 1, 1.0f + static_cast<float>(i % 3)}, i % 2 == 0}, &log);
    std::vector<GameObject> movers;
    for (int i = 0; i < 15; ++i)
        movers.push_back(MakeBox(w, {"M" + std::to_string(i), {u(rng) * 4, 0, 10 + u(rng) * 10}, Vec3::One(),
                                     i % 3 != 0, BoxSetup::Kinematic}, &log));
    for (int step = 0; step < 150; ++step) {
        // A mover shifts by at most 0.4 per axis and frame, less than its own width of 1, so
        // volumes tend to drift in and out of each other rather than jump across.
        for (GameObject m : movers) m.SetPosition(m.Position() + Vec3{u(rng), 0, u(rng)} * 0.4f);
        w.Frame(kStep);
    }
    return log;
}

TEST(TriggerOrder, SameInputsGiveTheSameContactsInTheSameOrder) {
    Lines first = RandomRun(7);
    // Without this floor two empty logs would compare equal and the test would prove nothing. Each
    // run builds its own World, so only the seed links them.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, RandomRun(7));
}

struct RuleCase {
    const char* name;
    bool aTrigger;
    BoxSetup::Body aBody;
    bool bTrigger;
    BoxSetup::Body bBody;
    bool bodyOnParentOfA;  // A's body sits on a parent object instead of A itself
    bool reports;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class PairRule : public testing::TestWithParam<RuleCase> {};

// B is half a unit from A, so the two unit boxes overlap in every case and only the trigger and
// body setup decides the outcome. A reported pair is one contact but two log lines, one from each
// side.
TEST_P(PairRule, ReportsOnlyWithATriggerAndABody) {
    const RuleCase& c = GetParam();
    World w;
    Lines log;
    // When the body belongs on the parent, A gets none of its own, so a report can only come from
    // the parent's body.
    GameObject a = MakeBox(w, {"A", {0, 0, 0}, Vec3::One(), c.aTrigger, c.bodyOnParentOfA ? BoxSetup::None : c.aBody}, &log);
    if (c.bodyOnParentOfA) {
        GameObject parent = w.CreateObject("Parent");
        auto* rb = parent.AddComponent<Rigidbody>();
        rb->isKinematic = c.aBody == BoxSetup::Kinematic;
        // Gravity would otherwise pull the dynamic parent, and A with it, during the step.
        rb->useGravity = false;
        a.SetParent(parent);
    }
    MakeBox(w, {"B", {0.5f, 0, 0}, Vec3::One(), c.bTrigger, c.bBody}, &log);
    Steps(w, 1);
    EXPECT_EQ(w.Physics().ContactCount(), c.reports ? 1u : 0u);
    EXPECT_EQ(log.size(), c.reports ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairRule,
    testing::Values(
        RuleCase{"TwoStaticTriggers", true, BoxSetup::None, true, BoxSetup::None, false, false},
        RuleCase{"KinematicSolidIntoStaticTrigger", false, BoxSetup::Kinematic, true, BoxSetup::None, false, true},
        RuleCase{"KinematicTriggerOverStaticSolid", true, BoxSetup::Kinematic, false, BoxSetup::None, false, true},
        RuleCase{"SolidBodyOnSolidStatic", false, BoxSetup::Dynamic, false, BoxSetup::None, false, false},
        RuleCase{"TwoSolidBodies", false, BoxSetup::Kinematic, false, BoxSetup::Kinematic, false, false},
        RuleCase{"TwoTriggerBodies", true, BoxSetup::Kinematic, true, BoxSetup::Dynamic, false, true},
        RuleCase{"BodyOnParent", false, BoxSetup::Kinematic, true, BoxSetup::None, true, true},
        RuleCase{"DynamicBodyOnParent", true, BoxSetup::Dynamic, false, BoxSetup::None, true, true}),
    [](const testing::TestParamInfo<RuleCase>& i) { return i.param.name; });

TEST(MovedVolumes, PositionWritesAreTestedAtTheNextStep) {
    World w;
    Lines log;
    GameObject player = MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), false, BoxSetup::Kinematic}, &log);
    GameObject holder = w.CreateObject("Holder");
    holder.SetPosition({0, 0, 20});
    GameObject pickup = MakeBox(w, {"Pickup", {0, 0, 20}}, &log);
    pickup.SetParent(holder);
    Steps(w, 40);  // long enough for the pickup to count as still
    EXPECT_TRUE(log.empty());

    // This is a world position although the pickup hangs under a holder at z 20. It now spans z 0
    // to 1 and meets the player, which ends at 0.5.
    pickup.SetPosition({0, 0, 0.5f});
    EXPECT_TRUE(log.empty());
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player enter Pickup", "Pickup enter Player"}));

    Steps(w, 40);
    log.clear();
    // The holder moves by 20, so the pickup goes from z 0.5 to 20.5 without a write to its own
    // position. The 40 steps before let it settle again, so the parent's move alone must get it
    // retested.
    holder.SetPosition({0, 0, 40});  // the pickup moves with its parent
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player exit Pickup", "Pickup exit Player"}));

    log.clear();
    // Meeting the pickup at z 20.5 proves that it followed the holder there and did not just
    // vanish from the player's side.
    player.SetPosition({0, 0, 20.5f});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player enter Pickup", "Pickup enter Player"}));
}

TEST(MovedVolumes, ShapeChangesAreTestedAtTheNextStep) {
    World w;
    Lines log;
    GameObject player = MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    MakeBox(w, {"Gate", {0, 0, 6}}, &log);
    Steps(w, 30);
    auto* box = player.GetComponent<BoxCollider>();
    // The object stays at the origin; only the collider's offset changes, which puts the box
    // exactly over the gate.
    box->SetCenter({0, 0, 6});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player enter Gate", "Gate enter Player"}));
    EXPECT_EQ(box->Bounds().center, (Vec3{0, 0, 6}));

    log.clear();
    box->SetCenter({0, 0, 4.5f});
    box->SetSize({1, 1, 0.5f});  // now reaches z 4.75, short of the gate at 5.5
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player exit Gate", "Gate exit Player"}));
}

struct ShapeCase {
    const char* name;
    Vec3 spherePos;
    float radius;
    bool otherIsSphere;
    float boxYaw;  // degrees about y for the box
    bool overlaps;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ExactShapes : public testing::TestWithParam<ShapeCase> {};

// The ball is a kinematic trigger and the other shape a solid without a body at the origin, so the
// pair may report and the count depends on geometry alone.
TEST_P(ExactShapes, SpheresAreTestedExactly) {
    const ShapeCase& c = GetParam();
    World w;
    GameObject s = w.CreateObject("Ball");
    s.SetPosition(c.spherePos);
    s.AddComponent<SphereCollider>()->SetRadius(c.radius);
    s.GetComponent<SphereCollider>()->SetIsTrigger(true);
    s.AddComponent<Rigidbody>()->isKinematic = true;
    GameObject o = w.CreateObject("Other");
    o.SetRotation(Quat::Euler(0, c.boxYaw, 0));
    if (c.otherIsSphere) o.AddComponent<SphereCollider>(); else o.AddComponent<BoxCollider>();
    Steps(w, 1);
    EXPECT_EQ(w.Physics().ContactCount(), c.overlaps ? 1u : 0u);
}

// The cube's corner is 0.4 away on two axes, about 0.57 in all, beyond the radius of 0.5; its face
// is only 0.45 away. The diagonal balls are about 1.13 apart, against 0.7 for those that meet.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactShapes,
    testing::Values(
        // The boxes' corners overlap but the ball misses the cube's corner.
        ShapeCase{"BallMissesCubeCorner", {0.9f, 0.9f, 0}, 0.5f, false, 0, false},
        ShapeCase{"BallTouchesCubeFace", {0.95f, 0, 0}, 0.5f, false, 0, true},
        ShapeCase{"BallsMissDiagonally", {0.8f, 0.8f, 0}, 0.5f, true, 0, false},
        ShapeCase{"BallsMeet", {0.7f, 0.0f, 0}, 0.5f, true, 0, true},
        // A cube turned 45 degrees has a face 0.85 from (0.6, 0, 0.6): the ball misses it though
        // it overlaps the turned cube's world box. The cube's edge reaches 0.707 along x.
        ShapeCase{"BallMissesTurnedCube", {0.6f, 0, 0.6f}, 0.25f, false, 45, false},
        ShapeCase{"BallHitsTurnedCubeEdge", {0.9f, 0, 0}, 0.25f, false, 45, true}),
    [](const testing::TestParamInfo<ShapeCase>& i) { return i.param.name; });

TEST(Queries, OverlapFindsCollidersAtCurrentPosesInCreationOrder) {
    World w;
    // Created first but moved in last, so its place at the head of the results shows that creation
    // order counts, not arrival.
    GameObject far = MakeBox(w, {"Far", {0, 0, 50}, Vec3::One(), false});
    MakeBox(w, {"Trigger", {0, 0, 0.5f}});
    MakeBox(w, {"Solid", {0, 0, -0.5f}, Vec3::One(), false, BoxSetup::Kinematic});
    Steps(w, 1);
    far.SetPosition({0, 0, 0});  // no step yet: queries still see it where it is now

    auto names = [](const std::vector<Collider*>& cs) {
        Lines out;
        for (Collider* c : cs) out.push_back(c->gameObject().Name());
        return out;
    };
    EXPECT_EQ(names(w.Physics().OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f})), (Lines{"Far", "Trigger", "Solid"}));
    // The last argument set to false leaves triggers out.
    EXPECT_EQ(names(w.Physics().OverlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quat::Identity(), false)),
              (Lines{"Far", "Solid"}));
    // The sphere reaches down to z 0.9: inside the trigger, which ends at 1, but clear of Far,
    // which ends at 0.5.
    EXPECT_EQ(names(w.Physics().OverlapSphere({0, 0, 1.2f}, 0.3f)), (Lines{"Trigger"}));
    EXPECT_TRUE(w.Physics().OverlapSphere({3, 0, 0}, 1).empty());
}

}  // namespace
}  // namespace physics_test
