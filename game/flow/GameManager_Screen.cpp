// The start screen of a level, the internet check and the start of the run.
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace {
// Read through the clamp, so the button gates below use the same level number that the template
// choice plays.
int Level() { return ProfileClamp::Level("currentLevel", GameConstants::Instance().currentLevel); }
void SetAll(std::initializer_list<eng::GameObject> objects, bool active) {
    for (eng::GameObject o : objects) o.SetActive(active);
}
}  // namespace

// Runs right after the template was asked for; it does not wait for it.
void GameManager::OnLevelLoaded() {
    SetAll({ui_winMultiplier, ui_unlockShape, ui_claimDonut, ui_levelFail, ui_Store, ui_exitPanel}, false);
    ui_settingButton.SetActive(true);
    ui_SettingPanel.SetActive(false);
    showingSettings = false;
    UpdateBoostButtonUI();
    button_dailyReward.SetActive(true);
    HideNoInternetPanel();
    GameConstants::magnetRecieved = false;
    // The parent has to be active or the panel could not appear when opened later; the next call
    // then hides the panel alone and shows its button.
    ui_dailyRewardPanel.Parent().SetActive(true);
    HideDailyRewardpanel();

    ui_tutorialSwipe.SetActive(false);
    SetAll({ui_coin, ui_swipe}, true);
    // All five go off first and come back by level: levels 1 and 2 show none, level 3 only the
    // store button, level 4 and up all of them.
    SetAll({button_Store, ui_IncreaseScore, ui_IncreaseSpeed, ui_Shield, ui_magnetButton}, false);
    const int level = Level();
    if (level > 2) button_Store.SetActive(true);
    if (level > 3) SetAll({ui_IncreaseScore, ui_IncreaseSpeed, ui_Shield, ui_magnetButton}, true);
    // LoadScene runs InitializeLevel first when no level is in place, and that is where
    // showTutorial is worked out from the saved flag and the cash.
    if (showTutorial) ui_tutorialSwipe.SetActive(true);
    button_CloseMrec.SetActive(false);

    SnakeController::m_cash = 1;
    GameConstants::IsPlayerMoving = false;
    if (SnakeController* snake = PlayerController.Get()) snake->ChangePlayerHand();

    // Rate-us once, at its level; otherwise the medium rectangle stays only from level 2 on,
    // and not on the rate-us level or while the store tutorial is shown.
    GameConstants& profile = GameConstants::Instance();
    const int rateUsAt = ProfileClamp::Count("showRateUsAt", profile.showRateUsAt);
    // With rateUsAt 5 and no tutorial, level 1 hides the rectangle, levels 2 to 4 leave it, and
    // level 5 hides it either way: ShowRateUsPanel does so itself the first time, the else branch
    // on later loads.
    if (level == rateUsAt && !profile.ReviewShown) {
        profile.ReviewShown = true;
        ShowRateUsPanel();
        eng::PlayerPrefs::SetInt(PrefKeys::ShowReview, level);
    } else if (level < 2 || level == rateUsAt || showTutorial) {
        HideMRECAd();
    }

    const bool firstMagnet = PrefKeys::Get(PrefKeys::FirstMagnet) == 1;
    ui_magnetButton.Child(3).SetActive(!firstMagnet);
    ui_magnetButton.Child(1).SetActive(firstMagnet);

    StartShowingAppOpen();
    Invoke("ShowBannerAd", 5);
}

void GameManager::CheckedForInternet() {
    if (plat::Services::GetDevice().InternetReachability() != plat::Reachability::NotReachable) {
        HideNoInternetPanel();
        return;
    }
    ShowNoInternetPanel();
    HideMRECAd();
}

void GameManager::ShowNoInternetPanel() { ui_NoInternetPanel.SetActive(true); }
void GameManager::HideNoInternetPanel() { ui_NoInternetPanel.SetActive(false); }

void GameManager::OnLevelStarted() {
    GameConstants::LevelStarted = true;
    // Unlike the shared LevelStarted, this flag belongs to this manager and is cleared when a new
    // template is placed.
    levelRunStarted_ = true;
    LevelEvent("Start");
    SetAll({button_Store, button_dailyReward, ui_swipe, ui_coin}, false);
    // InitializeLevel and OnLevelCompleted set this to 6; the run itself uses 2.
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->minDistance = 2;
    HideMRECAd();
    SetAll({ui_settingButton, ui_SettingPanel, ui_magnetButton, ui_IncreaseSpeed, ui_IncreaseScore, ui_Shield},
           false);
    GameConstants::IsPlayerMoving = true;
}
