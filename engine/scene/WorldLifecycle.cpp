// Life events: attaching, activation, enabling, starting and destruction.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace eng {

Component* World::AttachComponent(ObjectId owner, std::unique_ptr<Component> c) {
    if (!Resolve(owner) || !c) {
        Log::Error("AddComponent: the object no longer exists; keep a live handle or test it first");
        return nullptr;
    }
    ComponentId cid = AllocateComponent();
    Component* raw = c.get();
    components_[cid.index].ptr = std::move(c);
    raw->world_ = this;
    raw->owner_ = GameObject(this, owner);
    raw->id_ = cid;
    Resolve(owner)->components.push_back(raw);
    RegisterComponent(*raw);
    raw->OnAttach();
    // On an object that is already live in the scene the component wakes at once.
    Slot* s = Resolve(owner);
    if (s && s->activeInHierarchy && ResolveComponent(cid) == raw) {
        raw->awoken_ = true;
        raw->Awake();
        s = Resolve(owner);
        if (s && s->activeInHierarchy && ResolveComponent(cid) == raw && raw->enabled_ &&
            !raw->enabledCalled_)
            EnableComponent(*raw);
    }
    return ResolveComponent(cid) == raw ? raw : nullptr;
}

// Creation order, the phases it steps in, and its place in the lookups by type.
void World::RegisterComponent(Component& c) {
    c.serial_ = ++nextSerial_;
    c.phases_ = dynamic_cast<Behaviour*>(&c) ? c.StepPhases() : 0;
    c.stepping_ = false;
    c.typeBucket_ = 0;
    c.typePos_ = 0;
    const Slot* s = Resolve(c.owner_.Id());
    c.sequencesHeld_ = !s || s->pendingDestroy;  // a new component has no sequences to tell of
    if (s) IndexComponent(c, *s);
}

// --- Step lists ---------------------------------------------------------------------------

// The same test a phase would make of every behaviour at its turn.
bool World::ShouldStep(const Component& c) const {
    if (!c.phases_ || !c.started_ || !c.enabled_ || c.destroyQueued_) return false;
    const Slot* s = Resolve(c.owner_.Id());
    return s && s->activeInHierarchy && !s->pendingDestroy;
}

// Called wherever one of the facts ShouldStep reads changes (the same facts decide whether a
// parked component may start, and whether its sequences are held).
void World::RefreshStepping(Component& c) {
    if (c.parked_) parkedReady_ = true;
    RefreshSequenceHold(c, Resolve(c.owner_.Id()));
    const bool want = ShouldStep(c);
    if (want == c.stepping_) return;
    c.stepping_ = want;
    auto& b = static_cast<Behaviour&>(c);
    for (int phase = 0; phase < 3; ++phase) {
        if (!(c.phases_ & (1 << phase))) continue;
        if (want)
            phases_[phase].Join(b, c.serial_);
        else
            phases_[phase].Leave(b);
    }
}

// Destroy is deferred: the sequences of a behaviour whose destruction is asked for stay where
// they are but are not resumed, and go on if its object is moved out of the doomed tree before
// the flush. The scheduler keeps that fact on each run, so it is told only when it changes.
void World::RefreshSequenceHold(Component& c, const Slot* owner) {
    const bool held = c.destroyQueued_ || !owner || owner->pendingDestroy;
    if (held == c.sequencesHeld_) return;
    c.sequencesHeld_ = held;
    scheduler_->Hold(c.id_, held);
}

void World::RefreshSteppingOf(Slot& s) {
    for (Component* c : s.components) RefreshStepping(*c);
}

// The object's activation changed: its components change sides in the lookups by type, and
// may start or stop stepping.
void World::NoteActivation(Slot& s) {
    for (Component* c : s.components) {
        types_.SetActive(*c, s.activeInHierarchy);
        RefreshStepping(*c);
    }
}

void World::SetActive(ObjectId id, bool active) {
    Slot* s = Resolve(id);
    if (!s || s->activeSelf == active) return;
    s->activeSelf = active;
    RefreshActive(id);
}

// Brings activeInHierarchy of the object and its subtree up to date and delivers the life
// events of every component whose state changed. Callbacks may change activation again
// (an object may hide itself while it wakes); each step re-reads the state it relies on.
void World::RefreshActive(ObjectId id) {
    Slot* s = Resolve(id);
    if (!s) return;
    const Slot* p = Resolve(s->parent);
    bool should = s->activeSelf && s->scene != kTemplateScene && (!p || p->activeInHierarchy);
    if (should == s->activeInHierarchy) return;
    s->activeInHierarchy = should;
    NoteActivation(*s);
    auto comps = s->components;
    for (Component* c : comps) {
        s = Resolve(id);
        if (!s || s->activeInHierarchy != should) return;
        if (std::find(s->components.begin(), s->components.end(), c) == s->components.end()) continue;
        if (should) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                s = Resolve(id);
                if (!s || !s->activeInHierarchy) return;
            }
            if (c->enabled_ && !c->enabledCalled_ && !c->destroyQueued_) EnableComponent(*c);
        } else {
            if (c->enabledCalled_) DisableComponent(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_->StopAll(*b);
        }
    }
    s = Resolve(id);
    if (!s) return;
    auto children = s->children;
    for (ObjectId child : children) {
        s = Resolve(id);
        if (!s || s->activeInHierarchy != should) return;
        RefreshActive(child);
    }
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    RefreshStepping(c);
    const Slot* s = Resolve(c.owner_.Id());
    if (!s || !s->activeInHierarchy || c.destroyQueued_) return;
    if (enabled && !c.enabledCalled_) EnableComponent(c);
    if (!enabled && c.enabledCalled_) DisableComponent(c);
}

void World::EnableComponent(Component& c) {
    c.enabledCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.id_);
    }
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    c.enabledCalled_ = false;
    c.OnDisable();
}

// Start runs once, before the component's first physics or frame step, and only while it is
// active and enabled; one that is hidden again before that waits for its next activation.
// Components that wait (hidden or disabled after they were enabled) are parked, and looked
// at again only once one of them may have become ready; they then go first, as they were
// queued first.
void World::RunPendingStarts() {
    if (parkedReady_) {
        parkedReady_ = false;
        for (ComponentId id : parked_)
            if (Component* c = ResolveComponent(id)) c->parked_ = false;
        pendingStart_.insert(pendingStart_.begin(), parked_.begin(), parked_.end());
        parked_.clear();
    }
    while (!pendingStart_.empty()) {
        std::vector<ComponentId> batch;
        batch.swap(pendingStart_);
        for (ComponentId id : batch) {
            Component* c = ResolveComponent(id);
            if (!c || c->started_) continue;
            if (!c->IsActiveAndEnabled() || c->destroyQueued_) {
                c->parked_ = true;
                parked_.push_back(id);
                continue;
            }
            c->started_ = true;
            RefreshStepping(*c);
            c->Start();
        }
    }
}

// --- Destruction ----------------------------------------------------------------------

void World::Destroy(GameObject obj, float delay) {
    if (obj.GetWorld() != this) return;
    if (delay > 0) {
        delayedDestroys_.push_back({obj.Id(), time_.time + delay});
        return;
    }
    Slot* s = Resolve(obj.Id());
    if (!s || s->destroyAsked) return;
    s->destroyAsked = true;
    destroyQueue_.push_back(obj.Id());
    SetPendingDestroy(obj.Id(), true);
}

void World::DestroyComponent(Component* component) {
    if (!component || component->world_ != this || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    RefreshStepping(*component);
    componentDestroyQueue_.push_back(component->id_);
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (!Time::Reached(time_.time, d.due)) return false;
        due.push_back(d);
        return true;
    });
    for (const auto& d : due) Destroy(GameObject(this, d.id));
}

void World::FlushDestroys() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<ComponentId> comps;
        comps.swap(componentDestroyQueue_);
        for (ComponentId id : comps) {
            if (Component* c = ResolveComponent(id)) {
                TearDownComponent(*c);
                if ((c = ResolveComponent(id))) FreeComponent(*c);
            }
        }
        std::vector<ObjectId> objs;
        objs.swap(destroyQueue_);
        for (ObjectId id : objs) TearDown(id);
    }
}

void World::TearDownComponent(Component& c) {
    if (c.enabledCalled_) DisableComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        scheduler_->StopAll(*b);
        scheduler_->CancelInvokes(*b);
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
}

void World::FreeComponent(Component& c) {
    c.OnRemove();
    // Its teardown stopped them, but its OnDestroy (or a sibling's) may have started more,
    // and a run must never outlive its behaviour. (A delayed call names its behaviour by id,
    // so one left over finds nobody and is dropped.)
    if (auto* b = dynamic_cast<Behaviour*>(&c)) scheduler_->StopAll(*b);
    ComponentId id = c.id_;
    if (c.stepping_) {
        c.destroyQueued_ = true;
        RefreshStepping(c);
    }
    types_.Remove(c);
    if (Slot* s = Resolve(c.owner_.Id())) std::erase(s->components, &c);
    components_[id.index].ptr.reset();
    components_[id.index].generation += 1;
    if (components_[id.index].generation == 0) components_[id.index].generation = 1;
    freeComponents_.push_back(id.index);
}

// Destroys an object and its subtree (as it stands now) at once: first every life event (the
// objects stay readable to each other meanwhile, and keep their places in the tree), then the
// storage.
void World::TearDown(ObjectId root) {
    if (!Resolve(root)) return;
    std::vector<ObjectId> subtree;
    GameObject(this, root).Walk([&](GameObject o) { subtree.push_back(o.Id()); });
    for (ObjectId id : subtree) {
        Slot* s = Resolve(id);
        s->tearingDown = true;
        s->pendingDestroy = true;
        RefreshSteppingOf(*s);
    }
    for (ObjectId id : subtree) {
        Slot* s = Resolve(id);
        if (!s) continue;
        auto comps = s->components;
        for (Component* c : comps) TearDownComponent(*c);
    }
    DetachFromParent(root);
    for (ObjectId id : subtree) {
        Slot* s = Resolve(id);
        if (!s) continue;
        if (Indexed(*s)) UnindexObject(id, *s);
        auto comps = s->components;
        for (Component* c : comps) FreeComponent(*c);
        s = Resolve(id);
        s->alive = false;
        s->children.clear();
        s->components.clear();
        s->name.clear();
        freeSlots_.push_back(id.index);
        --liveObjects_;
        ++freedObjects_;
    }
}

}  // namespace eng
