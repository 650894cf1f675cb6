#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ids.h"
#include "engine/scene/MovedObject.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/PhaseList.h"

namespace eng {

class AssetLoader;
class Behaviour;
class InputState;
class PhysicsWorld;
class Random;
class Scheduler;
class SceneManager;
class TweenSystem;

// One running game: the objects of every loaded scene, their components, and the systems that
// step them. Everything here runs on the main thread. World::Frame is the main loop's body.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Objects -------------------------------------------------------------------------
    // A new object at the origin, last child of parent, or a root of the active scene.
    GameObject CreateObject(std::string name, GameObject parent = {});
    // A root object of a given scene (kTemplateScene for templates, which never run).
    GameObject CreateObjectIn(SceneHandle scene, std::string name);
    // Copies a template tree with its components and field values; references inside the
    // tree point at the copies. The copy is named after the template with " (Clone)" added.
    GameObject Instantiate(GameObject original, GameObject parent = {});
    GameObject Instantiate(GameObject original, Vec3 position, Quat rotation, GameObject parent = {});
    // Destroys the object and its subtree at the end of the frame, or `delay` seconds later.
    // Until then it stays readable and keeps its place among its siblings.
    void Destroy(GameObject obj, float delay = 0);
    void DestroyComponent(Component* component);
    // Active objects only, over the loaded scenes in hierarchy order, then the persistent
    // scene; templates are never found. Each lookup reads only the objects that carry the
    // name, tag or type asked for.
    GameObject Find(std::string_view name) const;
    GameObject FindWithTag(std::string_view tag) const;
    std::vector<GameObject> FindGameObjectsWithTag(std::string_view tag) const;
    // A lookup by a base class finds the classes derived from it too.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        Component* c = FirstOfType(typeid(T), &IsA<T>, includeInactive);
        return c ? dynamic_cast<T*>(c) : nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : AllOfType(typeid(T), &IsA<T>, includeInactive)) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    // Whether a comes before b in hierarchy order (scenes, then roots, then depth first).
    bool HierarchyBefore(ObjectId a, ObjectId b) const;
    // Behaviours that step in a phase now (a StepPhase bit), for tests and measurements.
    std::size_t SteppingCount(StepPhase phase) const;
    std::size_t LiveObjectCount() const { return liveObjects_; }
    // Goes up by one each time an object is freed (at the destroy flush, or when a scene is
    // unloaded). A system that keeps object ids need only test them again when it moved: an
    // id that was live when this last read n still is while it reads n.
    std::uint64_t FreedObjectCount() const { return freedObjects_; }

    // --- Scenes (records only; loading by build index is SceneManager's) -------------------
    SceneHandle NewScene(int buildIndex, std::string name);
    // Destroys every object of the scene now (objects marked to survive live elsewhere).
    void UnloadScene(SceneHandle scene);
    SceneHandle ActiveScene() const { return activeScene_; }
    void SetActiveScene(SceneHandle scene) { activeScene_ = scene; }
    int SceneBuildIndex(SceneHandle scene) const;
    const std::string& SceneName(SceneHandle scene) const;
    std::vector<GameObject> RootObjects(SceneHandle scene) const;
    std::vector<GameObject> AllRoots() const;  // every loaded scene, then the persistent one

    // --- The main loop ---------------------------------------------------------------------
    // Runs one frame of `realDelta` seconds. `draw` is called where drawing belongs.
    void Frame(float realDelta, const std::function<void()>& draw = {});
    // Hooks for the platform layer, run at the start of each frame (input, completions).
    void AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Scheduler& Sequences() { return *scheduler_; }
    PhysicsWorld& Physics() { return *physics_; }
    TweenSystem& Tweens() { return *tweens_; }
    SceneManager& Scenes() { return *scenes_; }
    AssetLoader& Assets() { return *assets_; }
    InputState& Input() { return *input_; }
    Random& Rng() { return *random_; }

    // The world most recently created and not yet destroyed: what game code calls "the game".
    static World* Current();

    // --- Used by GameObject, Component and the systems --------------------------------------
    struct Slot;
    // Defined inline in Slot.h: every transform read and write goes through it.
    inline Slot* Resolve(ObjectId id);
    inline const Slot* Resolve(ObjectId id) const;
    Component* ResolveComponent(ComponentId id) const;
    Component* AttachComponent(ObjectId owner, std::unique_ptr<Component> c);
    void SetActive(ObjectId id, bool active);
    void SetParent(ObjectId id, ObjectId parent, bool keepWorldPose);
    void SetSiblingIndex(ObjectId id, int index);
    // Names and tags are indexed, so they change through the world.
    void Rename(ObjectId id, std::string name);
    void Retag(ObjectId id, std::string tag);
    void MoveRootToScene(ObjectId root, SceneHandle scene);
    void SetComponentEnabled(Component& c, bool enabled);
    void MarkTransformDirty(ObjectId id);
    void MarkTransformDirty(Slot& s, ObjectId id);
    void EnsureWorldPose(ObjectId id) const;
    void EnsureWorldPose(const Slot& s) const;
    // Objects carrying colliders whose pose may have changed since the last call; their world
    // poses are brought up to date before they are handed out.
    std::vector<ObjectId> TakeMovedColliderObjects();
    // The same, swapped into a buffer the caller keeps, so a warm step allocates nothing.
    void TakeMovedColliderObjects(std::vector<ObjectId>& out);
    // The same with each object's parent and world pose, read in the same pass.
    void TakeMovedColliderPoses(std::vector<ObjectId>& scratch, std::vector<MovedObject>& out);
    void NoteColliderAdded(ObjectId id, int delta);
    // Depth-first walk in hierarchy order from root, reusing one stack, so a walk allocates
    // nothing once warm. Children are read when their parent has been visited. Stops when a
    // visit returns false, and then returns false.
    bool WalkTree(ObjectId root, bool (*visit)(void*, GameObject), void* context, bool includeInactive);

private:
    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    Component* FirstOfType(std::type_index type, TypeIndex::IsA isA, bool includeInactive) const;
    std::vector<Component*> AllOfType(std::type_index type, TypeIndex::IsA isA, bool includeInactive) const;
    bool ComponentBefore(const Component* a, const Component* b) const;
    std::vector<GameObject> ActiveInOrder(const std::vector<ObjectId>* ids) const;
    int SceneRank(SceneHandle scene) const;
    static bool Indexed(const Slot& s);
    void IndexObject(ObjectId id, Slot& s);
    void UnindexObject(ObjectId id, Slot& s);
    void IndexComponent(Component& c, const Slot& owner);
    void LinkLast(std::vector<ObjectId>& list, ObjectId id);
    void Unlink(std::vector<ObjectId>& list, ObjectId id);
    void Renumber(std::vector<ObjectId>& list, std::size_t from);
    void RegisterComponent(Component& c);
    bool ShouldStep(const Component& c) const;
    void RefreshStepping(Component& c);
    void RefreshSequenceHold(Component& c, const Slot* owner);
    void RefreshSteppingOf(Slot& s);
    void NoteActivation(Slot& s);
    void RefreshPendingDestroy(ObjectId id);
    void SetPendingDestroy(ObjectId id, bool pending);

    ObjectId AllocateObject(std::string name, SceneHandle scene, ObjectId parent);
    ComponentId AllocateComponent();
    void RefreshActive(ObjectId id);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunPendingStarts();
    void StepBehaviours(int phase);
    void FixedSteps();
    void FlushDestroys();
    void TearDown(ObjectId id);
    void TearDownComponent(Component& c);
    void FreeComponent(Component& c);
    void MarkSubtreeDirty(ObjectId id);
    void QueueMoved(Slot& s, ObjectId id);
    void SetSceneOfSubtree(ObjectId id, SceneHandle scene);
    GameObject InstantiateImpl(GameObject original, GameObject parent, const Vec3* position,
                               const Quat* rotation);
    void DetachFromParent(ObjectId id);
    void RunDelayedDestroys();
    struct TreeNode {
        ObjectId id;
        std::size_t parent;  // position of the parent's node, or kNoNode for the root
    };
    static constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);
    void ListTree(ObjectId id, std::size_t parent, std::vector<TreeNode>& out) const;
    ObjectId CopyTree(ObjectId from, ObjectId parent, CloneMap& map,
                      std::vector<std::pair<ObjectId, ObjectId>>& made);
    ObjectId CopyObject(ObjectId from, ObjectId parent, CloneMap& map);
    struct SceneRecord;
    SceneRecord* FindScene(SceneHandle h);
    const SceneRecord* FindScene(SceneHandle h) const;
    std::vector<ObjectId>* RootList(SceneHandle h);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    struct ComponentSlot {
        std::unique_ptr<Component> ptr;
        std::uint32_t generation = 0;
    };
    std::vector<ComponentSlot> components_;
    std::vector<std::uint32_t> freeComponents_;
    std::uint64_t nextSerial_ = 0;
    PhaseList phases_[3];  // FixedUpdate, Update, LateUpdate
    mutable TypeIndex types_;
    KeyIndex names_, tags_;
    std::vector<ObjectId> walkStack_;
    std::vector<ComponentId> pendingStart_;
    std::vector<ComponentId> parked_;  // queued for Start but not active and enabled
    bool parkedReady_ = false;         // one of the parked may be ready now
    std::vector<ObjectId> destroyQueue_;
    std::vector<ComponentId> componentDestroyQueue_;
    struct DelayedDestroy {
        ObjectId id;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<ObjectId> movedColliders_;
    std::vector<std::unique_ptr<SceneRecord>> scenes_list_;
    SceneHandle activeScene_ = kNoScene;
    SceneHandle lastScene_ = kPersistentScene;
    std::size_t liveObjects_ = 0;
    std::uint64_t freedObjects_ = 0;
    float accumulator_ = 0;

    Time time_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<AssetLoader> assets_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<Random> random_;
};

}  // namespace eng
