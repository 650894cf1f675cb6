/*
 * Offers more cones for a rewarded ad, or a way on without them, and passes the actions to
 * MetaCalls. Each showing starts unanswered, and the first of reward or skip settles it; the other
 * then does nothing. Both hide the offer and set IsPlayerMoving.
 */
#include "game/meta/BonusLevel.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"

void BonusLevel::Update() {
    // Asked every frame, because an ad's readiness can change while the offer is showing.
    if (eng::Button* b = bonusButton.Get()) b->SetInteractable(MetaCalls::RewardedReady());
}

void BonusLevel::WatchAd() {
    eng::Ref<BonusLevel> self(this);
    // Asking for the ad does not settle the offer; only the reward callback does, so skipping
    // still works until then.
    MetaCalls::ShowRewardedAds([self] {
        BonusLevel* b = self.Get();
        // Fifteen cones once per showing; a reward after the skip adds none.
        if (!b || b->answered) return;
        b->answered = true;
        MetaCalls::Analytics("More_Cones: Cones: Claimed");
        MetaCalls::Analytics("Power_Claimed: More_Cones: Level_" +
                             std::to_string(GameConstants::Instance().currentLevel));
        b->gameObject().SetActive(false);
        GameConstants::IsPlayerMoving = true;
        MetaCalls::AddMoreCones();
    });
}

void BonusLevel::SkipBonusLevel() {
    if (answered) return;
    answered = true;
    MetaCalls::ShowInterstitialAd();
    gameObject().SetActive(false);
    GameConstants::IsPlayerMoving = true;
}

const eng::MethodTable& BonusLevel::Methods() const {
    using B = BonusLevel;
    static const eng::MethodTable t{eng::Method<B>("WatchAd", &B::WatchAd),
                                    eng::Method<B>("SkipBonusLevel", &B::SkipBonusLevel)};
    return t;
}
