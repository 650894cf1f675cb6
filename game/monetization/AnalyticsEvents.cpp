/*
 * Turns moments in the game into calls on up to three analytics services. Level and idle events
 * build their level from the current profile at the moment of sending, so a caller that changes
 * the level number first changes what is reported. Rewards go through a table indexed by the enum,
 * while the other events have a function each. Calls to the event analytics service depend on one
 * replaceable callback that says whether it is loaded; the other two services are called without
 * asking it, except for the rewards whose table row demands it.
 */
#include "game/monetization/AnalyticsEvents.h"

#include <array>
#include <string>
#include <vector>

#include "game/monetization/AppmetricaAnalytics.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/EventAnalytics.h"

namespace AnalyticsEvents {

namespace {

using plat::AnalyticsServices;
using plat::GAProgressionStatus;

// Holds the callback in a function-local static, built on first use, so it can be set or asked at
// any point of start-up without depending on the initialization order of globals.
std::function<bool()>& LoadedSource() {
    static std::function<bool()> source;
    return source;
}

// The level as the player sees it: a damaged profile's number is reported the way it is shown.
int Level() { return ProfileClamp::Level("currentLevel", GameConstants::Instance().currentLevel); }
// Level 7 gives "Level_7" here, for the app-metrics payloads, and "Level 7" with a space from
// GaLevel, for the progression events. The two spellings are separate report keys, so don't merge
// them.
std::string LevelText() { return "Level_" + std::to_string(Level()); }
std::string GaLevel() { return "Level " + std::to_string(Level()); }

// Null while the service is not loaded, which lets callers test and send in a single if. The
// callback is asked again on each call, so events start flowing as soon as it answers true.
plat::EventAnalytics* EventsIfLoaded() { return FirebaseLoaded() ? &AnalyticsServices::Events() : nullptr; }

void GameData(std::vector<std::string> data) { AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, data); }

// A reward or purchase: one text parameter to the event analytics service, a design event,
// and the "Extras" data, where "L" stands for the level text of the moment.
struct RewardRow {
    const char* event;
    const char* parameter;
    const char* value;
    const char* design;
    std::array<const char*, 3> extras;
    bool allNeedLoaded;  // the design and app-metrics events wait for the service as well
};

// The row order must match the Reward enum, because RewardClaimed uses the enum value as the
// index. Reward::Truck is 7 and so picks the eighth row; a value inserted in one place only would
// shift every later reward to the wrong event.
constexpr RewardRow kRewards[] = {
    {"Unlock_Magnet", "Magnet", "Unlocked", "Unlock_Magnet: Magnet: Unlocked", {"Power_Claimed", "Magnet", "L"}, false},
    {"Unlock_Shield", "Shield", "Unlocked", "Unlock_Shield: Shield: Unlocked", {"Power_Claimed", "Shield", "L"}, false},
    {"Unlock_Speed", "Speed", "Unlocked", "Unlock_Speed: Speed: Unlocked", {"Power_Claimed", "Speed", "L"}, false},
    {"Unlock_Score", "Score", "Unlocked", "Unlock_Score: Score: Unlocked", {"Power_Claimed", "Score", "L"}, false},
    {"More_Cones", "Cones", "Claimed", "More_Cones: Cones: Claimed", {"Power_Claimed", "More_Cones", "L"}, false},
    {"Reaction_Ad", "Dance", "Claimed", "Reaction_Ad: Dance: Claimed", {"End_Reaction", "Dance", "L"}, false},
    {"Reaction_Ad", "Happy", "Claimed", "Reaction_Ad: Happy: Claimed", {"End_Reaction", "Happy", "L"}, false},
    {"Truck_Level", "Truck", "Claimed", "Truck_Level: Truck: Claimed", {"Truck_Claimed", "L", nullptr}, false},
    // The design event's misspelling is the name the dashboards already count under.
    {"Score", "Win_Score", "Doubled", "Socre: Win_Score: Doubled", {"Doubled_Score", "L", nullptr}, false},
    {"Shape_Unlock", "Claimed", "Percent", "Shape_Unlock: Claimed: Percent", {"Shape_Unlock", "Percentage_Claimed", nullptr}, false},
    {"Shape_Unlock", "Claimed", "Shape", "Shape_Unlock: Claimed: Shape", {"Shape_Unlock", "Shape_Claimed", nullptr}, false},
    {"Shape_Unlock", "Claimed", "WithAd", "Shape_Unlock: Claimed: WithAd", {"Store_Shape", "Unlocked_With_Ad", nullptr}, true},
    {"Shape_Unlock", "Claimed", "WithCash", "Shape_Unlock: Claimed: WithCash", {"Store_Shape", "Unlocked_With_Cash", nullptr}, true},
    {"Idle_Item", "Unlocked", "With_Cash", "Idle_Item: Unlocked: With_Cash", {"Idle_Item", "Unlock_with_Cash", "L"}, false},
    {"Idle_Item", "Unlocked", "With_Ad", "Idle_Item: Unlocked: With_Ad", {"Idle_Item", "Unlock_with_Ad", "L"}, false},
};

std::vector<std::string> ExtrasOf(const RewardRow& row) {
    std::vector<std::string> data;
    // Null entries are skipped, since building a string from null is undefined. At level 7 the
    // Truck row gives {"Truck_Claimed", "Level_7"}, which is sent as {"Truck_Claimed":"Level_7"}.
    // The comparison goes through string_view to compare the text and not the pointers.
    for (const char* e : row.extras)
        if (e) data.emplace_back(std::string_view(e) == "L" ? LevelText() : std::string(e));
    return data;
}

}  // namespace

void SetFirebaseLoaded(std::function<bool()> loaded) { LoadedSource() = std::move(loaded); }
// The first test covers the time before a callback is set: calling an empty std::function throws.
bool FirebaseLoaded() { return LoadedSource() && LoadedSource()(); }

void LevelStarted() {
    AnalyticsServices::Game().NewProgressionEvent(GAProgressionStatus::Start, GaLevel());
    if (auto* e = EventsIfLoaded()) e->LogEvent("Level_Start", "Level", std::int64_t{Level()});
    GameData({LevelText(), "Start"});
}

// Must run before the level number is raised, or the completion would be counted for the next
// level. The score text carries the clamped total cash of the profile, so a total of 250 is sent
// as "Score 250".
void LevelCompleted() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Level_End", "Level", std::int64_t{Level()});
    AnalyticsServices::Game().NewProgressionEvent(GAProgressionStatus::Complete, GaLevel(),
                                                  "Score " + std::to_string(ProfileClamp::Cash("totalCash", GameConstants::Instance().totalCash)));
    GameData({LevelText(), "Complete"});
}

// The level is the constant 4 and not Level(), so the caller alone decides when this moment has
// come.
void StarPlayer() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Star_Player", "Level", std::int64_t{4});
    AnalyticsServices::Game().NewDesignEvent("Star_Player: Level", 4.0f);
}

// A failure goes out as a progression event only, so it is sent whether or not the event analytics
// service is loaded.
void LevelFailed() { AnalyticsServices::Game().NewProgressionEvent(GAProgressionStatus::Fail, GaLevel()); }

void LevelRevived() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Level_Revive", "Level", std::int64_t{Level()});
    AnalyticsServices::Game().NewDesignEvent("Level_Revive:Level", static_cast<float>(Level()));
    GameData({LevelText(), "Revive"});
}

// The payload has three elements and nests twice: at level 7 it is
// {"Level_7":{"Idle_Part":"Start"}}. IdleEnded differs in the last element, "Complete".
void IdleStarted() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Idle_Start");
    AnalyticsServices::Game().NewDesignEvent("Idle_Start");
    GameData({LevelText(), "Idle_Part", "Start"});
}

void IdleEnded() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Idle_End");
    AnalyticsServices::Game().NewDesignEvent("Idle_End");
    GameData({LevelText(), "Idle_Part", "Complete"});
}

void SplashViewed() {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Splash_Screen", "Splash_View", std::string_view("Viewed"));
}

void GameExit(bool exited) {
    const std::string_view value = exited ? "Exited" : "Not Exited";
    if (auto* e = EventsIfLoaded()) e->LogEvent("Game_Exit", "Exit", value);
    AnalyticsServices::Game().NewDesignEvent("Game_Exit: Exit: " + std::string(value));
}

// The rating is sent as given, with no range check. Five stars at level 7 reach app metrics as
// {"App_Store_Rating":{"Rating_5":"Level_7"}}.
void AppStoreRating(int stars) {
    const std::string r = std::to_string(stars);
    if (auto* e = EventsIfLoaded()) e->LogEvent("App_Store_Rating", "Rating", std::int64_t{stars});
    AnalyticsServices::Game().NewDesignEvent("App_Store_Rating: Rating: " + r);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras,
                                           std::vector<std::string>{"App_Store_Rating", "Rating_" + r, LevelText()});
}

void RewardClaimed(Reward reward) {
    const auto index = static_cast<std::size_t>(reward);
    // Guards the table read. A negative value cast to the enum becomes a huge unsigned index and
    // is dropped here too.
    if (index >= std::size(kRewards)) return;
    const RewardRow& row = kRewards[index];
    // Asked once, so the event and the early return below rest on the same answer.
    const bool loaded = FirebaseLoaded();
    if (loaded) AnalyticsServices::Events().LogEvent(row.event, row.parameter, std::string_view(row.value));
    // Rows marked allNeedLoaded send to all the services or to none; the other rows still send the
    // two events below.
    if (row.allNeedLoaded && !loaded) return;
    AnalyticsServices::Game().NewDesignEvent(row.design);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, ExtrasOf(row));
}

void MaxAdEvent(plat::GAAdAction action, plat::GAAdType type, std::string_view adUnitId) {
    AnalyticsServices::Game().NewAdEvent(action, type, "MaxAd", adUnitId);
}

void AdmobAdEvent(plat::GAAdAction action, plat::GAAdType type, std::string_view placement) {
    AnalyticsServices::Game().NewAdEvent(action, type, "admob", placement);
}

void MrecShown(std::string_view mrecAdUnitId) {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Max_ads", "Mrec_Ad_Id", mrecAdUnitId);
}

void AdmobBannerLoaded(std::string_view bannerAdUnitId) {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Admob_ads", "Banner_Ad_id", bannerAdUnitId);
}

// The match is exact and case-sensitive. True means the name was known and its function ran, not
// that every service received the event.
bool LevelEvent(std::string_view kind) {
    static constexpr std::pair<std::string_view, void (*)()> kKinds[] = {
        {"Start", LevelStarted}, {"Complete", LevelCompleted}, {"Star_Player", StarPlayer},
        {"Fail", LevelFailed},   {"Revive", LevelRevived},
    };
    for (const auto& [name, send] : kKinds)
        if (name == kind) {
            send();
            return true;
        }
    return false;
}

// The format serves as the parameter name in the event service and as the middle part of the
// design event, as in "Ad_Error: Banner: " followed by the message.
void AdShowError(std::string_view format, std::string_view message) {
    if (auto* e = EventsIfLoaded()) e->LogEvent("Ad_Error", format, message);
    AnalyticsServices::Game().NewDesignEvent("Ad_Error: " + std::string(format) + ": " + std::string(message));
}

}  // namespace AnalyticsEvents
