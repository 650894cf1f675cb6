/*
 * Holds a sphere's local radius and works out its world shape for a given pose.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Shapes.h"

namespace eng {

void SphereCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Warning("SphereCollider radius must not be negative; using its absolute value");
        radius = -radius;
    }
    radius_ = radius;
    NoteShapeChanged();
}

WorldShape SphereCollider::ShapeAt(const Pose& pose) const {
    const Vec3 scale = pose.scale;
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.poseRotation = pose.rotation;
    s.poseScale = scale;
    // The centre is scaled before it is rotated, because scale acts along the object's own axes.
    if (Center() != Vec3::Zero()) s.offset = pose.rotation * scale.Scaled(Center());
    // A radius of 0.5 under scale (1, -3, 2) becomes 1.5; mirroring does not make it negative.
    s.radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    s.extent = Vec3::All(s.radius);
    // MoveTo reads offset and extent, so both must be set by now.
    s.MoveTo(pose.position);
    return s;
}

}  // namespace eng
