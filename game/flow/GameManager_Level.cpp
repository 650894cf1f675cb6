// Choosing the level template by the level number, loading it by key, and placing it.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/ui/Text.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"

namespace {
// The shape prices by "ShapePrice" index, here until the store that sells the shapes holds them.
constexpr std::array<int, 14> kShapePrice{0,     2500,  5000,  7500,  10000, 12000, 15000,
                                          18000, 20000, 23000, 25000, 30000, 35000, 40000};
}  // namespace

// The order matters: the screen reset does not wait for the template, which arrives a frame
// or more later.
void GameManager::LoadScene() {
    ShowAppOpenOnLaunch();
    if (!LevelInPlace()) InitializeLevel();
    OnLevelLoaded();
    UpdateCoins(0);
    LoadGARemote();
    if (GameConstants::Instance().checkInternet) CheckedForInternet();
}

bool GameManager::LevelInPlace() const {
    const SnakeController* snake = PlayerController.Get();
    return snake && snake->currentLevelData;
}

void GameManager::ShowAppOpenOnLaunch() {
    const GameConstants& profile = GameConstants::Instance();
    if (GameConstants::appLounchAd && profile.appLaucnhCount > profile.remoteLaucnhCount &&
        !GameConstants::LevelStarted) {
        GameConstants::canShowAppOpen = true;
        ShowAppOpen();
    }
    GameConstants::appLounchAd = false;
}

int GameManager::NextShapePrice() {
    const int index = PrefKeys::Get(PrefKeys::ShapePrice);
    const int last = static_cast<int>(kShapePrice.size()) - 1;
    return kShapePrice[static_cast<std::size_t>(index < 0 ? 0 : index > last ? last : index)];
}

int GameManager::ChooseTemplateIndex(int currentLevel, int totalLevels, int restart, eng::Random& rng) {
    if (totalLevels <= 0) {
        eng::Log::Error("GameManager: totalLevels is " + std::to_string(totalLevels) +
                        "; set it to the number of designed level templates");
        return 0;
    }
    const int level = ProfileClamp::Level("currentLevel", currentLevel);
    if (level <= totalLevels) return level - 1;
    // A retry index from a build with more templates would name one that is not there.
    if (restart >= 0 && restart < totalLevels) return restart;
    // The first two templates teach the controls; replays past the last level skip them,
    // unless there is nothing else to play.
    const int first = totalLevels > 2 ? 2 : 0;
    return rng.Range(first, totalLevels);
}

void GameManager::InitializeLevel() {
    GameConstants::LevelLoaded = false;
    levelLoadingPanel.SetActive(true);
    if (FollowCamera* cam = FollowCamera::instance.Get()) {
        cam->minDistance = 6;
        cam->generalOffset = {0, 11, -9};
    }
    const GameConstants& profile = GameConstants::Instance();
    showTutorial = PrefKeys::Get(PrefKeys::StoreTutorial) != 0 && profile.totalCash >= NextShapePrice();
    const int level = ProfileClamp::Level("currentLevel", profile.currentLevel);
    if (eng::Text* text = levelText.Get()) text->SetText("LEVEL " + std::to_string(level));

    m_levelActive = ChooseTemplateIndex(profile.currentLevel, totalLevels, PrefKeys::Get(PrefKeys::Restart),
                                        GetWorld().Rng());
    UnloadLevelTemplate();
    LoadLevelTemplate(levelPath + std::to_string(m_levelActive));
}

void GameManager::UnloadLevelTemplate() {
    if (spawnedLevel) GetWorld().Destroy(spawnedLevel);
    spawnedLevel = {};
}

void GameManager::LoadLevelTemplate(const std::string& address) {
    const int request = ++templateRequest_;
    eng::Ref<GameManager> self(this);
    GetWorld().Assets().LoadTemplate(address, [self, request](eng::AssetStatus status, eng::GameObject t) {
        // The scene may have been replaced while the template loaded.
        GameManager* gm = self.Get();
        if (gm && request == gm->templateRequest_) gm->OnTemplateLoaded(status, t);
    });
}

void GameManager::OnTemplateLoaded(eng::AssetStatus status, eng::GameObject levelTemplate) {
    if (!eng::Succeeded(status) || !levelTemplate) {
        // The loader has logged why; a fresh scene tries again.
        Invoke("ReloadScene", kReloadAfterFailedLoad);
        return;
    }
    if (!levelTemplate.GetComponent<LevelData>()) {
        eng::Log::Error("GameManager: the level template \"" + levelTemplate.Name() +
                        "\" has no LevelData at its root; it cannot be played, so the scene is reloaded");
        Invoke("ReloadScene", kReloadAfterFailedLoad);
        return;
    }
    spawnedLevel = GetWorld().Instantiate(levelTemplate);
    levelRunStarted_ = false;
    GameConstants::isTrucking = false;
    GameConstants::maxPlayerSpeed = 15;
    if (::PlayerMovement* m = PlayerMovement.Get()) m->playerSpeed = 15;
    if (SnakeController* snake = PlayerController.Get())
        snake->InitializeLevel(spawnedLevel.GetComponent<LevelData>());
}

// Called from inside the stack's level reset, and by the revive when the hand is empty. The
// starting part is a loose part tagged "Coin": the player's own trigger collects it.
void GameManager::PlaceStartingDonut() {
    if (donutTop && Snake) {
        eng::Vec3 offset = PlayerController ? PlayerController->firstPartOffset : eng::Vec3{};
        eng::GameObject part =
            GetWorld().Instantiate(donutTop, Snake.Position() + offset, donutTop.Rotation(), Snake);
        part.SetTag("Coin");
    }
    GameConstants::LevelLoaded = true;
    levelLoadingPanel.SetActive(false);
}
