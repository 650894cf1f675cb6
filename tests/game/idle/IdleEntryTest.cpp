// Opening the idle area: the saved prices, the guide arrow, the exit button and the way out.
#include <climits>

#include "tests/game/idle/IdleArea.h"

namespace idle_test {
namespace {

// The expected prices are read from the designs the scene is built from, in the same order, so
// element k belongs to Item(k) and a changed design price needs no edit in the tests that compare
// with this list.
std::vector<int> ScenePrices() {
    std::vector<int> prices;
    for (const auto& design : content::IdleItemDesigns()) prices.push_back(design.price);
    return prices;
}

// The exact count matters to the saved-list test below, whose cases hold eight flags each and are
// indexed by item. The split between cash and ad items is only held to a minimum of two each.
TEST_F(IdleArea, TheSceneHasEightDecorationsSomeForCashAndSomeForAnAd) {
    Visit();
    ASSERT_EQ(ItemCount(), 8);
    int withAd = 0;
    for (int k = 0; k < ItemCount(); ++k) withAd += Item(k)->withAd ? 1 : 0;
    EXPECT_GE(withAd, 2);
    EXPECT_GE(ItemCount() - withAd, 2);
}

TEST_F(IdleArea, AFirstVisitFillsTheSavedListWithTheFullPricesInSceneOrder) {
    ASSERT_TRUE(Profile().UnlockedItems.empty());
    Visit();
    EXPECT_EQ(Profile().UnlockedItems, ScenePrices());
    for (int k = 0; k < ItemCount(); ++k) {
        SCOPED_TRACE(Item(k)->gameObject().Name());
        EXPECT_FALSE(DecorationShown(k));
        EXPECT_TRUE(Item(k)->objBefore.ActiveSelf());
        EXPECT_TRUE(PadShown(k));
        EXPECT_TRUE(ColliderOn(k));
        EXPECT_FLOAT_EQ(Fill(k), 0);
        // The ad badge and the price text exclude each other: an ad item shows the badge, a cash
        // item the text. The text is still filled in on an ad item, as the next check but one
        // shows.
        EXPECT_EQ(Item(k)->adBtn.ActiveSelf(), Item(k)->withAd);
        EXPECT_EQ(Item(k)->priceText->gameObject().ActiveSelf(), !Item(k)->withAd);
        EXPECT_EQ(Item(k)->priceText->text, std::to_string(Item(k)->totalPrice));
    }
    EXPECT_EQ(Manager()->coinsText->text, "100");
}

// Later visits show each item with its saved price; a list that does not match the scene's
// items keeps its stored values: a short one grows by the new items' full prices, entries
// past the items stay as they were, and a negative price reads as paid.
TEST_F(IdleArea, ASavedListOfAnyLengthIsReadSafelyAndKeptAsStored) {
    // Traced for "shorter": {0, 30} makes item 0 paid and leaves item 1 with 30 to pay, then the
    // full prices of items 2 to 7 are appended. In "longer" the 7 and -9 at indexes 8 and 9 have
    // no item and must survive. In "negative" the items open, but -5 and INT_MIN are kept and not
    // turned into 0.
    struct Case {
        std::string name;
        std::vector<int> stored;
        std::vector<bool> unlocked;  // per item
        std::vector<int> after;      // the list once the scene has started
    };
    std::vector<int> full = ScenePrices();
    std::vector<int> longer = {0, 40, 120, 150, 200, 250, 300, 400, 7, -9};
    const Case cases[] = {
        {"shorter", {0, 30}, {true, false, false, false, false, false, false, false},
         {0, 30, full[2], full[3], full[4], full[5], full[6], full[7]}},
        {"longer", longer, {true, false, false, false, false, false, false, false}, longer},
        {"negative", {-5, INT_MIN, 80, 120, 150, 200, 250, 300},
         {true, true, false, false, false, false, false, false}, {-5, INT_MIN, 80, 120, 150, 200, 250, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list has to be in place before the visit, since the items take their prices from it
        // when the scene starts.
        Profile().UnlockedItems = c.stored;
        Visit();
        EXPECT_EQ(Profile().UnlockedItems, c.after);
        for (int k = 0; k < ItemCount(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(Item(k)->gameObject().ActiveSelf());
            EXPECT_EQ(Item(k)->unlocked, c.unlocked[static_cast<std::size_t>(k)]);
            EXPECT_EQ(DecorationShown(k), c.unlocked[static_cast<std::size_t>(k)]);
            EXPECT_EQ(PadShown(k), !c.unlocked[static_cast<std::size_t>(k)]);
            EXPECT_EQ(Item(k)->itemPrice, c.after[static_cast<std::size_t>(k)]);
        }
        // A payment writes the items' prices back and leaves the rest alone.
        Profile().totalCash = 10;
        // Item 2 is locked in each case and costs more than the 10 cash, so the payment ends when
        // the cash does and exactly 10 comes off its price.
        PayOn(2);
        std::vector<int> expected = c.after;
        expected[2] -= 10;
        EXPECT_EQ(Profile().UnlockedItems, expected);
        // The contact ends only at a physics step, so frames must run after stepping off before
        // the next case replaces the list.
        StepOff();
        Frames(2);
    }
}

TEST_F(IdleArea, PartialPricesShowAsAPartlyFilledPad) {
    Profile().UnlockedItems = {25, 80, 120, 150, 200, 250, 300, 400};
    Visit();
    EXPECT_FLOAT_EQ(Fill(0), 0.5f) << "25 of 50 still to pay";
    EXPECT_EQ(Item(0)->priceText->text, "25");
    EXPECT_FALSE(Item(0)->unlocked);
}

// The character counts its starts; the guide arrow shows only on the first.
TEST_F(IdleArea, TheGuideArrowShowsOnlyOnTheFirstStart) {
    // The arrow shows when the stored count is below 1, so -3 still shows it. The count then rises
    // by one, except at INT_MAX, where it stays instead of overflowing.
    struct Case {
        int stored, after;
        bool shown;
    };
    for (Case c : {Case{0, 1, true}, Case{1, 2, false}, Case{7, 8, false}, Case{-3, -2, true},
                   Case{INT_MAX, INT_MAX, false}}) {
        SCOPED_TRACE(c.stored);
        Profile().Counter = c.stored;
        Visit();
        EXPECT_EQ(Profile().Counter, c.after);
        EXPECT_EQ(Walker()->arrowLine->gameObject().ActiveSelf(), c.shown);
    }
}

// The count lives in the profile and not in the scene, so it goes from 0 to 1 to 2 although the
// scene is built anew.
TEST_F(IdleArea, ASecondVisitHidesTheArrow) {
    Visit();
    EXPECT_TRUE(Walker()->arrowLine->gameObject().ActiveSelf());
    Visit();
    EXPECT_EQ(Profile().Counter, 2);
    EXPECT_FALSE(Walker()->arrowLine->gameObject().ActiveSelf());
}

TEST_F(IdleArea, TheArrowAimsAtTheFirstDecorationThenAtTheWayOut) {
    Visit();
    Frames(1);
    EXPECT_EQ(Walker()->EndPoint(), Item(0)->gameObject());
    eng::LineRenderer* line = Walker()->arrowLine.Get();
    // Point 0 of the line is the target and point 1 the character, both lifted half a unit above
    // their positions.
    EXPECT_EQ(line->GetPosition(0), (Item(0)->gameObject().Position() + eng::Vec3{0, 0.5f, 0}));
    EXPECT_EQ(line->GetPosition(1), (Character().Position() + eng::Vec3{0, 0.5f, 0}));
    // With no cash, standing on the pad buys nothing, so the change of target comes from the
    // contact alone.
    Profile().totalCash = 0;
    StandOn(3);
    Frames(2);
    EXPECT_EQ(Walker()->EndPoint(), Manager()->gameObject()) << "standing on a pad aims at the exit";
}

TEST_F(IdleArea, TheExitButtonShowsFiveSecondsAfterOpening) {
    Visit();
    ASSERT_TRUE(Manager()->exitBtn);
    EXPECT_FALSE(Manager()->exitBtn.ActiveSelf());
    // Visit has already run two frames, so this check falls at about 4.93 seconds and the next at
    // about 5.08, one on either side of the limit.
    RunFor(4.9f);
    EXPECT_FALSE(Manager()->exitBtn.ActiveSelf());
    RunFor(0.15f);
    EXPECT_TRUE(Manager()->exitBtn.ActiveSelf());
}

TEST_F(IdleArea, TheRestartLoaderIsPreloadedAndBuiltOnlyOnLeaving) {
    Visit();
    RunFor(1);
    EXPECT_EQ(loaderBuilds, 0);
    // The load waits at 0.9 without building its scene; the press further down lets it finish
    // within one frame.
    EXPECT_FLOAT_EQ(Manager()->LoadOperation().Progress(), 0.9f);
    RunFor(5);
    auto* button = Manager()->exitBtn.GetComponent<eng::Button>();
    ASSERT_TRUE(button->Press());
    Frames(1);
    EXPECT_EQ(loaderBuilds, 1);
    EXPECT_EQ(world.Scenes().ActiveSceneBuildIndex(), IdleManager::kRestartLoaderScene);
}

// A tap takes two frames of input: the touch begins in the first, and after the reset the hook
// reports its end at the last position. The first tap comes long before the five seconds are up
// and must not be remembered once the button shows.
TEST_F(IdleArea, ATapOnTheExitButtonLeaves) {
    Visit();
    const eng::Vec2 button{445, 905};  // its place on the 540 x 960 screen
    finger = button;
    Frames(1);
    finger.reset();
    Frames(2);
    EXPECT_EQ(loaderBuilds, 0) << "the button is hidden for the first five seconds";
    RunFor(5);
    finger = button;
    Frames(1);
    finger.reset();
    Frames(2);
    EXPECT_EQ(loaderBuilds, 1);
}

// From level metaAdAfterLevel + 1 on, leaving asks the ad manager for an interstitial (which
// holds the app-open ad back, shown or not); the exit zone and the button both leave.
TEST_F(IdleArea, LeavingShowsAnInterstitialFromTheLevelAfterTheThreshold) {
    // An ad is due when the level is greater than the threshold: 3 against 3 gives none, 4 against
    // 3 does. With both at INT_MAX, adding one to the threshold would overflow, and no ad is
    // expected. The case that walks and presses must still leave only once.
    struct Case {
        int level, threshold;
        bool walk, press;
        bool ad;
    };
    const Case cases[] = {
        {3, 3, true, false, false},          {4, 3, true, false, true},  {4, 3, false, true, true},
        {4, 3, true, true, true},            {1, 0, true, false, true},  {1, -4, false, true, true},
        {INT_MAX, INT_MAX, true, false, false}, {2, 5, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " threshold " << c.threshold);
        // The loader count runs on through the cases, so each one compares with its own starting
        // value.
        const int builds = loaderBuilds;
        Profile().currentLevel = c.level;
        Profile().metaAdAfterLevel = c.threshold;
        Visit();
        RunFor(5.1f);
        // Raised after the wait and just before leaving, so a cleared flag afterwards can only
        // come from the leaving itself.
        GameConstants::canShowAppOpen = true;
        if (c.walk) Character().SetPosition(Manager()->gameObject().Position());
        if (c.press) Manager()->exitBtn.GetComponent<eng::Button>()->Press();
        Frames(3);
        EXPECT_EQ(!GameConstants::canShowAppOpen, c.ad);
        EXPECT_EQ(loaderBuilds, builds + 1);
        EXPECT_EQ(world.Scenes().ActiveSceneBuildIndex(), IdleManager::kRestartLoaderScene);
    }
}

TEST_F(IdleArea, TheCashTextUsesTheShortForm) {
    // Shortening starts at 999 and cuts digits off without rounding: 999 is 0.999 thousand and
    // reads 0.9k, and 123456 reads 123.4k. A whole number of thousands has no decimal, and a
    // negative amount is written in full.
    struct Case {
        int cash;
        const char* text;
    };
    for (Case c : {Case{0, "0"}, Case{998, "998"}, Case{999, "0.9k"}, Case{1000, "1k"}, Case{1500, "1.5k"},
                   Case{123456, "123.4k"}, Case{1000000, "1M"}, Case{-5, "-5"}, Case{INT_MAX, "2.1B"}}) {
        EXPECT_EQ(IdleManager::ScoreShow(c.cash), c.text) << c.cash;
    }
    Profile().totalCash = 2500;
    Visit();
    EXPECT_EQ(Manager()->coinsText->text, "2.5k");
}

}  // namespace
}  // namespace idle_test
