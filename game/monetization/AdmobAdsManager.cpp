/*
 * Keeps one rewarded and one interstitial ad of the second SDK loaded, shows them on request and
 * replaces each after it closes or fails to show. A failed load moves on to the next of three ad
 * units and tries again after a delay. Opening an ad pauses the music and blocks app-open ads;
 * closing resumes the music and lifts the block three seconds later. SDK callbacks reach the
 * manager through its instance, and the ready flags in GameConstants follow the state of each ad.
 */
#include "game/monetization/AdmobAdsManager.h"

#include "engine/core/Log.h"
#include "game/flow/SoundManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdRevenue.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdUnits.h"

using plat::ads::AdAction;
using plat::ads::AdKind;
using plat::ads::AdServices;

namespace {

// SDK callbacks can arrive after the manager has gone, so they look it up when they run instead of
// capturing it, and do nothing if it is not there.
template <class F>
void WithLive(F f) {
    if (AdmobAdsManager* m = AdmobAdsManager::instance.Get()) f(*m);
}
// AdAnalyticsSink matches the network name "admob" exactly, so both spellings have to stay the
// same.
void AdEvent(AdAction action, AdKind kind, const char* placement) {
    AdServices::Events().OnAdEvent(action, kind, "admob", placement);
}
void Music(bool play) {
    if (SoundManager* sound = SoundManager::Instance.Get()) play ? sound->ResumeMusic() : sound->PauseMusic();
}

}  // namespace

void AdmobAdsManager::InitializeAdmobAds() {
    // Rewarded ads are loaded even when ads have been removed; the check below holds back only the
    // interstitial and the banner.
    LoadRewardedAd();
    if (GameConstants::Instance().AdsRemoved) return;
    LoadLoadInterstitialAd();
    RequestBanner();
}

// --- Rewarded -------------------------------------------------------------------------------

void AdmobAdsManager::LoadRewardedAd() {
    // The old ad goes before the new request, so until the load succeeds rewardedAd is null and
    // ShowRewardedAd takes its not-shown path.
    DestroyAd();
    const char* unit = plat::ads::units::kSecondRewarded[RewardedAdIndex];
    // The unit is captured by value, so the id recorded on success is the one requested, even if
    // RewardedAdIndex has changed by then.
    AdServices::Second().LoadRewarded(unit, {}, [unit = std::string(unit)](auto ad, const plat::ads::LoadError* error) {
        WithLive([&](AdmobAdsManager& m) {
            // The ad has to be tested before it is moved into OnRewardedLoaded. OnPaid later
            // reports revenue under this id.
            if (ad && !error) m.loadedRewardedId = unit;
            m.OnRewardedLoaded(std::move(ad), error);
        });
    });
}

void AdmobAdsManager::OnRewardedLoaded(std::shared_ptr<plat::ads::FullScreenAd> ad, const plat::ads::LoadError* error) {
    if (error) {
        GameConstants::isAdmobRewardedAdReady = false;
        ++retryRewardedAttempt;
        // Steps through the three units and wraps around: 0, 1, 2, then 0 again. The attempt count
        // is raised first, so the first failure asks for the delay of attempt 1.
        RewardedAdIndex = (RewardedAdIndex + 1) % 3;
        Invoke("LoadRewardedAd", MaxAdsManager::RetryDelay(retryRewardedAttempt));
        return;
    }
    if (!ad) {
        GameConstants::isAdmobRewardedAdReady = false;
        return;
    }
    // Stored before ListenRewarded, which attaches its listeners to the member.
    rewardedAd = std::move(ad);
    GameConstants::isAdmobRewardedAdReady = true;
    ListenRewarded();
}

void AdmobAdsManager::ListenRewarded() {
    plat::ads::FullScreenListeners l;
    l.paid = [](const plat::ads::AdValue& v) { WithLive([&](AdmobAdsManager& m) { m.OnPaid(v, true); }); };
    l.clicked = [] { AdEvent(AdAction::Clicked, AdKind::RewardedVideo, "Rewarded"); };
    l.opened = [] {
        Music(false);
        GameConstants::canShowAppOpen = false;
    };
    l.closed = [] { WithLive([](AdmobAdsManager& m) { m.OnRewardedClosed(); }); };
    l.failed = [](const plat::ads::LoadError&) { WithLive([](AdmobAdsManager& m) { m.OnRewardedFailed(); }); };
    rewardedAd->SetListeners(std::move(l));
}

void AdmobAdsManager::ShowRewardedAd(std::function<void()> callback) {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        MaxAdsManager::EndRewardedRequest(MaxAdsManager::AdEnd::NotShown);  // a pending revive fails; a paused run goes on
        return;
    }
    // One reward per show, however often the SDK reports it.
    auto earned = std::make_shared<bool>(false);
    // The flag is shared because the callback may be copied; every copy then sees that the reward
    // has been given.
    rewardedAd->Show([callback = std::move(callback), earned] {
        if (*earned) return;
        *earned = true;
        WithLive([&](AdmobAdsManager& m) { m.OnRewardEarned(callback); });
    });
}

void AdmobAdsManager::OnRewardEarned(std::function<void()> callback) {
    // Kept in a member because the delayed call goes by method name and carries no arguments;
    // RewardRecieve picks it up 0.3 seconds later.
    OnRewardRecieved = std::move(callback);
    GameConstants::canShowAppOpen = false;
    AdEvent(AdAction::RewardReceived, AdKind::RewardedVideo, "Rewarded");
    // Earned now, granted a moment later: the close that follows must not count as early.
    GameConstants::revive = false;
    GameConstants::magnetAd = false;
    Invoke("RewardRecieve", 0.3f);
    Invoke("CanShowAppOpenAd", 3);
}

void AdmobAdsManager::RewardRecieve() {
    // The member is emptied before the reward runs, so a second call finds nothing, and a reward
    // that requests another ad cannot have its new callback wiped.
    std::function<void()> reward = std::exchange(OnRewardRecieved, {});
    if (reward) reward();
}

void AdmobAdsManager::OnRewardedClosed() {
    // Rewarded ads report Show on closing, whereas interstitials report it on opening.
    AdEvent(AdAction::Show, AdKind::RewardedVideo, "Rewarded");
    Music(true);
    Invoke("CanShowAppOpenAd", 3);
    GameConstants::isAdmobRewardedAdReady = false;
    // The request is ended before the reload, which destroys the ad that was just shown.
    MaxAdsManager::EndRewardedRequest(MaxAdsManager::AdEnd::Closed);
    LoadRewardedAd();
}

// Unlike a failed load, a failed show requests a replacement at once and keeps the current unit.
// The pending request is ended as not shown, so whatever waited on the ad can go on.
void AdmobAdsManager::OnRewardedFailed() {
    AdEvent(AdAction::FailedShow, AdKind::RewardedVideo, "Rewarded");
    GameConstants::isAdmobRewardedAdReady = false;
    MaxAdsManager::EndRewardedRequest(MaxAdsManager::AdEnd::NotShown);
    LoadRewardedAd();
}

// Can be called with no ad present, as on the first load.
void AdmobAdsManager::DestroyAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = nullptr;
}

// --- Interstitial ---------------------------------------------------------------------------

void AdmobAdsManager::LoadLoadInterstitialAd() {
    if (interstitial) interstitial->Destroy();
    interstitial = nullptr;
    const char* unit = plat::ads::units::kSecondInterstitial[InterstitialAdIndex];
    AdServices::Second().LoadInterstitial(unit, {}, [unit = std::string(unit)](auto ad, const plat::ads::LoadError* error) {
        WithLive([&](AdmobAdsManager& m) {
            if (ad && !error) m.loadedInterstitialId = unit;
            m.OnInterstitialLoaded(std::move(ad), error);
        });
    });
}

void AdmobAdsManager::OnInterstitialLoaded(std::shared_ptr<plat::ads::FullScreenAd> ad,
                                           const plat::ads::LoadError* error) {
    // Success goes back to the first unit and a zero attempt count, so a later failure starts
    // again from the shortest step of the sequence. A null ad without an error counts as a failure
    // here and is retried.
    if (ad && !error) {
        GameConstants::isAdmobInterstitialAdReady = true;
        InterstitialAdIndex = 0;
        retryInterstitialAttempt = 0;
        interstitial = std::move(ad);
        ListenInterstitial();
        return;
    }
    GameConstants::isAdmobInterstitialAdReady = false;
    ++retryInterstitialAttempt;
    // Starting from unit 0, the first failure leads to unit 1 with attempt 1, and the third
    // returns to unit 0 with attempt 3.
    InterstitialAdIndex = (InterstitialAdIndex + 1) % 3;
    Invoke("LoadLoadInterstitialAd", MaxAdsManager::RetryDelay(retryInterstitialAttempt));
}

void AdmobAdsManager::ListenInterstitial() {
    plat::ads::FullScreenListeners l;
    l.paid = [](const plat::ads::AdValue& v) { WithLive([&](AdmobAdsManager& m) { m.OnPaid(v, false); }); };
    l.clicked = [] { AdEvent(AdAction::Clicked, AdKind::Interstitial, "Inter"); };
    l.opened = [] {
        AdEvent(AdAction::Show, AdKind::Interstitial, "Inter");
        Music(false);
        GameConstants::canShowAppOpen = false;
    };
    l.closed = [] { WithLive([](AdmobAdsManager& m) { m.OnInterstitialClosed(); }); };
    l.failed = [](const plat::ads::LoadError&) {
        // No request waits on an interstitial, so a failed show only clears the flag and loads the
        // next one.
        WithLive([](AdmobAdsManager& m) {
            GameConstants::isAdmobInterstitialAdReady = false;
            m.LoadLoadInterstitialAd();
        });
    };
    interstitial->SetListeners(std::move(l));
}

void AdmobAdsManager::ShowInterstitialAd() {
    // With nothing to show the call returns quietly and the caller gets no signal.
    if (!interstitial || !interstitial->CanShowAd()) return;
    interstitial->Show({});
    AdEvent(AdAction::FailedShow, AdKind::Interstitial, "Inter");
}

void AdmobAdsManager::OnInterstitialClosed() {
    Music(true);
    // The delay keeps an app-open ad from following directly on the interstitial.
    Invoke("CanShowAppOpenAd", 3);
    GameConstants::isAdmobInterstitialAdReady = false;
    LoadLoadInterstitialAd();
}

// --- Revenue --------------------------------------------------------------------------------

void AdmobAdsManager::OnPaid(const plat::ads::AdValue& value, bool rewarded) {
    // The flag chosen when the listener was attached selects the ad. If that ad has been dropped
    // by now, the network name is left empty and the rest of the report still goes out.
    const std::shared_ptr<plat::ads::FullScreenAd>& ad = rewarded ? rewardedAd : interstitial;
    plat::ads::AdRevenue r;
    r.source = plat::ads::RevenueSource::Second;
    r.network = ad ? ad->AdSourceName() : std::string();
    // Taken from the id stored at load time, since the unit index may have been reset or advanced
    // since the request.
    r.unit = rewarded ? loadedRewardedId : loadedInterstitialId;
    r.format = rewarded ? "Admob_Rewarded" : "Admob_Interstitial";
    r.revenueFormat = rewarded ? plat::ads::AdFormat::Rewarded : plat::ads::AdFormat::Interstitial;
    r.revenue = plat::ads::MicrosToRevenue(value.valueMicros);
    r.currency = value.currencyCode;
    r.precision = "micros";
    AdServices::Revenue().OnAdRevenue(r);
}

// --- App-open permission ----------------------------------------------------------------------

void AdmobAdsManager::CanShowAppOpenAd() { GameConstants::canShowAppOpen = true; }
void AdmobAdsManager::StartShowingAppOpen() { Invoke("CanShowAppOpenAd", 3); }

const eng::MethodTable& AdmobAdsManager::Methods() const {
    using M = AdmobAdsManager;
    // The Invoke calls above find their methods by these strings, so a renamed entry has to be
    // changed in both places.
    static const eng::MethodTable t{eng::Method<M>("CanShowAppOpenAd", &M::CanShowAppOpenAd),
                                    eng::Method<M>("RewardRecieve", &M::RewardRecieve),
                                    eng::Method<M>("LoadRewardedAd", &M::LoadRewardedAd),
                                    eng::Method<M>("LoadLoadInterstitialAd", &M::LoadLoadInterstitialAd),
                                    eng::Method<M>("RequestBanner", &M::RequestBanner)};
    return t;
}
