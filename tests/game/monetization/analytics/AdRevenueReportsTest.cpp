// The reports of one paid impression, in order, through the stand-ins.
#include "game/monetization/AdRevenueReports.h"
#include "tests/game/monetization/analytics/AnalyticsFixture.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::S;
using analytics_test::Sent;
using Format = AppmetricaAnalytics::AdFormat;

// Both impression events carry this one payload, so it is written once and expected in two rows.
// The placement and the precision given to ReportMax do not appear in it.
constexpr const char* kMaxImpression =
    R"({"ad_platform":"AppLovin","ad_source":"AdMob Bidding","ad_unit_name":"unit-7","ad_format":"REWARDED",
        "value":0.0125,"currency":"USD"})";

// The placement goes in as "Revive" so that the rows can show how each service gets it:
// attribution keeps the capital letter, app metrics expects "revive".
void ReportMax() {
    AdRevenueReports::ReportMaxPaidImpression("AdMob Bidding", "unit-7", "REWARDED", "Revive", 0.0125, "exact",
                                              Format::Rewarded);
}

TEST_F(AnalyticsTest, MediationImpressionGoesToEachServiceInOrder) {
    ReportMax();
    // The lists are compared element by element, so a missing, extra or swapped row fails the
    // test. The attribution unit joins the format and the unit name: "REWARDED" and "unit-7" give
    // "REWARDED_unit-7".
    const std::vector<Sent> want{
        S("event_analytics", "ad_impression", kMaxImpression),
        S("event_analytics", "paid_ad_impression", kMaxImpression),
        S("attribution", "ad_revenue",
          R"({"source":"applovin_max_sdk","amount":0.0125,"currency":"USD","network":"AdMob Bidding",
              "unit":"REWARDED_unit-7","placement":"Revive"})"),
        S("app_metrics", "ad_revenue",
          R"({"amount":0.0125,"currency":"USD","ad_type":"rewarded","ad_network":"AdMob Bidding",
              "ad_unit_id":"unit-7","ad_placement_name":"revive"})"),
    };
    EXPECT_EQ(TakeSent(), want);
}

// The impression events are left out for impressions the mediation SDK bought from the second
// network when the remote switch says so, and while the service is not loaded; the revenue
// reports always go.
TEST_F(AnalyticsTest, MediationImpressionEventsFollowTheSwitchAndTheServiceOnly) {
    struct Case {
        const char* network;
        bool maxAdmobImpression;
        bool loaded;
        bool wantEvents;
    };
    // With the switch off, "AdMob Bidding" loses its impression events but "Admob lowercase m"
    // keeps them, so the network name is matched by case. The last row has the switch on and still
    // sends no events, because the service is not loaded.
    const Case cases[] = {{"AdMob Bidding", false, true, false}, {"AdMob Bidding", true, true, true},
                          {"Admob lowercase m", false, true, true}, {"Sim Network", false, true, true},
                          {"Sim Network", true, false, false}};
    for (const Case& c : cases) {
        GameConstants::Instance().MaxAdmobImpression = c.maxAdmobImpression;
        firebaseLoaded = c.loaded;
        AdRevenueReports::ReportMaxPaidImpression(c.network, "u", "BANNER", "", 0.001, "", Format::Banner);
        const auto sent = TakeSent();
        // Two impression events and two revenue reports make 4 rows, or 2 without the events. The
        // assertion must come before the indexing below, where size() - 2 would wrap around on a
        // shorter list.
        ASSERT_EQ(sent.size(), c.wantEvents ? 4u : 2u) << c.network << " " << c.maxAdmobImpression;
        // Counting from the end finds the revenue reports whether or not the two events precede
        // them.
        EXPECT_EQ(sent[sent.size() - 2].service, "attribution");
        EXPECT_EQ(sent.back().service, "app_metrics");
    }
}

TEST_F(AnalyticsTest, SecondSdkImpressionAlwaysGoesAndCarriesItsCurrency) {
    firebaseLoaded = false;  // its impression events do not wait for the service
    AdRevenueReports::ReportAdmobPaidImpression(AdRevenueReports::AdmobFormat::Rewarded, 1500, "EUR", "PRECISE",
                                                "Sim Source", "unit-r", "Admob_Rewarded");
    // The amount comes in as millionths: 1500 / 1000000 is 0.0015, and the long decimal is that
    // value after rounding to single precision.
    const char* impression = R"({"ad_platform":"Admob","ad_source":"Simple Admob","ad_unit_name":"unit-r",
                                 "ad_format":"Admob_Rewarded","value":0.001500000013038516,"currency":"EUR"})";
    const std::vector<Sent> want{
        S("event_analytics", "ad_impression", impression),
        S("event_analytics", "paid_ad_impression", impression),
        S("attribution", "ad_revenue",
          R"({"source":"admob_sdk","amount":0.001500000013038516,"currency":"EUR","network":"Sim Source",
              "unit":"","placement":""})"),
        S("app_metrics", "ad_revenue",
          R"({"amount":0.001500000013038516,"currency":"USD","ad_type":"rewarded","ad_network":"Admob_Native",
              "ad_unit_id":"Rewarded_Ad"})"),
    };
    EXPECT_EQ(TakeSent(), want);

    // The label still says "Admob_Rewarded" while the format is Interstitial, which shows that the
    // app metrics type and unit id follow the format, not the label or the unit "inter".
    AdRevenueReports::ReportAdmobPaidImpression(AdRevenueReports::AdmobFormat::Interstitial, 2000000, "USD", "", "S",
                                                "inter", "Admob_Rewarded");
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3].payload["ad_type"], "interstitial");
    EXPECT_EQ(sent[3].payload["ad_unit_id"], "Interstitial_Ad");
    // 2000000 millionths are exactly 2.0, which single precision holds without rounding, so plain
    // equality works here.
    EXPECT_EQ(sent[3].payload["amount"], 2.0);
}

}  // namespace
