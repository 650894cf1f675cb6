/*
 * Runs a visit to the idle area, from loading the profile to leaving for the restart loader. Awake
 * loads the saved data before Start reads the cash and item prices from it, and Start begins a
 * scene preload that waits for ExitIdle. During the visit items pay through UpdateCoins, and
 * SaveAllItemData copies their prices back into the profile's list. That list is matched to
 * AllItems by position, so reordering the items would give saved prices to the wrong ones.
 */
#include "game/idle/IdleManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "game/idle/CharacterMovement.h"
#include "game/idle/ItemIdle.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"
#include "game/state/SaveDataProgress.h"

namespace {
constexpr const char* kSavedItems = "UnlockedItems";
}  // namespace

void IdleManager::Awake() {
    IdleManager* live = Instance.Get();
    // A second manager removes only its component, not its object, and returns before loading the
    // data again.
    if (live && live != this) {
        GetWorld().DestroyComponent(this);
        return;
    }
    Instance = this;
    SaveDataProgress::LoadData();
}

void IdleManager::OnDestroy() {
    // Only the registered manager clears the slot, so the end of a duplicate leaves the live one
    // in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void IdleManager::Start() {
    AnalyticsEvents::IdleStarted();
    if (eng::Text* t = coinsText.Get()) t->SetText(ScoreShow(GameConstants::Instance().totalCash));
    loadOperation = GetWorld().Scenes().LoadSceneAsync(kRestartLoaderScene);
    loadOperation.SetAllowSceneActivation(false);
    if (exitBtn) exitBtn.SetActive(false);
    RestoreItems();
    SetArrow();
    Invoke("ShowExitBtn", kExitButtonDelay);
}

// The saved list keeps every value as it was stored; only the entries that match an item of
// this scene are read, and a list shorter than the scene (items added since it was saved)
// grows by the new items' full prices, as on a first visit.
void IdleManager::RestoreItems() {
    std::vector<int>& saved = GameConstants::Instance().UnlockedItems;
    // With no saved list the items stay as the scene set them, and only the list is filled. A
    // missing item still gets an entry, 0, so that the later ones keep their positions.
    if (saved.empty()) {
        for (const auto& item : AllItems) saved.push_back(item ? item->totalPrice : 0);
        return;
    }
    // Items go off here and on again once their price is set, because ItemIdle's OnEnable picks
    // the locked or unlocked look from itemPrice. Setting the price on an active item would leave
    // the old look in place.
    for (const auto& item : AllItems)
        if (item) item->gameObject().SetActive(false);
    for (std::size_t k = saved.size(); k < AllItems.size(); ++k)
        saved.push_back(AllItems[k] ? AllItems[k]->totalPrice : 0);
    const std::size_t used = ProfileClamp::Entries(kSavedItems, saved, AllItems.size());
    for (std::size_t k = 0; k < used; ++k) {
        ItemIdle* item = AllItems[k].Get();
        if (!item) continue;
        item->itemPrice = GameConstants::Instance().UnlockedItems[k];
        item->gameObject().SetActive(true);
    }
}

std::string IdleManager::ScoreShow(int p_coins) {
    static const char* const kSuffixes[] = {"", "k", "M", "B", "T"};
    float v = static_cast<float>(p_coins);
    int i = 0;
    if (p_coins >= 999) {
        do {
            ++i;
            // Each pass divides by a thousand and cuts, rather than rounds, to one decimal: 1590
            // gives floor(15.9) / 10 = 1.5, shown as "1.5k". 2000000 gives 2000, which is still at
            // least 999, and then 2, shown as "2M".
            v = std::floor(v / 100.0f) / 10.0f;
        } while (i < 5 && v >= 999.0f);
    }
    char buf[48];
    // A whole value is printed without its decimal, so 2 reads "2M" and not "2.0M". Negative
    // amounts skip the loop above and are printed in full.
    if (v != std::floor(v)) std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    else std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    // The index is held inside the suffix table; the largest int needs three passes and reads
    // "2.1B".
    return std::string(buf) + kSuffixes[i < 5 ? i : 4];
}

void IdleManager::SetArrow() {
    if (CharacterMovement* c = character.Get()) c->SetEndPoint(1);
}

void IdleManager::SaveAllItemData() {
    std::vector<int>& saved = GameConstants::Instance().UnlockedItems;
    for (std::size_t k = 0; k < AllItems.size(); ++k) {
        ItemIdle* item = AllItems[k].Get();
        // The list may be shorter than the scene's items, so it grows before saved[k] is written.
        // A missing item's stored value is left as it is.
        if (k >= saved.size()) saved.push_back(item ? item->totalPrice : 0);
        if (item) saved[k] = item->itemPrice;
    }
}

// A negative x is a payment, as when an item passes its step. The balance is not held at zero
// here, so the caller checks that there is cash first.
void IdleManager::UpdateCoins(int x) {
    GameConstants& p = GameConstants::Instance();
    // Wide sum: a stored balance near the int limit must not wrap.
    const std::int64_t sum = static_cast<std::int64_t>(p.totalCash) + x;
    const int after = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
    if (eng::Text* t = coinsText.Get()) t->SetText(ScoreShow(after));
    p.totalCash = after;
}

void IdleManager::ExitIdle() {
    // The exit zone and the button may both fire before the loader takes over: one exit, one ad.
    if (left_) return;
    left_ = true;
    AnalyticsEvents::IdleEnded();
    const GameConstants& p = GameConstants::Instance();
    const int level = ProfileClamp::Level("currentLevel", p.currentLevel);
    // A setting of 2, for example, asks for the ad from level 3 on.
    if (level >= ProfileClamp::Count("metaAdAfterLevel", p.metaAdAfterLevel) + 1)
        if (MaxAdsManager* ads = MaxAdsManager::Instance()) ads->ShowInterstitialAd();
    if (loadOperation && !loadOperation.HasError()) loadOperation.SetAllowSceneActivation(true);
    else GetWorld().Scenes().LoadScene(kRestartLoaderScene);  // the preload was lost: load it now
}

void IdleManager::ShowExitBtn() {
    if (exitBtn) exitBtn.SetActive(true);
}

void IdleManager::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) ExitIdle();
}

const eng::MethodTable& IdleManager::Methods() const {
    // The ShowExitBtn entry carries the name that Start passes to Invoke, so the two strings have
    // to stay the same.
    static const eng::MethodTable t{
        eng::Method<IdleManager>("ShowExitBtn", &IdleManager::ShowExitBtn),
        eng::Method<IdleManager>("ExitIdle", &IdleManager::ExitIdle),
    };
    return t;
}
