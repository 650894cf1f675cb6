/*
 * Runs the game's ad managers against simulated networks. Set builds and installs them, Start
 * hooks them to the world's frames, and the run asks HoldsTheRun and AdOnScreen what the ads are
 * doing. Set must succeed before Start, which returns at once while `networks` is null.
 */
#include "apps/glazumo-sim/SimAds.h"

#include <cstdio>

#include "engine/scene/World.h"
#include "game/monetization/AdAnalyticsSink.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/Services.h"

namespace glz {

bool SimAds::Set(const std::vector<std::string>& filesOrLines) {
    plat::sim::AdSimSettings settings;
    // Every entry loads into the same settings object; a bad one returns before anything is
    // installed.
    for (const std::string& fileOrLine : filesOrLines) {
        std::string error;
        if (!plat::sim::LoadAdSettings(fileOrLine, settings, error)) {
            std::fprintf(stderr, "glazumo-sim: --ads: %s\n", error.c_str());
            return false;
        }
    }
    device.SetSystemMemoryMB(4096);
    plat::Services::SetDevice(&device);
    networks = std::make_unique<plat::sim::SimAdNetworks>(settings);
    networks->Install();
    return true;
}

void SimAds::Start(eng::World& world) {
    if (!networks) return;
    InstallAnalyticsSinks();  // the ads' revenue and events go on to the analytics services
    // The hook keeps `this`, so this object must stay in place while the world runs frames.
    world.AddFrameStartHook([this, &world] { networks->Pump(world.GetTime().unscaledTime); });
    GameConstants::isAdmobInitialized = true;
    if (AdmobAdsManager* second = AdmobAdsManager::Instance()) second->InitializeAdmobAds();
    if (MaxAdsManager* max = MaxAdsManager::Instance()) max->InitializeMaxAds();
}

bool SimAds::AdOnScreen() const { return networks && networks->Screen().active; }

bool SimAds::HoldsTheRun() const {
    if (!networks) return false;
    if (networks->Screen().active || GameConstants::magnetAd || GameConstants::truckAd) return true;
    // With the screen closed and both offer flags down, a reward may still be a pending invoke on
    // the manager.
    AdmobAdsManager* second = AdmobAdsManager::instance.Get();
    return second && second->IsInvoking("RewardRecieve");
}

void SimAds::Print() const {
    if (!networks) {
        std::printf("  ads        off (--ads sets up the stand-in networks)\n");
        return;
    }
    const plat::sim::AdStats& s = networks->Stats();
    std::printf("  ads        requested %d, shown %d, rewarded %d, revenue $%.4f (%d impressions; %d of %d loads filled)\n",
                s.showsRequested, s.shown, s.rewarded, s.revenueUsd, s.impressions, s.loadsFilled, s.loadsRequested);
}

// The body runs before the members are destroyed, so the services drop their device pointer while
// `device` still exists.
SimAds::~SimAds() {
    if (!networks) return;
    RemoveAnalyticsSinks();
    networks->Uninstall();
    plat::Services::SetDevice(nullptr);
}

}  // namespace glz
