/*
 * Decides whether two world shapes touch, rejecting pairs with separate AABBs before choosing a
 * test by kind. Distances stay squared, which spares a square root, and exact contact counts as
 * overlap.
 */
#include "engine/physics/Shapes.h"

namespace eng {

namespace {

float SqrDistancePointAabb(Vec3 p, Vec3 lo, Vec3 hi) {
    // Clamping gives the box point nearest to p, or p itself when inside, for a distance of 0.
    // With x = 5 against -1..1, q.x is 1 and x adds 16.
    Vec3 q{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    return (p - q).SqrMagnitude();
}

}  // namespace

bool SphereOverlapsBox(Vec3 c, float r, const WorldShape& box) {
    if (box.axisAligned) return SqrDistancePointAabb(c, box.aabb.min, box.aabb.max) <= r * r;
    // In the box's own frame the box is axis-aligned around the origin.
    Vec3 local = box.rotation.Inverse() * (c - box.center);
    return SqrDistancePointAabb(local, -box.halfExtents, box.halfExtents) <= r * r;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (!a.aabb.Overlaps(b.aabb)) return false;
    using K = WorldShape::Kind;
    // The AABB test above has already settled a pair of boxes.
    if (a.kind == K::Box && b.kind == K::Box) return true;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    const WorldShape& sphere = a.kind == K::Sphere ? a : b;
    const WorldShape& box = a.kind == K::Sphere ? b : a;
    return SphereOverlapsBox(sphere.center, sphere.radius, box);
}

}  // namespace eng
