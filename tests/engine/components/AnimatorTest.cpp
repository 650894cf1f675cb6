/*
 * Runs small state machines built in code through a World at a fixed frame step and checks the
 * state, the animated values and the clip events after a known number of frames. A test hands its
 * controller to the fixture's Animator and then advances the world, which is what moves clip time,
 * takes transitions and sends events. EventLog sits on the same object and notes the events that
 * reach it by name, stamped with the frame number. Since a frame is an eighth of a second, the
 * expected frames and curve values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Receives clip events through its method table; the methods are private, as the game's are.
class EventLog : public Cloneable<EventLog, Behaviour> {
public:
    static constexpr const char* kTypeName = "EventLog";
    std::vector<std::string> calls;

    // The names in the table are what clip events are matched against, so they must agree with the
    // strings given to AddEvent. Taking the addresses inside a member is what lets the methods
    // stay private. The table is static, so instances share one.
    const MethodTable& Methods() const override {
        static const MethodTable t{Method<EventLog>("Begin", &EventLog::Begin),
                                   Method<EventLog>("Multiplier", &EventLog::Multiplier)};
        return t;
    }

private:
    // The frame number goes into the entry so that one comparison checks the order, the argument
    // and the moment of an event.
    void Begin() { calls.push_back("Begin@" + std::to_string(GameTime().frameCount)); }
    void Multiplier(int n) { calls.push_back("Multiplier(" + std::to_string(n) + ")@" + std::to_string(GameTime().frameCount)); }
};

// Collects warnings while a test runs.
struct LogCapture {
    // Puts its own sink in place of the current one and gives the old one back on destruction, so
    // captures must end in the reverse order of their start. The sink holds a pointer to this
    // object, which therefore must not be moved or copied while it listens. The level is ignored:
    // lines of any severity are kept.
    std::vector<std::string> lines;
    Log::Sink old;
    LogCapture() {
        old = Log::SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { Log::SetSink(old); }
    // Counts lines that hold the text, so a line with it twice counts once.
    int Count(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // dt 0.125 s is exact in binary, so event times land on frames without rounding doubt.
    static constexpr float kDt = 0.125f;
    // Members are built in the order they are declared: the object needs the world, and both
    // components need the object.
    World world;
    GameObject obj = world.CreateObject("Pointer");
    Animator* anim = obj.AddComponent<Animator>();
    EventLog* log = obj.AddComponent<EventLog>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
};

TEST_F(AnimatorTest, BoolAndTriggerDriveTransitionsAndTriggersAreConsumed) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip("idle", 1, true));
    c->AddState("Run", Clip("run", 1, true));
    c->AddState("Jump", Clip("jump", 0.5f, false));
    c->AddParameter("Run", AnimatorParamType::Bool);
    c->AddParameter("Jump", AnimatorParamType::Trigger);
    c->AddTransition("Idle", "Run").When("Run");
    c->AddTransition("Run", "Idle").When("Run", AnimatorCondition::Mode::IfNot);
    c->AddTransition("Run", "Jump").When("Jump");
    // No condition is set here, so the time played is what ends the jump: an exit time of 1.0 is
    // the end of the clip.
    c->AddTransition("Jump", "Run").ExitTime(1.0f);
    anim->controller = c;

    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");

    // A trigger set where no transition reads it stays set until one does.
    anim->SetTrigger("Jump");
    Frames(2);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_TRUE(anim->GetBool("Jump"));

    // Both the bool and the waiting trigger are set now, yet Run and Jump are reached on separate
    // frames: one frame takes one transition.
    anim->SetBool("Run", true);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Jump");
    EXPECT_FALSE(anim->GetBool("Jump")) << "the transition consumes the trigger";

    // Jump lasts 0.5 s = 4 frames, then exits back to Run and stays (no trigger left).
    Frames(3);
    EXPECT_EQ(anim->CurrentStateName(), "Jump");
    Frames(2);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    // Eight frames are a full second, a whole pass of the run clip. A trigger still set would have
    // led back to Jump in that time.
    Frames(8);
    EXPECT_EQ(anim->CurrentStateName(), "Run");

    anim->SetBool("Run", false);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, FloatConditionsCompareWithThresholds) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState("Walk");
    c->AddParameter("Walk", AnimatorParamType::Float);
    c->AddTransition("Idle", "Walk").When("Walk", AnimatorCondition::Mode::Greater, 0.1f);
    c->AddTransition("Walk", "Idle").When("Walk", AnimatorCondition::Mode::Less, 0.1f);
    anim->controller = c;

    struct Case {
        float walk;
        const char* state;
    };
    // The cases build on each other, since each starts in the state the one before left. Both
    // comparisons are strict, so exactly 0.1 changes nothing: it keeps Idle the first time and
    // Walk the second.
    for (Case k : {Case{0.0f, "Idle"}, Case{0.1f, "Idle"}, Case{2.5f, "Walk"}, Case{0.1f, "Walk"},
                   Case{-0.1f, "Idle"}}) {
        anim->SetFloat("Walk", k.walk);
        Frames(1);
        EXPECT_EQ(anim->CurrentStateName(), k.state) << "Walk = " << k.walk;
    }
}

TEST_F(AnimatorTest, LoopingClipSendsEachEventOncePerPassWithItsArgument) {
    auto clip = Clip("pointer", 1.0f, true);
    clip->AddEvent(0.0f, "Begin").AddEvent(0.5f, "Multiplier", 7);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Swing", clip);
    anim->controller = c;

    Frames(16);  // 2 s: two whole passes and the start of a third
    // An event at time 0 goes out on the very first frame. After that the pass ends on frames 8
    // and 16, where the clip wraps and sends Begin at once, and the half-way event falls on frames
    // 4 and 12.
    std::vector<std::string> expected{"Begin@1", "Multiplier(7)@4", "Begin@8", "Multiplier(7)@12", "Begin@16"};
    EXPECT_EQ(log->calls, expected);
}

TEST_F(AnimatorTest, OneShotClipEventAtItsEndFiresOnceAndMissingReceiversLogOnce) {
    LogCapture capture;
    auto clip = Clip("pop", 0.25f, false);
    // The events are added out of time order on purpose of neither being skipped: 0.1 s is passed
    // in the first frame, and 0.25 s is met exactly on the second. The clip's end still belongs to
    // it, and the eight frames that follow send nothing more.
    clip->AddEvent(0.25f, "Multiplier", 3).AddEvent(0.1f, "NoSuchMethod");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pop", clip);
    anim->controller = c;

    Frames(10);
    std::vector<std::string> expected{"Multiplier(3)@2"};
    EXPECT_EQ(log->calls, expected);
    EXPECT_EQ(capture.Count("NoSuchMethod"), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndSendsNothing) {
    auto clip = Clip("slide", 1.0f, false);
    clip->AddCurve("", AnimatedProperty::PositionX, {{0, 0}, {1, 8}});
    clip->AddEvent(0.75f, "Begin");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Slide", clip);
    anim->controller = c;

    Frames(4);
    EXPECT_FLOAT_EQ(obj.LocalPosition().x, 4.0f);
    anim->SetEnabled(false);
    // Eight frames would carry the clip past its event at 0.75 s if time still ran, so the empty
    // log shows that it stands still.
    Frames(8);
    EXPECT_FLOAT_EQ(obj.LocalPosition().x, 4.0f);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.5f);

    // Enabled again, it goes on from where it stood.
    anim->SetEnabled(true);
    // From 0.5 s two frames lead to exactly 0.75 s, where x is 8 * 0.75 = 6 and the event is due.
    Frames(2);
    EXPECT_FLOAT_EQ(obj.LocalPosition().x, 6.0f);
    ASSERT_EQ(log->calls.size(), 1u);
}

TEST_F(AnimatorTest, CurvesAnimateAChildByPathAndLeaveOtherAxesAlone) {
    GameObject body = world.CreateObject("Body", obj);
    GameObject face = world.CreateObject("Face", body);
    GameObject other = world.CreateObject("Other", body);
    face.SetLocalPosition({3, 0, 5});
    auto clip = Clip("bob", 1.0f, true);
    clip->AddCurve("Body/Face", AnimatedProperty::PositionY, {{0, 0}, {1, 2}});
    // A path starts below the animator's object. Besides names it can hold a child's position: #1
    // is the second child of Body, which is Other, as Face was created first.
    clip->AddCurve("Body/#1", AnimatedProperty::ScaleX, {{0, 1}, {1, 3}});
    clip->AddCurve("Body", AnimatedProperty::RotationY, {{0, 0}, {1, 90}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Bob", clip);
    anim->controller = c;

    // Half of the one-second clip, so each curve stands midway between its two keys: 1, 2 and 45
    // degrees.
    Frames(4);
    EXPECT_FLOAT_EQ(face.LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(face.LocalPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(face.LocalPosition().z, 5.0f);
    EXPECT_FLOAT_EQ(other.LocalScale().x, 2.0f);
    EXPECT_NEAR(body.LocalEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(obj.LocalPosition(), Vec3{}) << "the animator's own object has no curve";
}

TEST_F(AnimatorTest, FloatCurvesReachABoundReceiver) {
    auto clip = Clip("zone", 1.0f, true);
    clip->AddFloatCurve("", "pointerX", {{0, 450}, {0.5f, -460}, {1, 450}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Zone", clip);
    anim->controller = c;
    float seen = 0;
    GameObject seenOn;
    // The clip knows just the name pointerX; the bound function decides what the value does. It
    // also receives the object that the curve addresses, here the animator's own.
    anim->BindFloat("pointerX", [&](GameObject target, float v) { seenOn = target; seen = v; });

    // A quarter second is half of the first segment, which falls by 910 from 450 to -460, so the
    // value is -5.
    Frames(2);
    EXPECT_FLOAT_EQ(seen, 450 - 910 * 0.5f);
    EXPECT_EQ(seenOn, obj);
}

TEST_F(AnimatorTest, HidingTheObjectSendsItBackToTheEntryState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState("Open");
    c->AddParameter("Open", AnimatorParamType::Trigger);
    c->AddTransition("Idle", "Open").When("Open");
    anim->controller = c;
    anim->SetTrigger("Open");
    Frames(1);
    ASSERT_EQ(anim->CurrentStateName(), "Open");

    anim->SetEnabled(false);
    anim->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Open") << "disabling the animator alone keeps its state";

    // Switching off and on with no frame between is enough to reset the state. The trigger was
    // used up by the first transition, otherwise Idle would lead straight to Open again.
    obj.SetActive(false);
    obj.SetActive(true);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace eng
