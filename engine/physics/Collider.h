#pragma once
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;
struct Pose;
struct WorldShape;

// A volume on a scene object. It takes part in the physics world while it is enabled and its
// object is active in the scene; a trigger reports enters and exits, a solid one also stops
// falling bodies. Shape values are local to the object and follow its pose and lossy scale.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    // The axis-aligned box in world space that holds the volume at the object's current pose.
    eng::Bounds Bounds() const;
    // The first enabled rigid body on this object or one of its ancestors, or none.
    Rigidbody* attachedRigidbody() const;

    // The exact world shape used by the overlap tests, at the object's current pose or a given one.
    WorldShape ComputeShape() const;
    virtual WorldShape ShapeAt(const Pose& pose) const = 0;

    // Registration with the world's physics. Engine hooks, not for game code.
    void OnAttach() override;
    void OnRemove() override;
    void OnEnable() override;
    void OnDisable() override;

    // Physics-world bookkeeping: proxy slot while registered, and creation order.
    std::uint32_t ProxyIndex() const { return proxy_.index; }
    std::uint64_t CreationOrder() const { return creation_.order; }
    bool IsRegistered() const { return proxy_.index != ProxySlot::kNone; }

protected:
    // Shape values changed: the physics world refreshes the volume at the next step.
    void NoteShapeChanged();

private:
    friend class PhysicsWorld;
    // Runtime state that a template copy must not inherit: a copy is a new volume that
    // registers on its own when its object wakes.
    struct ProxySlot {
        static constexpr std::uint32_t kNone = 0xffffffffu;
        std::uint32_t index = kNone;
        ProxySlot() = default;
        ProxySlot(const ProxySlot&) {}
        ProxySlot& operator=(const ProxySlot&) { return *this; }
    };
    struct Creation {
        std::uint64_t order = 0;
        Creation() = default;
        Creation(const Creation&) {}
        Creation& operator=(const Creation&) { return *this; }
    };

    bool isTrigger_ = false;
    Vec3 center_;
    ProxySlot proxy_;
    Creation creation_;
};

}  // namespace eng
