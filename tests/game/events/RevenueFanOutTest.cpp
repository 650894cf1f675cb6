// One paid impression, from the stand-in network through the real ad managers and the
// installed sink, as the four analytics services receive it.
#include <functional>
#include <ostream>

#include "platform/ads/AdUnits.h"
#include "tests/game/events/OutboxTap.h"
#include "tests/game/monetization/ads/AdRun.h"

namespace events_test {
namespace {

using nlohmann::json;
namespace units = plat::ads::units;

// Plays ads through the simulated networks and compares the revenue rows left in the outbox with
// rows built by hand. MediationRewarded and SecondSdk build the expected rows, FanOutCase pairs
// them with the settings that lead to them, and the parameterised test compares the two lists
// whole, so a missing, extra or reordered row fails. Both tests follow the same order: ready the
// ads, let the start-up settle, empty the tap, show, then read. The fixture shares one tap between
// those steps, and reading it also clears it.
class Revenue : public adtest::AdRun {
protected:
    // As a member of the derived class, the tap is built after the AdRun base and destroyed before
    // it, so the sinks are removed while the base still exists.
    OutboxTap tap;
};

json Impression(const char* platform, const char* source, const std::string& unit, const char* format, double value,
                const char* currency) {
    return {{"ad_platform", platform}, {"ad_source", source}, {"ad_unit_name", unit},
            {"ad_format", format},     {"value", value},      {"currency", currency}};
}
// Both events carry identical parameters, and ad_impression must come first because the rows are
// compared in order.
std::vector<Row> ImpressionEvents(const json& parameters) {
    return {Ea("ad_impression", parameters), Ea("paid_ad_impression", parameters)};
}
Row Attribution(json record) { return {"attribution", "ad_revenue", std::move(record)}; }
Row Metrics(json record) { return {"app_metrics", "ad_revenue", std::move(record)}; }

// The expected order is the impression events, if any, then attribution, then app metrics. With
// impressionEvents false, two rows remain instead of four.
std::vector<Row> MediationRewarded(const char* network, bool impressionEvents) {
    // eCPM is the price of a thousand impressions, so one is worth 12.5 / 1000 = 0.0125. JSON
    // numbers compare without a tolerance, so the code must arrive at this very double.
    const double revenue = 0.0125;  // an eCPM of 12.5 dollars
    std::vector<Row> rows;
    if (impressionEvents)
        rows = ImpressionEvents(Impression("AppLovin", network, units::kMaxRewarded, "REWARDED", revenue, "USD"));
    // Attribution gets the unit with its format in front, while app metrics below gets the bare
    // unit id.
    rows.push_back(Attribution({{"source", "applovin_max_sdk"}, {"amount", revenue}, {"currency", "USD"},
                                {"network", network}, {"unit", std::string("REWARDED_") + units::kMaxRewarded},
                                {"placement", ""}}));
    rows.push_back(Metrics({{"amount", revenue}, {"currency", "USD"}, {"ad_type", "rewarded"}, {"ad_network", network},
                            {"ad_unit_id", units::kMaxRewarded}}));
    return rows;
}

// 1500 micros of the second network's currency, divided in single precision.
constexpr double k1500Micros = 0.001500000013038516;

// Takes no flag for the impression events, since this SDK's list has them in every case. Only
// those events carry the real ad unit; the app-metrics row has a fixed label for each format.
std::vector<Row> SecondSdk(bool rewarded) {
    const std::string unit = rewarded ? units::kSecondRewarded[0] : units::kSecondInterstitial[0];
    std::vector<Row> rows = ImpressionEvents(Impression("Admob", "Simple Admob", unit,
                                                        rewarded ? "Admob_Rewarded" : "Admob_Interstitial",
                                                        k1500Micros, "EUR"));
    rows.push_back(Attribution({{"source", "admob_sdk"}, {"amount", k1500Micros}, {"currency", "EUR"},
                                {"network", "AdMob Network"}, {"unit", ""}, {"placement", ""}}));
    rows.push_back(Metrics({{"amount", k1500Micros}, {"currency", "USD"},
                            {"ad_type", rewarded ? "rewarded" : "interstitial"}, {"ad_network", "Admob_Native"},
                            {"ad_unit_id", rewarded ? "Rewarded_Ad" : "Interstitial_Ad"}}));
    return rows;
}

// The name also becomes the test's suffix, so it must be unique and fit for a test name.
struct FanOutCase {
    const char* name;
    const char* maxNetwork;  // empty: the mediation SDK is not started
    bool maxAdmobImpression;
    bool firebaseLoaded;
    bool interstitial;  // else a rewarded ad
    std::vector<Row> want;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FanOutCase. Failures then show the case name.
void PrintTo(const FanOutCase& c, std::ostream* os) { *os << c.name; }

class FanOut : public Revenue, public ::testing::WithParamInterface<FanOutCase> {};

TEST_P(FanOut, EachServiceGetsItsReportInOrder) {
    const FanOutCase& c = GetParam();
    const bool mediation = *c.maxNetwork != '\0';
    MaxNet().network = mediation ? c.maxNetwork : "AppLovin";
    MaxNet().ecpm = 12.5;
    // An eCPM of 1.5 makes one impression worth 1.5 / 1000 = 0.0015, which is the 1500 micros of
    // k1500Micros.
    AdmobNet().ecpm = 1.5;
    AdmobNet().currency = "EUR";
    GameConstants::Instance().MaxAdmobImpression = c.maxAdmobImpression;
    tap.firebaseLoaded = c.firebaseLoaded;
    // Exactly one of the two flags is true, so a case never readies both SDKs for the rewarded ad.
    ReadyRewarded(mediation, !mediation);
    if (c.interstitial) {
        ASSERT_TRUE(RunUntil([] { return GameConstants::isAdmobInterstitialAdReady; }, 3));
    }
    RunFor(0.5f);
    // The result is dropped on purpose: rows sent while starting and loading must not mix with
    // those of the show.
    tap.Take();
    // The interstitial case runs without mediation but is still shown through Max(), so its
    // expected rows also check that the second SDK supplies the ad.
    if (c.interstitial) Max().ShowInterstitialAd();
    else gm->ShowRewardedAds([] {});
    BigSteps(4);
    EXPECT_EQ(tap.Take(OutboxTap::Only::Revenue), c.want);
}

// The two switches act only on the mediation's impression pair. "AdMob Bidding" loses the pair
// with the remote switch off and keeps it with the switch on; "AppLovin" keeps it with the switch
// off, but loses it when the event service is down, even with the switch on.
INSTANTIATE_TEST_SUITE_P(
    Impressions, FanOut,
    ::testing::Values(FanOutCase{"Mediation", "AppLovin", false, true, false, MediationRewarded("AppLovin", true)},
                      // AdMob's own link counts these already unless the remote switch says otherwise.
                      FanOutCase{"MediationServedByAdMobSwitchOff", "AdMob Bidding", false, true, false,
                                 MediationRewarded("AdMob Bidding", false)},
                      FanOutCase{"MediationServedByAdMobSwitchOn", "AdMob Bidding", true, true, false,
                                 MediationRewarded("AdMob Bidding", true)},
                      FanOutCase{"MediationWhileEventsAreDown", "AppLovin", true, false, false,
                                 MediationRewarded("AppLovin", false)},
                      FanOutCase{"SecondSdkRewarded", "", false, true, false, SecondSdk(true)},
                      // The second SDK's impression events never wait for the service.
                      FanOutCase{"SecondSdkRewardedWhileEventsAreDown", "", false, false, false, SecondSdk(true)},
                      FanOutCase{"SecondSdkInterstitial", "", false, true, true, SecondSdk(false)}),
    [](const auto& p) { return std::string(p.param.name); });

// Banners, MRECs and app-open ads go through the same reports; app-open revenue reaches the
// app-metrics service as "other", and no placement is named for these formats.
TEST_F(Revenue, ViewsAndAppOpenAdsReportTheirOwnAdTypes) {
    ReadyRewarded(true, false);
    RunFor(0.5f);
    tap.Take();
    Max().ShowBanner();
    Max().ShowMrec();
    MaxAdsManager::ShowAdIfReady();
    RunFor(0.1f);
    std::vector<std::string> types;
    for (const Row& r : tap.Take(OutboxTap::Only::Revenue))
        if (r.service == "app_metrics") {
            types.push_back(r.payload["ad_type"]);
            EXPECT_FALSE(r.payload.contains("ad_placement_name")) << r.payload.dump();
        }
    // The order follows the three show calls above, and the exact list also proves that each
    // format reported a single impression.
    EXPECT_EQ(types, (std::vector<std::string>{"banner", "mrec", "other"}));
}

}  // namespace
}  // namespace events_test
