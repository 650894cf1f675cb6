// The idle area's analytics moments, read back from the stand-in services' outbox: one start,
// one end, and one unlock report per decoration, by the way it was paid.
#include <memory>

#include <nlohmann/json.hpp>

#include "game/monetization/AnalyticsEvents.h"
#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/idle/IdleArea.h"

namespace idle_test {
namespace {

class IdleAnalytics : public IdleArea {
protected:
    prefs_test::TempFolder folder;
    std::unique_ptr<plat::SimAnalyticsSetup> sim;

    IdleAnalytics() {
        plat::SimAnalyticsOptions o;
        o.dataFolder = folder.Path();
        o.logger = [](std::string_view) {};
        sim = std::make_unique<plat::SimAnalyticsSetup>(o);
    }
    ~IdleAnalytics() override { sim.reset(); }

    // The game-analytics design events sent since the last call, in order.
    std::vector<std::string> TakeDesignEvents() {
        std::vector<std::string> ids;
        for (const plat::OutboxRow& row : sim->GetOutbox().Rows()) {
            if (row.service != plat::OutboxService::GameAnalytics || row.event != "design") continue;
            ids.push_back(nlohmann::json::parse(row.payload).value("event_id", ""));
        }
        sim->GetOutbox().Clear();
        return ids;
    }
};

TEST_F(IdleAnalytics, AVisitReportsItsStartItsUnlocksAndOneEnd) {
    MaxAdsManager::SetRewardedBackend([](std::string_view) {});
    GameConstants::isMaxInitialized = true;
    GameConstants::isMaxRewardedAdReady = true;
    Visit();
    EXPECT_EQ(TakeDesignEvents(), (std::vector<std::string>{"Idle_Start"}));

    PayOn(0);  // cash
    EXPECT_EQ(TakeDesignEvents(), (std::vector<std::string>{"Idle_Item: Unlocked: With_Cash"}));
    PayOn(1);  // ad: reported when the reward comes, not when the ad is asked for
    EXPECT_TRUE(TakeDesignEvents().empty());
    MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
    MaxAdsManager::Instance()->OnRewardedAdHidden();
    EXPECT_EQ(TakeDesignEvents(), (std::vector<std::string>{"Idle_Item: Unlocked: With_Ad"}));

    RunFor(5.1f);
    Character().SetPosition(Manager()->gameObject().Position());
    Manager()->exitBtn.GetComponent<eng::Button>()->Press();
    Frames(3);
    EXPECT_EQ(TakeDesignEvents(), (std::vector<std::string>{"Idle_End"}));
}

}  // namespace
}  // namespace idle_test
