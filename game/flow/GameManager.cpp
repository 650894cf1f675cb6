// The operations of the gameplay manager that the run calls.
#include "game/flow/GameManager.h"

#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

eng::Ref<GameManager> GameManager::inst;
eng::GameObject GameManager::spawnedLevel;

namespace {
void Show(eng::GameObject o, bool show) {
    if (o) o.SetActive(show);
}
}  // namespace

void GameManager::Awake() {
    if (!inst) inst = this;
}

void GameManager::OnDestroy() {
    if (inst.Get() == this) inst = nullptr;
}

const eng::MethodTable& GameManager::Methods() const { return eng::MethodTable::Empty(); }

void GameManager::PlaceStartingDonut() {
    // The starting part is a loose part tagged "Coin": the player's own trigger collects it.
    if (donutTop && Snake) {
        eng::Vec3 offset = PlayerController ? PlayerController->firstPartOffset : eng::Vec3{};
        eng::GameObject part =
            GetWorld().Instantiate(donutTop, Snake.Position() + offset, donutTop.Rotation(), Snake);
        part.SetTag("Coin");
    }
    GameConstants::LevelLoaded = true;
    Show(levelLoadingPanel, false);
}

void GameManager::OnLevelStarted() {
    GameConstants::LevelStarted = true;
    // The level-start analytics and the MREC hide come with the analytics and ads work.
    for (eng::GameObject o : {button_Store, button_dailyReward, ui_swipe, ui_coin}) Show(o, false);
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->minDistance = 2;
    for (eng::GameObject o : {ui_settingButton, ui_SettingPanel, ui_magnetButton, ui_IncreaseSpeed,
                              ui_IncreaseScore, ui_Shield})
        Show(o, false);
    GameConstants::IsPlayerMoving = true;
}

void GameManager::ScoreMultiplier() {
    // The level end (win multiplier, analytics, the level count) comes with the level flow.
    Show(button_dailyReward, false);
    Show(ui_winMultiplier, true);
}

void GameManager::LevelFail() {
    // Haptic, sound and the saved restart index come with the level flow.
    Show(ui_levelFail, true);
}

void GameManager::ReviveLevel() {
    GameConstants::revive = false;
    GameConstants::magnetRecieved = false;
    if (SnakeController* snake = PlayerController.Get()) snake->StartCoroutine(snake->Revive());
}

void GameManager::ShowRewardedAds(std::function<void()> onReward) {
    if (MaxAdsManager* ads = MaxAdsManager::Instance()) ads->ShowRewardedAd(std::move(onReward));
}

void GameManager::ShowExitPanel() {
    Show(button_dailyReward, false);
    Show(ui_exitPanel, true);
}

void GameManager::UnicornHit(eng::Vec3 position) {
    if (SnakeController* snake = PlayerController.Get()) snake->UnicornHitted(position);
}

void GameManager::SetPlayerSpeed(float speed) {
    if (::PlayerMovement* m = PlayerMovement.Get()) m->playerSpeed = speed;
}

bool GameManager::IsLevelAboveEqual(int level) const {
    return GameConstants::Instance().currentLevel >= level;
}
