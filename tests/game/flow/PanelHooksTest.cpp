// The calls the panels after a level, the store, the popups and the finish make reach the
// gameplay manager's screen, as the gameplay prefab plugs them in.
#include <gtest/gtest.h>

#include <functional>

#include "content/track/ProcessState.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaCalls.h"
#include "game/runner/FinishCalls.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class PanelHooks : public GameplayScene {};

// Each call opens or closes the panel the manager keeps for it.
TEST_F(PanelHooks, EachCallOpensOrClosesTheManagersPanel) {
    struct Case {
        const char* name;
        std::function<eng::GameObject(GameManager&)> panel;
        bool shownBefore, shownAfter;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"better-shape offer", [](GameManager& g) { return g.ui_popupPanel; }, false, true, FinishCalls::ShowPopupPanel},
        {"reaction", [](GameManager& g) { return g.ui_reactPanel; }, false, true, FinishCalls::ShowReactPanel},
        {"bonus cones", [](GameManager& g) { return g.ui_watchAd; }, false, true, FinishCalls::ShowWatchRewardPanel},
        {"popup closed", [](GameManager& g) { return g.ui_popupPanel; }, true, false, MetaCalls::HidePopupPanel},
        {"store closed", [](GameManager& g) { return g.ui_Store; }, true, false, MetaCalls::HideStore},
        {"daily reward closed", [](GameManager& g) { return g.ui_dailyRewardPanel; }, true, false,
         MetaCalls::HideDailyRewardPanel},
        {"shape unlock", [](GameManager& g) { return g.ui_unlockShape; }, false, true, MetaCalls::ShowUnlockPanel},
        {"win multiplier left for the unlock", [](GameManager& g) { return g.ui_winMultiplier; }, true, false,
         MetaCalls::ShowUnlockPanel},
        {"store tutorial ended", [](GameManager& g) { return g.ui_tutorialSwipe; }, true, false,
         MetaCalls::HideStoreTutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        eng::GameObject panel = c.panel(*gm);
        panel.SetActive(c.shownBefore);
        c.call();
        EXPECT_EQ(panel.ActiveSelf(), c.shownAfter);
    }
}

// Cash the panels pay goes through the manager: the counter shows it and it never wraps.
TEST_F(PanelHooks, CashFromThePanelsShowsOnTheCounterAndStopsAtTheTop) {
    StartGame();
    Profile().totalCash = 1200;
    MetaCalls::UpdateCoins(300);
    EXPECT_EQ(Profile().totalCash, 1500);
    EXPECT_EQ(gm->ui_coin.Child(1).GetComponent<eng::Text>()->text, "1.5k");
    MetaCalls::UpdateCoins(2147483647);
    EXPECT_EQ(Profile().totalCash, 2147483647);
    EXPECT_EQ(MetaCalls::ScoreShow(999), GameManager::ScoreShow(999));
}

// The fail panel's buttons are the manager's revive and retry, and the shape unlock's way on
// is the level end: each loads the next scene or puts the run back.
TEST_F(PanelHooks, RetryAndLevelCompleteLoadTheNextScene) {
    for (const auto& call : {std::function<void()>(MetaCalls::Restart), std::function<void()>(MetaCalls::LevelComplete)}) {
        StartGame();
        const int built = scenesBuilt;
        call();
        Frames(3);
        EXPECT_GT(scenesBuilt, built);
    }
}

// A fresh process has none of them plugged in.
TEST_F(PanelHooks, AResetProcessUnplugsThem) {
    StartGame();
    ASSERT_TRUE(MetaCalls::onUpdateCoins && FinishCalls::onReactPanel);
    content::ResetProcessState();
    EXPECT_FALSE(MetaCalls::onUpdateCoins);
    EXPECT_FALSE(MetaCalls::onRestart);
    EXPECT_FALSE(FinishCalls::onReactPanel);
}

}  // namespace
}  // namespace flow_test
