#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The panel after a won level: the level's cash times the multiplier under a sweeping pointer.
// The plain claim flies three cash icons and credits the level's cash; the rewarded claim
// flies one icon per multiplier step and credits the multiplied amount; two seconds after
// either the shape-unlock panel takes over.
class WinMultiplier : public eng::Cloneable<WinMultiplier, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "WinMultiplier";

    eng::Ref<eng::Image> _pointer;
    eng::Ref<eng::RectTransform> _imgPos;
    eng::Color textColor{1, 1, 1, 1};
    bool m_stop = false;
    bool once = false;
    int currentCoins = 133;
    eng::Ref<eng::Text> currentCoinsText;
    eng::Ref<eng::Text> multiplyCoinsText;
    std::vector<eng::GameObject> cashParticles;
    int multiplyVal = 2;

    void OnEnable() override;
    void Update() override;
    const eng::MethodTable& Methods() const override;

    void UpdateCoins();
    void Refresh();
    void StopPointer();
    void WatchVideo(bool val);
    void GetCoins();
    void GetRewardedCoins();
    int CalculateMultiplier() const;
    void ShowInterAd();

    int WatchAdsCoins() const { return watchAdsCoins; }
    const std::string& ButtonName() const { return buttonName; }

private:
    void ShowUnlockPanel();
    eng::Routine GetCoinsAnimation();
    eng::Routine RewardedCoinsWatchVideo(int a);
    // Both fly-ins: `count` icons from `start` under `iconParent`, then the pending credit.
    eng::Routine FlyIn(int count, eng::GameObject start, eng::GameObject iconParent);
    void ClearState();
    void Credit();

    int watchAdsCoins = 0;
    eng::GameObject cash;
    std::string buttonName = "unlock";
    bool firstShown = false;
    // The claimed amount not yet credited. The fly-in credits it; if the panel is handed on
    // before the fly-in got there (slow frames push its waits past two seconds), the hand-over
    // credits it, so a claim is always paid exactly once.
    bool creditPending = false;
    int pendingAmount = 0;
};
