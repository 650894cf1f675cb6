/*
 * Starts the mediation SDK, connects its events to the manager, and handles app-open ads and
 * revenue records. InitializeMaxAds asks for the start, and the SDK's answer leads through
 * OnSdkInitialized to SetUpFormats, which registers each format's listeners before its first load
 * or creation. Listeners hold no manager pointer but look up the live instance for each event.
 * Delayed work goes through Invoke, by names listed in Methods.
 */
#include "game/monetization/MaxAdsManager.h"

#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdUnits.h"

using plat::ads::AdServices;
using plat::ads::MediationFormat;

std::string MaxAdsManager::AppOpenAdUnitId = plat::ads::units::kMaxAppOpen;

// The unit ids are filled in the initializer list because MRecAdUnitId is const and cannot be
// assigned later.
MaxAdsManager::MaxAdsManager()
    : InterstitialadUnitId(plat::ads::units::kMaxInterstitial),
      bannerAdUnitId(plat::ads::units::kMaxBanner),
      adUnitId(plat::ads::units::kMaxRewarded),
      MRecAdUnitId(plat::ads::units::kMaxMrec) {}

namespace {

// The listeners outlive any one manager: each finds the live one when its event arrives.
template <class... Args>
auto On(void (MaxAdsManager::*handler)()) {
    // Accepts the event's arguments only to match the listener's signature, then drops them. With
    // no live manager the event is ignored.
    return [handler](const Args&...) {
        if (MaxAdsManager* m = MaxAdsManager::instance.Get()) (m->*handler)();
    };
}
template <class... Args>
auto OnInfo(void (MaxAdsManager::*handler)(const plat::ads::MediationAdInfo&)) {
    // Passes on just the last argument after the unit id, which must be the ad info. For <Err,
    // Info> the index is 2 - 1 = 1, so the error is skipped.
    return [handler](const std::string&, const Args&... args) {
        if (MaxAdsManager* m = MaxAdsManager::instance.Get()) (m->*handler)(std::get<sizeof...(Args) - 1>(std::tie(args...)));
    };
}
auto Revenue(MaxAdsManager::AdType type) {
    // The SDK's event goes to one shared handler, so the ad type is captured here, when the
    // listener is made.
    return [type](const std::string&, const plat::ads::MediationAdInfo& info) {
        if (MaxAdsManager* m = MaxAdsManager::instance.Get()) m->OnAdRevenuePaid(info, type);
    };
}

}  // namespace

float MaxAdsManager::RetryDelay(int failures) {
    // Doubles per failure and stops at the sixth: 1 gives 2 s, 3 gives 8 s, and both 6 and 9 give
    // 64 s. The load handlers count the failure first, so they start at 2 s.
    return std::ldexp(1.0f, failures < 6 ? failures : 6);
}

void MaxAdsManager::InitializeMaxAds() {
    // A device below the memory limit never starts the SDK, so its ready flags stay false.
    if (plat::Services::GetDevice().SystemMemoryMB() < GameConstants::memorySize) return;
    // Two guards are needed: startRequested_ covers the wait between Initialize and the SDK's
    // answer, and the static isMaxInitialized also holds for a manager created after that answer.
    if (GameConstants::isMaxInitialized || startRequested_) return;
    startRequested_ = true;
    plat::ads::MediationAds& sdk = AdServices::Mediation();
    // Registered before Initialize, so the answer finds its listener however soon it comes.
    sdk.SetSdkInitializedListener([] {
        if (MaxAdsManager* m = MaxAdsManager::instance.Get()) m->OnSdkInitialized();
    });
    sdk.SetUserId("USER_ID");
    sdk.Initialize();
}

void MaxAdsManager::OnSdkInitialized() {
    // Set before the formats are loaded, because the show and ready checks for interstitials and
    // rewarded ads require this flag as well.
    GameConstants::isMaxInitialized = true;
    SetUpFormats();
}

void MaxAdsManager::SetUpFormats() {
    using Info = plat::ads::MediationAdInfo;
    using Err = plat::ads::MediationError;
    plat::ads::MediationAds& sdk = AdServices::Mediation();
    // The entries are positional: loaded, load failed, displayed, display failed, clicked, hidden,
    // revenue, reward. Swapping two with the same signature would still compile but send events to
    // the wrong handler. Interstitials grant no reward, so the last entry is empty.
    sdk.SetListeners(MediationFormat::Interstitial,
                     {On<std::string, Info>(&MaxAdsManager::OnInterstitialLoaded),
                      On<std::string, Err>(&MaxAdsManager::OnInterstitialLoadFailed),
                      OnInfo<Info>(&MaxAdsManager::OnInterstitialDisplayed),
                      OnInfo<Err, Info>(&MaxAdsManager::OnInterstitialDisplayFailed),
                      OnInfo<Info>(&MaxAdsManager::OnInterstitialClicked),
                      On<std::string, Info>(&MaxAdsManager::OnInterstitialHidden), Revenue(AdType::Inter), {}});
    LoadInterstitial();

    plat::ads::MediationListeners banner;
    banner.clicked = [](const std::string& unit, const Info&) {
        AdServices::Events().OnAdEvent(plat::ads::AdAction::Clicked, plat::ads::AdKind::Banner, "MaxAd", unit);
    };
    // A failed banner load is only reported; no reload is scheduled here, unlike for interstitials
    // and rewarded ads.
    banner.loadFailed = [](const std::string& unit, const Err&) {
        AdServices::Events().OnAdEvent(plat::ads::AdAction::FailedShow, plat::ads::AdKind::Banner, "MaxAd", unit);
    };
    banner.revenuePaid = Revenue(AdType::Banner);
    sdk.SetListeners(MediationFormat::Banner, banner);
    sdk.CreateBanner(bannerAdUnitId, plat::ads::ScreenPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(bannerAdUnitId, {1.0f, 0.92156863f, 0.015686275f, 1.0f});

    sdk.SetListeners(MediationFormat::Rewarded,
                     {On<std::string, Info>(&MaxAdsManager::OnRewardedAdLoaded),
                      On<std::string, Err>(&MaxAdsManager::OnRewardedAdLoadFailed),
                      OnInfo<Info>(&MaxAdsManager::OnRewardedAdDisplayed),
                      OnInfo<Err, Info>(&MaxAdsManager::OnRewardedAdDisplayFailed),
                      OnInfo<Info>(&MaxAdsManager::OnRewardedAdClicked),
                      On<std::string, Info>(&MaxAdsManager::OnRewardedAdHidden), Revenue(AdType::Rewarded),
                      On<std::string, Info>(&MaxAdsManager::OnRewardedAdReceivedReward)});
    LoadRewardedAd();

    plat::ads::MediationListeners mrec;
    mrec.loaded = On<std::string, Info>(&MaxAdsManager::OnMrecLoaded);
    mrec.loadFailed = [](const std::string& unit, const Err&) {
        if (MaxAdsManager* m = MaxAdsManager::instance.Get()) m->OnMrecLoadFailed(unit);
    };
    mrec.clicked = [](const std::string& unit, const Info&) {
        AdServices::Events().OnAdEvent(plat::ads::AdAction::Clicked, plat::ads::AdKind::OfferWall, "MaxAd", unit);
    };
    mrec.revenuePaid = Revenue(AdType::Mrec);
    sdk.SetListeners(MediationFormat::Mrec, mrec);
    sdk.CreateMrec(MRecAdUnitId, plat::ads::ScreenPosition::Centered);
    sdk.StartMrecAutoRefresh(MRecAdUnitId);

    // No load-failed listener is set: ShowAdIfReady asks for a new load whenever it finds no ad
    // ready.
    plat::ads::MediationListeners appOpen;
    appOpen.hidden = On<std::string, Info>(&MaxAdsManager::OnAppOpenHidden);
    appOpen.revenuePaid = Revenue(AdType::AppOpen);
    sdk.SetListeners(MediationFormat::AppOpen, appOpen);
    sdk.Load(MediationFormat::AppOpen, AppOpenAdUnitId);
}

// Sends a refused show to both the log and the event sink. ShowAdIfReady is static and cannot call
// this member, so it does the same two steps itself.
void MaxAdsManager::ReportShowError(std::string_view format, const std::string& error) {
    eng::Log::Warning("MaxAdsManager: the " + std::string(format) + " show call failed: " + error);
    AdServices::Events().OnShowError(format, error);
}

// --- App-open ------------------------------------------------------------------------------

void MaxAdsManager::ShowAdIfReady() {
    plat::ads::MediationAds& sdk = AdServices::Mediation();
    // When no ad is ready, this call only starts a load and shows nothing; a later call can show
    // the ad.
    if (!sdk.IsReady(MediationFormat::AppOpen, AppOpenAdUnitId)) {
        sdk.Load(MediationFormat::AppOpen, AppOpenAdUnitId);
        return;
    }
    const std::string error = sdk.Show(MediationFormat::AppOpen, AppOpenAdUnitId);
    // An empty text means the SDK accepted the show; the next load then waits for OnAppOpenHidden.
    if (error.empty()) return;
    eng::Log::Warning("MaxAdsManager: the AppOpen show call failed: " + error);
    AdServices::Events().OnShowError("AppOpen", error);
}

void MaxAdsManager::OnAppOpenHidden() { AdServices::Mediation().Load(MediationFormat::AppOpen, AppOpenAdUnitId); }

void MaxAdsManager::CanShowAppOpenAd() { GameConstants::canShowAppOpen = true; }
// Raises the flag after a delay of 5. Interstitial requests and mediation rewarded shows lower it,
// and their hidden handlers raise it again after 3. ShowAdIfReady itself does not test it.
void MaxAdsManager::StartShowingAppOpen() { Invoke("CanShowAppOpenAd", 5); }

// --- Revenue -------------------------------------------------------------------------------

plat::ads::AdFormat MaxAdsManager::GetAdFormat(AdType type) {
    using F = plat::ads::AdFormat;
    switch (type) {
        case AdType::Banner: return F::Banner;
        case AdType::Inter: return F::Interstitial;
        case AdType::Rewarded: return F::Rewarded;
        case AdType::AppOpen: return F::AppOpen;
        case AdType::Mrec: return F::MREC;
        case AdType::Native: return F::NativeAd;
        case AdType::Other: break;
    }
    // Reached for Other and for a value outside the enum, so both are recorded as native ads.
    return F::NativeAd;
}

// Copies the SDK's impression data into the common revenue record. The format is kept twice: as
// the SDK names it, and as mapped from the listener's type. With MaxAdmobImpression off, a network
// name containing "AdMob" gives impressionEvents false, while other names give true. The record is
// handed on in both cases.
void MaxAdsManager::OnAdRevenuePaid(const plat::ads::MediationAdInfo& info, AdType type) {
    plat::ads::AdRevenue r;
    r.source = plat::ads::RevenueSource::Mediation;
    r.network = info.networkName;
    r.unit = info.adUnitId;
    r.format = info.adFormat;
    r.revenueFormat = GetAdFormat(type);
    r.placement = info.placement;
    r.revenue = info.revenue;
    r.currency = "USD";
    r.precision = info.revenuePrecision;
    // Impressions the mediation served from AdMob are also counted by AdMob's own link to the
    // event analytics service; the remote switch keeps them from being counted twice.
    r.impressionEvents =
        info.networkName.find("AdMob") == std::string::npos || GameConstants::Instance().MaxAdmobImpression;
    AdServices::Revenue().OnAdRevenue(r);
}

const eng::MethodTable& MaxAdsManager::Methods() const {
    // Each name this class passes to Invoke has its entry here, so the strings must stay
    // identical. The table is static: built on the first call and shared by all instances.
    static const eng::MethodTable t{eng::Method<MaxAdsManager>("CanShowAppOpenAd", &MaxAdsManager::CanShowAppOpenAd),
                                    eng::Method<MaxAdsManager>("LoadInterstitial", &MaxAdsManager::LoadInterstitial),
                                    eng::Method<MaxAdsManager>("LoadRewardedAd", &MaxAdsManager::LoadRewardedAd)};
    return t;
}
