#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/AudioClip.h"
#include "engine/components/Material.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scenes/AssetStatus.h"
#include "game/monetization/GameAnalyticsRemote.h"

namespace eng {
class Button;
class Image;
class Random;
class Text;
}  // namespace eng

class PlayerMovement;
class SnakeController;

// The single manager of the gameplay scene: the level lifecycle, the boosts, the menus and
// the wrappers through which the run asks for ads. One class in several source files by
// concern: GameManager.cpp (what the run calls), GameManager_Level.cpp (choosing and loading
// the level template), GameManager_Screen.cpp (the start screen and the run start),
// GameManager_End.cpp (the level end and the next scene), GameManager_Fail.cpp (fail, revive,
// retry) and GameManager_Later.cpp (the calls into the ads, popups, analytics and boot
// object, which their own work fills in).
//
// When it starts, the manager runs the level lifecycle (LoadScene). Two kinds of scene put
// together by hand are left alone: one whose manager has no levelPath (no templates to load),
// and one whose stack was handed a level before the manager started (the test track), which
// keeps that level and only gets the start screen.
class GameManager : public eng::Cloneable<GameManager, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "GameManager";

    // Scenes of the build list the level flow hands over to.
    static constexpr int kGameplayScene = 2;
    static constexpr const char* kGameplaySceneName = "GamePlay";
    static constexpr int kRestartLoaderScene = 3;
    static constexpr int kIdleScene = 4;
    // Seconds between a failed template load and the reload that tries again.
    static constexpr float kReloadAfterFailedLoad = 3;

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
    // The rate-us prompt the menus open once (ShowRateUsPanel).
    eng::GameObject rateUsPanel;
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

    // What the calls into later work have asked for so far (see GameManager_Later.cpp): the
    // ads, boot and popup work replace these counts with the real requests.
    struct LaterCalls {
        int appOpenShows = 0;      // the launch app-open ad
        int sdkStarts = 0;         // the ad SDKs asked to start
        int appOpenAllowed = 0;    // app-open ads allowed again a moment after a level load
        int mrecHides = 0;         // the medium rectangle hidden
        int bannerShows = 0;       // the banner shown
        int interstitialShows = 0;
        int winCoinUpdates = 0;    // the win multiplier shown the level's cash
        std::vector<std::string> levelEvents;  // "Start 3", "Complete 3", "Fail 3", "Revive 3", ...
    } laterCalls;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::MethodTable& Methods() const override;

    // --- The level lifecycle ------------------------------------------------------------------
    void LoadScene();
    void ShowAppOpenOnLaunch();
    void InitializeLevel();
    void OnLevelLoaded();
    void LoadLevelTemplate(const std::string& address);
    void OnTemplateLoaded(eng::AssetStatus status, eng::GameObject levelTemplate);
    void UnloadLevelTemplate();
    void PlaceStartingDonut();
    void CheckedForInternet();
    void ShowNoInternetPanel();
    void HideNoInternetPanel();
    void OnLevelStarted();
    void ScoreMultiplier();
    void OnLevelCompleted();
    void ShowSpinner();
    void LevelComplete();
    void LevelFail();
    void ShowFailAd();
    void Revive();
    void Restart();
    void ReviveLevel();
    void ReloadScene();
    void StartFinishing();
    bool IsLevelAboveEqual(int level) const;
    void SetPlayerSpeed(float speed);
    void UpdateLevelMenu(float f);
    void UnicornHit(eng::Vec3 position);

    // The template index for a level number: levels 1 to totalLevels play their own template;
    // past them the stored retry index ("Restart") if it names a designed template, else a
    // random one from 2 on. Stored numbers go through ProfileClamp first, so any value is safe.
    static int ChooseTemplateIndex(int currentLevel, int totalLevels, int restart, eng::Random& rng);
    // The price of the next shape the store sells ("ShapePrice" names its entry).
    static int NextShapePrice();

    // The start control's question: a level is placed and its run has not begun yet. A level
    // is started once: after a fail or a won level only a revive or a new level goes on.
    bool RunCanStart() const;
    // Starts the run through the stack controller, if it can start.
    void StartRunFromControl();

    // --- Boosts, menus, ads, analytics (filled in by their own work) ---------------------------
    void UpdateCoins(int x);
    void UpdateBoostButtonUI();
    void ShowRewardedAds(std::function<void()> onReward);
    void ShowExitPanel();
    void HideMRECAd();
    void ShowRateUsPanel();
    void HideDailyRewardpanel();
    void ShowBannerAd();
    void ShowInterstitialAd();
    void LoadGARemote();
    void ShowAppOpen();
    void StartLoadingSDKS();
    void StartShowingAppOpen();
    void UpdateWinMultiplierCoins();
    void LevelEvent(std::string_view kind);
    // Where the game-analytics thresholds are parsed before they reach the profile.
    GARemoteStaging gaRemote;

private:
    // A level handed to the stack before the manager started (tools, the test track) is kept.
    bool LevelInPlace() const;
    // currentLevel + 1, saved.
    void RaiseLevel();
    // Asks the scene manager for a scene by build index; one it does not have yet is replaced
    // by a fresh gameplay scene.
    void LoadBuildIndex(int buildIndex);

    bool levelRunStarted_ = false;
    // Only the newest template request is played; an older one that completes late is dropped.
    int templateRequest_ = 0;
};
