#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Animator;
class BoxCollider;
class Path;
}  // namespace eng

// At the root of every level template: the objects the stack controller needs.
class LevelData : public eng::Cloneable<LevelData, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "LevelData";

    eng::Ref<eng::BoxCollider> floorCollider;
    eng::GameObject truck;
    eng::GameObject face;
    std::vector<eng::GameObject> allItems;
    eng::GameObject mouth;
    eng::GameObject startPathPoint;
    eng::GameObject endPathPoint;
    eng::Ref<eng::Path> path;
    eng::GameObject layoutGroup;
    eng::Ref<eng::Animator> characterAnimator;
    eng::GameObject EndWithoutTruck;
    eng::GameObject EndWithTruck;
    eng::GameObject EndMachineRight;
    eng::GameObject EndMachineLeft;

    // The finish machines show whenever the template becomes active.
    void OnEnable() override;
    // Fills the references from the template's own objects by their tags and names.
    void AddRef();
    void ClearRef();
};
