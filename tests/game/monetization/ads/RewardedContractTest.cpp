// The reward callback contract through both ad SDKs, on the stand-in networks: the callback
// runs once when the reward is earned and never otherwise; a request that ends without a
// reward fails a pending revive or lets a paused run go on.
#include <ostream>

#include "tests/game/monetization/ads/AdRun.h"

namespace adtest {
namespace {

// Watches closes 1 s after the reward; ClosesOnReward closes 0.1 s after it, before the
// second SDK hands the reward over.
enum class Viewer { Watches, ClosesOnReward, ClosesEarly, AdFailsToShow, RewardReportedTwice };

struct ContractCase {
    const char* name;
    bool maxReady, admobReady;
    Viewer maxViewer, admobViewer;
    int granted;  // reward callbacks run
};
void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }

void Apply(plat::sim::NetworkSettings& n, Viewer v) {
    if (v == Viewer::ClosesEarly) n.watch = 0.5;  // the reward needs 1 s
    if (v == Viewer::ClosesOnReward) n.watch = 1.1;
    if (v == Viewer::AdFailsToShow) n.showFail = 1;
    if (v == Viewer::RewardReportedTwice) n.doubleReward = true;
}

class RewardContract : public AdRun, public ::testing::WithParamInterface<ContractCase> {};

TEST_P(RewardContract, TheCallbackRunsOnlyForAnEarnedRewardAndOncePerShow) {
    const ContractCase& c = GetParam();
    ReadyRewarded(c.maxReady, c.admobReady);
    Apply(MaxNet(), c.maxViewer);
    Apply(AdmobNet(), c.admobViewer);
    int granted = 0;
    gm->ShowRewardedAds([&] { ++granted; });
    RunFor(4);
    EXPECT_EQ(granted, c.granted);
    int rewardEvents = 0;
    for (const std::string& e : reports.events) rewardEvents += e.starts_with("reward received");
    EXPECT_EQ(rewardEvents, c.granted) << "one reward event per granted reward";
    EXPECT_FALSE(nets.Screen().active) << "the ad left the screen";
    EXPECT_EQ(nets.Stats().rewarded > 0, c.granted > 0) << "a reward is granted only when the network gave one";
}

constexpr Viewer W = Viewer::Watches;
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardContract,
    ::testing::Values(ContractCase{"MediationWatched", true, true, W, W, 1},
                      ContractCase{"MediationClosedEarly", true, true, Viewer::ClosesEarly, W, 0},
                      ContractCase{"MediationRewardReportedTwice", true, false, Viewer::RewardReportedTwice, W, 1},
                      ContractCase{"MediationFailsSecondTakesOver", true, true, Viewer::AdFailsToShow, W, 1},
                      ContractCase{"MediationFailsNothingElseReady", true, false, Viewer::AdFailsToShow, W, 0},
                      ContractCase{"SecondOnlyWatched", false, true, W, W, 1},
                      ContractCase{"SecondOnlyClosedEarly", false, true, W, Viewer::ClosesEarly, 0},
                      ContractCase{"SecondOnlyFailsToShow", false, true, W, Viewer::AdFailsToShow, 0},
                      ContractCase{"SecondRewardReportedTwice", false, true, W, Viewer::RewardReportedTwice, 1},
                      ContractCase{"NeitherReady", false, false, W, W, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// Each test below runs once through each SDK, with only that one started.
class EachSdk : public AdRun, public ::testing::WithParamInterface<bool> {
protected:
    bool Mediation() const { return GetParam(); }
};

// The second SDK grants 0.3 s after it reports the reward; the mediation SDK at once.
TEST_P(EachSdk, TheRewardArrivesOnTime) {
    ReadyRewarded(Mediation(), !Mediation());
    float grantedAt = -1;
    const float shownAt = world.GetTime().time;
    gm->ShowRewardedAds([&] { grantedAt = world.GetTime().time; });
    RunFor(3);
    EXPECT_NEAR(grantedAt - shownAt, Mediation() ? 1.0f : 1.3f, 0.07f);
}

// A request made while an ad is on screen: the mediation slot takes the new callback; the
// second SDK has no other ad to show, so that request ends at once and the first keeps its
// reward.
TEST_P(EachSdk, TwoRequestsBeforeTheRewardGrantOnce) {
    ReadyRewarded(Mediation(), !Mediation());
    int first = 0, second = 0;
    gm->ShowRewardedAds([&] { ++first; });
    RunFor(0.2f);
    gm->ShowRewardedAds([&] { ++second; });
    RunFor(3);
    EXPECT_EQ(first, Mediation() ? 0 : 1);
    EXPECT_EQ(second, Mediation() ? 1 : 0);
    EXPECT_EQ(nets.Stats().shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Sdks, EachSdk, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Mediation" : "Second"); });

struct ReviveCase {
    const char* name;
    bool maxReady, admobReady;
    Viewer viewer;
    bool revived;
};
void PrintTo(const ReviveCase& c, std::ostream* os) { *os << c.name; }
class Revive : public AdRun, public ::testing::WithParamInterface<ReviveCase> {};

// A revive ad that ends without its reward, or cannot be shown at all, fails the level once
// (the fail panel comes back); an earned one revives and the later close fails nothing.
TEST_P(Revive, EndsInARevivalOrInTheFailPanel) {
    const ReviveCase& c = GetParam();
    ReadyRewarded(c.maxReady, c.admobReady);
    Apply(MaxNet(), c.viewer);
    Apply(AdmobNet(), c.viewer);
    LoadAndStart();
    gm->ui_levelFail.SetActive(false);  // the revive button hides the fail panel
    GameConstants::revive = true;
    int revived = 0;
    gm->ShowRewardedAds([&] {
        ++revived;
        GameConstants::revive = false;
    });
    RunFor(4);
    EXPECT_EQ(revived, c.revived ? 1 : 0);
    EXPECT_EQ(gm->ui_levelFail.ActiveSelf(), !c.revived);
    EXPECT_FALSE(GameConstants::revive);
}

INSTANTIATE_TEST_SUITE_P(Cases, Revive,
                         ::testing::Values(ReviveCase{"MediationWatched", true, false, W, true},
                                           ReviveCase{"MediationClosedEarly", true, false, Viewer::ClosesEarly, false},
                                           ReviveCase{"MediationFailsToShow", true, false, Viewer::AdFailsToShow, false},
                                           ReviveCase{"SecondWatched", false, true, W, true},
                                           ReviveCase{"SecondClosedOnReward", false, true, Viewer::ClosesOnReward, true},
                                           ReviveCase{"SecondClosedEarly", false, true, Viewer::ClosesEarly, false},
                                           ReviveCase{"SecondFailsToShow", false, true, Viewer::AdFailsToShow, false},
                                           ReviveCase{"NothingToShow", false, false, W, false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct PickupCase {
    const char* name;
    bool maxReady, admobReady;
    Viewer viewer;
    bool pauses, magnet;
};
void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.name; }
class MagnetPickup : public AdRun, public ::testing::WithParamInterface<PickupCase> {};

// A magnet pickup on the track: with an ad ready the run pauses for it; the reward starts the
// magnet; an ad closed early lets the run go on at speed 20 without it, an ad that fails to
// show at its own speed.
TEST_P(MagnetPickup, TheRunNeverStaysPaused) {
    const PickupCase& c = GetParam();
    ReadyRewarded(c.maxReady, c.admobReady);
    Apply(MaxNet(), c.viewer);
    Apply(AdmobNet(), c.viewer);
    Track().Magnet({0, 0, 8});
    LoadAndStart();
    bool paused = false;
    ASSERT_TRUE(RunUntil([&] {
        paused = paused || !GameConstants::IsPlayerMoving;
        return !InLevel("MagnetPickup").ActiveSelf();
    }, 3));
    RunFor(0.05f);
    paused = paused || !GameConstants::IsPlayerMoving;
    RunFor(4);
    EXPECT_EQ(paused, c.pauses);
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "the run goes on";
    EXPECT_EQ(snake->isMagnetic, c.magnet);
    EXPECT_FALSE(GameConstants::magnetAd);
    const bool closedEarly = c.viewer == Viewer::ClosesEarly;
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, closedEarly ? 20 : 15);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MagnetPickup,
    ::testing::Values(PickupCase{"MediationReady", true, false, W, true, true},
                      PickupCase{"SecondReady", false, true, W, true, true},
                      PickupCase{"SecondClosedOnReward", false, true, Viewer::ClosesOnReward, true, true},
                      PickupCase{"NeitherReady", false, false, W, false, true},
                      PickupCase{"MediationClosedEarly", true, false, Viewer::ClosesEarly, true, false},
                      PickupCase{"SecondClosedEarly", false, true, Viewer::ClosesEarly, true, false},
                      PickupCase{"MediationFailsToShow", true, false, Viewer::AdFailsToShow, true, false},
                      PickupCase{"SecondFailsToShow", false, true, Viewer::AdFailsToShow, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace adtest
