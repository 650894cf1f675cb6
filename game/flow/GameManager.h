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
#include "engine/sequence/Routine.h"
#include "game/monetization/GameAnalyticsRemote.h"
#include "platform/review/InAppReview.h"

namespace eng {
class Button;
class Image;
class ParticleSystem;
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
// retry), GameManager_Cash.cpp (the balance and its short form), GameManager_Boosts.cpp (the
// four boosts), GameManager_Settings.cpp (the settings panel and its toggles),
// GameManager_Menus.cpp (store, daily reward, exit and the post-level panels),
// GameManager_Review.cpp (rate-us and the in-app review), GameManager_Ads.cpp (the ad
// placements the menus ask for) and GameManager_Later.cpp (the calls into the boot object and
// the win multiplier, which their own work fills in).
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
    eng::GameObject ui_watchAd, ui_popupPanel, ui_reactPanel;
    // The setting buttons: child 0 is the on icon, child 1 the off icon.
    eng::Ref<eng::Image> hapticImage, soundImage, musicImage;
    // Each boost button's ad face, cash face and the price on the cash face.
    eng::GameObject speedAdButton, scoreAdButton, shieldAdButton;
    eng::GameObject PriceSpeed, PriceScore, PriceShield;
    eng::Ref<eng::Text> priceSpeedText, priceScoreText, priceShieldText;
    eng::Ref<eng::ParticleSystem> speedParticle, scoreParticle, shieldParticle;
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
        int collapsibleShows = 0;  // the collapsible banner of the second ad SDK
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

    // --- Cash ---------------------------------------------------------------------------------
    // Adds x (negative to spend) to the saved cash and shows the new balance on the counter.
    // The balance stops at the ends of int instead of wrapping round.
    void UpdateCoins(int x);
    void AnimateCash(int x) { UpdateCoins(x); }
    // The short form of an amount: "998", "0.9k", "1.2k", "2.5M", "2.1B". Each step divides
    // by a thousand cutting (not rounding) to one decimal; the decimal point is always '.'.
    static std::string ScoreShow(int p_coins);

    // --- Boosts --------------------------------------------------------------------------------
    void UpdateBoostButtonUI();
    void UpdateSpeed();
    void UpdateScore();
    void UpdateShield();
    void IncreaseSpeed();
    void IncreaseScore();
    void IncreaseShield();
    void GetMagnetReward();
    void GetMagnet();
    void GetShield();
    void ShowRewardedAds(std::function<void()> onReward);

    // --- Settings ------------------------------------------------------------------------------
    void SettingButtonClicked();
    void ShowSettings();
    void HideSettings();
    void ToggleHaptic();
    void ToggleSound();
    void ToggleMusic();

    // --- Menus ---------------------------------------------------------------------------------
    void ShowStore();
    void HideStore();
    void ChangeHand();
    void HideStoreTutorial();
    void ShowDailyRewardPanel();
    void HideDailyRewardpanel();
    // Draws the seven days of the daily-rewards calendar on the panel.
    void RefreshDailyRewardView();
    // The panel's collect button: opens today's reward and says how it went.
    void OpenDailyReward();
    void ShowRateUsPanel();
    void HideRateUspanel();
    void RateNow(int rateVal);
    eng::Routine RequestAppReview();
    void ShowExitPanel();
    void HideExitPanel();
    void CloseApp();
    void ShowUnlockPanel();
    void ShowClaim();
    void HideClaim();
    void ShowReactPanel();
    void HideReactPanel();
    void ShowPopupPanel();
    void HidePopupPanel();
    void ShowWatchRewardPanel();

    // --- Ad placements -------------------------------------------------------------------------
    void ShowMRECAd();
    void HideMRECAd();
    void ShowBannerAd();
    void ShowCollapsibleBanner();
    void ShowInterstitialAd();
    // Whether the collapsible banner goes with this level: the level is a multiple of the gap
    // (a gap of 0 never, and a negative gap counts as its size).
    static bool CollapsibleBannerLevel(int level, int gap);

    // --- Boot object, win multiplier, analytics (filled in by their own work) ------------------
    void LoadGARemote();
    void ShowAppOpen();
    void StartLoadingSDKS();
    void StartShowingAppOpen();
    void UpdateWinMultiplierCoins();
    void LevelEvent(std::string_view kind);
    // Where the game-analytics thresholds are parsed before they reach the profile.
    GARemoteStaging gaRemote;

private:
    // The icons of one setting button: child 0 when on, child 1 when off.
    static void SetSettingIcon(eng::Image* image, bool on);
    void ApplySettings();
    // One boost's face and the press that buys it.
    struct Boost;
    void SetBoostFace(const Boost& boost);
    void BuyBoost(const Boost& boost);
    enum BoostKind { kScoreBoost, kSpeedBoost, kShieldBoost };
    static const Boost& BoostOf(BoostKind which);

    // Current boost prices and whether the next press of each pays cash.
    int speedPrice = 40, scorePrice = 40, shieldPrice = 40;
    bool UpdateScoreWithCash = true, UpdateSpeedWithCash = true, UpdateShieldWithCash = true;
    // Whether the run was moving when the exit panel opened: "not exited" goes back to it.
    bool movingBeforeExit_ = false;
    // The in-app review handles of the sequence running now.
    bool _reviewManager = false;
    plat::ReviewFlowInfo _playReviewInfo;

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
