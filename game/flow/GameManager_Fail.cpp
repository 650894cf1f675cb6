// A lost run: the fail panel, the revive through a rewarded ad, and the retry.
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "platform/Haptics.h"

namespace {
bool RewardedAdReady() { return GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady; }
bool InterstitialReady() {
    return GameConstants::isMaxInterstitialAdReady || GameConstants::isAdmobInterstitialAdReady;
}
}  // namespace

// The retry plays the same template, even past the last designed level where it was drawn.
void GameManager::LevelFail() {
    feedback::Haptic(plat::HapticType::Failure);
    feedback::PlayClip(&GameManager::s_levelFail);
    ui_levelFail.SetActive(true);
    PrefKeys::Set(PrefKeys::Restart, m_levelActive);
    LevelEvent("Fail");
}

void GameManager::ShowFailAd() {
    if (!GameConstants::Instance().AdsRemoved && InterstitialReady()) {
        ShowInterstitialAd();
    } else {
        LevelFail();
    }
}

void GameManager::Restart() {
    GameConstants::revive = false;
    GameConstants::magnetRecieved = false;
    HideMRECAd();
    feedback::Haptic(plat::HapticType::RigidImpact);
    feedback::PlayClip(&GameManager::s_buttonClick);
    SnakeController::m_cash = 1;
    ReloadScene();
}

void GameManager::Revive() {
    GameConstants::revive = true;
    HideMRECAd();
    if (!RewardedAdReady()) {
        LevelFail();
        return;
    }
    // The panel goes before the ad is asked for: an ad that closes at once without a reward
    // (its answer may come inside this call) brings the panel back through LevelFail, and
    // must not find it hidden again afterwards.
    StopAllCoroutines();
    ui_levelFail.SetActive(false);
    eng::Ref<GameManager> self(this);
    ShowRewardedAds([self] {
        if (GameManager* gm = self.Get()) gm->ReviveLevel();
    });
}

void GameManager::ReviveLevel() {
    GameConstants::revive = false;
    GameConstants::magnetRecieved = false;
    LevelEvent("Revive");
    if (SnakeController* snake = PlayerController.Get()) snake->StartCoroutine(snake->Revive());
}
