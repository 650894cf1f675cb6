// The store's opening, its cards and its selection.
#include "game/meta/Store.h"

#include <algorithm>

#include "engine/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/HandSlots.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {
void Show(eng::GameObject o, bool on) {
    if (o) o.SetActive(on);
}

void SetInteractable(eng::GameObject o, bool on) {
    if (auto* b = o.GetComponent<eng::Button>()) b->SetInteractable(on);
}

void HideChildren(eng::GameObject parent) {
    for (eng::GameObject c : parent.Children()) c.SetActive(false);
}

// The sprite of the picture in child 1 of a card onto an image, keeping its proportions.
void CopyPicture(eng::GameObject card, eng::Image* to) {
    // Missing pieces on either side leave the target image as it was.
    auto* picture = card.Child(1).GetComponent<eng::Image>();
    if (!to || !picture) return;
    to->SetSprite(picture->sprite);
    to->preserveAspect = true;
}
}  // namespace

int Store::ClampPriceIndex(int stored) { return std::clamp(stored, 1, kTopPriceIndex); }

// The clamp keeps the table lookup in range for an edited save: a stored 0 costs 2500 and a stored
// 99 costs 35000.
int Store::PriceAt(int index) const { return shapePrice[static_cast<std::size_t>(ClampPriceIndex(index))]; }

// Leaves exactly six entries, each its own item number or 0, so the fixed indexes 1 to 5 used by
// the other methods stay in range.
void Store::LoadHands() {
    tempHandStr = PrefKeys::Get(PrefKeys::Hands);
    const HandSlots::Entries e = HandSlots::Parse(tempHandStr);
    unlockedHands.assign(e.begin(), e.end());
}

// Format keeps only entries equal to their own index; entries absent from a shorter list are saved
// as locked.
void Store::UpdateSavedData() {
    HandSlots::Entries e{};
    for (int i = 0; i < HandSlots::kCount && i < static_cast<int>(unlockedHands.size()); ++i)
        e[static_cast<std::size_t>(i)] = unlockedHands[static_cast<std::size_t>(i)];
    tempHandStr = HandSlots::Format(e);
    PrefKeys::Set(PrefKeys::Hands, tempHandStr);
}

void Store::OnEnable() { Opening(); }

// The order matters: hands, price and cards are loaded before UpdateStoreUI reads them, and the
// buy buttons are shown before it because it hides them again when nothing is left to buy.
void Store::Opening() {
    LoadHands();
    priceIndex = PrefKeys::Get(PrefKeys::ShapePrice);
    Show(ui_tutorialPanel, false);
    adWatched = false;
    showingHands = true;
    for (eng::GameObject o : {CashButton, FreeButton, ui_HandButton, handItems}) Show(o, true);
    ui_Image3D = ui_useHand3D;
    ui_Show3D = ui_ShowHand3D;
    Item = handItems.Children();
    UpdateStoreUI();
    selectedHand = PrefKeys::Get(PrefKeys::SelectedHand);
    // A stored selection that names no owned item (edited, or its hand was lost) falls back to
    // the default hand, so a locked hand is never worn.
    if (selectedHand < 0 || selectedHand >= HandSlots::kCount ||
        unlockedHands[static_cast<std::size_t>(selectedHand)] != selectedHand)
        selectedHand = 0;
    // This also saves the fallback, so a bad stored selection is replaced on opening.
    SelectHand(selectedHand);
    m_Pressed = false;
    if (MetaCalls::ShowTutorial()) {
        if (TutorialCloseButton) TutorialCloseButton->SetInteractable(false);
        Show(ui_tutorialPanel, true);
    }
    Show(ui_useNowPanel, false);
    Show(ui_Show3D, true);
    HideChildren(ui_Image3D);
}

// Items without a card are ignored, so callers may pass slot numbers even when the scene has fewer
// cards.
void Store::CardLook(int item, bool interactable, bool selectedMark, bool lockMark) {
    if (item < 0 || item >= static_cast<int>(Item.size())) return;
    eng::GameObject card = Item[static_cast<std::size_t>(item)];
    SetInteractable(card, interactable);
    Show(card.Child(0), selectedMark);
    Show(card.Child(2), lockMark);
}

// Locks every card, then opens the owned ones from 1 to 5 and collects the rest in tempList, from
// which purchases draw. It also clears the selected mark and locks card 0, so a SelectHand has to
// follow to restore them.
void Store::UpdateStoreUI() {
    tempList.clear();
    for (int i = 0; i < static_cast<int>(Item.size()); ++i) CardLook(i, false, false, true);
    for (int item = 1; item <= 5; ++item) {
        if (unlockedHands[static_cast<std::size_t>(item)] != 0) CardLook(item, true, false, false);
        else tempList.push_back(item);
    }
    ShowPrice();
    SetInteractable(CashButton, GameConstants::Instance().totalCash >= PriceAt(priceIndex));
    SetInteractable(FreeButton.Child(0), MetaCalls::RewardedReady());
    // An empty list means items 1 to 5 are all owned, so both ways to buy disappear.
    if (tempList.empty()) {
        Show(CashButton, false);
        Show(FreeButton, false);
    }
}

void Store::ShowPrice() {
    if (auto* t = CashButton.Child(0).GetComponent<eng::Text>()) t->SetText(MetaCalls::ScoreShow(PriceAt(priceIndex)));
}

// Checks the range but not ownership: Opening checks the stored choice, and locked cards are not
// interactable.
void Store::SelectHand(int index) {
    if (index < 0 || index >= HandSlots::kCount) return;
    PrefKeys::Set(PrefKeys::SelectedHand, index);
    // Locked slots hold 0, so they only repeat card 0, which is always owned: {0, 1, 0, 0, 4, 0}
    // opens cards 0, 1 and 4.
    for (int e : unlockedHands) CardLook(e, true, false, false);
    // Comes after the loop, which has just made this card interactable and cleared its mark.
    CardLook(index, false, true, false);
    if (index < static_cast<int>(Item.size()))
        CopyPicture(Item[static_cast<std::size_t>(index)], ui_showImage.GetComponent<eng::Image>());
    HideChildren(ui_ShowHand3D);
    Show(ui_Show3D.Child(index), true);
    // Item 0 wears model 5, item k model k - 1.
    PrefKeys::Set(PrefKeys::Hand, (index + 5) % 6);
    // Called after the model number is saved, so a hook that reads the setting finds the new one.
    MetaCalls::ChangeHand();
}

// Puts on the item just bought, held in indexCount, and clears m_Pressed, which has blocked
// further purchases since the unlock.
void Store::UseDonut() {
    Show(ui_useNowPanel, false);
    Show(ui_Show3D, true);
    SelectHand(indexCount);
    PrefKeys::Set(PrefKeys::CanShowTutorial, 0);
    m_Pressed = false;
    if (MetaCalls::ShowTutorial()) ShowCloseTutorial();
}

// The bought item stays owned, but the hand read by Opening is put on, and purchases are allowed
// again.
void Store::SkipUse() {
    SelectHand(selectedHand);
    Show(ui_useNowPanel, false);
    Show(ui_Show3D, true);
    m_Pressed = false;
    if (MetaCalls::ShowTutorial()) ShowCloseTutorial();
}

// Turns the tutorial from buying to leaving: the close button that Opening disabled is enabled and
// the cash button is disabled.
void Store::ShowCloseTutorial() {
    if (TutorialCashButton) TutorialCashButton->SetInteractable(false);
    if (TutorialCloseButton) TutorialCloseButton->SetInteractable(true);
    Show(ui_tutorialPanel, true);
    if (HandAnimator) HandAnimator->SetBool("HandOut", true);
}

void Store::ShowHandPanel() {
    Show(ui_HandButton, true);
    Opening();
}

void Store::ShowShapePanel() {
    Show(ui_HandButton, false);
    Opening();
}

void Store::ShowBoxesPanel() {
    Show(ui_HandButton, false);
    Show(CashButton, true);
    Show(FreeButton, true);
}

const eng::MethodTable& Store::Methods() const {
    using S = Store;
    static const eng::MethodTable t{
        eng::Method<S>("SelectHand", &S::SelectHand),         eng::Method<S>("UnlockWithCash", &S::UnlockWithCash),
        eng::Method<S>("WatchVideo", &S::WatchVideo),         eng::Method<S>("UseDonut", &S::UseDonut),
        eng::Method<S>("SkipUse", &S::SkipUse),               eng::Method<S>("ShowShapePanel", &S::ShowShapePanel),
        eng::Method<S>("ShowHandPanel", &S::ShowHandPanel),   eng::Method<S>("ShowBoxesPanel", &S::ShowBoxesPanel)};
    return t;
}
