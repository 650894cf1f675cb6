// The gameplay manager's life and the operations the run calls.
#include "game/flow/GameManager.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

eng::Ref<GameManager> GameManager::inst;
eng::GameObject GameManager::spawnedLevel;

void GameManager::Awake() {
    if (!inst) inst = this;
}

// A manager without levelPath has no level templates to load: it belongs to a scene put
// together by hand (tools, tests), which it leaves as it is.
void GameManager::Start() {
    if (!levelPath.empty()) LoadScene();
}

void GameManager::OnDestroy() {
    if (inst.Get() == this) inst = nullptr;
}

const eng::MethodTable& GameManager::Methods() const {
    using G = GameManager;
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
    };
    return t;
}

void GameManager::StartFinishing() { GameConstants::IsPlayerMoving = true; }

bool GameManager::IsLevelAboveEqual(int level) const {
    return GameConstants::Instance().currentLevel >= level;
}

void GameManager::SetPlayerSpeed(float speed) {
    if (::PlayerMovement* m = PlayerMovement.Get()) m->playerSpeed = speed;
}

void GameManager::UpdateLevelMenu(float f) {
    if (eng::Image* bar = levelMenuBar.Get()) bar->SetFillAmount(f);
}

void GameManager::UnicornHit(eng::Vec3 position) {
    if (SnakeController* snake = PlayerController.Get()) snake->UnicornHitted(position);
}

void GameManager::ShowRewardedAds(std::function<void()> onReward) {
    if (MaxAdsManager* ads = MaxAdsManager::Instance()) ads->ShowRewardedAd(std::move(onReward));
}

void GameManager::ShowExitPanel() {
    button_dailyReward.SetActive(false);
    ui_exitPanel.SetActive(true);
}

bool GameManager::RunCanStart() const {
    return GameConstants::LevelLoaded && !GameConstants::IsPlayerMoving && !levelRunStarted_ &&
           PlayerController;
}

void GameManager::StartRunFromControl() {
    if (!RunCanStart()) return;
    PlayerController->StartMovement();
}
