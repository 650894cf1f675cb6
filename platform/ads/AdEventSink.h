#pragma once
#include <string>
#include <string_view>

namespace plat::ads {

// Game-analytics ad actions and ad types, by their meaning.
enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
enum class AdKind { RewardedVideo, Interstitial, OfferWall, Banner };

// The ad managers' reports other than revenue: ad events, failed show calls and the "this ad
// unit is on screen" notes. The analytics side implements it; the default drops them.
class AdEventSink {
public:
    virtual ~AdEventSink() = default;
    // A game-analytics ad event (network "MaxAd" or "admob", placement as given).
    virtual void OnAdEvent(AdAction action, AdKind kind, std::string_view network, std::string_view placement) = 0;
    // A show call of the mediation SDK failed: format is "Interstitial", "Rewarded", "Banner"
    // or "AppOpen".
    virtual void OnShowError(std::string_view format, std::string_view message) = 0;
    // An event-analytics note with one text parameter ("Max_ads" / "Mrec_Ad_Id" = unit,
    // "Admob_ads" / "Banner_Ad_id" = unit); sent only when event analytics is loaded.
    virtual void OnAdNote(std::string_view event, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace plat::ads
