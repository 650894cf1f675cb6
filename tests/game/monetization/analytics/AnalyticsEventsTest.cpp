// The event catalogue, moment by moment, as the stand-ins receive it.
#include <functional>

#include "game/monetization/AnalyticsEvents.h"
#include "tests/game/monetization/analytics/AnalyticsFixture.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::S;
using analytics_test::Sent;
using AnalyticsEvents::Reward;
using plat::GAAdAction;
using plat::GAAdType;

// One row of the catalogue: the call that makes the moment happen and the full list of entries it
// must leave behind. Calls that need an argument are wrapped in a lambda, so that each moment can
// be sent without one.
struct Moment {
    const char* label;
    std::function<void()> send;
    std::vector<Sent> want;  // with the service loaded, at level 5 with 350 cash
};
// GoogleTest finds this overload through the type's namespace and prints the label when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Moment& m, std::ostream* os) { *os << m.label; }

// The parameters are JSON text; an event without parameters is written as "{}", as the idle
// moments do.
Sent Ea(const char* event, const char* parameters) { return S("event_analytics", event, parameters); }
// The nested braces make a JSON object with the single key event_id. An event without a value must
// lack the value key altogether, which is why there are two overloads and not a default of zero.
Sent Design(const char* id) { return {"game_analytics", "design", {{"event_id", id}}}; }
// A whole number such as level 4 arrives here as the double 4.0. The JSON library compares numbers
// by value across its number types, so it still equals an integer 4 in the entry that was sent.
Sent Design(const char* id, double value) { return {"game_analytics", "design", {{"event_id", id}, {"value", value}}}; }
Sent Am(const char* type, const char* data) { return S("app_metrics", type, data); }

class CatalogueMoments : public AnalyticsTest, public ::testing::WithParamInterface<Moment> {};

// The order within the list is part of the expectation, and it differs between moments: a level
// start goes to game analytics first, a level end to event analytics first.
TEST_P(CatalogueMoments, SendEachServiceItsEntryInOrder) {
    // The level and the cash must be set before the send, because the entries are built from the
    // state at that moment. The expected rows are written for these numbers: "Level_5" in many of
    // them and "Score 350" in the level_end row.
    GameConstants::Instance().currentLevel = 5;
    GameConstants::Instance().totalCash = 350;
    GetParam().send();
    EXPECT_EQ(TakeSent(), GetParam().want);
}

// Claimed rewards share one shape: event analytics, then game analytics, then an "Extras" entry
// for app metrics. Only the texts differ, so a reward that sends fewer entries or uses another
// order cannot be described with this helper.
std::vector<Sent> RewardRows(const char* event, const char* parameters, const char* design, const char* extras) {
    return {Ea(event, parameters), Design(design), Am("Extras", extras)};
}

// The reward is captured by value because the returned function runs later, in the test body, when
// the parameter r no longer exists.
std::function<void()> Claim(Reward r) {
    return [r] { AnalyticsEvents::RewardClaimed(r); };
}

// The label also becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores. Texts are matched to the letter, spaces included: "Level_Revive:Level" has none
// after its colon, "Idle_Item: Unlocked: With_Ad" has one after each. Not every moment reaches all
// three services: the splash view is an event analytics entry only, and a failed level is a game
// analytics entry only.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CatalogueMoments,
    ::testing::Values(
        Moment{"level_start", AnalyticsEvents::LevelStarted,
               {S("game_analytics", "progression", R"({"status":"start","progression01":"Level 5"})"),
                Ea("Level_Start", R"({"Level":5})"), Am("GameData", R"({"Level_5":"Start"})")}},
        Moment{"level_end", AnalyticsEvents::LevelCompleted,
               {Ea("Level_End", R"({"Level":5})"),
                S("game_analytics", "progression",
                  R"({"status":"complete","progression01":"Level 5","progression02":"Score 350"})"),
                Am("GameData", R"({"Level_5":"Complete"})")}},
        Moment{"star_player", AnalyticsEvents::StarPlayer,
               {Ea("Star_Player", R"({"Level":4})"), Design("Star_Player: Level", 4)}},
        Moment{"level_fail", AnalyticsEvents::LevelFailed,
               {S("game_analytics", "progression", R"({"status":"fail","progression01":"Level 5"})")}},
        Moment{"revive", AnalyticsEvents::LevelRevived,
               {Ea("Level_Revive", R"({"Level":5})"), Design("Level_Revive:Level", 5),
                Am("GameData", R"({"Level_5":"Revive"})")}},
        Moment{"idle_start", AnalyticsEvents::IdleStarted,
               {Ea("Idle_Start", "{}"), Design("Idle_Start"), Am("GameData", R"({"Level_5":{"Idle_Part":"Start"}})")}},
        Moment{"idle_end", AnalyticsEvents::IdleEnded,
               {Ea("Idle_End", "{}"), Design("Idle_End"), Am("GameData", R"({"Level_5":{"Idle_Part":"Complete"}})")}},
        Moment{"splash", AnalyticsEvents::SplashViewed, {Ea("Splash_Screen", R"({"Splash_View":"Viewed"})")}},
        Moment{"exit_quit", [] { AnalyticsEvents::GameExit(true); },
               {Ea("Game_Exit", R"({"Exit":"Exited"})"), Design("Game_Exit: Exit: Exited")}},
        Moment{"exit_stay", [] { AnalyticsEvents::GameExit(false); },
               {Ea("Game_Exit", R"({"Exit":"Not Exited"})"), Design("Game_Exit: Exit: Not Exited")}},
        Moment{"rating", [] { AnalyticsEvents::AppStoreRating(4); },
               {Ea("App_Store_Rating", R"({"Rating":4})"), Design("App_Store_Rating: Rating: 4"),
                Am("Extras", R"({"App_Store_Rating":{"Rating_4":"Level_5"}})")}},
        Moment{"magnet", Claim(Reward::Magnet),
               RewardRows("Unlock_Magnet", R"({"Magnet":"Unlocked"})", "Unlock_Magnet: Magnet: Unlocked",
                          R"({"Power_Claimed":{"Magnet":"Level_5"}})")},
        Moment{"shield", Claim(Reward::Shield),
               RewardRows("Unlock_Shield", R"({"Shield":"Unlocked"})", "Unlock_Shield: Shield: Unlocked",
                          R"({"Power_Claimed":{"Shield":"Level_5"}})")},
        Moment{"speed", Claim(Reward::Speed),
               RewardRows("Unlock_Speed", R"({"Speed":"Unlocked"})", "Unlock_Speed: Speed: Unlocked",
                          R"({"Power_Claimed":{"Speed":"Level_5"}})")},
        Moment{"score", Claim(Reward::Score),
               RewardRows("Unlock_Score", R"({"Score":"Unlocked"})", "Unlock_Score: Score: Unlocked",
                          R"({"Power_Claimed":{"Score":"Level_5"}})")},
        Moment{"more_cones", Claim(Reward::MoreCones),
               RewardRows("More_Cones", R"({"Cones":"Claimed"})", "More_Cones: Cones: Claimed",
                          R"({"Power_Claimed":{"More_Cones":"Level_5"}})")},
        Moment{"dance", Claim(Reward::ReactionDance),
               RewardRows("Reaction_Ad", R"({"Dance":"Claimed"})", "Reaction_Ad: Dance: Claimed",
                          R"({"End_Reaction":{"Dance":"Level_5"}})")},
        Moment{"happy", Claim(Reward::ReactionHappy),
               RewardRows("Reaction_Ad", R"({"Happy":"Claimed"})", "Reaction_Ad: Happy: Claimed",
                          R"({"End_Reaction":{"Happy":"Level_5"}})")},
        Moment{"truck", Claim(Reward::Truck),
               RewardRows("Truck_Level", R"({"Truck":"Claimed"})", "Truck_Level: Truck: Claimed",
                          R"({"Truck_Claimed":"Level_5"})")},
        Moment{"win_doubled", Claim(Reward::WinScoreDoubled),
               RewardRows("Score", R"({"Win_Score":"Doubled"})", "Socre: Win_Score: Doubled",
                          R"({"Doubled_Score":"Level_5"})")},
        Moment{"shape_percent", Claim(Reward::ShapePercent),
               RewardRows("Shape_Unlock", R"({"Claimed":"Percent"})", "Shape_Unlock: Claimed: Percent",
                          R"({"Shape_Unlock":"Percentage_Claimed"})")},
        Moment{"shape_claimed", Claim(Reward::ShapeClaimed),
               RewardRows("Shape_Unlock", R"({"Claimed":"Shape"})", "Shape_Unlock: Claimed: Shape",
                          R"({"Shape_Unlock":"Shape_Claimed"})")},
        Moment{"store_with_ad", Claim(Reward::StoreShapeWithAd),
               RewardRows("Shape_Unlock", R"({"Claimed":"WithAd"})", "Shape_Unlock: Claimed: WithAd",
                          R"({"Store_Shape":"Unlocked_With_Ad"})")},
        Moment{"store_with_cash", Claim(Reward::StoreShapeWithCash),
               RewardRows("Shape_Unlock", R"({"Claimed":"WithCash"})", "Shape_Unlock: Claimed: WithCash",
                          R"({"Store_Shape":"Unlocked_With_Cash"})")},
        Moment{"idle_item_cash", Claim(Reward::IdleItemWithCash),
               RewardRows("Idle_Item", R"({"Unlocked":"With_Cash"})", "Idle_Item: Unlocked: With_Cash",
                          R"({"Idle_Item":{"Unlock_with_Cash":"Level_5"}})")},
        Moment{"idle_item_ad", Claim(Reward::IdleItemWithAd),
               RewardRows("Idle_Item", R"({"Unlocked":"With_Ad"})", "Idle_Item: Unlocked: With_Ad",
                          R"({"Idle_Item":{"Unlock_with_Ad":"Level_5"}})")},
        Moment{"max_ad", [] { AnalyticsEvents::MaxAdEvent(GAAdAction::Show, GAAdType::Interstitial, "inter-1"); },
               {S("game_analytics", "ad",
                  R"({"action":"show","ad_type":"interstitial","network":"MaxAd","placement":"inter-1"})")}},
        Moment{"admob_ad",
               [] { AnalyticsEvents::AdmobAdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, "Rewarded"); },
               {S("game_analytics", "ad",
                  R"({"action":"reward_received","ad_type":"rewarded_video","network":"admob","placement":"Rewarded"})")}},
        Moment{"mrec_shown", [] { AnalyticsEvents::MrecShown("mrec-1"); }, {Ea("Max_ads", R"({"Mrec_Ad_Id":"mrec-1"})")}},
        Moment{"banner_loaded", [] { AnalyticsEvents::AdmobBannerLoaded("ban-1"); },
               {Ea("Admob_ads", R"({"Banner_Ad_id":"ban-1"})")}},
        Moment{"ad_error", [] { AnalyticsEvents::AdShowError("Rewarded", "no fill"); },
               {Ea("Ad_Error", R"({"Rewarded":"no fill"})"), Design("Ad_Error: Rewarded: no fill")}}),
    [](const auto& p) { return std::string(p.param.label); });

// While the event analytics service is not loaded its entries are skipped and the others
// still go, except for the store's shape rows, which wait for it entirely.
TEST_F(AnalyticsTest, WithoutTheServiceOnlyItsEntriesAreSkipped) {
    // This has to come before the first call, since entries are dropped or sent as each call is
    // made.
    firebaseLoaded = false;
    AnalyticsEvents::LevelStarted();
    AnalyticsEvents::RewardClaimed(Reward::Magnet);
    // Unlike the magnet above, which loses one of its three rows, the two store rewards must leave
    // nothing at all.
    AnalyticsEvents::RewardClaimed(Reward::StoreShapeWithAd);
    AnalyticsEvents::RewardClaimed(Reward::StoreShapeWithCash);
    // The splash view has no entry for any other service, so it too adds nothing to the list.
    AnalyticsEvents::SplashViewed();
    // Four rows remain of the five calls: two of the level start's three, two of the magnet's
    // three, and none from the others. The test sets no level, so the rows expect the starting
    // one, Level 1.
    const std::vector<Sent> want{
        S("game_analytics", "progression", R"({"status":"start","progression01":"Level 1"})"),
        Am("GameData", R"({"Level_1":"Start"})"),
        Design("Unlock_Magnet: Magnet: Unlocked"),
        Am("Extras", R"({"Power_Claimed":{"Magnet":"Level_1"}})"),
    };
    EXPECT_EQ(TakeSent(), want);
}

// The level is read at the moment of sending: the star event after the level was raised.
TEST_F(AnalyticsTest, EntriesCarryTheLevelOfTheMoment) {
    GameConstants::Instance().currentLevel = 3;
    AnalyticsEvents::LevelCompleted();
    // The change comes after the first send and before any entry is read, so a level looked up
    // late, when the entries are taken, would show 4 in the first three rows as well.
    GameConstants::Instance().currentLevel = 4;
    AnalyticsEvents::StarPlayer();
    const auto sent = TakeSent();
    // Three entries come from the completed level and two from the star event. The assertion stops
    // the test before the indexes below could run past the end.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].payload["Level"], 3);
    EXPECT_EQ(sent[2].payload, nlohmann::json::parse(R"({"Level_3":"Complete"})"));
    EXPECT_EQ(sent[3].payload["Level"], 4);
}

// The game manager's names of the level moments send the same entries as the calls.
TEST_F(AnalyticsTest, LevelMomentsByName) {
    // The names are the exact strings LevelEvent accepts. Plain function pointers are enough, as
    // these calls take no arguments and capture nothing.
    const std::pair<const char*, void (*)()> kinds[] = {{"Start", AnalyticsEvents::LevelStarted},
                                                        {"Complete", AnalyticsEvents::LevelCompleted},
                                                        {"Star_Player", AnalyticsEvents::StarPlayer},
                                                        {"Fail", AnalyticsEvents::LevelFailed},
                                                        {"Revive", AnalyticsEvents::LevelRevived}};
    for (const auto& [name, call] : kinds) {
        call();
        // Taking the entries here empties the record, so the next take holds only what the call by
        // name sent. The level stays the same between the two sends, otherwise the lists would
        // differ for that reason alone.
        const auto direct = TakeSent();
        EXPECT_TRUE(AnalyticsEvents::LevelEvent(name));
        EXPECT_EQ(TakeSent(), direct) << name;
        // Two empty lists would also be equal, so this makes sure that the comparison above had
        // something to compare.
        EXPECT_FALSE(direct.empty()) << name;
    }
    // Names are matched by case: "start" is not "Start", so the call returns false and must send
    // nothing.
    EXPECT_FALSE(AnalyticsEvents::LevelEvent("start"));
    EXPECT_TRUE(TakeSent().empty());
}

// A damaged profile's level is reported as the level the player is shown.
TEST_F(AnalyticsTest, ADamagedLevelIsReportedAsShown) {
    // A level of -3 is below the first one and has to come out as "Level 1", not as "Level -3".
    GameConstants::Instance().currentLevel = -3;
    AnalyticsEvents::LevelFailed();
    const auto sent = TakeSent();
    // A failed level sends a single entry, so the corrected number has just one place to appear.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload["progression01"], "Level 1");
}

TEST_F(AnalyticsTest, EveryCatalogueEventKeepsTheServicesLimits) {
    // The loop casts each number from 0 to IdleItemWithAd to a reward. It counts on the values
    // being consecutive; a reward added after IdleItemWithAd is not covered until this bound is
    // moved.
    for (int r = 0; r <= static_cast<int>(Reward::IdleItemWithAd); ++r)
        AnalyticsEvents::RewardClaimed(static_cast<Reward>(r));
    AnalyticsEvents::LevelStarted();
    AnalyticsEvents::GameExit(false);
    // The rows are read straight from the simulated outbox because the warning is checked there,
    // row by row; an empty one means the entry was accepted without complaint. The event name is
    // printed to tell which row failed.
    for (const plat::OutboxRow& row : sim->GetOutbox().Rows()) EXPECT_EQ(row.warning, "") << row.event;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
