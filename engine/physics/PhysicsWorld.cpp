#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}
PhysicsWorld::~PhysicsWorld() = default;

// --- Registration --------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.proxy_.index != Collider::ProxySlot::kNone) return;
    ++registrations_;
    std::uint32_t p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        p = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        shapes_.emplace_back();
    }
    Proxy& x = proxies_[p];
    const bool queued = x.dirty;  // a slot freed and taken again before a sync is still queued
    x = Proxy{};
    x.collider = &c;
    x.componentId = c.Id();
    x.object = c.gameObject().Id();
    x.order = c.creation_.order;
    x.serial = ++serialCounter_;
    c.proxy_.index = p;
    if (objectFirst_.size() <= x.object.index) objectFirst_.resize(x.object.index + 1, kNoProxy);
    x.nextOnObject = objectFirst_[x.object.index];
    objectFirst_[x.object.index] = p;
    // The first sync works out its shape, body and place.
    x.dirty = true;
    if (!queued) dirty_.push_back(p);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    std::uint32_t p = c.proxy_.index;
    if (p == Collider::ProxySlot::kNone || p >= proxies_.size() || proxies_[p].collider != &c) return;
    ++registrations_;
    Proxy& x = proxies_[p];
    if (x.place == Place::Static) statics_.Remove(p);
    if (x.place == Place::Moving) RemoveMover(p);
    if (x.body) bodyLinksDirty_ = true;
    for (std::uint32_t* link = &objectFirst_[x.object.index]; *link != kNoProxy; link = &proxies_[*link].nextOnObject) {
        if (*link == p) {
            *link = x.nextOnObject;
            break;
        }
    }
    // Its pairs stay in the table until the next step finds the serial gone and drops them
    // without an exit. A slot still queued for a sync stays marked, so it is queued only once.
    const bool queued = x.dirty;
    x = Proxy{};
    x.serial = 0;
    x.dirty = queued;
    freeProxies_.push_back(p);
    c.proxy_.index = Collider::ProxySlot::kNone;
}

void PhysicsWorld::NoteShapeChanged(Collider& c) {
    std::uint32_t p = c.proxy_.index;
    if (p == Collider::ProxySlot::kNone || proxies_[p].dirty) return;
    proxies_[p].dirty = true;
    dirty_.push_back(p);
}

// Bodies keep their registration order, which sets the order they move in. A body that
// leaves leaves a hole, so removing one costs the same however many there are; the holes are
// closed, in order, when the links are next rebuilt, or sooner if they outnumber the bodies.
void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.registered_.on) return;
    if (deadBodies_ > bodies_.size() - deadBodies_) CompactBodies();
    b.registered_.on = true;
    b.registered_.index = static_cast<std::uint32_t>(bodies_.size());
    bodies_.push_back(&b);
    bodyLinksDirty_ = true;
    RelinkSubtree(b.gameObject());
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (!b.registered_.on) return;
    b.registered_.on = false;
    bodies_[b.registered_.index] = nullptr;
    ++deadBodies_;
    bodyLinksDirty_ = true;
    RelinkSubtree(b.gameObject());
}

void PhysicsWorld::CompactBodies() {
    if (deadBodies_ == 0) return;
    std::erase(bodies_, nullptr);
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) bodies_[i]->registered_.index = i;
    deadBodies_ = 0;
    bodyLinksDirty_ = true;  // the body-solid lists are kept by index
}

// --- Sync: bring volumes up to the objects' poses ------------------------------------------

void PhysicsWorld::Sync() {
    world_.TakeMovedColliderPoses(movedIds_, moved_);
    for (const MovedObject& m : moved_) RefreshObject(m);
    // Index loop: a refresh never adds to the list, but keep it safe against reentry.
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        Proxy& x = proxies_[dirty_[i]];
        if (!x.dirty) continue;
        x.dirty = false;
        if (x.serial != 0) Refresh(dirty_[i], true);
    }
    dirty_.clear();
    statics_.Commit();
    if (bodyLinksDirty_) RebuildBodyLinks();
}

void PhysicsWorld::RefreshObject(const MovedObject& m) {
    const ObjectId id = m.id;
    if (id.index >= objectFirst_.size()) return;
    for (std::uint32_t p = objectFirst_[id.index]; p != kNoProxy; p = proxies_[p].nextOnObject) {
        Proxy& x = proxies_[p];
        if (!(x.object == id)) continue;
        // A volume whose shape also changed gets the full refresh from the dirty list.
        if (x.dirty) continue;
        // The common case, a body's volume that slid with its pose's rotation, scale and
        // parent unchanged, done here with no copy of the pose: what Refresh would do.
        if (x.place == Place::Moving && x.body && !x.fresh && m.parent == x.parent) {
            WorldShape& shape = shapes_[p];
            if (m.pose.rotation == shape.poseRotation && m.pose.scale == shape.poseScale) {
                shape.MoveTo(m.pose.position);
                x.quietSteps = 0;
                moverInfo_[x.slot].box = shape.aabb;
                continue;
            }
        }
        Refresh(p, false, &m);
    }
}

// A move that keeps the pose's rotation and scale only shifts the shape (most moves: the
// runner's parts slide along the track). Anything else asks the collider for its shape again.
void PhysicsWorld::Refresh(std::uint32_t p, bool full, const MovedObject* known) {
    Proxy& x = proxies_[p];
    const GameObject obj(&world_, x.object);
    const GameObject::Pose pose = known ? known->pose : obj.WorldPose();
    WorldShape& shape = shapes_[p];
    if (full || x.fresh || !(pose.rotation == shape.poseRotation) || !(pose.scale == shape.poseScale)) {
        if (!obj) return;
        shape = x.collider->ShapeAt({pose.position, pose.rotation, pose.scale});
        x.trigger = x.collider->IsTrigger();
    } else {
        shape.MoveTo(pose.position);
    }
    // A new parent may bring a body or take one away.
    Rigidbody* const bodyBefore = x.body;
    const ObjectId parent = known ? known->parent : obj.Parent().Id();
    if (x.fresh || !(parent == x.parent)) {
        x.parent = parent;
        LinkBody(p);
    }
    if (!full && x.place == Place::Moving && x.body && x.body == bodyBefore) {
        // The common case, a body's volume that moved: only its box changes.
        x.quietSteps = 0;
        moverInfo_[x.slot].box = shape.aabb;
        return;
    }
    Classify(p, true);
    x.fresh = false;
}

Rigidbody* PhysicsWorld::FindBody(const GameObject& obj) const {
    for (GameObject o = obj; o; o = o.Parent())
        for (Component* comp : o.Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp); rb && rb->IsSimulated()) return rb;
    return nullptr;
}

void PhysicsWorld::LinkBody(std::uint32_t p) {
    Proxy& x = proxies_[p];
    Rigidbody* body = FindBody(x.collider->gameObject());
    if (body == x.body) return;
    x.body = body;
    bodyLinksDirty_ = true;
}

// The registered colliders of each object are chained from objectFirst_, so the walk reads
// only them, with no look at the object's other components.
void PhysicsWorld::RelinkSubtree(const GameObject& root) {
    root.Walk([this](GameObject o) {
        const ObjectId id = o.Id();
        if (id.index >= objectFirst_.size()) return;
        for (std::uint32_t p = objectFirst_[id.index]; p != kNoProxy; p = proxies_[p].nextOnObject) {
            if (!(proxies_[p].object == id) || proxies_[p].fresh) continue;  // a fresh one is linked at its first sync
            LinkBody(p);
            Classify(p, false);
        }
    }, false);
}

// Bodies' volumes always move; a body-less volume moves once it has been moved after its
// first sync, and settles back among the statics when it stays still.
void PhysicsWorld::Classify(std::uint32_t p, bool moved) {
    Proxy& x = proxies_[p];
    if (x.body) {
        MakeMover(p);
    } else if (x.fresh || (x.place == Place::Static && !moved)) {
        MakeStatic(p);
    } else if (moved || x.place != Place::Moving) {
        MakeMover(p);
    }
    if (moved) x.quietSteps = 0;
    if (x.place != Place::Moving) return;
    // Keep the owned pairs: they belong to this registration whatever else changed.
    MoverInfo& m = moverInfo_[x.slot];
    MoverInfo info = InfoOf(p);
    info.listBegin = m.listBegin;
    info.listCount = m.listCount;
    m = info;
}

void PhysicsWorld::MakeMover(std::uint32_t p) {
    Proxy& x = proxies_[p];
    if (x.place == Place::Moving) return;
    if (x.place == Place::Static) statics_.Remove(p);
    x.place = Place::Moving;
    x.slot = static_cast<std::uint32_t>(movers_.size());
    movers_.push_back(p);
    moverInfo_.push_back(InfoOf(p));
}

void PhysicsWorld::RemoveMover(std::uint32_t p) {
    Proxy& x = proxies_[p];
    std::uint32_t last = movers_.back();
    movers_[x.slot] = last;
    moverInfo_[x.slot] = moverInfo_.back();
    proxies_[last].slot = x.slot;
    movers_.pop_back();
    moverInfo_.pop_back();
    x.place = Place::None;
}

void PhysicsWorld::MakeStatic(std::uint32_t p) {
    Proxy& x = proxies_[p];
    if (x.place == Place::Moving) {
        HandOver(p);
        RemoveMover(p);
    }
    x.place = Place::Static;
    statics_.Insert(p, shapes_[p].aabb, {x.serial, FlagsOf(p)});  // replaces an older entry
}

void PhysicsWorld::SettleQuietMovers() {
    bool settled = false;
    for (std::size_t i = movers_.size(); i-- > 0;) {
        if (moverInfo_[i].flags & kBodyFlag) continue;
        Proxy& x = proxies_[movers_[i]];
        if (++x.quietSteps < kStepsBeforeStatic) continue;
        MakeStatic(movers_[i]);
        settled = true;
    }
    if (settled) statics_.Commit();
}

PhysicsWorld::MoverInfo PhysicsWorld::InfoOf(std::uint32_t p) const {
    MoverInfo m;
    m.box = shapes_[p].aabb;
    m.proxy = p;
    m.serial = proxies_[p].serial;
    m.flags = FlagsOf(p);
    return m;
}

std::uint8_t PhysicsWorld::FlagsOf(std::uint32_t p) const {
    const Proxy& x = proxies_[p];
    return static_cast<std::uint8_t>((x.trigger ? kTriggerFlag : 0) | (x.body ? kBodyFlag : 0) |
                                     (shapes_[p].kind == WorldShape::Kind::Box ? kBoxFlag : 0));
}

// Movers barely reorder between steps, so an insertion sort is close to one pass. Ties keep
// the previous order, which depends only on earlier inputs: the order repeats run to run.
void PhysicsWorld::SortMovers() {
    std::size_t changedFrom = moverInfo_.size(), changedTo = 0;
    for (std::size_t i = 1; i < moverInfo_.size(); ++i) {
        if (!(moverInfo_[i - 1].box.min.z > moverInfo_[i].box.min.z)) continue;
        MoverInfo m = moverInfo_[i];
        std::size_t j = i;
        for (; j > 0 && moverInfo_[j - 1].box.min.z > m.box.min.z; --j) moverInfo_[j] = moverInfo_[j - 1];
        moverInfo_[j] = m;
        changedFrom = std::min(changedFrom, j);
        changedTo = i;
    }
    for (std::size_t i = changedFrom; i <= changedTo && i < moverInfo_.size(); ++i) {
        movers_[i] = moverInfo_[i].proxy;
        proxies_[movers_[i]].slot = static_cast<std::uint32_t>(i);
    }
}

// --- The step ------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Sync();             // position writes and tweens since the last step
    IntegrateBodies(dt);
    Sync();             // what the bodies just did
    SettleQuietMovers();
    SortMovers();
    FindContacts();
    DropPersisting();
    Deliver(exits_, false);
    Deliver(enters_, true);
}

}  // namespace eng
