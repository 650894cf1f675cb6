// The shape-unlock panel: the fill after each level, the bonus marker, the claim at 100 %,
// and the ways out, through the real panel handed over as the gameplay manager does.
#include "tests/game/meta/MetaScene.h"

#include <cmath>
#include <ostream>
#include <utility>

namespace meta {
namespace {

class UnlockPanel : public MetaScene {
protected:
    UnlockShape* u = nullptr;

    UnlockPanel() { u = unlock.panel; }

    void Open() {
        unlock.root.SetActive(true);
        u->SetButton();
    }
    float Fill() const { return u->renderImage->fillAmount(); }
    std::string Percent() const { return TextOf(u->shapePercentText.gameObject()); }
    bool FillDone() const { return u->skipButton.ActiveSelf(); }
    float Render() const { return PrefKeys::Get(PrefKeys::Render); }
    // Runs the fill in small frames; returns the fill amounts it showed, in order.
    std::vector<float> RunFill() {
        std::vector<float> shown;
        for (int i = 0; i < 4000 && !FillDone(); ++i) {
            world.Frame(0.005f);
            if (!FillDone() && (shown.empty() || shown.back() != Fill())) shown.push_back(Fill());
        }
        return shown;
    }
    float LineY(const eng::Ref<eng::RectTransform>& line) const { return line.gameObject().LocalPosition().y; }
};

// From a fresh profile, three levels without bonuses fill a hand: 27 steps of 1.5 % to 39 %,
// 27 more to 81 %, then 13 to just below nothing locked, which brings the claim panel.
TEST_F(UnlockPanel, AFreshProfileFillsAHandInThreeLevels) {
    NoAd();
    struct Level {
        const char* firstText;
        std::size_t steps;
        float render;
        bool claim;
    };
    const Level levels[] = {{"0%", 27, 0.595f, false}, {"40%", 27, 0.19f, false}, {"81%", 13, -0.005f, true}};
    for (const Level& l : levels) {
        SCOPED_TRACE(l.firstText);
        Open();
        EXPECT_EQ(Percent(), l.firstText);
        EXPECT_FALSE(u->skipButton.ActiveSelf());
        EXPECT_FALSE(u->unlockButton.ActiveSelf());
        std::vector<float> shown = RunFill();
        EXPECT_EQ(shown.size(), l.steps);
        EXPECT_NEAR(Render(), l.render, 1e-4f);
        EXPECT_EQ(u->ui_ClaimPanel.ActiveSelf(), l.claim);
        EXPECT_FALSE(u->startLine.gameObject().ActiveSelf());
        EXPECT_FALSE(u->endLine.gameObject().ActiveSelf());
        EXPECT_TRUE(u->skipButton.ActiveSelf());
        EXPECT_TRUE(u->unlockButton.ActiveSelf());
        EXPECT_FALSE(ButtonOf(u->unlockButton)->interactable);
        EXPECT_FALSE(ButtonOf(u->unlockButton.Child(1))->interactable);
        unlock.root.SetActive(false);
    }
    EXPECT_EQ(Count("LevelComplete"), 0);
}

// With a ready ad the band is placed over the reached percentage and the marker sweeps 19 %:
// going down it shows 100 - 100 v, coming back up 99 - 100 v.
TEST_F(UnlockPanel, TheBonusSweepShowsItsTwoTexts) {
    ReadyAd();
    Open();
    RunFill();
    const float a = 100.0f - 100.0f * Render();
    EXPECT_TRUE(u->startLine.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(LineY(u->startLine), a * 6.6f - 330.0f);
    EXPECT_FLOAT_EQ(LineY(u->endLine), a * 6.6f - 330.0f + 132.0f);
    EXPECT_FLOAT_EQ(u->shapePercentText.gameObject().LocalPosition().y, a * 6.6f - 330.0f + 66.0f);
    EXPECT_TRUE(ButtonOf(u->unlockButton)->interactable);
    EXPECT_TRUE(u->claimButton->interactable);

    std::vector<std::pair<float, std::string>> writes;
    for (int i = 0; i < 600; ++i) {
        world.Frame(0.005f);
        if (writes.empty() || writes.back().first != Fill() || writes.back().second != Percent())
            writes.push_back({Fill(), Percent()});
    }
    std::size_t low = 0;
    for (std::size_t i = 0; i < writes.size() && writes[i].first <= writes[low].first + 1e-6f; ++i) low = i;
    std::size_t high = low;
    while (high + 1 < writes.size() && writes[high + 1].first > writes[high].first) ++high;
    // The top is written by the next way down.
    ASSERT_LT(high, writes.size());
    EXPECT_NEAR(writes[low].first, Render() - 0.19f, 0.011f);
    EXPECT_NEAR(writes[high].first, Render(), 0.011f);
    for (std::size_t i = 0; i <= high; ++i) {
        const bool up = i >= low && i < high;
        const float shown = (up ? 99.0f : 100.0f) - 100.0f * writes[i].first;
        EXPECT_EQ(writes[i].second, UnlockShape::Percent(shown)) << "write " << i << (up ? " up" : " down");
    }
}

// The bonus reward keeps what the frozen marker shows and leads on a second later, once,
// whatever else is pressed in that second.
TEST_F(UnlockPanel, TheBonusKeepsTheMarkerAndLeadsOnOnce) {
    ReadyAd();
    Open();
    RunFill();
    Run(0.2f);
    ASSERT_TRUE(ButtonOf(u->unlockButton)->Press());
    const float marker = u->RenderValue();
    Run(0.3f);
    EXPECT_EQ(u->RenderValue(), marker);
    EarnReward();
    EarnReward();
    EXPECT_FLOAT_EQ(Render(), marker);
    EXPECT_EQ(Fill(), marker);
    Press(unlock.root, "SkipButton");
    Run(1.5f);
    EXPECT_EQ(Count("LevelComplete"), 1);
}

// A bonus ad closed without its reward leaves the fill's progress; the skip leads on.
TEST_F(UnlockPanel, AClosedBonusAdKeepsTheFill) {
    ReadyAd();
    Open();
    RunFill();
    const float filled = Render();
    Run(0.2f);
    ButtonOf(u->unlockButton)->Press();
    CloseAd();
    EXPECT_TRUE(Press(unlock.root, "SkipButton"));
    EXPECT_FLOAT_EQ(Render(), filled);
    EXPECT_EQ(Count("LevelComplete"), 1);
}

struct TargetCase {
    int stored;     // "UnlockHandIndex"
    int shapeIndex;  // -1: nothing left, the panel is passed over
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << "UnlockHandIndex " << c.stored; }

class Targets : public UnlockPanel, public ::testing::WithParamInterface<TargetCase> {};

// The stored target, of any sign, names a hand or (5) nothing left: then the level completes
// at once.
TEST_P(Targets, TheStoredTargetPicksTheHand) {
    PrefKeys::Set(PrefKeys::UnlockHandIndexInShapeUnlock, GetParam().stored);
    Open();
    if (GetParam().shapeIndex < 0) {
        EXPECT_EQ(Count("LevelComplete"), 1);
        return;
    }
    EXPECT_EQ(Count("LevelComplete"), 0);
    EXPECT_EQ(u->ShapeIndex(), GetParam().shapeIndex);
    EXPECT_EQ(u->renderImage->sprite, u->shapesHand[static_cast<std::size_t>(GetParam().shapeIndex)]);
    EXPECT_EQ(u->shapeImage->sprite, u->shapesHandBorder[static_cast<std::size_t>(GetParam().shapeIndex)]);
}

INSTANTIATE_TEST_SUITE_P(Stored, Targets,
                         ::testing::Values(TargetCase{6, 0}, TargetCase{0, 0}, TargetCase{3, 3}, TargetCase{4, 4},
                                           TargetCase{5, -1}, TargetCase{11, -1}, TargetCase{-1, -1},
                                           TargetCase{-2, 4}, TargetCase{-2147483647 - 1, 4}));

// A full picture offers the hand; its reward unlocks that hand in the store, restarts the
// progress and leads on a second later, once.
TEST_F(UnlockPanel, TheClaimUnlocksTheHandAndLeadsOnOnce) {
    ReadyAd();
    PrefKeys::Set(PrefKeys::Render, -0.005f);
    PrefKeys::Set(PrefKeys::UnlockHandIndexInShapeUnlock, 2);  // hand 3
    PrefKeys::Set(PrefKeys::Hands, "010000");
    Open();
    ASSERT_TRUE(u->ui_ClaimPanel.ActiveSelf());
    EXPECT_TRUE(u->Image3D.Child(2).ActiveSelf());
    GameConstants::revive = true;
    ASSERT_TRUE(Press(unlock.root, "ClaimButton"));
    EXPECT_FALSE(GameConstants::revive);
    EarnReward();
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Hands), "010300");
    EXPECT_EQ(Render(), 1.0f);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::CanShowTutorial), 0);
    EarnReward();
    Press(unlock.root, "ClaimSkip");
    EXPECT_EQ(Count("LevelComplete"), 0);
    Run(1.2f);
    EXPECT_EQ(Count("LevelComplete"), 1);
    // The next target is a hand still locked.
    const int next = PrefKeys::Get(PrefKeys::UnlockHandIndexInStore) + 1;
    EXPECT_TRUE(next == 2 || next == 4 || next == 5) << next;
}

// Leaving a full picture unclaimed starts that hand's progress again from 0 %.
TEST_F(UnlockPanel, SkippingTheClaimRestartsTheHand) {
    PrefKeys::Set(PrefKeys::Render, -0.005f);
    Open();
    ASSERT_TRUE(u->ui_ClaimPanel.ActiveSelf());
    ASSERT_TRUE(Press(unlock.root, "ClaimSkip"));
    EXPECT_EQ(Render(), 1.0f);
    EXPECT_EQ(Count("LevelComplete"), 1);
    Press(unlock.root, "ClaimSkip");
    EXPECT_EQ(Count("LevelComplete"), 1);
}

// The win multiplier's hand-over opens this panel and its fill.
TEST_F(UnlockPanel, TheWinMultiplierHandsOverToTheFill) {
    win.root.SetActive(true);
    Run(0.2f);
    Press(win.root, "NoThanksButton");
    Run(2.1f);
    EXPECT_TRUE(unlock.root.ActiveSelf());
    EXPECT_FALSE(win.root.ActiveSelf());
    Run(0.3f);
    EXPECT_LT(Fill(), 1.0f);
}

}  // namespace
}  // namespace meta

namespace meta {
namespace {

struct RenderCase {
    const char* name;
    float stored;
    const char* firstText;  // nullptr: the claim panel opens at once
};
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class StoredRender : public UnlockPanel, public ::testing::WithParamInterface<RenderCase> {};

// A saved progress outside its range is taken into it where it is used: above 1 or not a
// number is no progress, far below 0 is a complete hand (claimed once, then restarted).
TEST_P(StoredRender, IsTakenIntoItsRange) {
    NoAd();
    PrefKeys::Set(PrefKeys::Render, GetParam().stored);
    Open();
    if (!GetParam().firstText) {
        EXPECT_TRUE(u->ui_ClaimPanel.ActiveSelf());
        Press(unlock.root, "ClaimSkip");
        EXPECT_EQ(Render(), 1.0f);
        return;
    }
    EXPECT_FALSE(u->ui_ClaimPanel.ActiveSelf());
    EXPECT_EQ(Percent(), GetParam().firstText);
    EXPECT_EQ(RunFill().size(), 27u);
    EXPECT_NEAR(Render(), 0.595f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredRender,
    ::testing::Values(RenderCase{"NotANumber", std::nanf(""), "0%"}, RenderCase{"AboveOne", 5.0f, "0%"},
                      RenderCase{"Infinite", INFINITY, "0%"}, RenderCase{"FarBelowZero", -3.0f, nullptr},
                      RenderCase{"MinusInfinite", -INFINITY, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace meta

namespace meta {
namespace {

// The bonus completes a hand only when the marker is stopped on an empty cover; stopped
// anywhere else it keeps the share and leads on.
TEST_F(UnlockPanel, TheBonusCompletesAHandOnlyAtTheBottom) {
    for (bool atBottom : {true, false}) {
        SCOPED_TRACE(atBottom ? "stopped at the bottom" : "stopped above it");
        ReadyAd();
        calls.clear();
        PrefKeys::Set(PrefKeys::Render, 0.5f);
        unlock.root.SetActive(false);
        Open();
        RunFill();
        ASSERT_GT(Render(), 0.0f);
        ASSERT_LT(Render(), 0.19f);
        if (atBottom) RunUntil([&] { return Fill() == 0.0f; }, 3, 0.005f);
        else Run(0.1f, 0.005f);
        ASSERT_EQ(Fill() == 0.0f, atBottom);
        ASSERT_TRUE(ButtonOf(u->unlockButton)->Press());
        EarnReward();
        CloseAd();  // the ad leaves the screen after its reward, ready for the next offer
        EXPECT_EQ(u->ui_ClaimPanel.ActiveSelf(), atBottom);
        Run(1.2f);
        EXPECT_EQ(Count("LevelComplete"), atBottom ? 0 : 1);
    }
}

}  // namespace
}  // namespace meta
