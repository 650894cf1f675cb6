// The bar: the stack rides on stands along the bar's path, every second coin lights another
// stand, and at the bar's end the stack comes back into the hand. The ending gate opens while
// the player is inside.
#include "tests/game/finish/FinishScene.h"

#include "content/prefabs/BarPrefabs.h"

namespace finish {
namespace {

// Runs the player onto a bar, or through an ending gate, and checks the state on the way and after
// it. Each test adds its pieces to the level template before LoadAndStart, then steps the world
// until a flag such as onBar changes. The helpers read the stands straight from the scene, so the
// tests can hold what is visible against the controller's own count.
class Bar : public FinishScene {
protected:
    eng::GameObject Stand(int i) const { return snake->pathCones.Child(i); }
    // Both checks matter: a stand can be active and travel along while its first child, the lit
    // part, is hidden.
    bool Lit(int i) const { return Stand(i).ActiveSelf() && Stand(i).Child(0).ActiveSelf(); }
    int LitCount() const {
        int n = 0;
        for (int i = 0; i < snake->pathCones.ChildCount(); ++i) n += Lit(i) ? 1 : 0;
        return n;
    }
};

TEST_F(Bar, FivePartsLightThreeStandsAndTheCameraFollowsTheFourth) {
    // Four placed parts and the one the player starts with make five. Even indexes 0, 2 and 4
    // light one stand each, hence a count of 3.
    PlaceStartingStack(4);
    content::BuildBar(world, levelTemplate, {0, 0, 12}, 40, 0);
    LoadAndStart();
    ASSERT_EQ(StackSize(), 5);
    ASSERT_TRUE(RunUntil([&] { return GameConstants::onBar; }, 3));
    EXPECT_EQ(snake->count, 3);
    EXPECT_TRUE(Lit(0) && Lit(1) && Lit(2));
    EXPECT_FALSE(Stand(3).Child(0).ActiveSelf());
    // The count doubles as the index of the next stand to light, so the camera aims at a child
    // that is still hidden.
    EXPECT_EQ(Follow()->targets[0], Stand(3).Child(0));
    EXPECT_FALSE(snake->handParent.ActiveSelf());
    EXPECT_FALSE(snake->m_BodyParts.ActiveSelf());
    for (eng::GameObject p : snake->BodyParts) EXPECT_FALSE(p.Child(0).ActiveSelf());
    // After 1.9 seconds all the stands must be out, and the lit count must not have grown with
    // them.
    RunFor(0.2f * 9 + 0.1f);
    for (int i = 0; i < snake->pathCones.ChildCount(); ++i) EXPECT_TRUE(Stand(i).ActiveSelf()) << i;
    EXPECT_EQ(LitCount(), 3) << "the others travel empty";
}

TEST_F(Bar, EverySecondCoinLightsAStandAndTheStackComesBackAtTheEnd) {
    PlaceStartingStack(0);
    content::BuildBar(world, levelTemplate, {0, 0, 12}, 40, 4);
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return GameConstants::onBar; }, 3));
    EXPECT_EQ(snake->count, 1);
    const int cash = SnakeController::m_cash;
    std::vector<int> litAfterCoin;
    int coins = 0;
    // The condition runs on each step and records the count when the coin total rises. Two coins
    // taken within one step would leave a single entry, and the list below would come out short.
    ASSERT_TRUE(RunUntil([&] {
        if (GameConstants::addBarCone > coins) {
            coins = GameConstants::addBarCone;
            litAfterCoin.push_back(snake->count);
            EXPECT_EQ(Follow()->targets[0], Stand(snake->count).Child(0)) << coins;
        }
        return !GameConstants::onBar;
    }, 10));
    // The lone starting part lights one stand. Coin 1 changes nothing, coin 2 makes it two, coin 3
    // changes nothing and coin 4 makes it three.
    EXPECT_EQ(litAfterCoin, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(SnakeController::m_cash, cash + 4) << "each coin joins the stack";
    EXPECT_EQ(StackSize(), 5);
    EXPECT_TRUE(snake->handParent.ActiveSelf());
    EXPECT_TRUE(snake->m_BodyParts.ActiveSelf());
    for (eng::GameObject p : snake->BodyParts) EXPECT_TRUE(p.Child(0).ActiveSelf());
    // The camera goes back from the stands to the player, with its distance and offset set again.
    EXPECT_EQ(Follow()->targets[0], rig.player.Child(0));
    EXPECT_FLOAT_EQ(Follow()->minDistance, 6);
    EXPECT_EQ(Follow()->generalOffset, (eng::Vec3{0, 11, -9}));
    // The stands are hidden from the first on, one for each even index of the five parts.
    EXPECT_FALSE(Stand(0).ActiveSelf());
    EXPECT_FALSE(Stand(1).ActiveSelf());
    EXPECT_FALSE(Stand(2).ActiveSelf());
    // Indexes 0, 2 and 4 hide stands 0 to 2, so stand 3 is the first one left showing.
    EXPECT_TRUE(Stand(3).ActiveSelf());
    // The bar starts at z 12 and is 40 long, so it ends at 52; two units of slack are allowed.
    EXPECT_GT(rig.player.Position().z, 12 + 40 - 2) << "put down at the bar's end";
}

TEST_F(Bar, ASecondPartFindsTheBarTaken) {
    PlaceStartingStack(2);
    content::BuildBar(world, levelTemplate, {0, 0, 12}, 40, 0);
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return GameConstants::onBar; }, 3));
    EXPECT_EQ(snake->count, 2) << "one transfer: parts 2 and 0 lit one stand each";
    // The entry loses its tag once used, which is how the test sees that the bar is taken.
    EXPECT_EQ(AllInLevel("BarEntry")[0].Tag(), "Untagged");
}

TEST_F(Bar, TheEndingGateIsOpenWhileThePlayerIsInside) {
    content::BuildEndingGate(world, levelTemplate, {0, 0, 12});
    LoadAndStart();
    eng::Animator* gate = AnimatorOf(AllInLevel("EndingGate")[0]);
    RunFor(0.1f);
    // Checked before the player arrives, so that the wait below sees a real change from shut to
    // open.
    EXPECT_FALSE(gate->GetBool("OpenGate"));
    ASSERT_TRUE(RunUntil([&] { return gate->GetBool("OpenGate"); }, 3));
    // With the offset of 3, the player must be between z 7.5 and 9.5 when the gate at 12 opens.
    EXPECT_NEAR(rig.player.Position().z + 3, 11.5f, 1.0f) << "opens as the player comes in";
    ASSERT_TRUE(RunUntil([&] { return !gate->GetBool("OpenGate"); }, 3));
    EXPECT_GT(rig.player.Position().z, 12.5f) << "closes once it has passed";
}

}  // namespace
}  // namespace finish
