// Paying for a decoration on its pad, with cash or with a rewarded ad.
#include "tests/game/idle/IdleArea.h"

namespace idle_test {
namespace {

constexpr int kBench = 0;    // cash, 50
constexpr int kTree = 1;     // ad, 80
constexpr int kKiosk = 3;    // cash, 150

// The price drains by a fifth of what can be paid while that is 10 or more, then by 1, one
// step a frame after the first half second; it stops when the price or the cash is used up.
TEST_F(IdleArea, StandingOnAPadDrainsTheCashIntoThePriceStepByStep) {
    struct Case {
        std::string name;
        int item, cash, price;  // price: what is still to pay when the visit starts
        std::vector<int> steps;
        int priceAfter;
    };
    std::vector<int> ones9(9, 1), ones8(8, 1);
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"100 from 100", kKiosk, 100, 100, join({20, 16, 12, 10, 8, 6, 5, 4, 3, 3, 2, 2}, ones9), 0},
        {"30 of 100", kKiosk, 30, 100, join({6, 4, 4, 3, 2, 2}, ones9), 70},
        {"a whole cheap item", kBench, 100, 50, join({10, 8, 6, 5, 4, 3, 2, 2, 2}, ones8), 0},
        {"no cash", kBench, 0, 50, {}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> stored = Profile().UnlockedItems;
        if (stored.empty()) stored = {50, 80, 120, 150, 200, 250, 300, 400};
        stored[static_cast<std::size_t>(c.item)] = c.price;
        Profile().UnlockedItems = stored;
        Profile().totalCash = c.cash;
        Visit();
        EXPECT_EQ(CashSteps(c.item), c.steps);
        EXPECT_EQ(Item(c.item)->itemPrice, c.priceAfter);
        EXPECT_EQ(Profile().UnlockedItems[static_cast<std::size_t>(c.item)], c.priceAfter) << "saved";
        EXPECT_EQ(Item(c.item)->unlocked, c.priceAfter == 0);
        EXPECT_EQ(DecorationShown(c.item), c.priceAfter == 0);
        EXPECT_EQ(PadShown(c.item), c.priceAfter != 0);
        EXPECT_EQ(Manager()->coinsText->text, IdleManager::ScoreShow(Profile().totalCash));
        StepOff();
        Frames(2);
    }
}

TEST_F(IdleArea, AnUnlockedDecorationPopsUpToItsOwnSize) {
    Visit();
    const eng::Vec3 own = Item(kBench)->objToUnlock.LocalScale();
    PayOn(kBench);
    ASSERT_TRUE(Item(kBench)->unlocked);
    EXPECT_FALSE(ColliderOn(kBench));
    EXPECT_FALSE(Item(kBench)->objBefore.ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(kBench), 1);
    EXPECT_FALSE(Item(kBench)->priceText->gameObject().ActiveSelf());
    EXPECT_EQ(Item(kBench)->objToUnlock.LocalScale(), own);
    EXPECT_EQ(Profile().totalCash, 50);

    // A second pop-up while the first is still growing ends at the same size.
    Item(kBench)->ActivateObject();
    RunFor(0.2f);
    Item(kBench)->ActivateObject();
    RunFor(0.7f);
    EXPECT_EQ(Item(kBench)->objToUnlock.LocalScale(), own);
}

// Stepping off keeps what a cash item was paid, across visits; stepping on again goes on.
TEST_F(IdleArea, ACashItemKeepsItsProgressAcrossVisits) {
    Visit();
    StandOn(kKiosk);
    // Three steps of the 100 cash: 20, 16, 12.
    for (int i = 0; i < 120 && Profile().totalCash > 52; ++i) Frames(1);
    StepOff();
    Frames(3);
    EXPECT_EQ(Item(kKiosk)->itemPrice, 102);
    EXPECT_EQ(Profile().totalCash, 52);
    EXPECT_EQ(Profile().UnlockedItems[kKiosk], 102) << "saved when the payment stops";
    EXPECT_FALSE(Item(kKiosk)->unlocking);

    Visit();
    EXPECT_EQ(Item(kKiosk)->itemPrice, 102);
    EXPECT_NEAR(Fill(kKiosk), 1 - 102.0f / 150, 1e-6f);
    Profile().totalCash = 500;
    PayOn(kKiosk);
    EXPECT_TRUE(Item(kKiosk)->unlocked);
    EXPECT_EQ(Profile().totalCash, 398);

    Visit();
    EXPECT_TRUE(Item(kKiosk)->unlocked) << "an unlocked item stays unlocked";
    EXPECT_FALSE(PadShown(kKiosk));
    EXPECT_EQ(Profile().totalCash, 398);
}

// Stepping off and on again before the first step restarts the payment: one drain at a time.
TEST_F(IdleArea, SteppingOnAgainRestartsThePayment) {
    Visit();
    StandOn(kBench);
    RunFor(0.3f);
    StepOff();
    Frames(2);
    StandOn(kBench);
    RunFor(0.45f);
    EXPECT_EQ(Profile().totalCash, 100) << "the new payment waits its own half second";
    for (int i = 0; i < 30 && Profile().totalCash == 100; ++i) Frames(1);
    EXPECT_EQ(Profile().totalCash, 90);
    Frames(2);
    EXPECT_EQ(Profile().totalCash, 100 - 10 - 8 - 6) << "one step a frame, not two";
}

TEST_F(IdleArea, AnAdItemFillsWithoutCashAndStartsAgainWhenLeft) {
    Visit();
    StandOn(kTree);
    RunFor(0.6f);
    EXPECT_LT(Item(kTree)->itemPrice, 80);
    EXPECT_GT(Fill(kTree), 0);
    EXPECT_EQ(Profile().totalCash, 100) << "an ad item costs no cash";
    StepOff();
    Frames(2);
    EXPECT_EQ(Item(kTree)->itemPrice, 80);
    EXPECT_FLOAT_EQ(Fill(kTree), 0);
    EXPECT_EQ(Profile().UnlockedItems[kTree], 80);
}

// When the fill runs out the ad item asks for a rewarded ad; only the reward opens it. Its
// saved price is 0 either way, so a closed ad still lets it open on the next visit.
TEST_F(IdleArea, AFullAdPadAsksForARewardedAd) {
    struct Case {
        std::string name;
        bool ready, rewarded;
        int shows;
        bool unlocked;
    };
    const Case cases[] = {
        {"rewarded", true, true, 1, true},
        {"closed early", true, false, 1, false},
        {"no ad ready", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content::ResetProcessState();
        int shows = 0;
        MaxAdsManager::SetRewardedBackend([&](std::string_view) { ++shows; });
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = c.ready;
        Profile().UnlockedItems = {};
        Profile().totalCash = 0;  // an ad item drains by 1 a step with no cash
        Visit();
        PayOn(kTree);
        EXPECT_EQ(shows, c.shows);
        if (c.rewarded) MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
        if (c.shows) MaxAdsManager::Instance()->OnRewardedAdHidden();
        Frames(2);
        EXPECT_EQ(Item(kTree)->unlocked, c.unlocked);
        EXPECT_EQ(DecorationShown(kTree), c.unlocked);
        EXPECT_EQ(Profile().UnlockedItems[kTree], 0);
        EXPECT_EQ(Profile().totalCash, 0);

        StepOff();
        Frames(2);
        Visit();
        EXPECT_TRUE(Item(kTree)->unlocked) << "opens on the next visit";
        MaxAdsManager::SetRewardedBackend(nullptr);
    }
}

}  // namespace
}  // namespace idle_test
