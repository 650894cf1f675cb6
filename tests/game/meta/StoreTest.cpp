// The store of hands, through its real panel: the opening, purchases with cash and with an
// ad, the saved "Hands", "ShapePrice" and price text, selection, bad saved values.
#include "tests/game/meta/MetaScene.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>

#include "engine/components/Animator.h"
#include "game/meta/HandSlots.h"

namespace meta {
namespace {

class StoreScreen : public MetaScene {
protected:
    Store* s = nullptr;

    StoreScreen() { s = store.store; }
    void Open() { store.root.SetActive(true); }
    eng::GameObject Card(int i) const { return Find(store.root, "Card" + std::to_string(i)); }
    std::string PriceText() const { return TextOf(Find(store.root, "Price")); }
    bool Owned(int i) const { return s->unlockedHands[static_cast<std::size_t>(i)] == i; }
    std::string Hands() const { return PrefKeys::Get(PrefKeys::Hands); }
    std::set<int> OwnedIn(const std::string& hands) const {
        std::set<int> owned;
        for (int i = 1; i < 6; ++i)
            if (HandSlots::Parse(hands)[static_cast<std::size_t>(i)] == i) owned.insert(i);
        return owned;
    }
    // The three looks of a card.
    enum class Look { Locked, Owned, Selected };
    Look LookOf(int i) const {
        eng::GameObject c = Card(i);
        const bool on = ButtonOf(c)->interactable, mark = c.Child(0).ActiveSelf(), lock = c.Child(2).ActiveSelf();
        if (!on && !mark && lock) return Look::Locked;
        if (on && !mark && !lock) return Look::Owned;
        if (!on && mark && !lock) return Look::Selected;
        ADD_FAILURE() << "card " << i << " has a mixed look";
        return Look::Locked;
    }
    void ExpectLooks(int selected) const {
        for (int i = 0; i < 6; ++i) {
            const Look want = i == selected ? Look::Selected : (i == 0 || Owned(i) ? Look::Owned : Look::Locked);
            EXPECT_EQ(LookOf(i), want) << "card " << i;
        }
    }
};

// A fresh profile opens on the default hand at the first price.
TEST_F(StoreScreen, AFreshProfileOpensOnTheDefaultHand) {
    Open();
    EXPECT_EQ(PriceText(), "2.5k");
    EXPECT_EQ(Hands(), "000000");
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Hand), 5);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::SelectedHand), 0);
    ExpectLooks(0);
    EXPECT_EQ(s->tempList, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(ButtonOf(s->CashButton)->interactable);  // 100 is not 2500
    EXPECT_FALSE(ButtonOf(s->FreeButton.Child(0))->interactable);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->ui_ShowHand3D.Child(i).ActiveSelf(), i == 0) << i;
    EXPECT_FALSE(s->ui_useNowPanel.ActiveSelf());
    EXPECT_FALSE(s->ui_tutorialPanel.ActiveSelf());
    EXPECT_EQ(Count("ChangeHand"), 1);
}

struct PriceCase {
    const char* name;
    std::optional<int> stored;  // "ShapePrice", absent when empty
    int price;
    const char* before;
    int after;
    const char* afterText;
};
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class CashPurchase : public StoreScreen, public ::testing::WithParamInterface<PriceCase> {};

// A cash purchase pays the price of the stored index (taken into 1 to 12), unlocks one locked
// hand, saves it, steps the price and restarts the shape-unlock progress.
TEST_P(CashPurchase, PaysUnlocksSavesAndStepsThePrice) {
    const PriceCase& c = GetParam();
    if (c.stored) PrefKeys::Set(PrefKeys::ShapePrice, *c.stored);
    PrefKeys::Set(PrefKeys::Render, 0.4f);
    GameConstants::Instance().totalCash = 100000;
    Open();
    EXPECT_EQ(PriceText(), c.before);
    ASSERT_TRUE(ButtonOf(s->CashButton)->interactable);
    ASSERT_TRUE(ButtonOf(s->CashButton)->Press());
    EXPECT_EQ(credits, std::vector<int>{-c.price});
    EXPECT_EQ(GameConstants::Instance().totalCash, 100000 - c.price);
    const int bought = s->IndexCount();
    EXPECT_GE(bought, 1);
    EXPECT_LE(bought, 5);
    EXPECT_EQ(OwnedIn(Hands()), std::set<int>{bought});
    EXPECT_TRUE(HandSlots::IsClean(Hands()));
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShapePrice), c.after);
    EXPECT_EQ(PriceText(), c.afterText);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Render), 1.0f);
    EXPECT_TRUE(s->ui_useNowPanel.ActiveSelf());
    EXPECT_FALSE(s->ui_Show3D.ActiveSelf());
    EXPECT_TRUE(s->ui_useHand3D.Child(bought).ActiveSelf());
    const int next = PrefKeys::Get(PrefKeys::UnlockHandIndexInStore) + 1;
    EXPECT_FALSE(Owned(next)) << next;
    EXPECT_EQ(Count("UpdateBoostButtonUI"), 1);
    EXPECT_EQ(Count("HideStoreTutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StoredPrice, CashPurchase,
    ::testing::Values(PriceCase{"Fresh", std::nullopt, 2500, "2.5k", 2, "5k"},
                      PriceCase{"Second", 2, 5000, "5k", 3, "7.5k"},
                      PriceCase{"Eleventh", 11, 30000, "30k", 12, "35k"},
                      PriceCase{"Top", 12, 35000, "35k", 12, "35k"},
                      PriceCase{"PastTheTop", 13, 35000, "35k", 12, "35k"},
                      PriceCase{"FarPastTheTop", 1000000, 35000, "35k", 12, "35k"},
                      PriceCase{"Zero", 0, 2500, "2.5k", 2, "5k"},
                      PriceCase{"Negative", -7, 2500, "2.5k", 2, "5k"}),
    [](const auto& p) { return std::string(p.param.name); });

// Five purchases in a row run the price up the table and own every hand; then the buy
// buttons go and the shape unlock has nothing left to aim at.
TEST_F(StoreScreen, FivePurchasesOwnEveryHand) {
    GameConstants::Instance().totalCash = 1000000;
    Open();
    const char* texts[] = {"5k", "7.5k", "10k", "12k", "15k"};
    for (const char* t : texts) {
        ASSERT_TRUE(ButtonOf(s->CashButton)->Press());
        EXPECT_EQ(PriceText(), t);
        ASSERT_TRUE(Press(store.root, "UseButton"));
    }
    EXPECT_EQ(Hands(), "012345");
    EXPECT_EQ(credits, (std::vector<int>{-2500, -5000, -7500, -10000, -12000}));
    EXPECT_FALSE(s->CashButton.ActiveSelf());
    EXPECT_FALSE(s->FreeButton.ActiveSelf());
    EXPECT_EQ(PrefKeys::Get(PrefKeys::UnlockHandIndexInStore), 5);
    s->UnlockWithCash(0);
    EXPECT_EQ(credits.size(), 5u);
}

// Short of the price the cash button is not interactable, and a press that still arrives
// only ends the tutorial.
TEST_F(StoreScreen, ShortOfThePriceNothingIsBought) {
    GameConstants::Instance().totalCash = 2499;
    Open();
    EXPECT_FALSE(ButtonOf(s->CashButton)->Press());
    s->UnlockWithCash(0);
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(Hands(), "000000");
    EXPECT_EQ(Count("HideStoreTutorial"), 1);
    EXPECT_FALSE(s->ui_useNowPanel.ActiveSelf());
}

// While the purchase panel is up a second press buys nothing and keeps the item on show, so
// "use" wears the hand just bought; "later" keeps the hand worn before.
TEST_F(StoreScreen, ASecondPressWhileThePurchaseShowsIsIgnored) {
    for (const char* leave : {"UseButton", "SkipUseButton"}) {
        SCOPED_TRACE(leave);
        PrefKeys::Set(PrefKeys::Hands, "000000");
        PrefKeys::Set(PrefKeys::SelectedHand, 0);
        GameConstants::Instance().totalCash = 100000;
        credits.clear();
        store.root.SetActive(false);
        Open();
        ButtonOf(s->CashButton)->Press();
        const int bought = s->IndexCount();
        s->UnlockWithCash(0);
        s->WatchVideo(0);
        EXPECT_EQ(credits.size(), 1u);
        EXPECT_EQ(s->IndexCount(), bought);
        ASSERT_TRUE(Press(store.root, leave));
        const int worn = std::string(leave) == "UseButton" ? bought : 0;
        EXPECT_EQ(PrefKeys::Get(PrefKeys::SelectedHand), worn);
        EXPECT_EQ(PrefKeys::Get(PrefKeys::Hand), (worn + 5) % 6);
        EXPECT_FALSE(s->ui_useNowPanel.ActiveSelf());
        EXPECT_TRUE(s->ui_Show3D.ActiveSelf());
        ExpectLooks(worn);
    }
}

struct HandsCase {
    const char* name;
    const char* stored;
    std::set<int> owned;
};
void PrintTo(const HandsCase& c, std::ostream* os) { *os << c.name; }

class BadHands : public StoreScreen, public ::testing::WithParamInterface<HandsCase> {};

// A saved "Hands" of any shape opens without harm: only a position holding its own digit is
// owned, and the next save writes six clean digits that keep those hands.
TEST_P(BadHands, OnlyOwnDigitsCountAndTheNextSaveIsClean) {
    PrefKeys::Set(PrefKeys::Hands, GetParam().stored);
    GameConstants::Instance().totalCash = 100000;
    Open();
    std::set<int> owned;
    for (int i = 1; i < 6; ++i)
        if (Owned(i)) owned.insert(i);
    EXPECT_EQ(owned, GetParam().owned);
    ExpectLooks(0);
    if (owned.size() == 5) {
        EXPECT_FALSE(s->CashButton.ActiveSelf());
        return;
    }
    ASSERT_TRUE(ButtonOf(s->CashButton)->Press());
    std::set<int> after = owned;
    after.insert(s->IndexCount());
    EXPECT_EQ(Hands().size(), 6u);
    EXPECT_TRUE(HandSlots::IsClean(Hands())) << Hands();
    EXPECT_EQ(OwnedIn(Hands()), after);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, BadHands,
    ::testing::Values(HandsCase{"Empty", "", {}}, HandsCase{"OneDigit", "0", {}}, HandsCase{"CutShort", "0003", {3}},
                      HandsCase{"CutAfterOne", "01", {1}}, HandsCase{"Letters", "abcdef", {}},
                      HandsCase{"OnesEverywhere", "011111", {1}}, HandsCase{"Nines", "999999", {}},
                      HandsCase{"TooLong", "0123456789", {1, 2, 3, 4, 5}}, HandsCase{"AllOwned", "012345", {1, 2, 3, 4, 5}},
                      HandsCase{"DigitInTheWrongPlace", "000030", {}}, HandsCase{"Twice", "003300", {3}},
                      HandsCase{"Spaces", " 1 3 5", {1, 3, 5}}),
    [](const auto& p) { return std::string(p.param.name); });

struct SelectCase {
    int item, model;
};
void PrintTo(const SelectCase& c, std::ostream* os) { *os << "item " << c.item; }

class Selection : public StoreScreen, public ::testing::WithParamInterface<SelectCase> {};

// Pressing an owned card wears its hand: the saved selection and hand model, the card looks,
// the preview.
TEST_P(Selection, PressingAnOwnedCardWearsItsHand) {
    PrefKeys::Set(PrefKeys::Hands, "012345");
    Open();
    const int item = GetParam().item;
    ASSERT_TRUE(ButtonOf(Card(item))->Press() || item == 0);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::SelectedHand), item);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Hand), GetParam().model);
    ExpectLooks(item);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->ui_ShowHand3D.Child(i).ActiveSelf(), i == item) << i;
    EXPECT_EQ(s->ui_showImage.GetComponent<eng::Image>()->sprite, Card(item).Child(1).GetComponent<eng::Image>()->sprite);
    // Reopened, the store shows the same selection.
    store.root.SetActive(false);
    Open();
    ExpectLooks(item);
}

INSTANTIATE_TEST_SUITE_P(Items, Selection,
                         ::testing::Values(SelectCase{0, 5}, SelectCase{1, 0}, SelectCase{2, 1}, SelectCase{3, 2},
                                           SelectCase{4, 3}, SelectCase{5, 4}));

// A locked card takes no press, and a saved selection naming no owned hand opens on item 0.
TEST_F(StoreScreen, ALockedHandIsNeverWorn) {
    PrefKeys::Set(PrefKeys::Hands, "010000");
    for (int stored : {3, 9, -1}) {
        SCOPED_TRACE(stored);
        PrefKeys::Set(PrefKeys::SelectedHand, stored);
        store.root.SetActive(false);
        Open();
        EXPECT_EQ(PrefKeys::Get(PrefKeys::SelectedHand), 0);
        EXPECT_EQ(PrefKeys::Get(PrefKeys::Hand), 5);
        EXPECT_FALSE(ButtonOf(Card(3))->Press());
        ExpectLooks(0);
    }
}

// An ad purchase unlocks on the reward only, once, and steps the price too.
TEST_F(StoreScreen, AnAdPurchasePaysOnItsRewardOnce) {
    ReadyAd();
    Open();
    ASSERT_TRUE(Press(store.root, "FreeAdButton"));
    EXPECT_EQ(adsShown, 1);
    EXPECT_TRUE(s->AdWatched());
    EXPECT_EQ(Hands(), "000000");
    EarnReward();
    const int bought = s->IndexCount();
    EXPECT_EQ(OwnedIn(Hands()), std::set<int>{bought});
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShapePrice), 2);
    EarnReward();
    EXPECT_EQ(OwnedIn(Hands()), std::set<int>{bought});
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShapePrice), 2);
    EXPECT_TRUE(credits.empty());
    // An ad closed without its reward buys nothing.
    Press(store.root, "UseButton");
    Press(store.root, "FreeAdButton");
    CloseAd();
    EXPECT_EQ(OwnedIn(Hands()), std::set<int>{bought});
}

// Items 3 and 5 can be offered directly; an offer of an owned one draws a locked hand.
TEST_F(StoreScreen, DirectOffersBuyTheirItemWhileItIsLocked) {
    ReadyAd();
    PrefKeys::Set(PrefKeys::Hands, "000300");
    Open();
    s->WatchVideo(5);
    EXPECT_EQ(s->IndexCount(), 5);
    s->WatchVideo(3);  // replaces the offer before its reward
    EXPECT_NE(s->IndexCount(), 3);
    EXPECT_FALSE(Owned(s->IndexCount()));
    EarnReward();
    EXPECT_EQ(OwnedIn(Hands()).size(), 2u);
}

// The shape unlock's claim reaches the saved hands even before the store was ever opened.
TEST_F(StoreScreen, AClaimBeforeTheStoreOpensKeepsTheSavedHands) {
    PrefKeys::Set(PrefKeys::Hands, "010000");
    s->UpdateUnlockedHands(2);
    EXPECT_EQ(Hands(), "012000");
    const int next = PrefKeys::Get(PrefKeys::UnlockHandIndexInStore) + 1;
    EXPECT_TRUE(next == 3 || next == 4 || next == 5) << next;
    PrefKeys::Set(PrefKeys::Hands, "012340");
    s->UpdateUnlockedHands(5);
    EXPECT_EQ(Hands(), "012345");
    EXPECT_EQ(PrefKeys::Get(PrefKeys::UnlockHandIndexInStore), 5);
    s->UpdateUnlockedHands(7);  // no such item: only re-picks
    EXPECT_EQ(Hands(), "012345");
}

// With the store tutorial on, the overlay opens with its close button locked; using the first
// purchase points the finger at the close button.
TEST_F(StoreScreen, TheTutorialLeadsFromBuyingToClosing) {
    MetaCalls::onShowTutorial = [] { return true; };
    GameConstants::Instance().totalCash = 5000;
    Open();
    EXPECT_TRUE(s->ui_tutorialPanel.ActiveSelf());
    EXPECT_FALSE(s->TutorialCloseButton->interactable);
    ASSERT_TRUE(s->TutorialCashButton->Press());
    EXPECT_FALSE(s->ui_tutorialPanel.ActiveSelf());
    ASSERT_TRUE(Press(store.root, "UseButton"));
    EXPECT_TRUE(s->ui_tutorialPanel.ActiveSelf());
    EXPECT_FALSE(s->TutorialCashButton->interactable);
    EXPECT_TRUE(s->TutorialCloseButton->interactable);
    EXPECT_TRUE(s->HandAnimator->GetBool("HandOut"));
    EXPECT_EQ(PrefKeys::Get(PrefKeys::CanShowTutorial), 0);
}

}  // namespace
}  // namespace meta
