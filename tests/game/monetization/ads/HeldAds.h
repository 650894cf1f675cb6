#pragma once
// A rewarded ad that stays on screen until the test answers for it, for run tests that are
// about what happens while an ad is showing. Through the mediation SDK the test answers with
// MaxAdsManager's listeners; the second SDK's held ad never reports back.
#include <memory>

#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"

namespace adtest {

class HeldAd final : public plat::ads::FullScreenAd {
public:
    int shows = 0;
    bool CanShowAd() const override { return shows == 0; }
    void Show(std::function<void()>) override { ++shows; }
    void Destroy() override {}
    std::string AdSourceName() const override { return "held"; }
    void SetListeners(plat::ads::FullScreenListeners) override {}
};

// Makes a rewarded ad ready that will be held on screen when shown.
inline void HoldRewardedAd(bool mediation) {
    if (mediation) {
        MaxAdsManager::SetRewardedBackend([](std::string_view) {});
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        return;
    }
    AdmobAdsManager::instance = nullptr;
    AdmobAdsManager::Instance()->rewardedAd = std::make_shared<HeldAd>();
    GameConstants::isAdmobRewardedAdReady = true;
}

}  // namespace adtest
