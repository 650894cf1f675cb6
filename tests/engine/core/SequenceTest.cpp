#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

constexpr float kStep = 0.02f;

// A behaviour with sequences and methods callable by name.
class Sequencer : public Cloneable<Sequencer, Behaviour> {
public:
    static constexpr const char* kTypeName = "Sequencer";
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

    Routine Steps(float seconds) {
        log->push_back("begin");
        co_await Wait(seconds);
        log->push_back("after wait");
        co_await NextFrame();
        log->push_back("after frame");
        co_await EndOfFrame();
        log->push_back("end of frame");
    }
    Routine Forever() {
        for (;;) {
            log->push_back("tick");
            co_await NextFrame();
        }
    }
    Routine ActivateMagnet() {
        log->push_back("magnet");
        co_return;
    }
    void ResetSpeed() { log->push_back("ResetSpeed@" + std::to_string(GameTime().frameCount)); }
    void Muptiplier(int x) { log->push_back("x" + std::to_string(x)); }

    const MethodTable& Methods() const override {
        static const MethodTable t{Method<Sequencer>("ActivateMagnet", &Sequencer::ActivateMagnet),
                                   Method<Sequencer>("ResetSpeed", &Sequencer::ResetSpeed),
                                   Method<Sequencer>("Muptiplier", &Sequencer::Muptiplier)};
        return t;
    }
};

class Sequences : public ::testing::Test {
protected:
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
    Frames(1);  // next frame, and its end
    EXPECT_EQ(log, (CallLog{"begin", "after wait", "after frame", "end of frame"}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, HalfASecondIsTwentyFiveFramesOfTwoHundredths) {
    // 0.02f is a hair below 0.02, so naive sums miss the due time by one frame.
    seq->StartCoroutine(seq->Steps(0.5f));
    Frames(24);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "after wait");
}

TEST_F(Sequences, AWaitOfZeroStillLastsAFrame) {
    seq->StartCoroutine(seq->Steps(0.0f));
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "after wait");
}

TEST_F(Sequences, StopWithOwnerDestroyDeactivateAndByHandle) {
    seq->StartCoroutine(seq->Forever());
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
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
    world.Destroy(obj);
    Frames(1);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, DisablingTheBehaviourAloneKeepsItsSequences) {
    seq->StartCoroutine(seq->Forever());
    seq->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Sequences, CannotStartOnAnInactiveObject) {
    obj.SetActive(false);
    SequenceHandle h = seq->StartCoroutine(seq->Forever());
    EXPECT_FALSE(h);
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, OverlappingRunsAndStartByName) {
    seq->StartCoroutine(seq->Forever());
    seq->StartCoroutine(seq->Forever());
    EXPECT_EQ(log.size(), 2u);
    seq->StartCoroutine("ActivateMagnet");
    EXPECT_EQ(log.back(), "magnet");
    EXPECT_FALSE(seq->StartCoroutine("NoSuchSequence"));
}

class StopsItself : public Cloneable<StopsItself, Behaviour> {
public:
    static constexpr const char* kTypeName = "StopsItself";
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
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, DelayedCallsByNameNeverCancelEachOther) {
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
    obj.SetActive(false);
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    seq->Invoke("ResetSpeed", 0.02f);
    world.DestroyComponent(seq);
    Frames(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Sequences, UnknownNamesAreRefusedAndCallByNameTakesAnInt) {
    seq->Invoke("NoSuchMethod", 0.0f);
    EXPECT_FALSE(seq->IsInvoking("NoSuchMethod"));
    EXPECT_TRUE(seq->CallByName("Muptiplier", 3));
    EXPECT_FALSE(seq->CallByName("Nope"));
    EXPECT_EQ(log, (CallLog{"x3"}));
}

struct Waiter : Cloneable<Waiter, Behaviour> {
    static constexpr const char* kTypeName = "Waiter";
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
    Frames(3);
    EXPECT_EQ(w->done, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(w->done, 1);
}

}  // namespace
}  // namespace eng::test
