#pragma once
#include <memory>
#include <string>
#include <vector>

#include "apps/glazumo/AdOverlay.h"
#include "platform/DrawList.h"

namespace eng {
class World;
}
namespace plat::sim {
class SimAdNetworks;
}

namespace glz {

// The desktop game's ad networks: the stand-ins, with the player (not a simulated viewer)
// closing full-screen ads. They start as the boot starts the SDKs, are pumped at the start
// of every frame and drawn over the frame.
class DesktopAds {
public:
    DesktopAds();
    ~DesktopAds();
    // Applies settings files or settings lines in order; false with `error` set when one is bad.
    bool Configure(const std::vector<std::string>& filesOrLines, std::uint64_t seed, std::string& error);
    // Installs the networks, starts both SDKs and hooks the world's frame start.
    void Start(eng::World& world, std::string testAd);
    void Draw(plat::DrawList& list, double now);

private:
    void FrameStart(eng::World& world);
    void RequestTestAd();
    std::unique_ptr<plat::sim::SimAdNetworks> networks_;
    std::string testAd_;
    ScreenRect close_;
};

}  // namespace glz
