#pragma once
#include <functional>

// What the finish asks of the level flow that the gameplay manager does not carry yet: the
// total cash counter, the better-shape offer, the reaction popup and the bonus-cones offer.
// Each panel call runs its hook when one is plugged in (the level flow's panels, or a test);
// with none, it notes the request in the development log and does what the panel's skip
// button does: the better-shape and bonus-cones offers resume the run, the reaction popup
// opens the win multiplier.
class FinishCalls {
public:
    // Pays x into the saved total cash at once (negative for spending) and has the gameplay
    // manager's counter show the new balance.
    static void UpdateCoins(int x);
    static void ShowPopupPanel();
    static void ShowReactPanel();
    static void ShowWatchRewardPanel();

    static std::function<void()> onPopupPanel;
    static std::function<void()> onReactPanel;
    static std::function<void()> onWatchRewardPanel;

    // Unplugs every hook (a fresh process has none).
    static void Reset();
};
