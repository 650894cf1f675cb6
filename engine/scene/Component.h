#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ids.h"

namespace eng {

class Collider;
class World;

// Something attached to a scene object. The world calls the life events below in the usual
// engine order: Awake once when the object first becomes active, OnEnable each time the
// component becomes active and enabled, Start before its first step, OnDisable when it stops
// being active and enabled, OnDestroy once before it goes away.
class Component {
public:
    Component() = default;
    Component(const Component&) = default;  // used by template copies; the world resets ids
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject gameObject() const { return owner_; }
    World& GetWorld() const { return *world_; }
    ComponentId Id() const { return id_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a live object that is active in the scene.
    bool IsActiveAndEnabled() const;
    // Its destruction or its object's has been asked for; it gets no further calls.
    bool DestroyRequested() const;
    // Readable name of the concrete class, for messages and for objects created by type.
    virtual std::string_view TypeName() const { return "Component"; }

    // A copy of this component with the same field values, for template copies.
    virtual std::unique_ptr<Component> Clone() const = 0;

    // Engine hooks, run for every component whatever its state: right after it is attached
    // to an object (copies included), and right before it is freed. Engine components use
    // them to register with their system; game behaviours use the life events below.
    virtual void OnAttach() {}
    virtual void OnRemove() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Trigger contacts. Sent to every behaviour on both objects, enabled or not, as engines do,
    // so a disabled behaviour can still react to a contact (it is the object that must be active).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class World;
    World* world_ = nullptr;
    GameObject owner_;
    ComponentId id_;
    bool enabled_ = true;
    // Life-event bookkeeping, kept by the world.
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

// Gives a component class its copy and its type name:
//   class Spin : public Cloneable<Spin, Behaviour> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view TypeName() const override { return Derived::kTypeName; }
};

}  // namespace eng
