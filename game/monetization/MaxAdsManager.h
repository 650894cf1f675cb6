#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/monetization/GenericSingletonClass.h"
#include "platform/ads/AdRevenue.h"
#include "platform/ads/MediationAds.h"

// The game's one entry point for showing ads. It drives the mediation ad SDK (five formats),
// keeps the ad-ready flags of GameConstants current from the SDK's events, reloads failed
// ads with a growing delay, hands paid impressions to the revenue reports and falls back to
// the second ad SDK (AdmobAdsManager) for interstitials and rewarded ads.
//
// One rule for rewarded ads: the run and the menus test the ready flags; a request shows
// through the mediation SDK when its flags say ready, else through the second SDK when its
// flag says ready, else nothing is shown. The reward callback runs only when a reward is
// earned, once per show; a request that ends without a reward (closed early, failed to
// display, nothing to show) fails a pending revive or lets a paused run go on.
class MaxAdsManager : public GenericSingletonClass<MaxAdsManager> {
public:
    static constexpr const char* kTypeName = "MaxAdsManager";

    enum class AdType { Banner = 0, Inter = 1, Rewarded = 2, AppOpen = 3, Mrec = 4, Native = 5, Other = 6 };

    // Reward callback of the rewarded ad being shown now. One slot: each show replaces it.
    std::function<void()> OnRewardRecieved;
    std::string InterstitialadUnitId;
    int retryAttemptInterstitial = 0;
    std::string bannerAdUnitId;
    std::string adUnitId;
    int retryAttempt = 0;
    const std::string MRecAdUnitId;
    bool isMRecShowing = false;
    bool isMRecReady = false;
    static std::string AppOpenAdUnitId;

    MaxAdsManager();

    // The smallest mediation SDK for tests: a rewarded show calls `backend` and is answered
    // by the test through the listeners below; every other call does nothing. nullptr puts
    // the process's own SDK back.
    using RewardedBackend = std::function<void(std::string_view adUnitId)>;
    static void SetRewardedBackend(RewardedBackend backend);

    void InitializeMaxAds();
    void ShowInterstitialAd();
    void ShowInterstitial();
    bool Is_InterstitialReady() const;
    // Shows a rewarded ad and runs `callback` only if the player earns the reward.
    void ShowRewardedAd(std::function<void()> callback);
    void ShowRewardedAds(std::function<void()> callback) { ShowRewardedAd(std::move(callback)); }
    bool Is_RewardedReady() const;
    void ShowBanner();
    void HideBanner();
    void ShowMrec();
    void HideMrec();
    void ToggleMRecVisibility();
    bool Is_MRecReady() const { return isMRecReady; }
    static void ShowAdIfReady();
    void CanShowAppOpenAd();
    void StartShowingAppOpen();
    void LoadInterstitial();
    void LoadRewardedAd();

    static plat::ads::AdFormat GetAdFormat(AdType type);
    // The reload delay after `failures` load failures in a row: 2, 4, 8, 16, 32, then 64 s.
    static float RetryDelay(int failures);

    // --- Mediation SDK listeners, run on the main thread -----------------------------------
    void OnSdkInitialized();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayed(const plat::ads::MediationAdInfo& info);
    void OnInterstitialDisplayFailed(const plat::ads::MediationAdInfo& info);
    void OnInterstitialClicked(const plat::ads::MediationAdInfo& info);
    void OnInterstitialHidden();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdDisplayed(const plat::ads::MediationAdInfo& info);
    void OnRewardedAdDisplayFailed(const plat::ads::MediationAdInfo& info);
    void OnRewardedAdClicked(const plat::ads::MediationAdInfo& info);
    void OnRewardedAdReceivedReward();
    void OnRewardedAdHidden();
    void OnMrecLoaded();
    void OnMrecLoadFailed(const std::string& unit);
    void OnAppOpenHidden();
    // Every paid impression of every format.
    void OnAdRevenuePaid(const plat::ads::MediationAdInfo& info, AdType type);

    // A rewarded request ended (closed, failed to display, or nothing to show): a revive still
    // pending (no reward cleared it) fails the level; an offer made inside the run lets the
    // paused run go on, at speed 20 after an ad that was on screen, at its own speed when no
    // ad showed. Both SDKs end their requests here.
    enum class AdEnd { Closed, NotShown };
    static void EndRewardedRequest(AdEnd how);

    const eng::MethodTable& Methods() const override;

private:
    void ShowThroughSecond(std::function<void()> callback);
    void SetUpFormats();
    void ReportShowError(std::string_view format, const std::string& error);
    bool startRequested_ = false;
    // Set while a mediation rewarded show may still grant its reward.
    bool rewardPending_ = false;
    // A mediation rewarded ad is on screen (from the show call to hidden or display failed).
    bool rewardedShowing_ = false;
};
