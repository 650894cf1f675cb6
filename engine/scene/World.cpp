/*
 * Builds and takes down a world, hands out the slots its objects and components live in, and keeps
 * the scene records with their root lists. An id pairs a slot index with a generation; reusing a
 * slot raises its generation, so an id kept from the previous occupant stops matching. Creating an
 * object allocates a slot, links it under its parent or scene, indexes it, and then refreshes its
 * active state. Unloading a scene or destroying the world tears down root by root, from a root
 * list that has already been emptied.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Slot.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sequence/Scheduler.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {
// Worlds alive now, newest last; game code that needs "the game" reads the newest.
std::vector<World*>& LiveWorlds() {
    // Built on the first call, so a World that is itself a static object can register whatever the
    // order of static construction.
    static std::vector<World*> worlds;
    return worlds;
}
const std::string kEmpty;
}  // namespace

World::World() {
    slots_.resize(1);       // slot 0 is never used, so index 0 always reads as none
    components_.resize(1);
    auto add = [this](SceneHandle h, std::string name) {
        auto rec = std::make_unique<SceneRecord>();
        rec->handle = h;
        rec->name = std::move(name);
        scenes_list_.push_back(std::move(rec));
    };
    add(kTemplateScene, "Templates");
    add(kPersistentScene, "DontDestroyOnLoad");
    // NewScene counts up from kPersistentScene, so this handle is above it. The build index -1 is
    // also what SceneBuildIndex returns for an unknown handle.
    activeScene_ = NewScene(-1, "Untitled");
    scheduler_ = std::make_unique<Scheduler>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    tweens_ = std::make_unique<TweenSystem>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    assets_ = std::make_unique<AssetLoader>(*this);
    input_ = std::make_unique<InputState>();
    random_ = std::make_unique<Random>();
    // Listed last: while the systems above are being constructed, Current() still returns the
    // previous world, or null if there is none.
    LiveWorlds().push_back(this);
}

World::~World() {
    // Objects go first, while the systems they unregister from still exist.
    for (auto& rec : scenes_list_) {
        // Emptying the root list first keeps each teardown from searching it.
        auto roots = std::move(rec->roots);
        rec->roots.clear();
        for (ObjectId id : roots) TearDown(id);
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    // These systems go in the reverse of their construction order, while the world they were given
    // is still listed as live.
    assets_.reset();
    scenes_.reset();
    tweens_.reset();
    physics_.reset();
    scheduler_.reset();
    std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// --- Slots ------------------------------------------------------------------------------

Component* World::ResolveComponent(ComponentId id) const {
    if (id.index == 0 || id.index >= components_.size()) return nullptr;
    const ComponentSlot& s = components_[id.index];
    // An id {5, 3} gives null once slot 5 has been handed out again as generation 4.
    return s.generation == id.generation ? s.ptr.get() : nullptr;
}

Component* ResolveComponent(const World* world, ComponentId id) {
    return world ? world->ResolveComponent(id) : nullptr;
}

ObjectId World::AllocateObject(std::string name, SceneHandle scene, ObjectId parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // Read before the reset below, which would wipe the count and let old ids match again.
    std::uint32_t gen = s.generation + 1;
    s = Slot{};
    // After 4294967295 the sum wraps to 0 and becomes 1, so no object is given generation 0.
    s.generation = gen == 0 ? 1 : gen;
    s.alive = true;
    s.name = std::move(name);
    s.scene = scene;
    s.parent = parent;
    ObjectId id{index, s.generation};
    // Resolved only now, because emplace_back above may have moved every slot.
    if (Slot* p = Resolve(parent)) {
        s.pendingDestroy = p->pendingDestroy;  // made inside a doomed tree: goes with it
        LinkLast(p->children, id);
    } else if (auto* roots = RootList(scene)) {
        LinkLast(*roots, id);
    }
    if (Indexed(s)) IndexObject(id, s);
    ++liveObjects_;
    return id;
}

ComponentId World::AllocateComponent() {
    std::uint32_t index;
    if (!freeComponents_.empty()) {
        index = freeComponents_.back();
        freeComponents_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(components_.size());
        components_.emplace_back();
    }
    ComponentSlot& s = components_[index];
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    return {index, s.generation};
}

GameObject World::CreateObject(std::string name, GameObject parent) {
    Slot* p = parent.GetWorld() == this ? Resolve(parent.Id()) : nullptr;
    // UnloadScene leaves no active scene when it removes the active one; the next root object then
    // brings a new untitled scene. A parent that belongs to another world counts as no parent.
    if (!p && !FindScene(activeScene_)) activeScene_ = NewScene(-1, "Untitled");
    SceneHandle scene = p ? p->scene : activeScene_;
    ObjectId id = AllocateObject(std::move(name), scene, p ? parent.Id() : ObjectId{});
    RefreshActive(id);
    return {this, id};
}

GameObject World::CreateObjectIn(SceneHandle scene, std::string name) {
    if (!FindScene(scene)) {
        Log::Error("CreateObjectIn: no scene with handle " + std::to_string(scene) +
                   "; create it with NewScene first");
        return {};
    }
    ObjectId id = AllocateObject(std::move(name), scene, {});
    RefreshActive(id);
    return {this, id};
}

// --- Scenes -----------------------------------------------------------------------------

World::SceneRecord* World::FindScene(SceneHandle h) {
    for (auto& rec : scenes_list_)
        if (rec->handle == h) return rec.get();
    return nullptr;
}

const World::SceneRecord* World::FindScene(SceneHandle h) const {
    return const_cast<World*>(this)->FindScene(h);
}

std::vector<ObjectId>* World::RootList(SceneHandle h) {
    SceneRecord* rec = FindScene(h);
    return rec ? &rec->roots : nullptr;
}

SceneHandle World::NewScene(int buildIndex, std::string name) {
    auto rec = std::make_unique<SceneRecord>();
    // Handles count up and unloading does not give them back, so an old handle finds no scene
    // rather than a newer one.
    rec->handle = ++lastScene_;
    rec->buildIndex = buildIndex;
    rec->name = std::move(name);
    scenes_list_.push_back(std::move(rec));
    return lastScene_;
}

void World::UnloadScene(SceneHandle scene) {
    if (scene == kTemplateScene || scene == kPersistentScene) {
        Log::Error("UnloadScene: the template and persistent scenes live as long as the world");
        return;
    }
    SceneRecord* rec = FindScene(scene);
    if (!rec) return;
    auto roots = std::move(rec->roots);
    rec->roots.clear();
    for (ObjectId id : roots) TearDown(id);
    // Flushed before the record is erased: until then FindScene still answers for this handle.
    FlushDestroys();
    std::erase_if(scenes_list_, [scene](const auto& r) { return r->handle == scene; });
    if (activeScene_ == scene) activeScene_ = kNoScene;
}

int World::SceneBuildIndex(SceneHandle scene) const {
    const SceneRecord* rec = FindScene(scene);
    return rec ? rec->buildIndex : -1;
}

// The reference points into the scene's record, so copy the name if it must outlive the scene.
const std::string& World::SceneName(SceneHandle scene) const {
    const SceneRecord* rec = FindScene(scene);
    return rec ? rec->name : kEmpty;
}

std::vector<GameObject> World::RootObjects(SceneHandle scene) const {
    std::vector<GameObject> out;
    if (const SceneRecord* rec = FindScene(scene))
        for (ObjectId id : rec->roots) out.emplace_back(const_cast<World*>(this), id);
    return out;
}

std::vector<GameObject> World::AllRoots() const {
    std::vector<GameObject> out;
    auto add = [&](const SceneRecord& rec) {
        for (ObjectId id : rec.roots) out.emplace_back(const_cast<World*>(this), id);
    };
    // NewScene's handles are above kPersistentScene, so this test lets them through and holds back
    // the persistent scene for the end, as SceneRank orders them.
    for (auto& rec : scenes_list_)
        if (rec->handle > kPersistentScene) add(*rec);
    if (const SceneRecord* persistent = FindScene(kPersistentScene)) add(*persistent);
    return out;
}

}  // namespace eng
