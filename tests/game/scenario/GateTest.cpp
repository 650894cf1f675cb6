// Topping gates met by a running stack: every kind, their prices, the popsicle layers and the
// once-per-passage rule.
#include "tests/game/scenario/RunScene.h"

#include <cctype>
#include <ostream>

#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "game/runner/TriggerJuice.h"

namespace scenario {
namespace {

using content::Chocolate;
using content::Strawberry;

// An object without a renderer yields a null material, so a comparison fails in the test instead
// of crashing.
eng::MaterialRef MaterialOf(eng::GameObject o) {
    auto* r = o.GetComponent<eng::MeshRenderer>();
    return r ? r->material() : nullptr;
}
// The same table serves two ranges: a scoop wears the entry at its flavour, while scoopMat stores
// flavour + 6, the entry a popsicle layer wears.
const eng::MaterialRef& Donut(int i) { return content::DonutMaterials()[static_cast<std::size_t>(i)]; }

class Gates : public RunScene {
protected:
    // A stack of `parts` cones, run through whatever the test laid out until z.
    void RunStack(int parts, float untilZ) {
        // The level's own first part is collected on load, so one part fewer is placed; parts must
        // be at least 1.
        PlaceStartingStack(parts - 1);
        LoadAndStart();
        ASSERT_EQ(StackSize(), parts);
        // Read after loading, when the prices of the collected parts are already in, so later
        // differences come from the gates alone.
        cashAtStart = SnakeController::m_cash;
        ASSERT_TRUE(RunUntilZ(untilZ));
        RunFor(0.5f);  // the tail clears the last gate
    }
    int cashAtStart = 0;
};

TEST_F(Gates, JuiceGatePutsItsScoopOnEveryConeAndMovesItsSpoon) {
    GameConstants::scoreToAdd = 2;
    eng::GameObject gate = Track().JuiceGate(10, Strawberry);
    RunStack(3, 12);
    for (int i = 0; i < 3; ++i) {
        SnakeBody* part = Part(i);
        EXPECT_EQ(part->scoopCount, 1) << i;
        EXPECT_TRUE(part->m_scoops.Child(0).ActiveSelf());
        EXPECT_EQ(MaterialOf(part->m_scoops.Child(0)), Donut(Strawberry));
        EXPECT_EQ(part->scoopMat, std::vector<int>{Strawberry + 6});
        EXPECT_EQ(part->m_price, 2);
        EXPECT_TRUE(part->donutLayer.hasBottomJuice);
        EXPECT_FALSE(part->once_gate) << "cleared on leaving the gate";
    }
    // Each cone earns scoreToAdd plus 1, here 3, so three cones bring 9. The part's price rises by
    // 1 only, from 1 to 2.
    EXPECT_EQ(SnakeController::m_cash, cashAtStart + 3 * (2 + 1));
    eng::GameObject copy = InLevel("JuiceGate");
    auto* juice = copy.GetComponent<TriggerJuice>();
    EXPECT_TRUE(juice->ScoopAnimator->GetBool("PutScoop"));
    EXPECT_EQ(juice->SpoonObject, copy.Child(1)) << "the copy's spoon, not the template's";
    EXPECT_NEAR(juice->SpoonObject.Position().y, 1.25f + 3, 1e-3) << "over the first scoop place";
    (void)gate;
}

// One row per topping. The member pointers let a single test body check a different flag and
// object for each row.
struct ToppingCase {
    int childIndex;
    const char* name;
    bool DonutLayer::*flag;
    eng::GameObject SnakeBody::*object;
    int earn;  // on top of scoreToAdd
};

// Shown in test lists and failures by what the case is, not by its bytes.
void PrintTo(const ToppingCase& c, std::ostream* os) { *os << c.name << " (gate child " << c.childIndex << ")"; }

class ToppingGates : public Gates, public ::testing::WithParamInterface<ToppingCase> {};

// The juice gate comes first because toppings need a scoop. Price goes 1, 2, 3 for every topping;
// only the cash earned differs.
TEST_P(ToppingGates, AfterAScoopEachToppingDressesThePartAndEarns) {
    const ToppingCase& c = GetParam();
    GameConstants::scoreToAdd = 1;
    auto track = Track();
    track.JuiceGate(10, Chocolate);
    track.ToppingGate(18, c.childIndex);
    RunStack(2, 20);
    for (int i = 0; i < 2; ++i) {
        SnakeBody* part = Part(i);
        EXPECT_TRUE(part->donutLayer.*c.flag) << c.name << " part " << i;
        EXPECT_TRUE((part->*c.object).ActiveSelf()) << c.name;
        EXPECT_EQ(part->m_price, 3) << c.name;
    }
    // For cream, two parts earn 2 each for the scoop and 3 each for the topping, 10 in all; for
    // sprinkles it is 4 + 4 = 8.
    EXPECT_EQ(SnakeController::m_cash, cashAtStart + 2 * (1 + 1) + 2 * (1 + c.earn)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryTopping, ToppingGates,
    ::testing::Values(ToppingCase{3, "cream", &DonutLayer::hasCream, &SnakeBody::m_cream, 2},
                      ToppingCase{4, "sprinkles", &DonutLayer::hasSprinkles, &SnakeBody::m_sprinkles, 1},
                      ToppingCase{5, "biscuit", &DonutLayer::hasBiskut, &SnakeBody::m_biskut, 2},
                      ToppingCase{6, "roll", &DonutLayer::hasRoll, &SnakeBody::m_roll, 1},
                      ToppingCase{7, "choco cream", &DonutLayer::hasChocoCream, &SnakeBody::m_chocoCream, 2},
                      ToppingCase{8, "cherry", &DonutLayer::hasCherry, &SnakeBody::m_cherry, 2}),
    [](const ::testing::TestParamInfo<ToppingCase>& p) {
        std::string name = p.param.name;
        // Test names may hold only letters, digits and underscores, so "choco cream" becomes
        // "choco_cream". The cast keeps isalnum defined for negative chars.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Gates, ToppingsNeedAScoopFirst) {
    auto track = Track();
    track.ToppingGate(10, 3);  // cream: punches and marks the passage, adds nothing
    track.ToppingGate(16, 7);  // chocolate cream: nothing at all
    RunStack(2, 18);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Part(i)->donutLayer.hasCream);
        EXPECT_FALSE(Part(i)->donutLayer.hasChocoCream);
        EXPECT_FALSE(Part(i)->m_cream.ActiveSelf());
        EXPECT_EQ(Part(i)->m_price, 1);
    }
    EXPECT_EQ(SnakeController::m_cash, cashAtStart);
}

TEST_F(Gates, GateWithAnUnknownChildIndexLeavesPartsAlone) {
    Track().JuiceGate(10, Strawberry);
    // Child 1 matches no topping, so the price of 2 and the single unit of cash both come from the
    // juice gate before it.
    Track().ToppingGate(16, 1);
    RunStack(1, 18);
    EXPECT_EQ(Part(0)->m_price, 2);
    EXPECT_EQ(SnakeController::m_cash, cashAtStart + 1);
}

TEST_F(Gates, APartInsideOneGateIgnoresAnOverlappingSecondGate) {
    auto track = Track();
    track.JuiceGate(10, Strawberry);
    // The centres are 0.6 apart, so the part enters the second volume while once_gate is still set
    // by the first, and the chocolate scoop is refused.
    track.JuiceGate(10.6f, Chocolate);  // the volumes (1 deep) overlap
    RunStack(1, 14);
    EXPECT_EQ(Part(0)->scoopCount, 1);
    EXPECT_EQ(Part(0)->scoopMat, std::vector<int>{Strawberry + 6});
}

TEST_F(Gates, AFifthScoopIsRefusedAndThePartWobbles) {
    auto track = Track();
    // Gates stand at 10, 15, 20, 25 and 30, far enough apart for the part to leave one before it
    // meets the next. Flavours 0 to 3 are stored as 6 to 9; the fifth adds neither a scoop nor to
    // the price, which ends at 1 + 4 = 5.
    for (int k = 0; k < 5; ++k) track.JuiceGate(10.0f + 5.0f * static_cast<float>(k), k);
    RunStack(1, 34);
    EXPECT_EQ(Part(0)->scoopCount, 4) << "the last of the five slots is never filled";
    EXPECT_EQ(Part(0)->scoopMat, (std::vector<int>{6, 7, 8, 9}));
    EXPECT_FALSE(Part(0)->m_scoops.Child(4).ActiveSelf());
    EXPECT_TRUE(snake->BodyParts[0].GetComponent<eng::Animator>()->Enabled());
    EXPECT_EQ(Part(0)->m_price, 5);
}

TEST_F(Gates, FreezeGateFreezesScoopedPartsForOne) {
    auto track = Track();
    track.JuiceGate(10, Strawberry);
    track.FreezeGate(18);
    RunStack(2, 20);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Part(i)->donutLayer.isFreeze);
        EXPECT_EQ(Part(i)->m_price, 3);
    }
    // Two scoops and two freezes at 1 each bring 4, in step with each part's price going from 1 to
    // 3.
    EXPECT_EQ(SnakeController::m_cash, cashAtStart + 2 * 1 + 2 * 1);
}

TEST_F(Gates, FanGateBlowsEveryPartOffTheStack) {
    Track().FanGate(10);
    RunStack(3, 12);
    EXPECT_EQ(StackSize(), 0);
    // Losing three parts priced 1 takes 3 off the cash, and with the stack empty the magnet's
    // centre is back at 6.
    EXPECT_EQ(SnakeController::m_cash, cashAtStart - 3);
    EXPECT_NEAR(MagnetBox()->Center().z, 6, 1e-4);
}

TEST_F(Gates, PackMachineIsAGateToo) {
    auto track = Track();
    track.JuiceGate(10, Strawberry);
    track.PackGate(18);
    RunStack(1, 20);
    EXPECT_TRUE(Part(0)->donutLayer.hasCream);
}

// Layer colours of a popsicle by its number of scoops. Five slots hold four scoops at most,
// so the fifth and sixth entries are written by hand.
class PopsicleLayers : public Gates, public ::testing::WithParamInterface<int> {};

TEST_P(PopsicleLayers, PopsicleGateColoursTheLayersByTheScoops) {
    const int n = GetParam();
    auto track = Track();
    const int viaGates = std::min(n, 4);
    for (int k = 0; k < viaGates; ++k) track.JuiceGate(10.0f + 5.0f * static_cast<float>(k), k);
    // Placed well past the last juice gate at 25, so every scoop is on before the part changes.
    // Unlike the toppings, this gate also works on a part with no scoop.
    track.ToppingGate(40, 9);
    PlaceStartingStack(0);
    LoadAndStart();
    // Done after loading, because the part is not in the stack before that. It only extends the
    // list; no fifth scoop is shown.
    for (int k = 4; k < n; ++k) Part(0)->scoopMat.push_back(k + 6);
    ASSERT_TRUE(RunUntilZ(42));

    SnakeBody* part = Part(0);
    ASSERT_EQ(static_cast<int>(part->scoopMat.size()), n);
    EXPECT_EQ(part->type, IceCreamType::Popsicle);
    EXPECT_TRUE(part->m_Popsicle.ActiveSelf());
    EXPECT_FALSE(part->m_Cone.ActiveSelf());
    EXPECT_FALSE(part->m_scoops.ActiveSelf());
    // Row is the scoop count, column the layer, value an index into scoopMat. With three scoops
    // the list is 6, 7, 8: layers 0 and 1 take 6, layer 2 takes 7, layers 3 and 4 take 8.
    static const int kLayerOf[6][5] = {{-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1},
                                       {0, 0, 1, 2, 2},      {0, 0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    for (int layer = 0; layer < 5; ++layer) {
        eng::MaterialRef expected;
        // No scoops means a fixed material, so row 0 with its -1 entries is never used as an
        // index. Six scoops have no row and take the last branch.
        if (n == 0) expected = Donut(2);
        else if (n <= 5) expected = Donut(part->scoopMat[static_cast<std::size_t>(kLayerOf[n][layer])]);
        else expected = Donut(content::Vanilla + 6);  // unchanged from the prefab
        EXPECT_EQ(MaterialOf(part->m_popStick.Child(layer)), expected) << n << " scoops, layer " << layer;
    }
}

// The range leaves out its end, so the counts run from 0 to 6.
INSTANTIATE_TEST_SUITE_P(ZeroToSixScoops, PopsicleLayers, ::testing::Range(0, 7));

}  // namespace
}  // namespace scenario
