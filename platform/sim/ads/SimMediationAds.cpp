/*
 * Plays the mediation SDK by turning each call into events on the shared timeline, which later
 * call the listeners set for that format. State is kept per unit id: full-screen units go from
 * loading to loaded to shown and must then be loaded again, while banners and MRECs are created
 * once and reload themselves through LoadView. Initialize has to finish first, because loads,
 * shows and creations before that have no effect. The events hold a plain pointer to this object,
 * so it must live as long as the timeline is pumped.
 */
#include "platform/sim/ads/SimMediationAds.h"

#include "platform/sim/ads/SimAdNetworks.h"

namespace plat::sim {

using plat::ads::MediationAdInfo;
using plat::ads::MediationError;

namespace {
const char* FormatName(plat::ads::MediationFormat f) {
    switch (f) {
        case plat::ads::MediationFormat::Interstitial: return "INTER";
        case plat::ads::MediationFormat::Rewarded: return "REWARDED";
        case plat::ads::MediationFormat::Banner: return "BANNER";
        case plat::ads::MediationFormat::Mrec: return "MREC";
        case plat::ads::MediationFormat::AppOpen: return "APPOPEN";
    }
    return "UNKNOWN";
}
constexpr double kViewRefresh = 30;  // banners and MRECs load a new ad this often
}  // namespace

// Revenue is per single impression: an ecpm of 10 gives 0.01.
MediationAdInfo SimMediationAds::Info(Format f, const std::string& unit) const {
    return {s_.network, unit, FormatName(f), "", s_.ecpm / 1000.0, "exact"};
}

void SimMediationAds::Initialize() {
    // A repeated call, during the start or after it, does not schedule a second start or a second
    // listener call.
    if (starting_ || started_) return;
    starting_ = true;
    net_.Timeline().After(s_.latency, [this] {
        started_ = true;
        if (initialised_) initialised_();
    });
}

void SimMediationAds::Load(Format f, std::string_view unitId) {
    std::string unit(unitId);
    Unit& u = units_[unit];
    // Such a request is dropped without any listener call, so a unit has at most one load under
    // way and one ad waiting.
    if (!started_ || u.loading || u.loaded) return;
    u.loading = true;
    loads_.push_back({f, unit, net_.Timeline().Now()});
    ++net_.MutableStats().loadsRequested;
    net_.Timeline().After(s_.latency, [this, f, unit] {
        Unit& v = units_[unit];
        v.loading = false;
        // Drawn when the answer is due, not when the load is asked for, so odds changed during the
        // latency already apply.
        const int answer = net_.DrawLoad(s_);
        if (answer == 0) {
            v.loaded = true;
            ++net_.MutableStats().loadsFilled;
            if (L(f).loaded) L(f).loaded(unit, Info(f, unit));
        } else if (L(f).loadFailed) {
            L(f).loadFailed(unit, answer == 1 ? MediationError{204, "No fill"} : MediationError{-1009, "network error"});
        }
    });
}

bool SimMediationAds::IsReady(Format, std::string_view unit) const {
    auto it = units_.find(std::string(unit));
    return started_ && it != units_.end() && it->second.loaded;
}

// Reported through the timeline even with no delay, so the listener runs from a pump and not
// inside the caller's Show.
void SimMediationAds::FailDisplay(Format f, const std::string& unit, int code, std::string message) {
    net_.Timeline().After(0, [this, f, unit, code, message] {
        if (L(f).displayFailed) L(f).displayFailed(unit, {code, message}, Info(f, unit));
    });
}

std::string SimMediationAds::Show(Format f, std::string_view unitId) {
    // Only a missing start is returned as text. Later failures return an empty string and arrive
    // at displayFailed instead.
    if (!started_) return "the mediation SDK is not initialised";
    std::string unit(unitId);
    ++net_.MutableStats().showsRequested;
    Unit& u = units_[unit];
    if (!u.loaded) {
        FailDisplay(f, unit, -24, "no ad is loaded for " + unit);
        return {};
    }
    // Cleared before the display is tried, so a show that fails also costs the ad and needs a new
    // load.
    u.loaded = false;  // a shown ad is used up
    const bool rewarded = f == Format::Rewarded;
    ScreenAd screen{true, rewarded, "mediation", FormatName(f), net_.Timeline().Now(), rewarded ? s_.reward : 0, false};
    // A drawn failure leaves the screen untouched. Without one, the show still fails if either SDK
    // has an ad on screen.
    if (net_.DrawShowFails(s_) ||
        !net_.OpenScreen(screen, [this, f, unit] { if (L(f).hidden) L(f).hidden(unit, Info(f, unit)); }, s_.watch)) {
        FailDisplay(f, unit, -23, "the ad failed to display");
        return {};
    }
    net_.Timeline().After(0, [this, f, unit] {
        ++net_.MutableStats().shown;
        if (L(f).displayed) L(f).displayed(unit, Info(f, unit));
        Impression(f, unit);
    });
    if (rewarded) {
        const double shownAt = screen.shownAt;
        net_.Timeline().After(s_.reward, [this, f, unit, shownAt] {
            // The reward needs this same show to be still on screen; the start time and SDK name
            // identify it. With reward 5 and watch 6 it is granted at 5 and the ad closes at 6,
            // but a player who closes at 3 gets nothing. If both times are equal, the automatic
            // close was scheduled first and wins.
            if (!net_.Screen().active || net_.Screen().shownAt != shownAt || net_.Screen().sdk != "mediation") return;
            net_.MarkRewardGranted();
            ++net_.MutableStats().rewarded;
            // A double report calls the listener twice but counts as one reward in the stats.
            for (int i = 0; i < (s_.doubleReward ? 2 : 1); ++i)
                if (L(f).rewardReceived) L(f).rewardReceived(unit, Info(f, unit));
        });
    }
    return {};
}

void SimMediationAds::Impression(Format f, const std::string& unit) {
    AdStats& st = net_.MutableStats();
    ++st.impressions;
    st.revenueUsd += s_.ecpm / 1000.0;
    if (L(f).revenuePaid) L(f).revenuePaid(unit, Info(f, unit));
}

// One round of an endless chain: each answer schedules the next load 30 seconds later. The
// exception is a filled MREC without auto refresh, which ends the chain; a failed load is retried
// for both formats.
void SimMediationAds::LoadView(Format f, const std::string& unit) {
    ++net_.MutableStats().loadsRequested;
    net_.Timeline().After(s_.latency, [this, f, unit] {
        Unit& v = units_[unit];
        if (!v.created) return;
        if (net_.DrawLoad(s_) == 0) {
            v.loaded = true;
            ++net_.MutableStats().loadsFilled;
            if (L(f).loaded) L(f).loaded(unit, Info(f, unit));
            // A hidden view earns nothing when it fills; its impression is counted when it is next
            // shown.
            if (v.visible) Impression(f, unit);
            if (f == Format::Banner || v.autoRefresh) net_.Timeline().After(kViewRefresh, [this, f, unit] { LoadView(f, unit); });
        } else {
            v.loaded = false;
            if (L(f).loadFailed) L(f).loadFailed(unit, {204, "No fill"});
            net_.Timeline().After(kViewRefresh, [this, f, unit] { LoadView(f, unit); });
        }
    });
}

void SimMediationAds::CreateBanner(std::string_view unitId, plat::ads::ScreenPosition) {
    std::string unit(unitId);
    // Creating twice would start a second refresh chain for the same unit, so later calls are
    // ignored.
    if (!started_ || units_[unit].created) return;
    units_[unit].created = true;
    LoadView(Format::Banner, unit);
}

void SimMediationAds::SetBannerBackgroundColor(std::string_view unit, plat::ads::Rgba colour) {
    units_[std::string(unit)].background = colour;
}

std::string SimMediationAds::ShowBanner(std::string_view unitId) {
    std::string unit(unitId);
    Unit& u = units_[unit];
    if (!u.created) return "no banner was created for " + unit;
    // Counted only on the change from hidden to visible, so repeated calls do not pay again. A
    // banner shown before its ad arrives is paid in LoadView.
    if (!u.visible && u.loaded) Impression(Format::Banner, unit);
    u.visible = true;
    net_.SetBannerVisible(true);
    return {};
}

void SimMediationAds::HideBanner(std::string_view unit) {
    units_[std::string(unit)].visible = false;
    net_.SetBannerVisible(false);
}

void SimMediationAds::CreateMrec(std::string_view unitId, plat::ads::ScreenPosition) {
    std::string unit(unitId);
    if (!started_ || units_[unit].created) return;
    units_[unit].created = true;
    LoadView(Format::Mrec, unit);
}

// The flag is read when a fill arrives, so it must be set before the first fill for the refreshing
// to go on.
void SimMediationAds::StartMrecAutoRefresh(std::string_view unit) { units_[std::string(unit)].autoRefresh = true; }

void SimMediationAds::ShowMrec(std::string_view unitId) {
    std::string unit(unitId);
    Unit& u = units_[unit];
    if (!u.created) return;
    // Same rule as for banners: an impression needs a loaded ad and a change from hidden to
    // visible.
    if (!u.visible && u.loaded) Impression(Format::Mrec, unit);
    u.visible = true;
    net_.SetMrecVisible(true);
}

void SimMediationAds::HideMrec(std::string_view unit) {
    units_[std::string(unit)].visible = false;
    net_.SetMrecVisible(false);
}

}  // namespace plat::sim
