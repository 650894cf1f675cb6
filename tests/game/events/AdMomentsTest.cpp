// The ad moments of both ad managers, played on the stand-in networks: every row the ads
// bring (ad events, error and on-screen events, revenue reports), in order.
#include <functional>
#include <ostream>

#include "platform/ads/AdUnits.h"
#include "tests/game/events/OutboxTap.h"
#include "tests/game/monetization/ads/AdRun.h"

namespace events_test {
namespace {

using nlohmann::json;
namespace units = plat::ads::units;

// Plays ad moments through the game's ad managers against simulated networks and compares the rows
// that reach the outbox with a written list. AdCatalogue takes each table entry in turn: it
// prepares a scene, lets it settle, empties the tap, plays the moment and takes what came out. The
// builders MaxPaid, AdmobPaid and Join put the expected lists together from the revenue rows that
// one paid impression brings. The members are republished here because the table's lambdas drive
// the scene from outside the class. A last test calls the analytics sink directly, with no ad
// manager in between.
class AdMoments : public adtest::AdRun {
public:
    OutboxTap tap;
    using AdRun::AdmobNet, AdRun::BigSteps, AdRun::gm, AdRun::Max, AdRun::MaxNet, AdRun::ReadyRewarded, AdRun::RunFor,
        AdRun::RunUntil, AdRun::StartSdks;
    // Google Test declares this as pure virtual. An empty body lets the scene be created as a
    // plain local object inside another test.
    void TestBody() override {}
    // Builds on ReadyRewarded and then waits for the interstitial flags as well. A network that
    // was not asked for counts as ready, so (true, false) waits for the mediation flag alone.
    void ReadyInterstitials(bool mediation, bool second) {
        ReadyRewarded(mediation, second);
        // A timeout is a fatal failure, but it returns from this helper only; the calling lambda
        // goes on.
        ASSERT_TRUE(RunUntil([&] {
            return (!mediation || GameConstants::isMaxInterstitialAdReady) &&
                   (!second || GameConstants::isAdmobInterstitialAdReady);
        }, 3));
    }
};

// A mediation impression at the stand-in's default eCPM of 10 dollars.
std::vector<Row> MaxPaid(const char* format, const std::string& unit, const char* metricsType) {
    // An eCPM is the price of a thousand impressions, so one impression is worth 10 / 1000 = 0.01
    // dollars.
    const json p = {{"ad_platform", "AppLovin"}, {"ad_source", "AppLovin"}, {"ad_unit_name", unit},
                    {"ad_format", format},       {"value", 0.01},         {"currency", "USD"}};
    // The order is part of the contract: two analytics events with the same payload, then
    // attribution, then app metrics. MrecShownWhileEventsAreDown picks the last two by index, so a
    // row inserted here would shift its expectation.
    return {Ea("ad_impression", p), Ea("paid_ad_impression", p),
            {"attribution", "ad_revenue",
             {{"source", "applovin_max_sdk"}, {"amount", 0.01}, {"currency", "USD"}, {"network", "AppLovin"},
              {"unit", std::string(format) + "_" + unit}, {"placement", ""}}},
            {"app_metrics", "ad_revenue",
             {{"amount", 0.01}, {"currency", "USD"}, {"ad_type", metricsType}, {"ad_network", "AppLovin"},
              {"ad_unit_id", unit}}}};
}
// A second-SDK impression at the same eCPM: 10000 micros of US dollars.
std::vector<Row> AdmobPaid(bool rewarded) {
    // Divided as float and only then widened, which gives about 0.0099999998 and not the double
    // 0.01. Rows are compared exactly, so writing 0.01 here would not match.
    const double amount = static_cast<double>(10000.0f / 1000000.0f);
    const std::string unit = rewarded ? units::kSecondRewarded[0] : units::kSecondInterstitial[0];
    const json p = {{"ad_platform", "Admob"}, {"ad_source", "Simple Admob"}, {"ad_unit_name", unit},
                    {"ad_format", rewarded ? "Admob_Rewarded" : "Admob_Interstitial"},
                    {"value", amount},        {"currency", "USD"}};
    // Only the two analytics events carry the real unit id. Attribution gets an empty unit, and
    // app metrics get a fixed name for each ad type.
    return {Ea("ad_impression", p), Ea("paid_ad_impression", p),
            {"attribution", "ad_revenue",
             {{"source", "admob_sdk"}, {"amount", amount}, {"currency", "USD"}, {"network", "AdMob Network"},
              {"unit", ""}, {"placement", ""}}},
            {"app_metrics", "ad_revenue",
             {{"amount", amount}, {"currency", "USD"}, {"ad_type", rewarded ? "rewarded" : "interstitial"},
              {"ad_network", "Admob_Native"}, {"ad_unit_id", rewarded ? "Rewarded_Ad" : "Interstitial_Ad"}}}};
}
// Appends the parts in the order given, so a moment's list reads in the order in which its rows
// are sent.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A rewarded ad of the second SDK watched to its end: opened and paid, rewarded, closed.
std::vector<Row> AdmobRewardedWatched() {
    // The show row comes last because it goes out when the ad closes. With the mediation SDK it
    // comes first, when the ad is displayed.
    return Join({AdmobPaid(true), {GaAd("reward_received", "rewarded_video", "admob", "Rewarded"),
                                   GaAd("show", "rewarded_video", "admob", "Rewarded")}});
}

struct AdMoment {
    const char* name;
    std::function<void(AdMoments&)> prepare;  // its rows are not the moment's
    std::function<void(AdMoments&)> play;
    // Compared as a whole, so a surplus, missing or swapped row fails the moment.
    std::vector<Row> want;
};
// Google Test finds this by overload and prints the moment's name in its messages instead of a
// dump of the object.
void PrintTo(const AdMoment& m, std::ostream* os) { *os << m.name; }

class AdCatalogue : public ::testing::TestWithParam<AdMoment> {};

TEST_P(AdCatalogue, SendsItsRowsInOrder) {
    AdMoments scene;
    GetParam().prepare(scene);
    // Gives late rows of the preparation time to arrive, so that the next line discards them with
    // the others.
    scene.RunFor(0.5f);
    // Take hands over the collected rows and empties the tap.
    scene.tap.Take();
    GetParam().play(scene);
    EXPECT_EQ(scene.tap.Take(), GetParam().want);
}

// The reward callback does nothing, since the rows come from the ad's own events. The steps
// afterwards carry the ad through to its close.
void ShowRewarded(AdMoments& s) {
    s.gm->ShowRewardedAds([] {});
    s.BigSteps(4);
}
// Asks the mediation manager even when only the second SDK is ready; SecondInterstitial relies on
// the request being passed on.
void ShowInterstitial(AdMoments& s) {
    s.Max().ShowInterstitialAd();
    s.BigSteps(4);
}

// The lambda at the end turns each moment's name into the test name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdCatalogue,
    ::testing::Values(
        // Displayed, paid, rewarded; the hidden event sends nothing.
        AdMoment{"MediationRewardedWatched", [](AdMoments& s) { s.ReadyRewarded(true, false); }, ShowRewarded,
                 Join({{GaAd("show", "rewarded_video", "MaxAd", units::kMaxRewarded)},
                       MaxPaid("REWARDED", units::kMaxRewarded, "rewarded"),
                       {GaAd("reward_received", "rewarded_video", "MaxAd", units::kMaxRewarded)}})},
        AdMoment{"MediationInterstitial", [](AdMoments& s) { s.ReadyInterstitials(true, false); }, ShowInterstitial,
                 Join({{GaAd("show", "interstitial", "MaxAd", units::kMaxInterstitial)},
                       MaxPaid("INTER", units::kMaxInterstitial, "interstitial")})},
        // A display failure hands the request to the second SDK.
        AdMoment{"MediationRewardedFailsToDisplay",
                 [](AdMoments& s) {
                     // Set before the ads are made ready. Both networks are prepared, because the
                     // second must have an ad waiting when the first fails to display.
                     s.MaxNet().showFail = 1;
                     s.ReadyRewarded(true, true);
                 },
                 ShowRewarded,
                 Join({{GaAd("failed_show", "rewarded_video", "MaxAd", units::kMaxRewarded)}, AdmobRewardedWatched()})},
        // The flags say more than the SDK knows: its show call is refused and reported.
        AdMoment{"MediationShowCallRefused",
                 [](AdMoments& s) {
                     // Only the second SDK is started, and the two mediation flags are then raised
                     // by hand. The game therefore tries mediation first, gets the refusal,
                     // reports it as an event and a design row, and falls back.
                     s.ReadyRewarded(false, true);
                     GameConstants::isMaxInitialized = true;
                     GameConstants::isMaxRewardedAdReady = true;
                 },
                 ShowRewarded,
                 Join({{Ea("Ad_Error", {{"Rewarded", "the mediation SDK is not initialised"}}),
                        Design("Ad_Error: Rewarded: the mediation SDK is not initialised")},
                       AdmobRewardedWatched()})},
        AdMoment{"SecondRewardedWatched", [](AdMoments& s) { s.ReadyRewarded(false, true); }, ShowRewarded,
                 AdmobRewardedWatched()},
        // The second SDK's interstitial sends its failed-show event right after the show call.
        AdMoment{"SecondInterstitial", [](AdMoments& s) { s.ReadyInterstitials(false, true); }, ShowInterstitial,
                 Join({{GaAd("failed_show", "interstitial", "admob", "Inter"),
                        GaAd("show", "interstitial", "admob", "Inter")},
                       AdmobPaid(false)})},
        AdMoment{"MrecShown", [](AdMoments& s) { s.ReadyRewarded(true, false); },
                 [](AdMoments& s) {
                     // The impression's revenue rows come before the Max_ads note that names the
                     // unit.
                     s.Max().ShowMrec();
                     s.RunFor(0.1f);
                 },
                 Join({MaxPaid("MREC", units::kMaxMrec, "mrec"), {Ea("Max_ads", {{"Mrec_Ad_Id", units::kMaxMrec}})}})},
        AdMoment{"MrecShownWhileEventsAreDown", [](AdMoments& s) { s.ReadyRewarded(true, false); },
                 [](AdMoments& s) {
                     // Both impression events and the note go through event analytics and are held
                     // back. Attribution and app metrics do not depend on it, so those two rows
                     // remain.
                     s.tap.firebaseLoaded = false;
                     s.Max().ShowMrec();
                     s.RunFor(0.1f);
                 },
                 {MaxPaid("MREC", units::kMaxMrec, "mrec")[2], MaxPaid("MREC", units::kMaxMrec, "mrec")[3]}},
        AdMoment{"SecondBannerLoaded", [](AdMoments&) {},
                 [](AdMoments& s) {
                     // Starting the SDK is the moment itself, as the banner loads without a show
                     // call; that is why the preparation is empty.
                     s.StartSdks(false, true);
                     s.RunFor(0.2f);
                 },
                 {Ea("Admob_ads", {{"Banner_Ad_id", units::kSecondBanner}})}},
        AdMoment{"SecondBannerLoadFailed", [](AdMoments&) {},
                 [](AdMoments& s) {
                     // Must be set before the SDK starts, since the start already triggers the
                     // load. The failed load is reported under the action failed_show.
                     s.AdmobNet().loadFail = 1;
                     s.StartSdks(false, true);
                     s.RunFor(0.2f);
                 },
                 {GaAd("failed_show", "banner", "admob", "Banner")}},
        AdMoment{"MediationViewsFailToLoad", [](AdMoments&) {},
                 [](AdMoments& s) {
                     // Starting mediation loads the banner and the MREC, and both fail here. The
                     // MREC's failure is filed under the ad type offer_wall.
                     s.MaxNet().loadFail = 1;
                     s.StartSdks(true, false);
                     s.RunFor(0.3f);
                 },
                 {GaAd("failed_show", "banner", "MaxAd", units::kMaxBanner),
                  GaAd("failed_show", "offer_wall", "MaxAd", units::kMaxMrec)}}),
    [](const auto& p) { return std::string(p.param.name); });

// A backend's own ad events and notes keep their network and names; a note still waits for the
// event analytics service like every entry there.
TEST(AdSink, OtherNetworksAndNotesKeepTheirNames) {
    OutboxTap tap;
    AdAnalyticsSink sink;
    sink.OnAdEvent(plat::ads::AdAction::Clicked, plat::ads::AdKind::Banner, "Other", "b-1");
    sink.OnAdNote("Other_ads", "Unit", "u-1");
    // From here on notes are held back, so u-2 must be absent from the rows while the two entries
    // sent earlier are there.
    tap.firebaseLoaded = false;
    sink.OnAdNote("Other_ads", "Unit", "u-2");
    EXPECT_EQ(tap.Take(), (std::vector<Row>{GaAd("clicked", "banner", "Other", "b-1"), Ea("Other_ads", {{"Unit", "u-1"}})}));
}

}  // namespace
}  // namespace events_test
