/*
 * Translates what the ad layer reports into calls on the analytics services. Revenue is split by
 * the SDK that earned it, ad events by their network name, and notes by their event and parameter
 * names, with a general call for events and notes that have no entry of their own. One
 * process-wide object serves as both revenue and event sink and holds no state, so the order of
 * reports does not matter to it.
 */
#include "game/monetization/AdAnalyticsSink.h"

#include <string>

#include "game/monetization/AdRevenueReports.h"
#include "game/monetization/AnalyticsEvents.h"
#include "platform/ads/AdServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/EventAnalytics.h"
#include "platform/analytics/GameAnalytics.h"

namespace {

// A value outside the four listed actions is reported as Show.
plat::GAAdAction ActionOf(plat::ads::AdAction a) {
    switch (a) {
        case plat::ads::AdAction::Clicked: return plat::GAAdAction::Clicked;
        case plat::ads::AdAction::Show: return plat::GAAdAction::Show;
        case plat::ads::AdAction::FailedShow: return plat::GAAdAction::FailedShow;
        case plat::ads::AdAction::RewardReceived: return plat::GAAdAction::RewardReceived;
    }
    return plat::GAAdAction::Show;
}

// A value outside the four listed kinds is reported as Interstitial.
plat::GAAdType TypeOf(plat::ads::AdKind k) {
    switch (k) {
        case plat::ads::AdKind::RewardedVideo: return plat::GAAdType::RewardedVideo;
        case plat::ads::AdKind::Interstitial: return plat::GAAdType::Interstitial;
        case plat::ads::AdKind::OfferWall: return plat::GAAdType::OfferWall;
        case plat::ads::AdKind::Banner: return plat::GAAdType::Banner;
    }
    return plat::GAAdType::Interstitial;
}

}  // namespace

void AdAnalyticsSink::OnAdRevenue(const plat::ads::AdRevenue& r) {
    if (r.source == plat::ads::RevenueSource::Mediation) {
        AdRevenueReports::ReportMaxPaidImpression(r.network, r.unit, r.format, r.placement, r.revenue, r.precision,
                                                  r.revenueFormat, r.impressionEvents);
        return;
    }
    // The second SDK's ads are rewarded or interstitial; its reports name them by those two.
    const auto format = r.revenueFormat == plat::ads::AdFormat::Rewarded ? AdRevenueReports::AdmobFormat::Rewarded
                                                                         : AdRevenueReports::AdmobFormat::Interstitial;
    // The currency travels with the amount here, while the mediation reports above state theirs in
    // US dollars.
    AdRevenueReports::ReportAdmobPaidImpression(format, r.valueMicros, r.currency, r.precision, r.network, r.unit,
                                                r.format);
}

void AdAnalyticsSink::OnAdEvent(plat::ads::AdAction action, plat::ads::AdKind kind, std::string_view network,
                                std::string_view placement) {
    // The names are compared exactly, including case: "admob" is what AdmobAdsManager sends, and
    // "Admob" would fall through to the general call, which keeps the network name as given.
    if (network == "MaxAd") AnalyticsEvents::MaxAdEvent(ActionOf(action), TypeOf(kind), placement);
    else if (network == "admob") AnalyticsEvents::AdmobAdEvent(ActionOf(action), TypeOf(kind), placement);
    else plat::AnalyticsServices::Game().NewAdEvent(ActionOf(action), TypeOf(kind), network, placement);
}

void AdAnalyticsSink::OnShowError(std::string_view format, std::string_view message) {
    AnalyticsEvents::AdShowError(format, message);
}

void AdAnalyticsSink::OnAdNote(std::string_view event, std::string_view parameter, std::string_view value) {
    // A note needs both its event and its parameter to match to reach a named entry. The general
    // case checks the service itself and drops the note while it is not loaded.
    if (event == "Max_ads" && parameter == "Mrec_Ad_Id") AnalyticsEvents::MrecShown(value);
    else if (event == "Admob_ads" && parameter == "Banner_Ad_id") AnalyticsEvents::AdmobBannerLoaded(value);
    else if (AnalyticsEvents::FirebaseLoaded())
        plat::AnalyticsServices::Events().LogEvent(event, parameter, value);
}

namespace {
AdAnalyticsSink& ProcessSink() {
    // Built on first use and kept until the program ends, so the pointers handed to the ad layer
    // stay valid while installed.
    static AdAnalyticsSink sink;
    return sink;
}
}  // namespace

void InstallAnalyticsSinks() {
    plat::ads::AdServices::SetRevenue(&ProcessSink());
    plat::ads::AdServices::SetEvents(&ProcessSink());
}

// Only the registrations are undone; the sink object lives on, so installing again is possible.
void RemoveAnalyticsSinks() {
    plat::ads::AdServices::SetRevenue(nullptr);
    plat::ads::AdServices::SetEvents(nullptr);
}
