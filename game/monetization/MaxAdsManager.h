#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/monetization/GenericSingletonClass.h"

// The game's one entry point for showing ads. This build carries no mediation ad SDK yet, so
// no rewarded ad is ever ready: a request logs once and does nothing, and its reward callback
// never runs. The listeners below are the ones the SDK will call; a test (or, later, the SDK
// backend) stands in for the SDK through SetRewardedBackend. The other formats, the fallback
// to the second ad SDK and the revenue reports come with the ads work.
class MaxAdsManager : public GenericSingletonClass<MaxAdsManager> {
public:
    static constexpr const char* kTypeName = "MaxAdsManager";

    // Reward callback of the rewarded ad being shown now. One slot: each show replaces it.
    std::function<void()> OnRewardRecieved;
    std::string adUnitId = "7b1e4c9a2f6d8035";
    int retryAttempt = 0;

    // Asks the mediation SDK to show the rewarded ad of a unit. Its answers come back through
    // OnRewardedAdReceivedReward and OnRewardedAdHidden, on the main thread.
    using RewardedBackend = std::function<void(std::string_view adUnitId)>;
    // nullptr (the default) means no SDK: nothing is ever shown.
    static void SetRewardedBackend(RewardedBackend backend);

    // Shows a rewarded ad and runs `callback` only if the player earns the reward. Nothing
    // tells the caller whether anything was shown; callers test the ready flags first.
    void ShowRewardedAd(std::function<void()> callback);
    void ShowRewardedAds(std::function<void()> callback) { ShowRewardedAd(std::move(callback)); }
    // True when the SDK is up and reports a rewarded ad loaded.
    bool Is_RewardedReady() const;

    // Mediation SDK listeners of the rewarded format.
    void OnRewardedAdReceivedReward();
    void OnRewardedAdHidden();

    // App-open ads may be shown again (run by name a few seconds after a full-screen ad).
    void CanShowAppOpenAd();
    const eng::MethodTable& Methods() const override;
};
