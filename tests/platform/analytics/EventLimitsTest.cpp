// The usual limits of event analytics services, and the stand-in that keeps and flags what
// breaks them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sim/analytics/EventLimits.h"
#include "platform/sim/analytics/Outbox.h"
#include "platform/sim/analytics/SimAnalyticsServices.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using plat::EventParameter;

// Builds `count` text parameters with distinct names p0, p1 and so on, so a case breaks only the
// count limit or the length limit it asks for.
std::vector<EventParameter> Texts(std::size_t count, std::size_t length = 1) {
    std::vector<EventParameter> ps;
    for (std::size_t i = 0; i < count; ++i) ps.push_back({"p" + std::to_string(i), std::string(length, 'x')});
    return ps;
}

struct LimitCase {
    const char* label;
    std::string name;
    std::vector<EventParameter> parameters;
    std::vector<std::string> wanted;  // one part of each warning, in order; none: no warning
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.label; }

class EventLimitCases : public ::testing::TestWithParam<LimitCase> {};

// The warnings must match in number as well as in text; the count is an ASSERT because the loop
// indexes `wanted` by warning.
TEST_P(EventLimitCases, WarnsOfEachBrokenLimit) {
    const LimitCase& c = GetParam();
    const auto warnings = plat::EventLimitWarnings(c.name, c.parameters);
    ASSERT_EQ(warnings.size(), c.wanted.size()) << (warnings.empty() ? "" : warnings[0]);
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.wanted[i]), std::string::npos) << warnings[i];
}

const std::string k40(40, 'a');
const std::string k41(41, 'a');
const char* kBadName = "is not 1 to 40 letters";

// The limits are tried on both sides: names of 40 and 41, 25 and 26 parameters, texts of 100 and
// 101. `several_faults` fixes the order of the warnings too: event name first, then the
// parameter's name, then its value.
INSTANTIATE_TEST_SUITE_P(
    Events, EventLimitCases,
    ::testing::Values(
        LimitCase{"plain", "Level_Start", {{"Level", std::int64_t{3}}}, {}},
        LimitCase{"name_of_40", k40, {}, {}},
        LimitCase{"name_of_41", k41, {}, {kBadName}},
        LimitCase{"empty_name", "", {}, {kBadName}},
        LimitCase{"name_starts_with_digit", "1st_level", {}, {kBadName}},
        LimitCase{"name_starts_with_underscore", "_level", {}, {kBadName}},
        LimitCase{"name_with_space", "Not Exited", {}, {kBadName}},
        LimitCase{"name_with_colon", "Ad_Error:", {}, {kBadName}},
        LimitCase{"parameter_name_with_space", "Game_Exit", {{"Exit now", std::string("x")}}, {"parameter name 'Exit now'"}},
        LimitCase{"parameters_25", "Many", Texts(25), {}},
        LimitCase{"parameters_26", "Many", Texts(26), {"26 parameters, more than the 25"}},
        LimitCase{"text_of_100", "Long", Texts(1, 100), {}},
        LimitCase{"text_of_101", "Long", Texts(1, 101), {"holds 101 characters"}},
        // 100 characters of two bytes each are still 100 characters.
        LimitCase{"text_of_100_wide_characters", "Wide", {{"p", [] { std::string s; for (int i = 0; i < 100; ++i) s += "\xC3\xA9"; return s; }()}}, {}},
        LimitCase{"long_number_is_no_text", "Value", {{"value", 123456789.0}}, {}},
        LimitCase{"several_faults", "bad name", {{"", std::string(101, 'y')}}, {kBadName, "parameter name ''", "holds 101"}}),
    [](const auto& p) { return std::string(p.param.label); });

// Breaking a limit does not lose the event: both rows are stored, and only the second carries a
// warning and causes a log line.
TEST(SimEventAnalytics, KeepsAnEventThatBreaksTheLimitsAndWarnsInTheLog) {
    prefs_test::TempFolder folder;
    auto box = plat::Outbox::Open(folder.Path());
    plat::Handoff handoff;
    std::vector<std::string> log;
    plat::SimEventAnalytics events(*box, handoff, [&](std::string_view l) { log.emplace_back(l); });

    events.LogEvent("Game_Exit", "Exit", std::string_view("Not Exited"));
    events.LogEvent("Bad Name", "Why", std::string(120, 'z'));
    const auto rows = box->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].warning, "");
    // Compared as parsed JSON, so spacing in the payload does not matter.
    EXPECT_EQ(nlohmann::json::parse(rows[0].payload), nlohmann::json::parse(R"({"Exit":"Not Exited"})"));
    EXPECT_EQ(rows[1].event, "Bad Name");
    EXPECT_NE(rows[1].warning.find(kBadName), std::string::npos);
    EXPECT_NE(rows[1].warning.find("holds 120 characters"), std::string::npos);
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 is a prefix test: it can match only at the start of the line.
    EXPECT_EQ(log[0].rfind("warning: event_analytics event kept", 0), 0u) << log[0];
}

TEST(SimEventAnalytics, KeepsEachValueKindAndAnswersTheCheckOnTheMainThreadOnly) {
    prefs_test::TempFolder folder;
    auto box = plat::Outbox::Open(folder.Path());
    plat::Handoff handoff;
    plat::SimEventAnalytics events(*box, handoff, {}, false);
    events.LogEvent("ad_impression", {{"ad_source", std::string("Sim")}, {"value", 0.25}, {"count", std::int64_t{2}}});
    // The exact text shows that parameters keep the order they were given, not alphabetical order,
    // and that the whole number 2 is not written as 2.0.
    EXPECT_EQ(box->Rows()[0].payload, R"({"ad_source":"Sim","value":0.25,"count":2})");

    int answers = 0;
    // Starts as a different value from the wanted answer, so the last check on it passes only if
    // the callback ran and set it.
    plat::DependencyStatus got = plat::DependencyStatus::Available;
    events.CheckDependencies([&](plat::DependencyStatus s) {
        ++answers;
        got = s;
    });
    // The answer is queued in the handoff, so nothing arrives inside CheckDependencies; it comes
    // when Run is called.
    EXPECT_EQ(answers, 0);
    handoff.Run();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got, plat::DependencyStatus::Unavailable);

    events.SetAnalyticsCollectionEnabled(false);
    events.LogEvent("Dropped");
    // Still the single row from before: with collection off, the event is dropped without leaving
    // a row.
    EXPECT_EQ(box->Rows().size(), 1u);
}

}  // namespace
