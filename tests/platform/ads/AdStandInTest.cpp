// The stand-in ad networks on their own: their settings, their timeline, and the way each SDK
// answers loads and shows (latency, fill, failures, revenue, the watched reward, event order).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/MediationAds.h"
#include "platform/ads/SecondAds.h"
#include "platform/sim/ads/AdSimSettings.h"
#include "platform/sim/ads/SimAdNetworks.h"

namespace {

using plat::ads::MediationFormat;
using plat::sim::AdSimSettings;

struct LineCase {
    const char* name;
    const char* line;
    const char* error;  // part of the refusal; empty when accepted
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
class LineText : public ::testing::TestWithParam<LineCase> {};

// Each case parses its line into fresh default settings. An empty expected error stands for
// acceptance, so `*error == 0` gives the wanted result; the text search also passes there, since
// an empty string is found at position 0.
TEST_P(LineText, IsReadOrRefusedWithItsReason) {
    AdSimSettings s;
    std::string error;
    const bool ok = plat::sim::ParseAdSettingsLine(GetParam().line, s, error);
    EXPECT_EQ(ok, *GetParam().error == 0) << error;
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    if (!ok) {
        // LaterPairRefused is the case that tests this: in `fill=0.2,watch=-1` the first pair is
        // valid and the second is not, yet fill must still hold its default, so a line applies as
        // a whole or not at all.
        EXPECT_EQ(s.mediation.fill, AdSimSettings{}.mediation.fill) << "a refused text changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineText,
    ::testing::Values(LineCase{"Both", "fill=0.5,latency=2,seed=9", ""}, LineCase{"OneNetwork", "max.ecpm=30", ""},
                      LineCase{"Empty", "", ""}, LineCase{"FillAboveOne", "fill=1.5", "fill must be from 0 to 1"},
                      LineCase{"NotANumber", "latency=soon", "latency needs a number, not 'soon'"},
                      LineCase{"UnknownKey", "speed=3", "unknown ads setting 'speed'"},
                      LineCase{"NoEquals", "fill", "needs the form key=value"},
                      LineCase{"BadCurrency", "admob.currency=euro", "three-letter code"},
                      LineCase{"BadSeed", "seed=-1", "seed needs a whole number"},
                      LineCase{"LaterPairRefused", "fill=0.2,watch=-1", "watch must be from 0 to 3600"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AdSettings, LineKeysReachTheirNetworks) {
    AdSimSettings s;
    std::string error;
    // A key without a prefix goes to both networks, `max.` sends it to `mediation` alone and
    // `admob.` to `second` alone. The other network's value is checked as well, so loadFail stays
    // 0 and currency stays USD where the prefix did not point.
    ASSERT_TRUE(plat::sim::ParseAdSettingsLine("fill=0.5,max.loadFail=0.25,admob.currency=EUR,doubleReward=1", s, error));
    EXPECT_EQ(s.mediation.fill, 0.5);
    EXPECT_EQ(s.second.fill, 0.5);
    EXPECT_EQ(s.mediation.loadFail, 0.25);
    EXPECT_EQ(s.second.loadFail, 0.0);
    EXPECT_EQ(s.second.currency, "EUR");
    EXPECT_EQ(s.mediation.currency, "USD");
    EXPECT_TRUE(s.mediation.doubleReward && s.second.doubleReward);
}

TEST(AdSettings, JsonTopLevelSetsBothAndObjectsSetOne) {
    AdSimSettings s;
    std::string error;
    // Top-level keys reach both networks, and a nested object sets one: ecpm 20 goes to
    // `mediation` only, so `second` keeps its default of 10.
    ASSERT_TRUE(plat::sim::ParseAdSettingsJson(
        R"({"seed": 4, "autoClose": false, "watch": 3, "mediation": {"ecpm": 20}, "second": {"network": "Net B"}})", s,
        error))
        << error;
    EXPECT_EQ(s.seed, 4u);
    EXPECT_FALSE(s.autoClose);
    EXPECT_EQ(s.mediation.watch, 3);
    EXPECT_EQ(s.second.watch, 3);
    EXPECT_EQ(s.mediation.ecpm, 20);
    EXPECT_EQ(s.second.ecpm, 10);
    EXPECT_EQ(s.second.network, "Net B");
    for (const char* bad : {"[1]", "{\"fill\": \"lots\"}", "{\"second\": {\"fill\": -0.1}}", "{\"mediation\": 3}", "{"}) {
        AdSimSettings t;
        EXPECT_FALSE(plat::sim::ParseAdSettingsJson(bad, t, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// Pump(2) runs the two events due at 1 in the order they were added, then 3, which was queued for
// time 2 before 25 was, then 25. The event due at 5 stays queued, hence one pending.
TEST(AdTimeline, RunsDueEventsInTimeOrderAndTiesAsScheduled) {
    plat::sim::AdTimeline t;
    std::vector<int> ran;
    t.At(2, [&] { ran.push_back(3); });
    t.At(1, [&] { ran.push_back(1); });
    t.At(1, [&] {
        ran.push_back(2);
        t.After(0, [&] { ran.push_back(25); });  // due at the pump's time: in this pump, after its elders
    });
    t.At(5, [&] { ran.push_back(5); });
    t.Pump(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 25}));
    EXPECT_EQ(t.Pending(), 1u);
}

// A test-mode mediation SDK driven by hand: every event it sends, in order.
class MediationStandIn : public ::testing::Test {
protected:
    AdSimSettings settings;
    std::vector<std::string> events;
    std::unique_ptr<plat::sim::SimAdNetworks> nets;
    // Simulated seconds, carried from one Until call to the next.
    double now = 0;

    // Builds new networks from `settings`, so tests change those first, and a second call begins a
    // fresh run. Listeners are set before Initialize so that its event is recorded too.
    void Start() {
        nets = std::make_unique<plat::sim::SimAdNetworks>(settings);
        auto& sdk = nets->Mediation();
        sdk.SetSdkInitializedListener([this] { events.push_back("initialised"); });
        plat::ads::MediationListeners l;
        auto note = [this](const char* what) {
            return [this, what](const std::string&, const plat::ads::MediationAdInfo&) { events.push_back(what); };
        };
        l.loaded = note("loaded");
        l.loadFailed = [this](const std::string&, const plat::ads::MediationError& e) {
            events.push_back("load failed " + std::to_string(e.code));
        };
        l.displayed = note("displayed");
        l.displayFailed = [this](const std::string&, const plat::ads::MediationError&, const plat::ads::MediationAdInfo&) {
            events.push_back("display failed");
        };
        l.hidden = note("hidden");
        l.revenuePaid = note("revenue");
        l.rewardReceived = note("reward");
        sdk.SetListeners(MediationFormat::Rewarded, l);
        sdk.Initialize();
    }
    // Pumps in steps of 0.05 s while `now` is below t, so the last pump lies at most about one
    // step before t. The next call goes on from where `now` was left.
    void Until(double t) {
        for (; now < t; now += 0.05) nets->Pump(now);
    }
};

TEST_F(MediationStandIn, AWatchedRewardedAdReportsInTheGamesOrder) {
    settings.mediation.latency = 0.5;
    settings.mediation.reward = 1;
    settings.mediation.watch = 3;
    Start();
    Until(0.45);
    EXPECT_TRUE(events.empty()) << "nothing before the latency";
    Until(0.6);
    nets->Mediation().Load(MediationFormat::Rewarded, "u");
    // The load was made at about 0.55 to 0.6, so with 0.5 s latency it is due near 1.05 to 1.1.
    // Until(1.0) ends before that and Until(1.2) passes it.
    Until(1.0);
    EXPECT_FALSE(nets->Mediation().IsReady(MediationFormat::Rewarded, "u"));
    Until(1.2);
    ASSERT_TRUE(nets->Mediation().IsReady(MediationFormat::Rewarded, "u"));
    EXPECT_EQ(nets->Mediation().Show(MediationFormat::Rewarded, "u"), "");
    Until(5);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised", "loaded", "displayed", "revenue", "reward", "hidden"}));
    EXPECT_EQ(nets->Stats().rewarded, 1);
    // One impression at the default eCPM of 10 per thousand: 10 / 1000 = 0.01.
    EXPECT_DOUBLE_EQ(nets->Stats().revenueUsd, 0.01);
}

TEST_F(MediationStandIn, AnAdClosedBeforeItsWatchingTimeGrantsNoReward) {
    settings.autoClose = false;  // the player closes it
    settings.mediation.latency = 0;
    settings.mediation.reward = 5;
    Start();
    Until(0.1);
    nets->Mediation().Load(MediationFormat::Rewarded, "u");
    Until(0.2);
    nets->Mediation().Show(MediationFormat::Rewarded, "u");
    Until(4.9);
    ASSERT_TRUE(nets->Screen().active);
    // Shown just before 0.2, the ad has run about 4.7 s of the 5 it needs, which leaves about 0.3.
    EXPECT_NEAR(nets->Screen().rewardAfter - (now - nets->Screen().shownAt), 0.3, 0.1) << "the countdown";
    nets->CloseScreenAd();
    // Pumping well past the moment the reward was due shows that closing cancelled it rather than
    // delayed it.
    Until(8);
    EXPECT_EQ(events.back(), "hidden");
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);
}

// Of 1000 loads, 20% should fail (200) and 30% of the other 800 should fill (240); the rest, about
// 560, answer 204 for no fill. The margin of 40 is about three standard deviations of either
// count.
TEST_F(MediationStandIn, FillAndFailuresFollowTheirOddsAndTheSeed) {
    settings.mediation.latency = 0;
    settings.mediation.fill = 0.3;
    settings.mediation.loadFail = 0.2;
    Start();
    Until(0.1);
    for (int i = 0; i < 1000; ++i) {
        nets->Mediation().Load(MediationFormat::Rewarded, "u" + std::to_string(i));
    }
    Until(0.2);
    const auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_NEAR(count("load failed -1009"), 200, 40);
    EXPECT_NEAR(count("loaded"), 800 * 0.3, 40);
    EXPECT_EQ(count("loaded") + count("load failed 204") + count("load failed -1009"), 1000) << "every load is answered";
    const std::vector<std::string> first = events;
    events.clear();
    // The new networks start their timeline afresh, so the clock goes back to 0 with them.
    now = 0;
    Start();  // the same seed gives the same answers
    Until(0.1);
    for (int i = 0; i < 1000; ++i) nets->Mediation().Load(MediationFormat::Rewarded, "u" + std::to_string(i));
    Until(0.2);
    EXPECT_EQ(events, first);
}

TEST(SecondStandIn, PaysMicrosOfItsCurrencyAndRewardsAfterTheWatch) {
    AdSimSettings s;
    s.second.latency = 0.2;
    s.second.ecpm = 1.5;
    s.second.currency = "JPY";
    s.second.reward = 1;
    s.second.watch = 2;
    plat::sim::SimAdNetworks nets(s);
    std::shared_ptr<plat::ads::FullScreenAd> ad;
    nets.Second().LoadRewarded("r0", {}, [&](std::shared_ptr<plat::ads::FullScreenAd> a, const plat::ads::LoadError* e) {
        EXPECT_EQ(e, nullptr);
        ad = std::move(a);
    });
    nets.Pump(0.1);
    EXPECT_EQ(ad, nullptr) << "not before the latency";
    nets.Pump(0.25);
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    plat::ads::FullScreenListeners l;
    l.opened = [&] { events.push_back("opened"); };
    // An eCPM of 1.5 is 0.0015 JPY for one impression, or 1500 millionths: the amount is in the
    // network's own currency, not converted.
    l.paid = [&](const plat::ads::AdValue& v) { events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); };
    l.closed = [&] { events.push_back("closed"); };
    ad->SetListeners(l);
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show([&] { events.push_back("reward"); });
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    // The ad opens near 0.25, so the reward falls due near 1.25 and the close near 2.25, both
    // inside the span of these pumps.
    for (double t = 0.3; t < 3; t += 0.1) nets.Pump(t);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 1500 JPY", "reward", "closed"}));
}

}  // namespace
