// The stand-in ad networks' settings (platform/sim/ads): the input is a settings file or a
// --ads settings line. Reading never fails loudly, a refusal names its reason and leaves the
// settings as they were, and accepted settings are in range and drive a short ad session.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/ads/MediationAds.h"
#include "platform/sim/ads/AdSimSettings.h"
#include "platform/sim/ads/SimAdNetworks.h"

namespace {

bool InRange(const plat::sim::NetworkSettings& n) {
    auto unit = [](double v) { return std::isfinite(v) && v >= 0 && v <= 1; };
    auto time = [](double v) { return std::isfinite(v) && v >= 0 && v <= 3600; };
    return unit(n.fill) && unit(n.loadFail) && unit(n.showFail) && time(n.latency) && time(n.reward) &&
           time(n.watch) && n.ecpm >= 0 && n.ecpm <= 1000 && n.currency.size() == 3 && !n.network.empty();
}

void Session(const plat::sim::AdSimSettings& settings) {
    plat::sim::AdSimSettings s = settings;
    s.deterministic = true;
    plat::sim::SimAdNetworks nets(s);
    auto& sdk = nets.Mediation();
    sdk.Initialize();
    nets.Pump(s.mediation.latency);
    sdk.Load(plat::ads::MediationFormat::Rewarded, "unit");
    nets.Pump(2 * s.mediation.latency);
    (void)sdk.Show(plat::ads::MediationFormat::Rewarded, "unit");
    nets.Pump(2 * s.mediation.latency + s.mediation.watch + 1);
    glz::fuzz::Check(!nets.Screen().active || !s.autoClose, "the viewer closes every ad it watched");
}

void Try(bool json, std::string_view text) {
    plat::sim::AdSimSettings s;
    const plat::sim::AdSimSettings before = s;
    std::string error;
    const bool ok = json ? plat::sim::ParseAdSettingsJson(text, s, error) : plat::sim::ParseAdSettingsLine(text, s, error);
    if (!ok) {
        glz::fuzz::Check(!error.empty(), "a refusal says why");
        glz::fuzz::Check(s.seed == before.seed && s.mediation.fill == before.mediation.fill &&
                             s.second.network == before.second.network,
                         "a refused text changes nothing");
        return;
    }
    glz::fuzz::Check(InRange(s.mediation) && InRange(s.second), "accepted settings are in range");
    Session(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glz::fuzz::QuietLog();
    const std::string_view text = glz::fuzz::Text(data, size);
    Try(true, text);
    Try(false, text);
    return 0;
}
