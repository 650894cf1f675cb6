#pragma once
#include <cstdint>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

// How AddForce reads its vector.
enum class ForceMode {
    Force,           // mass * distance / s^2, applied over the next physics step
    Acceleration,    // distance / s^2, applied over the next step whatever the mass
    Impulse,         // mass * distance / s, changes the velocity at once: v += impulse / mass
    VelocityChange,  // distance / s, changes the velocity at once whatever the mass
};

// A body that the physics step moves. A non-kinematic body falls under gravity, carries its
// velocity and rests on solid colliders that have no body of their own. A kinematic body is
// moved only by position writes and tweens, but still makes its colliders report triggers.
// The colliders of a body are those on its object and on its descendants.
class Rigidbody : public Cloneable<Rigidbody, Component> {
public:
    static constexpr const char* kTypeName = "Rigidbody";

    bool isKinematic = false;
    bool useGravity = true;
    Vec3 velocity;
    float mass = 1;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Force and acceleration waiting for the next step, as a velocity change per second.
    Vec3 PendingAcceleration() const { return pending_.acceleration; }
    void ClearPendingForces() { pending_.acceleration = Vec3::Zero(); }

    // True while the body takes part in the physics world (enabled on an active object).
    bool IsSimulated() const { return registered_.on; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRemove() override;

private:
    friend class PhysicsWorld;
    float SafeMass() const;
    // Runtime state that a template copy starts without.
    struct Pending {
        Vec3 acceleration;
        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) { return *this; }
    };
    struct Registered {
        bool on = false;
        std::uint32_t index = 0;  // place among the world's bodies, set when links are rebuilt
        Registered() = default;
        Registered(const Registered&) {}
        Registered& operator=(const Registered&) { return *this; }
    };
    Pending pending_;
    Registered registered_;
};

}  // namespace eng
