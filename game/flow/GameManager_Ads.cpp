// The ad placements the menus ask for. The showing itself is the ad managers'; until they
// offer each format, the requests are counted in laterCalls.
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"

void GameManager::ShowMRECAd() {}

void GameManager::HideMRECAd() {
    ++laterCalls.mrecHides;
    button_CloseMrec.SetActive(false);
}

void GameManager::ShowBannerAd() {
    if (!GameConstants::Instance().AdsRemoved) ++laterCalls.bannerShows;
}

bool GameManager::CollapsibleBannerLevel(int level, int gap) {
    // A gap of 0 would divide by nothing: the remainder counts as the level itself, never 0
    // for a level counted from 1.
    if (gap == 0) return false;
    return level % gap == 0;
}

void GameManager::ShowCollapsibleBanner() {
    const GameConstants& profile = GameConstants::Instance();
    const int level = ProfileClamp::Level("currentLevel", profile.currentLevel);
    if (CollapsibleBannerLevel(level, profile.CollapsibleAdGap)) ++laterCalls.collapsibleShows;
}

void GameManager::ShowInterstitialAd() { ++laterCalls.interstitialShows; }
