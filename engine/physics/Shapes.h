#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// An axis-aligned box kept as corners, the form the broadphase compares.
struct Aabb {
    Vec3 min;
    Vec3 max;

    static Aabb FromBounds(const Bounds& b) { return {b.Min(), b.Max()}; }
    Bounds ToBounds() const { return Bounds((min + max) * 0.5f, max - min); }
    // Touching counts as overlapping, as Bounds::Intersects does.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

// An object's world pose: what a collider's shape is worked out from.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
};

// A collider's volume at one pose, in world space.
struct WorldShape {
    enum class Kind : std::uint8_t { Box, Sphere };
    // What a move reads and writes comes first, together, so a move touches fewer cache lines.
    Aabb aabb;
    Vec3 center;              // world centre of the box or sphere
    // How the shape sits on its pose: centre = position + offset, aabb = centre -/+ extent.
    // While the pose keeps its rotation and scale these stay put, so a moved volume is
    // placed again with two additions, to the same bits a full ShapeAt would give.
    Vec3 offset;
    Vec3 extent;
    Quat poseRotation;
    Vec3 poseScale = Vec3::One();
    Kind kind = Kind::Box;
    bool axisAligned = true;  // box only: no rotation, so the AABB is the box itself
    Vec3 halfExtents;         // box only: scaled half size along the box's own axes
    Quat rotation;            // box only
    float radius = 0;         // sphere only
    // Places the shape at a new position of a pose with the same rotation and scale.
    void MoveTo(Vec3 position) {
        center = position + offset;
        aabb = {center - extent, center + extent};
    }
};

// Exact tests between two world shapes. Two boxes compare their world AABBs, which is exact
// for boxes that are not rotated or turned by quarter turns; a sphere is tested exactly
// against a box (rotated or not) and against another sphere.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
bool SphereOverlapsBox(Vec3 c, float r, const WorldShape& box);

}  // namespace eng
