// The collapsible banner of the second SDK.
#include "engine/core/Log.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdUnits.h"

using plat::ads::AdServices;

namespace {
template <class F>
void WithLive(F f) {
    if (AdmobAdsManager* m = AdmobAdsManager::instance.Get()) f(*m);
}
}  // namespace

void AdmobAdsManager::RequestBanner() {
    DestroyBannerView();
    plat::ads::SecondAds& sdk = AdServices::Second();
    const plat::ads::AdSize size = sdk.PortraitAnchoredAdaptiveSize(plat::Services::GetDevice().ScreenWidth());
    bannerView = sdk.CreateBanner(plat::ads::units::kSecondBanner, size, plat::ads::BannerPlace::Bottom);
    if (!bannerView) return;  // no SDK to make one
    loadedBannerId = plat::ads::units::kSecondBanner;
    ListenBanner();  // before the load, so a quick answer is not missed
    LoadBannerAd(true);
}

void AdmobAdsManager::LoadBannerAd(bool collapsible) {
    if (loadedBannerId.empty()) return;
    if (!bannerView) {
        RequestBanner();  // which loads a collapsible banner itself
        if (collapsible || !bannerView) return;
    }
    plat::ads::AdRequest request;
    if (collapsible) request.extras["collapsible"] = "bottom";
    bannerView->LoadAd(request);
}

void AdmobAdsManager::ListenBanner() {
    plat::ads::BannerListeners l;
    l.loaded = [] { WithLive([](AdmobAdsManager& m) { m.OnBannerLoaded(); }); };
    l.loadFailed = [](const std::string& message) {
        WithLive([&](AdmobAdsManager& m) { m.OnBannerLoadFailed(message); });
    };
    l.opened = [] {
        AdServices::Events().OnAdEvent(plat::ads::AdAction::Clicked, plat::ads::AdKind::Banner, "admob", "Banner");
        eng::Log::Info("HandleAdOpened event received");
    };
    l.closed = [] { WithLive([](AdmobAdsManager& m) { m.DestroyBannerView(); }); };
    bannerView->SetListeners(std::move(l));
}

void AdmobAdsManager::OnBannerLoaded() {
    // A loaded view shows itself; one banner strip at a time, so the mediation one goes.
    if (GameConstants::isMaxInitialized && bannerView && bannerView->IsCollapsible())
        if (MaxAdsManager* max = MaxAdsManager::instance.Get()) max->HideBanner();
    bannerAdIndex = 0;
    retryBannerAttempt = 0;
    AdServices::Events().OnAdNote("Admob_ads", "Banner_Ad_id", loadedBannerId);
    eng::Log::Info("HandleAdLoaded event received");
}

void AdmobAdsManager::OnBannerLoadFailed(const std::string& message) {
    bannerAdIndex = (bannerAdIndex + 1) % 3;
    ++retryBannerAttempt;
    Invoke("RequestBanner", MaxAdsManager::RetryDelay(retryBannerAttempt));
    eng::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    AdServices::Events().OnAdEvent(plat::ads::AdAction::FailedShow, plat::ads::AdKind::Banner, "admob", "Banner");
}

void AdmobAdsManager::ShowAdmobBanner() {
    if (bannerView && bannerView->IsCollapsible()) {
        bannerView->Show();
        return;
    }
    if (!GameConstants::isAdmobInitialized) return;
    // The mediation banner holds the place while the collapsible one loads. It goes up first:
    // showing it drops any banner of ours, so the new request must come after it.
    if (GameConstants::isMaxInitialized)
        if (MaxAdsManager* max = MaxAdsManager::Instance()) max->ShowBanner();
    LoadBannerAd(true);
}

void AdmobAdsManager::HideAdmobBanner() {
    if (!bannerView) return;
    bannerView->Hide();
    DestroyBannerView();
}

void AdmobAdsManager::DestroyBannerView() {
    if (bannerView) bannerView->Destroy();
    bannerView = nullptr;
}
