#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/meta/CountdownBar.h"

namespace eng {
class Animator;
class Button;
class Image;
}  // namespace eng

// The fail panel: with a rewarded ad ready, a revive offer runs for five seconds before game
// over; without one, game over at once. Either way game over comes with an interstitial.
class FailLevel : public eng::Cloneable<FailLevel, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "FailLevel";

    eng::GameObject revivePanel, gameOverPanel;
    eng::Ref<eng::Image> reviveFill;
    eng::Ref<eng::Button> reviveBtn;
    eng::Ref<eng::Animator> reviveBtnAnimator;

    void OnEnable() override;
    const eng::MethodTable& Methods() const override;

    // The panel's two buttons: they go to the gameplay manager's revive and retry.
    void Revive();
    void Restart();

private:
    void GameOver();
    CountdownBar countdown;
};
