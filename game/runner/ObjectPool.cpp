/*
 * Keeps one process-wide set of inactive copies to lend out. PoolObjects must run before
 * GetPooledObject can return anything, and a borrower takes a copy by activating it.
 */
#include "game/runner/ObjectPool.h"

#include <algorithm>

#include "engine/scene/World.h"

void ObjectPool::Awake() {
    ObjectPool* live = SharedInstance.Get();
    if (live && live != this) {
        GetWorld().Destroy(gameObject());
        return;
    }
    SharedInstance = this;
    gameObject().DontDestroyOnLoad();
}

void ObjectPool::OnDestroy() {
    // A surplus pool destroyed by Awake must not clear the reference to the live one.
    if (SharedInstance.Get() == this) SharedInstance = nullptr;
}

void ObjectPool::PoolObjects() {
    for (eng::GameObject o : pooledObjects)
        if (o) GetWorld().Destroy(o);
    pooledObjects.clear();
    if (!objectToPool) return;
    std::vector<eng::GameObject> fresh;
    fresh.reserve(static_cast<std::size_t>(std::max(amountToPool, 0)));
    for (int i = 0; i < amountToPool; ++i) {
        eng::GameObject copy = GetWorld().Instantiate(objectToPool);
        copy.SetActive(false);
        fresh.push_back(copy);
    }
    pooledObjects = std::move(fresh);
}

// A copy destroyed with an old scene is not free: it is skipped.
eng::GameObject ObjectPool::GetPooledObject() const {
    // The search stays within both the list and amountToPool: with 8 copies and an amount of 5,
    // only the first 5 are tried. A negative amount counts as 0.
    std::size_t n = std::min(pooledObjects.size(), static_cast<std::size_t>(std::max(amountToPool, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (pooledObjects[i] && !pooledObjects[i].ActiveInHierarchy()) return pooledObjects[i];
    return {};
}
