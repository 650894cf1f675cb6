#pragma once
#include <string>
#include <string_view>

namespace plat {

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived };
enum class GAAdType { RewardedVideo, Interstitial, OfferWall, Banner };

const char* GAProgressionStatusName(GAProgressionStatus status);
const char* GAAdActionName(GAAdAction action);
const char* GAAdTypeName(GAAdType type);

// The game-analytics service: progression, design and ad events, and its own remote
// configuration of text values.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void Initialize() = 0;
    // Lets the service read the mediation ad SDK's impression-level revenue by itself.
    virtual void SubscribeMaxImpressions() = 0;

    virtual void NewDesignEvent(std::string_view eventId) = 0;
    virtual void NewDesignEvent(std::string_view eventId, float value) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType type, std::string_view network,
                            std::string_view placement) = 0;

    // False until the service has received its remote configuration.
    virtual bool IsRemoteConfigsReady() const = 0;
    virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace plat
