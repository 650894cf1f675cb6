// Collecting loose parts and cash on the track, by the player's own volume and by the part
// in its hand.
#include "tests/game/scenario/RunScene.h"

#include "engine/ui/Text.h"
#include "game/runner/PickupMovement.h"

namespace scenario {
namespace {

class Collection : public RunScene {};

TEST_F(Collection, StartingPartIsCollectedLikeAnyLoosePartOnLoad) {
    Load();
    ASSERT_EQ(StackSize(), 1);
    eng::GameObject first = snake->BodyParts[0];
    EXPECT_TRUE(first.NameContains("Dounut_"));
    EXPECT_TRUE(first.NameContains("Cone"));
    EXPECT_EQ(first.Parent(), rig.bodyParts);
    EXPECT_EQ(first.Tag(), "Untagged");
    EXPECT_TRUE(Part(0)->is_attached);
    EXPECT_EQ(SnakeController::m_cash, 2);  // 1 at level start, the part's price 1
    EXPECT_EQ(CashText(), "$2");
    EXPECT_FALSE(GameConstants::IsPlayerMoving);  // collected before the run starts
    EXPECT_TRUE(GameConstants::LevelLoaded);
    EXPECT_FALSE(gm->levelLoadingPanel.ActiveSelf());
}

TEST_F(Collection, PlayerCollectsTheConesInItsPathInOrderAndTheStackTrailsBehind) {
    auto track = Track();
    std::vector<eng::GameObject> cones;
    for (int i = 0; i < 3; ++i) track.Cone({0, 0, 8.0f + 2.0f * static_cast<float>(i)});
    track.Cone({4.0f, 0, 9.0f});  // off the player's line: stays
    LoadAndStart();
    ASSERT_TRUE(RunUntilZ(16));
    RunFor(0.5f);

    ASSERT_EQ(StackSize(), 4);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(snake->BodyParts[static_cast<std::size_t>(i)].Name(), "Cone") << i;
        EXPECT_TRUE(Part(i)->is_attached);
        // Each part trails behind the one before it, on the player's line.
        EXPECT_LT(snake->BodyParts[static_cast<std::size_t>(i)].Position().z,
                  snake->BodyParts[static_cast<std::size_t>(i - 1)].Position().z);
        EXPECT_NEAR(snake->BodyParts[static_cast<std::size_t>(i)].Position().x, 0, 1e-3);
    }
    EXPECT_EQ(SnakeController::m_cash, 5);
    EXPECT_EQ(CashText(), "$5");
    // The magnet's reach grows with the stack even while the magnet is off.
    EXPECT_NEAR(MagnetBox()->Center().z, 6 + 1.5f * 4, 1e-4);
    EXPECT_EQ(InLevel("Cone").Tag(), "Coin") << "the cone off the line is still loose";
    EXPECT_GE(haptics.Count(plat::HapticType::MediumImpact), 4);
}

TEST_F(Collection, PartInTheHandCollectsAConeBeforeThePlayerReachesIt) {
    Track().Cone({0, 0, 12});
    Load();
    // Hold the first part further ahead than the player's own volume reaches (its front is 3
    // units ahead).
    snake->firstPartOffset = {0, 0, 4.5f};
    snake->StartMovement();
    float playerZAtGrowth = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (StackSize() == 2 && playerZAtGrowth < 0) playerZAtGrowth = rig.player.Position().z;
        return StackSize() == 2;
    }));
    EXPECT_LT(playerZAtGrowth + 3.0f, 12 - 0.5f) << "the player's volume had not reached the cone";
    EXPECT_EQ(SnakeController::m_cash, 3);
}

TEST_F(Collection, CashAddsTwoShowsAPopupAndGoes) {
    Track().Cash({0, 0, 8});
    LoadAndStart();
    const int before = SnakeController::m_cash;
    ASSERT_TRUE(RunUntil([&] { return SnakeController::m_cash != before; }));
    EXPECT_EQ(SnakeController::m_cash, before + 2);
    Steps(1);
    EXPECT_FALSE(InLevel("Cash")) << "the note is destroyed";
    bool popup = false;
    for (eng::GameObject o : snake->canvasObj.Children())
        if (o.ActiveSelf() && o.Child(0).GetComponent<eng::Text>() &&
            o.Child(0).GetComponent<eng::Text>()->text == "+$2")
            popup = true;
    EXPECT_TRUE(popup) << "a pooled popup reading +$2 floats over the stack";
    EXPECT_EQ(StackSize(), 1);
}

TEST_F(Collection, MovingConeSweepsAcrossTheTrackAndStandsStillWhenStopped) {
    Track().MovingCone({0, 0, 30});
    Load();
    eng::GameObject cone = InLevel("MovingCone");
    ASSERT_TRUE(cone);
    float minX = 100, maxX = -100;
    for (int i = 0; i < 100; ++i) {  // two seconds: one whole sweep there and back
        Steps(1);
        minX = std::min(minX, cone.Position().x);
        maxX = std::max(maxX, cone.Position().x);
    }
    EXPECT_NEAR(minX, -5.0f, 0.25f);
    EXPECT_NEAR(maxX, 5.0f, 0.25f);

    // Stopped in the middle of the track, the player runs into it.
    auto* sweep = cone.GetComponent<PickupMovement>();
    sweep->m_stop = true;
    cone.SetPosition({0, 0, 30});
    snake->StartMovement();
    ASSERT_TRUE(RunUntil([&] { return cone.Tag() != "Coin"; }, 4));
    EXPECT_NEAR(cone.Position().x, 0, 1e-4) << "it no longer moves";
    EXPECT_TRUE(cone.GetComponent<SnakeBody>()->is_attached);
}

}  // namespace
}  // namespace scenario
