// The calls the level flow makes into the boot object, the win multiplier and analytics. Each is the smallest home that keeps the level flow's rules
// visible (LaterCalls counts what was asked for); the work that builds each subsystem fills
// its home in.
#include <string>

#include "game/flow/GameManager.h"
#include "game/meta/WinMultiplier.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/monetization/GameAnalyticsRemote.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"

// App-open ads are allowed again a moment after a level load.
void GameManager::StartShowingAppOpen() {
    ++laterCalls.appOpenAllowed;
    if (MaxAdsManager* max = MaxAdsManager::instance.Get()) max->StartShowingAppOpen();
}

// The ad-pacing thresholds from the game-analytics service's remote configuration.
void GameManager::LoadGARemote() { ::LoadGARemote(gaRemote); }

// The boot object's calls, until it exists.
void GameManager::ShowAppOpen() { ++laterCalls.appOpenShows; }
void GameManager::StartLoadingSDKS() { ++laterCalls.sdkStarts; }

// The win multiplier offers the level's cash, read as the level ends.
void GameManager::UpdateWinMultiplierCoins() {
    ++laterCalls.winCoinUpdates;
    if (WinMultiplier* win = ui_winMultiplier.GetComponent<WinMultiplier>()) win->UpdateCoins();
}

// The level's progression events (start, complete, fail, revive, "Star_Player"), sent to the
// analytics services; the record keeps what was sent for the level flow's own checks.
void GameManager::LevelEvent(std::string_view kind) {
    const int level = ProfileClamp::Level("currentLevel", GameConstants::Instance().currentLevel);
    laterCalls.levelEvents.push_back(std::string(kind) + " " + std::to_string(level));
    AnalyticsEvents::LevelEvent(kind);
}
