// The better shape on the real rig: every live, active part of the stack is replaced by a
// fully dressed copy of the chosen template, in place.
#include "tests/game/scenario/RunScene.h"

namespace scenario {
namespace {

class BetterShape : public RunScene {};

TEST_F(BetterShape, LivePartsBecomeDressedCopiesAndInactiveOnesStay) {
    PlaceStartingStack(3);
    Load();
    ASSERT_EQ(StackSize(), 4);
    std::vector<eng::GameObject> before = snake->BodyParts;
    before[2].SetActive(false);  // one part out of play: it is left as it is
    const int templatePrice = rig.betterShapes[1].GetComponent<SnakeBody>()->m_price;
    const int cash = SnakeController::m_cash;

    snake->GetBetterShape(1);
    Steps(1);

    ASSERT_EQ(snake->BodyParts.size(), 4u);
    EXPECT_EQ(snake->BodyParts[2], before[2]);
    EXPECT_FALSE(before[2].ActiveSelf());
    for (std::size_t i : {0u, 1u, 3u}) {
        SCOPED_TRACE("part " + std::to_string(i));
        eng::GameObject copy = snake->BodyParts[i];
        ASSERT_TRUE(copy);
        EXPECT_FALSE(before[i]) << "the old part is destroyed";
        EXPECT_TRUE(copy.NameContains("Cone_Better1"));
        EXPECT_EQ(copy.Tag(), "Untagged");
        EXPECT_EQ(copy.Parent(), rig.bodyParts);
        auto* body = copy.GetComponent<SnakeBody>();
        EXPECT_TRUE(body->is_attached);
        EXPECT_EQ(body->m_price, templatePrice + 12) << "four scoops at 3 each";
        EXPECT_EQ(body->scoopCount, 4);
        for (int s = 0; s < 4; ++s) EXPECT_TRUE(body->m_scoops.Child(s).ActiveSelf()) << "scoop " << s;
        const DonutLayer& layer = body->donutLayer;
        EXPECT_TRUE(layer.hasCherry && layer.hasCream && layer.hasChocoCream && layer.hasSprinkles &&
                    layer.hasBiskut && layer.hasRoll);
        for (eng::GameObject topping : {body->m_cherry, body->m_cream, body->m_chocoCream, body->m_sprinkles,
                                        body->m_biskut, body->m_roll})
            EXPECT_TRUE(topping.ActiveSelf()) << topping.Name();
    }
    EXPECT_EQ(SnakeController::m_cash, cash) << "the copies take the old parts' places";
}

}  // namespace
}  // namespace scenario
