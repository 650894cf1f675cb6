#pragma once
// The analytics stand-ins with their outbox, the ad reports' sink installed as the programs
// install it, and a switch for whether the event analytics service is up: what a test scene
// adds so everything the game sends can be read back in order.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/monetization/AdAnalyticsSink.h"
#include "game/monetization/AnalyticsEvents.h"
#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace events_test {

struct Row {
    std::string service;
    std::string event;
    nlohmann::json payload;
    bool operator==(const Row&) const = default;
};
inline void PrintTo(const Row& r, std::ostream* os) { *os << r.service << " " << r.event << " " << r.payload.dump(); }

inline Row Ea(const char* event, nlohmann::json parameters) { return {"event_analytics", event, std::move(parameters)}; }
inline Row Design(const char* id) { return {"game_analytics", "design", {{"event_id", id}}}; }
inline Row Am(const char* type, const char* json) { return {"app_metrics", type, nlohmann::json::parse(json)}; }
inline Row GaAd(const char* action, const char* type, const char* network, const std::string& placement) {
    return {"game_analytics", "ad", {{"action", action}, {"ad_type", type}, {"network", network}, {"placement", placement}}};
}

// The rows that ads bring with them: ad events and the revenue reports of each impression.
inline bool IsAdRow(const Row& r) {
    if (r.service == "game_analytics") return r.event == "ad";
    if (r.service == "event_analytics") return r.event == "ad_impression" || r.event == "paid_ad_impression";
    return r.service == "attribution" || r.event == "ad_revenue";
}
inline bool IsRevenueRow(const Row& r) { return IsAdRow(r) && !(r.service == "game_analytics"); }

class OutboxTap {
public:
    bool firebaseLoaded = true;

    OutboxTap() {
        plat::SimAnalyticsOptions o;
        o.dataFolder = folder_.Path();
        o.logger = [](std::string_view) {};
        sim_ = std::make_unique<plat::SimAnalyticsSetup>(o);
        AnalyticsEvents::SetFirebaseLoaded([this] { return firebaseLoaded; });
        InstallAnalyticsSinks();
    }
    ~OutboxTap() {
        RemoveAnalyticsSinks();
        AnalyticsEvents::SetFirebaseLoaded({});
        sim_.reset();
    }

    enum class Only { All, NotAds, Ads, Revenue };
    // The rows sent since the last call, in order, of the kind asked for; the outbox empties.
    std::vector<Row> Take(Only only = Only::All) {
        std::vector<Row> rows;
        for (const plat::OutboxRow& row : sim_->GetOutbox().Rows()) {
            nlohmann::json payload = nlohmann::json::parse(row.payload, nullptr, false);
            if (payload.is_discarded()) payload = row.payload;
            Row r{plat::OutboxServiceName(row.service), row.event, payload};
            const bool keep = only == Only::All || (only == Only::NotAds && !IsAdRow(r)) ||
                              (only == Only::Ads && IsAdRow(r)) || (only == Only::Revenue && IsRevenueRow(r));
            if (keep) rows.push_back(std::move(r));
        }
        sim_->GetOutbox().Clear();
        return rows;
    }

private:
    prefs_test::TempFolder folder_;
    std::unique_ptr<plat::SimAnalyticsSetup> sim_;
};

}  // namespace events_test
