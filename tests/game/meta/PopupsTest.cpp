// The five popups through their real panels: the countdown bar, the reaction offer that must
// lead on exactly once, the fail panel with and without a ready ad, the better-shape offer,
// the bonus cones and the daily reward.
#include "tests/game/meta/MetaScene.h"

#include <map>
#include <ostream>

#include "engine/components/Animator.h"
#include "game/meta/BonusLevel.h"
#include "game/meta/DailyRewardPanel.h"
#include "game/meta/FailLevel.h"
#include "game/meta/PopupPanel.h"
#include "game/meta/ReactionPopup.h"

namespace meta {
namespace {

class Popups : public MetaScene {
protected:
    content::panels::Panel<PopupPanel> popup;
    content::panels::Panel<ReactionPopup> react;
    content::panels::Panel<BonusLevel> bonus;
    content::panels::Panel<FailLevel> fail;
    content::panels::Panel<DailyRewardPanel> daily;

    Popups() {
        popup = content::panels::BuildPopupPanel(world, ui, 3);
        react = content::panels::BuildReactionPanel(world, ui);
        bonus = content::panels::BuildBonusPanel(world, ui);
        fail = content::panels::BuildFailPanel(world, ui);
        daily = content::panels::BuildDailyRewardPanel(world, ui);
        // As the gameplay manager's revive does: the fail panel goes.
        MetaCalls::onRevive = [this] {
            calls.push_back("Revive");
            fail.root.SetActive(false);
        };
        MetaCalls::onRestart = [this] { calls.push_back("Restart"); };
        MetaCalls::onHideDailyRewardPanel = [this] { calls.push_back("HideDailyRewardPanel"); };
    }
    eng::Image* ReactFill() const { return react.panel->reviveFill.Get(); }
    std::string TimerText() const { return TextOf(react.panel->timerText.gameObject()); }
};

// The bar drops 0.01 every 0.05 s; in single precision its seconds are 21, 21, 21, 21 and 17
// steps, labelled 5 sec down to 1 sec; at its end the reaction offer skips to the multiplier.
TEST_F(Popups, TheCountdownStepsAndThenSkips) {
    react.root.SetActive(true);
    EXPECT_EQ(TimerText(), "5 sec");
    std::map<std::string, int> steps;
    float last = ReactFill()->fillAmount();
    float endedAt = 0;
    for (float t = 0; t < 6 && react.root.ActiveSelf(); t += 0.01f) {
        world.Frame(0.01f);
        endedAt = t;
        if (ReactFill()->fillAmount() != last) {
            last = ReactFill()->fillAmount();
            ++steps[TimerText()];
        }
    }
    EXPECT_EQ(steps, (std::map<std::string, int>{{"5 sec", 21}, {"4 sec", 21}, {"3 sec", 21}, {"2 sec", 21}, {"1 sec", 17}}));
    EXPECT_NEAR(endedAt, 5.05f, 0.06f);
    EXPECT_FALSE(react.root.ActiveSelf());
    EXPECT_EQ(Count("ScoreMultiplier"), 1);
}

struct ReactCase {
    const char* name;
    float pressAt;      // seconds after the panel shows
    const char* press;  // "DanceButton", "HappyButton" or "SkipButton"
    float rewardAt;     // < 0: the ad is closed without a reward right after the press
    int reactions, skips;
};
void PrintTo(const ReactCase& c, std::ostream* os) { *os << c.name; }

class Reaction : public Popups, public ::testing::WithParamInterface<ReactCase> {};

// One of the reaction and the skip leads on, never both, whenever the reward comes.
TEST_P(Reaction, ExactlyOneWayOn) {
    const ReactCase& c = GetParam();
    ReadyAd();
    react.root.SetActive(true);
    GameConstants::IsPlayerMoving = true;
    Run(c.pressAt, 0.01f);
    Press(react.root, c.press);
    if (c.rewardAt < 0) {
        CloseAd();
    } else {
        Run(c.rewardAt - c.pressAt, 0.01f);
        EarnReward();
        EarnReward();
    }
    Run(8, 0.01f);
    EXPECT_EQ(Count("Dance") + Count("Happy"), c.reactions);
    EXPECT_EQ(Count("ScoreMultiplier"), c.skips);
    EXPECT_FALSE(react.root.ActiveSelf());
    if (c.reactions) {
        EXPECT_FALSE(GameConstants::IsPlayerMoving);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timings, Reaction,
    ::testing::Values(ReactCase{"DanceEarly", 0.5f, "DanceButton", 1.0f, 1, 0},
                      ReactCase{"HappyInTheLastSecond", 4.5f, "HappyButton", 4.99f, 1, 0},
                      ReactCase{"RewardAfterTheSkip", 4.8f, "DanceButton", 5.5f, 0, 1},
                      ReactCase{"ClosedWithoutReward", 1.0f, "HappyButton", -1, 0, 1},
                      ReactCase{"SkipThenReward", 1.0f, "SkipButton", 1.5f, 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Popups, TheReactionSaysWhichReaction) {
    ReadyAd();
    react.root.SetActive(true);
    Press(react.root, "HappyButton");
    EarnReward();
    EXPECT_EQ(Count("Happy"), 1);
    EXPECT_EQ(Count("Dance"), 0);
}

struct FailCase {
    const char* name;
    bool ready;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class Fail : public Popups, public ::testing::WithParamInterface<FailCase> {};

// With a ready ad the revive offer runs its countdown and only then comes game over with its
// interstitial; without one, game over and the interstitial come at once.
TEST_P(Fail, GameOverComesWithAnInterstitial) {
    if (GetParam().ready) ReadyAd();
    fail.root.SetActive(true);
    FailLevel* f = fail.panel;
    EXPECT_EQ(f->revivePanel.ActiveSelf(), GetParam().ready);
    EXPECT_EQ(f->gameOverPanel.ActiveSelf(), !GetParam().ready);
    EXPECT_EQ(ButtonOf(f->reviveBtn->gameObject().Child(1))->interactable, GetParam().ready);
    EXPECT_EQ(f->reviveBtnAnimator->Enabled(), GetParam().ready);
    EXPECT_EQ(Count("ShowInterstitialAd"), GetParam().ready ? 0 : 1);
    Run(4.9f, 0.01f);
    EXPECT_EQ(Count("ShowInterstitialAd"), GetParam().ready ? 0 : 1);
    Run(0.3f, 0.01f);
    EXPECT_EQ(Count("ShowInterstitialAd"), 1);
    EXPECT_FALSE(f->revivePanel.ActiveSelf());
    EXPECT_TRUE(f->gameOverPanel.ActiveSelf());
    EXPECT_TRUE(Press(fail.root, "RetryButton"));
    EXPECT_EQ(Count("Restart"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, Fail, ::testing::Values(FailCase{"AdReady", true}, FailCase{"NoAd", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A revive hides the panel, which ends the countdown: no game over, no interstitial.
TEST_F(Popups, AReviveEndsTheCountdown) {
    ReadyAd();
    fail.root.SetActive(true);
    Run(2, 0.01f);
    ASSERT_TRUE(Press(fail.root, "ReviveButton"));
    Run(5, 0.01f);
    EXPECT_EQ(Count("Revive"), 1);
    EXPECT_EQ(Count("ShowInterstitialAd"), 0);
    // Shown again, the panel starts a fresh countdown from a full bar.
    ASSERT_LT(fail.panel->reviveFill->fillAmount(), 0.7f);
    fail.root.SetActive(true);
    EXPECT_TRUE(fail.panel->revivePanel.ActiveSelf());
    EXPECT_EQ(fail.panel->reviveFill->fillAmount(), 1.0f);
}

// The better-shape offer shows exactly one shape, and its reward changes the stack into that
// one, once; the skip button shows after two seconds.
TEST_F(Popups, TheOfferedShapeIsTheOneGiven) {
    ReadyAd();
    for (int showing = 0; showing < 6; ++showing) {
        SCOPED_TRACE(showing);
        calls.clear();
        GameConstants::IsPlayerMoving = true;
        popup.root.SetActive(true);
        EXPECT_FALSE(GameConstants::IsPlayerMoving);
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (popup.panel->donuts[static_cast<std::size_t>(i)].ActiveSelf()) {
                shown = i;
                ++count;
            }
        ASSERT_EQ(count, 1);
        EXPECT_EQ(shown, popup.panel->index);
        EXPECT_FALSE(popup.panel->skipBtn.ActiveSelf());
        Run(2.1f);
        EXPECT_TRUE(popup.panel->skipBtn.ActiveSelf());
        ASSERT_TRUE(Press(popup.root, "ClaimButton"));
        EarnReward();
        EarnReward();
        CloseAd();  // the ad leaves the screen after its reward, ready for the next offer
        EXPECT_EQ(calls, (std::vector<std::string>{"ChangeBetterShape " + std::to_string(shown), "HidePopupPanel"}));
        popup.root.SetActive(false);
    }
}

// The bonus button follows the ready flag; the reward gives the cones once and the run goes
// on; the skip shows an interstitial and the run goes on.
TEST_F(Popups, TheBonusConesOffer) {
    bonus.root.SetActive(true);
    Run(0.05f);
    EXPECT_FALSE(bonus.panel->bonusButton->interactable);
    ReadyAd();
    Run(0.05f);
    ASSERT_TRUE(bonus.panel->bonusButton->interactable);
    GameConstants::IsPlayerMoving = false;
    ASSERT_TRUE(bonus.panel->bonusButton->Press());
    EarnReward();
    EarnReward();
    EXPECT_EQ(Count("AddMoreCones"), 1);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(bonus.root.ActiveSelf());

    bonus.root.SetActive(true);
    GameConstants::IsPlayerMoving = false;
    Press(bonus.root, "BonusButton");
    ASSERT_TRUE(Press(bonus.root, "SkipButton"));
    EarnReward();
    EXPECT_EQ(Count("AddMoreCones"), 1);
    EXPECT_EQ(Count("ShowInterstitialAd"), 1);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(bonus.root.ActiveSelf());
}

// Each showing of the daily-reward panel asks the service to open the day's reward.
TEST_F(Popups, TheDailyPanelOpensTheDaysReward) {
    daily.root.SetActive(true);
    daily.root.SetActive(false);
    daily.root.SetActive(true);
    EXPECT_EQ(Count("OpenDailyReward"), 2);
    EXPECT_TRUE(Press(daily.root, "CloseButton"));
    EXPECT_EQ(Count("HideDailyRewardPanel"), 1);
}

}  // namespace
}  // namespace meta
