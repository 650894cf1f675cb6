// Lookups by name, tag and type, served from indexes kept current as objects and components
// come and go, change name or tag, or move between the template scene and the others; and
// the hierarchy order their answers are given in.
#include <algorithm>

#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

// --- Indexes ----------------------------------------------------------------------------

// Templates are never found, so they are never indexed.
bool World::Indexed(const Slot& s) { return s.scene != kTemplateScene; }

void World::IndexObject(ObjectId id, Slot& s) {
    names_.Add(s.name, id);
    tags_.Add(s.tag, id);
    for (Component* c : s.components) types_.Add(*c, s.activeInHierarchy);
}

// Must run while the slot still has the name and tag it was indexed under, since those are the
// keys removed. It does not test the scene, so SetSceneOfSubtree can call it after the scene has
// changed.
void World::UnindexObject(ObjectId id, Slot& s) {
    names_.Remove(s.name, id);
    tags_.Remove(s.tag, id);
    for (Component* c : s.components) types_.Remove(*c);
}

// A component added to a template is left out here; IndexObject picks it up if the object later
// moves to another scene.
void World::IndexComponent(Component& c, const Slot& owner) {
    if (Indexed(owner)) types_.Add(c, owner.activeInHierarchy);
}

void World::Rename(ObjectId id, std::string name) {
    Slot* s = Resolve(id);
    if (!s) return;
    // The old name is the key of the old entry, so it has to come out before the name is
    // overwritten.
    if (Indexed(*s)) names_.Remove(s->name, id);
    s->name = std::move(name);
    if (Indexed(*s)) names_.Add(s->name, id);
}

void World::Retag(ObjectId id, std::string tag) {
    Slot* s = Resolve(id);
    if (!s || s->tag == tag) return;
    if (Indexed(*s)) tags_.Remove(s->tag, id);
    s->tag = std::move(tag);
    if (Indexed(*s)) tags_.Add(s->tag, id);
}

// --- Hierarchy order ----------------------------------------------------------------------

// Loaded scenes in load order, then the persistent scene.
int World::SceneRank(SceneHandle scene) const {
    // With the list holding templates, persistent, A and B, the ranks are A 2, B 3, persistent 4,
    // templates 5, and 6 for an unknown handle.
    if (scene == kPersistentScene) return static_cast<int>(scenes_list_.size());
    if (scene == kTemplateScene) return static_cast<int>(scenes_list_.size()) + 1;
    for (std::size_t i = 0; i < scenes_list_.size(); ++i)
        if (scenes_list_[i]->handle == scene) return static_cast<int>(i);
    return static_cast<int>(scenes_list_.size()) + 2;
}

// Both objects are lifted to the same depth, then to the children of their lowest common
// ancestor (or to roots of one scene), whose places among their siblings decide.
bool World::HierarchyBefore(ObjectId a, ObjectId b) const {
    const Slot* sa = Resolve(a);
    const Slot* sb = Resolve(b);
    // Returning false for equal ids keeps this a strict order, which std::sort requires.
    if (!sa || !sb || a == b) return false;
    if (sa->scene != sb->scene) return SceneRank(sa->scene) < SceneRank(sb->scene);
    auto depth = [this](const Slot* s) {
        int d = 0;
        while ((s = Resolve(s->parent))) ++d;
        return d;
    };
    const int depthA = depth(sa), depthB = depth(sb);
    // At most one of these two loops runs. With a at depth 3 and b at depth 1, a climbs two steps
    // and b stays.
    for (int d = depthA; d > depthB; --d) {
        a = sa->parent;
        sa = Resolve(a);
    }
    for (int d = depthB; d > depthA; --d) {
        b = sb->parent;
        sb = Resolve(b);
    }
    if (a == b) return depthA < depthB;  // one holds the other: the ancestor comes first
    // Ends at the latest when both are roots, whose parents are equally none; the scenes were
    // found equal above, so their sibling indexes then refer to one root list.
    while (!(sa->parent == sb->parent)) {
        sa = Resolve(sa->parent);
        sb = Resolve(sb->parent);
    }
    return sa->siblingIndex < sb->siblingIndex;
}

bool World::ComponentBefore(const Component* a, const Component* b) const {
    ObjectId oa = a->owner_.Id(), ob = b->owner_.Id();
    if (!(oa == ob)) return HierarchyBefore(oa, ob);
    // On a shared owner, the one met first in its component list comes first. The owner must be
    // live, as its slot is read without a test.
    for (Component* c : Resolve(oa)->components) {
        if (c == a) return c != b;
        if (c == b) return false;
    }
    return false;
}

// --- Lookups --------------------------------------------------------------------------------

Component* World::FirstOfType(std::type_index type, TypeIndex::IsA isA, bool includeInactive) const {
    Component* best = nullptr;
    for (const TypeIndex::Group* group : types_.GroupsOf(type, isA)) {
        // Active members sit at the front of each group: with 5 members and 2 active, only the
        // first two are examined.
        const std::size_t n = includeInactive ? group->members.size() : group->active;
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = group->members[i]; !best || ComponentBefore(c, best)) best = c;
    }
    return best;
}

std::vector<Component*> World::AllOfType(std::type_index type, TypeIndex::IsA isA, bool includeInactive) const {
    std::vector<Component*> out;
    for (const TypeIndex::Group* group : types_.GroupsOf(type, isA)) {
        const std::size_t n = includeInactive ? group->members.size() : group->active;
        out.insert(out.end(), group->members.begin(), group->members.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // A base class can match several groups, one after another in the output, so hierarchy order
    // has to be made here.
    std::sort(out.begin(), out.end(), [this](const Component* a, const Component* b) { return ComponentBefore(a, b); });
    return out;
}

std::vector<GameObject> World::ActiveInOrder(const std::vector<ObjectId>* ids) const {
    std::vector<ObjectId> found;
    // A null list means nothing carries the key, and gives an empty result.
    if (ids)
        for (ObjectId id : *ids)
            if (const Slot* s = Resolve(id); s && s->activeInHierarchy) found.push_back(id);
    std::sort(found.begin(), found.end(), [this](ObjectId a, ObjectId b) { return HierarchyBefore(a, b); });
    std::vector<GameObject> out;
    out.reserve(found.size());
    for (ObjectId id : found) out.emplace_back(const_cast<World*>(this), id);
    return out;
}

namespace {
// Finds the earliest active object in one pass, without sorting or building a list. The result is
// a none id when the list is null or holds no active object.
template <class Before>
ObjectId FirstActive(const World& world, const std::vector<ObjectId>* ids, Before before) {
    ObjectId best;
    if (!ids) return best;
    for (ObjectId id : *ids) {
        const GameObject o(const_cast<World*>(&world), id);
        if (!o.ActiveInHierarchy()) continue;
        if (best.IsNone() || before(id, best)) best = id;
    }
    return best;
}
}  // namespace

GameObject World::Find(std::string_view name) const {
    ObjectId id = FirstActive(*this, names_.Find(name), [this](ObjectId a, ObjectId b) { return HierarchyBefore(a, b); });
    return id.IsNone() ? GameObject{} : GameObject(const_cast<World*>(this), id);
}

GameObject World::FindWithTag(std::string_view tag) const {
    ObjectId id = FirstActive(*this, tags_.Find(tag), [this](ObjectId a, ObjectId b) { return HierarchyBefore(a, b); });
    return id.IsNone() ? GameObject{} : GameObject(const_cast<World*>(this), id);
}

std::vector<GameObject> World::FindGameObjectsWithTag(std::string_view tag) const {
    return ActiveInOrder(tags_.Find(tag));
}

std::size_t World::SteppingCount(StepPhase phase) const {
    // Each case matches a single phase; several phase bits combined fall to the default and count
    // 0.
    switch (phase) {
        case kFixedUpdatePhase: return phases_[0].Size();
        case kUpdatePhase: return phases_[1].Size();
        case kLateUpdatePhase: return phases_[2].Size();
        default: return 0;
    }
}

// --- Walking --------------------------------------------------------------------------------

bool World::WalkTree(ObjectId root, bool (*visit)(void*, GameObject), void* context, bool includeInactive) {
    // Walks may nest (a visit may walk another tree): each uses the stack above its base.
    const std::size_t base = walkStack_.size();
    // Also runs when a visit stops the walk early, dropping the siblings still waiting so that an
    // outer walk finds its own entries on top.
    struct Restore {
        std::vector<ObjectId>& stack;
        std::size_t base;
        ~Restore() { stack.resize(base); }
    } restore{walkStack_, base};
    walkStack_.push_back(root);
    while (walkStack_.size() > base) {
        ObjectId id = walkStack_.back();
        // Popped before the visit, so a nested walk starts its base above only what is still to be
        // visited.
        walkStack_.pop_back();
        const Slot* s = Resolve(id);
        // Skipping an object skips its whole subtree, because its children are not pushed. A root
        // that no longer exists makes the walk return true.
        if (!s || (!includeInactive && !s->activeInHierarchy)) continue;
        if (!visit(context, GameObject(this, id))) return false;
        // The visit may have destroyed this object or created others and so moved the slots; the
        // earlier pointer cannot be used again.
        if (!(s = Resolve(id))) continue;
        // Pushed in reverse so the first child is on top: children A, B, C go in as C, B, A, and
        // A's subtree is finished before B is popped.
        for (auto it = s->children.rbegin(); it != s->children.rend(); ++it) walkStack_.push_back(*it);
    }
    return true;
}

}  // namespace eng
