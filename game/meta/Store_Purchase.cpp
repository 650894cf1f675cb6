// The store's purchases: with cash, with a rewarded ad, and the grant they share.
#include "game/meta/Store.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/HandSlots.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {
void Show(eng::GameObject o, bool on) {
    if (o) o.SetActive(on);
}
}  // namespace

int Store::DrawLocked() {
    return tempList[GetWorld().Rng().Index(tempList.size())];
}

void Store::UnlockWithCash(int /*index*/) {
    if (m_Pressed) return;
    // All owned: the buy buttons are hidden, and a press that still arrives has nothing to draw.
    if (tempList.empty()) return;
    indexCount = DrawLocked();
    adWatched = false;
    MetaCalls::HideStoreTutorial();
    Show(ui_tutorialPanel, false);
    const int price = PriceAt(priceIndex);
    if (GameConstants::Instance().totalCash < price) return;
    MetaCalls::UpdateCoins(-price);
    UnlockDounut();
    PriceStep();
}

void Store::WatchVideo(int index) {
    if (m_Pressed) return;
    if (tempList.empty()) return;
    // Items 3 and 5 may be offered directly; an offer of an item already owned draws a locked
    // one like any other offer, so an ad never buys what the player has.
    const bool direct = (index == 3 || index == 5) && std::find(tempList.begin(), tempList.end(), index) != tempList.end();
    if (!direct) index = DrawLocked();
    indexCount = index;
    adWatched = true;
    const int request = ++adRequest;
    eng::Ref<Store> self(this);
    MetaCalls::ShowRewardedAds([self, request] {
        Store* s = self.Get();
        // Only the latest request is paid, and only once.
        if (!s || s->adRequest != request) return;
        ++s->adRequest;
        s->UnlockDounut();
        s->PriceStep();
    });
    MetaCalls::HideStoreTutorial();
    Show(ui_tutorialPanel, false);
}

void Store::UnlockDounut() {
    MetaCalls::Analytics(adWatched ? "Shape_Unlock: Claimed: WithAd" : "Shape_Unlock: Claimed: WithCash");
    adWatched = false;
    for (eng::GameObject parent : {ui_Image3D, ui_useHand3D})
        for (eng::GameObject c : parent.Children()) c.SetActive(false);
    if (indexCount >= 0 && indexCount < static_cast<int>(Item.size()) && indexCount < HandSlots::kCount) {
        m_Pressed = true;
        unlockedHands[static_cast<std::size_t>(indexCount)] = indexCount;
        UpdateSavedData();
        PickNextUnlockTarget();
        eng::GameObject card = Item[static_cast<std::size_t>(indexCount)];
        auto* picture = card.Child(1).GetComponent<eng::Image>();
        if (eng::Image* img = ui_useNowImage.Get(); img && picture) {
            img->SetSprite(picture->sprite);
            img->preserveAspect = true;
        }
        Show(ui_Image3D.Child(indexCount), true);
        Show(ui_useNowPanel, true);
        Show(ui_Show3D, false);
    }
    PrefKeys::Set(PrefKeys::Render, 1.0f);
    UpdateStoreUI();
    MetaCalls::UpdateBoostButtonUI();
}

void Store::PickNextUnlockTarget() {
    lockedShapes.clear();
    for (int item = 1; item <= 5; ++item)
        if (unlockedHands[static_cast<std::size_t>(item)] == 0) lockedShapes.push_back(item);
    const int drawn = lockedShapes.empty() ? 6 : lockedShapes[GetWorld().Rng().Index(lockedShapes.size())];
    PrefKeys::Set(PrefKeys::UnlockHandIndexInStore, (drawn - 1) % 6);
}

void Store::PriceStep() {
    const int current = ClampPriceIndex(priceIndex);
    priceIndex = current < kTopPriceIndex ? current + 1 : kTopPriceIndex;
    PrefKeys::Set(PrefKeys::ShapePrice, priceIndex);
    ShowPrice();
}

void Store::UpdateUnlockedHands(int tempIndex) {
    // The shape-unlock panel may call before the store was ever opened: read what is saved.
    LoadHands();
    lockedShapes.clear();
    if (tempIndex >= 0 && tempIndex < HandSlots::kCount)
        unlockedHands[static_cast<std::size_t>(tempIndex)] = tempIndex;
    UpdateSavedData();
    for (int item = 1; item <= 5; ++item)
        if (unlockedHands[static_cast<std::size_t>(item)] == 0) lockedShapes.push_back(item);
    if (lockedShapes.empty()) PrefKeys::Set(PrefKeys::UnlockHandIndexInStore, 5);
    else PrefKeys::Set(PrefKeys::UnlockHandIndexInStore, (lockedShapes[GetWorld().Rng().Index(lockedShapes.size())] - 1) % 6);
}
