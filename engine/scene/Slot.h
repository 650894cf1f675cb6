#pragma once
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ids.h"
#include "engine/scene/World.h"

namespace eng {

// The storage behind one scene object. Only the world and GameObject touch it.
struct World::Slot {
    std::uint32_t generation = 0;
    bool alive = false;
    bool destroyAsked = false;    // Destroy was called on this object itself
    bool pendingDestroy = false;  // this object or one of its ancestors now: it gets no steps
    bool tearingDown = false;     // inside the destroy flush: its place in the tree is fixed
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool movedFlag = false;  // queued for the physics step
    mutable bool worldDirty = true;
    SceneHandle scene = kNoScene;
    std::uint32_t colliderCount = 0;
    std::uint32_t transformVersion = 0;
    std::uint32_t siblingIndex = 0;  // its place in its parent's children or its scene's roots
    std::string name;
    std::string tag = "Untagged";
    ObjectId parent;
    std::vector<ObjectId> children;
    std::vector<Component*> components;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();
    // World pose, valid while worldDirty is false.
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale = Vec3::One();
};

struct World::SceneRecord {
    SceneHandle handle = kNoScene;
    int buildIndex = -1;
    std::string name;
    std::vector<ObjectId> roots;
};

inline World::Slot* World::Resolve(ObjectId id) {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    Slot& s = slots_[id.index];
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

inline const World::Slot* World::Resolve(ObjectId id) const {
    return const_cast<World*>(this)->Resolve(id);
}

}  // namespace eng
