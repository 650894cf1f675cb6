// A level's start screen: the rate-us and medium-rectangle rule, the internet check, the
// launch app-open ad, the controls shown by level, and the start control that starts every
// level's run with the first drag.
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class StartScreen : public GameplayScene {};

TEST_F(StartScreen, RateUsOnceAtItsLevelAndTheMediumRectangleHiddenOnlyWhereTheRuleSays) {
    struct Case {
        const char* name;
        int level, rateUsAt;
        bool reviewShown, tutorial;
        bool rateUs;
        int mrecHides;
    };
    for (Case c : {Case{"rate-us level", 2, 2, false, false, true, 1},
                   Case{"rate-us level, already rated", 2, 2, true, false, false, 1},
                   Case{"first level", 1, 2, false, false, false, 1},
                   Case{"rate-us at the first level", 1, 1, false, false, true, 1},
                   Case{"after the rate-us level", 3, 2, false, false, false, 0},
                   Case{"after the rate-us level, store tutorial", 3, 2, false, true, false, 1}}) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        GameConstants::ClearInstance();
        Profile().currentLevel = c.level;
        Profile().showRateUsAt = c.rateUsAt;
        Profile().ReviewShown = c.reviewShown;
        if (c.tutorial) {
            PrefKeys::Set(PrefKeys::StoreTutorial, 1);
            Profile().totalCash = 5000;
        }
        StartGame();
        EXPECT_EQ(Shown(gm->rateUsPanel), c.rateUs);
        EXPECT_EQ(gm->laterCalls.mrecHides, c.mrecHides);
        EXPECT_EQ(Profile().ReviewShown, c.reviewShown || c.rateUs);
        EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefKeys::ShowReview, -1), c.rateUs ? c.level : -1);
    }
}

TEST_F(StartScreen, NoInternetCoversTheScreenUntilACheckFindsTheDeviceOnline) {
    struct Case {
        bool checkInternet;
        plat::Reachability reach;
        bool panel;
    };
    for (Case c : {Case{true, plat::Reachability::NotReachable, true}, Case{true, plat::Reachability::ViaCarrier, false},
                   Case{false, plat::Reachability::NotReachable, false}}) {
        device.SetReachability(c.reach);
        Profile().checkInternet = c.checkInternet;
        Profile().currentLevel = 3;  // a level that keeps the medium rectangle
        StartGame();
        EXPECT_EQ(Shown(gm->ui_NoInternetPanel), c.panel);
        EXPECT_EQ(gm->laterCalls.mrecHides, c.panel ? 1 : 0);
    }
    device.SetReachability(plat::Reachability::ViaWifi);
    gm->CheckedForInternet();
    EXPECT_FALSE(Shown(gm->ui_NoInternetPanel));
}

TEST_F(StartScreen, TheLaunchAppOpenAdIsConsideredOnce) {
    struct Case {
        bool launchAd;
        int launches, remote;
        bool started;
        bool shown;
    };
    for (Case c : {Case{true, 2, 1, false, true}, Case{true, 1, 1, false, false}, Case{false, 5, 1, false, false},
                   Case{true, 5, 1, true, false}}) {
        GameConstants::appLounchAd = c.launchAd;
        GameConstants::LevelStarted = c.started;
        GameConstants::canShowAppOpen = false;
        Profile().appLaucnhCount = c.launches;
        Profile().remoteLaucnhCount = c.remote;
        StartGame();
        EXPECT_EQ(gm->laterCalls.appOpenShows, c.shown ? 1 : 0) << c.launches << " launches";
        EXPECT_EQ(GameConstants::canShowAppOpen, c.shown);
        EXPECT_FALSE(GameConstants::appLounchAd);
    }
}

TEST_F(StartScreen, TheStoreFromLevelThreeAndTheBoostsFromLevelFour) {
    struct Case {
        int level;
        bool store, boosts;
    };
    for (Case c : {Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
        Profile().currentLevel = c.level;
        StartGame();
        EXPECT_EQ(Shown(gm->button_Store), c.store) << "level " << c.level;
        for (eng::GameObject boost : {gm->ui_IncreaseScore, gm->ui_IncreaseSpeed, gm->ui_Shield, gm->ui_magnetButton})
            EXPECT_EQ(Shown(boost), c.boosts) << "level " << c.level;
    }
    for (int first : {1, 0}) {
        PrefKeys::Set(PrefKeys::FirstMagnet, first);
        StartGame();
        EXPECT_EQ(Shown(gm->ui_magnetButton.Child(1)), first == 1) << "the free first magnet";
        EXPECT_EQ(Shown(gm->ui_magnetButton.Child(3)), first == 0) << "the magnet for an ad";
    }
}

// The first level of a process starts from the player's first sideways move; the second
// cannot, since a level has been started already: the swipe area starts it, with the same
// first drag. Each level starts once.
TEST_F(StartScreen, EveryLevelOfAProcessStartsWithTheFirstDrag) {
    StartGame();
    Frames(30);
    EXPECT_FALSE(GameConstants::IsPlayerMoving) << "nothing starts without a drag";
    Drag();
    ASSERT_TRUE(GameConstants::IsPlayerMoving);
    ASSERT_TRUE(WinLevel());
    gm->LevelComplete();
    Frames(2);
    ASSERT_EQ(scenesBuilt, 2);
    ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1));
    EXPECT_EQ(PlayedTemplate(), "Level_1 (Clone)");
    EXPECT_TRUE(GameConstants::LevelStarted) << "never cleared";

    Frames(30);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(Shown(gm->ui_swipe));
    Drag();
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "the second level starts with its first drag";
    EXPECT_FALSE(Shown(gm->ui_swipe));
    EXPECT_EQ(gm->laterCalls.levelEvents.front(), "Start 2");

    ASSERT_TRUE(WinLevel());
    EXPECT_FALSE(Shown(gm->ui_swipe)) << "the hint waits for the next start screen, not over the win screen";
    Drag({540, 1300});  // clear of the win screen's buttons
    Frames(10);
    EXPECT_FALSE(GameConstants::IsPlayerMoving) << "a won level does not start again";
    EXPECT_EQ(gm->laterCalls.levelEvents, (std::vector<std::string>{"Start 2", "Complete 2"}));
}

// A drag that begins while the level is still loading starts the run once it is placed; one
// that begins on a control lying over the area does not start it.
TEST_F(StartScreen, OnlyADragBegunOnTheSwipeAreaStartsTheRun) {
    GameConstants::LevelStarted = true;  // as from the second level of a process on
    StartGame();
    gm->ui_levelFail.SetActive(true);  // a panel that takes presses, over the area
    Drag();
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    gm->ui_levelFail.SetActive(false);
    Drag();
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
}

TEST_F(StartScreen, ADragBegunWhileTheLevelLoadsStartsTheRunOnceItIsPlaced) {
    GameConstants::LevelStarted = true;
    world.Scenes().LoadScene(GameManager::kGameplayScene);
    Frames(1);
    fingerDown = true;  // goes down as the manager starts and asks for the template
    Frames(1);
    ASSERT_FALSE(GameConstants::LevelLoaded);
    ASSERT_TRUE(Shown(gm->levelLoadingPanel));
    for (int i = 0; i < 4; ++i) {
        finger.x += 10;
        Frames(1);
    }
    EXPECT_TRUE(GameConstants::LevelLoaded);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
}

}  // namespace
}  // namespace flow_test
