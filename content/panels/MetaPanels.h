#pragma once
// Every panel of the screens after a level, the store and the popups, built under one canvas
// in the order they stack (later ones draw on top): store, win multiplier, shape unlock, the
// better-shape offer, reaction, bonus cones, fail, daily reward. All start hidden.
#include "content/panels/PopupPanels.h"
#include "content/panels/StorePanel.h"
#include "content/panels/UnlockShapePanel.h"
#include "content/panels/WinMultiplierPanel.h"

namespace content::panels {

struct MetaPanels {
    StorePanel store;                 // GameManager.ui_Store
    WinMultiplierPanel win;           // ui_winMultiplier, and scoreMultiplier = win.videoButton
    UnlockShapePanel unlock;          // ui_unlockShape
    Panel<PopupPanel> popup;          // ui_popupPanel
    Panel<ReactionPopup> react;       // ui_reactPanel
    Panel<BonusLevel> bonus;          // ui_watchAd
    Panel<FailLevel> fail;            // ui_levelFail
    Panel<DailyRewardPanel> daily;    // ui_dailyRewardPanel
};

// `betterShapes`: how many better shapes the stack offers (its changeTemplates).
MetaPanels BuildMetaPanels(eng::World& world, eng::GameObject canvas, int betterShapes = 3);

}  // namespace content::panels
