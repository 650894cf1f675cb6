#pragma once
#include <string_view>

#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdRevenue.h"

// Where the ad managers' reports meet the analytics services: paid impressions become the
// revenue reports of their SDK, ad events the game-analytics ad events, failed show calls
// the "Ad_Error" events, and the on-screen notes their event analytics events (which wait
// for that service, as every event analytics entry does).
class AdAnalyticsSink final : public plat::ads::AdRevenueSink, public plat::ads::AdEventSink {
public:
    void OnAdRevenue(const plat::ads::AdRevenue& revenue) override;
    void OnAdEvent(plat::ads::AdAction action, plat::ads::AdKind kind, std::string_view network,
                   std::string_view placement) override;
    void OnShowError(std::string_view format, std::string_view message) override;
    void OnAdNote(std::string_view event, std::string_view parameter, std::string_view value) override;
};

// Makes one process-wide AdAnalyticsSink the ad layer's revenue and event sink. Every program
// that shows ads calls it at start-up, before the ad SDKs are started; until then the ad
// layer drops its reports. RemoveAnalyticsSinks puts the dropping sinks back.
void InstallAnalyticsSinks();
void RemoveAnalyticsSinks();
