/*
 * Drives coroutines and delayed calls by stepping a World one frame at a time, then compares logs,
 * resume counts and running counts with the expected ones. Small behaviours supply the coroutines:
 * starting one runs it up to its first wait, and later frames resume it from there. Destroy
 * requests are carried out by a flush inside the frame, and runs waiting for the end of the frame
 * resume after that flush. Logs and counters are kept outside the behaviours, so they can still be
 * read once an owner is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// The waits in the tests are chosen against this step: 0.05 s, for example, is over in the third
// frame, at 0.06.
constexpr float kStep = 0.02f;

// A behaviour with sequences and methods callable by name.
class Sequencer : public Cloneable<Sequencer, Behaviour> {
public:
    static constexpr const char* kTypeName = "Sequencer";
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

    // Goes through three kinds of wait in turn, with a line after each, so the log shows which
    // wait the run has reached.
    Routine Steps(float seconds) {
        log->push_back("begin");
        co_await Wait(seconds);
        log->push_back("after wait");
        co_await NextFrame();
        log->push_back("after frame");
        co_await EndOfFrame();
        log->push_back("end of frame");
    }
    // Logs before it waits, so the start itself adds a tick: after n frames the log holds n + 1.
    Routine Forever() {
        for (;;) {
            log->push_back("tick");
            co_await NextFrame();
        }
    }
    // The co_return makes this a coroutine although it waits for nothing; it finishes inside the
    // call that starts it.
    Routine ActivateMagnet() {
        log->push_back("magnet");
        co_return;
    }
    // The frame number in the line shows when a delayed call really ran.
    void ResetSpeed() { log->push_back("ResetSpeed@" + std::to_string(GameTime().frameCount)); }
    void Muptiplier(int x) { log->push_back("x" + std::to_string(x)); }

    // Lookups by name go through this table, which is built on first use and shared by all
    // instances. It mixes a coroutine, a plain method and one taking an int; Steps and Forever are
    // not in it and are started by calling them directly.
    const MethodTable& Methods() const override {
        static const MethodTable t{Method<Sequencer>("ActivateMagnet", &Sequencer::ActivateMagnet),
                                   Method<Sequencer>("ResetSpeed", &Sequencer::ResetSpeed),
                                   Method<Sequencer>("Muptiplier", &Sequencer::Muptiplier)};
        return t;
    }
};

class Sequences : public ::testing::Test {
protected:
    // Members are initialised in this order and each needs the ones before it: the object comes
    // from the world, the behaviour from the object, the log from the behaviour. seq is a plain
    // pointer and must not be used once its component has been destroyed.
    World world;
    GameObject obj = world.CreateObject("owner");
    Sequencer* seq = obj.AddComponent<Sequencer>();
    std::shared_ptr<CallLog> keepLog = seq->log;  // outlives the behaviour
    CallLog& log = *keepLog;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
};

TEST_F(Sequences, CodeBeforeTheFirstWaitRunsInsideStart) {
    seq->StartCoroutine(seq->Steps(0.05f));
    EXPECT_EQ(log, (CallLog{"begin"}));
    Frames(2);  // t = 0.04
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // t = 0.06: the wait is over; the next-frame wait begins
    EXPECT_EQ(log.back(), "after wait");
    // This one frame adds two lines: the run resumes from NextFrame, then waits for the end of the
    // same frame, which is still to come.
    Frames(1);  // next frame, and its end
    EXPECT_EQ(log, (CallLog{"begin", "after wait", "after frame", "end of frame"}));
    // Running off the end of the coroutine ends the run, with no stop call needed.
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, HalfASecondIsTwentyFiveFramesOfTwoHundredths) {
    // 0.02f is a hair below 0.02, so naive sums miss the due time by one frame.
    seq->StartCoroutine(seq->Steps(0.5f));
    // 24 steps make 0.48 s, so the wait still holds; the 25th step reaches 0.5 s and has to end
    // it.
    Frames(24);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "after wait");
}

TEST_F(Sequences, AWaitOfZeroStillLastsAFrame) {
    seq->StartCoroutine(seq->Steps(0.0f));
    // A zero wait still suspends: had it gone straight on, "after wait" would already be in the
    // log here.
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "after wait");
}

TEST_F(Sequences, StopWithOwnerDestroyDeactivateAndByHandle) {
    seq->StartCoroutine(seq->Forever());
    Frames(2);
    // One tick from the start and one from each of the two frames.
    EXPECT_EQ(log.size(), 3u);
    // Deactivating the object ends its runs rather than pausing them, as the count of zero shows.
    obj.SetActive(false);
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);

    obj.SetActive(true);
    SequenceHandle h = seq->StartCoroutine(seq->Forever());
    EXPECT_TRUE(world.Sequences().IsRunning(h));
    seq->StopCoroutine(h);
    EXPECT_FALSE(world.Sequences().IsRunning(h));

    seq->StartCoroutine(seq->Forever());
    // The destroy is only a request at this point; the run ends in the flush of the next frame.
    world.Destroy(obj);
    Frames(1);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, DisablingTheBehaviourAloneKeepsItsSequences) {
    seq->StartCoroutine(seq->Forever());
    seq->SetEnabled(false);
    Frames(2);
    // The start and two frames give three ticks, so a disabled behaviour on an active object goes
    // on being resumed.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Sequences, CannotStartOnAnInactiveObject) {
    obj.SetActive(false);
    SequenceHandle h = seq->StartCoroutine(seq->Forever());
    // The refusal comes before the first stretch: the handle is empty and not even the opening
    // tick is logged.
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, OverlappingRunsAndStartByName) {
    // Starting the same coroutine twice gives two independent runs, and each logs its own first
    // tick.
    seq->StartCoroutine(seq->Forever());
    seq->StartCoroutine(seq->Forever());
    EXPECT_EQ(log.size(), 2u);
    seq->StartCoroutine("ActivateMagnet");
    EXPECT_EQ(log.back(), "magnet");
    // A name that is not in the method table yields an empty handle.
    EXPECT_FALSE(seq->StartCoroutine("NoSuchSequence"));
}

class StopsItself : public Cloneable<StopsItself, Behaviour> {
public:
    static constexpr const char* kTypeName = "StopsItself";
    // Counts the steps reached after the owner was hidden: 1 means the current stretch was
    // finished, 2 that the run was wrongly resumed.
    int after = 0;
    Routine Run() {
        co_await NextFrame();
        gameObject().SetActive(false);  // ends this very sequence
        ++after;
        co_await NextFrame();
        ++after;
    }
};

TEST_F(Sequences, ASequenceThatHidesItsOwnerFinishesItsStretchOnly) {
    auto* s = obj.AddComponent<StopsItself>();
    s->StartCoroutine(s->Run());
    Frames(3);
    // Hiding the owner ends the run while it is executing, so the coroutine has to stay alive up
    // to its next wait; the first increment happens and the second does not.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, DelayedCallsByNameNeverCancelEachOther) {
    // Due at 0.05; the second call, made at 0.02, is due at 0.07. Frame 3 (0.06) therefore runs
    // the first and frame 4 (0.08) the second. Had the later call replaced the earlier, there
    // would be one line.
    seq->Invoke("ResetSpeed", 0.05f);
    Frames(1);
    seq->Invoke("ResetSpeed", 0.05f);
    EXPECT_TRUE(seq->IsInvoking("ResetSpeed"));
    Frames(5);
    EXPECT_EQ(log, (CallLog{"ResetSpeed@3", "ResetSpeed@4"}));
    EXPECT_FALSE(seq->IsInvoking("ResetSpeed"));
}

TEST_F(Sequences, DelayedCallRunsWhileInactiveAndDiesWithItsOwner) {
    seq->Invoke("ResetSpeed", 0.02f);
    // Unlike a coroutine, a pending delayed call survives deactivation of its object and still
    // runs on time.
    obj.SetActive(false);
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    // This call falls due in the very frame whose flush removes the component, so the log stays at
    // one line only if the call is held back from the destroy request on.
    seq->Invoke("ResetSpeed", 0.02f);
    world.DestroyComponent(seq);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Sequences, UnknownNamesAreRefusedAndCallByNameTakesAnInt) {
    seq->Invoke("NoSuchMethod", 0.0f);
    // The unknown name leaves nothing pending, even with a delay of zero.
    EXPECT_FALSE(seq->IsInvoking("NoSuchMethod"));
    // A call by name runs at once, so "x3" is in the log without a frame having passed.
    EXPECT_TRUE(seq->CallByName("Muptiplier", 3));
    EXPECT_FALSE(seq->CallByName("Nope"));
    EXPECT_EQ(log, (CallLog{"x3"}));
}

struct Waiter : Cloneable<Waiter, Behaviour> {
    static constexpr const char* kTypeName = "Waiter";
    // Must be set before Run is started, since the wait condition reads through it without a
    // check, and what it points to must last as long as the run.
    bool* flag = nullptr;
    int done = 0;
    Routine Run() {
        co_await WaitUntil{[this] { return *flag; }};
        ++done;
    }
};

TEST_F(Sequences, WaitUntilResumesOnTheFirstFrameTheTestHolds) {
    bool ready = false;
    auto* w = obj.AddComponent<Waiter>();
    w->flag = &ready;
    w->StartCoroutine(w->Run());
    // The condition is false in these frames, so the run stays suspended however many pass.
    Frames(3);
    EXPECT_EQ(w->done, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(w->done, 1);
}

TEST_F(Sequences, NoWaitIsTestedOrEndedOnceItsOwnersDestructionIsAsked) {
    int asked = 0;
    auto* w = obj.AddComponent<Waiter>();
    bool never = false;
    w->flag = &never;
    w->StartCoroutine(w->Run());
    seq->StartCoroutine(seq->Steps(0.02f));
    // The counter is passed as a parameter, which is kept in the coroutine's own frame. A capture
    // would belong to the temporary lambda and be gone when this statement ends, while the
    // coroutine still waits.
    w->StartCoroutine([](int* n) -> Routine {
        // Testing the condition already raises the counter, as does resuming after it, so zero at
        // the end rules out both.
        co_await WaitUntil{[n] { return ++*n > 0; }};
        ++*n;
    }(&asked));
    world.Destroy(obj);
    // The 0.02 s wait of Steps would be due in this frame too, yet "after wait" must not appear.
    Frames(1);  // the flush at the end of this frame ends them all
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(log, (CallLog{"begin"}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// Runs that act on each other while the scheduler walks them. Each stretch logs its label;
// the run given an act performs it once, on its first stretch, and then logs "<label>!".
class Crew : public Cloneable<Crew, Behaviour> {
public:
    static constexpr const char* kTypeName = "Crew";
    CallLog* log = nullptr;
    // Waits before it logs, so starting a run adds nothing to the log and the first line comes
    // from the next frame.
    Routine Tick(std::string label, std::function<void()> act) {
        for (;;) {
            co_await NextFrame();
            log->push_back(label);
            if (!act) continue;
            // The act is moved out and the parameter cleared before the call, because a moved-from
            // std::function need not be empty; this way the act is performed once. The local lives
            // in the coroutine's frame, which must survive an act that stops this very run.
            auto once = std::move(act);
            act = nullptr;
            once();
            log->push_back(label + "!");
        }
    }
};

// Runs a, b on one owner and c on another, started in that order.
struct CrewWorld {
    // Both behaviours write to the one log, so it shows the order across owners. They hold a
    // pointer to this struct's member, so a CrewWorld must stay where it was built.
    World world;
    CallLog log;
    GameObject first = world.CreateObject("first"), second = world.CreateObject("second");
    Crew* one = first.AddComponent<Crew>();
    Crew* two = second.AddComponent<Crew>();
    std::map<std::string, SequenceHandle> runs;
    CrewWorld() { one->log = two->log = &log; }
    // The label serves as the run's name too, which is what lets an act stop it by name. Starting
    // a label again would overwrite its stored handle.
    void Start(Crew* c, const std::string& label, std::function<void()> act = {}) {
        runs[label] = c->StartCoroutine(c->Tick(label, std::move(act)), label);
    }
};

struct CrewCase {
    const char* what;
    const char* actor;  // the run that acts
    std::function<void(CrewWorld&)> act;
    // The whole log expected after two frames; the act falls in the first of them.
    CallLog twoFrames;
    std::size_t runningAfter;
};

TEST(SequenceStops, StoppingDuringAFrameKeepsEveryOtherRunInStep) {
    // Reading the first case: in frame 1 a logs "a", stops b and logs "a!", b is passed over and c
    // logs "c"; frame 2 gives "a", "c", leaving two runs. In the last case d is started during the
    // pass but reaches its own first wait there, so its label appears in frame 2 only.
    const std::vector<CrewCase> cases = {
        {"a stops b by handle before b's turn", "a",
         [](CrewWorld& w) { w.one->StopCoroutine(w.runs["b"]); },
         {"a", "a!", "c", "a", "c"}, 2},
        {"b stops a, which has had its turn", "b",
         [](CrewWorld& w) { w.one->StopCoroutine(w.runs["a"]); },
         {"a", "b", "b!", "c", "b", "c"}, 2},
        {"a stops itself and finishes its stretch", "a",
         [](CrewWorld& w) { w.one->StopCoroutine(w.runs["a"]); },
         {"a", "a!", "b", "c", "b", "c"}, 2},
        {"a stops every run of its owner, itself too", "a",
         [](CrewWorld& w) { w.one->StopAllCoroutines(); },
         {"a", "a!", "c", "c"}, 1},
        {"c stops every run of the other owner", "c",
         [](CrewWorld& w) { w.one->StopAllCoroutines(); },
         {"a", "b", "c", "c!", "c"}, 1},
        {"a stops b by name", "a",
         [](CrewWorld& w) { w.one->StopCoroutine(std::string_view("b")); },
         {"a", "a!", "c", "a", "c"}, 2},
        {"a stops the name c on its own owner: c belongs to another", "a",
         [](CrewWorld& w) { w.one->StopCoroutine(std::string_view("c")); },
         {"a", "a!", "b", "c", "a", "b", "c"}, 3},
        {"a destroys c's object: c takes no further turn", "a",
         [](CrewWorld& w) { w.world.Destroy(w.second); },
         {"a", "a!", "b", "a", "b"}, 2},
        {"a hides c's object: c ends at once", "a",
         [](CrewWorld& w) { w.second.SetActive(false); },
         {"a", "a!", "b", "a", "b"}, 2},
        {"a starts d: d first runs in the next frame, after the others", "a",
         [](CrewWorld& w) { w.Start(w.two, "d"); },
         {"a", "a!", "b", "c", "a", "b", "c", "d"}, 4},
    };
    for (const CrewCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh world per case keeps stops and destroys from leaking into the next one.
        CrewWorld w;
        // The start order a, b, c is the order of turns that the expected logs rely on. The
        // wrapped act refers to k and w, which both outlive the two frames below.
        for (const char* label : {"a", "b"})
            w.Start(w.one, label, label == std::string(k.actor) ? [&] { k.act(w); } : std::function<void()>{});
        w.Start(w.two, "c", k.actor == std::string("c") ? [&] { k.act(w); } : std::function<void()>{});
        w.world.Frame(kStep);
        w.world.Frame(kStep);
        EXPECT_EQ(w.log, k.twoFrames);
        EXPECT_EQ(w.world.Sequences().RunningCount(), k.runningAfter);
        // Each owner's own count agrees with its handles (c's owner may be gone by now).
        auto running = [&](const char* label) { return w.world.Sequences().IsRunning(w.runs[label]) ? 1u : 0u; };
        // A label that was never started, such as d in most cases, gets an empty handle from the
        // map and counts as not running.
        EXPECT_EQ(running("a") + running("b") + running("c") + running("d"), k.runningAfter);
        EXPECT_EQ(w.world.Sequences().RunningCount(*w.one), running("a") + running("b"));
        // In the case that destroys the second object, two points to a freed behaviour and must
        // not be dereferenced.
        if (w.second.IsValid()) {
            EXPECT_EQ(w.world.Sequences().RunningCount(*w.two), running("c") + running("d"));
        }
    }
}

// Notes when the coroutine frame holding it is freed (parameters live until then).
struct Probe {
    // Null once the probe has been moved from, so that it no longer reports.
    bool* freed;
    explicit Probe(bool* f) : freed(f) {}
    Probe(const Probe& o) : freed(o.freed) {}
    // The probe is moved from the argument into the coroutine's frame. Clearing the source keeps
    // the leftover argument from setting the flag when it dies, long before the frame does.
    Probe(Probe&& o) noexcept : freed(std::exchange(o.freed, nullptr)) {}
    ~Probe() {
        if (freed) *freed = true;
    }
};

class Holder : public Cloneable<Holder, Behaviour> {
public:
    static constexpr const char* kTypeName = "Holder";
    // Filled in after the start call returns; StopSelf waits a frame before it reads it.
    SequenceHandle self;
    // Starts as true, so the test fails if the stretch that should set it is not reached.
    bool freedMidStretch = true;
    // Resumes for the given number of frames and then ends; with 0 it does not suspend at the loop
    // and finishes during the start.
    Routine Hold(Probe p, int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        (void)p;
    }
    Routine StopSelf(Probe p, bool* flag) {
        co_await NextFrame();
        StopCoroutine(self);
        freedMidStretch = *flag;  // the frame must outlive its current stretch
        co_await NextFrame();
        // Reached only if the stopped run is resumed once more, which fails the test from inside
        // the coroutine.
        ADD_FAILURE() << "a stopped run went on past its wait";
        (void)p;
    }
};

TEST_F(Sequences, AnEndedRunIsFreedAtOnceAndNoLongerCounts) {
    auto* h = obj.AddComponent<Holder>();
    bool freed = false;

    h->StartCoroutine(h->Hold(Probe(&freed), 0));  // ends inside the start call
    EXPECT_TRUE(freed);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);

    freed = false;
    // With 100 frames to go the run is certainly suspended when it is stopped, so its frame can be
    // freed within the stop call.
    SequenceHandle run = h->StartCoroutine(h->Hold(Probe(&freed), 100));
    h->StopCoroutine(run);  // between frames
    EXPECT_TRUE(freed);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
    EXPECT_EQ(world.Sequences().RunningCount(*h), 0u);

    freed = false;
    h->StartCoroutine(h->Hold(Probe(&freed), 1));
    Frames(1);  // finishes in the frame pass
    EXPECT_TRUE(freed);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);

    freed = false;
    h->self = h->StartCoroutine(h->StopSelf(Probe(&freed), &freed));
    Frames(1);
    // Stopping itself must not free the frame the run is executing in: the flag is still false
    // inside the stretch and true once the frame has passed.
    EXPECT_FALSE(h->freedMidStretch);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(world.Sequences().IsRunning(h->self));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, AHandleNeverNamesTheRunThatTakesItsPlace) {
    SequenceHandle old = seq->StartCoroutine(seq->Forever());
    seq->StopCoroutine(old);
    // Started right after the stop, so it may take over the place of the old run; the old handle
    // must still not match it.
    SequenceHandle next = seq->StartCoroutine(seq->Forever());
    EXPECT_FALSE(world.Sequences().IsRunning(old));
    seq->StopCoroutine(old);  // does nothing
    EXPECT_TRUE(world.Sequences().IsRunning(next));
    Frames(1);
    // One tick from each of the two starts and one from the frame, which resumes the surviving
    // run.
    EXPECT_EQ(log, (CallLog{"tick", "tick", "tick"}));
}

TEST(SequenceStops, GapsLeftByStopsKeepStartOrderAndHandles) {
    CrewWorld w;
    for (const char* label : {"t0", "t1", "t2", "t3", "t4"}) w.Start(w.one, label);
    w.world.Frame(kStep);
    // Stopping between frames leaves holes before and after t2.
    w.one->StopCoroutine(w.runs["t1"]);
    w.one->StopCoroutine(w.runs["t3"]);
    // The new run has to go behind t4: if it took the hole left by t1, it would have its turn
    // before t2.
    w.Start(w.two, "t5");
    w.log.clear();
    w.world.Frame(kStep);  // closes the gaps
    EXPECT_EQ(w.log, (CallLog{"t0", "t2", "t4", "t5"}));

    // Each handle still reaches its own run after the records moved.
    w.two->StopCoroutine(w.runs["t5"]);
    // Stopping through handles taken before the gaps were closed: a handle tied to a position
    // would now stop some other run.
    w.one->StopCoroutine(w.runs["t2"]);
    w.log.clear();
    w.world.Frame(kStep);
    EXPECT_EQ(w.log, (CallLog{"t0", "t4"}));
    for (const char* label : {"t0", "t4"}) EXPECT_TRUE(w.world.Sequences().IsRunning(w.runs[label])) << label;
    for (const char* label : {"t1", "t2", "t3", "t5"})
        EXPECT_FALSE(w.world.Sequences().IsRunning(w.runs[label])) << label;
    EXPECT_EQ(w.world.Sequences().RunningCount(*w.one), 2u);
    EXPECT_EQ(w.world.Sequences().RunningCount(*w.two), 0u);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// Four runs, one of each kind of wait, each counting its resumes: every frame resumes each once.
class Counter : public Cloneable<Counter, Behaviour> {
public:
    static constexpr const char* kTypeName = "Counter";
    int* resumes = nullptr;  // outlives the behaviour
    // The four coroutines wait before they count, so this call leaves the counter unchanged and a
    // full frame adds 4.
    void StartAll() {
        StartCoroutine(EachFrame());
        StartCoroutine(EachWait());
        StartCoroutine(EachEnd());
        StartCoroutine(EachTest());
    }
    Routine EachFrame() {
        for (;;) {
            co_await NextFrame();
            ++*resumes;
        }
    }
    Routine EachWait() {
        for (;;) {
            co_await Wait(0);
            ++*resumes;
        }
    }
    Routine EachEnd() {
        for (;;) {
            co_await EndOfFrame();
            ++*resumes;
        }
    }
    Routine EachTest() {
        for (;;) {
            // The condition holds whenever it is tested, yet the wait still lasts until the next
            // frame; otherwise this loop would spin without end.
            co_await WaitUntil{[] { return true; }};
            ++*resumes;
        }
    }
};

// Destroy is deferred: from the request to the flush, the runs of the behaviours concerned are
// held (not resumed, not ended); the tree at the flush decides whether they end or go on.
TEST(SequencesAndDestroy, AreHeldFromTheRequestAndTheTreeAtTheFlushDecides) {
    struct Case {
        const char* what;
        // Chooses the parent that mover starts with: doomed if true, outside if not.
        bool startsUnderDoomed;
        std::function<void(World&, GameObject doomed, GameObject mover, GameObject outside, Counter* a)> act;
        // What the flush should leave: whether the runs of a and of b continue, and whether mover
        // still exists. Both can differ, as when a alone is destroyed and mover lives on.
        bool aGoesOn, bGoesOn, moverLives;
    };
    const Case cases[] = {
        {"its object asked for", false,
         [](World& w, GameObject, GameObject m, GameObject, Counter*) { w.Destroy(m); }, false, false, false},
        {"one behaviour asked for: the other goes on", false,
         [](World& w, GameObject, GameObject, GameObject, Counter* a) { w.DestroyComponent(a); },
         false, true, true},
        {"parent asked for, then moved out", true,
         [](World& w, GameObject d, GameObject m, GameObject o, Counter*) { w.Destroy(d); m.SetParent(o); },
         true, true, true},
        {"parent asked for, then detached", true,
         [](World& w, GameObject d, GameObject m, GameObject, Counter*) { w.Destroy(d); m.SetParent({}); },
         true, true, true},
        {"parent asked for, moved out and back in", true,
         [](World& w, GameObject d, GameObject m, GameObject o, Counter*) {
             // Leaving the tree spares mover only while it stays out; back under doomed at the
             // flush, it goes with it.
             w.Destroy(d);
             m.SetParent(o);
             m.SetParent(d);
         }, false, false, false},
        {"moved into a doomed tree", false,
         [](World& w, GameObject d, GameObject m, GameObject, Counter*) { w.Destroy(d); m.SetParent(d); },
         false, false, false},
        {"asked for itself, then moved out", true,
         [](World& w, GameObject d, GameObject m, GameObject o, Counter*) {
             // A request for mover itself stays with it wherever it is moved, unlike one that
             // reaches it through its parent.
             w.Destroy(m);
             w.Destroy(d);
             m.SetParent(o);
         }, false, false, false},
        {"one behaviour asked for, then its object moved out of a doomed parent", true,
         [](World& w, GameObject d, GameObject m, GameObject o, Counter* a) {
             // The move saves mover and b from the parent's destruction, but a was asked for by
             // name and still goes.
             w.DestroyComponent(a);
             w.Destroy(d);
             m.SetParent(o);
         }, false, true, true},
        {"asked for, then more runs started: each runs its first stretch only", false,
         [](World& w, GameObject, GameObject m, GameObject, Counter* a) {
             w.Destroy(m);
             // Starting is still accepted after the request, but these runs get no further than
             // their first wait.
             a->StartAll();
         }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameObject doomed = world.CreateObject("doomed");
        GameObject outside = world.CreateObject("outside");
        GameObject mover = world.CreateObject("mover", c.startsUnderDoomed ? doomed : outside);
        int aResumes = 0, bResumes = 0;
        auto* a = mover.AddComponent<Counter>();
        auto* b = mover.AddComponent<Counter>();
        a->resumes = &aResumes;
        b->resumes = &bResumes;
        a->StartAll();
        b->StartAll();
        world.Frame(kStep);
        // Two behaviours with four runs each; this makes sure everything was running before the
        // act.
        ASSERT_EQ(aResumes + bResumes, 8);

        c.act(world, doomed, mover, outside, a);
        // From here the counters show what happened after the act alone.
        aResumes = bResumes = 0;
        world.Frame(kStep);  // held runs take no turn; the flush ends those of the destroyed
        // Runs that are spared lose no turn: a mover taken out of the doomed tree before this
        // frame still gets its full 4.
        EXPECT_EQ(aResumes, c.aGoesOn ? 4 : 0);
        EXPECT_EQ(bResumes, c.bGoesOn ? 4 : 0);
        ASSERT_EQ(mover.IsValid(), c.moverLives);
        EXPECT_EQ(world.Sequences().RunningCount(), (c.aGoesOn ? 4u : 0u) + (c.bGoesOn ? 4u : 0u));
        world.Frame(kStep);
        // The counters were not cleared in between, so a second frame brings survivors to 8, while
        // ended runs stay at 0.
        EXPECT_EQ(aResumes, c.aGoesOn ? 8 : 0);
        EXPECT_EQ(bResumes, c.bGoesOn ? 8 : 0);
    }
}

// A run ends before its behaviour is freed, whoever started it and when; and a behaviour made
// later in the same slots starts with no runs of its own and is never reached by the old ones.
class StartsOnDestroy : public Cloneable<StartsOnDestroy, Behaviour> {
public:
    static constexpr const char* kTypeName = "StartsOnDestroy";
    bool* freed = nullptr;
    // Starts a run while the behaviour is already being destroyed, later than the point where its
    // existing runs could have been gathered up beforehand.
    void OnDestroy() override { StartCoroutine(Linger(Probe(freed))); }
    // Does not end by itself, so the probe can report only when the scheduler frees the run.
    Routine Linger(Probe p) {
        for (;;) co_await NextFrame();
        (void)p;
    }
};

TEST(SequencesAndDestroy, EndBeforeTheirBehaviourIsFreedAndNeverReachItsSuccessor) {
    World world;
    GameObject first = world.CreateObject("first");
    int oldResumes = 0, freshResumes = 0;
    auto* old = first.AddComponent<Counter>();
    old->resumes = &oldResumes;
    old->StartAll();
    bool freed = false;
    first.AddComponent<StartsOnDestroy>()->freed = &freed;
    // Kept by value, since the object is gone by the time its index is compared.
    const ObjectId firstId = first.Id();
    world.Frame(kStep);
    world.Destroy(first);
    world.Frame(kStep);
    EXPECT_TRUE(freed);  // the run its OnDestroy started ended with it
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);

    GameObject next = world.CreateObject("next");
    // Without the reuse of the slot the rest of the test would prove nothing, hence a check that
    // stops it here.
    ASSERT_EQ(next.Id().index, firstId.index);  // the freed slots are taken again
    auto* fresh = next.AddComponent<Counter>();
    fresh->resumes = &freshResumes;
    EXPECT_EQ(world.Sequences().RunningCount(*fresh), 0u);
    fresh->StartAll();
    // Cleared so that a stray resume of an old run would show, even if the new runs behaved well.
    oldResumes = 0;
    world.Frame(kStep);
    world.Frame(kStep);
    // Four runs over two frames; fewer would mean that the new behaviour had inherited the held or
    // ended state of the old one.
    EXPECT_EQ(freshResumes, 8);
    EXPECT_EQ(oldResumes, 0);
    EXPECT_EQ(world.Sequences().RunningCount(), 4u);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

class Wrecker : public Cloneable<Wrecker, Behaviour> {
public:
    static constexpr const char* kTypeName = "Wrecker";
    // The request is made after this frame's flush, so the victim remains until the next one.
    Routine DestroyAtEndOfFrame(GameObject victim) {
        co_await EndOfFrame();
        GetWorld().Destroy(victim);
    }
};

// The end-of-frame pass comes after the flush: a destroy asked for in it holds the victim's
// runs still to come in that pass, and the next frame's flush ends them.
TEST(SequencesAndDestroy, ADestroyAskedForAtTheEndOfTheFrameHoldsTheRunsStillToCome) {
    World world;
    GameObject victim = world.CreateObject("victim");
    auto* wrecker = world.CreateObject("wrecker").AddComponent<Wrecker>();
    auto* counter = victim.AddComponent<Counter>();
    int resumes = 0;
    counter->resumes = &resumes;
    // Must be started before the counter's runs: turns follow start order, so the destroy is asked
    // for just before the victim's own end-of-frame run would resume.
    wrecker->StartCoroutine(wrecker->DestroyAtEndOfFrame(victim));
    counter->StartAll();
    world.Frame(kStep);
    EXPECT_EQ(resumes, 3);  // all but the end-of-frame run, which came after the destroy
    world.Frame(kStep);
    // The runs that resume before the flush had a chance in this second frame as well; the
    // unchanged count shows they were held until it.
    EXPECT_EQ(resumes, 3);
    EXPECT_FALSE(victim.IsValid());
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

}  // namespace
}  // namespace eng::test
