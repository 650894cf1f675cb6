/*
 * Plays the second SDK, where a load hands its caller an ad object instead of keeping state per
 * unit. After the latency, Load passes the done callback either a new full-screen ad or an error;
 * that ad can be shown once and reports through its own listeners. Banners are created at once,
 * load when asked and do not refresh by themselves. Pending events share ownership of their ad or
 * banner, so it outlives the game's last reference, and Destroy is what silences it.
 */
#include "platform/sim/ads/SimSecondAds.h"

#include <cmath>

#include "platform/sim/ads/SimAdNetworks.h"

namespace plat::sim {
namespace {

using plat::ads::FullScreenListeners;
using plat::ads::LoadError;

// A single-use interstitial or rewarded ad. It has to be owned by a shared_ptr, because Show calls
// shared_from_this.
class SimFullScreenAd final : public plat::ads::FullScreenAd, public std::enable_shared_from_this<SimFullScreenAd> {
public:
    SimFullScreenAd(SimAdNetworks& net, const NetworkSettings& s, bool rewarded) : net_(net), s_(s), rewarded_(rewarded) {}
    bool CanShowAd() const override { return !used_ && !destroyed_; }
    void Show(std::function<void()> onReward) override;
    void Destroy() override { destroyed_ = true; }
    std::string AdSourceName() const override { return s_.network; }
    void SetListeners(FullScreenListeners listeners) override { l_ = std::move(listeners); }

private:
    // Runs an event on this ad after a delay, keeping the ad alive until then. Destroy is checked
    // when the event is due, so it also cancels events already scheduled.
    void Later(double seconds, std::function<void(SimFullScreenAd&)> event) {
        net_.Timeline().After(seconds, [self = shared_from_this(), event] {
            if (!self->destroyed_) event(*self);
        });
    }
    SimAdNetworks& net_;
    const NetworkSettings& s_;
    bool rewarded_;
    bool used_ = false, destroyed_ = false;
    FullScreenListeners l_;
};

void SimFullScreenAd::Show(std::function<void()> onReward) {
    ++net_.MutableStats().showsRequested;
    // Read before the ad is marked as used, otherwise even the first show would be refused. Any
    // attempt uses the ad up, including one that fails to display.
    const bool could = CanShowAd();
    used_ = true;
    ScreenAd screen{true, rewarded_, "second", rewarded_ ? "Rewarded" : "Interstitial", net_.Timeline().Now(),
                    rewarded_ ? s_.reward : 0, false};
    auto self = shared_from_this();
    // A used or destroyed ad stops here without a draw and without touching the screen.
    if (!could || net_.DrawShowFails(s_) ||
        !net_.OpenScreen(screen, [self] { if (!self->destroyed_ && self->l_.closed) self->l_.closed(); }, s_.watch)) {
        // Goes through Later, so an ad that was already destroyed reports no failure.
        Later(0, [](SimFullScreenAd& a) { if (a.l_.failed) a.l_.failed({-23, "the ad failed to show"}); });
        return;
    }
    Later(0, [](SimFullScreenAd& a) {
        AdStats& st = a.net_.MutableStats();
        ++st.shown;
        ++st.impressions;
        // Revenue is reported in whole millionths: an ecpm of 10 gives 10000 micros, and the stats
        // add the same rounded amount, 0.01.
        const long long micros = std::llround(a.s_.ecpm / 1000.0 * 1e6);
        st.revenueUsd += static_cast<double>(micros) / 1e6;
        if (a.l_.opened) a.l_.opened();
        if (a.l_.paid) a.l_.paid({micros, a.s_.currency});
    });
    if (!rewarded_) return;
    const double shownAt = screen.shownAt;
    Later(s_.reward, [shownAt, onReward](SimFullScreenAd& a) {
        const ScreenAd& now = a.net_.Screen();
        // Both SDKs share one screen, so the ad there must be active, have this start time and
        // belong to this SDK; an ad closed before its reward time grants nothing.
        if (!now.active || now.shownAt != shownAt || now.sdk != "second") return;
        a.net_.MarkRewardGranted();
        ++a.net_.MutableStats().rewarded;
        for (int i = 0; i < (a.s_.doubleReward ? 2 : 1); ++i)
            if (onReward) onReward();
    });
}

// A banner that becomes visible with its first fill, without a call to Show, unless it was hidden
// or destroyed before.
class SimBanner final : public plat::ads::BannerView, public std::enable_shared_from_this<SimBanner> {
public:
    SimBanner(SimAdNetworks& net, const NetworkSettings& s) : net_(net), s_(s) {}
    void LoadAd(const plat::ads::AdRequest& request) override;
    void Show() override { hidden_ = false, Publish(); }
    void Hide() override { hidden_ = true, Publish(); }
    void Destroy() override { destroyed_ = true, Publish(); }
    bool IsCollapsible() const override { return loaded_ && collapsible_; }
    void SetListeners(plat::ads::BannerListeners listeners) override { l_ = std::move(listeners); }

private:
    // Has to follow every change of these flags, since the networks object keeps only the combined
    // result for the overlay.
    void Publish() { net_.SetCollapsibleVisible(loaded_ && !hidden_ && !destroyed_); }
    SimAdNetworks& net_;
    const NetworkSettings& s_;
    bool loaded_ = false, collapsible_ = false, hidden_ = false, destroyed_ = false;
    plat::ads::BannerListeners l_;
};

void SimBanner::LoadAd(const plat::ads::AdRequest& request) {
    // Only the presence of the key counts, not its value. It is held back until the fill, so
    // IsCollapsible describes the ad that is loaded and not the one on its way.
    const bool collapsible = request.extras.count("collapsible") > 0;
    ++net_.MutableStats().loadsRequested;
    net_.Timeline().After(s_.latency, [self = shared_from_this(), collapsible] {
        if (self->destroyed_) return;
        if (self->net_.DrawLoad(self->s_) == 0) {
            ++self->net_.MutableStats().loadsFilled;
            self->loaded_ = true;
            self->collapsible_ = collapsible;
            self->Publish();
            if (self->l_.loaded) self->l_.loaded();
        } else if (self->l_.loadFailed) {
            // A failed load leaves the flags alone, so an ad from an earlier load stays up. No
            // fill and network error give the same text here.
            self->l_.loadFailed("No fill");
        }
    });
}

}  // namespace

// The shared path of both full-screen formats. The done callback is called exactly once per load
// and without a check, so it must be set.
void SimSecondAds::Load(std::string_view unit, bool rewarded, LoadDone done) {
    loads_.push_back({rewarded, std::string(unit), net_.Timeline().Now()});
    ++net_.MutableStats().loadsRequested;
    net_.Timeline().After(s_.latency, [this, rewarded, done] {
        const int answer = net_.DrawLoad(s_);
        if (answer == 0) {
            ++net_.MutableStats().loadsFilled;
            done(std::make_shared<SimFullScreenAd>(net_, s_, rewarded), nullptr);
            return;
        }
        // The error lives only for the duration of the callback, which must copy what it wants to
        // keep.
        const LoadError error = answer == 1 ? LoadError{3, "No fill"} : LoadError{2, "network error"};
        done(nullptr, &error);
    });
}

void SimSecondAds::LoadRewarded(std::string_view unit, const plat::ads::AdRequest&, LoadDone done) {
    Load(unit, true, std::move(done));
}

void SimSecondAds::LoadInterstitial(std::string_view unit, const plat::ads::AdRequest&, LoadDone done) {
    Load(unit, false, std::move(done));
}

std::shared_ptr<plat::ads::BannerView> SimSecondAds::CreateBanner(std::string_view, plat::ads::AdSize,
                                                                   plat::ads::BannerPlace) {
    return std::make_shared<SimBanner>(net_, s_);
}

}  // namespace plat::sim
