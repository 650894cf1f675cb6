#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class BoxCollider;
}
class SnakeController;

// Rides with the player and collects the loose parts its box touches while the magnet is on
// (the box is enabled only then; its centre moves forward as the stack grows).
class MagnetScript : public eng::Cloneable<MagnetScript, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "MagnetScript";

    eng::GameObject Snake;
    eng::Ref<SnakeController> Player;
    eng::Ref<eng::BoxCollider> box;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
