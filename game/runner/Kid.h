#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class ParticleSystem;
class Text3D;
}  // namespace eng

// A kid beside the truck road who wants a number of cones. The cones handed over stack up on
// its child 0, one unit apart along z.
class Kid : public eng::Cloneable<Kid, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "Kid";

    int coneCount = 1;
    eng::Ref<eng::Text3D> countText;
    eng::Ref<eng::ParticleSystem> cashParticle;

    void OnEnable() override;
    // Shows what the kid still wants; a kid served in full hides its count.
    void UpdateText();
    void PlayParticle();
};
