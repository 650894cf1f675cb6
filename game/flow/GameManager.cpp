// The gameplay manager's life and the operations the run calls.
#include "game/flow/GameManager.h"

#include "engine/scene/World.h"
#include "game/flow/DailyRewardsLink.h"
#include "engine/ui/Image.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

eng::Ref<GameManager> GameManager::inst;
eng::GameObject GameManager::spawnedLevel;

void GameManager::Awake() {
    // The first live manager keeps the slot, so a second one waking beside it does not take over.
    // A destroyed manager reads as none, which lets the next one register.
    if (!inst) inst = this;
    ApplySettings();
    // Repeating this for each manager is harmless: the store is one static object, and the prize
    // handler looks up inst when a prize is paid instead of holding on to this manager.
    LinkDailyRewards();
}

// A manager without levelPath has no level templates to load: it belongs to a scene put
// together by hand (tools, tests), which it leaves as it is.
void GameManager::Start() {
    if (!levelPath.empty()) LoadScene();
}

void GameManager::OnDestroy() {
    // Only the registered manager clears the slot; a duplicate being destroyed leaves the
    // registered one reachable.
    if (inst.Get() == this) inst = nullptr;
}

const eng::MethodTable& GameManager::Methods() const {
    using G = GameManager;
    // Built on the first call and shared by every manager. The names are plain strings, so
    // renaming a method does not rename its entry.
    static const eng::MethodTable t{
        eng::Method<G>("ReloadScene", &G::ReloadScene),
        eng::Method<G>("ShowBannerAd", &G::ShowBannerAd),
        eng::Method<G>("Revive", &G::Revive),
        eng::Method<G>("Restart", &G::Restart),
        eng::Method<G>("LevelComplete", &G::LevelComplete),
        eng::Method<G>("ScoreMultiplier", &G::ScoreMultiplier),
        eng::Method<G>("CheckedForInternet", &G::CheckedForInternet),
        eng::Method<G>("ShowSpinner", &G::ShowSpinner),
        eng::Method<G>("ShowFailAd", &G::ShowFailAd),
        eng::Method<G>("StartFinishing", &G::StartFinishing),
        // The menu's buttons.
        eng::Method<G>("UpdateSpeed", &G::UpdateSpeed),
        eng::Method<G>("UpdateScore", &G::UpdateScore),
        eng::Method<G>("UpdateShield", &G::UpdateShield),
        eng::Method<G>("GetMagnetReward", &G::GetMagnetReward),
        eng::Method<G>("SettingButtonClicked", &G::SettingButtonClicked),
        eng::Method<G>("ToggleHaptic", &G::ToggleHaptic),
        eng::Method<G>("ToggleSound", &G::ToggleSound),
        eng::Method<G>("ToggleMusic", &G::ToggleMusic),
        eng::Method<G>("ShowStore", &G::ShowStore),
        eng::Method<G>("HideStore", &G::HideStore),
        eng::Method<G>("ShowDailyRewardPanel", &G::ShowDailyRewardPanel),
        eng::Method<G>("HideDailyRewardpanel", &G::HideDailyRewardpanel),
        eng::Method<G>("OpenDailyReward", &G::OpenDailyReward),
        eng::Method<G>("HideRateUspanel", &G::HideRateUspanel),
        eng::Method<G>("RateNow", &G::RateNow),
        eng::Method<G>("RequestAppReview", &G::RequestAppReview),
        eng::Method<G>("HideExitPanel", &G::HideExitPanel),
        eng::Method<G>("CloseApp", &G::CloseApp),
        eng::Method<G>("ShowClaim", &G::ShowClaim),
        eng::Method<G>("HideClaim", &G::HideClaim),
        eng::Method<G>("HideReactPanel", &G::HideReactPanel),
        eng::Method<G>("HidePopupPanel", &G::HidePopupPanel),
        eng::Method<G>("ShowMRECAd", &G::ShowMRECAd),
        eng::Method<G>("HideMRECAd", &G::HideMRECAd),
    };
    return t;
}

// Sets the moving flag alone; levelRunStarted_ is untouched, and RunCanStart answers false while
// the flag is up.
void GameManager::StartFinishing() { GameConstants::IsPlayerMoving = true; }

bool GameManager::IsLevelAboveEqual(int level) const {
    // Inclusive: at currentLevel 5, asking for 5 gives true and 6 gives false.
    return GameConstants::Instance().currentLevel >= level;
}

void GameManager::SetPlayerSpeed(float speed) {
    // The leading :: is needed because the member PlayerMovement hides the class of the same name
    // inside this class.
    if (::PlayerMovement* m = PlayerMovement.Get()) m->playerSpeed = speed;
}

void GameManager::UpdateLevelMenu(float f) {
    if (eng::Image* bar = levelMenuBar.Get()) bar->SetFillAmount(f);
}

void GameManager::UnicornHit(eng::Vec3 position) {
    if (SnakeController* snake = PlayerController.Get()) snake->UnicornHitted(position);
}

void GameManager::ShowRewardedAds(std::function<void()> onReward) {
    // With no ad manager the callback is dropped unrun, so no reward is granted.
    if (MaxAdsManager* ads = MaxAdsManager::Instance()) ads->ShowRewardedAd(std::move(onReward));
}

bool GameManager::RunCanStart() const {
    // The moving flag alone would not be enough: once a run stops it can be false again, and
    // levelRunStarted_ still blocks a second start of the same level.
    return GameConstants::LevelLoaded && !GameConstants::IsPlayerMoving && !levelRunStarted_ &&
           PlayerController;
}

void GameManager::StartRunFromControl() {
    if (!RunCanStart()) return;
    // Dereferenced without a check of its own because RunCanStart has just tested
    // PlayerController; keep that test if the conditions change.
    PlayerController->StartMovement();
}
