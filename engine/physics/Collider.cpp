/*
 * Ties a collider to its world's physics. Attach and remove adjust the world's collider count for
 * the object, enable and disable add and withdraw the volume, and shape setters report changes
 * while it is registered.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/World.h"

namespace eng {

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    NoteShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    NoteShapeChanged();
}

void Collider::NoteShapeChanged() {
    // Without a proxy slot there is no registered volume to refresh.
    if (proxy_.index != ProxySlot::kNone) GetWorld().Physics().NoteShapeChanged(*this);
}

WorldShape Collider::ComputeShape() const {
    GameObject obj = gameObject();
    return ShapeAt({obj.Position(), obj.Rotation(), obj.LossyScale()});
}

// Computed afresh from the current pose on each call.
eng::Bounds Collider::Bounds() const { return ComputeShape().aabb.ToBounds(); }

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body does not end the search; the walk goes on to the parent.
    for (GameObject o = gameObject(); o; o = o.Parent())
        if (auto* rb = o.GetComponent<Rigidbody>(); rb && rb->Enabled()) return rb;
    return nullptr;
}

void Collider::OnAttach() {
    creation_.order = GetWorld().Physics().NextCreationOrder();
    // The world queues this object whenever its pose may have changed.
    GetWorld().NoteColliderAdded(gameObject().Id(), +1);
}

void Collider::OnRemove() {
    GetWorld().Physics().RemoveCollider(*this);
    // Balances the +1 from OnAttach.
    GetWorld().NoteColliderAdded(gameObject().Id(), -1);
}

void Collider::OnEnable() { GetWorld().Physics().AddCollider(*this); }
void Collider::OnDisable() { GetWorld().Physics().RemoveCollider(*this); }

}  // namespace eng
