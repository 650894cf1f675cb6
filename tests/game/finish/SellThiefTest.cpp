// Selling at a sell point pays a part into the total cash at once; a thief snatches one part
// and takes its value from the run cash; a packed part passes thieves.
#include "tests/game/finish/FinishScene.h"

#include "content/prefabs/SellPrefabs.h"
#include "content/prefabs/ThiefPrefabs.h"
#include "engine/physics/Rigidbody.h"

namespace finish {
namespace {

// Puts real sell points and thieves in the way of the stack and checks who owns each part and what
// the cash becomes. Objects are placed before the load, because the run uses a copy of the level
// template, while prices are set after it, since SetPrices writes to the parts of the loaded
// stack. Where parts leave the stack during a run, their handles are copied beforehand so they can
// still be checked afterwards.
class SellAndThieves : public FinishScene {};

TEST_F(SellAndThieves, EveryPartThroughTheSellPointIsPaidIntoTheTotalAtOnce) {
    PlaceStartingStack(2);
    content::BuildSellPoint(world, levelTemplate, {0, 0, 14});
    LoadAndStart();
    // The stack holds the starting part and the two placed ones, front first. SetPrices also puts
    // a base of 1 in the run cash, so it begins at 1 + 1 + 2 + 5 = 9.
    SetPrices({1, 2, 5});
    const std::vector<eng::GameObject> parts = snake->BodyParts;
    const int total = GameConstants::Instance().totalCash;
    const int cash = SnakeController::m_cash;
    int paid = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The part's sale and the total's credit happen in the same step.
        ASSERT_TRUE(RunUntil([&] { return StackSize() == 2 - k; }, 3));
        // The running sum is 1, 3, then 8. The stored total and the run cash must both rise by it,
        // so the run cash reads 10, 12 and 17.
        paid += std::vector<int>{1, 2, 5}[static_cast<std::size_t>(k)];
        EXPECT_EQ(GameConstants::Instance().totalCash, total + paid);
        EXPECT_EQ(SnakeController::m_cash, cash + paid);
        eng::GameObject part = parts[static_cast<std::size_t>(k)];
        EXPECT_FALSE(part.Parent()) << "detached from the stack";
        EXPECT_EQ(part.Tag(), "Untagged");
        EXPECT_FALSE(part.GetComponent<SnakeBody>()->is_attached);
        auto* rb = part.GetComponent<eng::Rigidbody>();
        EXPECT_FALSE(rb->isKinematic);
        EXPECT_FALSE(rb->useGravity);
        EXPECT_GT(rb->velocity.x, 1.0f) << "pushed off towards the stall's side";
    }
    EXPECT_GT(Shake()->shakeMagnitude, 0.0f) << "a little shake";
    eng::GameObject last = parts.back();
    // The last part is sold last, so its wait starts here, and 2.1 s leaves a little room past the
    // two seconds. A handle tests false once its object is destroyed.
    RunFor(2.1f);
    EXPECT_FALSE(last) << "gone two seconds after the sale";
}

TEST_F(SellAndThieves, AThiefSnatchesOnePartIntoItsOwnHand) {
    PlaceStartingStack(2);
    content::BuildThief(world, levelTemplate, {0, 0, 14});
    content::BuildThief(world, levelTemplate, {0, 0, 40});
    LoadAndStart();
    SetPrices({2, 3, 4});
    const std::vector<eng::GameObject> parts = snake->BodyParts;
    // The checks rely on track order: index 0 is the thief at z 14, index 1 the one at z 40.
    const std::vector<eng::GameObject> thieves = Copies("Thief");
    const int cash = SnakeController::m_cash;
    ASSERT_TRUE(RunUntil([&] { return StackSize() == 2; }, 3));
    eng::GameObject stolen = parts[0];
    EXPECT_EQ(stolen.Parent(), thieves[0].Child(1)) << "the thief's own hand";
    EXPECT_NEAR(eng::Distance(stolen.Position(), thieves[0].Child(1).Position()), 0, 1e-4);
    // The run cash starts at 1 + 2 + 3 + 4 = 10, so losing the front part leaves 8 and the second
    // theft leaves 5.
    EXPECT_EQ(SnakeController::m_cash, cash - 2);
    EXPECT_TRUE(AnimatorOf(thieves[0])->GetBool("Eat"));
    EXPECT_EQ(thieves[0].Tag(), "Untagged") << "one part per thief";
    ASSERT_TRUE(RunUntilZ(30));
    EXPECT_EQ(StackSize(), 2) << "the rest passed the first thief";
    ASSERT_TRUE(RunUntil([&] { return StackSize() == 1; }, 3));
    EXPECT_EQ(snake->BodyParts[0].Parent(), snake->m_BodyParts);
    EXPECT_NE(parts[1].Parent(), thieves[0].Child(1));
    EXPECT_EQ(parts[1].Parent(), thieves[1].Child(1)) << "the second thief uses its own hand";
    EXPECT_EQ(SnakeController::m_cash, cash - 2 - 3);
}

// A part no longer listed in the stack is still snatched, and its value still taken.
TEST_F(SellAndThieves, AThiefStillTakesAPartThatLeftTheStack) {
    content::BuildThief(world, levelTemplate, {-3, 0, 40});
    // Thief and cone stand six units apart and the run is not started, so the theft comes from the
    // direct GrabDonut call below.
    Track().Cone({3, 0, 40});
    Load();
    eng::GameObject thief = AllInLevel("Thief")[0];
    eng::GameObject loose = InLevel("Cone");
    loose.GetComponent<SnakeBody>()->m_price = 4;
    SnakeController::m_cash = 10;
    const int cash = SnakeController::m_cash;
    const std::size_t listed = snake->BodyParts.size();
    snake->GrabDonut(loose, thief);
    EXPECT_EQ(snake->BodyParts.size(), listed);
    EXPECT_EQ(loose.Parent(), thief.FindChild("ThiefHand"));
    EXPECT_EQ(SnakeController::m_cash, cash - 4);
    EXPECT_EQ(CashText(), "$" + std::to_string(cash - 4));
}

// The box keeps a packed part whole: a thief that only finds packed parts keeps waiting.
TEST_F(SellAndThieves, PackedPartsPassThieves) {
    // This cone joins behind the bare starting part, so the first thief has something to take and
    // the second meets just the packed one.
    Track().PackedCone({0, 0, 0.2f});
    content::BuildThief(world, levelTemplate, {0, 0, 14});
    content::BuildThief(world, levelTemplate, {0, 0, 30});
    LoadAndStart();
    ASSERT_EQ(StackSize(), 2);
    eng::GameObject packed = PackedPart();
    ASSERT_TRUE(packed);
    const std::vector<eng::GameObject> thieves = Copies("Thief");
    ASSERT_TRUE(RunUntilZ(40));
    EXPECT_EQ(thieves[0].Tag(), "Untagged") << "the bare starting part was taken";
    EXPECT_EQ(StackSize(), 1);
    EXPECT_EQ(snake->BodyParts[0], packed);
    EXPECT_EQ(thieves[1].Tag(), "Thief") << "the packed part passed";
    EXPECT_FALSE(AnimatorOf(thieves[1])->GetBool("Eat"));
}

}  // namespace
}  // namespace finish
