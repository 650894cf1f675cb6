#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball around the local centre. Under a non-uniform scale the radius follows the largest
// scale axis, so the ball always holds the scaled shape.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    static constexpr const char* kTypeName = "SphereCollider";

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape ShapeAt(const Pose& pose) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
