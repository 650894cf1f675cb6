#pragma once
#include "engine/scene/Ref.h"
#include "game/runner/TriggerScript.h"

namespace eng {
class Animator;
}  // namespace eng

// A juice gate: puts one scoop of its flavour on every part that passes, and moves its spoon
// over the slot that the last part served received.
class TriggerJuice : public eng::Cloneable<TriggerJuice, TriggerScript> {
public:
    static constexpr const char* kTypeName = "TriggerJuice";

    // The scoop's material in GameManager::donutMaterials; its popsicle layer is at + 6.
    int materialIndex = 0;
    eng::GameObject SpoonObject;
    eng::Ref<eng::Animator> ScoopAnimator;

    void AddLayer(eng::GameObject obj) override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The slot the latest served part's scoop went to (its scoop count before the scoop).
    int ChildIndex() const { return childIndex; }

private:
    int childIndex = 0;
};
