#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

float& At(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
float At(const Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The shortest move that takes box a out of box b, along one axis only. Ties go to y, so a
// body that lands squarely stays where it landed.
Vec3 PushOut(const Aabb& a, const Aabb& b, int& axis) {
    static constexpr int kOrder[3] = {1, 0, 2};
    float best = INFINITY;
    Vec3 push;
    for (int i : kOrder) {
        float down = At(a.max, i) - At(b.min, i);  // move a towards minus
        float up = At(b.max, i) - At(a.min, i);    // move a towards plus
        float depth = std::min(down, up);
        if (depth < best) {
            best = depth;
            axis = i;
            push = Vec3::Zero();
            At(push, i) = up < down ? up : -down;
        }
    }
    return push;
}

}  // namespace

void PhysicsWorld::RebuildBodyLinks() {
    CompactBodies();
    bodyLinksDirty_ = false;
    if (bodySolids_.size() < bodies_.size()) bodySolids_.resize(bodies_.size());
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) bodySolids_[i].clear();
    // Every volume with a body is a mover, so the movers are all that need looking at.
    for (std::uint32_t p : movers_) {
        const Proxy& x = proxies_[p];
        if (x.body && x.body->registered_.on) bodySolids_[x.body->registered_.index].push_back(p);
    }
}

void PhysicsWorld::IntegrateBodies(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // Bodies live apart on the heap and most are only looked at: fetch ahead.
        if (i + 8 < bodies_.size()) __builtin_prefetch(bodies_[i + 8]);
        if (!bodies_[i]) continue;  // removed since the links were rebuilt
        Rigidbody& b = *bodies_[i];
        if (b.isKinematic) {
            b.ClearPendingForces();
            continue;
        }
        Vec3 accel = b.pending_.acceleration + (b.useGravity ? gravity_ : Vec3::Zero());
        b.ClearPendingForces();
        b.velocity += accel * dt;
        if (b.velocity == Vec3::Zero()) continue;
        GameObject obj = b.gameObject();
        obj.SetPosition(obj.Position() + b.velocity * dt);
        RestOnSolids(b);
    }
}

// Solid volumes with no body of their own: the statics and the body-less movers.
template <class Visit>
void PhysicsWorld::ForEachSolidStatic(const Aabb& box, Visit&& visit) {
    statics_.Query(box, [&](std::uint32_t s, StaticVolumes::Tag tag) {
        if (!(tag.flags & kTriggerFlag)) visit(s);
    });
    for (const MoverInfo& m : moverInfo_)
        if (!(m.flags & (kBodyFlag | kTriggerFlag)) && m.box.Overlaps(box)) visit(m.proxy);
}

// Pushes the body out of each solid volume it sinks into, along the axis of least overlap,
// and stops its velocity on that axis: enough for falling pieces to rest on the floor.
void PhysicsWorld::RestOnSolids(Rigidbody& b) {
    if (!b.registered_.on || b.registered_.index >= bodySolids_.size()) return;
    GameObject obj = b.gameObject();
    for (std::uint32_t p : bodySolids_[b.registered_.index]) {
        const Proxy& x = proxies_[p];
        if (x.trigger || x.serial == 0) continue;
        Aabb box = x.collider->ComputeShape().aabb;
        solidHits_.clear();
        ForEachSolidStatic(box, [&](std::uint32_t s) { solidHits_.push_back(s); });
        for (std::uint32_t s : solidHits_) {
            const Aabb& other = shapes_[s].aabb;
            if (!box.Overlaps(other)) continue;  // an earlier push already cleared it
            int axis = 1;
            Vec3 push = PushOut(box, other, axis);
            obj.SetPosition(obj.Position() + push);
            box.min += push;
            box.max += push;
            float& v = At(b.velocity, axis);
            float dir = At(push, axis);
            if (v * dir < 0 || dir == 0) v = 0;
        }
    }
}

}  // namespace eng
