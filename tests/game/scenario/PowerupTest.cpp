// The magnet and the shield on a run: pickups with and without a ready rewarded ad, their
// ticks and icons, and the magnet box riding with the stack.
#include "tests/game/scenario/RunScene.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenario {
namespace {

// Follows the magnet and the shield from their start to their end. A power-up starts from a pickup
// on the track, from a direct call to its routine, or from a grant flag that waits for the first
// move. With a rewarded ad ready, the magnet pickup first stops the run, and the test plays the
// ad's part by calling the MaxAdsManager callbacks itself. Once running, a power-up counts down in
// half-second ticks that lower its icon's fill, and the icons' places depend on which power-ups
// are active.
class Powerups : public RunScene {
protected:
    // The fill image has to be the icon's first child; neither the child nor its Image is checked.
    float Fill(eng::GameObject icon) const { return icon.Child(0).GetComponent<eng::Image>()->fillAmount(); }
    eng::Vec2 Anchored(eng::GameObject icon) const {
        return icon.GetComponent<eng::RectTransform>()->anchoredPosition();
    }
};

TEST_F(Powerups, MagnetPickupWithoutAnAdStartsTheMagnetAndItsBoxCollectsToTheSide) {
    auto track = Track();
    track.Magnet({0, 0, 8});
    // The cones stand at z = 16, 18 and 20, well to the side of the player, who stays at x = 0
    // because nothing steers.
    for (int i = 0; i < 3; ++i) track.Cone({3.5f, 0, 16.0f + 2.0f * static_cast<float>(i)});
    LoadAndStart();
    eng::GameObject pickup = InLevel("MagnetPickup");
    ASSERT_TRUE(RunUntil([&] { return snake->isMagnetic; }, 2));
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "no ad: the run never pauses";
    EXPECT_TRUE(MagnetBox()->Enabled());
    EXPECT_TRUE(snake->MagnetImg.ActiveSelf());
    ASSERT_TRUE(RunUntilZ(24));
    // The starting part and the three cones.
    EXPECT_EQ(StackSize(), 4) << "the cones at x = 3.5 were pulled in by the box";
    // At 15 units per second a frame covers 0.3 units, so the tolerance lets the box trail by one
    // such frame.
    EXPECT_NEAR(rig.magnet.Position().z, rig.player.Position().z, 0.31f) << "the box rides with the player";
    // With four parts the centre lies at 6 + 6 = 12.
    EXPECT_NEAR(MagnetBox()->Center().z, 6 + 1.5f * 4, 1e-4);
}

TEST_F(Powerups, MagnetPickupWithAReadyAdPausesTheRunUntilTheReward) {
    GameConstants::isMaxInitialized = true;
    GameConstants::isMaxRewardedAdReady = true;
    int shown = 0;
    // The backend just counts the request, so the run stays paused until the test delivers the
    // reward.
    MaxAdsManager::SetRewardedBackend([&](std::string_view) { ++shown; });
    Track().Magnet({0, 0, 8});
    LoadAndStart();
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 2));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(GameConstants::magnetAd);
    EXPECT_FALSE(snake->isMagnetic);
    const float z = rig.player.Position().z;
    RunFor(1);
    EXPECT_FLOAT_EQ(rig.player.Position().z, z) << "paused while the ad shows";

    // No frame runs before the checks below, so the callback itself must start the magnet and
    // resume the run.
    MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    RunFor(0.5f);
    EXPECT_GT(rig.player.Position().z, z);
}

TEST_F(Powerups, MagnetAdClosedWithoutARewardResumesTheRunWithoutAMagnet) {
    GameConstants::isMaxInitialized = true;
    GameConstants::isMaxRewardedAdReady = true;
    MaxAdsManager::SetRewardedBackend([](std::string_view) {});
    Track().Magnet({0, 0, 8});
    LoadAndStart();
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 2));
    // Closing without the reward callback before it is what makes this the unrewarded case.
    MaxAdsManager::Instance()->OnRewardedAdHidden();
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 20);
    EXPECT_FALSE(snake->isMagnetic);
}

TEST_F(Powerups, MagnetLastsFifteenSecondsAndItsFillDropsEachHalfSecond) {
    LoadAndStart();
    snake->StartMagnetRoutine();
    EXPECT_FLOAT_EQ(Fill(snake->MagnetImg), 1);
    RunFor(0.5f);
    // Fifteen seconds make 30 ticks, so the first leaves 29/30 of the fill.
    EXPECT_NEAR(Fill(snake->MagnetImg), 1 - 1.0f / 30, 1e-4);
    snake->StartMagnetRoutine();  // a second pickup neither extends nor restarts it
    // 14.5 seconds have passed, which is 29 ticks and leaves 1/30. Had the second call restarted
    // the count, only 28 ticks would have run and 2/30 would be left.
    RunFor(14.0f);
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_NEAR(Fill(snake->MagnetImg), 1 - 29.0f / 30, 1e-3);
    RunFor(0.6f);
    EXPECT_FALSE(snake->isMagnetic);
    EXPECT_FALSE(MagnetBox()->Enabled());
    EXPECT_FALSE(snake->MagnetImg.ActiveSelf());
}

TEST_F(Powerups, UpgradedShieldTicksTwentySixTimesAndSavesTheRunMeanwhile) {
    // Set before the routine starts: 13 seconds at half a second a tick give the 26 ticks.
    GameConstants::shieldTime = 13;
    Track().Obstacle({0, 0, 60});
    LoadAndStart();
    snake->StartShieldRoutine();
    RunFor(0.5f);
    EXPECT_NEAR(Fill(snake->ShieldImg), 1 - 1.0f / 26, 1e-4);
    // At 12.5 seconds 25 ticks are done and one is left. The wall, about 4 seconds away at speed
    // 15, has long been met by then.
    RunFor(12.0f);
    EXPECT_TRUE(snake->isShieldActive);
    EXPECT_FALSE(gm->ui_levelFail.ActiveSelf()) << "the wall at z = 60 fell apart";
    RunFor(0.6f);
    EXPECT_FALSE(snake->isShieldActive);
    EXPECT_FALSE(snake->ShieldImg.ActiveSelf());
}

TEST_F(Powerups, IconsStandSideBySideWhileBothRunAndInTheMiddleAlone) {
    LoadAndStart();
    snake->StartShieldRoutine();
    EXPECT_EQ(Anchored(snake->ShieldImg), (eng::Vec2{-0.9f, 2.5f}));
    // The second start must also move the icon already showing: the shield goes from -0.9 to -0.4
    // to make room.
    snake->StartMagnetRoutine();
    EXPECT_EQ(Anchored(snake->MagnetImg), (eng::Vec2{-1.3f, 2.5f}));
    EXPECT_EQ(Anchored(snake->ShieldImg), (eng::Vec2{-0.4f, 2.5f}));
    // The magnet has more than 4 of its 15 seconds left, so its icon is still in use when it
    // returns to the middle.
    RunFor(10.6f);  // the shield ends first and puts the icons back by magnetRecieved
    EXPECT_FALSE(snake->isShieldActive);
    EXPECT_EQ(Anchored(snake->MagnetImg), (eng::Vec2{-0.9f, 2.5f}));
}

TEST_F(Powerups, PowerUpsGrantedBeforeTheRunStartAtTheFirstMove) {
    Load();  // the level's start screen clears any grant left from before it
    GameConstants::magnetRecieved = true;
    GameConstants::shieldRecieved = true;
    EXPECT_FALSE(snake->isMagnetic);
    // Moving the player instead of calling StartMovement sends the start through the game's own
    // detection of a first move.
    rig.player.SetPosition({0.5f, 0, 0});  // the first sideways move
    Steps(1);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_TRUE(snake->isShieldActive);
    // The grants are used up by the start, so they cannot set off the same power-ups again.
    EXPECT_FALSE(GameConstants::magnetRecieved);
    EXPECT_FALSE(GameConstants::shieldRecieved);
}

}  // namespace
}  // namespace scenario
