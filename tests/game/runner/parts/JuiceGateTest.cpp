// The juice gate's spoon, and parts running through a row of gates in the physics world.
#include <gtest/gtest.h>

#include "tests/game/runner/parts/GateKit.h"

namespace {

using namespace parts_test;

// Heard right after the gate's own handler: notes where the spoon places of the entering
// part are at that moment (a scoop squashes the part, which moves them).
class SpoonPlaces : public eng::Cloneable<SpoonPlaces, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "SpoonPlaces";
    std::vector<eng::Vec3> atEntry;
    void OnTriggerEnter(eng::Collider& other) override {
        atEntry.clear();
        for (int i = 0; i < 3; ++i)
            atEntry.push_back(other.gameObject().Child(0).Child(i).Position() + eng::Vec3{0, 3, 0});
    }
};

struct JuiceRig {
    eng::GameObject gate;
    TriggerJuice* juice = nullptr;
    eng::GameObject spoon;
    eng::Animator* machine = nullptr;
    SpoonPlaces* places = nullptr;
};

JuiceRig MakeJuiceGate(PartsScene& s, int material, eng::Vec3 at = kAside) {
    JuiceRig r;
    r.gate = MakeGate(s, GateKind::Juice, material, at);
    r.juice = r.gate.GetComponent<TriggerJuice>();
    r.spoon = s.world.CreateObject("Spoon");
    r.spoon.SetPosition({0, 20, 0});
    r.machine = s.world.CreateObject("ScoopMachine").AddComponent<eng::Animator>();
    r.juice->SpoonObject = r.spoon;
    r.juice->ScoopAnimator = r.machine;
    r.places = r.gate.AddComponent<SpoonPlaces>();
    return r;
}

eng::Vec3 SpoonPlace(const Part& p, int slot) {
    return p.obj.Child(0).Child(slot).Position() + eng::Vec3{0, 3, 0};
}

// The part's contact runs first here, so the spoon goes over the slot this part received.
TEST(JuiceGateTest, SpoonGoesOverTheSlotTheServedPartReceived) {
    PartsScene s;
    JuiceRig r = MakeJuiceGate(s, 2);
    Part p = s.MakePart("Cone", true, {1, 0, 4});
    GiveScoops(p, 1);

    PartsScene::Touch(p, r.gate);
    EXPECT_EQ(r.juice->ChildIndex(), 1);
    r.juice->OnTriggerEnter(*p.collider());

    EXPECT_EQ(r.spoon.Position(), SpoonPlace(p, 1));
    EXPECT_TRUE(r.machine->GetBool("PutScoop"));
    EXPECT_EQ(p.body->scoopCount, 2);
}

// Only three places are marked: a part with three scoops still gets one, the spoon stays.
TEST(JuiceGateTest, SpoonStaysForAPartWithThreeScoops) {
    PartsScene s;
    JuiceRig r = MakeJuiceGate(s, 2);
    Part p = s.MakePart();
    GiveScoops(p, 3);
    PartsScene::Touch(p, r.gate);
    r.juice->OnTriggerEnter(*p.collider());
    EXPECT_EQ(p.body->scoopCount, 4);
    EXPECT_EQ(r.spoon.Position(), (eng::Vec3{0, 20, 0}));
    EXPECT_FALSE(r.machine->GetBool("PutScoop"));
}

TEST(JuiceGateTest, SpoonIgnoresPartsThatAreNotConesAndGatesWithoutAMachine) {
    PartsScene s;
    JuiceRig r = MakeJuiceGate(s, 2);
    Part donut = s.MakePart("Donut");
    r.juice->OnTriggerEnter(*donut.collider());
    EXPECT_EQ(r.spoon.Position(), (eng::Vec3{0, 20, 0}));

    r.juice->ScoopAnimator = nullptr;
    Part cone = s.MakePart();
    r.juice->OnTriggerEnter(*cone.collider());
    EXPECT_EQ(r.spoon.Position(), (eng::Vec3{0, 20, 0}));
    EXPECT_FALSE(r.machine->GetBool("PutScoop"));
}

// Runs the part along z through the volumes, one physics step per frame.
void RunAlongZ(PartsScene& s, const Part& p, float toZ, float perStep) {
    eng::GameObject obj = p.obj;
    while (obj && obj.Position().z < toZ) {
        const eng::Vec3 at = obj.Position();
        obj.SetPosition({at.x, at.y, at.z + perStep});
        s.Frames(1);
    }
}

// Each gate acts once per passage however many steps the part spends inside it, and
// leaving it opens the part to the next one.
TEST(JuiceGateTest, PartRunsThroughARowOfGates) {
    PartsScene s;
    GameConstants::scoreToAdd = 1;
    Part p = s.MakePart("Cone", true, {0, 0.5f, -2});
    const eng::Vec3 size{4, 2, 1};
    JuiceRig first = MakeJuiceGate(s, 0, {0, 0.5f, 3});
    first.gate.GetComponent<eng::BoxCollider>()->SetSize(size);
    JuiceRig second = MakeJuiceGate(s, 4, {0, 0.5f, 7});
    second.gate.GetComponent<eng::BoxCollider>()->SetSize(size);
    eng::GameObject cream = MakeGate(s, GateKind::Toppings, 3, {0, 0.5f, 11});
    cream.GetComponent<eng::BoxCollider>()->SetSize(size);

    RunAlongZ(s, p, 14, 0.2f);

    EXPECT_EQ(p.body->scoopCount, 2);
    EXPECT_EQ(MaterialOf(p.slot(0)), "m0");
    EXPECT_EQ(MaterialOf(p.slot(1)), "m4");
    EXPECT_TRUE(p.body->donutLayer.hasCream);
    EXPECT_EQ(p.body->m_price, 4);
    EXPECT_EQ(SnakeController::m_cash, 2 * 2 + 3);
    EXPECT_FALSE(p.body->once_gate);
    EXPECT_EQ(p.obj.Position().y, 0.0f);
    // The part is older than the gates, so its own contact ran first at each juice gate.
    ASSERT_EQ(first.places->atEntry.size(), 3u);
    ASSERT_EQ(second.places->atEntry.size(), 3u);
    EXPECT_EQ(first.spoon.Position(), first.places->atEntry[0]);
    EXPECT_EQ(second.spoon.Position(), second.places->atEntry[1]);
}

// A gate older than the part hears the contact first: its spoon shows over the slot the
// previous part received.
TEST(JuiceGateTest, OlderGateMovesTheSpoonBeforeServing) {
    PartsScene s;
    JuiceRig r = MakeJuiceGate(s, 1, {0, 0, 3});
    Part p = s.MakePart("Cone", true, {0, 0, 0});
    GiveScoops(p, 2);
    RunAlongZ(s, p, 3, 0.5f);
    EXPECT_EQ(p.body->scoopCount, 3);
    EXPECT_EQ(r.juice->ChildIndex(), 2);
    ASSERT_EQ(r.places->atEntry.size(), 3u);
    EXPECT_EQ(r.spoon.Position(), r.places->atEntry[0]);
}

// A fan gate in the physics world blows the part off; the part falls away from the stack.
TEST(JuiceGateTest, FanGateBlowsAPartOffInFlight) {
    PartsScene s;
    Part keep = s.MakePart("Cone", true, {3, 0, -20});
    Part p = s.MakePart("Cone", true, {0, 0, -1});
    MakeGate(s, GateKind::Fan, 0, {0, 0, 1});
    RunAlongZ(s, p, 1, 0.5f);
    EXPECT_FALSE(s.InStack(p.obj));
    EXPECT_TRUE(s.InStack(keep.obj));
    s.Seconds(0.3f);
    EXPECT_FALSE(p.obj);  // gone 0.2 s after it was blown off
}

}  // namespace
