#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// The price popups, made once per level and reused: a popup is free while it is inactive.
// One pool serves the whole process; a pool that a later scene brings removes its own object.
class ObjectPool : public eng::Cloneable<ObjectPool, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "ObjectPool";

    static inline eng::Ref<ObjectPool> SharedInstance;

    std::vector<eng::GameObject> pooledObjects;
    eng::GameObject objectToPool;
    int amountToPool = 0;

    void Awake() override;
    void OnDestroy() override;

    // Drops the old copies and makes `amountToPool` fresh inactive ones.
    void PoolObjects();
    // The first free copy, or none when every copy is in use.
    eng::GameObject GetPooledObject() const;
};
