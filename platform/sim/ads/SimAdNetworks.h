#pragma once
#include <memory>
#include <string>

#include "platform/sim/ads/AdSimSettings.h"
#include "platform/sim/ads/AdTimeline.h"

namespace plat::ads {
class MediationAds;
class SecondAds;
}  // namespace plat::ads

namespace plat::sim {

class SimMediationAds;
class SimSecondAds;

// What the stand-in networks did, for the simulator's summary and for tests.
struct AdStats {
    int loadsRequested = 0, loadsFilled = 0;
    int showsRequested = 0;  // show calls of full-screen ads that reached a network
    int shown = 0;           // full-screen ads that made it to the screen
    int rewarded = 0;        // rewards granted
    int impressions = 0;     // paid impressions of every format
    double revenueUsd = 0;
};

// The full-screen ad on screen now, for an overlay to draw.
struct ScreenAd {
    bool active = false;
    bool rewarded = false;  // a rewarded ad (else an interstitial or app-open ad)
    std::string sdk;        // "mediation" or "second"
    std::string format;
    double shownAt = 0;
    double rewardAfter = 0;  // seconds on screen until the reward (rewarded ads)
    bool rewardGranted = false;
    double length = 0;  // seconds the ad plays (the viewer's watching time)
};

// Both stand-in networks over one timeline and one source of draws. Install() makes them the
// process's ad SDKs; the owner pumps them at the start of each frame with its clock.
class SimAdNetworks {
public:
    explicit SimAdNetworks(AdSimSettings settings);
    ~SimAdNetworks();
    SimAdNetworks(const SimAdNetworks&) = delete;
    SimAdNetworks& operator=(const SimAdNetworks&) = delete;

    void Install();
    void Uninstall();
    void Pump(double now) { timeline_.Pump(now); }

    plat::ads::MediationAds& Mediation();
    plat::ads::SecondAds& Second();
    const AdSimSettings& Settings() const { return settings_; }
    // Changes take effect from the next draw (tests turn failures on and off mid-run).
    AdSimSettings& MutableSettings() { return settings_; }
    SimMediationAds& MediationStandIn() { return *mediation_; }
    SimSecondAds& SecondStandIn() { return *second_; }
    const AdStats& Stats() const { return stats_; }

    // The full-screen ad being shown, and the player's close button for it.
    const ScreenAd& Screen() const { return screen_; }
    void CloseScreenAd();
    bool BannerVisible() const { return bannerVisible_; }
    bool CollapsibleBannerVisible() const { return collapsibleVisible_; }
    bool MrecVisible() const { return mrecVisible_; }

    // --- Used by the two stand-in SDKs ------------------------------------------------------
    AdTimeline& Timeline() { return timeline_; }
    AdStats& MutableStats() { return stats_; }
    // A load's answer: 0 filled, 1 no fill, 2 network error.
    int DrawLoad(const NetworkSettings& n);
    bool DrawShowFails(const NetworkSettings& n) { return draws_.Unit() < n.showFail; }
    // Puts a full-screen ad on screen; `close` runs when it leaves (viewer or player).
    bool OpenScreen(ScreenAd ad, std::function<void()> close, double watch);
    void SetBannerVisible(bool v) { bannerVisible_ = v; }
    void SetCollapsibleVisible(bool v) { collapsibleVisible_ = v; }
    void SetMrecVisible(bool v) { mrecVisible_ = v; }
    void MarkRewardGranted() { screen_.rewardGranted = true; }

private:
    AdSimSettings settings_;
    AdTimeline timeline_;
    AdDraws draws_;
    AdStats stats_;
    ScreenAd screen_;
    std::function<void()> close_;
    std::uint64_t screenShow_ = 0;
    bool bannerVisible_ = false, collapsibleVisible_ = false, mrecVisible_ = false;
    std::unique_ptr<SimMediationAds> mediation_;
    std::unique_ptr<SimSecondAds> second_;
};

}  // namespace plat::sim
