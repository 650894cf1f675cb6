#pragma once
#include "engine/scene/Behaviour.h"

// An ad placeholder inside a level. Unless it is fixed, it hides itself when in-level ads are
// switched off in the preferences ("InGameAd" 0, the default).
class InGameAds : public eng::Cloneable<InGameAds, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "InGameAds";
    bool isFixed = false;
    void OnEnable() override;
};
