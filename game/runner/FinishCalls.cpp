#include "game/runner/FinishCalls.h"

#include "engine/core/Log.h"
#include "game/state/GameConstants.h"

std::function<void()> FinishCalls::onPopupPanel;
std::function<void()> FinishCalls::onReactPanel;
std::function<void()> FinishCalls::onWatchRewardPanel;
std::function<void(const std::string&)> FinishCalls::onAnalytics;

namespace {
void Run(const std::function<void()>& hook, const char* panel) {
    if (hook) hook();
    else eng::Log::Info(std::string("Finish: ") + panel + " requested; no panel is plugged in.");
}
}  // namespace

void FinishCalls::UpdateCoins(int x) { GameConstants::Instance().totalCash += x; }

void FinishCalls::ShowPopupPanel() { Run(onPopupPanel, "better-shape offer"); }
void FinishCalls::ShowReactPanel() { Run(onReactPanel, "reaction popup"); }
void FinishCalls::ShowWatchRewardPanel() { Run(onWatchRewardPanel, "bonus-cones offer"); }

void FinishCalls::TruckClaimed(int level) {
    const std::string line = "Truck_Level: Truck: Claimed (Level_" + std::to_string(level) + ")";
    if (onAnalytics) onAnalytics(line);
    else eng::Log::Info(line);
}

void FinishCalls::Reset() {
    onPopupPanel = onReactPanel = onWatchRewardPanel = nullptr;
    onAnalytics = nullptr;
}
