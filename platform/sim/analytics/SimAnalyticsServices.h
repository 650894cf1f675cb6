#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/analytics/AppMetrics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/EventAnalytics.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/sim/analytics/Outbox.h"
#include "platform/sim/remote/Handoff.h"
#include "platform/sim/remote/RemoteValuesHub.h"

namespace plat {

using ServiceLogger = std::function<void(std::string_view)>;

// The stand-in analytics services. Each keeps what it receives as rows of its table in the
// outbox (time, event, parameters or payload). What a real service would refuse or cut is kept
// all the same, with the reason in the row and a warning in the log.

class SimEventAnalytics final : public EventAnalytics {
public:
    // `dependenciesAvailable` is the answer the dependency check gives.
    SimEventAnalytics(Outbox& outbox, Handoff& handoff, ServiceLogger logger, bool dependenciesAvailable = true);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;

    bool Collecting() const { return collecting_; }

private:
    Outbox& outbox_;
    Handoff& handoff_;
    ServiceLogger logger_;
    bool available_;
    bool collecting_ = true;  // as the service starts; events logged while off are dropped
};

class SimGameAnalytics final : public GameAnalytics {
public:
    // The remote configuration comes from the hub's "game_analytics" section, fetched when the
    // service is initialised; it is ready once such a fetch has succeeded.
    SimGameAnalytics(Outbox& outbox, RemoteValuesHub& hub, ServiceLogger logger);

    void Initialize() override;
    void SubscribeMaxImpressions() override;
    void NewDesignEvent(std::string_view eventId) override;
    void NewDesignEvent(std::string_view eventId, float value) override;
    void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01) override;
    void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                             std::string_view progression02) override;
    void NewAdEvent(GAAdAction action, GAAdType type, std::string_view network, std::string_view placement) override;
    bool IsRemoteConfigsReady() const override { return ready_; }
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const override;

private:
    Outbox& outbox_;
    RemoteValuesHub& hub_;
    ServiceLogger logger_;
    bool ready_ = false;
    std::map<std::string, std::string, std::less<>> configs_;
};

class SimAppMetrics final : public AppMetrics {
public:
    SimAppMetrics(Outbox& outbox, ServiceLogger logger);
    void ReportEvent(std::string_view name, std::string_view json) override;
    void ReportAdRevenue(const AdRevenueRecord& record) override;

private:
    Outbox& outbox_;
    ServiceLogger logger_;
};

class SimAttribution final : public Attribution {
public:
    SimAttribution(Outbox& outbox, ServiceLogger logger);
    void TrackAdRevenue(const AttributionAdRevenue& record) override;
    void TrackThirdPartySharing(const SharingOptions& options) override;

private:
    Outbox& outbox_;
    ServiceLogger logger_;
};

// The JSON object of an event's parameters, in their order, as the outbox keeps it.
std::string ParametersJson(const std::vector<EventParameter>& parameters);

}  // namespace plat
