#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

// A pair reports when at least one side is a trigger and at least one has a body. Two boxes
// need no test beyond their boxes; anything with a sphere gets the exact test. Each mover's
// overlaps (the statics it touches, the movers after it in the sort) are gathered and
// compared with its list at once, while they are still in cache.
void PhysicsWorld::FindContacts() {
    enters_.clear();
    exits_.clear();
    HandOverEnded();
    nextPartners_.clear();
    const std::uint32_t n = static_cast<std::uint32_t>(moverInfo_.size());
    StaticVolumes::Cursor cursor;  // the movers come in ascending z
    for (std::uint32_t i = 0; i < n; ++i) {
        const MoverInfo& a = moverInfo_[i];
        now_.clear();
        if (a.flags & kBodyFlag) {
            // Statics have no body, so the pair qualifies as soon as one side is a trigger.
            statics_.Query(a.box, cursor, a.flags, kTriggerFlag, [&](std::uint32_t s, StaticVolumes::Tag tag) {
                if (!(a.flags & tag.flags & kBoxFlag) && !ShapesOverlap(shapes_[a.proxy], shapes_[s])) return;
                now_.push_back({s, tag.serial});
            });
        }
        for (std::uint32_t j = i + 1; j < n && moverInfo_[j].box.min.z <= a.box.max.z; ++j) {
            const MoverInfo& b = moverInfo_[j];
            const std::uint8_t either = a.flags | b.flags;
            if (!(either & kBodyFlag) || !(either & kTriggerFlag)) continue;
            if (!a.box.Overlaps(b.box)) continue;
            if (!(a.flags & b.flags & kBoxFlag) && !ShapesOverlap(shapes_[a.proxy], shapes_[b.proxy])) continue;
            now_.push_back({b.proxy, b.serial});
        }
        DiffOwner(moverInfo_[i]);
    }
    partners_.swap(nextPartners_);
    snapshotRegistrations_ = registrations_;  // the contacts' snapshots are taken
}

// The lists of a mover that went back among the statics: its pairs go on from the partner's
// side (a static pair belongs to the mover), so each is sent as an exit that the partner's
// enter in the same step cancels, unless the pair really ended.
void PhysicsWorld::HandOver(std::uint32_t p) {
    const Proxy& x = proxies_[p];
    const MoverInfo& m = moverInfo_[x.slot];
    for (std::uint32_t k = m.listBegin; k < m.listBegin + m.listCount; ++k)
        handedOver_.push_back({p, x.serial, partners_[k]});
}

void PhysicsWorld::HandOverEnded() {
    for (const HandedOver& h : handedOver_)
        if (proxies_[h.owner].serial == h.ownerSerial && proxies_[h.partner.proxy].serial == h.partner.serial)
            exits_.push_back(MakeContact(h.owner, h.partner.proxy));
    handedOver_.clear();
}

// This step's partners of one mover beside last step's, both sorted by serial: a partner only
// in the new list is an enter, one only in the old list an exit (unless it left the physics
// world, which ends the pair silently), one in both goes on.
void PhysicsWorld::DiffOwner(MoverInfo& m) {
    const Partner* before = partners_.data() + m.listBegin;
    const std::uint32_t beforeCount = m.listCount;
    const std::uint32_t nowCount = static_cast<std::uint32_t>(now_.size());
    m.listBegin = static_cast<std::uint32_t>(nextPartners_.size());
    m.listCount = nowCount;
    if (nowCount == 0 && beforeCount == 0) return;
    Partner* now = now_.data();
    for (std::uint32_t k = 1; k < nowCount; ++k)  // a handful at most: insertion sort
        for (std::uint32_t j = k; j > 0 && now[j - 1].serial > now[j].serial; --j) std::swap(now[j - 1], now[j]);
    std::uint32_t a = 0, b = 0;
    while (a < nowCount || b < beforeCount) {
        if (b == beforeCount || (a < nowCount && now[a].serial < before[b].serial)) {
            enters_.push_back(MakeContact(m.proxy, now[a].proxy));
            nextPartners_.push_back(now[a++]);
        } else if (a == nowCount || before[b].serial < now[a].serial) {
            const Partner& gone = before[b++];
            if (proxies_[gone.proxy].serial == gone.serial) exits_.push_back(MakeContact(m.proxy, gone.proxy));
        } else {
            nextPartners_.push_back(now[a++]);
            ++b;
        }
    }
}

// Puts both lists in delivery order: by the older collider's creation, then the younger's.
// A pair that changed owner this step (two movers swapped places in the sort, or one side
// went from moving to static or back) leaves one list and joins another; it did not end, so
// it is taken out of both.
void PhysicsWorld::DropPersisting() {
    auto before = [](const Contact& x, const Contact& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    };
    std::sort(exits_.begin(), exits_.end(), before);
    std::sort(enters_.begin(), enters_.end(), before);
    if (exits_.empty() || enters_.empty()) return;
    std::size_t i = 0, j = 0, keptExits = 0, keptEnters = 0;
    while (i < exits_.size() && j < enters_.size()) {
        const Contact& x = exits_[i];
        const Contact& e = enters_[j];
        if (before(x, e)) {
            exits_[keptExits++] = exits_[i++];
        } else if (before(e, x)) {
            enters_[keptEnters++] = enters_[j++];
        } else if (x.serialA == e.serialA && x.serialB == e.serialB) {
            ++i;
            ++j;
        } else {
            exits_[keptExits++] = exits_[i++];
            enters_[keptEnters++] = enters_[j++];
        }
    }
    while (i < exits_.size()) exits_[keptExits++] = exits_[i++];
    while (j < enters_.size()) enters_[keptEnters++] = enters_[j++];
    exits_.erase(exits_.begin() + static_cast<std::ptrdiff_t>(keptExits), exits_.end());
    enters_.erase(enters_.begin() + static_cast<std::ptrdiff_t>(keptEnters), enters_.end());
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

// Both sides were registered when the contact was made. While no collider has been registered
// or unregistered since, neither side was freed, re-registered, disabled or deactivated (each
// of those goes through RemoveCollider), so only a queued destroy of a collider, which leaves
// it registered until the flush, remains to be checked.
bool PhysicsWorld::StillLive(const Contact& c) const {
    if (registrations_ == snapshotRegistrations_)
        return c.colliderA->IsActiveAndEnabled() && c.colliderB->IsActiveAndEnabled();
    return ProxyLive(c.a, c.serialA, c.colliderA, c.idA) && ProxyLive(c.b, c.serialB, c.colliderB, c.idB);
}

// Contacts go out in the order DropPersisting left them. For each, the older side's object
// hears first, then the other's; on an object, components are called in the order they were
// added.
void PhysicsWorld::Deliver(const std::vector<Contact>& list, bool enter) {
    for (const Contact& c : list) {
        SendToObject(c, true, enter);
        SendToObject(c, false, enter);
    }
}

void PhysicsWorld::SendToObject(const Contact& c, bool sideA, bool enter) {
    Collider* self = sideA ? c.colliderA : c.colliderB;
    Collider* other = sideA ? c.colliderB : c.colliderA;
    // Handlers may add or remove components: walk a copy, and skip any that went away. Both
    // sides are checked before each call, the first included.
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
