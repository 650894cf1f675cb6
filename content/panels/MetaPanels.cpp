/*
 * Builds the eight panels in a fixed order and gathers what their builders return into one struct
 * for the caller.
 */
#include "content/panels/MetaPanels.h"

namespace content::panels {

MetaPanels BuildMetaPanels(eng::World& world, eng::GameObject canvas, int betterShapes) {
    MetaPanels p;
    p.store = BuildStorePanel(world, canvas);
    p.win = BuildWinMultiplierPanel(world, canvas);
    // Takes p.store.store, so the store panel has to be built first.
    p.unlock = BuildUnlockShapePanel(world, canvas, p.store.store);
    p.popup = BuildPopupPanel(world, canvas, betterShapes);
    p.react = BuildReactionPanel(world, canvas);
    p.bonus = BuildBonusPanel(world, canvas);
    p.fail = BuildFailPanel(world, canvas);
    p.daily = BuildDailyRewardPanel(world, canvas);
    return p;
}

}  // namespace content::panels
