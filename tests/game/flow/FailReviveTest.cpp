// A lost run: the fail panel, a revive through a rewarded ad, and a retry of the same template.
#include "game/monetization/MaxAdsManager.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class FailRevive : public GameplayScene {
protected:
    FailRevive() {
        furnish = [](content::TrackBuilder& t) { t.Obstacle({0, 0, 6}); };
    }
    // Runs straight into the wall in the middle of the track.
    void RunIntoTheWall() {
        Drag();
        ASSERT_TRUE(GameConstants::LevelStarted);
        ASSERT_TRUE(RunUntil([&] { return Shown(gm->ui_levelFail); }, 3)) << "the run was lost";
    }
    // What the rewarded ad does once shown: grants the reward, or is closed before it.
    void RewardedAdThat(bool grants) {
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        MaxAdsManager::SetRewardedBackend([grants](std::string_view) {
            MaxAdsManager* ads = MaxAdsManager::Instance();
            if (grants) ads->OnRewardedAdReceivedReward();
            ads->OnRewardedAdHidden();
        });
    }
    int Failures() const {
        int n = 0;
        for (plat::HapticType t : haptics.played) n += t == plat::HapticType::Failure;
        return n;
    }
};

// Past the last designed level the template is drawn; the fail stores it, and the retry (a
// fresh scene, the same level number) plays it again.
TEST_F(FailRevive, RetryAfterAFailPlaysTheSameTemplateAgain) {
    Profile().currentLevel = 7;
    StartGame();
    const std::string drawn = PlayedTemplate();
    const int index = gm->m_levelActive;
    ASSERT_GE(index, 2);
    RunIntoTheWall();
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Restart), index);
    EXPECT_EQ(gm->laterCalls.levelEvents.back(), "Fail 7");
    EXPECT_EQ(Failures(), 1);

    const int built = scenesBuilt;
    ASSERT_TRUE(Press("RetryButton"));
    EXPECT_EQ(SnakeController::m_cash, 1);
    Frames(2);
    ASSERT_EQ(scenesBuilt, built + 1) << "a fresh gameplay scene";
    ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1));
    EXPECT_EQ(PlayedTemplate(), drawn);
    EXPECT_EQ(Profile().currentLevel, 7);
    EXPECT_FALSE(Shown(gm->ui_levelFail));

    // Moving on forgets the retry, so the next level past the last draws again.
    gm->LevelComplete();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefKeys::Restart.key));
}

TEST_F(FailRevive, AReviveGoesOnOnlyWhenTheRewardIsEarned) {
    struct Case {
        const char* name;
        bool adReady, grants;
        bool runsAgain;
    };
    for (Case c : {Case{"reward earned", true, true, true}, Case{"ad closed early", true, false, false},
                   Case{"no ad ready", false, false, false}}) {
        SCOPED_TRACE(c.name);
        content::ResetProcessState();
        haptics.played.clear();
        if (c.adReady) RewardedAdThat(c.grants);
        StartGame();
        RunIntoTheWall();
        const float failedAt = rig.player.Position().z;
        if (!c.adReady) {
            EXPECT_FALSE(Press("ReviveButton")) << "no revive is offered without an ad to watch";
            EXPECT_TRUE(Press("RetryButton"));
            continue;
        }

        ASSERT_TRUE(Press("ReviveButton"));
        RunUntil([] { return GameConstants::IsPlayerMoving; }, 1.5f);
        EXPECT_EQ(GameConstants::IsPlayerMoving, c.runsAgain);
        EXPECT_EQ(Shown(gm->ui_levelFail), !c.runsAgain) << "the fail panel is back when nothing was earned";
        EXPECT_EQ(Failures(), c.runsAgain ? 1 : 2);
        if (c.adReady) {
            EXPECT_FALSE(GameConstants::revive) << "the ad's end clears the pending revive";
        }
        if (!c.runsAgain) continue;
        EXPECT_EQ(gm->laterCalls.levelEvents.back(), "Revive 1");
        EXPECT_GT(rig.player.Position().z, failedAt + 3) << "put back on the track past the wall";
    }
}

}  // namespace
}  // namespace flow_test
