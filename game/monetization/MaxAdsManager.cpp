#include "game/monetization/MaxAdsManager.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"

namespace {
MaxAdsManager::RewardedBackend& Backend() {
    static MaxAdsManager::RewardedBackend backend;
    return backend;
}
}  // namespace

void MaxAdsManager::SetRewardedBackend(RewardedBackend backend) { Backend() = std::move(backend); }

bool MaxAdsManager::Is_RewardedReady() const {
    return GameConstants::isMaxInitialized && GameConstants::isMaxRewardedAdReady && Backend();
}

void MaxAdsManager::ShowRewardedAd(std::function<void()> callback) {
    if (Is_RewardedReady()) {
        OnRewardRecieved = std::move(callback);
        GameConstants::canShowAppOpen = false;
        Backend()(adUnitId);
        return;
    }
    // The second ad SDK takes over here once it exists (isAdmobInitialized); until then a
    // request with nothing ready simply grants nothing.
    static bool logged = false;
    if (!logged) {
        logged = true;
        eng::Log::Info(
            "MaxAdsManager: no rewarded ad is ready (this build has no ad SDK); the request "
            "does nothing and its reward callback will not run");
    }
}

void MaxAdsManager::OnRewardedAdReceivedReward() {
    GameConstants::revive = false;
    GameConstants::magnetAd = false;
    // Copy first: the callback may start another ad and so replace the slot.
    std::function<void()> reward = OnRewardRecieved;
    if (reward) reward();
    Invoke("CanShowAppOpenAd", 3);
}

void MaxAdsManager::OnRewardedAdHidden() {
    Invoke("CanShowAppOpenAd", 3);
    if (GameConstants::revive) {
        GameConstants::revive = false;
        if (GameManager* gm = GameManager::inst.Get()) gm->LevelFail();
    } else if (GameConstants::magnetAd || GameConstants::truckAd) {
        // An offer made inside the run was closed: the run goes on.
        GameConstants::IsPlayerMoving = true;
        GameConstants::maxPlayerSpeed = 20;
    }
    // The next ad loads here once the SDK is wired in.
    GameConstants::isMaxRewardedAdReady = false;
}

void MaxAdsManager::CanShowAppOpenAd() { GameConstants::canShowAppOpen = true; }

const eng::MethodTable& MaxAdsManager::Methods() const {
    static const eng::MethodTable t{eng::Method<MaxAdsManager>("CanShowAppOpenAd", &MaxAdsManager::CanShowAppOpenAd)};
    return t;
}
