// The eating finish at the end line: the character eats the stack from the tail, paying each
// part its price times 10, 11, 12..., chews three times and opens the reaction popup; with an
// empty stack the stations show they got nothing. Also the better-shape offer at "LevelEnd"
// and the character's reactions.
#include "tests/game/finish/FinishScene.h"

#include <algorithm>
#include <ostream>

#include "content/prefabs/FinishStationPrefabs.h"
#include "engine/components/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace finish {
namespace {

// Drives the player over the end line and follows the finish through to the reaction popup, along
// with the offer at the level's end and the two reactions. Most tests build the stack and the line
// in the template, load, wait for finishlineCrossed and then check at set times, so the delays in
// RunFor are part of what is tested. The popup counters reactPanels and popupPanels mark where a
// sequence ends. The parameterised suites repeat one scene with a different stage name, offer
// setting or reaction.
class Eating : public FinishScene {
protected:
    eng::GameObject Line() const { return snake->m_Face.Child(0); }
    eng::GameObject Layout() const { return levelData->layoutGroup; }
    bool Started() const { return snake->finishlineCrossed; }
    // Changes the template, so it has to be called before the level is loaded from it.
    void RenameStage(const std::string& name) {
        levelTemplate.Walk([&](eng::GameObject o) {
            if (o.Name() == "FinishStage") o.SetName(name);
        });
    }
    // Reads the active objects of the shared pool, so the scene must be loaded first. The texts
    // are sorted because pool order says nothing about the order of payment.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (eng::GameObject p : ObjectPool::SharedInstance->pooledObjects)
            if (p.ActiveSelf()) out.push_back(p.Child(0).GetComponent<eng::Text>()->text);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Eating, ThreePartsArePaidTenElevenAndTwelveTimesFromTheTail) {
    PlaceStartingStack(2);
    Track().EndLine(16);
    LoadAndStart();
    // Set after loading, once the parts exist. Index 0 is the head at 1 and the tail costs 3.
    SetPrices({1, 2, 3});
    const int cash = SnakeController::m_cash;
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(snake->m_cashText.gameObject().Parent().ActiveSelf()) << "the cash label goes";
    EXPECT_TRUE(Character().Child(2).ActiveSelf()) << "the finish camera target shows";
    RunFor(0.5f);
    // The tail is paid first: 3 x 10 + 2 x 11 + 1 x 12 = 64.
    EXPECT_EQ(SnakeController::m_cash, cash + 3 * 10 + 2 * 11 + 1 * 12);
    // The popups show the price before multiplying, so the tail reads +$3 although it paid 30.
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"+$1", "+$2", "+$3"})) << "plain prices";
    ASSERT_EQ(Layout().ChildCount(), 3);
    const auto& colours = snake->blockColors;
    const int n = static_cast<int>(colours.size());
    // k counts parts in the order eaten and i is the same part's place in the stack: k = 0 is i =
    // 2.
    for (int k = 0; k < 3; ++k) {
        eng::GameObject block = Layout().Child(k);
        const int i = 2 - k;  // the tail is eaten first
        EXPECT_EQ(Text3DOf(block.Child(0)), std::to_string(10 + k) + "x");
        // The remainder is taken by n - 1, so the last colour is never picked. With five colours,
        // i = 2 gives 3 % 4 = 3 and i = 0 gives 1.
        EXPECT_EQ(block.GetComponent<eng::MeshRenderer>()->material(), colours[static_cast<std::size_t>((i + 1) % (n - 1))]);
    }
    // Payment is over well before the parts arrive, so they get until 1.2 seconds after the start
    // to reach the mouth.
    RunFor(0.7f);
    for (eng::GameObject p : snake->BodyParts)
        EXPECT_LT(eng::Distance(p.Position(), snake->mouth.Position()), 0.01f) << "in the mouth";
}

TEST_F(Eating, AfterEatingTheCameraTurnsToTheCharacterWhoChewsThreeTimes) {
    PlaceStartingStack(1);
    Track().EndLine(16);
    // Set before loading; the text on the line is expected to show this number.
    GameConstants::Instance().currentLevel = 7;
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    // The line showing marks the end of eating, and the camera checks below are made at that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return Line().ActiveSelf(); }, 2));
    EXPECT_EQ(Text3DOf(Line()), "Level 7  Completed  ");
    EXPECT_EQ(Follow()->targets[0], snake->camTarget);
    EXPECT_EQ(Follow()->targets[1], snake->camTarget);
    EXPECT_FLOAT_EQ(Follow()->minDistance, 50);
    EXPECT_EQ(Follow()->generalOffset, (eng::Vec3{0, 10, -10}));
    EXPECT_TRUE(Follow()->followTargetsCenter);
    for (eng::GameObject p : snake->BodyParts) EXPECT_FALSE(p.ActiveSelf());
    // Three chews: the mouth opens fully and closes again three times.
    int opened = 0;
    // Remembers that the mouth has been fully open, so a chew counts once however many steps it
    // stays there. Only a fully closed mouth arms the counter again.
    bool open = false;
    ASSERT_TRUE(RunUntil([&] {
        const float w = MouthWeight();
        if (!open && w >= 100) ++opened, open = true;
        if (open && w <= 0) open = false;
        return reactPanels > 0;
    }, 6));
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(Line().ActiveSelf());
    EXPECT_FLOAT_EQ(MouthWeight(), 0);
    // Dragging was off from the moment the line was crossed and must be back once the popup is
    // open.
    EXPECT_TRUE(Dragging());
    EXPECT_EQ(reactPanels, 1);
}

TEST_F(Eating, ASecondEndLineDoesNothing) {
    PlaceStartingStack(1);
    Track().EndLine(16);
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    // This call comes while the first finish is still running; the one below comes after the parts
    // have been paid.
    snake->CompleteLevel();
    RunFor(0.5f);
    // Read after half a second, when both parts have had time to be paid, so a later payment would
    // show as a difference.
    const int cash = SnakeController::m_cash;
    snake->CompleteLevel();
    ASSERT_TRUE(RunUntil([&] { return reactPanels > 0; }, 8));
    // Runs on past the popup, so that a second one arriving late would still be counted.
    RunFor(3);
    EXPECT_EQ(reactPanels, 1);
    EXPECT_EQ(SnakeController::m_cash, cash) << "eaten and paid once";
}

TEST_F(Eating, APackedPartLosesItsBoxBeforeItIsEaten) {
    // Lies just ahead of the start, so the player has already picked it up when PackedPart looks
    // for it.
    Track().PackedCone({0, 0, 0.2f});
    Track().EndLine(16);
    LoadAndStart();
    eng::GameObject packed = PackedPart();
    ASSERT_TRUE(packed);
    eng::GameObject box = packed.Child(content::kBoxChild);
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    // The tail goes first; when the packed part's turn comes, its box comes off first.
    ASSERT_TRUE(RunUntil([&] { return !box.Parent(); }, 1));
    EXPECT_TRUE(AnimatorOf(box)->Enabled());
    const eng::Vec3 waiting = packed.Position();
    // The part must stay put for 0.25 seconds and have moved by 0.4, which brackets its wait for
    // the box.
    RunFor(0.25f);
    EXPECT_EQ(packed.Position(), waiting) << "the part waits for its box";
    RunFor(0.15f);
    EXPECT_NE(packed.Position(), waiting);
    EXPECT_TRUE(world.Tweens().IsTweening(box)) << "thrown off to the side";
    RunFor(1.6f);
    // The handle turns false when its object is destroyed, about two seconds after the box came
    // off.
    EXPECT_FALSE(box) << "boxes go when eating is done";
}

struct CharacterCase {
    const char* stage;
    int blendShape;
    // The mouth's weight as soon as the line is crossed: 0 is shut and 100 is fully open.
    float mouthWhileEating;
};
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.stage; }

class Characters : public Eating, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(Characters, OpenTheirMouthTheirOwnWay) {
    RenameStage(GetParam().stage);
    Track().EndLine(16);
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    EXPECT_EQ(snake->blendShapeIndex, GetParam().blendShape);
    EXPECT_FLOAT_EQ(MouthWeight(), GetParam().mouthWhileEating);
}

// The stage name alone selects the behaviour. The plain stage starts with its mouth shut, the
// Poppy stage opens the same shape 0, and the Squid stage opens shape 2.
INSTANTIATE_TEST_SUITE_P(Kinds, Characters,
                         ::testing::Values(CharacterCase{"FinishStage", 0, 0}, CharacterCase{"FinishStage_Poppy", 0, 100},
                                           CharacterCase{"FinishStage_Squid", 2, 100}),
                         [](const auto& p) { return std::string(p.param.stage); });

// The stack was handed over at the first station: the end line finds nothing to eat.
TEST_F(Eating, WithAnEmptyStackTheHungryStationsSayNoAndNothingIsChewed) {
    content::BuildFinishStation(world, levelTemplate, {0, 0, 12});
    content::BuildFinishStation(world, levelTemplate, {0, 0, 16}, -1);
    Track().EndLine(24);
    LoadAndStart();
    const std::vector<eng::GameObject> stations = AllInLevel("FinishStation");
    ASSERT_TRUE(RunUntil([&] { return Started(); }, 3));
    ASSERT_EQ(StackSize(), 0);
    float widest = 0;
    // -1 means not seen yet, so each time is written once, at the first step where the line shows
    // or hides.
    float shownAt = -1, hiddenAt = -1;
    const double start = world.GetTime().time;
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the largest weight of the whole run, so even a brief opening of the mouth would be
        // caught.
        widest = std::max(widest, MouthWeight());
        const float t = static_cast<float>(world.GetTime().time - start);
        if (shownAt < 0 && Line().ActiveSelf()) shownAt = t;
        if (shownAt >= 0 && hiddenAt < 0 && !Line().ActiveSelf()) hiddenAt = t;
        return reactPanels > 0;
    }, 8));
    EXPECT_FALSE(AnimatorOf(stations[0].FindChild("Character"))->GetBool("NoDonut")) << "it got the part";
    EXPECT_TRUE(AnimatorOf(stations[1].FindChild("Character"))->GetBool("NoDonut"));
    EXPECT_FLOAT_EQ(widest, 0) << "never chews";
    // One station went hungry, so the line shows after 1 + 0.2 x 1 = 1.2 seconds. The tolerance
    // covers the size of a time step.
    EXPECT_NEAR(shownAt, 1.2f, 0.05f) << "a second, then 0.2 s per hungry station";
    EXPECT_NEAR(hiddenAt - shownAt, 3.0f, 0.05f);
    EXPECT_TRUE(Dragging());
    // Only the hungry station is on the list, which agrees with the single 0.2 seconds in the
    // delay.
    EXPECT_TRUE(snake->DonutTargets.size() == 1u);
}

// --- The better-shape offer ----------------------------------------------------------------------

struct OfferCase {
    const char* name;
    bool adReady;
    int level;
    bool offered;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class BetterShapeOffer : public FinishScene, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BetterShapeOffer, ComesFromTheRemoteLevelOnWithAReadyAd) {
    const OfferCase& c = GetParam();
    GameConstants::isAdmobRewardedAdReady = c.adReady;
    GameConstants::Instance().currentLevel = c.level;
    content::BuildLevelEnd(world, levelTemplate, {0, 0, 14});
    LoadAndStart();
    // The scene's start reads the threshold from the remote configuration; the case sets its
    // own after that.
    GameConstants::Instance().midAdAfterLevel = 3;
    // The tag is cleared whether or not an offer is made, so this wait also works for the refused
    // cases.
    ASSERT_TRUE(RunUntil([&] { return AllInLevel("LevelEnd")[0].Tag() == "Untagged"; }, 3));
    EXPECT_EQ(popupPanels, c.offered ? 1 : 0);
    // The player stands still exactly when the offer is open.
    EXPECT_EQ(GameConstants::IsPlayerMoving, !c.offered);
    if (c.offered) {
        // Starts from a speed other than 20, so the check proves that the call itself sets it.
        movement->playerSpeed = 5;
        snake->ReachFinishLine();
        EXPECT_FLOAT_EQ(movement->playerSpeed, 20) << "the player slows for the offer";
    }
}

// The threshold of 3 is inclusive: level 2 gets no offer, level 3 does. NoAd uses level 5, past
// the threshold, so only the missing ad can be what stops it.
INSTANTIATE_TEST_SUITE_P(Cases, BetterShapeOffer,
                         ::testing::Values(OfferCase{"NoAd", false, 5, false}, OfferCase{"BelowTheLevel", true, 2, false},
                                           OfferCase{"AtTheLevel", true, 3, true}, OfferCase{"AboveTheLevel", true, 9, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Reactions -------------------------------------------------------------------------------------

struct ReactionCase {
    // Also the name of the animator's bool that the reaction must set, so it can't be changed
    // freely.
    const char* name;
    void (*react)(SnakeController&);  // a plain function: gcc -O1 with the sanitizers misreads member pointers here
    // Index of the particle system among the children of Body().
    int particleChild;
};
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

class Reactions : public FinishScene, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reactions, PlayAndOpenTheWinMultiplierFiveSecondsLater) {
    // Only loads the scene; the reaction is called directly, without a run to the end line.
    Load();
    GetParam().react(*snake);
    EXPECT_TRUE(AnimatorOf(Body())->GetBool(GetParam().name));
    EXPECT_TRUE(Body().Child(GetParam().particleChild).GetComponent<eng::ParticleSystem>()->isPlaying());
    // Checks at 4.9 and 5.1 seconds bracket the five-second delay from both sides.
    RunFor(4.9f);
    EXPECT_FALSE(gm->ui_winMultiplier.ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(gm->ui_winMultiplier.ActiveSelf());
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// ReactionCase.
INSTANTIATE_TEST_SUITE_P(Both, Reactions,
                         ::testing::Values(ReactionCase{"Dance", [](SnakeController& s) { s.Dance(); }, 3},
                                           ReactionCase{"Happy", [](SnakeController& s) { s.Happy(); }, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace finish
