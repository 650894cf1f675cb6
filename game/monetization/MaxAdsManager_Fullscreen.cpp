// Interstitials and rewarded ads of the mediation SDK, and the rewarded request's ending.
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdServices.h"

using plat::ads::AdAction;
using plat::ads::AdKind;
using plat::ads::AdServices;
using plat::ads::MediationFormat;

namespace {
void AdEvent(AdAction action, AdKind kind, std::string_view unit) {
    AdServices::Events().OnAdEvent(action, kind, "MaxAd", unit);
}
}  // namespace

// --- Interstitial ---------------------------------------------------------------------------

void MaxAdsManager::LoadInterstitial() { AdServices::Mediation().Load(MediationFormat::Interstitial, InterstitialadUnitId); }

bool MaxAdsManager::Is_InterstitialReady() const {
    return GameConstants::isMaxInitialized && AdServices::Mediation().IsReady(MediationFormat::Interstitial, InterstitialadUnitId);
}

void MaxAdsManager::ShowInterstitialAd() {
    if (!GameConstants::Instance().AdsRemoved) ShowInterstitial();
}

void MaxAdsManager::ShowInterstitial() {
    // Asked for a full-screen ad: no app-open ad right after it, whether or not one shows.
    GameConstants::canShowAppOpen = false;
    if (GameConstants::isMaxInitialized && GameConstants::isMaxInterstitialAdReady) {
        const std::string error = AdServices::Mediation().Show(MediationFormat::Interstitial, InterstitialadUnitId);
        if (!error.empty()) ReportShowError("Interstitial", error);
        return;
    }
    if (GameConstants::isAdmobInitialized)
        if (AdmobAdsManager* second = AdmobAdsManager::Instance()) second->ShowInterstitialAd();
}

void MaxAdsManager::OnInterstitialLoaded() {
    GameConstants::isMaxInterstitialAdReady = true;
    retryAttemptInterstitial = 0;
}

void MaxAdsManager::OnInterstitialLoadFailed() {
    GameConstants::isMaxInterstitialAdReady = false;
    ++retryAttemptInterstitial;
    Invoke("LoadInterstitial", RetryDelay(retryAttemptInterstitial));
}

void MaxAdsManager::OnInterstitialDisplayed(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::Show, AdKind::Interstitial, info.adUnitId);
}

void MaxAdsManager::OnInterstitialDisplayFailed(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::FailedShow, AdKind::Interstitial, info.adUnitId);
    if (AdmobAdsManager* second = AdmobAdsManager::Instance()) second->ShowInterstitialAd();
    GameConstants::isMaxInterstitialAdReady = false;
    LoadInterstitial();
}

void MaxAdsManager::OnInterstitialClicked(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::Clicked, AdKind::Interstitial, info.adUnitId);
}

void MaxAdsManager::OnInterstitialHidden() {
    Invoke("CanShowAppOpenAd", 3);
    GameConstants::isMaxInterstitialAdReady = false;
    LoadInterstitial();
}

// --- Rewarded -------------------------------------------------------------------------------

void MaxAdsManager::LoadRewardedAd() { AdServices::Mediation().Load(MediationFormat::Rewarded, adUnitId); }

bool MaxAdsManager::Is_RewardedReady() const {
    return GameConstants::isMaxInitialized && AdServices::Mediation().IsReady(MediationFormat::Rewarded, adUnitId);
}

void MaxAdsManager::ShowRewardedAd(std::function<void()> callback) {
    if (!(GameConstants::isMaxInitialized && GameConstants::isMaxRewardedAdReady)) {
        ShowThroughSecond(std::move(callback));
        return;
    }
    OnRewardRecieved = std::move(callback);
    // A request made while an ad is on screen takes over that ad's reward; there is no
    // second ad to show.
    if (rewardedShowing_) return;
    rewardPending_ = true;
    rewardedShowing_ = true;
    GameConstants::canShowAppOpen = false;
    const std::string error = AdServices::Mediation().Show(MediationFormat::Rewarded, adUnitId);
    if (error.empty()) return;
    // The call was refused, so no ad will report back: the request goes on to the second SDK.
    ReportShowError("Rewarded", error);
    rewardPending_ = false;
    rewardedShowing_ = false;
    ShowThroughSecond(std::exchange(OnRewardRecieved, {}));
}

void MaxAdsManager::ShowThroughSecond(std::function<void()> callback) {
    if (GameConstants::isAdmobRewardedAdReady) {
        if (AdmobAdsManager* second = AdmobAdsManager::Instance()) {
            second->ShowRewardedAd(std::move(callback));
            return;
        }
    }
    EndRewardedRequest(AdEnd::NotShown);  // nothing to show anywhere
}

void MaxAdsManager::EndRewardedRequest(AdEnd how) {
    if (GameConstants::revive) {
        GameConstants::revive = false;
        if (GameManager* gm = GameManager::inst.Get()) gm->LevelFail();
    } else if (GameConstants::magnetAd || GameConstants::truckAd) {
        // An offer made inside the run paused it; the run goes on.
        GameConstants::IsPlayerMoving = true;
        if (how == AdEnd::Closed) GameConstants::maxPlayerSpeed = 20;
    }
    // The offer is over; a later ad must not resume a run that did not ask.
    GameConstants::magnetAd = false;
    GameConstants::truckAd = false;
}

void MaxAdsManager::OnRewardedAdLoaded() {
    GameConstants::isMaxRewardedAdReady = true;
    retryAttempt = 0;
}

void MaxAdsManager::OnRewardedAdLoadFailed() {
    GameConstants::isMaxRewardedAdReady = false;
    ++retryAttempt;
    Invoke("LoadRewardedAd", RetryDelay(retryAttempt));
}

void MaxAdsManager::OnRewardedAdDisplayed(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::Show, AdKind::RewardedVideo, info.adUnitId);
}

void MaxAdsManager::OnRewardedAdDisplayFailed(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::FailedShow, AdKind::RewardedVideo, info.adUnitId);
    GameConstants::isMaxRewardedAdReady = false;
    rewardPending_ = false;
    rewardedShowing_ = false;
    ShowThroughSecond(std::exchange(OnRewardRecieved, {}));
    LoadRewardedAd();
}

void MaxAdsManager::OnRewardedAdClicked(const plat::ads::MediationAdInfo& info) {
    AdEvent(AdAction::Clicked, AdKind::RewardedVideo, info.adUnitId);
}

void MaxAdsManager::OnRewardedAdReceivedReward() {
    // One reward per show: a second report for the same show grants nothing more.
    if (!rewardPending_) {
        eng::Log::Info("MaxAdsManager: a reward was reported with no rewarded show waiting for one; ignored");
        return;
    }
    rewardPending_ = false;
    AdEvent(AdAction::RewardReceived, AdKind::RewardedVideo, adUnitId);
    GameConstants::revive = false;
    GameConstants::magnetAd = false;
    // Taken out first: the callback may start another ad and so fill the slot again.
    std::function<void()> reward = std::exchange(OnRewardRecieved, {});
    if (reward) reward();
    Invoke("CanShowAppOpenAd", 3);
}

void MaxAdsManager::OnRewardedAdHidden() {
    Invoke("CanShowAppOpenAd", 3);
    rewardPending_ = false;
    rewardedShowing_ = false;
    OnRewardRecieved = nullptr;
    EndRewardedRequest(AdEnd::Closed);
    GameConstants::isMaxRewardedAdReady = false;
    LoadRewardedAd();
}
