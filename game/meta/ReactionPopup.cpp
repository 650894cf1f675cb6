/*
 * Trades a character reaction for a rewarded ad while a countdown runs. OnEnable starts the
 * countdown, whose end calls SkipButton just as a press does. The flags stopTimer and skipped
 * record which way out was taken, and both ways test them before acting.
 */
#include "game/meta/ReactionPopup.h"

#include <string>

#include "game/meta/CountdownBar.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"

void ReactionPopup::OnEnable() {
    // Both flags are cleared before the coroutine starts, because its stop test reads stopTimer.
    stopTimer = false;
    skipped = false;
    eng::Ref<ReactionPopup> self(this);
    countdown.fill = reviveFill;
    countdown.text = timerText;
    // A popup that no longer exists also counts as stopped.
    countdown.stopped = [self] { return !self || self->stopTimer; };
    countdown.onEnd = [self] {
        if (ReactionPopup* r = self.Get()) r->SkipButton();
    };
    StartCoroutine(countdown.Run());
}

void ReactionPopup::DanceReact() { React(true); }
void ReactionPopup::HappyReact() { React(false); }

void ReactionPopup::React(bool dance) {
    eng::Ref<ReactionPopup> self(this);
    MetaCalls::ShowRewardedAds([self, dance] {
        if (ReactionPopup* r = self.Get()) r->Reacted(dance);
    });
}

void ReactionPopup::Reacted(bool dance) {
    // The countdown already led on to the win multiplier, or a reaction was taken: once only.
    if (skipped || stopTimer) return;
    const std::string kind = dance ? "Dance" : "Happy";
    MetaCalls::Analytics("Reaction_Ad: " + kind + ": Claimed");
    MetaCalls::Analytics("End_Reaction: " + kind + ": Level_" + std::to_string(GameConstants::Instance().currentLevel));
    // Set before hiding the panel, so the countdown's stop test is true and a late SkipButton
    // returns early.
    stopTimer = true;
    gameObject().SetActive(false);
    GameConstants::IsPlayerMoving = false;
    if (dance) MetaCalls::Dance();
    else MetaCalls::Happy();
}

void ReactionPopup::SkipButton() {
    if (skipped || stopTimer) return;
    // From here a reward still on its way is refused by Reacted.
    skipped = true;
    gameObject().SetActive(false);
    MetaCalls::ScoreMultiplier();
}

const eng::MethodTable& ReactionPopup::Methods() const {
    using R = ReactionPopup;
    static const eng::MethodTable t{eng::Method<R>("DanceReact", &R::DanceReact),
                                    eng::Method<R>("HappyReact", &R::HappyReact),
                                    eng::Method<R>("SkipButton", &R::SkipButton)};
    return t;
}
