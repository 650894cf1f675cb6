// The remote-configuration stand-in: fetch statuses, activation, the file, HTTP and offline
// sources, and the game-analytics configuration from the same source.
#include <gtest/gtest.h>

#include "platform/sim/analytics/SimAnalyticsSetup.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/platform/analytics/LoopbackServer.h"

namespace {

using plat::FetchStatus;

// Each section has a key the other lacks, so a test can tell when values end up in the wrong one.
constexpr const char* kValues = R"({"remote_config": {"Internet_Must": 1, "Version_Number": "2.0"},
                                    "game_analytics": {"ShowAdAfter": "5"}})";

// Each test gets its own folder and log. The setups write to the log through a captured this, so
// they have to be gone before the fixture is; as locals of the test bodies they are.
class SimRemoteTest : public ::testing::Test {
protected:
    // Builds a setup whose remote is a file path, a URL, or empty for no source. Setups made in
    // one test share the data folder and the log.
    std::unique_ptr<plat::SimAnalyticsSetup> Setup(std::string remote, bool offline = false, double timeout = 5.0) {
        plat::SimAnalyticsOptions o;
        o.dataFolder = folder.Path() / "data";
        o.remote = std::move(remote);
        o.offline = offline;
        o.httpTimeoutSeconds = timeout;
        // The line arrives as a view, so emplace_back copies it into a string the log owns.
        o.logger = [this](std::string_view l) { log.emplace_back(l); };
        return std::make_unique<plat::SimAnalyticsSetup>(o);
    }
    // One fetch through to its completion; returns whether the completion ran.
    bool FetchNow(plat::SimAnalyticsSetup& s) {
        bool done = false;
        // A cache age of 0 accepts no earlier answer, so the source is asked each time.
        s.Remote().Fetch(0.0, [&] { done = true; });
        EXPECT_FALSE(done) << "a completion must wait for the main thread";
        // The order matters: waiting lets the answer arrive, and only the dispatch after it runs
        // the completion, on this thread. Dispatching first could find nothing to run and return
        // false.
        s.WaitForFetches();
        s.DispatchCompletions();
        return done;
    }
    // Looks for the part inside each line, so tests name only the telling words of a message.
    bool LogHas(std::string_view part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    prefs_test::TempFolder folder;
    std::vector<std::string> log;
};

TEST_F(SimRemoteTest, FileValuesArriveOnTheMainThreadAndShowOnlyOnceActivated) {
    prefs_test::WriteFile(folder / "remote.json", kValues);
    auto s = Setup((folder / "remote.json").string());
    plat::SimRemoteConfig& remote = s->Remote();
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Pending);  // nothing asked yet

    ASSERT_TRUE(FetchNow(*s));
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Success);
    EXPECT_GT(remote.LastFetchTimeMs(), 0);
    // The fetch has succeeded, but its values are held back until Activate, so the key still reads
    // as absent.
    EXPECT_FALSE(remote.GetValue("Internet_Must").IsPresent());

    int activations = 0;
    bool changed = false;
    // Activation also reports through a queued completion, which is why the count stays 0 until
    // the dispatch. Nothing was active before, so this first activation counts as a change.
    remote.Activate([&](bool c) {
        ++activations;
        changed = c;
    });
    EXPECT_EQ(activations, 0);
    s->DispatchCompletions();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(changed);
    EXPECT_EQ(remote.GetValue("Internet_Must").LongValue(), 1);
    EXPECT_EQ(remote.GetValue("Version_Number").StringValue(), "2.0");
    EXPECT_FALSE(remote.GetValue("ShowAdAfter").IsPresent());  // the other section's key

    // A new fetch is pending until its answer reaches the main thread, even after a good one.
    bool again = false;
    remote.Fetch(0.0, [&] { again = true; });
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Pending);
    s->DispatchCompletions();
    EXPECT_TRUE(again);
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Success);

    // The same values again: activation reports no change.
    remote.Activate([&](bool c) { changed = c; });
    s->DispatchCompletions();
    EXPECT_FALSE(changed);
}

TEST_F(SimRemoteTest, AFailedFetchKeepsTheValuesOfTheLastGoodOne) {
    prefs_test::WriteFile(folder / "remote.json", kValues);
    auto s = Setup((folder / "remote.json").string());
    ASSERT_TRUE(FetchNow(*s));
    // An empty completion is allowed: the activation takes effect all the same, as the "2.0" read
    // at the end shows.
    s->Remote().Activate({});
    s->DispatchCompletions();

    // Cuts the document off in the middle, so the file can be read but not parsed.
    prefs_test::WriteFile(folder / "remote.json", "{\"remote_config\": ");
    ASSERT_TRUE(FetchNow(*s));
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
    EXPECT_TRUE(LogHas("not JSON")) << "the reason is in the log";
    // Activating after a failure is the real check: had the failed fetch left an empty set to
    // activate, "2.0" would be lost here.
    s->Remote().Activate({});
    s->DispatchCompletions();
    EXPECT_EQ(s->Remote().GetValue("Version_Number").StringValue(), "2.0");

    // A second kind of failure, with no file to read at all. The completion must still run.
    std::filesystem::remove(folder / "remote.json");
    ASSERT_TRUE(FetchNow(*s));
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
}

TEST_F(SimRemoteTest, OfflineAndNoSourceFail) {
    prefs_test::WriteFile(folder / "remote.json", kValues);
    // The first setup names a good file and is offline, so only the offline flag can make it fail;
    // the second is online with no source.
    for (auto& s : {Setup((folder / "remote.json").string(), true), Setup("")}) {
        ASSERT_TRUE(FetchNow(*s));
        EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
        // Game analytics starts its own fetch in Initialize, and that one must fail under the same
        // two conditions.
        s->Game().Initialize();
        s->DispatchCompletions();
        EXPECT_FALSE(s->Game().IsRemoteConfigsReady());
    }
    // Both setups write to the same log, so this looks for the word from either of them.
    EXPECT_TRUE(LogHas("offline"));
}

TEST_F(SimRemoteTest, ACachedFetchIsAnsweredWithoutAskingTheSource) {
    analytics_test::LoopbackServer server(analytics_test::LoopbackServer::Ok(kValues));
    auto s = Setup(server.Url());
    ASSERT_TRUE(FetchNow(*s));
    bool done = false;
    // The answer fetched a moment ago is well within an age of 3600, so the completion runs while
    // the server's count stays at 1.
    s->Remote().Fetch(3600.0, [&] { done = true; });
    s->WaitForFetches();
    s->DispatchCompletions();
    EXPECT_TRUE(done);
    EXPECT_EQ(server.Requests(), 1);
    ASSERT_TRUE(FetchNow(*s));  // no cache: asks again
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(SimRemoteTest, HttpValuesComeFromARealGet) {
    analytics_test::LoopbackServer server(analytics_test::LoopbackServer::Ok(kValues));
    auto s = Setup(server.Url());
    ASSERT_TRUE(FetchNow(*s));
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Success);
    s->Remote().Activate({});
    s->DispatchCompletions();
    EXPECT_EQ(s->Remote().GetValue("Version_Number").StringValue(), "2.0");
    // One fetch makes one request; activating and reading the values do not go back to the server.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(SimRemoteTest, HttpErrorsAndSilenceAreFailures) {
    {
        // Each block has its own server and setup, so no status carries over from the block
        // before; only the log is shared.
        analytics_test::LoopbackServer server(analytics_test::LoopbackServer::Status(500));
        auto s = Setup(server.Url());
        ASSERT_TRUE(FetchNow(*s));
        EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
        EXPECT_TRUE(LogHas("answered HTTP 500"));
    }
    {
        analytics_test::LoopbackServer server("");  // never answers
        // The 0.2 second limit replaces the default of 5 so that the silent server costs the test
        // little time.
        auto s = Setup(server.Url(), false, 0.2);
        ASSERT_TRUE(FetchNow(*s));
        EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
        // back() on an empty vector is undefined, so the message checks for that first.
        EXPECT_TRUE(LogHas("timed out")) << (log.empty() ? "" : log.back());
    }
    {
        // The HTTP exchange itself succeeds here; the fetch fails because the body is an array and
        // not an object.
        analytics_test::LoopbackServer server(analytics_test::LoopbackServer::Ok("[1]"));
        auto s = Setup(server.Url());
        ASSERT_TRUE(FetchNow(*s));
        EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
    }
}

TEST_F(SimRemoteTest, WhileAFetchIsOnItsWayTheStatusIsPending) {
    analytics_test::LoopbackServer server("");
    auto s = Setup(server.Url(), false, 0.2);
    s->Remote().Fetch(0.0, {});
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Pending);
    // Returns once the 0.2 second timeout has ended the fetch. The failure is then known but not
    // yet delivered, so the status has not moved.
    s->WaitForFetches();
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Pending);  // until the main thread takes it
    s->DispatchCompletions();
    EXPECT_EQ(s->Remote().LastFetchStatus(), FetchStatus::Failure);
}

TEST_F(SimRemoteTest, GameAnalyticsConfigurationComesFromTheSameSource) {
    prefs_test::WriteFile(folder / "remote.json", kValues);
    auto s = Setup((folder / "remote.json").string());
    plat::SimGameAnalytics& ga = s->Game();
    EXPECT_FALSE(ga.IsRemoteConfigsReady());
    // Until the configuration is ready, the caller's own default comes back.
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("ShowAdAfter", "1"), "1");
    ga.Initialize();
    EXPECT_FALSE(ga.IsRemoteConfigsReady());
    s->DispatchCompletions();
    EXPECT_TRUE(ga.IsRemoteConfigsReady());
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("ShowAdAfter", "1"), "5");
    // Being ready does not promise every key: this one is not in the document, so the default
    // still applies.
    EXPECT_EQ(ga.GetRemoteConfigsValueAsString("ShowMetaAfter", "2"), "2");
}

}  // namespace
