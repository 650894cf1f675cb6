/*
 * Switches a component on or off and tells whether it is still live, consulting the world once the
 * component is attached to one.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

void Component::SetEnabled(bool enabled) {
    if (world_) {
        world_->SetComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyQueued_ && owner_.ActiveInHierarchy();
}

}  // namespace eng

namespace eng {

bool Component::DestroyRequested() const {
    if (destroyQueued_) return true;
    const World::Slot* s = world_ ? world_->Resolve(owner_.Id()) : nullptr;
    // With no world, or an owner whose id no longer resolves, the component counts as destroyed.
    return !s || s->pendingDestroy;
}

}  // namespace eng
