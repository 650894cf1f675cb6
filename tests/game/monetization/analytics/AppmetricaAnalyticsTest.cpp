// The app-metrics payloads and their tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/monetization/AppmetricaAnalytics.h"
#include "tests/game/monetization/analytics/AnalyticsFixture.h"

namespace {

using Format = AppmetricaAnalytics::AdFormat;
using Type = plat::AppMetricsAdType;
using analytics_test::AnalyticsTest;
using analytics_test::S;

// One row of the nesting table: the elements handed over in order and the exact text expected
// back. The label also becomes the last part of the test's name, so it must be unique in the table
// and hold just letters, digits and underscores.
struct JsonCase {
    const char* label;
    std::vector<std::string> data;
    std::string want;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonCase; without it a failing row would be printed as raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.label; }

class GetJsonFromParamsCases : public ::testing::TestWithParam<JsonCase> {};

// Each document is exactly the expected text and is valid JSON.
TEST_P(GetJsonFromParamsCases, NestsAndEscapes) {
    const JsonCase& c = GetParam();
    // The exact comparison pins key order, spacing and the style of escapes. The separate validity
    // check covers the table itself: a wanted text that was not JSON would otherwise pass as long
    // as the code produced the same mistake.
    const std::string got = AppmetricaAnalytics::GetJsonFromParams(c.data);
    EXPECT_EQ(got, c.want);
    EXPECT_TRUE(nlohmann::json::accept(got)) << got;
}

// The last element is the innermost value and those before it become nested keys: Power_Claimed,
// Magnet, Level_5 gives Level_5 under Magnet under Power_Claimed, and a lone element is a bare
// string. The control character row passes the length 9 because a plain C string would end at the
// embedded NUL. Valid UTF-8 stays as raw bytes, while broken bytes turn into replacement
// characters: one for the cut sequence, three for the three bytes of the encoded surrogate.
INSTANTIATE_TEST_SUITE_P(
    Samples, GetJsonFromParamsCases,
    ::testing::Values(
        JsonCase{"two", {"Level_5", "Start"}, R"({"Level_5":"Start"})"},
        JsonCase{"three", {"Power_Claimed", "Magnet", "Level_5"}, R"({"Power_Claimed":{"Magnet":"Level_5"}})"},
        JsonCase{"truck", {"Truck_Claimed", "Level_12"}, R"({"Truck_Claimed":"Level_12"})"},
        JsonCase{"idle", {"Level_3", "Idle_Part", "Start"}, R"({"Level_3":{"Idle_Part":"Start"}})"},
        JsonCase{"one", {"X"}, R"("X")"},
        JsonCase{"empty_element", {"", ""}, R"({"":""})"},
        JsonCase{"quote", {"say \"hi\"", "ok"}, R"({"say \"hi\"":"ok"})"},
        JsonCase{"backslash", {"C:\\temp", "a\\"}, R"({"C:\\temp":"a\\"})"},
        JsonCase{"control_characters", {"line\nnext\ttab", std::string("nul\0bell\x07", 9)},
                 R"({"line\nnext\ttab":"nul\u0000bell\u0007"})"},
        JsonCase{"utf8_kept", {"caf\xC3\xA9", "\xF0\x9F\x8D\xA6"}, "{\"caf\xC3\xA9\":\"\xF0\x9F\x8D\xA6\"}"},
        JsonCase{"not_utf8_replaced", {"bad\xFF", "cut\xC3", "\xED\xA0\x80"},
                 R"({"bad\ufffd":{"cut\ufffd":"\ufffd\ufffd\ufffd"}})"}),
    [](const auto& p) { return std::string(p.param.label); });

// Reads the document back through a parser, so this holds whatever spelling the escapes use; the
// table above is what fixes the spelling.
TEST(GetJsonFromParams, EscapedElementsReadBackAsTheyWere) {
    const std::vector<std::string> data{"a\"b\\c", "d\re\x1F", "end"};
    const auto doc = nlohmann::json::parse(AppmetricaAnalytics::GetJsonFromParams(data));
    EXPECT_EQ(doc["a\"b\\c"]["d\re\x1F"], "end");
}

TEST(AppmetricaTables, GetAdTypeAndPlacementFormats) {
    // Plain integers are cast to the enum so that the table can also probe 6 and -1, which must
    // fall back to Other instead of failing.
    const std::pair<int, Type> table[] = {{0, Type::Banner},       {1, Type::Mrec},  {2, Type::Interstitial},
                                          {3, Type::Rewarded},     {4, Type::Other}, {5, Type::Native},
                                          {6, Type::Other},        {-1, Type::Other}};
    for (const auto& [format, type] : table)
        EXPECT_EQ(AppmetricaAnalytics::GetAdType(static_cast<Format>(format)), type) << "format " << format;
    // Of formats 0 to 5, just 2 (interstitial) and 3 (rewarded) may carry a placement name.
    for (int f = 0; f <= 5; ++f)
        EXPECT_EQ(AppmetricaAnalytics::isValidPlacementName(static_cast<Format>(f)), f == 2 || f == 3) << f;
}

TEST_F(AnalyticsTest, CustomEventsAreNamedByTheirTypeAndNeedData) {
    // Empty data must send nothing: three calls are made and two rows are wanted, in call order.
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, std::vector<std::string>{});
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, std::vector<std::string>{"Doubled_Score", "Level_2"});
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, std::vector<std::string>{"Level_2", "Start"});
    const std::vector<analytics_test::Sent> want{S("app_metrics", "Extras", R"({"Doubled_Score":"Level_2"})"),
                                                 S("app_metrics", "GameData", R"({"Level_2":"Start"})")};
    EXPECT_EQ(TakeSent(), want);
}

TEST_F(AnalyticsTest, AdmobRevenueIsTheSinglePrecisionQuotientInDollars) {
    // 1500 / 1,000,000 is 0.0015, which single precision can only hold as about 0.001500000013.
    // Widened to double it keeps that error, so a division done in double would fail this exact
    // comparison.
    EXPECT_EQ(AppmetricaAnalytics::MicrosToAmount(1500), 0.001500000013038516);
    const AppmetricaAnalytics::AdValue value{1500, "EUR", "PRECISE"};
    AppmetricaAnalytics::ReportRevenue_Admob(&value, Format::Rewarded, "Rewarded_Ad", "Revive_Offer");
    // A null value must add no row, which the size check below proves.
    AppmetricaAnalytics::ReportRevenue_Admob(nullptr, Format::Rewarded, "Rewarded_Ad", "x");
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The whole payload is compared, so an extra field fails too. The value's own "EUR" does not
    // reach it, and the placement arrives in lower case.
    EXPECT_EQ(sent[0].payload, nlohmann::json::parse(R"({"amount":0.001500000013038516,"currency":"USD",
        "ad_type":"rewarded","ad_network":"Admob_Native","ad_unit_id":"Rewarded_Ad","ad_placement_name":"revive_offer"})"));
}

TEST_F(AnalyticsTest, MediationRevenueKeepsAPlacementForFullScreenFormatsOnly) {
    const AppmetricaAnalytics::MaxAdInfo info{"Sim Network", "unit-1", "INTER", "Level_End", 0.02, "exact"};
    // The order of this list fixes the row numbers below: 0 interstitial, 1 rewarded, 2 banner, 3
    // app open. Row 4 is the interstitial with an empty placement, and the null call adds none,
    // hence five rows from six calls.
    for (Format f : {Format::Interstitial, Format::Rewarded, Format::Banner, Format::AppOpen})
        AppmetricaAnalytics::ReportRevenue_Applovin(&info, f, info.placement);
    AppmetricaAnalytics::ReportRevenue_Applovin(&info, Format::Interstitial, "");
    AppmetricaAnalytics::ReportRevenue_Applovin(nullptr, Format::Interstitial, "x");
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].payload["ad_placement_name"], "level_end");
    EXPECT_EQ(sent[0].payload["ad_type"], "interstitial");
    EXPECT_EQ(sent[1].payload["ad_placement_name"], "level_end");
    EXPECT_FALSE(sent[2].payload.contains("ad_placement_name"));
    EXPECT_EQ(sent[3].payload["ad_type"], "other");  // app-open revenue counts as other
    EXPECT_FALSE(sent[3].payload.contains("ad_placement_name"));
    // An empty placement leaves the field out altogether, even for a format that may have one.
    EXPECT_FALSE(sent[4].payload.contains("ad_placement_name"));
    EXPECT_EQ(sent[0].payload["currency"], "USD");
    EXPECT_EQ(sent[0].payload["ad_network"], "Sim Network");
    EXPECT_EQ(sent[0].payload["ad_unit_id"], "unit-1");
}

}  // namespace
