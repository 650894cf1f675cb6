/*
 * Turns pushes on a body into a velocity change made at once or an acceleration held for the next
 * physics step, and adds the body to its world's physics or takes it out as the component is
 * enabled, disabled or removed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace eng {

float Rigidbody::SafeMass() const {
    // Zero, negative and NaN masses all fail this test, so callers can divide by the result.
    if (mass > 0) return mass;
    Log::Warning("Rigidbody mass must be above zero; set a positive mass (using 1)");
    return 1;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A kinematic body ignores forces, as engines do: only position writes move it.
    if (isKinematic) return;
    switch (mode) {
        // With mass 2, a force of 10 adds 5 here.
        case ForceMode::Force: pending_.acceleration += force / SafeMass(); break;
        case ForceMode::Acceleration: pending_.acceleration += force; break;
        case ForceMode::Impulse: velocity += force / SafeMass(); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::OnEnable() { GetWorld().Physics().AddBody(*this); }
void Rigidbody::OnDisable() { GetWorld().Physics().RemoveBody(*this); }
void Rigidbody::OnRemove() { GetWorld().Physics().RemoveBody(*this); }

}  // namespace eng
