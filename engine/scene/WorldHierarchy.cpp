// Parenting and world poses. A world pose is cached per object and recomputed on demand;
// a change marks the object and its subtree dirty. Invariant: a dirty object has only dirty
// descendants (an object is cleaned only after its ancestors), so marking can stop at the
// first object that is already dirty.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
Vec3 SafeDivide(Vec3 v, Vec3 by) {
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
}  // namespace

void World::EnsureWorldPose(ObjectId id) const {
    if (const Slot* s = Resolve(id)) EnsureWorldPose(*s);
}

void World::EnsureWorldPose(const Slot& slot) const {
    const Slot* s = &slot;
    if (!s->worldDirty) return;
    if (const Slot* p = Resolve(s->parent)) {
        EnsureWorldPose(*p);
        s->worldPosition = p->worldPosition + p->worldRotation * p->worldScale.Scaled(s->localPosition);
        s->worldRotation = p->worldRotation * s->localRotation;
        s->worldScale = p->worldScale.Scaled(s->localScale);
    } else {
        s->worldPosition = s->localPosition;
        s->worldRotation = s->localRotation;
        s->worldScale = s->localScale;
    }
    s->worldDirty = false;
}

void World::QueueMoved(Slot& s, ObjectId id) {
    if (s.colliderCount == 0 || s.movedFlag) return;
    s.movedFlag = true;
    movedColliders_.push_back(id);
}

void World::MarkTransformDirty(ObjectId id) {
    if (Slot* s = Resolve(id)) MarkTransformDirty(*s, id);
}

void World::MarkTransformDirty(Slot& s, ObjectId id) {
    ++s.transformVersion;
    QueueMoved(s, id);
    if (s.worldDirty) return;
    s.worldDirty = true;
    for (ObjectId child : s.children) MarkSubtreeDirty(child);
}

void World::MarkSubtreeDirty(ObjectId id) {
    Slot* s = Resolve(id);
    if (!s || s->worldDirty) return;
    s->worldDirty = true;
    ++s->transformVersion;
    QueueMoved(*s, id);
    for (ObjectId child : s->children) MarkSubtreeDirty(child);
}

void World::NoteColliderAdded(ObjectId id, int delta) {
    Slot* s = Resolve(id);
    if (!s) return;
    if (delta < 0 && s->colliderCount < static_cast<std::uint32_t>(-delta)) {
        s->colliderCount = 0;
        return;
    }
    s->colliderCount = static_cast<std::uint32_t>(static_cast<int>(s->colliderCount) + delta);
    QueueMoved(*s, id);
}

// One pass: objects destroyed since they were queued drop out, the rest get fresh poses.
void World::TakeMovedColliderObjects(std::vector<ObjectId>& out) {
    out.clear();
    out.swap(movedColliders_);
    std::size_t kept = 0;
    for (ObjectId id : out) {
        Slot* s = Resolve(id);
        if (!s) continue;
        s->movedFlag = false;
        EnsureWorldPose(*s);
        out[kept++] = id;
    }
    out.resize(kept);
}

// One lookup per object. A parent id read here is live: destroying a parent destroys the child.
void World::TakeMovedColliderPoses(std::vector<ObjectId>& scratch, std::vector<MovedObject>& out) {
    scratch.clear();
    scratch.swap(movedColliders_);
    out.clear();
    for (ObjectId id : scratch) {
        Slot* s = Resolve(id);
        if (!s) continue;
        s->movedFlag = false;
        EnsureWorldPose(*s);
        out.push_back({id, s->parent, {s->worldPosition, s->worldRotation, s->worldScale}});
    }
}

std::vector<ObjectId> World::TakeMovedColliderObjects() {
    std::vector<ObjectId> out;
    TakeMovedColliderObjects(out);
    return out;
}

// Each object knows its place in its list, so finding it costs nothing; the objects after it
// move up one place.
void World::LinkLast(std::vector<ObjectId>& list, ObjectId id) {
    if (Slot* s = Resolve(id)) s->siblingIndex = static_cast<std::uint32_t>(list.size());
    list.push_back(id);
}

void World::Unlink(std::vector<ObjectId>& list, ObjectId id) {
    const Slot* s = Resolve(id);
    if (!s) return;
    std::size_t at = s->siblingIndex;
    if (at >= list.size() || !(list[at] == id)) {
        // A list emptied in bulk (a scene being unloaded) no longer holds it.
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) return;
        at = static_cast<std::size_t>(it - list.begin());
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    Renumber(list, at);
}

void World::Renumber(std::vector<ObjectId>& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i)
        if (Slot* s = Resolve(list[i])) s->siblingIndex = static_cast<std::uint32_t>(i);
}

void World::SetSiblingIndex(ObjectId id, int index) {
    Slot* s = Resolve(id);
    Slot* p = s ? Resolve(s->parent) : nullptr;
    if (!p) return;
    std::vector<ObjectId>& list = p->children;
    const std::size_t old = s->siblingIndex;
    Unlink(list, id);
    const std::size_t to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), id);
    Renumber(list, std::min(old, to));
}

void World::DetachFromParent(ObjectId id) {
    Slot* s = Resolve(id);
    if (!s) return;
    std::vector<ObjectId>* list = nullptr;
    if (Slot* p = Resolve(s->parent))
        list = &p->children;
    else
        list = RootList(s->scene);
    if (list) Unlink(*list, id);
    s = Resolve(id);
    s->parent = {};
}

// Objects moving into or out of the template scene join or leave the lookups.
void World::SetSceneOfSubtree(ObjectId id, SceneHandle scene) {
    Slot* s = Resolve(id);
    if (!s) return;
    const bool was = Indexed(*s);
    s->scene = scene;
    if (was && !Indexed(*s)) UnindexObject(id, *s);
    if (!was && Indexed(*s)) IndexObject(id, *s);
    for (std::size_t i = 0; i < s->children.size(); ++i) {
        SetSceneOfSubtree(s->children[i], scene);
        s = Resolve(id);
    }
}

void World::MoveRootToScene(ObjectId root, SceneHandle scene) {
    Slot* s = Resolve(root);
    if (!s || !s->parent.IsNone() || !FindScene(scene)) return;
    DetachFromParent(root);
    SetSceneOfSubtree(root, scene);
    LinkLast(*RootList(scene), root);
}

// An object is pending destruction while it or an ancestor has been asked to be destroyed,
// so its steps stop at once; the flush then destroys the tree as it stands. One moved out of
// such a tree before the flush lives on; one moved in is destroyed with it.
void World::SetPendingDestroy(ObjectId id, bool underPending) {
    Slot* s = Resolve(id);
    if (!s) return;
    const bool pending = underPending || s->destroyAsked;
    if (s->pendingDestroy == pending) return;  // its subtree already agrees
    s->pendingDestroy = pending;
    RefreshSteppingOf(*s);
    for (std::size_t i = 0; i < s->children.size(); ++i) {
        SetPendingDestroy(s->children[i], pending);
        s = Resolve(id);
    }
}

void World::RefreshPendingDestroy(ObjectId id) {
    const Slot* s = Resolve(id);
    if (!s) return;
    const Slot* p = Resolve(s->parent);
    SetPendingDestroy(id, p && p->pendingDestroy);
}

void World::SetParent(ObjectId id, ObjectId parent, bool keepWorldPose) {
    Slot* s = Resolve(id);
    if (!s) return;
    Slot* p = Resolve(parent);
    if (s->tearingDown || (p && p->tearingDown)) {
        Log::Error("SetParent: '" + s->name + "' is being destroyed with its tree; it keeps its place");
        return;
    }
    if (p) {
        for (ObjectId a = parent; Resolve(a); a = Resolve(a)->parent) {
            if (a == id) {
                Log::Error("SetParent: '" + s->name + "' cannot become a child of its own subtree");
                return;
            }
        }
    }
    if (!p) parent = {};
    if (s->parent == parent) return;
    EnsureWorldPose(id);
    Vec3 pos = s->worldPosition, scale = s->worldScale;
    Quat rot = s->worldRotation;
    DetachFromParent(id);
    s = Resolve(id);
    p = Resolve(parent);
    if (p) {
        s->parent = parent;
        LinkLast(p->children, id);
        if (p->scene != s->scene) SetSceneOfSubtree(id, p->scene);
    } else if (auto* roots = RootList(s->scene)) {
        LinkLast(*roots, id);
    }
    s = Resolve(id);
    p = Resolve(parent);
    if (keepWorldPose) {
        if (p) {
            EnsureWorldPose(parent);
            Quat inv = p->worldRotation.Inverse();
            s->localPosition = SafeDivide(inv * (pos - p->worldPosition), p->worldScale);
            s->localRotation = (inv * rot).Normalized();
            s->localScale = SafeDivide(scale, p->worldScale);
        } else {
            s->localPosition = pos;
            s->localRotation = rot;
            s->localScale = scale;
        }
    }
    s->worldDirty = false;  // force the full subtree walk below
    MarkTransformDirty(id);
    RefreshPendingDestroy(id);
    RefreshActive(id);
}

}  // namespace eng
