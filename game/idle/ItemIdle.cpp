/*
 * Sells one decoration: the player entering the trigger starts a coroutine that lowers itemPrice
 * step by step, and the unlock follows at zero. OnEnable picks the locked or unlocked state from
 * itemPrice, so the price must be set before the object is switched on, as IdleManager does when
 * it restores a visit. The trigger methods raise and lower the unlocking flag, which the coroutine
 * checks before each step. Cash goes through IdleManager when there is one, which keeps the coin
 * text in line with the balance.
 */
#include "game/idle/ItemIdle.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/idle/CharacterMovement.h"
#include "game/idle/IdleManager.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"

namespace {
constexpr const char* kPressed = "Pressed";
constexpr const char* kPlayerTag = "Player";
}  // namespace

void ItemIdle::Awake() {
    // Read before anything tweens it, so every pop-up ends at the size the scene gave it.
    if (objToUnlock) ownScale_ = objToUnlock.LocalScale();
}

void ItemIdle::Start() {
    btnAnim = unlockButton ? unlockButton.GetComponent<eng::Animator>() : nullptr;
    SetPressed(false);
}

eng::Animator* ItemIdle::ButtonAnimator() {
    // An item woken by the manager after the first Starts asks before its own Start ran.
    if (!btnAnim && unlockButton) btnAnim = unlockButton.GetComponent<eng::Animator>();
    return btnAnim.Get();
}

void ItemIdle::SetPressed(bool pressed) {
    if (eng::Animator* a = ButtonAnimator()) a->SetBool(kPressed, pressed);
}

void ItemIdle::SetColliderEnabled(bool on) {
    if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(on);
}

void ItemIdle::OnEnable() {
    UpdateUI();
    // A price already paid off goes straight to the unlocked state, pop-up included, with no
    // payment or reward event.
    if (itemPrice <= 0) {
        unlocked = true;
        ActivateObject();
        return;
    }
    unlocked = false;
    if (objToUnlock) objToUnlock.SetActive(false);
    if (objBefore) objBefore.SetActive(true);
    SetColliderEnabled(true);
    if (unlockButton) unlockButton.SetActive(true);
    // An ad item shows the ad button and a cash item shows the price, never both.
    if (adBtn) adBtn.SetActive(withAd);
    if (eng::Text* t = priceText.Get()) t->gameObject().SetActive(!withAd);
}

void ItemIdle::UpdateUI() {
    eng::Text* text = priceText.Get();
    if (itemPrice <= 0) {
        if (eng::Image* fill = imageToFill.Get()) fill->SetFillAmount(1);
        if (text) text->gameObject().SetActive(false);
    } else if (eng::Image* fill = imageToFill.Get()) {
        // A stored price above the full price reads as an empty pad, not a negative fill.
        const double part = totalPrice > 0 ? static_cast<double>(itemPrice) / totalPrice : 1.0;
        // The fill is the share already paid: 75 left of 100 gives 0.25. The division is done in
        // double, as an integer one would drop the fraction, and a total price of zero or less
        // counts as nothing paid.
        fill->SetFillAmount(static_cast<float>(1.0 - part));
    }
    if (text) text->SetText(std::to_string(itemPrice));
}

void ItemIdle::ActivateObject() {
    if (objToUnlock) {
        objToUnlock.SetActive(true);
        eng::TweenSystem& tweens = GetWorld().Tweens();
        // An earlier pop-up may have left the scale part-way. Ending it and putting the own scale
        // back first gives the new one the right size to grow to.
        tweens.Kill(objToUnlock);
        objToUnlock.SetLocalScale(ownScale_);
        tweens.ScaleFrom(objToUnlock, {0, 0, 0}, kPopTime);
    }
    if (objBefore) objBefore.SetActive(false);
    SetColliderEnabled(false);
    unlocked = true;
    if (unlockButton) unlockButton.SetActive(false);
}

void ItemIdle::UnlockObject() {
    // A cash item has been paid for by now and opens at once; an ad item still locked has to earn
    // its reward below.
    if (!withAd || unlocked) {
        AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::IdleItemWithCash);
        ActivateObject();
        return;
    }
    // With neither rewarded ad ready the item stays locked, and stepping off the pad puts its full
    // price back.
    if (!GameConstants::isMaxRewardedAdReady && !GameConstants::isAdmobRewardedAdReady) return;
    MaxAdsManager* ads = MaxAdsManager::Instance();
    if (!ads) return;
    // The callback may run after the item is destroyed. The Ref then reads as none, where a
    // captured this would dangle.
    eng::Ref<ItemIdle> self(this);
    ads->ShowRewardedAd([self] {
        ItemIdle* item = self.Get();
        if (!item) return;  // the idle area is gone: nothing to show the reward on
        item->ActivateObject();
        AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::IdleItemWithAd);
    });
}

void ItemIdle::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag) || unlocked) return;
    unlocking = true;
    // One payment at a time: stepping off and on again restarts it instead of running two
    // drains side by side, which would pay twice as fast and unlock twice.
    StopCoroutine(payment_);
    // The handle is kept so that the next entry can stop this payment. The unlocking flag has to
    // be set by the time the first pause ends, or the coroutine would finish without taking a
    // step.
    payment_ = StartCoroutine(UnlockingItem());
    SetPressed(true);
    // IdleManager starts the arrow on target point 1; stepping on a locked pad moves it to point
    // 0.
    if (auto* walker = other.gameObject().GetComponentInParent<CharacterMovement>()) walker->SetEndPoint(0);
}

void ItemIdle::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    SetPressed(false);
    // The coroutine is not stopped here: it finds the flag down at its next check, then saves the
    // prices and ends.
    unlocking = false;
    // An ad item's drain cost nothing, so leaving undoes it; a cash item keeps what was paid
    // towards it.
    if (withAd) itemPrice = totalPrice;
    UpdateUI();
}

int ItemIdle::NextStep() const {
    const int cash = ProfileClamp::Cash("totalCash", GameConstants::Instance().totalCash);
    const int amount = std::min(itemPrice, cash);
    // Takes a fifth of the smaller of price and cash, so the drain starts fast and slows down: 100
    // loses 20, then 80 loses 16. Below 10 it goes by 1, which brings the price to exactly zero.
    return amount >= 10 ? amount / 5 : 1;
}

eng::Routine ItemIdle::UnlockingItem() {
    // The flag is first checked after this pause, so a player who only crosses the pad and is off
    // again in time pays nothing.
    co_await eng::Wait(kFirstPause);
    for (;;) {
        // An ad item takes no cash, so an empty balance does not end its drain.
        const bool broke = GameConstants::Instance().totalCash <= 0 && !withAd;
        // Leaving the pad, paying off the price and running out of cash all end here. The prices
        // are saved in each case, but only a price of zero unlocks.
        if (!unlocking || itemPrice <= 0 || broke) {
            UpdateUI();
            if (itemPrice <= 0) UnlockObject();
            if (IdleManager* m = IdleManager::Instance.Get()) m->SaveAllItemData();
            co_return;
        }
        const int step = NextStep();
        itemPrice -= step;
        if (!withAd) {
            if (IdleManager* m = IdleManager::Instance.Get()) m->UpdateCoins(-step);
            else GameConstants::Instance().totalCash -= step;
        }
        UpdateUI();
        co_await eng::Wait(kStepPause);
    }
}
