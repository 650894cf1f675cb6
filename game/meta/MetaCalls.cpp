/*
 * Passes requests from the meta screens to whichever receiver exists at the moment of the call. A
 * filled hook wins over the built-in fallback, and the fallbacks look the game manager up again
 * each time, so no manager pointer is cached here. The hooks are static and shared by the whole
 * process: whatever a hook captures must outlive it, or Reset must run first.
 */
#include "game/meta/MetaCalls.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

std::function<void(int)> MetaCalls::onUpdateCoins;
std::function<std::string(int)> MetaCalls::onScoreShow;
std::function<void(std::function<void()>)> MetaCalls::onShowRewardedAds;
std::function<void()> MetaCalls::onShowInterstitialAd, MetaCalls::onShowUnlockPanel, MetaCalls::onLevelComplete,
    MetaCalls::onScoreMultiplier, MetaCalls::onHidePopupPanel, MetaCalls::onChangeHand,
    MetaCalls::onHideStoreTutorial, MetaCalls::onUpdateBoostButtonUI, MetaCalls::onOpenDailyReward,
    MetaCalls::onRevive, MetaCalls::onRestart, MetaCalls::onHideStore, MetaCalls::onHideDailyRewardPanel;
std::function<bool()> MetaCalls::onShowTutorial;
std::function<void(const std::string&)> MetaCalls::onAnalytics;
std::function<void(int)> MetaCalls::onChangeBetterShape;
std::function<void()> MetaCalls::onDance, MetaCalls::onHappy, MetaCalls::onAddMoreCones;

namespace {
void Skipped(const char* what) {
    eng::Log::Info(std::string("Meta: nothing is plugged in for ") + what + "; skipped.");
}

// The second argument completes the log sentence in Skipped, so pass a noun phrase such as "the
// revive".
void Run(const std::function<void()>& hook, const char* what) {
    if (hook) hook();
    else Skipped(what);
}

// Null both when no manager lives and when the manager has no stack controller; the callers then
// end in Skipped.
SnakeController* Stack() {
    GameManager* gm = GameManager::inst.Get();
    return gm ? gm->PlayerController.Get() : nullptr;
}
}  // namespace

// A positive amount is a credit, a negative one a debit. With a hook plugged in, the saved total
// is left entirely to the hook.
void MetaCalls::UpdateCoins(int x) {
    if (onUpdateCoins) {
        onUpdateCoins(x);
        return;
    }
    // The saved total never wraps: a credit past the largest int stops there.
    int& cash = GameConstants::Instance().totalCash;
    // The sum is taken in long long because int overflow is undefined: 2147483000 + 1000 stops at
    // 2147483647. There is no floor at zero, so a buyer compares cash with the price first, as
    // Store::UnlockWithCash does.
    long long sum = static_cast<long long>(cash) + x;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    cash = static_cast<int>(sum);
}

std::string MetaCalls::ScoreShow(int amount) { return onScoreShow ? onScoreShow(amount) : ShortNumber(amount); }

// The callback is moved to the first receiver found: hook, manager, then ad manager. With none of
// them it is dropped without being run, so a caller must not need the reward in order to go on.
void MetaCalls::ShowRewardedAds(std::function<void()> onReward) {
    if (onShowRewardedAds) onShowRewardedAds(std::move(onReward));
    else if (GameManager* gm = GameManager::inst.Get()) gm->ShowRewardedAds(std::move(onReward));
    else if (MaxAdsManager* ads = MaxAdsManager::Instance()) ads->ShowRewardedAd(std::move(onReward));
}

void MetaCalls::ShowInterstitialAd() { Run(onShowInterstitialAd, "the interstitial"); }
void MetaCalls::ShowUnlockPanel() { Run(onShowUnlockPanel, "the shape-unlock panel"); }
void MetaCalls::LevelComplete() { Run(onLevelComplete, "the level completion"); }
void MetaCalls::HidePopupPanel() { Run(onHidePopupPanel, "hiding the popup panel"); }
void MetaCalls::ChangeHand() { Run(onChangeHand, "the hand change"); }
void MetaCalls::HideStoreTutorial() { Run(onHideStoreTutorial, "the store tutorial"); }
void MetaCalls::UpdateBoostButtonUI() { Run(onUpdateBoostButtonUI, "the boost buttons"); }
void MetaCalls::OpenDailyReward() { Run(onOpenDailyReward, "the daily reward"); }
void MetaCalls::Revive() { Run(onRevive, "the revive"); }
void MetaCalls::Restart() { Run(onRestart, "the retry"); }
void MetaCalls::HideStore() { Run(onHideStore, "closing the store"); }
void MetaCalls::HideDailyRewardPanel() { Run(onHideDailyRewardPanel, "closing the daily reward"); }

void MetaCalls::ScoreMultiplier() {
    if (onScoreMultiplier) onScoreMultiplier();
    else if (GameManager* gm = GameManager::inst.Get()) gm->ScoreMultiplier();
    else Skipped("the level end");
}

// With neither a hook nor a manager the answer is false, so the tutorial stays off.
bool MetaCalls::ShowTutorial() {
    if (onShowTutorial) return onShowTutorial();
    const GameManager* gm = GameManager::inst.Get();
    return gm && gm->showTutorial;
}

// Without a manager the level in GameConstants is compared directly.
bool MetaCalls::IsLevelAboveEqual(int level) {
    if (const GameManager* gm = GameManager::inst.Get()) return gm->IsLevelAboveEqual(level);
    return GameConstants::Instance().currentLevel >= level;
}

void MetaCalls::Analytics(const std::string& designEvent) {
    if (onAnalytics) onAnalytics(designEvent);
    else eng::Log::Info("Analytics: " + designEvent);
}

void MetaCalls::ChangeBetterShape(int index) {
    if (onChangeBetterShape) onChangeBetterShape(index);
    else if (SnakeController* s = Stack()) s->GetBetterShape(index);
    else Skipped("the better shape");
}

void MetaCalls::Dance() {
    if (onDance) onDance();
    else if (SnakeController* s = Stack()) s->Dance();
    else Skipped("the dance");
}

void MetaCalls::Happy() {
    if (onHappy) onHappy();
    else if (SnakeController* s = Stack()) s->Happy();
    else Skipped("the happy reaction");
}

void MetaCalls::AddMoreCones() {
    if (onAddMoreCones) onAddMoreCones();
    else if (SnakeController* s = Stack()) s->AddMoreCones();
    else Skipped("the bonus cones");
}

bool MetaCalls::RewardedReady() {
    return GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady;
}

// Each step divides by 1000, cut to one decimal. 1234 becomes 12, then 1.2, giving "1.2k"; 1000000
// takes two steps, 1000 and then 1, giving "1M".
std::string MetaCalls::ShortNumber(int amount) {
    static const char* const kSuffix[] = {"", "k", "M", "B", "T"};
    float v = static_cast<float>(amount);
    int i = 0;
    // The limit is 999 and not 1000, so 999 itself already shows as "0.9k".
    if (amount >= 999) {
        // The bound on i keeps it inside the five suffixes.
        do {
            ++i;
            v = std::floor(v / 100.0f) / 10.0f;
        } while (i < 4 && v >= 999.0f);
    }
    char text[32];
    // Whole values lose the decimal: 2000 gives "2k", not "2.0k".
    if (v != std::floor(v)) std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    else std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
    return std::string(text) + kSuffix[i];
}

// A hook added to the class must be cleared here too, or it stays plugged in after a reset.
void MetaCalls::Reset() {
    onUpdateCoins = nullptr;
    onScoreShow = nullptr;
    onShowRewardedAds = nullptr;
    onShowInterstitialAd = onShowUnlockPanel = onLevelComplete = onScoreMultiplier = onHidePopupPanel =
        onChangeHand = onHideStoreTutorial = onUpdateBoostButtonUI = onOpenDailyReward = onRevive = onRestart = onHideStore =
        onHideDailyRewardPanel = nullptr;
    onShowTutorial = nullptr;
    onAnalytics = nullptr;
    onChangeBetterShape = nullptr;
    onDance = onHappy = onAddMoreCones = nullptr;
}
