/*
 * Routes analytics calls to four replaceable services and turns the analytics enums into text.
 * Each service type has its own static pointer, which a setter overwrites and a getter reads on
 * each call; null selects a quiet object whose methods do nothing or give a neutral answer. The
 * name functions use none of that state and return string literals, so their results stay valid
 * for the whole run and must not be freed.
 */
#include "platform/analytics/AnalyticsServices.h"

#include "platform/analytics/AppMetrics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/EventAnalytics.h"
#include "platform/analytics/GameAnalytics.h"

namespace plat {

namespace {

class QuietEvents final : public EventAnalytics {
public:
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::int64_t) override {}
    void LogEvent(std::string_view, const std::vector<EventParameter>&) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    // The callback is discarded uncalled, so work placed inside it does not run while this service
    // answers.
    void CheckDependencies(std::function<void(DependencyStatus)>) override {}
};

class QuietGame final : public GameAnalytics {
public:
    void Initialize() override {}
    void SubscribeMaxImpressions() override {}
    void NewDesignEvent(std::string_view) override {}
    void NewDesignEvent(std::string_view, float) override {}
    void NewProgressionEvent(GAProgressionStatus, std::string_view) override {}
    void NewProgressionEvent(GAProgressionStatus, std::string_view, std::string_view) override {}
    void NewAdEvent(GAAdAction, GAAdType, std::string_view, std::string_view) override {}
    bool IsRemoteConfigsReady() const override { return false; }
    // Ignores the key and returns the caller's fallback, copied into a string of its own so that
    // the result does not depend on the viewed text living on.
    std::string GetRemoteConfigsValueAsString(std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
};

class QuietMetrics final : public AppMetrics {
public:
    void ReportEvent(std::string_view, std::string_view) override {}
    void ReportAdRevenue(const AdRevenueRecord&) override {}
};

class QuietAttribution final : public plat::Attribution {
public:
    void TrackAdRevenue(const AttributionAdRevenue&) override {}
    void TrackThirdPartySharing(const SharingOptions&) override {}
};

// The installed service, or the quiet one.
template <class Interface, class Quiet>
struct Slot {
    // Each pair of template arguments gets its own pointer, so the four aliases below are
    // independent; a second alias with the same pair would share one. The reference lets a setter
    // assign through it.
    static Interface*& Current() {
        static Interface* service = nullptr;
        return service;
    }
    static Interface& Get() {
        // Constructed on the first Get whether or not a service is installed; being static, it
        // keeps the returned reference valid after the call.
        static Quiet quiet;
        return Current() ? *Current() : quiet;
    }
};

using EventsSlot = Slot<EventAnalytics, QuietEvents>;
using GameSlot = Slot<GameAnalytics, QuietGame>;
using MetricsSlot = Slot<AppMetrics, QuietMetrics>;
using AttributionSlot = Slot<plat::Attribution, QuietAttribution>;

}  // namespace

EventAnalytics& AnalyticsServices::Events() { return EventsSlot::Get(); }
void AnalyticsServices::SetEvents(EventAnalytics* service) { EventsSlot::Current() = service; }
GameAnalytics& AnalyticsServices::Game() { return GameSlot::Get(); }
void AnalyticsServices::SetGame(GameAnalytics* service) { GameSlot::Current() = service; }
AppMetrics& AnalyticsServices::Metrics() { return MetricsSlot::Get(); }
void AnalyticsServices::SetMetrics(AppMetrics* service) { MetricsSlot::Current() = service; }
plat::Attribution& AnalyticsServices::AttributionService() { return AttributionSlot::Get(); }
void AnalyticsServices::SetAttribution(plat::Attribution* service) { AttributionSlot::Current() = service; }

const char* GAProgressionStatusName(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start: return "start";
        case GAProgressionStatus::Complete: return "complete";
        case GAProgressionStatus::Fail: return "fail";
    }
    // Placed after the switch instead of in a `default` case, so a compiler can still warn about
    // an enumerator left out above; only a value cast from outside the enumeration gets here.
    return "unknown";
}

const char* GAAdActionName(GAAdAction action) {
    switch (action) {
        case GAAdAction::Clicked: return "clicked";
        case GAAdAction::Show: return "show";
        case GAAdAction::FailedShow: return "failed_show";
        case GAAdAction::RewardReceived: return "reward_received";
    }
    return "unknown";
}

const char* GAAdTypeName(GAAdType type) {
    switch (type) {
        case GAAdType::RewardedVideo: return "rewarded_video";
        case GAAdType::Interstitial: return "interstitial";
        case GAAdType::OfferWall: return "offer_wall";
        case GAAdType::Banner: return "banner";
    }
    return "unknown";
}

const char* AppMetricsAdTypeName(AppMetricsAdType type) {
    switch (type) {
        case AppMetricsAdType::Native: return "native";
        case AppMetricsAdType::Banner: return "banner";
        case AppMetricsAdType::Rewarded: return "rewarded";
        case AppMetricsAdType::Interstitial: return "interstitial";
        case AppMetricsAdType::Mrec: return "mrec";
        case AppMetricsAdType::AppOpen: return "app_open";
        case AppMetricsAdType::Other: return "other";
    }
    // Unlike in the other name functions, an out-of-range value is not "unknown": 7 gives the same
    // text as Other, which is 6.
    return "other";
}

}  // namespace plat
