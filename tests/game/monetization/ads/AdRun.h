#pragma once
// A run on the small test track with both stand-in ad networks installed, pumped at the start
// of every frame as the game's own backends are, and a recording sink for every ad report.
#include <string>
#include <vector>

#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdRevenue.h"
#include "platform/ads/AdServices.h"
#include "platform/ads/AdUnits.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sim/ads/SimAdNetworks.h"
#include "platform/sim/ads/SimMediationAds.h"
#include "platform/sim/ads/SimSecondAds.h"
#include "tests/game/scenario/RunScene.h"

namespace adtest {

class RecordingReports : public plat::ads::AdRevenueSink, public plat::ads::AdEventSink {
public:
    std::vector<plat::ads::AdRevenue> revenue;
    std::vector<std::string> events;  // "action kind network placement"
    std::vector<std::string> errors, notes;
    void OnAdRevenue(const plat::ads::AdRevenue& r) override { revenue.push_back(r); }
    void OnAdEvent(plat::ads::AdAction a, plat::ads::AdKind k, std::string_view network,
                   std::string_view placement) override {
        static const char* actions[] = {"clicked", "show", "failed show", "reward received"};
        static const char* kinds[] = {"rewarded video", "interstitial", "offer wall", "banner"};
        events.push_back(std::string(actions[static_cast<int>(a)]) + ", " + kinds[static_cast<int>(k)] + ", " +
                         std::string(network) + ", " + std::string(placement));
    }
    void OnShowError(std::string_view format, std::string_view message) override {
        errors.push_back(std::string(format) + ": " + std::string(message));
    }
    void OnAdNote(std::string_view event, std::string_view parameter, std::string_view value) override {
        notes.push_back(std::string(event) + " " + std::string(parameter) + "=" + std::string(value));
    }
};

// Quick, sure ads unless a test says otherwise: every load fills after 0.1 s, the viewer
// watches 2 s and a reward needs 1 s.
inline plat::sim::AdSimSettings QuickAds() {
    plat::sim::AdSimSettings s;
    for (plat::sim::NetworkSettings* n : {&s.mediation, &s.second}) {
        n->latency = 0.1;
        n->reward = 1;
        n->watch = 2;
    }
    return s;
}

class AdRun : public scenario::RunScene {
protected:
    plat::HeadlessDevice device;
    plat::sim::SimAdNetworks nets{Settings()};
    RecordingReports reports;

    AdRun() {
        AdmobAdsManager::instance = nullptr;
        device.SetSystemMemoryMB(4096);
        plat::Services::SetDevice(&device);
        nets.Install();
        plat::ads::AdServices::SetRevenue(&reports);
        plat::ads::AdServices::SetEvents(&reports);
        world.AddFrameStartHook([this] { nets.Pump(world.GetTime().unscaledTime); });
    }
    ~AdRun() override {
        AdmobAdsManager::instance = nullptr;
        plat::ads::AdServices::SetRevenue(nullptr);
        plat::ads::AdServices::SetEvents(nullptr);
        nets.Uninstall();
        plat::Services::SetDevice(nullptr);
    }
    virtual plat::sim::AdSimSettings Settings() const { return QuickAds(); }

    MaxAdsManager& Max() { return *MaxAdsManager::Instance(); }
    AdmobAdsManager& Admob() { return *AdmobAdsManager::Instance(); }
    plat::sim::NetworkSettings& MaxNet() { return nets.MutableSettings().mediation; }
    plat::sim::NetworkSettings& AdmobNet() { return nets.MutableSettings().second; }

    // What the boot does: the second SDK first, then the mediation SDK.
    void StartSdks(bool mediation, bool second) {
        if (second) {
            GameConstants::isAdmobInitialized = true;
            Admob().InitializeAdmobAds();
        }
        if (mediation) Max().InitializeMaxAds();
    }
    // Starts the SDKs and steps until the rewarded ads they were asked for are ready.
    void ReadyRewarded(bool mediation, bool second) {
        StartSdks(mediation, second);
        ASSERT_TRUE(RunUntil([&] {
            return (!mediation || GameConstants::isMaxRewardedAdReady) && (!second || GameConstants::isAdmobRewardedAdReady);
        }, 3));
    }
    void BigSteps(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) world.Frame(0.25f);
    }
};

}  // namespace adtest
