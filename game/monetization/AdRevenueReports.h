#pragma once
#include <cstdint>
#include <string_view>

#include "game/monetization/AppmetricaAnalytics.h"

// The reports of one paid ad impression, to the event analytics, attribution and app-metrics
// services, in that order. The ad managers call these from their revenue-paid listeners.
namespace AdRevenueReports {

using AdFormat = AppmetricaAnalytics::AdFormat;
using MaxAdInfo = AppmetricaAnalytics::MaxAdInfo;
using AdValue = AppmetricaAnalytics::AdValue;

// A paid impression of the mediation SDK. `format` is the revenue format of the ad's type.
// Its revenue is in US dollars; the precision is carried, not reported.
void ReportMaxPaidImpression(std::string_view network, std::string_view unit, std::string_view formatText,
                             std::string_view placement, double revenue, std::string_view precision, AdFormat format);
// Its three steps, also callable alone.
void FirebaseMaxRevenue(const MaxAdInfo& info);
void TrackAdjustEvent(const MaxAdInfo& info);
void ReportRevToAppmetrica(const MaxAdInfo& info, AdFormat format);

// A paid impression of the second ad SDK, whose ads are rewarded or interstitial. Its value
// is in micros of `currency`; `adSource` names the network that served the ad; `adUnitName`
// and `adFormatText` are the event analytics parameters the manager gives for that format.
enum class AdmobFormat { Rewarded, Interstitial };
void ReportAdmobPaidImpression(AdmobFormat format, std::int64_t valueMicros, std::string_view currency,
                               std::string_view precision, std::string_view adSource, std::string_view adUnitName,
                               std::string_view adFormatText);

}  // namespace AdRevenueReports
