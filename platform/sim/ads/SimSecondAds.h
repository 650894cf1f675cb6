#pragma once
#include <string>
#include <vector>

#include "platform/ads/SecondAds.h"
#include "platform/sim/ads/AdSimSettings.h"

namespace plat::sim {

class SimAdNetworks;

// The second SDK in test mode: loads answer after the latency with an ad or an error; a
// shown ad reports opened and its paid value (micros of the settings' currency) at once, the
// reward after the set watching time, closed when it leaves the screen. Banner views show
// themselves once loaded.
class SimSecondAds final : public plat::ads::SecondAds {
public:
    SimSecondAds(SimAdNetworks& networks, const NetworkSettings& settings) : net_(networks), s_(settings) {}

    void LoadRewarded(std::string_view unit, const plat::ads::AdRequest& request, LoadDone done) override;
    void LoadInterstitial(std::string_view unit, const plat::ads::AdRequest& request, LoadDone done) override;
    std::shared_ptr<plat::ads::BannerView> CreateBanner(std::string_view unit, plat::ads::AdSize size,
                                                         plat::ads::BannerPlace place) override;
    plat::ads::AdSize PortraitAnchoredAdaptiveSize(int width) const override { return {width, width > 720 ? 90 : 50}; }

    struct LoadCall {
        bool rewarded;
        std::string unit;
        double time;
    };
    // Every full-screen load, in order, with its unit and time (the unit rotation shows here).
    const std::vector<LoadCall>& LoadCalls() const { return loads_; }

private:
    void Load(std::string_view unit, bool rewarded, LoadDone done);
    SimAdNetworks& net_;
    const NetworkSettings& s_;
    std::vector<LoadCall> loads_;
};

}  // namespace plat::sim
