// The menus of the gameplay screen: the exit question, rate-us with the in-app review, the
// daily reward, the store, the panels after a level and the banner they ask for.
#include "engine/ui/RectTransform.h"
#include "platform/review/InAppReview.h"
#include "platform/rewards/DailyRewards.h"
#include "platform/sim/review/SimInAppReview.h"
#include "platform/sim/rewards/SimDailyRewards.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class Menus : public GameplayScene {
protected:
    plat::SimInAppReview review;
    plat::ManualClock clock;
    bool backHeld = false;
    Menus() {
        world.AddFrameStartHook([this] { world.Input().SetKey(eng::Key::Back, backHeld); });
        plat::ReviewServices::SetReview(&review);
        plat::RewardServices::SetClock(&clock);
    }
    ~Menus() override {
        plat::ReviewServices::SetReview(nullptr);
        plat::RewardServices::SetClock(nullptr);
        plat::RewardServices::SetStore(nullptr);
    }
    void BackKey() {
        backHeld = true;
        Frames(1);
        backHeld = false;
        Frames(1);
    }
    std::string Line(eng::GameObject o) { return o.GetComponent<eng::Text>()->text; }
};

// "Keep playing" goes back to what the back key interrupted: a run on its way goes on, while
// a level still waiting for its first drag, or one already won, stays still.
TEST_F(Menus, TheExitPanelResumesOnlyARunThatWasMoving) {
    enum class When { Running, StartScreen, Won };
    struct Case {
        const char* name;
        When when;
        bool moving;
    };
    for (Case c : {Case{"running", When::Running, true}, Case{"start screen", When::StartScreen, false},
                   Case{"won", When::Won, false}}) {
        SCOPED_TRACE(c.name);
        StartGame();
        if (c.when != When::StartScreen) Drag();
        if (c.when == When::Won) {
            ASSERT_TRUE(WinLevel());
        }
        BackKey();
        ASSERT_TRUE(Shown(gm->ui_exitPanel));
        EXPECT_FALSE(GameConstants::IsPlayerMoving) << "the back key stops the player";
        EXPECT_FALSE(Shown(gm->button_dailyReward));
        BackKey();  // pressed again while the panel is up
        const int hides = gm->laterCalls.mrecHides;
        ASSERT_TRUE(Press("StayButton"));
        EXPECT_FALSE(Shown(gm->ui_exitPanel));
        EXPECT_EQ(GameConstants::IsPlayerMoving, c.moving);
        EXPECT_EQ(gm->laterCalls.mrecHides, hides + 1);
    }
    EXPECT_FALSE(device.QuitRequested());
    BackKey();
    ASSERT_TRUE(Press("ExitButton"));
    EXPECT_TRUE(device.QuitRequested());
}

// Four or five stars lead to the store's review sheet; app-open ads stay away while it may be
// up, and come back 3 s after a sheet that was shown. Every rating closes the panel in 1 s.
TEST_F(Menus, RatingsAboveThreeAskForTheInAppReview) {
    struct Case {
        const char* name;
        int stars;
        const char* requestError;
        const char* launchError;
        std::vector<std::string> steps;
        bool appOpenAfter;
    };
    for (const Case& c : {Case{"1 star", 1, "", "", {}, true}, Case{"3 stars", 3, "", "", {}, true},
                          Case{"4 stars", 4, "", "", {"request ok", "launch ok"}, true},
                          Case{"5 stars", 5, "", "", {"request ok", "launch ok"}, true},
                          Case{"request fails", 5, "offline", "", {"request failed: offline"}, false},
                          Case{"launch fails", 4, "", "closed", {"request ok", "launch failed: closed"}, false}}) {
        SCOPED_TRACE(c.name);
        review.log.clear();
        review.requestError = c.requestError;
        review.launchError = c.launchError;
        GameConstants::canShowAppOpen = true;
        StartGame();
        gm->ShowRateUsPanel();
        world.GetTime().timeScale = 0.5f;
        ASSERT_TRUE(Press("Star" + std::to_string(c.stars)));
        EXPECT_EQ(world.GetTime().timeScale, 1.0f);
        EXPECT_EQ(GameConstants::canShowAppOpen, c.stars <= 3) << "no app-open ad over the review sheet";
        Frames(50);
        EXPECT_TRUE(Shown(gm->rateUsPanel)) << "not before a second";
        Frames(15);
        EXPECT_FALSE(Shown(gm->rateUsPanel));
        EXPECT_EQ(review.log, c.steps);
        Frames(150);
        EXPECT_EQ(GameConstants::canShowAppOpen, c.appOpenAfter);
    }
}

TEST_F(Menus, TheReviewWaitsForTheServicesLaterAnswers) {
    StartGame();
    gm->StartCoroutine(gm->RequestAppReview());
    EXPECT_TRUE(review.log.empty()) << "answered on a later frame, not inside the request";
    Frames(1);
    EXPECT_EQ(review.log, (std::vector<std::string>{"request ok"}));
    Frames(1);
    EXPECT_EQ(review.log, (std::vector<std::string>{"request ok", "launch ok"}));
    EXPECT_FALSE(GameConstants::canShowAppOpen);
    Frames(2 * 60);
    EXPECT_FALSE(GameConstants::canShowAppOpen) << "3 s after the sheet closed, not 2";
    Frames(60 + 5);
    EXPECT_TRUE(GameConstants::canShowAppOpen);
}

// The collect button opens today's reward: the prize lands on the counter through the
// balance, once a day, rising day by day; a missed day starts again and a clock set back
// hands out nothing.
TEST_F(Menus, TheDailyRewardCreditsTodaysPrizeOnce) {
    Profile().totalCash = 100;
    StartGame();
    ASSERT_TRUE(Press("DailyRewardButton"));
    ASSERT_TRUE(Shown(gm->ui_dailyRewardPanel));
    EXPECT_FALSE(Shown(gm->button_dailyReward));
    eng::GameObject days = gm->ui_dailyRewardPanel.Child(1);
    EXPECT_EQ(Line(days.Child(6).Child(1)), "1k");
    EXPECT_TRUE(Shown(days.Child(0).Child(3))) << "today is the first day";

    struct Step {
        const char* name;
        int daysOn;
        int cash;
        const char* line;
        int taken;
    };
    for (Step s : {Step{"first day", 0, 200, "Collected!", 1}, Step{"same day", 0, 200, "Come back tomorrow", 1},
                   Step{"next day", 1, 350, "Collected!", 2}, Step{"a day after", 1, 550, "Collected!", 3},
                   Step{"clock set back", -2, 550, "Check your clock", 0},
                   Step{"clock back on the last claim", 2, 550, "Come back tomorrow", 3},
                   Step{"a day missed", 2, 650, "Collected!", 1}}) {
        SCOPED_TRACE(s.name);
        clock.AddDays(s.daysOn);
        ASSERT_TRUE(Press("CollectButton"));
        EXPECT_EQ(Profile().totalCash, s.cash);
        EXPECT_EQ(Line(gm->ui_coin.Child(1)), std::to_string(s.cash));
        EXPECT_EQ(Line(gm->ui_dailyRewardPanel.Child(2)), s.line);
        for (int d = 0; d < plat::kRewardDays; ++d) EXPECT_EQ(Shown(days.Child(d).Child(2)), d < s.taken) << d;
    }
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(Shown(gm->ui_dailyRewardPanel));
    EXPECT_TRUE(Shown(gm->button_dailyReward));
    EXPECT_EQ(eng::PlayerPrefs::GetInt(plat::SimDailyRewards::kStreakDay, 0), 1) << "kept in the preference store";
}

TEST_F(Menus, TheStoreSwapsWithItsButtonsAndEndsTheTutorial) {
    Profile().currentLevel = 3;
    StartGame();
    gm->showTutorial = true;
    const int hides = gm->laterCalls.mrecHides;
    ASSERT_TRUE(Press("StoreButton"));
    EXPECT_TRUE(Shown(gm->ui_Store));
    EXPECT_FALSE(Shown(gm->button_Store));
    EXPECT_FALSE(Shown(gm->button_dailyReward));
    EXPECT_EQ(gm->laterCalls.mrecHides, hides + 1);
    ASSERT_TRUE(PressIn(gm->ui_Store, "CloseButton"));
    EXPECT_FALSE(Shown(gm->ui_Store));
    EXPECT_TRUE(Shown(gm->button_Store));
    EXPECT_TRUE(Shown(gm->button_dailyReward));
    EXPECT_FALSE(gm->showTutorial);

    PrefKeys::Set(PrefKeys::StoreTutorial, 1);
    gm->ui_tutorialSwipe.SetActive(true);
    gm->ui_swipe.SetActive(false);
    gm->HideStoreTutorial();
    EXPECT_FALSE(Shown(gm->ui_tutorialSwipe));
    EXPECT_TRUE(Shown(gm->ui_swipe));
    EXPECT_TRUE(Shown(gm->ui_coin));
    EXPECT_EQ(PrefKeys::Get(PrefKeys::StoreTutorial), 0);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::CanShowTutorial), 0);
}

TEST_F(Menus, TheCollapsibleBannerFollowsItsLevelGap) {
    struct Case {
        int level, gap;
        bool shown;
    };
    for (Case c : {Case{2, 2, true}, Case{3, 2, false}, Case{4, 2, true}, Case{5, 1, true}, Case{5, -1, true},
                   Case{6, -3, true}, Case{7, -3, false}, Case{1, 0, false}, Case{9, 0, false}}) {
        EXPECT_EQ(GameManager::CollapsibleBannerLevel(c.level, c.gap), c.shown) << c.level << " gap " << c.gap;
    }
    StartGame();
    for (int level : {2, 3, 4}) {
        Profile().currentLevel = level;
        gm->ShowReactPanel();
        EXPECT_TRUE(Shown(gm->ui_reactPanel));
        gm->HideReactPanel();
        EXPECT_FALSE(Shown(gm->ui_reactPanel));
    }
    EXPECT_EQ(gm->laterCalls.collapsibleShows, 2) << "after the reaction panel on even levels";
}

TEST_F(Menus, ThePanelsAfterALevelSwitchAsTheyShould) {
    StartGame();
    gm->ui_winMultiplier.SetActive(true);
    gm->ShowClaim();
    EXPECT_TRUE(Shown(gm->ui_claimDonut));
    gm->ShowUnlockPanel();
    EXPECT_FALSE(Shown(gm->ui_winMultiplier));
    EXPECT_FALSE(Shown(gm->ui_claimDonut));
    EXPECT_TRUE(Shown(gm->ui_unlockShape));
    gm->ShowWatchRewardPanel();
    EXPECT_TRUE(Shown(gm->ui_watchAd));

    // The better-shape offer: hiding it asks for an interstitial and the run goes on half a
    // second later.
    gm->ShowPopupPanel();
    EXPECT_TRUE(Shown(gm->ui_popupPanel));
    GameConstants::IsPlayerMoving = false;
    const int interstitials = gm->laterCalls.interstitialShows;
    gm->HidePopupPanel();
    EXPECT_FALSE(Shown(gm->ui_popupPanel));
    EXPECT_EQ(gm->laterCalls.interstitialShows, interstitials + 1);
    Frames(27);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    Frames(6);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// A prize opened while no gameplay manager is alive (between scenes) is refused, so the day
// is still there to collect once the next scene's manager is.
TEST_F(Menus, ADailyPrizeWithNoManagerToCreditItStaysUnclaimed) {
    Profile().totalCash = 100;
    StartGame();
    eng::Ref<GameManager> live = GameManager::inst;
    GameManager::inst = nullptr;
    EXPECT_EQ(plat::RewardServices::Rewards().OpenTodaysReward(), plat::RewardOpening::NoCredit);
    EXPECT_EQ(Profile().totalCash, 100);
    GameManager::inst = live;
    EXPECT_EQ(plat::RewardServices::Rewards().OpenTodaysReward(), plat::RewardOpening::Claimed);
    EXPECT_EQ(Profile().totalCash, 200);
}

// The banners sit on the bottom edge of the screen, a strip 50 points high on a phone 360
// points wide (150 units of the 1080-unit-wide screen). No button of the gameplay screen or
// of any panel on it, shown now or later, may lie under the strip, where a press would hit
// the banner.
TEST_F(Menus, NoButtonOfTheScreenLiesUnderTheBannerStrip) {
    StartGame();
    constexpr float kStripTop = -1920 / 2.0f + 50 * 1080.0f / 360;
    int buttons = 0;
    manager.ui.Walk([&](eng::GameObject o) {
        if (!o.GetComponent<eng::Button>()) return;
        ++buttons;
        const eng::RectTransform::Rect r = o.GetComponent<eng::RectTransform>()->LocalRect();
        const float bottom = manager.ui.InverseTransformPoint(o.TransformPoint({0, r.min.y, 0})).y;
        EXPECT_GE(bottom, kStripTop) << o.Name() << " under " << o.Parent().Name();
    });
    EXPECT_GT(buttons, 40) << "the walk reached the panels' buttons";
}

}  // namespace
}  // namespace flow_test
