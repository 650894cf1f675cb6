// The win multiplier: the meter's zones, the pointer's sweep that reports them, and the two
// claims with their fly-ins, credits and hand-over to the shape-unlock panel.
#include "tests/game/meta/MetaScene.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/components/Animator.h"
#include "game/runner/SnakeController.h"

namespace meta {
namespace {

class WinPanel : public MetaScene {
protected:
    WinMultiplier* w = nullptr;

    WinPanel() {
        w = win.panel;
        SnakeController::m_cash = 120;
    }
    void Open() {
        win.root.SetActive(true);
        w->UpdateCoins();
    }
    void SetPointerX(float x) { w->_imgPos->SetAnchoredPosition({x, 0}); }
    float PointerX() const { return w->_imgPos->anchoredPosition().x; }
    eng::Animator* Sweep() const { return w->_pointer.gameObject().GetComponent<eng::Animator>(); }
};

struct ZoneCase {
    float x;
    int multiplier;
};
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "x=" << c.x << " gives x" << c.multiplier; }

class Zones : public WinPanel, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(Zones, TheZoneUnderThePointerGivesItsMultiplier) {
    SetPointerX(GetParam().x);
    EXPECT_EQ(w->CalculateMultiplier(), GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(
    LeftOfTheStart, Zones,
    ::testing::Values(ZoneCase{450, 2}, ZoneCase{320.5f, 2}, ZoneCase{320, 3}, ZoneCase{190.5f, 3}, ZoneCase{190, 4},
                      ZoneCase{60.5f, 4}, ZoneCase{60, 5}, ZoneCase{-69.5f, 5}, ZoneCase{-70, 4}, ZoneCase{-200, 3},
                      ZoneCase{-330, 2}, ZoneCase{-459.5f, 2}, ZoneCase{-460, 2}, ZoneCase{-5000, 2}));
// Right of 450 the distances mirror.
INSTANTIATE_TEST_SUITE_P(RightOfTheStart, Zones,
                         ::testing::Values(ZoneCase{451, 2}, ZoneCase{579.5f, 2}, ZoneCase{580, 3}, ZoneCase{710, 4},
                                           ZoneCase{840, 5}, ZoneCase{1e9f, 2}));

// The clip's zone edges: k sevenths of a second going left, 1 + (7 - k) sevenths coming back.
std::vector<float> EdgeTimes() {
    std::vector<float> times;
    for (int k = 1; k <= 7; ++k) times.push_back(1.0f * static_cast<float>(k) / 7.0f);
    for (int k = 6; k >= 1; --k) times.push_back(1.0f + 1.0f * static_cast<float>(7 - k) / 7.0f);
    return times;
}

// At the very instant of each zone edge, and just before and after it, on both sides of the
// sweep, the multiplier reported by the clip is the one of the zone the pointer stands in.
TEST_F(WinPanel, AtEveryZoneEdgeTheReportAgreesWithThePointer) {
    Open();
    eng::Animator* sweep = Sweep();
    std::vector<float> targets;
    for (float e : EdgeTimes())
        for (float d : {-1e-3f, -1e-4f, 0.0f, 1e-4f, 1e-3f}) targets.push_back(e + d);
    targets.push_back(2.0f);
    std::sort(targets.begin(), targets.end());
    sweep->Evaluate(0);
    for (float t : targets) {
        sweep->Evaluate(t - sweep->StateTime());
        ASSERT_EQ(w->multiplyVal, w->CalculateMultiplier()) << "at " << t << " s, x = " << PointerX();
    }
}

struct SweepCase {
    const char* name;
    float dt;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SweepFrames : public WinPanel, public ::testing::WithParamInterface<SweepCase> {};

// Frame by frame the shown amount is the reported multiplier times the level's cash, the
// report agrees with the pointer, and the pointer covers the meter from 450 to -460 and back.
TEST_P(SweepFrames, TheShownMultiplierFollowsThePointer) {
    Open();
    float minX = 1e9f, maxX = -1e9f;
    std::vector<int> seen;
    for (float t = 0; t < 4.5f; t += GetParam().dt) {
        world.Frame(GetParam().dt);
        ASSERT_EQ(w->multiplyVal, w->CalculateMultiplier()) << "at " << t << " s, x = " << PointerX();
        minX = std::min(minX, PointerX());
        maxX = std::max(maxX, PointerX());
        if (seen.empty() || seen.back() != w->multiplyVal) seen.push_back(w->multiplyVal);
    }
    // Frames sample the sweep: the nearest sample to an end is one frame's travel from it.
    const float reach = 910.0f * GetParam().dt + 1.0f;
    EXPECT_LE(minX, -460.0f + reach);
    EXPECT_GE(maxX, 450.0f - reach);
    if (GetParam().dt < 0.05f) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), 5), seen.end());
    }
    // The text is written in the frame after the report (the sweep steps after Update).
    const int reported = w->multiplyVal;
    world.Frame(GetParam().dt);
    EXPECT_EQ(TextOf(w->multiplyCoinsText.gameObject()), MetaCalls::ShortNumber(reported * 120));
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SweepFrames,
                         ::testing::Values(SweepCase{"Fps60", 1.0f / 60}, SweepCase{"Fps30", 1.0f / 30},
                                           SweepCase{"Fps144", 1.0f / 144}, SweepCase{"Slow", 0.11f},
                                           SweepCase{"Stall", 0.3f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The pointer report's colours, one per multiplier, white for anything else.
TEST_F(WinPanel, ThePointerReportSetsTheTextColour) {
    struct Row {
        int a;
        eng::Color c;
    };
    for (Row r : {Row{2, {0, 0.5f, 1, 1}}, Row{3, {0, 1, 0, 1}}, Row{4, {1, 0.75f, 0, 1}}, Row{5, {1, 0, 0, 1}},
                  Row{7, {1, 1, 1, 1}}}) {
        w->_pointer.gameObject().GetComponent<WinPointerCurved>()->Muptiplier(r.a);
        EXPECT_EQ(w->multiplyVal, r.a);
        EXPECT_EQ(w->textColor, r.c) << "x" << r.a;
    }
}

struct PlainCase {
    int level, adAfterLevel;
    bool interstitial;
};
void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << "level " << c.level << ", ads from " << c.adAfterLevel;
}

class PlainClaim : public WinPanel, public ::testing::WithParamInterface<PlainCase> {};

// The plain claim flies exactly three icons, credits the unmultiplied level cash once, asks
// for an interstitial only from adAfterLevel on, and hands over to the shape unlock at 2 s.
TEST_P(PlainClaim, ThreeIconsTheLevelCashAndTheHandOver) {
    GameConstants::Instance().currentLevel = GetParam().level;
    GameConstants::Instance().adAfterLevel = GetParam().adAfterLevel;
    Open();
    Run(0.3f);
    ASSERT_TRUE(Press(win.root, "NoThanksButton"));
    int most = 0;
    for (int i = 0; i < 120; ++i) {
        world.Frame(1.0f / 60);
        most = std::max(most, IconsAlive());
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(credits, std::vector<int>{120});
    EXPECT_EQ(Count("ShowInterstitialAd"), GetParam().interstitial ? 1 : 0);
    EXPECT_EQ(Count("ShowUnlockPanel"), 1);
    EXPECT_LT(std::find(calls.begin(), calls.end(), "UpdateCoins"), std::find(calls.begin(), calls.end(), "ShowUnlockPanel"));
    EXPECT_FALSE(win.root.ActiveSelf());
    Run(1);
    EXPECT_EQ(IconsAlive(), 0);
    EXPECT_EQ(credits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlainClaim,
                         ::testing::Values(PlainCase{1, 2, false}, PlainCase{2, 2, true}, PlainCase{7, 2, true},
                                           PlainCase{4, 5, false}));

// The rewarded claim freezes the pointer, and on the reward flies one icon per multiplier
// step and credits the amount shown when the pointer stopped.
TEST_F(WinPanel, TheRewardedClaimCreditsTheFrozenAmount) {
    ReadyAd();
    Open();
    RunUntil([&] { return w->multiplyVal == 5; }, 3);
    Run(0.05f);
    ASSERT_TRUE(win.videoButton->Press());
    EXPECT_EQ(adsShown, 1);
    const float frozenX = PointerX();
    Run(0.5f);
    EXPECT_EQ(PointerX(), frozenX);
    const int offered = w->WatchAdsCoins();
    EXPECT_EQ(offered, w->CalculateMultiplier() * 120);
    EarnReward();
    int most = 0;
    for (int i = 0; i < 130; ++i) {
        world.Frame(1.0f / 60);
        most = std::max(most, IconsAlive());
    }
    EXPECT_EQ(most, w->CalculateMultiplier());
    EXPECT_EQ(credits, std::vector<int>{offered});
    EXPECT_EQ(Count("ShowUnlockPanel"), 1);
    EXPECT_EQ(Count("ShowInterstitialAd"), 0);
}

struct RepeatCase {
    const char* name;
    std::vector<std::string> steps;  // presses and ad answers, in order
    std::vector<std::string> credited;  // "level" or "offer", per credit
    int adsShown;
    int handOvers;
};
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class Repeats : public WinPanel, public ::testing::WithParamInterface<RepeatCase> {};

// However the buttons and the ad answers come, a showing pays at most one claim.
TEST_P(Repeats, AShowingPaysOneClaimAtMost) {
    ReadyAd();
    Open();
    Run(0.2f);
    int level = 120, offer = -1;
    for (const std::string& s : GetParam().steps) {
        if (s == "video") win.videoButton->Press();
        else if (s == "unlockVideo") w->WatchVideo(false);
        else if (s == "plain") Press(win.root, "NoThanksButton");
        else if (s == "reward") EarnReward();
        else if (s == "close") CloseAd();
        else if (s == "wait") Run(0.1f);
        if (offer < 0 && w->m_stop) offer = w->WatchAdsCoins();
    }
    Run(3);
    std::vector<int> expected;
    for (const std::string& c : GetParam().credited) expected.push_back(c == "level" ? level : offer);
    EXPECT_EQ(credits, expected);
    EXPECT_EQ(adsShown, GetParam().adsShown);
    EXPECT_EQ(Count("ShowUnlockPanel"), GetParam().handOvers);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Repeats,
    ::testing::Values(RepeatCase{"PlainTwice", {"plain", "wait", "plain"}, {"level"}, 0, 1},
                      RepeatCase{"VideoTwice", {"video", "video", "reward"}, {"offer"}, 1, 1},
                      RepeatCase{"RewardTwice", {"video", "reward", "reward"}, {"offer"}, 1, 1},
                      RepeatCase{"ClosedThenPlain", {"video", "close", "plain"}, {"level"}, 1, 1},
                      RepeatCase{"LateRewardAfterPlain", {"video", "close", "plain", "wait", "reward"}, {"level"}, 1, 1},
                      RepeatCase{"PlainAfterReward", {"video", "reward", "plain"}, {"offer"}, 1, 1},
                      RepeatCase{"RewardForTheOtherOffer", {"unlockVideo", "reward"}, {}, 1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// Frames so slow that the fly-in's waits run past the two-second hand-over: the hand-over
// hides the panel (which ends the fly-in) and pays the claim itself, once.
TEST_F(WinPanel, SlowFramesStillPayTheClaimOnce) {
    ReadyAd();
    Open();
    RunUntil([&] { return w->multiplyVal == 5; }, 3);
    win.videoButton->Press();
    const int offered = w->WatchAdsCoins();
    EarnReward();
    Run(4, 0.24f);
    EXPECT_EQ(credits, std::vector<int>{offered});
    EXPECT_EQ(Count("ShowUnlockPanel"), 1);
    EXPECT_EQ(IconsAlive(), 0);
}

// A level cash so large that its multiple passes the largest int offers the largest int.
TEST_F(WinPanel, AHugeOfferStopsAtTheLargestAmount) {
    SnakeController::m_cash = 1'000'000'000;
    Open();
    RunUntil([&] { return w->multiplyVal == 5; }, 3);
    Run(0.02f);
    EXPECT_EQ(w->WatchAdsCoins(), 2147483647);
    EXPECT_EQ(TextOf(w->multiplyCoinsText.gameObject()), "2.1B");
}

// Reopened after a claim, the panel runs its pointer again with nothing claimed.
TEST_F(WinPanel, AReopenedPanelStartsRunning) {
    Open();
    Run(0.2f);
    Press(win.root, "NoThanksButton");
    Run(2.5f);
    ASSERT_FALSE(win.root.ActiveSelf());
    unlock.root.SetActive(false);
    win.root.SetActive(true);
    EXPECT_FALSE(w->m_stop);
    EXPECT_FALSE(w->once);
    EXPECT_EQ(w->WatchAdsCoins(), 0);
    Run(0.1f);
    EXPECT_TRUE(Sweep()->Enabled());
    Press(win.root, "NoThanksButton");
    Run(2.5f);
    EXPECT_EQ(credits, (std::vector<int>{120, 120}));
}

}  // namespace
}  // namespace meta
