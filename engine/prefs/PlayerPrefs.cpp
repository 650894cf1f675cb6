/*
 * Keeps the process-wide choice of store: a borrowed or owned store once one is set, otherwise a
 * built-in in-memory one.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPreferenceStore.h"

namespace eng {

namespace {
struct Routing {
    MemoryPreferenceStore fallback;
    std::unique_ptr<PreferenceStore> owned;
    PreferenceStore* current = nullptr;
};
Routing& Current() {
    static Routing routing;
    return routing;
}
}  // namespace

void PlayerPrefs::SetStore(PreferenceStore* store) {
    Routing& r = Current();
    r.current = store;
    // Setting the pointer already owned keeps that store; any other pointer, or null, destroys it.
    if (r.owned && r.owned.get() != store) r.owned.reset();
}

void PlayerPrefs::UseStore(std::unique_ptr<PreferenceStore> store) {
    Routing& r = Current();
    // Read before the move, which leaves store null.
    r.current = store.get();
    r.owned = std::move(store);
}

PreferenceStore& PlayerPrefs::Store() {
    Routing& r = Current();
    return r.current ? *r.current : r.fallback;
}

}  // namespace eng
