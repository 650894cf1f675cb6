/*
 * Chooses between a timed revive offer and the game-over panel when it is enabled. The choice
 * rests on whether a rewarded ad is ready at that moment: if so, the countdown runs and leads to
 * GameOver when it ends; if not, GameOver runs at once. GameOver also asks for an interstitial.
 */
#include "game/meta/FailLevel.h"

#include "engine/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/CountdownBar.h"
#include "game/meta/MetaCalls.h"

namespace {
void Show(eng::GameObject o, bool on) {
    if (o) o.SetActive(on);
}
}  // namespace

void FailLevel::OnEnable() {
    const bool ready = MetaCalls::RewardedReady();
    // The button switched here sits on the child at index 1 of reviveBtn, not on reviveBtn itself.
    if (eng::Button* b = reviveBtn.Get())
        if (auto* inner = b->gameObject().Child(1).GetComponent<eng::Button>()) inner->SetInteractable(ready);
    if (eng::Animator* a = reviveBtnAnimator.Get()) a->SetEnabled(ready);
    if (ready) {
        Show(revivePanel, true);
        Show(gameOverPanel, false);
        eng::Ref<FailLevel> self(this);
        // The fields are set before Run starts, since it fills the bar straight away.
        countdown.fill = reviveFill;
        countdown.onEnd = [self] {
            if (FailLevel* f = self.Get()) f->GameOver();
        };
        StartCoroutine(countdown.Run());
    } else {
        GameOver();
    }
}

void FailLevel::GameOver() {
    Show(revivePanel, false);
    Show(gameOverPanel, true);
    MetaCalls::ShowInterstitialAd();
}

void FailLevel::Revive() { MetaCalls::Revive(); }
void FailLevel::Restart() { MetaCalls::Restart(); }

const eng::MethodTable& FailLevel::Methods() const {
    using F = FailLevel;
    static const eng::MethodTable t{eng::Method<F>("Revive", &F::Revive), eng::Method<F>("Restart", &F::Restart)};
    return t;
}
