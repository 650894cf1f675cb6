// Volumes and bodies hidden and shown again, as pooled objects are: the rest of the world moves
// and reports as if they had never been there, and the ones shown again come back whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// Bodies move one at a time, so a falling body that carries a falling child shows their order:
// when the parent moves first the child then lands on the floor, when the child moves first
// the parent then drags it into the floor.
struct Carried {
    GameObject parent, child;
};

Carried MakeCarried(World& w) {
    Carried c;
    c.parent = w.CreateObject("Carrier");
    c.parent.SetPosition({0, 0.5f, 0});
    c.parent.AddComponent<Rigidbody>();
    c.child = MakeBox(w, {"Carried", {0, 0.5f, 0}, Vec3::One(), false, BoxSetup::Dynamic});
    c.child.GetComponent<Rigidbody>()->useGravity = true;
    c.child.SetParent(c.parent);
    return c;
}

std::vector<GameObject> MakeIdleBodies(World& w, int n) {
    std::vector<GameObject> out;
    for (int i = 0; i < n; ++i) {
        GameObject o = w.CreateObject("Idle" + std::to_string(i));
        o.SetPosition({50.0f + static_cast<float>(i) * 3, 0, 0});
        o.AddComponent<Rigidbody>()->useGravity = false;
        out.push_back(o);
    }
    return out;
}

enum class Pooling { None, HideFirst, HideAll, HideAllAfterAStep, CycleManyTimes, HideAndShowAll, Destroy };

struct PoolCase {
    const char* name;
    Pooling pooling;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

// Returns the steps it ran on the way.
int ApplyPooling(World& w, Pooling pooling, std::vector<GameObject> idle) {
    switch (pooling) {
        case Pooling::None: break;
        case Pooling::HideFirst: idle[0].SetActive(false); break;
        case Pooling::HideAll:
            for (GameObject o : idle) o.SetActive(false);
            break;
        case Pooling::HideAllAfterAStep:
            Steps(w, 1);
            for (GameObject o : idle) o.SetActive(false);
            return 1;
        case Pooling::CycleManyTimes:  // many more hides than bodies before the next step
            for (int round = 0; round < 10; ++round)
                for (GameObject o : idle) {
                    o.SetActive(false);
                    o.SetActive(true);
                }
            idle[1].SetActive(false);
            break;
        case Pooling::HideAndShowAll:
            for (GameObject o : idle) o.SetActive(false);
            for (auto it = idle.rbegin(); it != idle.rend(); ++it) it->SetActive(true);
            break;
        case Pooling::Destroy: w.Destroy(idle[0]); break;
    }
    return 0;
}

class PooledBodies : public testing::TestWithParam<PoolCase> {};

TEST_P(PooledBodies, LeaveTheOthersMovingInTheirOrder) {
    constexpr int kSteps = 30;
    auto run = [](bool childFirst, bool withIdle, Pooling pooling) {
        World w;
        MakeBox(w, {"Floor", {0, -0.5f, 0}, {100, 1, 100}, false});
        std::vector<GameObject> idle;
        if (withIdle) idle = MakeIdleBodies(w, 4);  // registered before the carried pair
        Carried c = MakeCarried(w);
        if (childFirst) {  // enabled again, the parent's body comes after the child's
            c.parent.GetComponent<Rigidbody>()->SetEnabled(false);
            c.parent.GetComponent<Rigidbody>()->SetEnabled(true);
        }
        const int stepped = withIdle ? ApplyPooling(w, pooling, idle) : 0;
        Steps(w, kSteps - stepped);
        for (std::size_t i = 0; i < idle.size(); ++i) {
            auto* rb = idle[i] ? idle[i].GetComponent<Rigidbody>() : nullptr;
            EXPECT_EQ(rb && rb->IsSimulated(), idle[i] && idle[i].ActiveInHierarchy()) << "idle body " << i;
        }
        return std::pair{c.parent.Position().y, c.child.Position().y};
    };
    const auto parentFirst = run(false, false, Pooling::None);
    const auto childFirst = run(true, false, Pooling::None);
    ASSERT_NE(parentFirst.second, childFirst.second) << "the scene must show the order bodies move in";
    const auto pooled = run(false, true, GetParam().pooling);
    EXPECT_EQ(pooled.first, parentFirst.first);
    EXPECT_EQ(pooled.second, parentFirst.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, PooledBodies,
                         testing::Values(PoolCase{"NoneHidden", Pooling::None},
                                         PoolCase{"FirstHidden", Pooling::HideFirst},
                                         PoolCase{"AllHidden", Pooling::HideAll},
                                         PoolCase{"AllHiddenAfterAStep", Pooling::HideAllAfterAStep},
                                         PoolCase{"HiddenAndShownManyTimes", Pooling::CycleManyTimes},
                                         PoolCase{"AllHiddenAndShownInReverse", Pooling::HideAndShowAll},
                                         PoolCase{"FirstDestroyed", Pooling::Destroy}),
                         [](const testing::TestParamInfo<PoolCase>& i) { return i.param.name; });

// Triggers taken out and put back before the physics world has looked at them, in every order a
// pool may do it; each one enabled at the step reports its enter, none is lost or doubled.
enum class Churn { DisableEnable, DisableThenNew, ResizeDisableThenNew, ManyCycles };

struct ChurnCase {
    const char* name;
    Churn churn;
    Lines enters;
};

void PrintTo(const ChurnCase& c, std::ostream* os) { *os << c.name; }

class ChurnedTriggers : public testing::TestWithParam<ChurnCase> {};

TEST_P(ChurnedTriggers, ReportAtTheNextStep) {
    World w;
    Lines log;
    MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    GameObject a = MakeBox(w, {"A", {0, 0, 0.5f}}, &log);
    auto* box = a.GetComponent<BoxCollider>();
    const Churn churn = GetParam().churn;
    if (churn == Churn::ResizeDisableThenNew) {
        box->SetSize({0.2f, 0.2f, 0.2f});  // A no longer reaches the player once synced
        Steps(w, 1);
        box->SetSize(Vec3::One());  // queued again
    }
    log.clear();
    switch (churn) {
        case Churn::DisableEnable:
            box->SetEnabled(false);
            box->SetEnabled(true);
            break;
        case Churn::DisableThenNew:
        case Churn::ResizeDisableThenNew:
            box->SetEnabled(false);
            MakeBox(w, {"B", {0, 0, -0.5f}}, &log);  // takes A's place in the world
            break;
        case Churn::ManyCycles:
            for (int i = 0; i < 20; ++i) {
                a.SetActive(false);
                a.SetActive(true);
            }
            break;
    }
    Steps(w, 1);
    EXPECT_EQ(log, GetParam().enters);
    EXPECT_EQ(w.Physics().ColliderCount(), 2u);  // the player and the one enabled
    log.clear();
    Steps(w, 2);
    EXPECT_EQ(log, Lines{}) << "a pair reported twice";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChurnedTriggers,
    testing::Values(ChurnCase{"DisabledAndEnabled", Churn::DisableEnable, {"Player enter A", "A enter Player"}},
                    ChurnCase{"DisabledThenANewOne", Churn::DisableThenNew, {"Player enter B", "B enter Player"}},
                    ChurnCase{"ResizedDisabledThenANewOne", Churn::ResizeDisableThenNew,
                              {"Player enter B", "B enter Player"}},
                    ChurnCase{"HiddenAndShownManyTimes", Churn::ManyCycles, {"Player enter A", "A enter Player"}}),
    [](const testing::TestParamInfo<ChurnCase>& i) { return i.param.name; });

}  // namespace
}  // namespace physics_test
