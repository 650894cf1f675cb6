/*
 * Offers one randomly drawn shape for a rewarded ad. OnEnable draws the index and shows its model;
 * Claim requests the ad, and the reward hands that same index to the stack before closing the
 * panel.
 */
#include "game/meta/PopupPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"

void PopupPanel::OnEnable() {
    GameConstants::IsPlayerMoving = false;
    claimed = false;
    // Every showing waits its moment for the way out again.
    if (skipBtn) skipBtn.SetActive(false);
    index = GetWorld().Rng().Range(0, static_cast<int>(donuts.size()));
    for (eng::GameObject d : donuts)
        if (d) d.SetActive(false);
    // With an empty list an index of 0 fails this bound, so no element is read.
    if (index < static_cast<int>(donuts.size()) && donuts[static_cast<std::size_t>(index)])
        donuts[static_cast<std::size_t>(index)].SetActive(true);
}

void PopupPanel::Claim() {
    // The reward may arrive after the panel is gone, so the callback tests a Ref instead of using
    // this.
    eng::Ref<PopupPanel> self(this);
    MetaCalls::ShowRewardedAds([self] {
        PopupPanel* p = self.Get();
        // One shape per showing: a repeated reward, or one after the panel closed, changes nothing.
        if (!p || p->claimed || !p->gameObject().ActiveInHierarchy()) return;
        // Set before the calls below, so a reward arriving during them is refused.
        p->claimed = true;
        MetaCalls::ChangeBetterShape(p->index);
        MetaCalls::HidePopupPanel();
    });
}

void PopupPanel::ShowSkipBtn() {
    if (skipBtn) skipBtn.SetActive(true);
}

void PopupPanel::ShowAd() { MetaCalls::ShowInterstitialAd(); }

const eng::MethodTable& PopupPanel::Methods() const {
    using P = PopupPanel;
    static const eng::MethodTable t{eng::Method<P>("Claim", &P::Claim), eng::Method<P>("ShowSkipBtn", &P::ShowSkipBtn),
                                    eng::Method<P>("ShowAd", &P::ShowAd)};
    return t;
}
