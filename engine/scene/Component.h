#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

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

    // The frame phases whose step method this class has (StepPhase bits). Plain components
    // have none; behaviours say "all" unless their class is known to leave some out.
    virtual std::uint8_t StepPhases() const { return 0; }

private:
    friend class World;
    friend class TypeIndex;
    World* world_ = nullptr;
    GameObject owner_;
    ComponentId id_;
    std::uint64_t serial_ = 0;  // creation order: behaviours step in this order
    std::uint32_t typeBucket_ = 0;  // the type index's bucket + 1, or 0 when not indexed
    std::uint32_t typePos_ = 0;
    std::uint8_t phases_ = 0;   // StepPhases(), read once when attached
    bool stepping_ = false;     // in the step lists of its phases
    bool enabled_ = true;
    // Life-event bookkeeping, kept by the world.
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool parked_ = false;         // waiting to be shown or enabled before its Start
    bool destroyQueued_ = false;
    bool sequencesHeld_ = false;  // what the scheduler was last told of DestroyRequested()
};

// Phases a behaviour can take part in.
enum StepPhase : std::uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllPhases = 7,
};

namespace detail {
// Whether D declares (or inherits from a class between it and Root) its own version of a
// step method. A method D has made private or protected cannot be read from here; only an
// override can do that, so it counts as one. So does an overloaded name.
#define GLZ_OVERRIDES(Method)                                                       \
    template <class D, class Root>                                                  \
    constexpr bool Overrides##Method() {                                            \
        if constexpr (requires { &D::Method; })                                     \
            return !std::is_same_v<decltype(&D::Method), void (Root::*)()>;         \
        else                                                                        \
            return true;                                                            \
    }
GLZ_OVERRIDES(FixedUpdate)
GLZ_OVERRIDES(Update)
GLZ_OVERRIDES(LateUpdate)
#undef GLZ_OVERRIDES

template <class D, class Root>
constexpr std::uint8_t PhasesOf() {
    return static_cast<std::uint8_t>((OverridesFixedUpdate<D, Root>() ? kFixedUpdatePhase : 0) |
                                     (OverridesUpdate<D, Root>() ? kUpdatePhase : 0) |
                                     (OverridesLateUpdate<D, Root>() ? kLateUpdatePhase : 0));
}
}  // namespace detail

// Gives a component class its copy, its type name and, for behaviours, the phases it steps in
// (found from the methods the class overrides, so nothing has to be declared):
//   class Spin : public Cloneable<Spin, Behaviour> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view TypeName() const override { return Derived::kTypeName; }
    std::uint8_t StepPhases() const override {
        if constexpr (requires { typename Base::StepRoot; }) {
            // A class derived from Derived without its own Cloneable may add steps this copy
            // cannot see: it takes part in every phase.
            if (typeid(*this) != typeid(Derived)) return kAllPhases;
            return detail::PhasesOf<Derived, typename Base::StepRoot>();
        } else {
            return Base::StepPhases();
        }
    }
};

}  // namespace eng
