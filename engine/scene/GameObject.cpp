/*
 * Each call turns the handle's world and id into a slot and holds that slot only until it returns.
 * Plain reads come straight from the slot, while changes to the name, tag, activation, parent or
 * sibling order are passed on to the world. Transform writes store local values in the slot and
 * then mark the object dirty; world-space reads first have the world bring the cached pose up to
 * date. Setters that take world values convert them through the parent's pose, so a parent must be
 * current before its child is written.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Slot.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Name and Tag return references, so the values for a stale handle need storage that outlives the
// call.
const std::string kNoName;
const std::string kUntagged = "Untagged";
}  // namespace

// Every accessor resolves the id first: a stale handle reads as none.
#define GLZ_SLOT(...)                                            \
    World::Slot* s = world_ ? world_->Resolve(id_) : nullptr; \
    if (!s) return __VA_ARGS__

bool GameObject::IsValid() const { return world_ && world_->Resolve(id_) != nullptr; }

bool GameObject::operator==(const GameObject& o) const {
    bool a = IsValid(), b = o.IsValid();
    // With a stale side, equality means both are stale: two dead handles with different ids are
    // equal, a dead and a live one are not.
    if (!a || !b) return a == b;
    return world_ == o.world_ && id_ == o.id_;
}

const std::string& GameObject::Name() const {
    GLZ_SLOT(kNoName);
    return s->name;
}
void GameObject::SetName(std::string name) {
    if (IsValid()) world_->Rename(id_, std::move(name));
}
const std::string& GameObject::Tag() const {
    GLZ_SLOT(kUntagged);
    return s->tag;
}
void GameObject::SetTag(std::string tag) {
    if (IsValid()) world_->Retag(id_, std::move(tag));
}
bool GameObject::NameContains(std::string_view part) const {
    return Name().find(part) != std::string::npos;
}
SceneHandle GameObject::Scene() const {
    GLZ_SLOT(kNoScene);
    return s->scene;
}

bool GameObject::ActiveSelf() const {
    GLZ_SLOT(false);
    return s->activeSelf;
}
bool GameObject::ActiveInHierarchy() const {
    GLZ_SLOT(false);
    return s->activeInHierarchy;
}
void GameObject::SetActive(bool active) {
    if (IsValid()) world_->SetActive(id_, active);
}

GameObject GameObject::Parent() const {
    GLZ_SLOT({});
    // A root's parent id does not resolve, so it yields a handle that tests false, which ends the
    // upward loops in IsChildOf and Root.
    return world_->Resolve(s->parent) ? GameObject{world_, s->parent} : GameObject{};
}
void GameObject::SetParent(GameObject parent, bool keepWorldPose) {
    if (!IsValid()) return;
    // GetWorld is null for a stale parent and differs for one from another world, so in both cases
    // the world receives an empty id.
    world_->SetParent(id_, parent.GetWorld() == world_ ? parent.id_ : ObjectId{}, keepWorldPose);
}
int GameObject::ChildCount() const {
    GLZ_SLOT(0);
    return static_cast<int>(s->children.size());
}
GameObject GameObject::Child(int index) const {
    GLZ_SLOT({});
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(s->children.size())) return {};
    return {world_, s->children[static_cast<std::size_t>(index)]};
}
std::vector<GameObject> GameObject::Children() const {
    std::vector<GameObject> out;
    GLZ_SLOT(out);
    for (ObjectId c : s->children) out.emplace_back(world_, c);
    return out;
}
int GameObject::SiblingIndex() const {
    GLZ_SLOT(0);
    return static_cast<int>(s->siblingIndex);
}
void GameObject::SetSiblingIndex(int index) {
    if (IsValid()) world_->SetSiblingIndex(id_, index);
}
// The search starts at the parent, so an object is not its own child. Only live objects are
// compared, so a stale ancestor gives false.
bool GameObject::IsChildOf(GameObject ancestor) const {
    for (GameObject o = Parent(); o; o = o.Parent())
        if (o == ancestor) return true;
    return false;
}
// A root, and a stale handle too, returns itself.
GameObject GameObject::Root() const {
    GameObject o = *this;
    while (GameObject p = o.Parent()) o = p;
    return o;
}
bool GameObject::WalkTree(bool (*visit)(void*, GameObject), void* context, bool includeInactive) const {
    // A stale handle counts as a walk that was not stopped early, hence true.
    return IsValid() ? world_->WalkTree(id_, visit, context, includeInactive) : true;
}
GameObject GameObject::FindChild(std::string_view name) const {
    GLZ_SLOT({});
    for (ObjectId c : s->children)
        if (const World::Slot* cs = world_->Resolve(c); cs && cs->name == name) return {world_, c};
    return {};
}

// --- Transform ----------------------------------------------------------------------------

Vec3 GameObject::Position() const {
    GLZ_SLOT({});
    world_->EnsureWorldPose(id_);
    return s->worldPosition;
}
// The slots are looked up once per write: positions are written for every part every step.
void GameObject::SetPosition(Vec3 p) {
    GLZ_SLOT();
    World::Slot* ps = world_->Resolve(s->parent);
    if (!ps) {
        s->localPosition = p;
    } else {
        // The conversion reads the parent's cached pose, so that must be current first. With an
        // unrotated parent at x 10 and scale 2, a target of x 14 gives an offset of 4 and a local
        // x of 2.
        world_->EnsureWorldPose(s->parent);
        Vec3 local = ps->worldRotation.Inverse() * (p - ps->worldPosition);
        // On an axis where the parent's scale is zero no local value can reach the target, so 0 is
        // stored instead of an infinity or NaN that would spread to later poses.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        s->localPosition = {div(local.x, ps->worldScale.x), div(local.y, ps->worldScale.y),
                            div(local.z, ps->worldScale.z)};
    }
    // The cached world pose no longer matches the new local value, so this must follow every such
    // write.
    world_->MarkTransformDirty(*s, id_);
}
Vec3 GameObject::LocalPosition() const {
    GLZ_SLOT({});
    return s->localPosition;
}
void GameObject::SetLocalPosition(Vec3 p) {
    GLZ_SLOT();
    s->localPosition = p;
    world_->MarkTransformDirty(*s, id_);
}
Quat GameObject::Rotation() const {
    GLZ_SLOT({});
    world_->EnsureWorldPose(id_);
    return s->worldRotation;
}
void GameObject::SetRotation(Quat q) {
    GLZ_SLOT();
    World::Slot* ps = world_->Resolve(s->parent);
    if (ps) world_->EnsureWorldPose(s->parent);
    // Normalizing keeps rounding errors in the product from building up over repeated writes.
    // Without a parent, local and world rotation are the same and q is stored as given.
    s->localRotation = ps ? (ps->worldRotation.Inverse() * q).Normalized() : q;
    world_->MarkTransformDirty(*s, id_);
}
Quat GameObject::LocalRotation() const {
    GLZ_SLOT({});
    return s->localRotation;
}
void GameObject::SetLocalRotation(Quat q) {
    GLZ_SLOT();
    s->localRotation = q;
    world_->MarkTransformDirty(*s, id_);
}
Vec3 GameObject::LocalScale() const {
    GLZ_SLOT(Vec3::One());
    return s->localScale;
}
void GameObject::SetLocalScale(Vec3 v) {
    GLZ_SLOT();
    s->localScale = v;
    world_->MarkTransformDirty(*s, id_);
}
Vec3 GameObject::LossyScale() const {
    GLZ_SLOT(Vec3::One());
    world_->EnsureWorldPose(id_);
    return s->worldScale;
}
// Both calls convert against the parent's pose, not this object's own, so neither result depends
// on the other.
void GameObject::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}
void GameObject::Rotate(Vec3 eulerDegrees, bool selfSpace) {
    GLZ_SLOT();
    Quat delta = Quat::Euler(eulerDegrees);
    // The side of the product picks the axes: delta on the right turns about the object's own, on
    // the left about the world's.
    if (selfSpace)
        SetLocalRotation((s->localRotation * delta).Normalized());
    else
        SetRotation((delta * Rotation()).Normalized());
}
void GameObject::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 dir = worldPoint - Position();
    // The limit is on the squared length, so a point nearer than about 1e-6 units gives no usable
    // direction and the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}
// Scales first, then rotates, then moves; InverseTransformPoint undoes these steps in the opposite
// order. At x 5 with scale 2 and no rotation, local x 3 maps to 11, and back by (11 - 5) / 2 = 3.
Vec3 GameObject::TransformPoint(Vec3 local) const {
    return Position() + Rotation() * LossyScale().Scaled(local);
}
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 v = Rotation().Inverse() * (world - Position());
    Vec3 sc = LossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, sc.x), div(v.y, sc.y), div(v.z, sc.z)};
}
GameObject::Pose GameObject::WorldPose() const {
    GLZ_SLOT({});
    world_->EnsureWorldPose(id_);
    return {s->worldPosition, s->worldRotation, s->worldScale};
}
std::uint32_t GameObject::TransformVersion() const {
    GLZ_SLOT(0);
    world_->EnsureWorldPose(id_);
    return s->transformVersion;
}

// --- Lifetime and components --------------------------------------------------------------

void GameObject::DontDestroyOnLoad() {
    GameObject root = Root();
    if (!root) return;
    World::Slot* s = world_->Resolve(root.id_);
    // The root was found live just above, so the slot is not null here. Templates stay in their
    // own scene.
    if (s->scene == kPersistentScene || s->scene == kTemplateScene) return;
    // Only whole trees survive a load, so the mark applies to the root, as engines do.
    world_->MoveRootToScene(root.id_, kPersistentScene);
}

// The span looks straight into the slot's vector, so do not hold it while components are added or
// removed.
std::span<Component* const> GameObject::Components() const {
    GLZ_SLOT({});
    return s->components;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    // Without a world the component is destroyed on return and the caller gets null.
    return world_ ? world_->AttachComponent(id_, std::move(component)) : nullptr;
}

#undef GLZ_SLOT

}  // namespace eng
