/*
 * Fills the callback slots of MetaCalls and FinishCalls, so the code that raises them reaches the
 * gameplay manager without holding it. PlugPanelCalls does the wiring, and the calls without
 * arguments go through ToManager, which looks the manager up at the moment of each call. Cash
 * credits and amount formatting are wired apart, because both still work while no manager exists.
 */
#include "game/flow/PanelHooks.h"

#include <climits>

#include "game/flow/GameManager.h"
#include "game/meta/MetaCalls.h"
#include "game/runner/FinishCalls.h"
#include "game/state/GameConstants.h"

namespace {
// Each call goes to the manager of the scene that makes it; between scenes there is none,
// and the call is dropped.
std::function<void()> ToManager(void (GameManager::*method)()) {
    // Only the member pointer is captured, so hooks plugged once keep working when a new scene
    // brings another manager.
    return [method] {
        if (GameManager* gm = GameManager::inst.Get()) (gm->*method)();
    };
}

void CreditCash(int x) {
    if (GameManager* gm = GameManager::inst.Get()) {
        gm->UpdateCoins(x);
        return;
    }
    // With no manager there is no coin text to refresh, but the credit must not be lost, so the
    // balance changes directly with UpdateCoins' limits: 2147483000 plus 1000 stops at 2147483647.
    int& cash = GameConstants::Instance().totalCash;
    const long long sum = static_cast<long long>(cash) + x;
    cash = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}
}  // namespace

void PlugPanelCalls() {
    MetaCalls::onUpdateCoins = CreditCash;
    MetaCalls::onScoreShow = [](int amount) { return GameManager::ScoreShow(amount); };
    MetaCalls::onShowInterstitialAd = ToManager(&GameManager::ShowInterstitialAd);
    MetaCalls::onShowUnlockPanel = ToManager(&GameManager::ShowUnlockPanel);
    MetaCalls::onLevelComplete = ToManager(&GameManager::LevelComplete);
    MetaCalls::onHidePopupPanel = ToManager(&GameManager::HidePopupPanel);
    MetaCalls::onChangeHand = ToManager(&GameManager::ChangeHand);
    MetaCalls::onHideStoreTutorial = ToManager(&GameManager::HideStoreTutorial);
    MetaCalls::onUpdateBoostButtonUI = ToManager(&GameManager::UpdateBoostButtonUI);
    MetaCalls::onHideStore = ToManager(&GameManager::HideStore);
    MetaCalls::onHideDailyRewardPanel = ToManager(&GameManager::HideDailyRewardpanel);
    MetaCalls::onRevive = ToManager(&GameManager::Revive);
    MetaCalls::onRestart = ToManager(&GameManager::Restart);
    MetaCalls::onOpenDailyReward = ToManager(&GameManager::OpenDailyReward);
    FinishCalls::onPopupPanel = ToManager(&GameManager::ShowPopupPanel);
    FinishCalls::onReactPanel = ToManager(&GameManager::ShowReactPanel);
    FinishCalls::onWatchRewardPanel = ToManager(&GameManager::ShowWatchRewardPanel);
}
