// The level-end step that counts a level as won, and the hand-over to the next scene.
#include <climits>

#include "game/state/ProfileDocument.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class LevelEnd : public GameplayScene {
protected:
    int SavedLevel() const {
        return ProfileDocument::Read(eng::PlayerPrefs::GetString(PrefKeys::GameData)).profile.currentLevel;
    }
};

TEST_F(LevelEnd, WinningRaisesTheLevelSavesItAndResetsThePlayerBehindTheWinMultiplier) {
    StartGame();
    Drag();
    ASSERT_TRUE(WinLevel());
    EXPECT_EQ(Profile().currentLevel, 2);
    EXPECT_EQ(SavedLevel(), 2) << "saved at once";
    EXPECT_EQ(gm->laterCalls.levelEvents, (std::vector<std::string>{"Start 1", "Complete 1"}));
    EXPECT_EQ(gm->laterCalls.winCoinUpdates, 1);
    EXPECT_FALSE(Shown(gm->button_dailyReward));

    FollowCamera* cam = FollowCamera::instance.Get();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->targets[0], gm->cameraTarget);
    EXPECT_EQ(cam->targets[1], gm->cameraTarget);
    EXPECT_FLOAT_EQ(cam->minDistance, 6);
    EXPECT_EQ(cam->generalOffset, (eng::Vec3{0, 11, -9}));
    EXPECT_FALSE(cam->followTargetsCenter);
    EXPECT_EQ(rig.player.Position(), gm->startV);
    EXPECT_FALSE(Shown(gm->ui_swipe)) << "no swipe hint over the win multiplier";
    EXPECT_TRUE(Shown(gm->ui_coin));
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_EQ(gm->laterCalls.sdkStarts, 1) << "the ad SDKs are not up yet";
}

// The level rises from the level actually played, so an odd stored number moves on and the
// largest cannot overflow.
TEST_F(LevelEnd, TheLevelRisesFromTheLevelPlayed) {
    struct Case {
        int stored, after;
    };
    for (Case c : {Case{1, 2}, Case{3, 4}, Case{-5, 2}, Case{0, 2}, Case{INT_MAX, ProfileClamp::kMax + 1}}) {
        Profile().currentLevel = c.stored;
        StartGame();
        gm->ScoreMultiplier();
        EXPECT_EQ(Profile().currentLevel, c.after) << "stored " << c.stored;
        EXPECT_EQ(SavedLevel(), c.after);
    }
}

TEST_F(LevelEnd, TheVideoButtonsFollowTheRewardedAdReadiness) {
    struct Case {
        bool max, admob, interactable;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        StartGame();
        GameConstants::isMaxRewardedAdReady = c.max;
        GameConstants::isAdmobRewardedAdReady = c.admob;
        gm->ScoreMultiplier();
        eng::Button* video = gm->scoreMultiplier.Get();
        ASSERT_TRUE(video);
        EXPECT_EQ(video->interactable, c.interactable);
        EXPECT_EQ(video->gameObject().Child(1).GetComponent<eng::Button>()->interactable, c.interactable);
    }
}

// From level metaAfterLevel + 1 on a completed level leads to the idle area; before it, to the
// restart loader. A scene not in the build list yet is replaced by a fresh gameplay scene.
TEST_F(LevelEnd, MovingOnLoadsTheRestartLoaderOrTheIdleArea) {
    struct Case {
        int level;           // the level just won
        bool scenesThere;    // restart loader and idle area registered
        int expectedScene;
    };
    // The build list only grows, so the cases without the loaders come first.
    int loader = 0, idle = 0;
    for (Case c : {Case{3, false, GameManager::kGameplayScene}, Case{2, false, GameManager::kGameplayScene},
                   Case{2, true, GameManager::kRestartLoaderScene}, Case{3, true, GameManager::kIdleScene},
                   Case{5, true, GameManager::kIdleScene}}) {
        Profile().currentLevel = c.level;
        loader = idle = 0;
        if (c.scenesThere && world.Scenes().SceneCount() == 1) {
            world.Scenes().Register(GameManager::kRestartLoaderScene, "Restart", [&](eng::World&) { ++loader; });
            world.Scenes().Register(GameManager::kIdleScene, "Idle", [&](eng::World&) { ++idle; });
        }
        StartGame();
        // The scene's start reads the thresholds from the remote configuration; the case
        // sets its own after that.
        Profile().metaAfterLevel = 3;
        gm->ScoreMultiplier();
        const int before = scenesBuilt;
        gm->LevelComplete();
        RunUntil([&] { return loader + idle > 0 || scenesBuilt > before; }, 0.2f);
        const int built = loader ? GameManager::kRestartLoaderScene
                          : idle ? GameManager::kIdleScene
                          : scenesBuilt > before ? GameManager::kGameplayScene
                                                 : -1;
        EXPECT_EQ(built, c.expectedScene) << "level " << c.level << (c.scenesThere ? "" : ", no loaders yet");
    }
}

// The store tutorial is armed for the next level when the cash is past the next shape's
// price, but the level start shows it already at exactly that price.
TEST_F(LevelEnd, TheStoreTutorialIsArmedAboveTheNextShapesPriceAndShownFromIt) {
    struct Case {
        int cash;
        int armed;
    };
    for (Case c : {Case{2499, 0}, Case{2500, 0}, Case{2501, 1}}) {
        eng::PlayerPrefs::DeleteAll();
        Profile().currentLevel = 2;
        Profile().totalCash = c.cash;
        StartGame();
        gm->ScoreMultiplier();
        gm->LevelComplete();
        EXPECT_EQ(PrefKeys::Get(PrefKeys::StoreTutorial), c.armed) << "cash " << c.cash;
        EXPECT_EQ(PrefKeys::Get(PrefKeys::CanShowTutorial), 1 - c.armed);
    }
    PrefKeys::Set(PrefKeys::StoreTutorial, 1);
    for (int cash : {2499, 2500}) {
        Profile().totalCash = cash;
        StartGame();
        EXPECT_EQ(gm->showTutorial, cash >= 2500);
        EXPECT_EQ(Shown(gm->ui_tutorialSwipe), cash >= 2500);
    }
}

}  // namespace
}  // namespace flow_test
