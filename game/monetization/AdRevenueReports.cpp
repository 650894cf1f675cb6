/*
 * Turns one paid impression into reports for three services, each wanting its own shape: a
 * parameter list for event analytics, a revenue record for attribution, and an info or value
 * struct for app metrics. The mediation path fills one MaxAdInfo and runs three separate steps
 * over it, while the second SDK's path builds all its reports in one function. The steps do not
 * depend on each other's results, so an event analytics report that is held back leaves the other
 * two in place.
 */
#include "game/monetization/AdRevenueReports.h"

#include <string>
#include <vector>

#include "game/monetization/AnalyticsEvents.h"
#include "game/state/GameConstants.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/EventAnalytics.h"

namespace AdRevenueReports {

namespace {

using plat::EventParameter;

// The texts are copied into owned strings, so the list does not depend on the lifetime of the
// caller's views. The value stays a number rather than text.
std::vector<EventParameter> ImpressionParameters(std::string_view platform, std::string_view source,
                                                 std::string_view unit, std::string_view format, double value,
                                                 std::string_view currency) {
    return {{"ad_platform", std::string(platform)}, {"ad_source", std::string(source)},
            {"ad_unit_name", std::string(unit)},    {"ad_format", std::string(format)},
            {"value", value},                       {"currency", std::string(currency)}};
}

// The same impression is logged under two event names with identical parameters, so adding up both
// events would count its revenue twice.
void LogImpression(const std::vector<EventParameter>& parameters) {
    plat::EventAnalytics& events = plat::AnalyticsServices::Events();
    events.LogEvent("ad_impression", parameters);
    events.LogEvent("paid_ad_impression", parameters);
}

}  // namespace

// Returning early withholds only the event analytics report; attribution and app metrics still
// receive the impression. The network name is searched for "AdMob" as a case-sensitive part, so a
// longer name containing it matches too.
void FirebaseMaxRevenue(const MaxAdInfo& info) {
    // Impressions the mediation SDK bought from the second ad network may be counted by that
    // network's own reports already; the remote switch keeps them out of ours.
    if (info.networkName.find("AdMob") != std::string::npos && !GameConstants::Instance().MaxAdmobImpression) return;
    const auto parameters = ImpressionParameters("AppLovin", info.networkName, info.adUnitIdentifier, info.adFormat,
                                                 info.revenue, "USD");
    // While the service is not loaded the impression is dropped here, not queued.
    if (AnalyticsEvents::FirebaseLoaded()) LogImpression(parameters);
}

void TrackAdjustEvent(const MaxAdInfo& info) {
    plat::AttributionAdRevenue record;
    record.source = "applovin_max_sdk";
    record.amount = info.revenue;
    record.currency = "USD";
    record.network = info.networkName;
    // Format and unit share one field: format "INTER" with unit "abc" is recorded as "INTER_abc".
    record.unit = info.adFormat + "_" + info.adUnitIdentifier;
    record.placement = info.placement;
    plat::AnalyticsServices::AttributionService().TrackAdRevenue(record);
}

void ReportRevToAppmetrica(const MaxAdInfo& info, AdFormat format) {
    AppmetricaAnalytics::ReportRevenue_Applovin(&info, format, info.placement);
}

void ReportMaxPaidImpression(std::string_view network, std::string_view unit, std::string_view formatText,
                             std::string_view placement, double revenue, std::string_view precision, AdFormat format) {
    // The views are copied once into owned strings, and the three steps read this same struct.
    const MaxAdInfo info{std::string(network), std::string(unit), std::string(formatText), std::string(placement),
                         revenue, std::string(precision)};
    FirebaseMaxRevenue(info);
    TrackAdjustEvent(info);
    ReportRevToAppmetrica(info, format);
}

void ReportAdmobPaidImpression(AdmobFormat format, std::int64_t valueMicros, std::string_view currency,
                               std::string_view precision, std::string_view adSource, std::string_view adUnitName,
                               std::string_view adFormatText) {
    // Micros are millionths, so 1,500,000 stands for 1.5. Event analytics and attribution get this
    // amount, while the app-metrics value below carries the unconverted micros.
    const double amount = AppmetricaAnalytics::MicrosToAmount(valueMicros);
    // The second SDK's impressions are always counted, whether or not the service is loaded.
    LogImpression(ImpressionParameters("Admob", "Simple Admob", adUnitName, adFormatText, amount, currency));

    plat::AttributionAdRevenue record;
    record.source = "admob_sdk";
    record.amount = amount;
    record.currency = std::string(currency);
    record.network = std::string(adSource);
    plat::AnalyticsServices::AttributionService().TrackAdRevenue(record);

    const AdValue value{valueMicros, std::string(currency), std::string(precision)};
    const bool rewarded = format == AdmobFormat::Rewarded;
    // This path receives no placement from its caller, so a fixed name per format takes that
    // place.
    AppmetricaAnalytics::ReportRevenue_Admob(&value, rewarded ? AdFormat::Rewarded : AdFormat::Interstitial,
                                             rewarded ? "Rewarded_Ad" : "Interstitial_Ad", {});
}

}  // namespace AdRevenueReports
