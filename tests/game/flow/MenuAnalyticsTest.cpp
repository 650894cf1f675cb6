// What the boosts and menus report: each grant, the exit choice and the rating reach the
// analytics stand-ins by their names.
#include <nlohmann/json.hpp>

#include "platform/sim/analytics/Outbox.h"
#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

// Runs gameplay manager actions directly and compares the design events that land in a simulated
// outbox with the exact list expected for each. The fixture sets up the simulated services before
// the scene starts, and reading the outbox also empties it, so each read covers only what was sent
// since the one before.
class MenuAnalytics : public GameplayScene {
protected:
    // Declared before sim, so it is destroyed after it and the data folder outlives the services
    // using it.
    prefs_test::TempFolder folder;
    std::unique_ptr<plat::SimAnalyticsSetup> sim;
    MenuAnalytics() {
        plat::SimAnalyticsOptions o;
        o.dataFolder = folder.Path();
        o.logger = [](std::string_view) {};
        sim = std::make_unique<plat::SimAnalyticsSetup>(o);
    }
    // The game-analytics design events sent since the last call.
    std::vector<std::string> TakeDesignEvents() {
        std::vector<std::string> events;
        for (const plat::OutboxRow& row : sim->GetOutbox().Rows()) {
            if (row.service != plat::OutboxService::GameAnalytics || row.event != "design") continue;
            // A payload without event_id throws here instead of passing as an empty name.
            events.push_back(nlohmann::json::parse(row.payload).at("event_id").get<std::string>());
        }
        // Drops the skipped rows of other services too.
        sim->GetOutbox().Clear();
        return events;
    }
};

TEST_F(MenuAnalytics, EachGrantAndChoiceIsReportedByItsName) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> act;
        std::vector<std::string> events;
    };
    // The start screen shows the boosts from level 4.
    Profile().currentLevel = 4;
    StartGame();
    // Two stars stays below the four that would ask for the in-app review.
    const std::vector<Case> cases{
        {"speed", [](GameManager& g) { g.IncreaseSpeed(); }, {"Unlock_Speed: Speed: Unlocked"}},
        {"score", [](GameManager& g) { g.IncreaseScore(); }, {"Unlock_Score: Score: Unlocked"}},
        {"shield", [](GameManager& g) { g.IncreaseShield(); }, {"Unlock_Shield: Shield: Unlocked"}},
        {"magnet", [](GameManager& g) { g.GetMagnet(); }, {"Unlock_Magnet: Magnet: Unlocked"}},
        {"stay", [](GameManager& g) { g.HideExitPanel(); }, {"Game_Exit: Exit: Not Exited"}},
        {"exit", [](GameManager& g) { g.CloseApp(); }, {"Game_Exit: Exit: Exited"}},
        {"two stars", [](GameManager& g) { g.RateNow(2); }, {"App_Store_Rating: Rating: 2"}},
    };
    // Discards whatever starting the game reported, which would otherwise count against "speed".
    TakeDesignEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*gm);
        EXPECT_EQ(TakeDesignEvents(), c.events);
    }
}

}  // namespace
}  // namespace flow_test
