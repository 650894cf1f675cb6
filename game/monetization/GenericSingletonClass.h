#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Services.h"

// One live instance per class T for the whole process. Reading Instance() finds the live one,
// or one that a scene placed, or makes a new object named after T and puts a T on it, so the
// managers exist even where no scene placed them. A later copy that a new scene brings
// destroys its own object and leaves the first one in charge.
//   class MaxAdsManager : public GenericSingletonClass<MaxAdsManager> { ... };
template <class T>
class GenericSingletonClass : public eng::Cloneable<T, eng::Behaviour> {
public:
    static inline eng::Ref<T> instance;

    // The live instance, made on first use; none only when no world exists.
    static T* Instance() {
        if (T* t = instance.Get()) return t;
        eng::World* world = eng::World::Current();
        if (!world) return nullptr;
        if (T* placed = world->FindObjectOfType<T>()) {
            instance = placed;
            return placed;
        }
        eng::GameObject obj = world->CreateObject(T::kTypeName);
        obj.AddComponent<T>();  // wakes at once and registers itself
        return instance.Get();
    }

    // True when this object was the later copy and is on its way out.
    bool IsDuplicate() const { return duplicate_; }

    void Awake() override {
        plat::Services::GetDevice().SetScreenSleep(plat::ScreenSleep::Never);
        T* live = instance.Get();
        if (live && live != static_cast<T*>(this)) {
            duplicate_ = true;
            this->GetWorld().Destroy(this->gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        this->gameObject().DontDestroyOnLoad();
        OnSingletonAwake();
    }
    void OnDestroy() override {
        // Keep the static from naming a world that is about to go away.
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

protected:
    // The subclass's own wake-up, run only on the instance that stays.
    virtual void OnSingletonAwake() {}

private:
    bool duplicate_ = false;
};
