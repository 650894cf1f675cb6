#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ads/MediationAds.h"
#include "platform/sim/ads/AdSimSettings.h"

namespace plat::sim {

class SimAdNetworks;

// The mediation SDK in test mode: starts after its latency, loads fill or fail by the
// settings' odds, full-screen ads go to the shared screen and report displayed and revenue
// at once, the reward after the set watching time, and hidden when they leave the screen.
class SimMediationAds final : public plat::ads::MediationAds {
public:
    SimMediationAds(SimAdNetworks& networks, const NetworkSettings& settings) : net_(networks), s_(settings) {}

    void SetSdkInitializedListener(std::function<void()> listener) override { initialised_ = std::move(listener); }
    void SetListeners(plat::ads::MediationFormat format, plat::ads::MediationListeners listeners) override {
        listeners_[format] = std::move(listeners);
    }
    void SetUserId(std::string_view id) override { userId_ = std::string(id); }
    void Initialize() override;
    void Load(plat::ads::MediationFormat format, std::string_view unit) override;
    bool IsReady(plat::ads::MediationFormat format, std::string_view unit) const override;
    std::string Show(plat::ads::MediationFormat format, std::string_view unit) override;
    void CreateBanner(std::string_view unit, plat::ads::ScreenPosition position) override;
    void SetBannerBackgroundColor(std::string_view unit, plat::ads::Rgba colour) override;
    std::string ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;
    void CreateMrec(std::string_view unit, plat::ads::ScreenPosition position) override;
    void StartMrecAutoRefresh(std::string_view unit) override;
    void ShowMrec(std::string_view unit) override;
    void HideMrec(std::string_view unit) override;

    struct LoadCall {
        plat::ads::MediationFormat format;
        std::string unit;
        double time;
    };
    // Every load of a full-screen unit, in order, with the time it was asked for.
    const std::vector<LoadCall>& LoadCalls() const { return loads_; }
    bool Started() const { return started_; }
    const std::string& UserId() const { return userId_; }

private:
    struct Unit {
        bool created = false, loading = false, loaded = false, visible = false, autoRefresh = false;
        plat::ads::Rgba background;
    };
    using Format = plat::ads::MediationFormat;
    const plat::ads::MediationListeners& L(Format f) { return listeners_[f]; }
    plat::ads::MediationAdInfo Info(Format f, const std::string& unit) const;
    void LoadView(Format f, const std::string& unit);  // banners and MRECs
    void Impression(Format f, const std::string& unit);
    void FailDisplay(Format f, const std::string& unit, int code, std::string message);

    SimAdNetworks& net_;
    const NetworkSettings& s_;
    std::function<void()> initialised_;
    std::map<Format, plat::ads::MediationListeners> listeners_;
    std::map<std::string, Unit> units_;
    std::string userId_;
    std::vector<LoadCall> loads_;
    bool starting_ = false, started_ = false;
};

}  // namespace plat::sim
