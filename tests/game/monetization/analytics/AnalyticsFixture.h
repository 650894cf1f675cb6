#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/state/GameConstants.h"
#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace analytics_test {

// One row of the outbox as the tests compare it: service, event and parameters or payload.
struct Sent {
    std::string service;
    std::string event;
    nlohmann::json payload;
    bool operator==(const Sent&) const = default;
};
inline void PrintTo(const Sent& s, std::ostream* os) { *os << s.service << " " << s.event << " " << s.payload.dump(); }

inline Sent S(std::string service, std::string event, const char* payload) {
    return {std::move(service), std::move(event), nlohmann::json::parse(payload)};
}

// The game's analytics calls go to the real stand-ins, whose outbox the tests read back; the
// profile and the preference store start fresh.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlayerPrefs::SetStore(&store);
        GameConstants::ClearInstance();
        GameConstants::ResetProcessValues();
        plat::SimAnalyticsOptions o;
        o.dataFolder = folder.Path();
        o.logger = [this](std::string_view l) { log.emplace_back(l); };
        sim = std::make_unique<plat::SimAnalyticsSetup>(o);
        AnalyticsEvents::SetFirebaseLoaded([this] { return firebaseLoaded; });
    }
    void TearDown() override {
        AnalyticsEvents::SetFirebaseLoaded({});
        sim.reset();
        eng::PlayerPrefs::SetStore(nullptr);
        GameConstants::ClearInstance();
        GameConstants::ResetProcessValues();
    }

    // Everything sent since the last call, in order.
    std::vector<Sent> TakeSent() {
        std::vector<Sent> sent;
        for (const plat::OutboxRow& row : sim->GetOutbox().Rows()) {
            nlohmann::json payload = nlohmann::json::parse(row.payload, nullptr, false);
            if (payload.is_discarded()) payload = row.payload;
            sent.push_back({plat::OutboxServiceName(row.service), row.event, payload});
        }
        sim->GetOutbox().Clear();
        return sent;
    }

    prefs_test::TempFolder folder;
    eng::MemoryPreferenceStore store;
    std::unique_ptr<plat::SimAnalyticsSetup> sim;
    std::vector<std::string> log;
    bool firebaseLoaded = true;
};

}  // namespace analytics_test
