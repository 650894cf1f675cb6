// Turning a cone into a popsicle, and the fully dressed part of the better shape.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/runner/parts/GateKit.h"

namespace {

using namespace parts_test;

// Checks how a cone turns into a popsicle: which scoop material each of its five layers gets,
// which objects show or hide, what it does to price and run cash, and how a chocolate topping
// carries over. The last test dresses a part with BetterItem and checks its slots, toppings and
// layer flags. The tests build a new scene and part, then call the body's methods directly instead
// of going through a gate contact.
struct LayerCase {
    int scoops;
    std::vector<std::string> layers;
};

// scoopMat holds 6, 7, 8, ... (the popsicle materials of flavours 0, 1, 2, ...).
TEST(PopsicleTest, LayersTakeTheScoopColoursByCount) {
    // Up to five scoops, the materials spread in order over the layers, with some repeated to fill
    // five: three scoops give 6, 6, 7, 8, 8. No scoops gives m2 throughout, and six take none of
    // the scoop materials.
    const std::vector<LayerCase> cases{
        {0, {"m2", "m2", "m2", "m2", "m2"}},
        {1, {"m6", "m6", "m6", "m6", "m6"}},
        {2, {"m6", "m6", "m6", "m7", "m7"}},
        {3, {"m6", "m6", "m7", "m8", "m8"}},
        {4, {"m6", "m6", "m7", "m8", "m9"}},
        {5, {"m6", "m7", "m8", "m9", "m10"}},
        {6, {"layer", "layer", "layer", "layer", "layer"}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scoops) + " scoops");
        PartsScene s;
        Part p = s.MakePart();
        // Fills scoopMat by hand because AddScoop refuses a fifth scoop, so the rows for five and
        // six could not be reached through it.
        for (int i = 0; i < c.scoops; ++i) p.body->scoopMat.push_back(6 + i);
        p.body->ConeToPopsicle();
        for (int l = 0; l < 5; ++l)
            EXPECT_EQ(MaterialOf(p.layer(l)), c.layers[static_cast<std::size_t>(l)]) << "layer " << l;
    }
}

TEST(PopsicleTest, ConeBecomesAPopsicleWithAFullSpinAndNoEarning) {
    PartsScene s;
    Part p = s.MakePart();
    GiveScoops(p, 2);
    const eng::Quat start = p.obj.Rotation();
    p.body->ConeToPopsicle();

    EXPECT_FALSE(p.body->IsCone());
    EXPECT_FALSE(p.body->m_scoops.ActiveSelf());
    EXPECT_FALSE(p.body->m_Cone.ActiveSelf());
    EXPECT_TRUE(p.body->m_Popsicle.ActiveSelf());
    EXPECT_TRUE(p.body->m_popStick.ActiveSelf());
    EXPECT_FALSE(p.body->m_chocoBar.ActiveSelf());
    // A new part is worth 1, and neither GiveScoops nor the conversion adds to that.
    EXPECT_EQ(p.body->m_price, 1);
    EXPECT_EQ(SnakeController::m_cash, 0);
    EXPECT_FALSE(p.body->once_gate);
    EXPECT_EQ(s.LastEffect(), s.freeze);

    s.Seconds(0.74f);  // half way through the spin it faces back
    // The absolute dot of two unit rotations is the cosine of half the angle between them, so
    // below 0.5 means more than 120 degrees from the start.
    EXPECT_LT(std::abs(p.obj.Rotation().Dot(start)), 0.5f);
    s.Seconds(0.9f);
    EXPECT_FALSE(s.Tweening(p.obj));
    // A full turn may end on the negated quaternion, which is the same rotation, so the sign is
    // dropped.
    EXPECT_GT(std::abs(p.obj.Rotation().Dot(start)), 0.9999f);
    EXPECT_NEAR(p.obj.LocalScale().x, 1.0f, 1e-4f);
}

TEST(PopsicleTest, ChocolateCreamCarriesOverAsTheCoating) {
    PartsScene s;
    Part p = s.MakePart();
    GiveScoops(p, 1);
    p.body->AddChocoCream();
    p.body->ConeToPopsicle();
    EXPECT_FALSE(p.body->m_popStick.ActiveSelf());
    EXPECT_TRUE(p.body->m_chocoBar.ActiveSelf());
    // Already coated: a chocolate gate now refuses it.
    const int price = p.body->m_price;
    p.body->AddChocoCream();
    EXPECT_EQ(p.body->m_price, price);
}

// The better part has four scoops in flavours 4, 3, 2, 1 and every topping.
TEST(PopsicleTest, BetterItemIsFullyDressedAndWorthTwelveMore) {
    PartsScene s;
    // Starts from a cash value other than zero so that both an addition and a reset would show.
    SnakeController::m_cash = 7;
    Part p = s.MakePart();
    p.body->BetterItem();

    EXPECT_EQ(p.body->scoopCount, 4);
    EXPECT_EQ(p.body->m_price, 13);
    EXPECT_EQ(SnakeController::m_cash, 7);
    // Unlike AddScoop, BetterItem fills the slots without recording popsicle materials.
    EXPECT_TRUE(p.body->scoopMat.empty());
    const char* flavours[] = {"m4", "m3", "m2", "m1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(p.slot(i).ActiveSelf());
        EXPECT_EQ(MaterialOf(p.slot(i)), flavours[i]);
    }
    EXPECT_FALSE(p.slot(4).ActiveSelf());
    for (eng::GameObject o : {p.body->m_sprinkles, p.body->m_chocoCream, p.body->m_biskut,
                              p.body->m_roll, p.body->m_cream, p.body->m_cherry})
        EXPECT_TRUE(o.ActiveSelf()) << o.Name();
    EXPECT_EQ(p.body->m_cherry.LocalPosition(), (eng::Vec3{0, 0, 1}));
    const DonutLayer& l = p.body->donutLayer;
    EXPECT_TRUE(l.hasCherry && l.hasCream && l.hasChocoCream && l.hasSprinkles && l.hasBiskut && l.hasRoll);
    // hasBottomJuice stays false although four slots are filled; AddScoop would have set it.
    EXPECT_FALSE(l.isFreeze || l.hasBottomJuice);
}

}  // namespace
