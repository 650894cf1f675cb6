#pragma once
#include <functional>
#include <string>

// What the finish asks of the level flow that the gameplay manager does not carry yet: the
// total cash counter, the better-shape offer, the reaction popup, the bonus-cones offer and
// the truck's analytics. Each panel call runs its hook when one is plugged in (the level
// flow's panels, or a test); with none, it notes the request in the development log and
// does what the panel's skip button does: the better-shape and bonus-cones offers resume the
// run, the reaction popup opens the win multiplier.
class FinishCalls {
public:
    // Pays x into the saved total cash at once (negative for spending) and has the gameplay
    // manager's counter show the new balance.
    static void UpdateCoins(int x);
    static void ShowPopupPanel();
    static void ShowReactPanel();
    static void ShowWatchRewardPanel();
    // The truck reward's analytics row, for the current level.
    static void TruckClaimed(int level);

    static std::function<void()> onPopupPanel;
    static std::function<void()> onReactPanel;
    static std::function<void()> onWatchRewardPanel;
    static std::function<void(const std::string&)> onAnalytics;

    // Unplugs every hook (a fresh process has none).
    static void Reset();
};
