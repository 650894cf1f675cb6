#include "game/runner/FinishCalls.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"

std::function<void()> FinishCalls::onPopupPanel;
std::function<void()> FinishCalls::onReactPanel;
std::function<void()> FinishCalls::onWatchRewardPanel;

namespace {
// Without its panel, a request goes the way of the panel's skip button, so the level never
// waits on a panel that is not there.
void Run(const std::function<void()>& hook, const char* panel, const std::function<void()>& skip) {
    if (hook) {
        hook();
        return;
    }
    eng::Log::Info(std::string("Finish: no ") + panel + " panel is plugged in; skipped.");
    skip();
}

void ResumeRun() { GameConstants::IsPlayerMoving = true; }
}  // namespace

// The credit is made here, at once, and the manager's cash counter is asked to show the new
// balance: its UpdateCoins with 0 shows the total as it is.
void FinishCalls::UpdateCoins(int x) {
    if (GameManager* gm = GameManager::inst.Get()) {
        gm->UpdateCoins(x);  // the manager's credit stops at the ends of int
        return;
    }
    // No manager to credit through: the same cap, so cash never wraps round.
    int& total = GameConstants::Instance().totalCash;
    const long long sum = static_cast<long long>(total) + x;
    total = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FinishCalls::ShowPopupPanel() { Run(onPopupPanel, "better-shape offer", ResumeRun); }
void FinishCalls::ShowWatchRewardPanel() { Run(onWatchRewardPanel, "bonus-cones offer", ResumeRun); }

void FinishCalls::ShowReactPanel() {
    Run(onReactPanel, "reaction popup", [] {
        if (GameManager* gm = GameManager::inst.Get()) gm->ScoreMultiplier();
    });
}

void FinishCalls::Reset() {
    onPopupPanel = onReactPanel = onWatchRewardPanel = nullptr;
}
