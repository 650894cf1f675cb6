#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/meta/CountdownBar.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The end-of-finish offer: a dance or happy reaction of the character for a rewarded ad, with
// a five-second countdown that skips on to the win multiplier. Exactly one of the two leads
// on: a reward stops the countdown, and a reward after the skip is not taken.
class ReactionPopup : public eng::Cloneable<ReactionPopup, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "ReactionPopup";

    eng::Ref<eng::Image> reviveFill;
    eng::Ref<eng::Text> timerText;

    void OnEnable() override;
    const eng::MethodTable& Methods() const override;

    void DanceReact();
    void HappyReact();
    void SkipButton();

    bool StopTimer() const { return stopTimer; }

private:
    void React(bool dance);
    void Reacted(bool dance);
    bool stopTimer = false;
    bool skipped = false;
    CountdownBar countdown;
};
