// Copies of template trees. The copy is made in passes: first the objects, then ids for every
// component, then the components themselves (ordinary copy constructors, with the clone map
// in force so every handle that points into the tree is turned into the copy's), and only
// then the life events, so a copied behaviour can find its siblings in Awake.
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

// The source tree is listed before anything is made, so a copy placed inside its own original
// (Instantiate(x, x) or under one of x's children) is not copied again.
void World::ListTree(ObjectId id, std::size_t parent, std::vector<TreeNode>& out) const {
    const std::size_t self = out.size();
    out.push_back({id, parent});
    for (ObjectId c : Resolve(id)->children) ListTree(c, self, out);
}

ObjectId World::CopyTree(ObjectId from, ObjectId parent, CloneMap& map,
                         std::vector<std::pair<ObjectId, ObjectId>>& made) {
    std::vector<TreeNode> nodes;
    ListTree(from, kNoNode, nodes);
    made.reserve(made.size() + nodes.size());
    const std::size_t base = made.size();
    for (const TreeNode& node : nodes) {
        ObjectId under = node.parent == kNoNode ? parent : made[base + node.parent].second;
        made.emplace_back(node.id, CopyObject(node.id, under, map));
    }
    return made[base].second;
}

ObjectId World::CopyObject(ObjectId from, ObjectId parent, CloneMap& map) {
    SceneHandle scene = activeScene_;
    if (const Slot* p = Resolve(parent)) scene = p->scene;
    ObjectId to = AllocateObject(Resolve(from)->name, scene, parent);
    const Slot* src = Resolve(from);  // the slot table may have grown
    Slot& dst = *Resolve(to);
    if (Indexed(dst)) tags_.Remove(dst.tag, to);
    dst.tag = src->tag;
    if (Indexed(dst)) tags_.Add(dst.tag, to);
    dst.activeSelf = src->activeSelf;
    dst.localPosition = src->localPosition;
    dst.localRotation = src->localRotation;
    dst.localScale = src->localScale;
    map.AddObject(from, to);
    return to;
}

GameObject World::Instantiate(GameObject original, GameObject parent) {
    return InstantiateImpl(original, parent, nullptr, nullptr);
}

GameObject World::Instantiate(GameObject original, Vec3 position, Quat rotation, GameObject parent) {
    return InstantiateImpl(original, parent, &position, &rotation);
}

GameObject World::InstantiateImpl(GameObject original, GameObject parent, const Vec3* position,
                                  const Quat* rotation) {
    if (original.GetWorld() != this) {
        Log::Error("Instantiate: the template is gone or belongs to another world");
        return {};
    }
    if (!activeScene_ || !FindScene(activeScene_)) activeScene_ = NewScene(-1, "Untitled");
    ObjectId parentId = parent.GetWorld() == this ? parent.Id() : ObjectId{};
    CloneMap map;
    map.world = this;
    std::vector<std::pair<ObjectId, ObjectId>> made;
    // The root is built inactive so that nothing wakes before the whole tree exists.
    ObjectId root = CopyTree(original.Id(), parentId, map, made);
    Slot* rs = Resolve(root);
    bool rootActive = rs->activeSelf;
    rs->activeSelf = false;
    Rename(root, rs->name + " (Clone)");

    std::vector<std::pair<Component*, ComponentId>> pending;
    for (auto [from, to] : made)
        for (Component* c : Resolve(from)->components) {
            ComponentId id = AllocateComponent();
            map.AddComponent(c->id_, id);
            pending.emplace_back(c, id);
        }
    CloneMap::Current() = &map;
    std::vector<std::unique_ptr<Component>> copies;
    copies.reserve(pending.size());
    for (auto& [c, id] : pending) copies.push_back(c->Clone());
    CloneMap::Current() = nullptr;

    std::size_t k = 0;
    for (auto [from, to] : made) {
        std::size_t n = Resolve(from)->components.size();
        for (std::size_t i = 0; i < n; ++i, ++k) {
            Component* raw = copies[k].get();
            ComponentId id = pending[k].second;
            components_[id.index].ptr = std::move(copies[k]);
            raw->world_ = this;
            raw->owner_ = GameObject(this, to);
            raw->id_ = id;
            raw->awoken_ = raw->enabledCalled_ = raw->started_ = raw->startQueued_ = raw->parked_ = false;
            raw->destroyQueued_ = false;
            Resolve(to)->components.push_back(raw);
            RegisterComponent(*raw);
        }
    }
    for (auto [from, to] : made)
        for (Component* c : std::vector<Component*>(Resolve(to)->components)) c->OnAttach();

    GameObject copy(this, root);
    if (position) copy.SetPosition(*position);
    if (rotation) copy.SetRotation(*rotation);
    MarkTransformDirty(root);
    if (Slot* s = Resolve(root)) s->activeSelf = rootActive;
    RefreshActive(root);
    return copy;
}

}  // namespace eng
