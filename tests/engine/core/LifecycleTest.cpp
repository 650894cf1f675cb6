/*
 * Pins down when behaviours are called and when objects really go away. Recorder components write
 * their calls to a shared log as "label.Event", and the tests step the world by hand and compare
 * the log, often filtered to a few kinds of event. The later tests deal with destruction, which is
 * asked for at one moment and carried out at the end of the frame: they move or create objects in
 * between and count updates, coroutine ticks and freed objects to see which ones survive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// One frame of this length gives exactly one physics step, which keeps the expected logs short.
constexpr float kStep = 0.02f;

class Lifecycle : public ::testing::Test {
protected:
    World world;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    Recorder* Add(GameObject o, const std::string& label) {
        return o.AddComponent<Recorder>(log, label);
    }
    // Filters the shared log down to the named kinds of event and keeps their order, so a test can
    // leave out the calls it does not care about.
    CallLog Events(std::initializer_list<std::string> kinds) { return Recorder::Only(*log, kinds); }
};

TEST_F(Lifecycle, AwakeEnableStartThenStepsInOrder) {
    GameObject o = world.CreateObject("o");
    Add(o, "a");
    // Both calls happen inside AddComponent, before any frame. Start has to wait for the first
    // frame.
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable"}));
    world.Frame(kStep);
    EXPECT_EQ(*log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                             "a.LateUpdate"}));
}

TEST_F(Lifecycle, CreationOrderDecidesStepOrder) {
    GameObject o1 = world.CreateObject("one");
    GameObject o2 = world.CreateObject("two");
    // The components are added in the opposite order to their objects, which shows that the
    // components' order decides.
    Add(o2, "b");
    Add(o1, "a");
    world.Frame(kStep);
    EXPECT_EQ(Events({"Update"}), (CallLog{"b.Update", "a.Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndEnablesEachTime) {
    GameObject o = world.CreateObject("o");
    o.SetActive(false);
    Add(o, "a");
    world.Frame(kStep);
    EXPECT_TRUE(log->empty());
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    world.Frame(kStep);
    // Awake and Start come once, however often the object is shown. OnEnable and OnDisable follow
    // each change, and Start waits for the frame.
    EXPECT_EQ(Events({"Awake", "OnEnable", "OnDisable", "Start"}),
              (CallLog{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start"}));
}

TEST_F(Lifecycle, DisabledBehaviourWakesButIsNotStepped) {
    GameObject o = world.CreateObject("o");
    // Hiding the object first lets the component be disabled before it has woken. On an active
    // object AddComponent would call Awake and OnEnable at once.
    o.SetActive(false);
    Recorder* r = Add(o, "a");
    r->SetEnabled(false);
    o.SetActive(true);
    world.Frame(kStep);
    // Awake depends only on the object being active, while OnEnable, Start and the steps need the
    // component enabled as well.
    EXPECT_EQ(*log, (CallLog{"a.Awake"}));
    r->SetEnabled(true);
    world.Frame(kStep);
    EXPECT_EQ(Events({"OnEnable", "Start", "Update"}), (CallLog{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    GameObject parent = world.CreateObject("p");
    GameObject child = world.CreateObject("c", parent);
    Add(child, "c");
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Hiding the parent notifies the child's components at once, with no frame in between.
    EXPECT_EQ(log->back(), "c.OnDisable");
    // A child hidden on its own stays hidden when the parent comes back.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
}

class HidesItself : public Cloneable<HidesItself, Behaviour> {
public:
    static constexpr const char* kTypeName = "HidesItself";
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST_F(Lifecycle, ObjectMayHideItselfWhileWaking) {
    GameObject o = world.CreateObject("o");
    o.SetActive(false);
    // It must be added before the recorder: its OnEnable then runs first and hides the object
    // while the recorder is still waiting to wake.
    o.AddComponent<HidesItself>();
    Add(o, "later");
    o.SetActive(true);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_FALSE(o.ActiveInHierarchy());
    // The object went dark before the second behaviour's turn: it has not woken yet.
    EXPECT_TRUE(log->empty());
    world.Frame(kStep);
    // A frame does not wake it either. Only showing the object again could.
    EXPECT_TRUE(log->empty());
}

TEST_F(Lifecycle, StartWaitsForAHiddenOrDisabledComponentAndKeepsItsTurn) {
    GameObject a = world.CreateObject("a");
    Add(a, "a");
    a.SetActive(false);  // hidden after its OnEnable, before its Start
    GameObject d = world.CreateObject("d");
    Recorder* rd = Add(d, "d");
    // Both a and d have had their OnEnable by now, so both are waiting for Start when they are
    // switched off.
    rd->SetEnabled(false);
    for (int i = 0; i < 3; ++i) world.Frame(kStep);
    EXPECT_EQ(Events({"Start", "Update"}), CallLog{});
    GameObject b = world.CreateObject("b");
    Add(b, "b");
    // They come back in the order d, a, and b is newer than both. The expected a, d, b shows that
    // a component keeps its first place in the queue rather than getting a new one when switched
    // on again.
    rd->SetEnabled(true);
    a.SetActive(true);
    world.Frame(kStep);
    // Queued first, started first; each starts before its first step.
    EXPECT_EQ(Events({"Start"}), (CallLog{"a.Start", "d.Start", "b.Start"}));
    EXPECT_EQ(Events({"Update"}), (CallLog{"a.Update", "d.Update", "b.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndIdsGoStale) {
    GameObject parent = world.CreateObject("p");
    GameObject a = world.CreateObject("a", parent);
    GameObject b = world.CreateObject("b", parent);
    Add(a, "a");
    // Only marks the object. Until the frame ends its handle stays valid and b stays at index 1.
    world.Destroy(a);
    // Still readable, and the sibling keeps its index until the flush.
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(parent.Child(1), b);
    world.Frame(kStep);
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(a);
    EXPECT_EQ(a.Name(), "");
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.Child(0), b);
    // A destroyed object that was active is disabled first, then destroyed.
    EXPECT_EQ(Events({"OnDisable", "OnDestroy"}), (CallLog{"a.OnDisable", "a.OnDestroy"}));
    // The slot is reused with a new generation: the old handle stays none.
    GameObject c = world.CreateObject("c");
    EXPECT_FALSE(a.IsValid());
    EXPECT_TRUE(c.IsValid());
    EXPECT_NE(a, c);
    // Handles that refer to nothing compare equal, so a stale one equals a default one even though
    // it once named an object.
    EXPECT_EQ(a, GameObject{});
}

TEST_F(Lifecycle, DestroyedObjectGetsNoFurtherStepsThatFrame) {
    GameObject a = world.CreateObject("a");
    Add(a, "a");
    world.Frame(kStep);
    log->clear();
    world.Destroy(a);
    world.Frame(kStep);
    // The request came before the frame, so the object is passed over by Update although it is
    // only freed at the end.
    EXPECT_EQ(Events({"Update"}), CallLog{});
}

TEST_F(Lifecycle, DelayedDestroyAndRepeatedRequestsAreHarmless) {
    GameObject a = world.CreateObject("a");
    world.Destroy(a, 0.1f);
    world.Destroy(a, 0.1f);
    // Four frames reach 0.08 s and six reach 0.12 s. The fifth, at 0.1 s, is not checked, because
    // summed floats may land on either side of the limit.
    for (int i = 0; i < 4; ++i) world.Frame(kStep);
    EXPECT_TRUE(a.IsValid());
    for (int i = 0; i < 2; ++i) world.Frame(kStep);
    EXPECT_FALSE(a.IsValid());
    world.Frame(kStep);  // the second request finds nothing to do
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject o = world.CreateObject("o");
    Recorder* r = Add(o, "a");
    // Deferred like the destruction of an object, yet the component already gets no Update in the
    // frame that removes it.
    world.DestroyComponent(r);
    world.Frame(kStep);
    EXPECT_TRUE(o.IsValid());
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Events({"OnDestroy", "Update"}), (CallLog{"a.OnDestroy"}));
}

TEST_F(Lifecycle, PhysicsStepsFollowTheAccumulator) {
    GameObject o = world.CreateObject("o");
    Add(o, "a");
    // Half a physics step is only stored. The second 0.01 completes the first step, and the 0.05
    // adds two more with 0.01 left over, which makes three in all.
    world.Frame(0.01f);
    EXPECT_EQ(Events({"FixedUpdate"}).size(), 0u);
    world.Frame(0.01f);
    EXPECT_EQ(Events({"FixedUpdate"}).size(), 1u);
    world.Frame(0.05f);
    EXPECT_EQ(Events({"FixedUpdate"}).size(), 3u);
    // A stall is capped, so it costs a bounded number of steps.
    log->clear();
    // Uncapped, 5 s would be 250 steps of 0.02 s.
    world.Frame(5.0f);
    EXPECT_LE(Events({"FixedUpdate"}).size(), 13u);
}

TEST_F(Lifecycle, FindByNameTagAndTypeSkipsInactive) {
    GameObject a = world.CreateObject("Alpha");
    GameObject b = world.CreateObject("Beta", a);
    b.SetTag("Target");
    GameObject c = world.CreateObject("Gamma");
    c.SetTag("Target");
    Add(c, "c");
    EXPECT_EQ(world.Find("Beta"), b);
    // Both b and c carry the tag, and the single lookup returns the first of the list checked
    // next.
    EXPECT_EQ(world.FindWithTag("Target"), b);
    EXPECT_EQ(world.FindGameObjectsWithTag("Target"), (std::vector<GameObject>{b, c}));
    EXPECT_EQ(world.FindObjectOfType<Recorder>()->gameObject(), c);
    c.SetActive(false);
    EXPECT_EQ(world.FindGameObjectsWithTag("Target"), (std::vector<GameObject>{b}));
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes hidden objects in the search.
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, UnloadingASceneKeepsPersistentObjects) {
    SceneHandle level = world.NewScene(2, "GamePlay");
    world.SetActiveScene(level);
    GameObject keep = world.CreateObject("keep");
    GameObject child = world.CreateObject("child", keep);
    GameObject gone = world.CreateObject("gone");
    Add(gone, "gone");
    child.DontDestroyOnLoad();  // applies to the whole tree
    // Unloading does not wait for a frame: gone is already invalid on the next lines and has had
    // its OnDestroy.
    world.UnloadScene(level);
    EXPECT_TRUE(keep.IsValid());
    EXPECT_TRUE(child.IsValid());
    EXPECT_EQ(keep.Scene(), kPersistentScene);
    EXPECT_FALSE(gone.IsValid());
    EXPECT_EQ(log->back(), "gone.OnDestroy");
}


// Counts its frames through a sequence, so a test sees both its steps and its sequences.
class Ticker : public Cloneable<Ticker, Behaviour> {
public:
    static constexpr const char* kTypeName = "Ticker";
    int updates = 0, ticks = 0;
    void Start() override { StartCoroutine(Count()); }
    void Update() override { ++updates; }
    // The loop has no end of its own. It counts, then suspends until the next frame, and stops
    // only when its owner goes away.
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

// Destruction follows the tree as it stands at the flush: an object moved out of a doomed
// tree lives on (steps, sequences, a later Destroy), one moved in goes with it.
TEST(DestroyAndReparent, TheTreeAtTheFlushDecides) {
    struct Case {
        const char* what;
        // mover starts under doomed (child 1, after "keep") or under outside.
        bool startsUnderDoomed;
        // Runs between two frames, after the mover has started, and makes the requests and moves
        // whose order is being tested.
        std::function<void(World&, GameObject doomed, GameObject mover, GameObject outside)> act;
        bool lives;
    };
    const Case cases[] = {
        {"moved out after the parent's destroy", true,
         [](World& w, GameObject d, GameObject m, GameObject o) { w.Destroy(d); m.SetParent(o); }, true},
        {"detached after the parent's destroy", true,
         [](World& w, GameObject d, GameObject m, GameObject) { w.Destroy(d); m.SetParent({}); }, true},
        {"grandparent destroyed, parent moved out", true,
         [](World& w, GameObject d, GameObject m, GameObject o) {
             // The mover hangs under mid, and only mid is moved. The mover must survive through
             // its parent, without being touched itself.
             GameObject mid = w.CreateObject("mid", d);
             m.SetParent(mid);
             w.Destroy(d);
             mid.SetParent(o);
         }, true},
        {"moved in after the destroy", false,
         [](World& w, GameObject d, GameObject m, GameObject) { w.Destroy(d); m.SetParent(d); }, false},
        {"moved deep in after the destroy", false,
         [](World& w, GameObject d, GameObject m, GameObject) { w.Destroy(d); m.SetParent(d.Child(0)); }, false},
        {"asked for itself, then moved out", true,
         [](World& w, GameObject d, GameObject m, GameObject o) {
             // A request made for the mover itself stays with it when it moves out. Doom that only
             // came from a parent does not.
             w.Destroy(m);
             w.Destroy(d);
             m.SetParent(o);
         }, false},
        {"asked for under a doomed parent, then moved out", true,
         [](World& w, GameObject d, GameObject m, GameObject o) {
             // The same with the requests swapped: asking for an object that is already doomed
             // through its parent must still be remembered.
             w.Destroy(d);
             w.Destroy(m);
             m.SetParent(o);
         }, false},
        {"moved out and back in", true,
         [](World& w, GameObject d, GameObject m, GameObject o) {
             w.Destroy(d);
             m.SetParent(o);
             m.SetParent(d);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameObject doomed = world.CreateObject("doomed");
        world.CreateObject("keep", doomed);
        GameObject outside = world.CreateObject("outside");
        GameObject mover = world.CreateObject("mover", c.startsUnderDoomed ? doomed : outside);
        auto* t = mover.AddComponent<Ticker>();
        world.Frame(kStep);
        // Baselines taken after Start and the first Update, so the checks below count only what
        // happens after act.
        const int updates = t->updates, ticks = t->ticks;

        const std::uint64_t freedBefore = world.FreedObjectCount();
        c.act(world, doomed, mover, outside);
        EXPECT_TRUE(mover.IsValid());  // until the flush
        EXPECT_EQ(world.FreedObjectCount(), freedBefore);
        world.Frame(kStep);
        EXPECT_FALSE(doomed.IsValid());
        ASSERT_EQ(mover.IsValid(), c.lives);
        // doomed and keep, and the mover with them when it stayed (a mid object moves out with it)
        EXPECT_EQ(world.FreedObjectCount() - freedBefore, c.lives ? 2u : 3u);
        // When the mover is gone its Ticker is gone too, so t must not be read from here on.
        if (!c.lives) continue;
        // The rescued object misses nothing: it gets its Update even in the frame that destroys
        // its former tree.
        EXPECT_EQ(t->updates, updates + 1);
        world.Frame(kStep);
        EXPECT_EQ(t->updates, updates + 2);
        // Two frames have passed since the baseline, so a coroutine that is still alive has ticked
        // at least twice more.
        EXPECT_GT(t->ticks, ticks + 1);
        // Having been rescued once must not shield it from a later request of its own.
        world.Destroy(mover);
        world.Frame(kStep);
        EXPECT_FALSE(mover.IsValid());
    }
}

// While a tree is being destroyed it keeps its shape: a behaviour's OnDestroy can neither
// rescue a child from it nor pull an outside object into it.
class Mover : public Cloneable<Mover, Behaviour> {
public:
    static constexpr const char* kTypeName = "Mover";
    GameObject what, to;
    // Runs while the tree that holds this component is being torn down, and tries to change that
    // tree.
    void OnDestroy() override { what.SetParent(to); }
};

TEST(DestroyAndReparent, TreesBeingDestroyedKeepTheirShape) {
    for (bool rescue : {true, false}) {
        SCOPED_TRACE(rescue ? "child moved out in OnDestroy" : "outside object moved in in OnDestroy");
        World world;
        GameObject doomed = world.CreateObject("doomed");
        GameObject child = world.CreateObject("child", doomed);
        GameObject outside = world.CreateObject("outside");
        auto* m = doomed.AddComponent<Mover>();
        // The first pass tries to move the child out, the second to pull outside in under the
        // child. Both moves must be refused, so the checks below are the same for both.
        m->what = rescue ? child : outside;
        m->to = rescue ? outside : child;
        world.Destroy(doomed);
        world.Frame(kStep);
        EXPECT_FALSE(child.IsValid());
        ASSERT_TRUE(outside.IsValid());
        EXPECT_EQ(outside.ChildCount(), 0);
        EXPECT_EQ(outside.Parent(), GameObject{});
        EXPECT_EQ(world.Find("outside"), outside);
        // Only outside is left, which means that doomed and its child were both freed.
        EXPECT_EQ(world.LiveObjectCount(), 1u);
    }
}

// A moved-in object stops stepping at once, in the very frame it joins the doomed tree.
TEST(DestroyAndReparent, MovedInObjectGetsNoFurtherSteps) {
    World world;
    auto log = std::make_shared<CallLog>();
    GameObject doomed = world.CreateObject("doomed");
    GameObject mover = world.CreateObject("mover");
    Recorder* r = mover.AddComponent<Recorder>(log, "m");
    world.Frame(kStep);
    log->clear();
    world.Destroy(doomed);
    mover.SetParent(doomed);
    // The mark is set by SetParent itself, before any frame, and that is what keeps the coming
    // Update away from the object.
    EXPECT_TRUE(r->DestroyRequested());
    world.Frame(kStep);
    EXPECT_FALSE(mover.IsValid());
    EXPECT_EQ(*log, (CallLog{"m.OnDisable", "m.OnDestroy"}));
}

// An object made inside a tree waiting to be destroyed is doomed with it from the start. It is
// active, so it wakes and starts, but it takes no step and its sequence runs only the stretch
// inside Start.
class Tally : public Cloneable<Tally, Behaviour> {
public:
    static constexpr const char* kTypeName = "Tally";
    // The counters live in the test because the component is freed before they are read. Copying a
    // Tally copies the pointers, so a copy counts into the same integers. They must be set before
    // Start, which writes through ticks.
    int* updates = nullptr;
    int* ticks = nullptr;
    void Start() override { StartCoroutine(Count()); }
    void Update() override { ++*updates; }
    Routine Count() {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

TEST(DestroyAndReparent, ObjectMadeInsideADoomedTreeGoesWithIt) {
    struct Case {
        const char* what;
        std::function<GameObject(World&, GameObject doomedChild, GameObject templ)> make;
    };
    const Case cases[] = {
        {"created", [](World& w, GameObject d, GameObject t) {
             GameObject made = w.CreateObject("made", d);
             // Built from the template's Tally, so that it receives the counter pointers before it
             // wakes and starts.
             made.AddComponent<Tally>(*t.GetComponent<Tally>());
             return made;
         }},
        {"copied from a template", [](World& w, GameObject d, GameObject t) { return w.Instantiate(t, d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        int updates = 0, ticks = 0;
        GameObject templ = world.CreateObjectIn(kTemplateScene, "template");
        auto* proto = templ.AddComponent<Tally>();
        proto->updates = &updates;
        proto->ticks = &ticks;
        GameObject doomed = world.CreateObject("doomed");
        GameObject under = world.CreateObject("under", doomed);
        // Asked for before make runs, so the new object joins a tree that is already doomed.
        world.Destroy(doomed);
        GameObject made = c.make(world, under, templ);
        world.Frame(kStep);
        EXPECT_FALSE(made.IsValid());
        EXPECT_EQ(updates, 0);
        // The one tick comes from Start, which runs the coroutine up to its first co_await. It is
        // never resumed, and it is no longer listed once its owner is freed.
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(world.Sequences().RunningCount(), 0u);
    }
}

}  // namespace
}  // namespace eng::test
