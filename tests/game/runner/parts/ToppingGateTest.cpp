// Every gate kind and topping through a part's gate contact: prices, run cash, once_gate,
// what shows, the slow-down and the haptics, with and without scoops.
#include <gtest/gtest.h>

#include "tests/game/runner/parts/GateKit.h"

namespace {

using namespace parts_test;
using HT = plat::HapticType;
using Shown = eng::GameObject SnakeBody::*;
using Flag = bool DonutLayer::*;

constexpr int kScore = 5;  // GameConstants::scoreToAdd during these tests

struct GateCase {
    const char* name;
    GateKind kind;
    int value;
    int priceDelta;
    int cashDelta;
    bool onceGate;
    bool slows;
    bool sound;  // the topping sound plays
    std::vector<HT> haptics;
    Shown shown;  // an object the gate shows, or none
    Flag flag;    // the layer flag it sets, or none
};

// A cone with one scoop passes one gate.
const std::vector<GateCase>& OneScoopCases() {
    static const std::vector<GateCase> cases{
        {"cream", GateKind::Toppings, 3, 1, kScore + 2, true, true, true,
         {HT::RigidImpact}, &SnakeBody::m_cream, &DonutLayer::hasCream},
        {"sprinkles", GateKind::Toppings, 4, 1, kScore + 1, true, true, true,
         {HT::RigidImpact}, &SnakeBody::m_sprinkles, &DonutLayer::hasSprinkles},
        {"biscuit", GateKind::Toppings, 5, 1, kScore + 2, true, true, true,
         {HT::RigidImpact}, &SnakeBody::m_biskut, &DonutLayer::hasBiskut},
        {"roll", GateKind::Toppings, 6, 1, kScore + 1, true, true, true,
         {HT::RigidImpact}, &SnakeBody::m_roll, &DonutLayer::hasRoll},
        {"choco cream", GateKind::Toppings, 7, 1, kScore + 2, true, true, true,
         {HT::RigidImpact}, &SnakeBody::m_chocoCream, &DonutLayer::hasChocoCream},
        {"cherry", GateKind::Toppings, 8, 1, kScore + 2, true, false, true,
         {HT::RigidImpact, HT::RigidImpact}, &SnakeBody::m_cherry, &DonutLayer::hasCherry},
        {"popsicle", GateKind::Toppings, 9, 0, 0, false, false, true,
         {HT::RigidImpact}, &SnakeBody::m_Popsicle, nullptr},
        {"unset topping gate", GateKind::Toppings, 1, 0, 0, false, false, false,
         {}, nullptr, nullptr},
        {"topping index past the table", GateKind::Toppings, 10, 0, 0, false, false, false,
         {}, nullptr, nullptr},
        {"juice", GateKind::Juice, 3, 1, kScore + 1, true, true, true,
         {HT::RigidImpact}, nullptr, &DonutLayer::hasBottomJuice},
        {"freeze", GateKind::Freeze, 0, 1, 1, true, true, true,
         {HT::Warning}, nullptr, &DonutLayer::isFreeze},
    };
    return cases;
}

TEST(ToppingGateTest, EachGateDressesAPartWithAScoop) {
    for (const GateCase& c : OneScoopCases()) {
        SCOPED_TRACE(c.name);
        PartsScene s;
        GameConstants::scoreToAdd = kScore;
        Part p = s.MakePart();
        GiveScoops(p, 1);
        eng::GameObject gate = MakeGate(s, c.kind, c.value);
        const int price = p.body->m_price;
        const int cash = SnakeController::m_cash;
        const std::string gateTag = gate.Tag();
        const std::uint32_t effects = s.EffectsPlayed();
        s.haptics.played.clear();

        PartsScene::Touch(p, gate);

        EXPECT_EQ(p.body->m_price - price, c.priceDelta);
        EXPECT_EQ(SnakeController::m_cash - cash, c.cashDelta);
        EXPECT_EQ(p.body->once_gate, c.onceGate);
        EXPECT_EQ(s.movement->playerSpeed, c.slows ? 12.0f : 30.0f);
        EXPECT_EQ(s.haptics.played, c.haptics);
        EXPECT_EQ(s.EffectsPlayed() - effects, c.sound ? 1u : 0u);
        if (c.priceDelta > 0 || c.shown) {
            EXPECT_TRUE(s.Tweening(p.obj));  // the punch, or the freeze's shake
        }
        if (c.sound) {
            EXPECT_EQ(s.LastEffect(), s.freeze);
        }
        if (c.shown) {
            EXPECT_TRUE((p.body->*c.shown).ActiveSelf());
        }
        if (c.flag) {
            EXPECT_TRUE(p.body->donutLayer.*c.flag);
        }
        if (!c.shown && !c.flag && c.kind == GateKind::Toppings) {
            EXPECT_EQ(p.body->donutLayer, DonutLayer());
            EXPECT_FALSE(s.Tweening(p.obj));
        }
        EXPECT_EQ(gate.Tag(), gateTag);  // a gate serves every part that passes
    }
}

TEST(ToppingGateTest, JuiceGateFillsTheNextSlotWithItsFlavour) {
    PartsScene s;
    Part p = s.MakePart();
    GiveScoops(p, 1);
    PartsScene::Touch(p, MakeGate(s, GateKind::Juice, 3));
    EXPECT_EQ(p.body->scoopCount, 2);
    EXPECT_TRUE(p.slot(1).ActiveSelf());
    EXPECT_EQ(MaterialOf(p.slot(1)), "m3");
    EXPECT_EQ(p.body->scoopMat.back(), 9);
}

TEST(ToppingGateTest, FanGateBlowsThePartOffTheStackAndLeavesOnceGate) {
    PartsScene s;
    Part keep = s.MakePart();
    Part blown = s.MakePart();
    blown.body->m_price = 4;
    SnakeController::m_cash = 10;
    s.haptics.played.clear();

    PartsScene::Touch(blown, MakeGate(s, GateKind::Fan));

    EXPECT_FALSE(s.InStack(blown.obj));
    EXPECT_TRUE(s.InStack(keep.obj));
    EXPECT_EQ(SnakeController::m_cash, 6);
    EXPECT_FALSE(blown.body->once_gate);
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::MediumImpact});
}

struct BareCase {
    const char* name;
    GateKind kind;
    int value;
    bool actsAnyway;  // punches and sets once_gate without adding anything
};

// Toppings need a scoop to sit on; cream and cherry still answer the gate.
TEST(ToppingGateTest, ToppingsOnAPartWithoutScoopsAddNothing) {
    const std::vector<BareCase> cases{
        {"cream", GateKind::Toppings, 3, true},     {"cherry", GateKind::Toppings, 8, true},
        {"sprinkles", GateKind::Toppings, 4, false}, {"biscuit", GateKind::Toppings, 5, false},
        {"roll", GateKind::Toppings, 6, false},      {"choco cream", GateKind::Toppings, 7, false},
        {"freeze", GateKind::Freeze, 0, false},
    };
    for (const BareCase& c : cases) {
        SCOPED_TRACE(c.name);
        PartsScene s;
        GameConstants::scoreToAdd = kScore;
        Part p = s.MakePart();
        s.haptics.played.clear();

        PartsScene::Touch(p, MakeGate(s, c.kind, c.value));

        EXPECT_EQ(p.body->m_price, 1);
        EXPECT_EQ(SnakeController::m_cash, 0);
        EXPECT_EQ(p.body->donutLayer, DonutLayer());
        EXPECT_EQ(s.movement->playerSpeed, 30.0f);
        EXPECT_EQ(p.body->once_gate, c.actsAnyway);
        EXPECT_EQ(s.Tweening(p.obj), c.actsAnyway);
        EXPECT_EQ(s.haptics.played.size(), c.actsAnyway ? 1u : 0u);
        for (Shown o : {&SnakeBody::m_cream, &SnakeBody::m_cherry, &SnakeBody::m_sprinkles,
                        &SnakeBody::m_biskut, &SnakeBody::m_roll, &SnakeBody::m_chocoCream})
            EXPECT_FALSE((p.body->*o).ActiveSelf());
    }
}

// A gate acts once per passage; leaving it puts the part back on the track and opens it
// to the next gate, where a topping it already has is refused.
TEST(ToppingGateTest, OnceGateHoldsUntilThePartLeavesAGate) {
    PartsScene s;
    GameConstants::scoreToAdd = kScore;
    Part p = s.MakePart();
    GiveScoops(p, 1);
    eng::GameObject cream = MakeGate(s, GateKind::Toppings, 3);
    eng::GameObject cherry = MakeGate(s, GateKind::Toppings, 8);

    PartsScene::Touch(p, cream);
    PartsScene::Touch(p, cherry);  // still inside the cream gate
    EXPECT_FALSE(p.body->donutLayer.hasCherry);
    EXPECT_EQ(p.body->m_price, 2);

    p.obj.SetPosition({2, 1.5f, 7});
    PartsScene::Leave(p, cream);
    EXPECT_FALSE(p.body->once_gate);
    EXPECT_EQ(p.obj.Position(), (eng::Vec3{2, 0, 7}));

    PartsScene::Touch(p, cream);  // a second cream gate: refused, but still answered
    EXPECT_EQ(p.body->m_price, 2);
    EXPECT_EQ(SnakeController::m_cash, kScore + 2);
    EXPECT_TRUE(p.body->once_gate);
}

TEST(ToppingGateTest, LeavingAVolumeThatIsNoGateKeepsOnceGate) {
    PartsScene s;
    Part p = s.MakePart();
    p.body->once_gate = true;
    p.obj.SetPosition({0, 2, 0});
    PartsScene::Leave(p, s.MakeVolume("Drop", "Drop"));
    EXPECT_TRUE(p.body->once_gate);
    EXPECT_EQ(p.obj.Position().y, 2.0f);
}

// A "Pack" volume counts as a gate; a tag merely containing "Pack" does not.
TEST(ToppingGateTest, PackTagIsAGateOnlyWhenExact) {
    PartsScene s;
    Part p = s.MakePart();
    GiveScoops(p, 1);
    PartsScene::Touch(p, MakeGate(s, GateKind::Toppings, 3, kAside, "Packing"));
    EXPECT_FALSE(p.body->donutLayer.hasCream);
    PartsScene::Touch(p, MakeGate(s, GateKind::Toppings, 3, kAside, "Pack"));
    EXPECT_TRUE(p.body->donutLayer.hasCream);
}

struct PopsicleDressing {
    const char* name;
    int childIndex;
    Shown bar;
    Flag flag;
};

// A popsicle shows the bar version of a dressing and does not remember it on its layer.
TEST(ToppingGateTest, PopsicleShowsBarDressingsWithoutSettingTheFlag) {
    const std::vector<PopsicleDressing> cases{
        {"choco cream", 7, &SnakeBody::m_chocoBar, &DonutLayer::hasChocoCream},
        {"biscuit", 5, &SnakeBody::m_biskutBar, &DonutLayer::hasBiskut},
        {"roll", 6, &SnakeBody::m_rollBar, &DonutLayer::hasRoll},
        {"sprinkles", 4, &SnakeBody::m_sprinklesBar, &DonutLayer::hasSprinkles},
    };
    for (const PopsicleDressing& c : cases) {
        SCOPED_TRACE(c.name);
        PartsScene s;
        Part p = s.MakePart();
        GiveScoops(p, 1);
        p.body->ConeToPopsicle();
        const int price = p.body->m_price;

        PartsScene::Touch(p, MakeGate(s, GateKind::Toppings, c.childIndex));

        EXPECT_TRUE((p.body->*c.bar).ActiveSelf());
        EXPECT_FALSE(p.body->donutLayer.*c.flag);
        EXPECT_EQ(p.body->m_price, price + 1);
        EXPECT_EQ(p.body->m_popStick.ActiveSelf(), c.childIndex != 7);
    }
}

// Cream and cherry are the same objects on both kinds and set their flags on both.
TEST(ToppingGateTest, CreamAndCherryOnAPopsicleSetTheirFlags) {
    PartsScene s;
    Part p = s.MakePart();
    GiveScoops(p, 1);
    p.body->ConeToPopsicle();
    p.body->AddCream();
    p.body->AddCherry();
    EXPECT_TRUE(p.body->m_cream.ActiveSelf());
    EXPECT_TRUE(p.body->m_cherry.ActiveSelf());
    EXPECT_TRUE(p.body->donutLayer.hasCream);
    EXPECT_TRUE(p.body->donutLayer.hasCherry);
}

// Cream moves the cherry up to sit on it.
TEST(ToppingGateTest, CreamLiftsTheCherry) {
    PartsScene s;
    Part p = s.MakePart();
    EXPECT_EQ(p.body->m_cherry.LocalPosition(), (eng::Vec3{0, 0, 0.5f}));
    GiveScoops(p, 1);
    p.body->AddCream();
    EXPECT_EQ(p.body->m_cherry.LocalPosition(), (eng::Vec3{0, 0, 1}));
}

}  // namespace
