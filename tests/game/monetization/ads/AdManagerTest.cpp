// The ad managers' own rules on the stand-in networks: reload delays, the second SDK's unit
// rotation, the app-open permission, removed ads, the memory limit, the format tables and
// the revenue handed to analytics.
#include <ostream>

#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/InGameAds.h"
#include "tests/game/monetization/ads/AdRun.h"

namespace adtest {
namespace {

using plat::ads::MediationFormat;

std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> out;
    for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
    return out;
}

void ExpectGaps(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_GE(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 0.07) << "reload " << i + 1;
}

class MediationRetry : public AdRun, public ::testing::WithParamInterface<MediationFormat> {
protected:
    std::vector<double> LoadTimes() {
        std::vector<double> t;
        for (const auto& call : nets.MediationStandIn().LoadCalls())
            if (call.format == GetParam()) t.push_back(call.time);
        return t;
    }
};

// Failed loads are retried after 2, 4, 8, 16, 32, then 64 s each time; a success starts
// the count again, so the next failure waits 2 s.
TEST_P(MediationRetry, DelaysDoubleUpToAMinuteAndASuccessResetsThem) {
    MaxNet().fill = 0;
    MaxNet().latency = 0;  // a failure comes back at the next frame
    StartSdks(true, false);
    RunFor(191);
    ExpectGaps(Gaps(LoadTimes()), {2, 4, 8, 16, 32, 64, 64});
    MaxNet().fill = 1;
    RunFor(65);
    const bool rewarded = GetParam() == MediationFormat::Rewarded;
    ASSERT_TRUE(rewarded ? GameConstants::isMaxRewardedAdReady : GameConstants::isMaxInterstitialAdReady);
    EXPECT_EQ(rewarded ? Max().retryAttempt : Max().retryAttemptInterstitial, 0);
    MaxNet().fill = 0;
    const std::size_t before = LoadTimes().size();
    if (rewarded) gm->ShowRewardedAds({});
    else Max().ShowInterstitial();
    RunFor(5);  // shown, closed after 2 s, loaded again at once (fails), retried after 2 s
    const std::vector<double> t = LoadTimes();
    ASSERT_EQ(t.size(), before + 2);
    EXPECT_NEAR(t.back() - t[t.size() - 2], 2, 0.07);
}

INSTANTIATE_TEST_SUITE_P(Formats, MediationRetry,
                         ::testing::Values(MediationFormat::Interstitial, MediationFormat::Rewarded),
                         [](const auto& p) {
                             return std::string(p.param == MediationFormat::Rewarded ? "Rewarded" : "Interstitial");
                         });

class SecondRotation : public AdRun {
protected:
    struct Load {
        int unitIndex;
        double time;
    };
    std::vector<Load> Loads(bool rewarded) {
        std::vector<Load> out;
        const auto& units = rewarded ? plat::ads::units::kSecondRewarded : plat::ads::units::kSecondInterstitial;
        for (const auto& call : nets.SecondStandIn().LoadCalls()) {
            if (call.rewarded != rewarded) continue;
            int index = -1;
            for (int i = 0; i < 3; ++i)
                if (call.unit == units[i]) index = i;
            out.push_back({index, call.time});
        }
        return out;
    }
};

// Rewarded loads go round the three units on failures, 2, 4 and 8 s apart; a success keeps
// both the unit and the failure count, so the next failure waits 16 s.
TEST_F(SecondRotation, RewardedUnitsTurnAndASuccessKeepsTheCount) {
    AdmobNet().fill = 0;
    AdmobNet().latency = 0;
    StartSdks(false, true);
    RunFor(10);  // loads at 0, 2 and 6 s failed; the next comes at 14 s
    AdmobNet().fill = 1;
    RunFor(4.5f);
    std::vector<Load> loads = Loads(true);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ((std::vector<int>{loads[0].unitIndex, loads[1].unitIndex, loads[2].unitIndex, loads[3].unitIndex}),
              (std::vector<int>{0, 1, 2, 0}));
    ExpectGaps({loads[1].time - loads[0].time, loads[2].time - loads[1].time, loads[3].time - loads[2].time}, {2, 4, 8});
    ASSERT_TRUE(GameConstants::isAdmobRewardedAdReady);
    EXPECT_EQ(Admob().retryRewardedAttempt, 3);
    AdmobNet().fill = 0;
    gm->ShowRewardedAds({});
    RunFor(19);
    loads = Loads(true);
    ASSERT_EQ(loads.size(), 6u);
    EXPECT_EQ(loads[4].unitIndex, 0) << "the success kept unit 0";
    EXPECT_EQ(loads[5].unitIndex, 1);
    EXPECT_NEAR(loads[5].time - loads[4].time, 16, 0.07);
}

// An interstitial success after failures starts the rotation again at unit 0.
TEST_F(SecondRotation, AnInterstitialSuccessGoesBackToTheFirstUnit) {
    AdmobNet().fill = 0;
    AdmobNet().latency = 0;
    StartSdks(false, true);
    RunFor(2.5f);  // units 0 and 1 failed
    AdmobNet().fill = 1;
    RunFor(5);
    ASSERT_TRUE(GameConstants::isAdmobInterstitialAdReady);
    EXPECT_EQ(Loads(false).back().unitIndex, 2);
    EXPECT_EQ(Admob().InterstitialAdIndex, 0);
    EXPECT_EQ(Admob().retryInterstitialAttempt, 0);
    Max().ShowInterstitial();  // the mediation SDK is not started: the second SDK shows it
    RunFor(3);
    EXPECT_EQ(Loads(false).back().unitIndex, 0);
}

// Every path that clears the app-open permission and every path that gives it back.
TEST_F(AdRun, TheAppOpenPermissionFollowsEveryFullScreenAd) {
    ReadyRewarded(true, true);
    // The level load gives the permission back 5 s later; that moment passes first.
    RunFor(5.5f);
    struct Step {
        const char* name;
        std::function<void()> act;
        float clearedFor;  // seconds the permission stays off after the act
    };
    // Full-screen ads are watched for 2 s; a reward comes after 1 s, and the permission
    // returns 3 s after the reward or the close, whichever is first.
    const std::vector<Step> steps = {
        {"mediation interstitial", [&] { Max().ShowInterstitial(); }, 2 + 3},
        {"mediation rewarded", [&] { gm->ShowRewardedAds({}); }, 1 + 3},
        {"second rewarded", [&] {
             GameConstants::isMaxRewardedAdReady = false;
             gm->ShowRewardedAds({});
         }, 1 + 3},
        {"second interstitial", [&] {
             GameConstants::isMaxInterstitialAdReady = false;
             Max().ShowInterstitial();
         }, 2 + 3},
        {"level load", [&] {
             GameConstants::canShowAppOpen = false;
             Max().StartShowingAppOpen();
         }, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        GameConstants::canShowAppOpen = true;
        s.act();
        RunFor(0.1f);  // the second SDK clears it when its ad opens, a frame later
        EXPECT_FALSE(GameConstants::canShowAppOpen);
        RunFor(s.clearedFor - 0.3f);
        EXPECT_FALSE(GameConstants::canShowAppOpen);
        RunFor(0.4f);
        EXPECT_TRUE(GameConstants::canShowAppOpen);
        RunFor(1);  // reloads
    }
}

TEST_F(AdRun, RemovedAdsShowNoInterstitialAndTheSecondSdkLoadsOnlyRewarded) {
    GameConstants::Instance().AdsRemoved = true;
    ReadyRewarded(true, true);
    RunFor(0.5f);
    ASSERT_TRUE(GameConstants::isMaxInterstitialAdReady);
    Max().ShowInterstitialAd();
    EXPECT_TRUE(GameConstants::canShowAppOpen) << "not even the permission changes";
    RunFor(1);
    EXPECT_EQ(nets.Stats().showsRequested, 0);
    for (const auto& call : nets.SecondStandIn().LoadCalls()) EXPECT_TRUE(call.rewarded) << call.unit;
    EXPECT_EQ(Admob().bannerView, nullptr);
    Max().ShowInterstitial();  // called directly it still clears the permission and shows
    EXPECT_FALSE(GameConstants::canShowAppOpen);
    RunFor(0.1f);
    EXPECT_EQ(nets.Stats().shown, 1);
}

struct MemoryCase {
    int deviceMB, limitMB;
    bool starts;
};
void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.deviceMB << "MBwithLimit" << c.limitMB; }
class MemoryLimit : public AdRun, public ::testing::WithParamInterface<MemoryCase> {};

// Below the limit the mediation SDK never starts and a rewarded request goes to the second SDK.
TEST_P(MemoryLimit, DecidesWhetherTheMediationSdkStarts) {
    device.SetSystemMemoryMB(GetParam().deviceMB);
    GameConstants::memorySize = GetParam().limitMB;
    StartSdks(true, true);
    RunFor(1);
    EXPECT_EQ(nets.MediationStandIn().Started(), GetParam().starts);
    EXPECT_EQ(GameConstants::isMaxRewardedAdReady, GetParam().starts);
    GameConstants::isMaxRewardedAdReady = true;  // even a stray flag does not reach a stopped SDK
    int granted = 0;
    gm->ShowRewardedAds([&] { ++granted; });
    RunFor(3);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(nets.Screen().sdk, GetParam().starts ? "mediation" : "second");
    EXPECT_TRUE(reports.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, MemoryLimit,
                         ::testing::Values(MemoryCase{1000, 1024, false}, MemoryCase{1024, 1024, true},
                                           MemoryCase{2047, 2048, false}, MemoryCase{4096, 1024, true}),
                         [](const auto& p) {
                             return std::to_string(p.param.deviceMB) + "MBwithLimit" + std::to_string(p.param.limitMB);
                         });

// A show call the mediation SDK refuses is reported as an ad error; the request then goes on
// to the second SDK, so the player still gets the ad and the reward.
TEST_F(AdRun, ARefusedShowCallIsReportedAndTheSecondSdkShows) {
    ReadyRewarded(false, true);
    GameConstants::isMaxInitialized = true;  // flags that say more than the SDK knows
    GameConstants::isMaxRewardedAdReady = true;
    int granted = 0;
    gm->ShowRewardedAds([&] { ++granted; });
    RunFor(3);
    EXPECT_EQ(reports.errors, std::vector<std::string>{"Rewarded: the mediation SDK is not initialised"});
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(nets.Screen().sdk, "second");
}

TEST(AdTables, GetAdFormatAndGetAdTypeByValue) {
    const int formats[] = {0, 2, 3, 4, 1, 5, 5};
    for (int type = 0; type <= 6; ++type)
        EXPECT_EQ(static_cast<int>(MaxAdsManager::GetAdFormat(static_cast<MaxAdsManager::AdType>(type))), formats[type])
            << "AdType " << type;
    const int metrics[] = {1, 4, 3, 2, 6, 0};
    for (int format = 0; format <= 5; ++format)
        EXPECT_EQ(static_cast<int>(plat::ads::GetAdType(static_cast<plat::ads::AdFormat>(format))), metrics[format])
            << "AdFormat " << format;
    EXPECT_EQ(plat::ads::GetAdType(static_cast<plat::ads::AdFormat>(9)), plat::ads::MetricsAdType::Other);
    const float delays[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int n = 0; n <= 8; ++n) EXPECT_EQ(MaxAdsManager::RetryDelay(n), delays[n]) << n << " failures";
}

struct RevenueCase {
    const char* name;
    const char* network;
    bool maxAdmobImpression, impressionEvents;
};
void PrintTo(const RevenueCase& c, std::ostream* os) { *os << c.name; }
class MediationRevenue : public AdRun, public ::testing::WithParamInterface<RevenueCase> {};

// A paid mediation impression reaches analytics once, with its record; one served by AdMob
// leaves out the impression events while MaxAdmobImpression is off.
TEST_P(MediationRevenue, CarriesTheRecordAndTheAdmobSwitch) {
    MaxNet().network = GetParam().network;
    MaxNet().ecpm = 12;
    GameConstants::Instance().MaxAdmobImpression = GetParam().maxAdmobImpression;
    ReadyRewarded(true, false);
    reports.revenue.clear();
    gm->ShowRewardedAds({});
    RunFor(0.1f);
    ASSERT_EQ(reports.revenue.size(), 1u);
    const plat::ads::AdRevenue& r = reports.revenue[0];
    EXPECT_EQ(r.source, plat::ads::RevenueSource::Mediation);
    EXPECT_EQ(r.network, GetParam().network);
    EXPECT_EQ(r.unit, plat::ads::units::kMaxRewarded);
    EXPECT_EQ(r.format, "REWARDED");
    EXPECT_EQ(r.revenueFormat, plat::ads::AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(r.revenue, 0.012);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.impressionEvents, GetParam().impressionEvents);
}

INSTANTIATE_TEST_SUITE_P(Networks, MediationRevenue,
                         ::testing::Values(RevenueCase{"AppLovinSwitchOff", "AppLovin", false, true},
                                           RevenueCase{"AdMobSwitchOn", "AdMob", true, true},
                                           RevenueCase{"AdMobSwitchOff", "AdMob", false, false},
                                           RevenueCase{"GoogleAdMobSwitchOff", "Google AdMob", false, false},
                                           RevenueCase{"LowercaseAdmobSwitchOff", "admob", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The second SDK pays in micros of its own currency: 1500 micros is 1500 / 1e6 divided in
// single precision and widened.
TEST_F(AdRun, SecondSdkRevenueIsTheSinglePrecisionQuotientOfItsMicros) {
    AdmobNet().ecpm = 1.5;  // 1500 micros an impression
    AdmobNet().currency = "EUR";
    ReadyRewarded(false, true);
    gm->ShowRewardedAds({});
    RunFor(0.1f);
    ASSERT_EQ(reports.revenue.size(), 1u);
    const plat::ads::AdRevenue& r = reports.revenue[0];
    EXPECT_EQ(r.revenue, 0.001500000013038516);
    EXPECT_EQ(r.currency, "EUR");
    EXPECT_EQ(r.source, plat::ads::RevenueSource::Second);
    EXPECT_EQ(r.revenueFormat, plat::ads::AdFormat::Rewarded);
    EXPECT_EQ(r.unit, plat::ads::units::kSecondRewarded[0]) << "the unit the ad was loaded from";
    EXPECT_EQ(r.network, "AdMob Network");
    EXPECT_TRUE(r.impressionEvents);
}

// Banners, MRECs and app-open ads report their own formats.
TEST_F(AdRun, ViewAndAppOpenRevenueNameTheirFormats) {
    ReadyRewarded(true, false);
    RunFor(0.5f);
    reports.revenue.clear();
    Max().ShowBanner();
    Max().ShowMrec();
    MaxAdsManager::ShowAdIfReady();
    RunFor(0.1f);
    std::vector<plat::ads::AdFormat> formats;
    for (const auto& r : reports.revenue) formats.push_back(r.revenueFormat);
    using F = plat::ads::AdFormat;
    EXPECT_EQ(formats, (std::vector<F>{F::Banner, F::MREC, F::AppOpen}));
    EXPECT_TRUE(nets.BannerVisible());
    EXPECT_TRUE(nets.MrecVisible());
}

TEST_F(AdRun, TheMrecNotesItsUnitOnlyWhenShowMrecMakesItVisible) {
    ReadyRewarded(true, false);
    RunFor(0.5f);
    ASSERT_TRUE(Max().Is_MRecReady());
    Max().ShowMrec();
    Max().ShowMrec();
    EXPECT_EQ(reports.notes, std::vector<std::string>{std::string("Max_ads Mrec_Ad_Id=") + plat::ads::units::kMaxMrec});
    Max().ToggleMRecVisibility();
    EXPECT_FALSE(nets.MrecVisible());
    Max().ToggleMRecVisibility();
    EXPECT_TRUE(nets.MrecVisible());
    EXPECT_EQ(reports.notes.size(), 1u) << "toggling sends nothing";
    Max().HideMrec();
    EXPECT_FALSE(Max().isMRecShowing);
}

// With the mediation SDK up and no collapsible banner yet, the collapsible one is asked for
// and the mediation banner holds the place until it loads; then only the collapsible one shows.
TEST_F(AdRun, TheMediationBannerHoldsThePlaceUntilTheCollapsibleOneLoads) {
    ReadyRewarded(true, true);
    RunFor(0.5f);
    EXPECT_TRUE(nets.CollapsibleBannerVisible()) << "the banner requested at start shows once loaded";
    Admob().HideAdmobBanner();
    EXPECT_FALSE(nets.CollapsibleBannerVisible());
    Admob().ShowAdmobBanner();
    EXPECT_TRUE(nets.BannerVisible()) << "while the collapsible banner loads";
    ASSERT_NE(Admob().bannerView, nullptr) << "the new request survives the mediation banner";
    RunFor(0.5f);
    EXPECT_TRUE(nets.CollapsibleBannerVisible());
    EXPECT_FALSE(nets.BannerVisible()) << "one banner strip at a time";
    Admob().ShowAdmobBanner();
    RunFor(0.5f);
    EXPECT_TRUE(nets.CollapsibleBannerVisible()) << "a loaded collapsible banner is shown again";
    EXPECT_FALSE(nets.BannerVisible());
}

struct EventCase {
    const char* name;
    bool mediation, rewarded;
    std::vector<std::string> events;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
class AdEvents : public AdRun, public ::testing::WithParamInterface<EventCase> {};

// The ad events of one watched full-screen ad, in the order the SDK's events come.
TEST_P(AdEvents, FollowTheSdksEvents) {
    const EventCase& c = GetParam();
    ReadyRewarded(c.mediation, !c.mediation);
    RunFor(0.5f);
    reports.events.clear();
    if (c.rewarded) gm->ShowRewardedAds({});
    else Max().ShowInterstitial();
    RunFor(3);
    EXPECT_EQ(reports.events, c.events);
}

const std::string kR = std::string(", MaxAd, ") + plat::ads::units::kMaxRewarded;
const std::string kI = std::string(", MaxAd, ") + plat::ads::units::kMaxInterstitial;
INSTANTIATE_TEST_SUITE_P(
    Cases, AdEvents,
    ::testing::Values(
        EventCase{"MediationRewarded", true, true, {"show, rewarded video" + kR, "reward received, rewarded video" + kR}},
        EventCase{"MediationInterstitial", true, false, {"show, interstitial" + kI}},
        EventCase{"SecondRewarded", false, true,
                  {"reward received, rewarded video, admob, Rewarded", "show, rewarded video, admob, Rewarded"}},
        EventCase{"SecondInterstitial", false, false,
                  {"failed show, interstitial, admob, Inter", "show, interstitial, admob, Inter"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A later copy of the second ad manager that a scene brings removes itself; the first keeps
// its ads and counters.
TEST_F(AdRun, ASecondCopyOfTheSecondAdManagerLeavesTheFirstInCharge) {
    ReadyRewarded(false, true);
    AdmobAdsManager* first = &Admob();
    first->retryBannerAttempt = 4;
    eng::GameObject copy = world.CreateObject("AdmobAdsManager (scene copy)");
    copy.AddComponent<AdmobAdsManager>();
    RunFor(0.05f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdmobAdsManager::Instance(), first);
    EXPECT_EQ(first->retryBannerAttempt, 4);
    EXPECT_NE(first->rewardedAd, nullptr);
}

struct PlaceholderCase {
    int inGameAd;
    bool isFixed, staysActive;
};
class Placeholder : public scenario::RunScene, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(Placeholder, HidesUnlessFixedOrInLevelAdsAreOn) {
    eng::PlayerPrefs::SetInt("InGameAd", GetParam().inGameAd);
    eng::GameObject holder = world.CreateObject("AdBoard");
    holder.SetActive(false);
    holder.AddComponent<InGameAds>()->isFixed = GetParam().isFixed;
    holder.SetActive(true);
    EXPECT_EQ(holder.ActiveSelf(), GetParam().staysActive);
    eng::PlayerPrefs::DeleteKey("InGameAd");
}

INSTANTIATE_TEST_SUITE_P(Cases, Placeholder,
                         ::testing::Values(PlaceholderCase{0, false, false}, PlaceholderCase{0, true, true},
                                           PlaceholderCase{1, false, true}, PlaceholderCase{1, true, true}),
                         [](const auto& p) {
                             return "InGameAd" + std::to_string(p.param.inGameAd) + (p.param.isFixed ? "Fixed" : "Loose");
                         });

}  // namespace
}  // namespace adtest
