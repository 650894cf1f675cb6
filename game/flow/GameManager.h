#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/components/AudioClip.h"
#include "engine/components/Material.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class PlayerMovement;
class SnakeController;

// The single manager of the gameplay scene: the level lifecycle, the boosts, the menus and
// the wrappers through which the run asks for ads. One class in several source files by
// concern; the run's side lives in GameManager.cpp. The level lifecycle (template choice and
// loading, the screen reset, the level end, fail and revive panels) comes with the level flow;
// until then LevelFail, ScoreMultiplier and ReviveLevel are the smallest homes that show
// their panels and start the revive.
class GameManager : public eng::Cloneable<GameManager, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "GameManager";

    // The current manager; a destroyed one reads as none.
    static eng::Ref<GameManager> inst;
    static eng::GameObject spawnedLevel;

    eng::Ref<SnakeController> PlayerController;
    eng::Ref<::PlayerMovement> PlayerMovement;
    eng::GameObject button_Store, button_dailyReward, button_CloseMrec;
    eng::GameObject ui_Store, ui_levelFail, ui_swipe, ui_coin, ui_tutorialSwipe, ui_winMultiplier,
        ui_unlockShape, ui_claimDonut, ui_exitPanel, ui_settingButton, ui_SettingPanel,
        ui_magnetButton, ui_IncreaseSpeed, ui_IncreaseScore, ui_Shield, ui_dailyRewardPanel,
        ui_NoInternetPanel;
    bool showTutorial = false;
    bool showingSettings = false;
    eng::GameObject levelLoadingPanel;
    eng::Ref<eng::Text> levelText;
    eng::GameObject Snake;
    int m_levelActive = 1;
    eng::Ref<eng::Button> scoreMultiplier;
    eng::GameObject donutTop;
    eng::GameObject cameraTarget;
    eng::Vec3 startV{0, 0, 0};
    eng::Ref<eng::Image> levelMenuBar;
    std::string levelPath;
    int totalLevels = 5;
    // Scoops at m and their popsicle layers at m + 6; index 2 is the layer of a bare popsicle.
    std::vector<eng::MaterialRef> donutMaterials;

    eng::AudioClipRef s_buttonClick, s_knifeCut, s_stackAdd, s_levelComplete, s_levelFail,
        s_music, s_chewingSound, s_pass, s_freeze, s_thief;

    void Awake() override;
    void OnDestroy() override;
    const eng::MethodTable& Methods() const override;

    // --- Used by the run -------------------------------------------------------------------
    void PlaceStartingDonut();
    void OnLevelStarted();
    void ScoreMultiplier();
    void LevelFail();
    void ReviveLevel();
    void ShowRewardedAds(std::function<void()> onReward);
    void ShowExitPanel();
    void UnicornHit(eng::Vec3 position);
    void SetPlayerSpeed(float speed);
    bool IsLevelAboveEqual(int level) const;
};
