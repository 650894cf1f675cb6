#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/monetization/GenericSingletonClass.h"
#include "platform/ads/SecondAds.h"

// The second ad SDK: one rewarded ad and one interstitial kept loaded as the fallback of the
// mediation SDK, and the collapsible banner the menus show every few levels. Each full-screen
// format tries its three units in turn on load failures and reloads with a growing delay.
// The game music pauses while its full-screen ads are open.
class AdmobAdsManager : public GenericSingletonClass<AdmobAdsManager> {
public:
    static constexpr const char* kTypeName = "AdmobAdsManager";

    std::function<void()> OnRewardRecieved;
    std::shared_ptr<plat::ads::FullScreenAd> interstitial;
    std::shared_ptr<plat::ads::FullScreenAd> rewardedAd;
    std::shared_ptr<plat::ads::BannerView> bannerView;
    int RewardedAdIndex = 0;
    int InterstitialAdIndex = 0;
    int bannerAdIndex = 0;
    int retryInterstitialAttempt = 0;
    int retryRewardedAttempt = 0;  // a success does not reset it
    int retryBannerAttempt = 0;
    std::string loadedRewardedId;
    std::string loadedInterstitialId;
    std::string loadedBannerId;
    bool IsLoadingCollapsible = false;

    void InitializeAdmobAds();
    // Shows the loaded rewarded ad; `callback` runs 0.3 s after the SDK reports the reward.
    void ShowRewardedAd(std::function<void()> callback);
    void RewardRecieve();
    void ShowInterstitialAd();
    void ShowAdmobBanner();
    void HideAdmobBanner();
    void LoadBannerAd(bool collapsible);
    void RequestBanner();
    void LoadRewardedAd();
    void LoadLoadInterstitialAd();
    void DestroyAd();
    void DestroyBannerView();
    void CanShowAppOpenAd();
    void StartShowingAppOpen();

    // --- SDK completions and events, on the main thread ------------------------------------
    void OnRewardedLoaded(std::shared_ptr<plat::ads::FullScreenAd> ad, const plat::ads::LoadError* error);
    void OnInterstitialLoaded(std::shared_ptr<plat::ads::FullScreenAd> ad, const plat::ads::LoadError* error);
    void OnRewardEarned(std::function<void()> callback);
    void OnRewardedClosed();
    void OnRewardedFailed();
    void OnInterstitialClosed();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& message);
    void OnPaid(const plat::ads::AdValue& value, bool rewarded);

    const eng::MethodTable& Methods() const override;

private:
    void ListenRewarded();
    void ListenInterstitial();
    void ListenBanner();
};
