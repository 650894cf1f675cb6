/*
 * Runs the claim on the win panel: while the pointer moves, each frame prices the multiplied
 * offer, and stopping it freezes that price. A claim records its amount as pending, starts a
 * fly-in of cash icons and schedules the hand-over to the unlock panel two seconds later;
 * whichever of the two gets there first pays through Credit. m_stop freezes the meter and once
 * admits a single claim, and the hand-over clears both for the next showing.
 */
#include "game/meta/WinMultiplier.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Feedback.h"
#include "game/meta/MetaCalls.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {
// Zone k of the meter, counted leftwards from x = 450 in steps of 130.
constexpr int kZoneMultiplier[] = {2, 3, 4, 5, 4, 3, 2};
}  // namespace

// The cash icon and the level's cash are read on the first enabling only; later showings keep
// currentCoins until UpdateCoins reads it again.
void WinMultiplier::OnEnable() {
    if (!firstShown) {
        firstShown = true;
        cash = GetWorld().Find("cashimg");
        currentCoins = SnakeController::m_cash;
    }
    ClearState();
}

// creditPending is not touched here, so a reset through Refresh cannot lose a claimed amount that
// is still unpaid.
void WinMultiplier::ClearState() {
    m_stop = false;
    once = false;
    watchAdsCoins = 0;
}

void WinMultiplier::Update() {
    eng::Animator* sweep = _pointer ? _pointer.gameObject().GetComponent<eng::Animator>() : nullptr;
    // Returning here leaves watchAdsCoins at the offer last shown, which is the amount a rewarded
    // claim then takes. With 133 coins and a multiplier of 5 it stays at 665.
    if (m_stop) {
        if (sweep) sweep->SetEnabled(false);
        return;
    }
    if (sweep) sweep->SetEnabled(true);
    // A huge level cash times the multiplier stops at the largest amount instead of wrapping.
    const long long offer = static_cast<long long>(multiplyVal) * currentCoins;
    watchAdsCoins = static_cast<int>(std::clamp<long long>(offer, INT_MIN, INT_MAX));
    if (eng::Text* t = multiplyCoinsText.Get()) {
        t->SetText(MetaCalls::ScoreShow(watchAdsCoins));
        t->color = textColor;
    }
}

void WinMultiplier::UpdateCoins() { currentCoins = SnakeController::m_cash; }

void WinMultiplier::Refresh() { ClearState(); }

int WinMultiplier::CalculateMultiplier() const {
    const eng::RectTransform* rt = _imgPos.Get();
    float x = rt ? rt->anchoredPosition().x : 450.0f;
    // Distance from x = 450 in zones: 190 gives 2 and reads 4, 60 gives 3 and reads 5. The
    // absolute value mirrors positions right of 450 onto the same table. A missing transform
    // counts as 450 and reads 2.
    float zone = std::fabs((x - 450.0f) / 130.0f);
    // Far past either end of the meter reads as its outermost zone.
    if (!(zone < 7.0f)) return 2;
    return kZoneMultiplier[static_cast<int>(zone)];
}

void WinMultiplier::WatchVideo(bool val) {
    if (m_stop) return;
    m_stop = true;
    // Must be set before the ad starts, because GetRewardedCoins pays only when it finds
    // "AfterMultiply" here.
    buttonName = val ? "AfterMultiply" : "unlock";
    // The callback holds a Ref and looks the panel up when the reward arrives, so a panel that no
    // longer resolves is skipped.
    eng::Ref<WinMultiplier> self(this);
    MetaCalls::ShowRewardedAds([self] {
        if (WinMultiplier* w = self.Get()) w->GetRewardedCoins();
    });
}

void WinMultiplier::GetRewardedCoins() {
    // A reward for the other offer, or one arriving after this showing was claimed, pays nothing.
    if (buttonName != "AfterMultiply" || once) return;
    once = true;
    MetaCalls::Analytics("Socre: Win_Score: Doubled");
    MetaCalls::Analytics("Doubled_Score: Level_" + std::to_string(GameConstants::Instance().currentLevel));
    creditPending = true;
    // The payment is the offer built from multiplyVal; CalculateMultiplier, read from the
    // pointer's position, only sets how many icons fly.
    pendingAmount = watchAdsCoins;
    StartCoroutine(RewardedCoinsWatchVideo(CalculateMultiplier()));
    Invoke("ShowUnlockPanel", 2);
}

void WinMultiplier::GetCoins() {
    if (!m_stop) m_stop = true;
    if (once) return;
    creditPending = true;
    pendingAmount = currentCoins;
    StartCoroutine(GetCoinsAnimation());
    // The fly-in and its pending credit are set up before the interstitial is requested, so the
    // claim does not depend on an ad being shown.
    ShowInterAd();
    Invoke("ShowUnlockPanel", 2);
    once = true;
}

void WinMultiplier::StopPointer() {
    if (once) return;
    if (m_stop) {
        m_stop = false;
    } else {
        m_stop = true;
        // This path pays at once and leaves creditPending alone, so the hand-over's Credit adds
        // nothing for it.
        MetaCalls::UpdateCoins(watchAdsCoins);
        Invoke("ShowUnlockPanel", 2);
    }
    once = true;
}

void WinMultiplier::ShowInterAd() {
    if (MetaCalls::IsLevelAboveEqual(GameConstants::Instance().adAfterLevel)) MetaCalls::ShowInterstitialAd();
}

void WinMultiplier::ShowUnlockPanel() {
    // A fly-in still under way is cut short by the hand-over: its icons go, its credit is paid.
    for (eng::GameObject icon : cashParticles) GetWorld().Destroy(icon);
    cashParticles.clear();
    Credit();
    MetaCalls::ShowUnlockPanel();
    ClearState();
}

void WinMultiplier::Credit() {
    if (!creditPending) return;
    // Cleared before paying, so the later of fly-in and hand-over finds nothing left to pay.
    creditPending = false;
    MetaCalls::UpdateCoins(pendingAmount);
}

eng::Routine WinMultiplier::GetCoinsAnimation() {
    eng::GameObject start = currentCoinsText.gameObject();
    eng::GameObject iconParent = multiplyCoinsText.gameObject().Parent().Parent();
    return FlyIn(3, start, iconParent);
}

eng::Routine WinMultiplier::RewardedCoinsWatchVideo(int a) {
    eng::GameObject block = multiplyCoinsText.gameObject().Parent();
    return FlyIn(a, block.Child(0), block);
}

eng::Routine WinMultiplier::FlyIn(int count, eng::GameObject start, eng::GameObject iconParent) {
    co_await eng::Wait(0.5f);
    for (int i = 0; i < count; ++i) {
        // Without the cash object or a start point no icons appear, but the waits and the credit
        // still run.
        if (cash && start) {
            eng::GameObject icon = GetWorld().Instantiate(cash, start.Position(), eng::Quat::Identity(), {});
            icon.SetParent(iconParent, true);
            icon.SetLocalScale({0.7f, 0.7f, 0.7f});
            cashParticles.push_back(icon);
            eng::Vec3 to = cash.Position();
            GetWorld().Tweens().Move(icon, {to.x, to.y, icon.Position().z}, 1.0f);
            GetWorld().Tweens().RotateTo(icon, cash.Rotation(), 1.0f);
        }
        co_await eng::Wait(0.1f);
        feedback::Haptic(plat::HapticType::MediumImpact);
    }
    // The last icon left 0.1 seconds ago, so 0.9 more completes its one-second flight. The waits
    // add up to 0.5 + 3 × 0.1 + 0.9 = 1.7 seconds for three icons and 1.9 for five, just inside
    // the two-second hand-over.
    co_await eng::Wait(0.9f);
    if (cash) GetWorld().Tweens().ScaleFrom(cash, {0.2f, 0.2f, 0}, 0.25f);
    for (eng::GameObject icon : cashParticles) GetWorld().Destroy(icon);
    cashParticles.clear();
    Credit();
}

const eng::MethodTable& WinMultiplier::Methods() const {
    using W = WinMultiplier;
    static const eng::MethodTable t{
        eng::Method<W>("ShowUnlockPanel", &W::ShowUnlockPanel), eng::Method<W>("StopPointer", &W::StopPointer),
        eng::Method<W>("WatchVideo", &W::WatchVideo),           eng::Method<W>("GetCoins", &W::GetCoins),
        eng::Method<W>("Refresh", &W::Refresh)};
    return t;
}
