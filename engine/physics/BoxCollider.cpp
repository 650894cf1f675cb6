/*
 * Turns a box's local size and centre into a world shape for a given pose. ShapeAt reads the pose
 * it is handed, not the object's current one.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Shapes.h"

namespace eng {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// In a unit quaternion, zero x, y and z leave w at 1 or -1, and both mean no turn.
bool IsIdentity(Quat q) { return q.x == 0 && q.y == 0 && q.z == 0; }

}  // namespace

void BoxCollider::SetSize(Vec3 size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Warning("BoxCollider size must not be negative; using its absolute value");
        size = Abs(size);
    }
    size_ = size;
    NoteShapeChanged();
}

WorldShape BoxCollider::ShapeAt(const Pose& pose) const {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    const Vec3 scale = pose.scale;
    s.rotation = pose.rotation;
    s.poseRotation = pose.rotation;
    s.poseScale = scale;
    // Scale applies before rotation, so the offset follows the object's own axes.
    if (Center() != Vec3::Zero()) s.offset = s.rotation * scale.Scaled(Center());
    // Abs keeps the half size positive under a mirrored (negative) scale.
    s.halfExtents = Abs(size_.Scaled(scale)) * 0.5f;
    s.axisAligned = IsIdentity(s.rotation);
    Vec3 e = s.halfExtents;
    if (!s.axisAligned) {
        // Extents of the turned box along the world axes: |R| times the half size.
        Vec3 ax = s.rotation * Vec3{e.x, 0, 0};
        Vec3 ay = s.rotation * Vec3{0, e.y, 0};
        Vec3 az = s.rotation * Vec3{0, 0, e.z};
        // Half size (1, 1, 1) turned 45 degrees about Y gives about (1.41, 1, 1.41).
        e = Abs(ax) + Abs(ay) + Abs(az);
    }
    s.extent = e;
    s.MoveTo(pose.position);
    return s;
}

}  // namespace eng
