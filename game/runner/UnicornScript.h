#pragma once
#include "engine/scene/Behaviour.h"

// The unicorn obstacle's animation events: at the hit moment the unicorn bursts into bonus
// parts, at the end its rod and stick go.
class UnicornScript : public eng::Cloneable<UnicornScript, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "UnicornScript";

    eng::GameObject UnicornRod;
    eng::GameObject Unicorn;
    eng::GameObject UnicornParticle;
    eng::GameObject Stick;

    void UnicornHitEvent();
    void AnimCompletetEvent();
    const eng::MethodTable& Methods() const override;
};
