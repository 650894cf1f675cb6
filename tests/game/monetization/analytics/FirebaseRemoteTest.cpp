// Remote values into the profile, the preference store and the ads decision.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "game/monetization/FirebaseRemote.h"
#include "game/state/GameConstants.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using plat::FetchStatus;

// A remote-configuration service that serves a table and notes the keys read, in order.
class ScriptedRemote final : public plat::RemoteConfig {
public:
    // The transparent comparator lets find take the string_view key directly, without building a
    // string for the lookup.
    std::map<std::string, std::string, std::less<>> values;
    FetchStatus status = FetchStatus::Success;
    // Mutable because GetValue is const in the interface but has to note what was asked for.
    mutable std::vector<std::string> reads;
    // Completions are held here and not run, so a test decides when, or whether, the service
    // answers. There is one slot for each kind: a second request replaces the one still waiting.
    std::function<void()> pendingFetch;
    std::function<void(bool)> pendingActivate;
    int activations = 0;

    void Fetch(double, std::function<void()> done) override { pendingFetch = std::move(done); }
    FetchStatus LastFetchStatus() const override { return status; }
    // 1767225600000 ms after the Unix epoch is 2026-01-01 00:00:00 UTC, the time the log line is
    // expected to show.
    std::int64_t LastFetchTimeMs() const override { return 1767225600000; }
    void Activate(std::function<void(bool)> done) override {
        // Counts requests, not completions, so a test can prove that activation was never asked
        // for.
        ++activations;
        pendingActivate = std::move(done);
    }
    plat::RemoteValue GetValue(std::string_view key) const override {
        // The key is noted before the lookup, so reads of absent keys count as well.
        reads.emplace_back(key);
        const auto it = values.find(key);
        // A default-constructed value stands for a key the service does not know.
        return it == values.end() ? plat::RemoteValue() : plat::RemoteValue(it->second);
    }
};

// The preference store, the profile, the remote service, the version text and the log sink are
// process-wide, so SetUp points them at this fixture's members or clears them. TearDown takes the
// fixture's pointers out again before those members are destroyed; a new member that is installed
// globally needs the same pair of steps.
class FirebaseRemoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlayerPrefs::SetStore(&store);
        GameConstants::ClearInstance();
        GameConstants::ResetProcessValues();
        plat::RemoteServices::SetRemote(&service);
        // A static field that outlives the component; a version left by an earlier test would
        // otherwise still be there.
        FirebaseRemote::versionNumber.clear();
        previousSink = eng::Log::SetSink([this](eng::LogLevel, std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        // The installed sink captures this fixture, so it must be gone before the fixture is.
        // SetSink returned the earlier sink in SetUp for this purpose.
        eng::Log::SetSink(previousSink);
        plat::RemoteServices::SetRemote(nullptr);
        eng::PlayerPrefs::SetStore(nullptr);
        GameConstants::ClearInstance();
        GameConstants::ResetProcessValues();
    }
    // The component reads its stored defaults while it is being added, so a test that needs
    // preferences in place has to fill the store before calling this. The world holds the object;
    // the returned pointer is good only until the object is destroyed.
    FirebaseRemote* Make() {
        eng::GameObject obj = world.CreateObject("Remote");
        return obj.AddComponent<FirebaseRemote>();
    }
    // Fetch, its completion, activation and its completion, as the service would run them.
    void FetchAndApply(FirebaseRemote& remote) {
        remote.FetchDataAsync();
        // Inside a helper a failed ASSERT leaves the helper alone, and the calling test carries
        // on.
        ASSERT_TRUE(service.pendingFetch);
        // The slot is emptied before the callback runs, so the callback can store a new request
        // without overwriting the function being executed.
        auto fetched = std::exchange(service.pendingFetch, {});
        fetched();
        // Activation is requested from within the fetch completion, so the slot is looked at only
        // now. After an unsuccessful fetch it is empty and nothing more runs, which lets the
        // failure test use this helper too.
        if (auto activated = std::exchange(service.pendingActivate, {})) activated(true);
    }

    eng::MemoryPreferenceStore store;
    ScriptedRemote service;
    eng::World world;
    std::vector<std::string> log;
    eng::Log::Sink previousSink;
};

TEST_F(FirebaseRemoteTest, ReadsEveryKeyInItsOrderAndAppliesIt) {
    // The map sorts its keys, so the listing here has no influence on the read order checked
    // below; that order comes from the component's own calls.
    service.values = {{"AdmobMemoryLimit", "3072"},         {"Internet_Must", "1"},
                      {"Notification_Title", "Come back"},   {"Notification_Description", "Cones await"},
                      {"Show_Max_Ads", "true"},              {"Notification_Time", "6"},
                      {"Show_Ads_With_Version", "true"},     {"MaxAdmob_Impression", "false"},
                      {"Version_Number", "9.9.9"},           {"Move_Camera", "1"},
                      {"InGame_Ads", "1"},                   {"RateUsAt", "7"},
                      {"CollapsibleAdGap", "3"},             {"AppOpen_LaunchCount", "4"}};
    FirebaseRemote* remote = Make();
    FetchAndApply(*remote);

    const std::vector<std::string> order{"AdmobMemoryLimit", "Internet_Must",       "Notification_Title",
                                         "Notification_Description", "Show_Max_Ads", "Notification_Time",
                                         "Show_Ads_With_Version",    "MaxAdmob_Impression", "Version_Number",
                                         "Move_Camera",              "InGame_Ads",  "RateUsAt",
                                         "CollapsibleAdGap",         "AppOpen_LaunchCount"};
    EXPECT_EQ(service.reads, order);
    const GameConstants& p = GameConstants::Instance();
    EXPECT_EQ(remote->memorySize, 3072);
    EXPECT_TRUE(p.checkInternet);
    EXPECT_EQ(remote->Notification_Title, "Come back");
    EXPECT_EQ(remote->Notification_Description, "Cones await");
    EXPECT_TRUE(remote->canShowMax);
    EXPECT_EQ(remote->NotificationTime, 6);
    EXPECT_TRUE(remote->canShowAdsWithVersion);
    EXPECT_FALSE(p.MaxAdmobImpression);
    EXPECT_EQ(FirebaseRemote::versionNumber, "9.9.9");
    EXPECT_EQ(p.moveCamera, 1);
    EXPECT_TRUE(p.showGameAds);
    EXPECT_EQ(p.showRateUsAt, 7);
    EXPECT_EQ(p.CollapsibleAdGap, 3);
    EXPECT_EQ(p.remoteLaucnhCount, 4);

    // Some values are stored under other names than their remote keys: Notification_Title goes to
    // Note_title and Notification_Description to Note_desc. The fallbacks passed here differ from
    // the wanted values, so a preference that was never written fails.
    EXPECT_EQ(store.GetInt("AdmobMemoryLimit", 0), 3072);
    EXPECT_EQ(store.GetString("Note_title", ""), "Come back");
    EXPECT_EQ(store.GetString("Note_desc", ""), "Cones await");
    EXPECT_EQ(store.GetString("Version_Number", "-"), "9.9.9");
    EXPECT_EQ(store.GetInt("Notification_Time", 0), 6);
    // Both ads switches are true in this table, so the result is 1 whichever of them the version
    // rule picks; AdsDecision tells them apart.
    EXPECT_EQ(store.GetInt("ShowMaxAds", -1), 1);
    ASSERT_FALSE(log.empty());
    // Compares the last line logged, so anything logged after this message would break the check.
    EXPECT_EQ(log.back(), "Remote data loaded and ready (last fetch time 2026-01-01 00:00:00 UTC).");
}

// The memory threshold waits for the end of the next loading screen.
TEST_F(FirebaseRemoteTest, TheMemoryThresholdReachesTheRunValuesAtTheNextLoadingScreen) {
    service.values = {{"AdmobMemoryLimit", "3072"}};
    FetchAndApply(*Make());
    // The static run value still has its reset value of 1024, although the component's own
    // memorySize changes as soon as the fetch is applied.
    EXPECT_EQ(GameConstants::memorySize, 1024);
    GameConstants::InitializeConstants();
    EXPECT_EQ(GameConstants::memorySize, 3072);
}

TEST_F(FirebaseRemoteTest, InternetMustIsOnOnlyForOne) {
    // The text "true" must switch it off: the value counts as a number here, unlike the ads
    // switches, which accept "true".
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"2", false}, {"0", false}, {"true", false}};
    FirebaseRemote* remote = Make();
    for (const auto& [text, want] : cases) {
        // Starting from the opposite of the wanted result means that a fetch which wrote nothing
        // cannot pass.
        GameConstants::Instance().checkInternet = !want;
        service.values = {{"Internet_Must", text}};
        FetchAndApply(*remote);
        EXPECT_EQ(GameConstants::Instance().checkInternet, want) << "Internet_Must " << text;
    }
}

TEST_F(FirebaseRemoteTest, WholeNumbersKeepTheirLow32Bits) {
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The low 32 bits of -1 are all set, which
    // reads as -1 again in a signed int.
    service.values = {{"RateUsAt", "4294967297"}, {"CollapsibleAdGap", "-1"}};
    FetchAndApply(*Make());
    EXPECT_EQ(GameConstants::Instance().showRateUsAt, 1);
    EXPECT_EQ(GameConstants::Instance().CollapsibleAdGap, -1);
}

// The ads decision: this app's version follows its own switch, every other version the
// general one, and only the version rule moves the field.
struct VersionCase {
    const char* label;
    bool sameVersion;
    const char* showMax;
    const char* showWithVersion;
    // The ShowMaxAds preference, which is written under both version rules.
    int wantStored;
    int wantField;  // the field starts at 7 to show when it is left alone
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.label; }

// Takes the parameter interface alone, because TestWithParam would bring in a second copy of the
// ::testing::Test base.
class AdsDecision : public FirebaseRemoteTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(AdsDecision, FollowsTheVersionRule) {
    const VersionCase& c = GetParam();
    // AppVersion() is asked at run time, so the rows stay right when the app's version changes;
    // the other text just has to differ from it.
    service.values = {{"Show_Max_Ads", c.showMax},
                      {"Show_Ads_With_Version", c.showWithVersion},
                      {"Version_Number", c.sameVersion ? FirebaseRemote::AppVersion() : "0.0.0-other"}};
    FirebaseRemote* remote = Make();
    // Set after creation, which fills the field from the preferences, and before the fetch that
    // may change it.
    remote->ShowMaxAds = 7;
    FetchAndApply(*remote);
    EXPECT_EQ(store.GetInt("ShowMaxAds", -1), c.wantStored);
    EXPECT_EQ(remote->ShowMaxAds, c.wantField);
}

// The same-version rows give the two switches opposite values, so the result shows which one
// decided: general true with version false gives 0, and the reverse gives 1. With another version
// the general switch alone sets the preference, and the field stays at 7.
INSTANTIATE_TEST_SUITE_P(
    Remote, AdsDecision,
    ::testing::Values(VersionCase{"same_version_switched_off", true, "true", "false", 0, 0},
                      VersionCase{"same_version_switched_on", true, "false", "true", 1, 1},
                      VersionCase{"other_version_ads_off", false, "false", "false", 0, 7},
                      VersionCase{"other_version_ads_on", false, "true", "false", 1, 7}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(FirebaseRemoteTest, FailedOrPendingFetchesApplyNothing) {
    // Both values would show if they were applied: 9 differs from the starting 2, and "2" would
    // turn the internet check off.
    service.values = {{"RateUsAt", "9"}, {"Internet_Must", "2"}};
    FirebaseRemote* remote = Make();
    for (FetchStatus status : {FetchStatus::Failure, FetchStatus::Pending}) {
        // The completion still runs in both rounds; it is the reported status that must stop it
        // from requesting activation. The counters are not reset between rounds, so the second
        // round also confirms the first.
        service.status = status;
        FetchAndApply(*remote);
        EXPECT_EQ(service.activations, 0) << plat::FetchStatusName(status);
        EXPECT_TRUE(service.reads.empty());
        EXPECT_EQ(GameConstants::Instance().showRateUsAt, 2);
        EXPECT_TRUE(GameConstants::Instance().checkInternet);
        EXPECT_FALSE(store.HasKey("ShowMaxAds"));
    }
}

TEST_F(FirebaseRemoteTest, ReadsItsPreferenceDefaultsAndKeepsTheFirstInstance) {
    // Two preferences are stored before creation and the rest are missing, so the checks below
    // cover both sources: 2048 and "1.2" from the store, the others from the component's
    // fallbacks.
    store.SetInt("AdmobMemoryLimit", 2048);
    store.SetString("Version_Number", "1.2");
    FirebaseRemote* first = Make();
    EXPECT_EQ(FirebaseRemote::Instance.Get(), first);
    EXPECT_EQ(first->memorySize, 2048);
    EXPECT_EQ(first->Notification_Title, "Glazumo");
    EXPECT_EQ(first->Notification_Description, "Time to decorate your donuts");
    EXPECT_EQ(FirebaseRemote::versionNumber, "1.2");
    EXPECT_EQ(first->NotificationTime, 24);
    EXPECT_EQ(first->ShowMaxAds, 0);

    FirebaseRemote* copy = Make();
    EXPECT_EQ(FirebaseRemote::Instance.Get(), first);
    EXPECT_EQ(copy->memorySize, 2048);  // a copy reads them too before it goes
    // Runs a frame so that a removal queued when the second object was created has taken effect
    // before the instance is checked again. The copy is not touched after this point.
    world.Frame(0.02f);
    EXPECT_EQ(FirebaseRemote::Instance.Get(), first);
}

// A completion that arrives after its object was destroyed does nothing.
TEST_F(FirebaseRemoteTest, ACompletionAfterTheObjectIsGoneIsDropped) {
    service.values = {{"RateUsAt", "9"}};
    FirebaseRemote* remote = Make();
    // FetchAndApply would run the completion at once; here it has to stay waiting while the object
    // goes away.
    remote->FetchDataAsync();
    world.Destroy(remote->gameObject());
    // The frame lets the destruction take effect. From here on the remote pointer must not be
    // used.
    world.Frame(0.02f);
    // The service reports success and has a value of 9 to give, so only the completion noticing
    // that its object is gone keeps the activation count at 0.
    service.pendingFetch();
    EXPECT_EQ(service.activations, 0);
    EXPECT_EQ(GameConstants::Instance().showRateUsAt, 2);
}

// Through the remote stand-in and a values file, as the simulator runs it.
TEST_F(FirebaseRemoteTest, ValuesFromAFileReachTheProfile) {
    prefs_test::TempFolder folder;
    prefs_test::WriteFile(folder / "remote.json",
                          R"({"remote_config": {"Internet_Must": 2, "RateUsAt": 5, "Move_Camera": 1}})");
    plat::SimAnalyticsOptions o;
    o.dataFolder = folder.Path();
    o.remote = (folder / "remote.json").string();
    o.logger = [](std::string_view) {};
    // Must be built after SetUp has installed the scripted service and before the fetch starts, or
    // the request would go to the scripted one.
    plat::SimAnalyticsSetup sim(o);  // installs its remote service in place of the scripted one
    FirebaseRemote* remote = Make();
    remote->FetchDataAsync();
    // Waiting comes first so that the finished fetch is there to be dispatched; otherwise the next
    // call could find nothing to run.
    sim.WaitForFetches();
    sim.DispatchCompletions();  // the fetch
    EXPECT_EQ(GameConstants::Instance().showRateUsAt, 2) << "applied only once activated";
    // The first dispatch ran the fetch completion, which asked for activation. That completion is
    // delivered by a dispatch of its own, so two are needed before values are applied.
    sim.DispatchCompletions();  // the activation
    // The file holds the number 2, and the check is on for 1 alone.
    EXPECT_FALSE(GameConstants::Instance().checkInternet);
    EXPECT_EQ(GameConstants::Instance().showRateUsAt, 5);
    EXPECT_EQ(GameConstants::Instance().moveCamera, 1);
    // A key the file does not name reads as the service's absent value.
    EXPECT_EQ(GameConstants::Instance().CollapsibleAdGap, 0);
}

}  // namespace
