// The magnet and the shield, magnet pickups with and without a ready rewarded ad, the magnet
// box, and the reward-callback contract of the ad manager.
#include "StackFixture.h"

namespace stack_test {

// Exercises the two timed powerups and the rewarded ad that can stand between a magnet pickup and
// its effect. Icons are judged by anchored position and fill amount, timers by counting ticks
// until the active flag drops. In AdTest a requested ad only raises a counter, so the test itself
// decides when, and whether, the reward and the close reach the manager. The offer, the revive and
// the pause travel through static GameConstants flags, which is why tests set them before acting
// and check that they are cleared afterwards.
eng::Vec2 Anchored(GameObject icon) { return icon.GetComponent<eng::RectTransform>()->anchoredPosition(); }
// The fill image sits on the icon's first child, not on the icon itself.
float Fill(GameObject icon) { return icon.Child(0).GetComponent<eng::Image>()->fillAmount(); }

TEST_F(StackTest, MagnetTicksThirtyTimesAndIsNotExtended) {
    snake->StartMagnetRoutine();
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_TRUE(snake->magnetCollider->Enabled());
    EXPECT_TRUE(magnetIcon.ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(magnetIcon), 1);
    EXPECT_EQ(Anchored(magnetIcon), (eng::Vec2{-0.9f, 2.5f}));
    std::vector<float> fills;
    int ticks = TicksUntil(magnetIcon, [&] { return snake->isMagnetic; }, [&] {
        fills.push_back(Fill(magnetIcon));
        // Called again at the tenth tick, a timer that restarted would finish after 40 ticks
        // instead of 30.
        if (fills.size() == 10) snake->StartMagnetRoutine();  // neither extends nor restarts it
    });
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(fills.front(), 1 - 1.0f / 30, 1e-5f);
    EXPECT_NEAR(fills.back(), 0, 1e-4f);
    EXPECT_GE(world.GetTime().time, 15 - 1e-3);
    // Ticks are half a second apart and each wait can overrun by up to one frame, so 30 ticks may
    // end as much as 30 x 0.02 = 0.6 seconds late.
    EXPECT_LE(world.GetTime().time, 15 + 30 * kDt + 1e-3);
    EXPECT_FALSE(snake->magnetCollider->Enabled());
    EXPECT_FALSE(magnetIcon.ActiveSelf());
}

TEST_F(StackTest, ShieldOfThirteenSecondsTicksTwentySixTimes) {
    // Thirteen seconds at two ticks a second give 26 ticks, so the count follows the configured
    // time and is not fixed at the magnet's 30.
    GameConstants::shieldTime = 13;
    GameConstants::shieldRecieved = true;
    snake->StartShieldRoutine();
    EXPECT_TRUE(snake->isShieldActive);
    EXPECT_FALSE(GameConstants::shieldRecieved);
    int ticks = TicksUntil(shieldIcon, [&] { return snake->isShieldActive; });
    EXPECT_EQ(ticks, 26);
    EXPECT_NEAR(Fill(shieldIcon), 0, 1e-4f);
    EXPECT_FALSE(shieldIcon.ActiveSelf());
}

TEST_F(StackTest, IconsStandSideBySideWhileBothRun) {
    snake->StartMagnetRoutine();
    // The order matters: the shield starts second, finds the magnet running and moves its icon
    // from the lone place at -0.9 to -1.3, taking -0.4 for itself.
    snake->StartShieldRoutine();  // placed with the magnet running
    EXPECT_EQ(Anchored(magnetIcon), (eng::Vec2{-1.3f, 2.5f}));
    EXPECT_EQ(Anchored(shieldIcon), (eng::Vec2{-0.4f, 2.5f}));
    snake->UpdatePowerupsUI();  // by the granted-magnet flag, which the magnet cleared
    EXPECT_EQ(Anchored(magnetIcon), (eng::Vec2{-0.9f, 2.5f}));
    GameConstants::magnetRecieved = true;
    snake->ShowShieldImage();
    EXPECT_EQ(Anchored(shieldIcon), (eng::Vec2{-0.4f, 2.5f}));
    EXPECT_TRUE(shieldIcon.ActiveSelf());
}

TEST_F(StackTest, MagnetBoxFollowsTheStackAndCollectsOnlyWhileOn) {
    // The part lies out of reach of the player's own trigger, as the empty stack after two frames
    // shows, so its later pickup is the magnet box's doing.
    GameObject far = MakePart({0, 0, 8}, 1);
    Frames(2);
    EXPECT_TRUE(snake->BodyParts.empty());  // the box is off
    snake->StartMagnetRoutine();
    Frames(2);
    ASSERT_EQ(snake->BodyParts.size(), 1u);
    EXPECT_EQ(snake->BodyParts[0], far);
    EXPECT_EQ(far.Tag(), "Untagged");
    // The box centre starts at 6 and moves 1.5 ahead for the one part now held.
    EXPECT_FLOAT_EQ(MagnetBoxZ(), 7.5f);
    EXPECT_EQ(magnetObj.Position(), player.Position());
}

// A stand-in for the mediation SDK: a show is answered later by the test.
class AdTest : public StackTest {
protected:
    int shows = 0;
    void SetUp() override {
        StackTest::SetUp();
        // The backend reports nothing back by itself. Until a test calls one of the manager's
        // OnRewardedAd methods, the ad counts as still on screen.
        MaxAdsManager::SetRewardedBackend([this](std::string_view) { ++shows; });
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
    }
    MaxAdsManager& Ads() { return *MaxAdsManager::Instance(); }
};

// Uses the plain fixture, without the initialised and ready flags that AdTest sets, so the pickup
// takes the path that shows no ad.
TEST_F(StackTest, WithNoRewardedAdReadyTheMagnetStartsAtOnce) {
    GameConstants::IsPlayerMoving = true;
    GameObject pickup = MakeVolume("Magnet", "Magnet");
    Enter(pickup);
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_EQ(Haptic(plat::HapticType::RigidImpact), 1);
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);  // the run never pauses
    EXPECT_FALSE(GameConstants::magnetAd);
}

TEST_F(AdTest, AReadyAdPausesTheRunAndTheRewardStartsTheMagnet) {
    GameConstants::IsPlayerMoving = true;
    // A revive offer left over from earlier must be dropped when the magnet ad opens; otherwise
    // closing this ad would be taken for a refused revive and fail the level.
    GameConstants::revive = true;
    Enter(MakeVolume("Magnet", "Magnet"));
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(GameConstants::magnetAd);
    EXPECT_FALSE(GameConstants::revive);
    EXPECT_FALSE(snake->isMagnetic);
    Ads().OnRewardedAdReceivedReward();
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(GameConstants::magnetAd);
    // A marker value: closing an ad whose magnet offer is still open sets this speed to 20, so 15
    // surviving the close shows that the offer was already settled.
    GameConstants::maxPlayerSpeed = 15;
    Ads().OnRewardedAdHidden();
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 15);  // the reward cleared the offer flag
}

TEST_F(AdTest, AnAdClosedEarlyGrantsNothingAndTheRunGoesOnAtTwenty) {
    GameConstants::IsPlayerMoving = true;
    Enter(MakeVolume("Magnet", "Magnet"));
    // The close arrives with no reward before it, which is how an ad skipped by the player looks
    // to the manager.
    Ads().OnRewardedAdHidden();
    EXPECT_FALSE(snake->isMagnetic);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 20);
    EXPECT_FALSE(GameConstants::isMaxRewardedAdReady);
}

TEST_F(AdTest, OnlyTheLatestCallbackRunsAndAClosedReviveFailsTheLevel) {
    int first = 0, second = 0;
    Ads().ShowRewardedAd([&] { ++first; });
    // The manager keeps one callback, and the second request replaces the first, so a single
    // reward raises second and leaves first at 0.
    Ads().ShowRewardedAd([&] { ++second; });
    EXPECT_FALSE(GameConstants::canShowAppOpen);
    Ads().OnRewardedAdReceivedReward();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // App-open ads stay blocked for a while after a rewarded ad; 3.1 seconds is past the end of
    // that block.
    Seconds(3.1f);
    EXPECT_TRUE(GameConstants::canShowAppOpen);

    // With the revive flag set, a close without a new reward means the player gave up the revive,
    // so the fail panel opens.
    GameConstants::revive = true;
    Ads().OnRewardedAdHidden();
    EXPECT_FALSE(GameConstants::revive);
    EXPECT_TRUE(ui_levelFail.ActiveSelf());
}

TEST_F(AdTest, ASecondAdManagerDestroysItselfAndTheFirstKeepsItsCallback) {
    int granted = 0;
    Ads().ShowRewardedAd([&] { ++granted; });
    MaxAdsManager* first = &Ads();
    GameObject copy = world.CreateObject("MaxAdsManager (scene copy)");
    // The copy is added while a callback is waiting. If it took over as the instance, the reward
    // below would reach a manager that has no callback.
    copy.AddComponent<MaxAdsManager>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(MaxAdsManager::Instance(), first);
    Ads().OnRewardedAdReceivedReward();
    EXPECT_EQ(granted, 1);
}

TEST_F(StackTest, WithoutAnAdSdkARewardedRequestNeverGrants) {
    int granted = 0;
    GameConstants::isMaxInitialized = true;
    GameConstants::isMaxRewardedAdReady = true;  // a flag alone does not make an ad
    gm->ShowRewardedAds([&] { ++granted; });
    // Leaves time for a delayed grant, so the zero below covers more than the moment of the call.
    Seconds(1);
    EXPECT_EQ(granted, 0);
    ASSERT_NE(MaxAdsManager::Instance(), nullptr);
    EXPECT_EQ(MaxAdsManager::Instance()->gameObject().Name(), "MaxAdsManager");
}

// The first read makes the manager; every later read finds that one and makes no other.
TEST_F(StackTest, TheAdManagerIsMadeOnceOnFirstUse) {
    // Checks the starting point: with a manager already in the world, the reads below would not
    // show that the first one creates it.
    ASSERT_TRUE(world.FindObjectsOfType<MaxAdsManager>().empty());
    MaxAdsManager* made = MaxAdsManager::Instance();
    ASSERT_NE(made, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MaxAdsManager::Instance(), made);
    EXPECT_EQ(world.FindObjectsOfType<MaxAdsManager>().size(), 1u) << "no copy made and thrown away";
    Frames(1);
    EXPECT_EQ(MaxAdsManager::Instance(), made);
    EXPECT_EQ(world.FindObjectsOfType<MaxAdsManager>().size(), 1u);
}

// The magnet box takes loose parts only: anything else inside it is left where it is.
TEST_F(StackTest, TheMagnetPullsInOnlyLooseParts) {
    snake->StartMagnetRoutine();
    std::vector<GameObject> others;
    // "Coins" differs from the accepted tag by one letter, so a comparison by prefix would fail
    // here. "Untagged" is the tag that parts carry once they are in the stack.
    for (const char* tag : {"Cash", "Obstacle", "Untagged", "Magnet", "Finish", "Coins"}) {
        others.push_back(MakePart({-1.5f, 0, 8}, 1, tag));
    }
    GameObject coin = MakePart({1.5f, 0, 5}, 1, "Coin");  // clear of the others
    Frames(2);
    ASSERT_EQ(snake->BodyParts.size(), 1u);
    EXPECT_EQ(snake->BodyParts[0], coin);
    for (GameObject o : others) {
        // Checks the flag and the parent separately, since an item could be moved under the holder
        // without being marked as attached, or the other way round.
        EXPECT_FALSE(o.GetComponent<SnakeBody>()->is_attached) << o.Tag();
        EXPECT_NE(o.Parent(), holder) << o.Tag();
    }
}

}  // namespace stack_test
