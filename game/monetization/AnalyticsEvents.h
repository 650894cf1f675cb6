#pragma once
#include <functional>
#include <string_view>

#include "platform/analytics/GameAnalytics.h"

// Every analytics event the game sends, one call per moment. Each call reads the level of
// the moment from the profile and sends to the services in their fixed order; the event
// analytics service is skipped while it is not loaded (nothing is queued for later).
namespace AnalyticsEvents {

// Whether the event analytics service is up. The boot object's flag answers once it exists;
// until one is set the service counts as not loaded.
void SetFirebaseLoaded(std::function<bool()> loaded);
bool FirebaseLoaded();

// Level and app moments.
void LevelStarted();    // the first move of a level
void LevelCompleted();  // before the level number is raised
void StarPlayer();      // a completed level, when the new level number is 4
void LevelFailed();
void LevelRevived();
void IdleStarted();
void IdleEnded();
void SplashViewed();    // the splash loader reached 100 %
void GameExit(bool exited);
void AppStoreRating(int stars);
// The level moments by the game manager's names: "Start", "Complete", "Star_Player", "Fail",
// "Revive". False, and nothing sent, for any other name.
bool LevelEvent(std::string_view kind);

// Rewards granted and purchases made.
enum class Reward {
    Magnet,
    Shield,
    Speed,
    Score,
    MoreCones,
    ReactionDance,
    ReactionHappy,
    Truck,
    WinScoreDoubled,
    ShapePercent,
    ShapeClaimed,
    StoreShapeWithAd,
    StoreShapeWithCash,
    IdleItemWithCash,
    IdleItemWithAd,
};
void RewardClaimed(Reward reward);

// Ad moments of the two ad managers.
void MaxAdEvent(plat::GAAdAction action, plat::GAAdType type, std::string_view adUnitId);
void AdmobAdEvent(plat::GAAdAction action, plat::GAAdType type, std::string_view placement);
void MrecShown(std::string_view mrecAdUnitId);
void AdmobBannerLoaded(std::string_view bannerAdUnitId);
// A show call of the mediation SDK failed; `format` is "Interstitial", "Rewarded", "Banner"
// or "AppOpen".
void AdShowError(std::string_view format, std::string_view message);

}  // namespace AnalyticsEvents
