// `glazumo-sim events`: the outbox of a data folder, listed and exported as JSON lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apps/glazumo-sim/EventsCommand.h"
#include "platform/analytics/AnalyticsServices.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

// What one call of the command gave back: its exit status and the text it wrote to each stream.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Takes over the file: the command left the position at the end, so it rewinds, reads everything
// and closes, which also deletes a tmpfile.
std::string Read(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Calls the command in this process as main would. `args` is a copy because argv needs writable
// strings, and the pointers are taken only after the insert, which may move the strings; they hold
// while `args` lives.
Ran RunEvents(std::vector<std::string> args) {
    args.insert(args.begin(), {"glazumo-sim", "events"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = glz::RunEventsCommand(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, Read(out), Read(err)};
}

// Each line must be a complete JSON value, as parse throws otherwise. Text after the last newline
// is not parsed, but it leaves `start` short of the size and fails the check.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    EXPECT_EQ(start, text.size()) << "the last line ends with a new line";
    return lines;
}

class EventsCommandTest : public ::testing::Test {
protected:
    // `services` is destroyed at the end of SetUp, so the command later reads an outbox whose
    // writer is gone. The four events go to three services, interleaved, and only `Bad Name`
    // breaks a naming limit.
    void SetUp() override {
        // A run: the simulator's services, kept in the data folder, then closed.
        auto services = glz::MakeSimServices(folder.Path(), "", true);
        plat::AnalyticsServices::Events().LogEvent("Level_Start", "Level", std::int64_t{1});
        plat::AnalyticsServices::Game().NewDesignEvent("Idle_Start");
        plat::AnalyticsServices::Events().LogEvent("Bad Name");
        plat::AnalyticsServices::Metrics().ReportEvent("GameData", R"({"Level_1":"Start"})");
    }
    prefs_test::TempFolder folder;
};

// seq counts over the services together, so the rows are numbered 1 to 4 although three services
// took them. Event analytics rows carry their data as `parameters`, the others as `payload`.
TEST_F(EventsCommandTest, ExportsEveryRowAsAJsonLineInArrivalOrder) {
    const Ran r = RunEvents({"--profile", folder.Path().string(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["service"], "event_analytics");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json::parse(R"({"Level":1})"));
    EXPECT_EQ(lines[1]["service"], "game_analytics");
    EXPECT_EQ(lines[1]["payload"]["event_id"], "Idle_Start");
    EXPECT_EQ(lines[2]["event"], "Bad Name");
    EXPECT_TRUE(lines[2].contains("warning"));
    EXPECT_EQ(lines[3]["payload"], nlohmann::json::parse(R"({"Level_1":"Start"})"));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["seq"], i + 1);
}

// Both spellings are covered, `--profile=DIR` here and `--profile DIR` below.
TEST_F(EventsCommandTest, ListsForPeopleAndFiltersByService) {
    const Ran text = RunEvents({"--profile=" + folder.Path().string()});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("event_analytics  Level_Start  {\"Level\":1}"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("[warning: event name 'Bad Name'"), std::string::npos) << text.out;

    const Ran only = RunEvents({"--profile", folder.Path().string(), "--json", "--service", "app_metrics"});
    ASSERT_EQ(only.status, 0) << only.err;
    const auto lines = Lines(only.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "GameData");
}

struct BadCall {
    const char* label;
    std::vector<std::string> args;
    const char* wanted;
};
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.label; }

class EventsCommandRefuses : public ::testing::TestWithParam<BadCall> {};

// A refused call exits with 2 and leaves stdout empty, so a program reading the JSON gets no
// partial output; the reason goes to stderr.
TEST_P(EventsCommandRefuses, WithTheFix) {
    const Ran r = RunEvents(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().wanted), std::string::npos) << r.err;
}

// In `profile_then_flag` the word after --profile is itself an option, so it is not taken as the
// folder name.
INSTANTIATE_TEST_SUITE_P(
    Events, EventsCommandRefuses,
    ::testing::Values(BadCall{"no_profile", {"--json"}, "events needs the data folder of the runs: --profile DIR"},
                      BadCall{"profile_without_value", {"--profile"}, "--profile needs a value"},
                      BadCall{"profile_then_flag", {"--profile", "--json"}, "--profile needs a value"},
                      BadCall{"unknown_option", {"--profile", "x", "--all"}, "unknown option --all for events"},
                      BadCall{"bad_service", {"--profile", "x", "--service", "ads"}, "--service must be event_analytics"},
                      BadCall{"no_outbox", {"--profile", "/nonexistent/glazumo"},
                              "there is no analytics outbox at /nonexistent/glazumo/analytics.db; run the simulator "
                              "with --data-dir /nonexistent/glazumo first"}),
    [](const auto& p) { return std::string(p.param.label); });

// Help goes to stdout with status 0 and does not ask for the --profile that an export needs.
TEST(EventsCommand, HelpNamesEveryOption) {
    const Ran r = RunEvents({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--profile DIR", "--json", "--service NAME"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

}  // namespace
