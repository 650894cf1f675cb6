// The level end: the step that counts the level as won, and the hand-over to the next scene.
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"
#include "game/state/SaveDataProgress.h"

namespace {
void SetInteractable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
}  // namespace

void GameManager::ScoreMultiplier() {
    button_dailyReward.SetActive(false);
    ui_winMultiplier.SetActive(true);
    UpdateWinMultiplierCoins();
    const bool adReady = GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady;
    if (eng::Button* video = scoreMultiplier.Get()) {
        SetInteractable(video, adReady);
        SetInteractable(video->gameObject().Child(1).GetComponent<eng::Button>(), adReady);
    }
    LevelEvent("Complete");
    RaiseLevel();
    OnLevelCompleted();
}

// Raised from the level actually played, so an odd stored number (say -5, played as level 1)
// moves on to level 2 and the largest one cannot overflow. Saved at once: a level won stays
// won even if the app is killed on the screens that follow.
void GameManager::RaiseLevel() {
    GameConstants& profile = GameConstants::Instance();
    profile.currentLevel = ProfileClamp::Level("currentLevel", profile.currentLevel) + 1;
    SaveDataProgress::SaveData();
}

void GameManager::OnLevelCompleted() {
    if (FollowCamera* cam = FollowCamera::instance.Get()) {
        cam->targets = {cameraTarget, cameraTarget};
        cam->minDistance = 6;
        cam->generalOffset = {0, 11, -9};
        cam->followTargetsCenter = false;
    }
    if (SnakeController* snake = PlayerController.Get()) snake->gameObject().SetPosition(startV);
    Snake.SetActive(false);
    Snake.SetActive(true);
    // The swipe hint waits for the next level's start screen: over the win multiplier and
    // the shape unlock it would invite a swipe that starts nothing.
    ui_swipe.SetActive(false);
    ui_coin.SetActive(true);
    GameConstants::IsPlayerMoving = false;
    if (!GameConstants::isMaxInitialized || !GameConstants::isAdmobInitialized) StartLoadingSDKS();
    if (GameConstants::Instance().currentLevel == 4) LevelEvent("Star_Player");
}

void GameManager::ShowSpinner() {
    feedback::PlayClip(&GameManager::s_levelComplete);
    ui_winMultiplier.SetActive(false);
    RaiseLevel();
    OnLevelCompleted();
}

void GameManager::LevelComplete() {
    feedback::PlayClip(&GameManager::s_levelComplete);
    SnakeController::m_cash = 1;
    const GameConstants& profile = GameConstants::Instance();
    if (profile.totalCash > NextShapePrice() && PrefKeys::Get(PrefKeys::CanShowTutorial) == 1) {
        PrefKeys::Set(PrefKeys::StoreTutorial, 1);
        PrefKeys::Set(PrefKeys::CanShowTutorial, 0);
    } else {
        PrefKeys::Set(PrefKeys::StoreTutorial, 0);
    }
    eng::PlayerPrefs::DeleteKey(PrefKeys::Restart.key);
    const int metaAfter = ProfileClamp::Count("metaAfterLevel", profile.metaAfterLevel);
    if (ProfileClamp::Level("currentLevel", profile.currentLevel) >= metaAfter + 1) {
        LoadBuildIndex(kIdleScene);
    } else {
        ReloadScene();
    }
}

void GameManager::ReloadScene() { LoadBuildIndex(kRestartLoaderScene); }

// The next scene is asked for as a background load that may activate at once: the scene
// manager then says at once whether it has that scene. Until the loaders and the idle area
// are in the build list, a fresh gameplay scene takes their place.
void GameManager::LoadBuildIndex(int buildIndex) {
    eng::SceneManager& scenes = GetWorld().Scenes();
    eng::AsyncOperation load = scenes.LoadSceneAsync(buildIndex);
    if (!load.HasError()) return;
    eng::Log::Warning("GameManager: scene " + std::to_string(buildIndex) +
                      " is not in the build list yet, so the gameplay scene \"" + kGameplaySceneName +
                      "\" is loaded again in its place");
    scenes.LoadScene(kGameplaySceneName);
}
