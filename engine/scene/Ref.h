#pragma once
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ids.h"

namespace eng {

class World;
Component* ResolveComponent(const World* world, ComponentId id);

// A reference to a component that reads as none once the component or its object is gone.
// Template copies remap it to the copy when it points inside the copied tree.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* c) : world_(c ? &c->GetWorld() : nullptr), id_(c ? c->Id() : ComponentId{}) {}
    Ref(const Ref& o) : world_(o.world_), id_(Remapped(o)) {}
    Ref& operator=(const Ref& o) = default;

    T* Get() const { return static_cast<T*>(ResolveComponent(world_, id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    GameObject gameObject() const { T* t = Get(); return t ? t->gameObject() : GameObject{}; }

private:
    static ComponentId Remapped(const Ref& o) {
        const CloneMap* m = CloneMap::Current();
        return m && m->world == o.world_ ? m->MapComponent(o.id_) : o.id_;
    }
    const World* world_ = nullptr;
    ComponentId id_;
};

}  // namespace eng
