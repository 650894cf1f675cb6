#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Ids.h"

namespace eng {

class Component;
class World;

// A scene object seen through its id. Copying the handle copies the reference, not the
// object. A destroyed object reads as none: every query returns a neutral value and every
// change does nothing, so game code tests `if (obj)` and never crashes on a stale handle.
// The transform lives on the object itself: position, rotation, scale and hierarchy.
class GameObject {
public:
    GameObject() = default;
    GameObject(World* world, ObjectId id) : world_(world), id_(id) {}
    GameObject(const GameObject& o) : world_(o.world_), id_(Remapped(o)) {}
    GameObject& operator=(const GameObject& o) = default;

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // Two handles are equal when they name the same live object, or are both none.
    bool operator==(const GameObject& o) const;
    World* GetWorld() const { return IsValid() ? world_ : nullptr; }
    ObjectId Id() const { return id_; }

    // Identity.
    const std::string& Name() const;
    void SetName(std::string name);
    const std::string& Tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    bool NameContains(std::string_view part) const;
    SceneHandle Scene() const;

    // Activation: own flag, and the flag of the object and all its ancestors.
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. Children keep their order; a new child goes last.
    GameObject Parent() const;
    // Keeps the world pose by default, as engines do; pass false to keep the local values.
    void SetParent(GameObject parent, bool keepWorldPose = true);
    int ChildCount() const;
    GameObject Child(int index) const;  // none when out of range
    std::vector<GameObject> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(GameObject ancestor) const;
    GameObject Root() const;
    // Depth-first walk in hierarchy order, this object first. Each object's children are read
    // once it has been visited; walking allocates nothing.
    template <class F>
    void Walk(F&& visit, bool includeInactive = true) const {
        WalkUntil([&visit](GameObject o) {
            visit(o);
            return true;
        }, includeInactive);
    }
    // The same, stopping at the first visit that returns false; false when it stopped early.
    template <class F>
    bool WalkUntil(F&& visit, bool includeInactive = true) const {
        using Fn = std::remove_reference_t<F>;
        void* context = const_cast<void*>(static_cast<const void*>(std::addressof(visit)));
        return WalkTree([](void* f, GameObject o) -> bool { return (*static_cast<Fn*>(f))(o); }, context,
                        includeInactive);
    }
    GameObject FindChild(std::string_view name) const;  // direct children, exact name

    // Transform.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 s);
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    // Turns about the object's own axes (self) or the world axes by Euler degrees.
    void Rotate(Vec3 eulerDegrees, bool selfSpace = true);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The whole world pose in one lookup, for hot loops that need all of it.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
    };
    Pose WorldPose() const;
    // Bumps whenever the world pose of this object may have changed.
    std::uint32_t TransformVersion() const;

    // Lifetime.
    void DontDestroyOnLoad();

    // Components, in the order they were added.
    std::span<Component* const> Components() const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const {
        for (Component* c : Components())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : Components())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // This object first, then its descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        WalkUntil([&](GameObject o) { return !(found = o.GetComponent<T>()); }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk([&](GameObject o) {
            for (Component* c : o.Components())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (GameObject o = *this; o; o = o.Parent())
            if (T* t = o.GetComponent<T>()) return t;
        return nullptr;
    }
    Component* Attach(std::unique_ptr<Component> component);

private:
    bool WalkTree(bool (*visit)(void*, GameObject), void* context, bool includeInactive) const;
    static ObjectId Remapped(const GameObject& o) {
        const CloneMap* m = CloneMap::Current();
        return m && m->world == o.world_ ? m->MapObject(o.id_) : o.id_;
    }

    World* world_ = nullptr;
    ObjectId id_;
};

}  // namespace eng
