#include "platform/sim/ads/SimAdNetworks.h"

#include <random>

#include "platform/ads/AdServices.h"
#include "platform/sim/ads/SimMediationAds.h"
#include "platform/sim/ads/SimSecondAds.h"

namespace plat::sim {
namespace {
std::uint64_t SeedOf(const AdSimSettings& s) {
    if (s.deterministic) return s.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

SimAdNetworks::SimAdNetworks(AdSimSettings settings)
    : settings_(std::move(settings)),
      draws_(SeedOf(settings_)),
      mediation_(std::make_unique<SimMediationAds>(*this, settings_.mediation)),
      second_(std::make_unique<SimSecondAds>(*this, settings_.second)) {}

SimAdNetworks::~SimAdNetworks() { Uninstall(); }

void SimAdNetworks::Install() {
    plat::ads::AdServices::SetMediation(mediation_.get());
    plat::ads::AdServices::SetSecond(second_.get());
}

// Clears a slot only while it still holds this object's SDK, so one installed later by another
// owner stays.
void SimAdNetworks::Uninstall() {
    if (&plat::ads::AdServices::Mediation() == mediation_.get()) plat::ads::AdServices::SetMediation(nullptr);
    if (&plat::ads::AdServices::Second() == second_.get()) plat::ads::AdServices::SetSecond(nullptr);
}

plat::ads::MediationAds& SimAdNetworks::Mediation() { return *mediation_; }
plat::ads::SecondAds& SimAdNetworks::Second() { return *second_; }

// The error is drawn first and fill shares out the rest: loadFail 0.5 and fill 0.8 give 50%
// errors, 40% filled and 10% no fill.
int SimAdNetworks::DrawLoad(const NetworkSettings& n) {
    if (draws_.Unit() < n.loadFail) return 2;
    return draws_.Unit() < n.fill ? 0 : 1;
}

bool SimAdNetworks::OpenScreen(ScreenAd ad, std::function<void()> close, double watch) {
    if (screen_.active) return false;  // one full-screen ad at a time
    screen_ = std::move(ad);
    screen_.length = watch;
    close_ = std::move(close);
    const std::uint64_t show = ++screenShow_;
    if (settings_.autoClose)
        timeline_.After(watch, [this, show] {
            // A timer left over from a show that was closed early must not close the next ad,
            // whose number is higher.
            if (screenShow_ == show) CloseScreenAd();
        });
    return true;
}

void SimAdNetworks::CloseScreenAd() {
    if (!screen_.active) return;
    screen_.active = false;
    // The slot is freed and the callback moved out before the call, so the callback may open
    // another ad.
    std::function<void()> close = std::move(close_);
    if (close) close();
}

}  // namespace plat::sim
