// The manager's ad placements reach the stand-in networks through the live ad managers.
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"
#include "tests/game/monetization/ads/AdRun.h"

namespace adtest {
namespace {

class AdPlacements : public AdRun {
protected:
    void ClearScreen() {
        Max().HideBanner();
        Admob().HideAdmobBanner();
        Max().HideMrec();
        GameConstants::Instance().AdsRemoved = false;
        RunFor(0.5f);
    }
    void ShowMrecThen(const std::function<void()>& open) {
        Max().ShowMrec();
        RunFor(0.5f);
        ASSERT_TRUE(nets.MrecVisible());
        open();
    }
};

// What shows on the screen after each placement, with both SDKs up and ads loaded.
TEST_F(AdPlacements, EachPlacementShowsOrHidesItsAd) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool banner, collapsible, mrec;
    };
    const Case cases[] = {
        {"banner", [this] { gm->ShowBannerAd(); }, true, false, false},
        {"banner with ads removed",
         [this] {
             gm->ShowBannerAd();
             RunFor(0.5f);
             GameConstants::Instance().AdsRemoved = true;
             gm->ShowBannerAd();
         },
         false, false, false},
        {"medium rectangle hidden",
         [this] {
             Max().ShowMrec();
             RunFor(0.5f);
             gm->HideMRECAd();
         },
         false, false, false},
        // The medium rectangle covers the middle of the screen: every panel with buttons in
        // the middle, and the run whose end brings the panels after a level, put it away.
        {"medium rectangle at the run's start", [this] { ShowMrecThen([this] { gm->OnLevelStarted(); }); }, false,
         false, false},
        {"medium rectangle under the exit question", [this] { ShowMrecThen([this] { gm->ShowExitPanel(); }); },
         false, false, false},
        {"medium rectangle under the store", [this] { ShowMrecThen([this] { gm->ShowStore(); }); }, false, false,
         false},
        {"medium rectangle under the settings", [this] { ShowMrecThen([this] { gm->SettingButtonClicked(); }); },
         false, false, false},
        {"collapsible banner off its level",
         [this] {
             GameConstants::Instance().CollapsibleAdGap = 0;
             gm->ShowBannerAd();
             RunFor(0.5f);
             gm->ShowCollapsibleBanner();
         },
         true, false, false},
        {"collapsible banner on its level, after the mediation banner",
         [this] {
             GameConstants::Instance().CollapsibleAdGap = 1;
             gm->ShowBannerAd();
             RunFor(0.5f);
             gm->ShowCollapsibleBanner();
         },
         false, true, false},
        {"collapsible banner with ads removed",
         [this] {
             GameConstants::Instance().CollapsibleAdGap = 1;
             GameConstants::Instance().AdsRemoved = true;
             gm->ShowCollapsibleBanner();
         },
         false, false, false},
    };
    ReadyRewarded(true, true);
    // The level load's own banner comes 5 s after it; the cases start from a clean screen.
    RunFor(5.5f);
    ClearScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        RunFor(1);
        EXPECT_EQ(nets.BannerVisible(), c.banner);
        EXPECT_EQ(nets.CollapsibleBannerVisible(), c.collapsible);
        EXPECT_EQ(nets.MrecVisible(), c.mrec);
        ClearScreen();
    }
}

// The manager's interstitial is the ad manager's: it shows unless ads are removed.
TEST_F(AdPlacements, TheInterstitialShowsUnlessAdsAreRemoved) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "not removed");
        StartSdks(true, false);
        ASSERT_TRUE(RunUntil([] { return GameConstants::isMaxInterstitialAdReady; }, 3));
        GameConstants::Instance().AdsRemoved = removed;
        const int shown = nets.Stats().shown;
        gm->ShowInterstitialAd();
        RunFor(0.2f);
        EXPECT_EQ(nets.Stats().shown, shown + (removed ? 0 : 1));
        RunFor(3);
    }
}

}  // namespace
}  // namespace adtest
