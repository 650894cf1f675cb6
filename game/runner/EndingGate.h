#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Animator;
}

// A gate at the end of a stretch that stands open while the player is inside it.
class EndingGate : public eng::Cloneable<EndingGate, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "EndingGate";

    eng::Ref<eng::Animator> gateAnim;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void SetOpen(bool open);
};
