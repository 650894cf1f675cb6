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

void World::DetachFromParent(ObjectId id) {
    Slot* s = Resolve(id);
    if (!s) return;
    std::vector<ObjectId>* list = nullptr;
    if (Slot* p = Resolve(s->parent))
        list = &p->children;
    else
        list = RootList(s->scene);
    if (list) std::erase(*list, id);
    s->parent = {};
}

void World::SetSceneOfSubtree(ObjectId id, SceneHandle scene) {
    Slot* s = Resolve(id);
    if (!s) return;
    s->scene = scene;
    auto children = s->children;
    for (ObjectId c : children) SetSceneOfSubtree(c, scene);
}

void World::MoveRootToScene(ObjectId root, SceneHandle scene) {
    Slot* s = Resolve(root);
    if (!s || !s->parent.IsNone() || !FindScene(scene)) return;
    DetachFromParent(root);
    SetSceneOfSubtree(root, scene);
    RootList(scene)->push_back(root);
}

void World::SetParent(ObjectId id, ObjectId parent, bool keepWorldPose) {
    Slot* s = Resolve(id);
    if (!s) return;
    Slot* p = Resolve(parent);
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
        p->children.push_back(id);
        if (p->scene != s->scene) SetSceneOfSubtree(id, p->scene);
    } else if (auto* roots = RootList(s->scene)) {
        roots->push_back(id);
    }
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
    RefreshActive(id);
}

}  // namespace eng
