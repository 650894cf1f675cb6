// The panels of the gameplay screen: the store, the daily reward, the exit question and the
// switches between the panels after a level.
#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/meta/UnlockShape.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/rewards/DailyRewards.h"

void GameManager::ShowStore() {
    HideMRECAd();
    ui_Store.SetActive(true);
    button_Store.SetActive(false);
    button_dailyReward.SetActive(false);
}

void GameManager::HideStore() {
    ui_Store.SetActive(false);
    button_Store.SetActive(true);
    button_dailyReward.SetActive(true);
    showTutorial = false;
}

void GameManager::ChangeHand() {
    if (SnakeController* snake = PlayerController.Get()) snake->ChangePlayerHand();
}

void GameManager::HideStoreTutorial() {
    ui_coin.SetActive(true);
    ui_swipe.SetActive(true);
    ui_tutorialSwipe.SetActive(false);
    PrefKeys::Set(PrefKeys::StoreTutorial, 0);
    PrefKeys::Set(PrefKeys::CanShowTutorial, 0);
}

// --- Daily reward ------------------------------------------------------------------------------

void GameManager::ShowDailyRewardPanel() {
    button_dailyReward.SetActive(false);
    HideMRECAd();
    ui_dailyRewardPanel.SetActive(true);
    RefreshDailyRewardView();
}

void GameManager::HideDailyRewardpanel() {
    button_dailyReward.SetActive(true);
    ui_dailyRewardPanel.SetActive(false);
}

namespace {
void SetText(eng::GameObject o, const std::string& text) {
    if (auto* t = o.GetComponent<eng::Text>()) t->SetText(text);
}
const char* OpeningLine(plat::RewardOpening opening) {
    switch (opening) {
        case plat::RewardOpening::Claimed: return "Collected!";
        case plat::RewardOpening::AlreadyClaimed: return "Come back tomorrow";
        case plat::RewardOpening::ClockBehind: return "Check your clock";
        case plat::RewardOpening::NoCredit: return "Try again later";
    }
    return "";
}
}  // namespace

// The panel: child 1 holds the seven day cells (child 0 the day, 1 the prize, 2 the taken
// mark, 3 the frame of today's cell), child 2 the line under them.
void GameManager::RefreshDailyRewardView() {
    const plat::RewardCalendar c = plat::RewardServices::Rewards().Calendar();
    eng::GameObject days = ui_dailyRewardPanel.Child(1);
    for (int d = 0; d < plat::kRewardDays; ++d) {
        eng::GameObject cell = days.Child(d);
        SetText(cell.Child(0), "DAY " + std::to_string(d + 1));
        SetText(cell.Child(1), ScoreShow(c.prizes[static_cast<std::size_t>(d)]));
        cell.Child(2).SetActive(d < c.claimedInStreak);
        cell.Child(3).SetActive(d + 1 == c.today);
    }
    SetText(ui_dailyRewardPanel.Child(2), c.claimedToday ? "Come back tomorrow" : "Today's reward is waiting");
}

void GameManager::OpenDailyReward() {
    const plat::RewardOpening opening = plat::RewardServices::Rewards().OpenTodaysReward();
    RefreshDailyRewardView();
    SetText(ui_dailyRewardPanel.Child(2), OpeningLine(opening));
}

// --- Exit --------------------------------------------------------------------------------------

// The back key stops the player as the panel opens; remembering whether it was running lets
// "not exited" resume a run without starting one that was standing still or already over.
void GameManager::ShowExitPanel() {
    if (!ui_exitPanel.ActiveSelf()) movingBeforeExit_ = GameConstants::IsPlayerMoving;
    button_dailyReward.SetActive(false);
    // Like every panel with buttons, the exit question opens with the medium rectangle, which
    // sits in the middle of the screen over its buttons, out of the way.
    HideMRECAd();
    ui_exitPanel.SetActive(true);
}

void GameManager::HideExitPanel() {
    HideMRECAd();
    AnalyticsEvents::GameExit(false);
    ui_exitPanel.SetActive(false);
    GameConstants::IsPlayerMoving = movingBeforeExit_;
}

void GameManager::CloseApp() {
    AnalyticsEvents::GameExit(true);
    plat::Services::GetDevice().Quit();
}

// --- After a level -----------------------------------------------------------------------------

void GameManager::ShowUnlockPanel() {
    ui_winMultiplier.SetActive(false);
    ui_claimDonut.SetActive(false);
    ui_unlockShape.SetActive(true);
    if (UnlockShape* unlock = ui_unlockShape.GetComponent<UnlockShape>()) unlock->SetButton();
}

void GameManager::ShowClaim() { ui_claimDonut.SetActive(true); }
void GameManager::HideClaim() { ui_claimDonut.SetActive(false); }
void GameManager::ShowReactPanel() { ui_reactPanel.SetActive(true); }

void GameManager::HideReactPanel() {
    ui_reactPanel.SetActive(false);
    ShowCollapsibleBanner();
}

void GameManager::ShowPopupPanel() { ui_popupPanel.SetActive(true); }

void GameManager::HidePopupPanel() {
    ui_popupPanel.SetActive(false);
    ShowInterstitialAd();
    Invoke("StartFinishing", 0.5f);
}

void GameManager::ShowWatchRewardPanel() { ui_watchAd.SetActive(true); }
