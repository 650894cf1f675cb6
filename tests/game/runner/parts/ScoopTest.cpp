// Scoops from a juice gate: slots, flavours, the particle tint, the refused last slot, the
// topping holder, and parts that are not cones.
#include <gtest/gtest.h>

#include "tests/game/runner/parts/GateKit.h"

namespace {

using namespace parts_test;
using HT = plat::HapticType;

TEST(ScoopTest, ScoopsFillTheSlotsInOrderWithTheirFlavours) {
    PartsScene s;
    GameConstants::scoreToAdd = 2;
    Part p = s.MakePart();
    const int flavours[] = {0, 5, 3, 1};
    for (int m : flavours) {
        p.body->once_gate = false;
        p.body->AddScoop(m);
        const eng::Color flavour = s.manager->donutMaterials[static_cast<std::size_t>(m)]->color;
        EXPECT_EQ(p.body->particleMain.startColor(), flavour);
    }
    EXPECT_EQ(p.body->scoopCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(p.slot(i).ActiveSelf());
        EXPECT_EQ(MaterialOf(p.slot(i)), MaterialName(flavours[i]));
    }
    EXPECT_EQ(p.body->scoopMat, (std::vector<int>{6, 11, 9, 7}));
    EXPECT_TRUE(p.body->donutLayer.hasBottomJuice);
    EXPECT_FALSE(p.body->donutLayer.hasMiddleJuice);
    EXPECT_EQ(p.body->m_price, 1 + 4);
    EXPECT_EQ(SnakeController::m_cash, 4 * (2 + 1));
    EXPECT_TRUE(p.body->juiceParticle->isPlaying());
}

// Five slots hold four scoops: the fifth only wakes the part's animator.
TEST(ScoopTest, FifthScoopIsRefusedAndWakesTheAnimator) {
    PartsScene s;
    Part p = s.MakePart();
    for (int i = 0; i < 4; ++i) p.body->AddScoop(i);
    EXPECT_FALSE(p.animator()->Enabled());
    const int price = p.body->m_price;
    const int cash = SnakeController::m_cash;
    const std::uint32_t effects = s.EffectsPlayed();
    p.body->once_gate = false;

    p.body->AddScoop(4);

    EXPECT_EQ(p.body->scoopCount, 4);
    EXPECT_FALSE(p.slot(4).ActiveSelf());
    EXPECT_TRUE(p.animator()->Enabled());
    EXPECT_EQ(p.body->m_price, price);
    EXPECT_EQ(SnakeController::m_cash, cash);
    EXPECT_EQ(p.body->scoopMat.size(), 4u);
    EXPECT_EQ(s.EffectsPlayed(), effects);
    EXPECT_TRUE(p.body->once_gate);
    EXPECT_EQ(p.body->toppings.Position(), p.slot(3).Position());
}

// The toppings ride on the highest scoop, at its size.
TEST(ScoopTest, ToppingHolderFollowsTheTopScoop) {
    PartsScene s;
    Part p = s.MakePart("Cone", true, {3, 0, 10});
    const eng::Vec3 start = p.body->toppings.Position();
    p.body->SetToppingTransform();  // no scoop: stays
    EXPECT_EQ(p.body->toppings.Position(), start);
    p.body->AddScoop(0);
    p.body->AddScoop(1);
    EXPECT_EQ(p.body->toppings.Position(), p.slot(1).Position());
    EXPECT_EQ(p.body->toppings.LocalScale(), p.slot(1).LocalScale());
}

// A scoop resets the part's squash to (1, 0.8, 1) and punches from there.
TEST(ScoopTest, ScoopPunchSettlesOnTheSquashedScale) {
    PartsScene s;
    Part p = s.MakePart();
    p.body->AddScoop(0);
    EXPECT_TRUE(s.Tweening(p.obj));
    s.Seconds(0.7f);
    EXPECT_FALSE(s.Tweening(p.obj));
    const eng::Vec3 scale = p.obj.LocalScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 0.8f, 1e-4f);
    EXPECT_NEAR(scale.z, 1.0f, 1e-4f);
}

// A scoop shows again the toppings the layer says the part has.
TEST(ScoopTest, ScoopShowsTheToppingsTheLayerHolds) {
    PartsScene s;
    Part p = s.MakePart();
    p.body->donutLayer.hasCream = true;
    p.body->donutLayer.hasCherry = true;
    p.body->AddScoop(0);
    EXPECT_TRUE(p.body->m_cream.ActiveSelf());
    EXPECT_TRUE(p.body->m_cherry.ActiveSelf());
    EXPECT_FALSE(p.body->m_chocoCream.ActiveSelf());
}

// A part that is not a cone never took the juice settings: it is slowed and buzzed, no more.
TEST(ScoopTest, PartThatIsNotAConeOnlySlowsAndBuzzes) {
    PartsScene s;
    Part p = s.MakePart("Donut");
    EXPECT_FALSE(p.body->particleMain);
    s.haptics.played.clear();
    p.body->AddScoop(2);
    EXPECT_EQ(s.movement->playerSpeed, 12.0f);
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::RigidImpact});
    EXPECT_EQ(p.body->scoopCount, 0);
    EXPECT_FALSE(p.body->once_gate);
    EXPECT_FALSE(p.slot(0).ActiveSelf());
    EXPECT_FALSE(p.body->juiceParticle->isPlaying());
}

// Every activation starts from the template's flags and refreshes the cone's toppings.
TEST(ScoopTest, ActivationStartsFromTheTemplateLayer) {
    PartsScene s;
    Part p = s.MakePart();
    EXPECT_EQ(p.body->Player.Get(), s.snake);
    EXPECT_FALSE(p.animator()->Enabled());
    p.body->AddScoop(0);
    p.body->AddCream();
    p.obj.SetActive(false);
    p.body->cherry = true;
    p.animator()->SetEnabled(true);
    p.obj.SetActive(true);
    EXPECT_FALSE(p.animator()->Enabled());
    EXPECT_FALSE(p.body->donutLayer.hasCream);
    EXPECT_FALSE(p.body->donutLayer.hasBottomJuice);
    EXPECT_TRUE(p.body->donutLayer.hasCherry);
    EXPECT_FALSE(p.body->m_cream.ActiveSelf());
    EXPECT_TRUE(p.body->m_cherry.ActiveSelf());
    EXPECT_EQ(p.body->m_cherry.LocalPosition(), (eng::Vec3{0, 0, 0.5f}));
}

}  // namespace
