#pragma once
// The stand-in ad networks of --ads, on a device of fixed memory so every machine gives the
// same run. The SDKs start as the boot starts them: the second one, then the mediation one.
// The ad managers outlive scene loads, so one start serves every level of a session.
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDevice.h"
#include "platform/sim/ads/SimAdNetworks.h"

namespace eng {
class World;
}

namespace glz {

struct SimAds {
    plat::HeadlessDevice device;
    std::unique_ptr<plat::sim::SimAdNetworks> networks;

    // Reads the settings files or lines in order and installs the networks; false (with the
    // reason on standard error) when one is wrong.
    bool Set(const std::vector<std::string>& filesOrLines);
    // Pumps the networks at the start of every frame and starts both SDKs.
    void Start(eng::World& world);
    // An offer waiting for its ad, an ad on screen or a reward on its way holds the run: a
    // pause then is no end.
    bool HoldsTheRun() const;
    // A full-screen ad is on screen now.
    bool AdOnScreen() const;
    // The summary's "ads" line.
    void Print() const;
    ~SimAds();
};

}  // namespace glz
