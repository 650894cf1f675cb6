#include "apps/glazumo/DesktopAds.h"

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "game/monetization/AdAnalyticsSink.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/sim/ads/SimAdNetworks.h"

namespace glz {

DesktopAds::DesktopAds() = default;

// Takes down in reverse order what Start put up. It is defined here because the header only
// declares SimAdNetworks, and unique_ptr needs the full type to delete it.
DesktopAds::~DesktopAds() {
    if (!networks_) return;
    RemoveAnalyticsSinks();
    networks_->Uninstall();
}

bool DesktopAds::Configure(const std::vector<std::string>& filesOrLines, std::uint64_t seed, std::string& error) {
    plat::sim::AdSimSettings settings;
    settings.seed = seed;
    settings.autoClose = false;  // the player closes them
    // Entries build on one settings object, and a bad one returns before any networks are made.
    for (const std::string& f : filesOrLines)
        if (!plat::sim::LoadAdSettings(f, settings, error)) return false;
    networks_ = std::make_unique<plat::sim::SimAdNetworks>(settings);
    return true;
}

void DesktopAds::Start(eng::World& world, std::string testAd) {
    if (!networks_) return;
    testAd_ = std::move(testAd);
    networks_->Install();
    InstallAnalyticsSinks();  // the ads' revenue and events go on to the analytics services
    // The hook keeps this object and the world by reference, so both must outlive the frames that
    // run it.
    world.AddFrameStartHook([this, &world] { FrameStart(world); });
    GameConstants::isAdmobInitialized = true;
    if (AdmobAdsManager* second = AdmobAdsManager::Instance()) second->InitializeAdmobAds();
    if (MaxAdsManager* max = MaxAdsManager::Instance()) max->InitializeMaxAds();
}

void DesktopAds::FrameStart(eng::World& world) {
    const eng::InputState& input = world.Input();
    if (networks_->Screen().active && input.GetMouseButtonDown(0)) {
        const eng::Vec2 at = input.MousePosition();
        // close_ comes from the last Draw, so the click is tested against the button the player
        // saw.
        if (close_.Contains(at.x, at.y)) networks_->CloseScreenAd();
    }
    networks_->Pump(world.GetTime().unscaledTime);
    if (!testAd_.empty()) RequestTestAd();
}

// Asks once the format's ad is there, as the game would ask for it.
void DesktopAds::RequestTestAd() {
    MaxAdsManager* max = MaxAdsManager::Instance();
    AdmobAdsManager* second = AdmobAdsManager::Instance();
    if (!max || !second) return;
    const std::string& f = testAd_;
    bool asked = true;
    if (f == "interstitial" && GameConstants::isMaxInterstitialAdReady) max->ShowInterstitial();
    else if (f == "rewarded" && GameConstants::isMaxRewardedAdReady) max->ShowRewardedAd({});
    else if (f == "banner" && GameConstants::isMaxInitialized) max->ShowBanner();
    else if (f == "mrec" && max->Is_MRecReady()) max->ShowMrec();
    else if (f == "collapsible" && second->bannerView && second->bannerView->IsCollapsible()) second->ShowAdmobBanner();
    else if (f == "appopen" && GameConstants::isMaxInitialized) {
        // No result comes back, so an active screen ad is the sign of success; until then the
        // request is repeated each frame.
        MaxAdsManager::ShowAdIfReady();  // loads one first when none is ready
        asked = networks_->Screen().active;
    } else
        asked = false;
    if (asked) testAd_.clear();
}

void DesktopAds::Draw(plat::DrawList& list, double now) {
    if (networks_) close_ = AddAdOverlay(list, *networks_, now);
}

}  // namespace glz
