#pragma once
// The five small panels that interrupt or end a run, each hidden until the gameplay manager
// shows it.
//
// "PopupPanel"       PopupPanel: "Shapes" (one child per better shape, donuts), "ClaimButton"
//                    Claim (child 1 a second button), "SkipButton" (skipBtn, hidden; hides the
//                    panel through the gameplay manager); its Animator calls ShowSkipBtn at 2 s.
// "ReactPanel"       ReactionPopup: "Countdown" with "Bar" ("BarTrack", "BarFill": reviveFill) and
//                    "TimerText"; "DanceButton" DanceReact, "HappyButton" HappyReact,
//                    "SkipButton" SkipButton.
// "WatchAd"          BonusLevel: "BonusButton" WatchAd (bonusButton), "SkipButton" SkipBonusLevel.
// "LevelFail"        FailLevel: "RevivePanel" (revivePanel) with "ReviveBar"/"BarFill"
//                    (reviveFill) and "ReviveButton" (reviveBtn, Revive; its child 1 the button
//                    the panel enables; its Animator reviveBtnAnimator), "GameOverPanel"
//                    (gameOverPanel) with "RetryButton" Restart.
// "DailyRewardPanel" DailyRewardPanel: "Calendar" of seven days, "CloseButton".
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class BonusLevel;
class DailyRewardPanel;
class FailLevel;
class PopupPanel;
class ReactionPopup;

namespace content::panels {

template <class T>
struct Panel {
    eng::GameObject root;
    T* panel = nullptr;
};

// `shapes`: how many better shapes the stack offers (its changeTemplates).
Panel<PopupPanel> BuildPopupPanel(eng::World& world, eng::GameObject parent, int shapes = 3);
Panel<ReactionPopup> BuildReactionPanel(eng::World& world, eng::GameObject parent);
Panel<BonusLevel> BuildBonusPanel(eng::World& world, eng::GameObject parent);
Panel<FailLevel> BuildFailPanel(eng::World& world, eng::GameObject parent);
Panel<DailyRewardPanel> BuildDailyRewardPanel(eng::World& world, eng::GameObject parent);

}  // namespace content::panels
