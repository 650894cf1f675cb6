#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Button;
}

// The truck's bonus offer: 15 more cones for a rewarded ad, or go on without.
class BonusLevel : public eng::Cloneable<BonusLevel, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "BonusLevel";

    eng::Ref<eng::Button> bonusButton;

    void OnEnable() override { answered = false; }
    void Update() override;
    const eng::MethodTable& Methods() const override;

    void WatchAd();
    void SkipBonusLevel();

private:
    bool answered = false;  // this showing was claimed or skipped
};
