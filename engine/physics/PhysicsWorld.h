#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/StaticVolumes.h"
#include "engine/scene/Ids.h"
#include "engine/scene/MovedObject.h"

namespace eng {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class World;

// Trigger volumes and rigid bodies of one world.
//
// Each step: poses written since the last step are read, non-kinematic bodies fall and rest
// on solid volumes, then the pairs that overlap are compared with the last step's and the
// enters and exits are sent, in a fixed order (docs/engine/physics.md has the rules).
//
// The broadphase splits volumes in two. Volumes with no rigid body that have not moved for a
// while live in StaticVolumes, sorted along z, and cost nothing per step. Everything else (the
// volumes of bodies, and body-less volumes moved lately by writes or tweens) is a mover: the
// movers are kept sorted along z by an insertion sort (they barely reorder between steps),
// swept against each other, and each mover with a body looks up the statics it touches.
//
// Each pair that reports belongs to the mover that finds it: the mover of a mover-static
// pair, the first in the sort of two movers. The owner keeps its partners in a short list
// sorted by serial; a step gathers each mover's overlaps and walks them beside its old list,
// so a pair that persists costs a comparison, with no lookup at all.
class PhysicsWorld {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
    // A body-less volume that has not moved for this many steps goes back to the statics.
    static constexpr std::uint32_t kStepsBeforeStatic = 25;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step of dt seconds: integrate bodies, then report trigger enters and exits.
    void Step(float dt);

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 g) { gravity_ = g; }

    // Enabled colliders on active objects that overlap the box (half extents, turned by
    // orientation) or the ball, at the objects' current poses, in collider creation order.
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat::Identity(),
                                      bool includeTriggers = true);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, bool includeTriggers = true);
    // The same, filling `out` (cleared first) so a caller can reuse its buffer.
    void OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, bool includeTriggers,
                    std::vector<Collider*>& out);
    void OverlapSphere(Vec3 center, float radius, bool includeTriggers, std::vector<Collider*>& out);

    // Counts, for tests and the bench.
    std::size_t ColliderCount() const { return proxies_.size() - freeProxies_.size(); }
    std::size_t StaticCount() const { return statics_.Size(); }
    std::size_t MoverCount() const { return movers_.size(); }
    std::size_t ContactCount() const { return partners_.size(); }
    // Calls visit(a, b) for every pair of volumes overlapping at the last step.
    template <class Visit>
    void ForEachContact(Visit&& visit) const;

    // --- Used by the components ----------------------------------------------------------
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void NoteShapeChanged(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    std::uint64_t NextCreationOrder() { return ++creationCounter_; }

private:
    enum class Place : std::uint8_t { None, Static, Moving };
    static constexpr std::uint32_t kNoProxy = 0xffffffffu;
    // One registered collider. Serial is new at each registration, so a volume that is
    // disabled and enabled again is a new partner, and a reused slot never matches old pairs.
    struct Proxy {
        Collider* collider = nullptr;
        ComponentId componentId;
        ObjectId object;
        ObjectId parent;  // parent when the body link was worked out
        Rigidbody* body = nullptr;
        std::uint64_t order = 0;
        std::uint32_t serial = 0;  // 0 while the slot is free
        std::uint32_t slot = 0;    // index in movers_ while moving
        std::uint32_t quietSteps = 0;
        std::uint32_t nextOnObject = kNoProxy;  // the object's other registered colliders
        Place place = Place::None;
        bool trigger = false;
        bool fresh = true;  // registered since the last sync
        bool dirty = false; // queued in dirty_ (kept while the slot is free)
    };
    // A contact to deliver, snapshotted so handlers may change anything meanwhile.
    struct Contact {
        std::uint32_t a, b;            // proxy slots; a is the older collider
        std::uint32_t serialA, serialB;
        std::uint64_t orderA, orderB;
        Collider* colliderA;
        Collider* colliderB;
        ComponentId idA, idB;
    };

    // Registration and sync (PhysicsWorld.cpp).
    void Sync();
    void RefreshObject(const MovedObject& m);
    // `known` carries the pose and parent when the caller has them already.
    void Refresh(std::uint32_t p, bool full, const MovedObject* known = nullptr);
    void LinkBody(std::uint32_t p);
    void RelinkSubtree(const GameObject& root);
    Rigidbody* FindBody(const GameObject& obj) const;
    void Classify(std::uint32_t p, bool moved);
    void MakeMover(std::uint32_t p);
    void RemoveMover(std::uint32_t p);
    void MakeStatic(std::uint32_t p);
    void SettleQuietMovers();
    void SortMovers();

    // Bodies (PhysicsWorld_Bodies.cpp).
    void IntegrateBodies(float dt);
    void RestOnSolids(Rigidbody& body);
    void RebuildBodyLinks();
    void CompactBodies();
    template <class Visit>
    void ForEachSolidStatic(const Aabb& box, Visit&& visit);

    // Contacts (PhysicsWorld_Contacts.cpp).
    void FindContacts();
    struct MoverInfo;
    void DiffOwner(MoverInfo& m);
    void HandOver(std::uint32_t p);
    void HandOverEnded();
    void DropPersisting();
    Contact MakeContact(std::uint32_t p, std::uint32_t q) const;
    void Deliver(const std::vector<Contact>& list, bool enter);
    void SendToObject(const Contact& c, bool sideA, bool enter);
    bool StillLive(const Contact& c) const;
    bool ProxyLive(std::uint32_t p, std::uint32_t serial, Collider* col, ComponentId id) const;

    // Queries (PhysicsWorld_Queries.cpp).
    void Overlap(const WorldShape& shape, bool includeTriggers, std::vector<Collider*>& out);

    World& world_;
    Vec3 gravity_ = kDefaultGravity;
    std::vector<Proxy> proxies_;
    std::vector<WorldShape> shapes_;  // by proxy slot, apart from the bookkeeping: only exact tests read it
    std::vector<std::uint32_t> freeProxies_;
    std::vector<std::uint32_t> objectFirst_;  // by object slot: first registered collider
    StaticVolumes statics_;
    std::vector<std::uint32_t> movers_;  // sorted by min z after SortMovers
    // What the sweep reads of each mover, packed and kept in movers_ order, so the step's
    // passes over the movers stay off the (much larger) proxies.
    // The list of the pairs a mover owns travels with it through the sort.
    struct MoverInfo {
        Aabb box;
        std::uint32_t proxy;
        std::uint32_t serial;
        std::uint32_t listBegin = 0;  // its partners in partners_
        std::uint32_t listCount = 0;
        std::uint8_t flags;
    };
    static constexpr std::uint8_t kTriggerFlag = 1, kBodyFlag = 2, kBoxFlag = 4;
    std::uint8_t FlagsOf(std::uint32_t p) const;
    MoverInfo InfoOf(std::uint32_t p) const;
    std::vector<MoverInfo> moverInfo_;
    std::vector<std::uint32_t> dirty_;
    std::vector<ObjectId> movedIds_;
    std::vector<MovedObject> moved_;
    std::vector<Rigidbody*> bodies_;     // registration order; removed bodies leave a null
    std::size_t deadBodies_ = 0;         // nulls in bodies_
    std::vector<std::vector<std::uint32_t>> bodySolids_;  // solid proxies of each body
    std::vector<std::uint32_t> solidHits_;
    bool bodyLinksDirty_ = false;
    // One side of a pair: the partner's proxy slot and serial.
    struct Partner {
        std::uint32_t proxy;
        std::uint32_t serial;
    };
    std::vector<Partner> now_;           // one mover's overlaps this step
    std::vector<Partner> partners_;      // the movers' lists as of the last step
    std::vector<Partner> nextPartners_;
    struct HandedOver {
        std::uint32_t owner, ownerSerial;
        Partner partner;
    };
    std::vector<HandedOver> handedOver_;
    std::vector<Contact> enters_;
    std::vector<Contact> exits_;
    std::vector<std::pair<Component*, ComponentId>> receivers_;
    std::uint32_t serialCounter_ = 0;
    // Counts every AddCollider and RemoveCollider, so delivery knows when nothing changed.
    std::uint64_t registrations_ = 0;
    std::uint64_t snapshotRegistrations_ = ~std::uint64_t{0};
    std::uint64_t creationCounter_ = 0;
};

template <class Visit>
void PhysicsWorld::ForEachContact(Visit&& visit) const {
    for (const MoverInfo& m : moverInfo_)
        for (std::uint32_t i = m.listBegin; i < m.listBegin + m.listCount; ++i) {
            const Partner& q = partners_[i];
            if (proxies_[m.proxy].serial == m.serial && proxies_[q.proxy].serial == q.serial)
                visit(proxies_[m.proxy].collider, proxies_[q.proxy].collider);
        }
}

}  // namespace eng
