/*
 * Receives analytics calls, turns their arguments into JSON text and stores each as a row in the
 * shared outbox. The event methods all end in Keep, which writes the row and logs any warning.
 * Events with parameters are checked against the limits first, and app metrics payloads are
 * checked for valid JSON; a failed check adds a warning but never blocks the row. Game analytics
 * also fetches remote values when initialized and answers lookups from its own copy of them.
 */
#include "platform/sim/analytics/SimAnalyticsServices.h"

#include <nlohmann/json.hpp>

#include "platform/sim/analytics/EventLimits.h"

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

// Text that is not UTF-8 is kept with the bad bytes replaced, so every row is valid JSON.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += (all.empty() ? "" : "; ") + l;
    return all;
}

// The row is written before the warning is logged, and the result of Add is not passed on, so
// callers never learn whether the row was stored.
void Keep(Outbox& outbox, const ServiceLogger& logger, OutboxService service, std::string_view event,
          const std::string& payload, const std::string& warning) {
    outbox.Add(service, event, payload, warning);
    if (!warning.empty() && logger)
        logger(std::string("warning: ") + OutboxServiceName(service) + " event kept, but a real service would "
               "refuse or cut it: " + warning);
}

}  // namespace

// Starting from an object makes an empty list "{}" rather than "null". If two parameters share a
// name, the later value replaces the earlier one but keeps its place: a=1, b=2, a=3 gives
// {"a":3,"b":2}.
std::string ParametersJson(const std::vector<EventParameter>& parameters) {
    Json j = Json::object();
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    return Dump(j);
}

// --- Event analytics ------------------------------------------------------------------------

SimEventAnalytics::SimEventAnalytics(Outbox& outbox, Handoff& handoff, ServiceLogger logger, bool dependenciesAvailable)
    : outbox_(outbox), handoff_(handoff), logger_(std::move(logger)), available_(dependenciesAvailable) {}

// This form and the two single-parameter ones build a list and pass it to the list overload, so
// the collection switch and the limit checks live in one place.
void SimEventAnalytics::LogEvent(std::string_view name) { LogEvent(name, std::vector<EventParameter>{}); }

void SimEventAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    LogEvent(name, {EventParameter{std::string(parameter), std::string(value)}});
}

void SimEventAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    LogEvent(name, {EventParameter{std::string(parameter), value}});
}

void SimEventAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    // While collection is off the event leaves no trace: no row, no warning, and no later replay.
    if (!collecting_) return;
    std::vector<std::string> warnings = EventLimitWarnings(name, parameters);
    Keep(outbox_, logger_, OutboxService::EventAnalytics, name, ParametersJson(parameters), Joined(warnings));
}

void SimEventAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = available_ ? DependencyStatus::Available : DependencyStatus::Unavailable;
    // The answer is settled at the time of the call. The posted function holds copies of the
    // status and the callback, not of this object's address, so it does not depend on this object
    // when it runs.
    handoff_.Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

// --- Game analytics -------------------------------------------------------------------------

SimGameAnalytics::SimGameAnalytics(Outbox& outbox, RemoteValuesHub& hub, ServiceLogger logger)
    : outbox_(outbox), hub_(hub), logger_(std::move(logger)) {}

void SimGameAnalytics::Initialize() {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "initialize", "{}", {});
    // The callback holds this object's address, so the object must outlive any fetch still under
    // way. A failed read returns early and leaves values from an earlier successful fetch, and the
    // ready flag, as they were.
    hub_.Fetch([this](const RemoteValuesRead& read) {
        if (!read.ok) {
            if (logger_) logger_("game analytics: remote configuration not received: " + read.error);
            return;
        }
        configs_ = read.values.gameAnalytics;
        ready_ = true;
    });
}

void SimGameAnalytics::SubscribeMaxImpressions() {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "subscribe_max_impressions", "{}", {});
}

void SimGameAnalytics::NewDesignEvent(std::string_view eventId) {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "design", Dump(Json{{"event_id", eventId}}), {});
}

// A value adds a "value" key that the other overload leaves out, so a reader can tell 0 from no
// value. Widening to double shows the float's rounding: 0.5f is written as 0.5, but 0.1f as
// 0.10000000149011612.
void SimGameAnalytics::NewDesignEvent(std::string_view eventId, float value) {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "design",
         Dump(Json{{"event_id", eventId}, {"value", static_cast<double>(value)}}), {});
}

void SimGameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01) {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "progression",
         Dump(Json{{"status", GAProgressionStatusName(status)}, {"progression01", progression01}}), {});
}

// Stored under the same event name as the one-level form; only the presence of "progression02"
// tells the two apart.
void SimGameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02) {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "progression",
         Dump(Json{{"status", GAProgressionStatusName(status)},
                   {"progression01", progression01},
                   {"progression02", progression02}}),
         {});
}

void SimGameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, std::string_view network,
                                  std::string_view placement) {
    Keep(outbox_, logger_, OutboxService::GameAnalytics, "ad",
         Dump(Json{{"action", GAAdActionName(action)},
                   {"ad_type", GAAdTypeName(type)},
                   {"network", network},
                   {"placement", placement}}),
         {});
}

std::string SimGameAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const {
    // Until a fetch has succeeded the map is empty, so each key gives the default. A key that is
    // present with an empty value returns that empty text, not the default.
    const auto it = configs_.find(key);
    return it == configs_.end() ? std::string(defaultValue) : it->second;
}

// --- App metrics ----------------------------------------------------------------------------

SimAppMetrics::SimAppMetrics(Outbox& outbox, ServiceLogger logger) : outbox_(outbox), logger_(std::move(logger)) {}

void SimAppMetrics::ReportEvent(std::string_view name, std::string_view json) {
    // The check only accepts or rejects; the payload is stored exactly as received, spacing
    // included. Empty text is not valid JSON, so it gets the warning too.
    const bool valid = Json::accept(json.begin(), json.end());
    Keep(outbox_, logger_, OutboxService::AppMetrics, name, std::string(json),
         valid ? std::string() : "event '" + std::string(name) + "': the payload is not valid JSON");
}

void SimAppMetrics::ReportAdRevenue(const AdRevenueRecord& r) {
    Json j{{"amount", r.amount}, {"currency", r.currency}};
    // Optional fields that are not set are left out of the payload instead of being written as
    // null or empty.
    if (r.adType) j["ad_type"] = AppMetricsAdTypeName(*r.adType);
    if (r.adNetwork) j["ad_network"] = *r.adNetwork;
    if (r.adUnitId) j["ad_unit_id"] = *r.adUnitId;
    if (r.adPlacementName) j["ad_placement_name"] = *r.adPlacementName;
    Keep(outbox_, logger_, OutboxService::AppMetrics, "ad_revenue", Dump(j), {});
}

// --- Attribution ----------------------------------------------------------------------------

SimAttribution::SimAttribution(Outbox& outbox, ServiceLogger logger) : outbox_(outbox), logger_(std::move(logger)) {}

void SimAttribution::TrackAdRevenue(const AttributionAdRevenue& r) {
    Keep(outbox_, logger_, OutboxService::Attribution, "ad_revenue",
         Dump(Json{{"source", r.source},
                   {"amount", r.amount},
                   {"currency", r.currency},
                   {"network", r.network},
                   {"unit", r.unit},
                   {"placement", r.placement}}),
         {});
}

void SimAttribution::TrackThirdPartySharing(const SharingOptions& options) {
    // Starting from an array makes a call without options store {"granular":[]} rather than a
    // null.
    Json granular = Json::array();
    for (const SharingOption& o : options.granular)
        granular.push_back(Json{{"partner", o.partner}, {"key", o.key}, {"value", o.value}});
    Keep(outbox_, logger_, OutboxService::Attribution, "third_party_sharing", Dump(Json{{"granular", granular}}), {});
}

}  // namespace plat
