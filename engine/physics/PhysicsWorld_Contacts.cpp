#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

// A pair reports when at least one side is a trigger and at least one has a body. Two boxes
// need no test beyond their boxes; anything with a sphere gets the exact test.
void PhysicsWorld::FindContacts() {
    enters_.clear();
    const std::size_t n = moverInfo_.size();
    StaticVolumes::Cursor cursor;  // the movers come in ascending z
    for (std::size_t i = 0; i < n; ++i) {
        const MoverInfo& a = moverInfo_[i];
        if (a.flags & kBodyFlag) {
            // Statics have no body, so the pair qualifies as soon as one side is a trigger.
            statics_.Query(a.box, cursor, [&](std::uint32_t s, StaticVolumes::Tag tag) {
                if (!((a.flags | tag.flags) & kTriggerFlag)) return;
                if (!(a.flags & tag.flags & kBoxFlag) && !ShapesOverlap(proxies_[a.proxy].shape, proxies_[s].shape))
                    return;
                Found(a.proxy, a.serial, s, tag.serial);
            });
        }
        for (std::size_t j = i + 1; j < n && moverInfo_[j].box.min.z <= a.box.max.z; ++j) {
            const MoverInfo& b = moverInfo_[j];
            if (!((a.flags | b.flags) & kBodyFlag) || !((a.flags | b.flags) & kTriggerFlag)) continue;
            if (!a.box.Overlaps(b.box)) continue;
            if (!(a.flags & b.flags & kBoxFlag) && !ShapesOverlap(proxies_[a.proxy].shape, proxies_[b.proxy].shape))
                continue;
            Found(a.proxy, a.serial, b.proxy, b.serial);
        }
    }
}

void PhysicsWorld::Found(std::uint32_t p, std::uint32_t serialP, std::uint32_t q, std::uint32_t serialQ) {
    // The side with the lower serial comes first, so the key is the same whoever finds it.
    if (serialP > serialQ) {
        std::swap(p, q);
        std::swap(serialP, serialQ);
    }
    std::uint64_t key = (std::uint64_t{serialP} << 32) | serialQ;
    if (pairs_.Touch(key, p, q, stamp_)) enters_.push_back(MakeContact(p, q));
}

// Pairs not seen this step have ended. A side that left the physics world (disabled,
// deactivated, destroyed) has a new serial or none, and its pairs are dropped silently.
void PhysicsWorld::CollectExits() {
    exits_.clear();
    pairs_.RemoveStale(stamp_, [&](const PairTable::Pair& pair) {
        if (proxies_[pair.a].serial == (pair.key >> 32) &&
            proxies_[pair.b].serial == static_cast<std::uint32_t>(pair.key))
            exits_.push_back(MakeContact(pair.a, pair.b));
    });
}

PhysicsWorld::Contact PhysicsWorld::MakeContact(std::uint32_t p, std::uint32_t q) const {
    if (proxies_[p].order > proxies_[q].order) std::swap(p, q);
    const Proxy& a = proxies_[p];
    const Proxy& b = proxies_[q];
    return {p, q, a.serial, b.serial, a.order, b.order, a.collider, b.collider, a.componentId, b.componentId};
}

bool PhysicsWorld::ProxyLive(std::uint32_t p, std::uint32_t serial, Collider* col, ComponentId id) const {
    return world_.ResolveComponent(id) == col && p < proxies_.size() && proxies_[p].serial == serial &&
           col->IsActiveAndEnabled();
}

bool PhysicsWorld::StillLive(const Contact& c) const {
    return ProxyLive(c.a, c.serialA, c.colliderA, c.idA) && ProxyLive(c.b, c.serialB, c.colliderB, c.idB);
}

// Contacts go out ordered by the older collider's creation, then the younger's. For each,
// the older side's object hears first, then the other's; on an object, components are
// called in the order they were added.
void PhysicsWorld::Deliver(std::vector<Contact>& list, bool enter) {
    std::sort(list.begin(), list.end(), [](const Contact& x, const Contact& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    });
    for (const Contact& c : list) {
        SendToObject(c, true, enter);
        SendToObject(c, false, enter);
    }
}

void PhysicsWorld::SendToObject(const Contact& c, bool sideA, bool enter) {
    if (!StillLive(c)) return;
    Collider* self = sideA ? c.colliderA : c.colliderB;
    Collider* other = sideA ? c.colliderB : c.colliderA;
    // Handlers may add or remove components: walk a copy, and skip any that went away.
    receivers_.clear();
    for (Component* comp : self->gameObject().Components()) receivers_.emplace_back(comp, comp->Id());
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        auto [comp, id] = receivers_[i];
        if (!StillLive(c)) return;  // an earlier handler disabled or removed a side
        if (world_.ResolveComponent(id) != comp) continue;
        if (enter) comp->OnTriggerEnter(*other); else comp->OnTriggerExit(*other);
    }
}

}  // namespace eng
