// The ad placements the menus and the level flow ask for, passed to the ad managers when
// their SDKs are up. laterCalls counts each request as it is made, shown or not, so the
// level flow's own rules stay visible without an ad SDK. Only live managers are asked: the
// boot object starts them, and a scene without ads (tools, tests) makes none.
#include "game/flow/GameManager.h"
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"

namespace {
MaxAdsManager* MaxUp() { return GameConstants::isMaxInitialized ? MaxAdsManager::instance.Get() : nullptr; }
AdmobAdsManager* AdmobUp() { return GameConstants::isAdmobInitialized ? AdmobAdsManager::instance.Get() : nullptr; }
}  // namespace

// No placement shows the medium rectangle; it is only ever hidden.
void GameManager::ShowMRECAd() {}

void GameManager::HideMRECAd() {
    ++laterCalls.mrecHides;
    if (MaxAdsManager* max = MaxUp()) max->HideMrec();
    button_CloseMrec.SetActive(false);
}

void GameManager::ShowBannerAd() {
    if (GameConstants::Instance().AdsRemoved) {
        if (MaxAdsManager* max = MaxUp()) max->HideBanner();
        if (AdmobAdsManager* admob = AdmobUp()) admob->HideAdmobBanner();
        return;
    }
    ++laterCalls.bannerShows;
    if (MaxAdsManager* max = MaxUp()) max->ShowBanner();
}

bool GameManager::CollapsibleBannerLevel(int level, int gap) {
    // A gap of 0 would divide by nothing: the remainder counts as the level itself, never 0
    // for a level counted from 1.
    if (gap == 0) return false;
    return level % gap == 0;
}

// The collapsible banner of the second SDK takes the place of the mediation banner.
void GameManager::ShowCollapsibleBanner() {
    const GameConstants& profile = GameConstants::Instance();
    const int level = ProfileClamp::Level("currentLevel", profile.currentLevel);
    if (!CollapsibleBannerLevel(level, profile.CollapsibleAdGap)) return;
    // A player who paid to remove ads sees no banner of either kind.
    if (profile.AdsRemoved) {
        ShowBannerAd();
        return;
    }
    ++laterCalls.collapsibleShows;
    if (MaxAdsManager* max = MaxUp()) max->HideBanner();
    if (AdmobAdsManager* admob = AdmobAdsManager::instance.Get()) admob->ShowAdmobBanner();
}

// The ad manager checks AdsRemoved and falls back to the second SDK itself.
void GameManager::ShowInterstitialAd() {
    ++laterCalls.interstitialShows;
    if (MaxAdsManager* max = MaxAdsManager::instance.Get()) max->ShowInterstitialAd();
}
