#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ids.h"

namespace eng {

// An object whose world pose may have changed since the physics last looked, with its parent
// and pose read in the same pass over the world.
struct MovedObject {
    ObjectId id;
    ObjectId parent;
    GameObject::Pose pose;
};

}  // namespace eng
