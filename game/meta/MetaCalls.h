#pragma once
#include <functional>
#include <string>

// What the screens after a level and the store ask of the gameplay manager and the stack.
// Each call runs its hook when one is plugged in (the gameplay manager wires them when it
// builds its panels; tests plug in recorders). Unplugged, the call does the nearest thing
// the game already has: the shown rewarded ad goes through GameManager (or the ad manager
// when no manager lives), the stack's reactions go to the manager's stack controller, cash
// is added to the saved total, and the rest is noted once in the development log and skipped.
class MetaCalls {
public:
    // --- The gameplay manager ---------------------------------------------------------------
    static void UpdateCoins(int x);
    static std::string ScoreShow(int amount);
    static void ShowRewardedAds(std::function<void()> onReward);
    static void ShowInterstitialAd();
    static void ShowUnlockPanel();
    static void LevelComplete();
    static void ScoreMultiplier();
    static void HidePopupPanel();
    static void ChangeHand();
    static void HideStoreTutorial();
    static void UpdateBoostButtonUI();
    static void OpenDailyReward();
    static void Revive();
    static void HideStore();
    static void HideDailyRewardPanel();
    static void Restart();
    static bool ShowTutorial();
    static bool IsLevelAboveEqual(int level);
    // An analytics row of a player's choice (the design event's text).
    static void Analytics(const std::string& designEvent);

    // --- The stack ------------------------------------------------------------------------
    static void ChangeBetterShape(int index);
    static void Dance();
    static void Happy();
    static void AddMoreCones();

    // A rewarded ad of either ad SDK is loaded.
    static bool RewardedReady();

    // The short number form of amounts: "" / k / M / B / T, threshold 999, truncating steps,
    // one decimal when there is a fraction, '.' as the decimal separator.
    static std::string ShortNumber(int amount);

    static std::function<void(int)> onUpdateCoins;
    static std::function<std::string(int)> onScoreShow;
    static std::function<void(std::function<void()>)> onShowRewardedAds;
    static std::function<void()> onShowInterstitialAd, onShowUnlockPanel, onLevelComplete, onScoreMultiplier,
        onHidePopupPanel, onChangeHand, onHideStoreTutorial, onUpdateBoostButtonUI, onOpenDailyReward, onRevive, onRestart, onHideStore, onHideDailyRewardPanel;
    static std::function<bool()> onShowTutorial;
    static std::function<void(const std::string&)> onAnalytics;
    static std::function<void(int)> onChangeBetterShape;
    static std::function<void()> onDance, onHappy, onAddMoreCones;

    // Unplugs every hook (a fresh process has none).
    static void Reset();
};
