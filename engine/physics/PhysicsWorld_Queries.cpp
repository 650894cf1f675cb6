/*
 * Finds the colliders that touch a box or a sphere. The public queries turn their arguments into a
 * WorldShape with a world AABB and hand it to Overlap, which takes candidates from the sorted
 * static volumes and from a plain walk over the movers, then tests each against its stored shape.
 * The caller's list is emptied first and ends up in creation order, so its capacity can be reused
 * between queries.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation,
                                                bool includeTriggers) {
    std::vector<Collider*> out;
    OverlapBox(center, halfExtents, orientation, includeTriggers, out);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, bool includeTriggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, includeTriggers, out);
    return out;
}

void PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, bool includeTriggers,
                              std::vector<Collider*>& out) {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = center;
    // A negative half extent would put the AABB's min above its max, and overlap tests would then
    // fail.
    s.halfExtents = Abs(halfExtents);
    s.rotation = orientation.Normalized();
    s.axisAligned = s.rotation.x == 0 && s.rotation.y == 0 && s.rotation.z == 0;
    Vec3 e = s.halfExtents;
    // A turned box needs a larger AABB: each axis adds the absolute reach of its rotated half
    // edge. Half extents (2, 1, 1) turned 45 degrees about y reach 1.41 + 0.71 = 2.12 along x and
    // z, and still 1 along y.
    if (!s.axisAligned)
        e = Abs(s.rotation * Vec3{e.x, 0, 0}) + Abs(s.rotation * Vec3{0, e.y, 0}) +
            Abs(s.rotation * Vec3{0, 0, e.z});
    s.aabb = {center - e, center + e};
    Overlap(s, includeTriggers, out);
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, bool includeTriggers,
                                 std::vector<Collider*>& out) {
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    s.aabb = {center - Vec3::All(s.radius), center + Vec3::All(s.radius)};
    Overlap(s, includeTriggers, out);
}

void PhysicsWorld::Overlap(const WorldShape& shape, bool includeTriggers, std::vector<Collider*>& out) {
    out.clear();
    Sync();  // answer for the poses as they are now, not as of the last step
    auto consider = [&](std::uint32_t p) {
        const Proxy& x = proxies_[p];
        // The trigger check comes first because it is cheaper than the shape test.
        if ((includeTriggers || !x.trigger) && ShapesOverlap(shape, shapes_[p])) out.push_back(x.collider);
    };
    statics_.Query(shape.aabb, [&](std::uint32_t p, StaticVolumes::Tag) { consider(p); });
    for (const MoverInfo& m : moverInfo_)
        if (m.box.Overlaps(shape.aabb)) consider(m.proxy);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->CreationOrder() < b->CreationOrder(); });
}

}  // namespace eng
