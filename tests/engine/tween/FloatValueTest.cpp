// Float values through a getter and a setter: their curve, their place in the start order, and
// what they hold on to.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::testing {
namespace {

class FloatValueTest : public TweenFixture {
protected:
    float fill = 0;
    Tween Fill(float end, float seconds) {
        return tweens.To(box, [this] { return fill; }, [this](float v) { fill = v; }, end, seconds);
    }
};

TEST_F(FloatValueTest, FollowsItsEaseFromTheValueReadOnTheFirstUpdate) {
    struct Case {
        Ease ease;
        bool named;  // false: the default ease
    };
    for (const Case& c : {Case{Ease::OutQuad, false}, Case{Ease::Linear, true}, Case{Ease::OutBack, true},
                          Case{Ease::InOutSine, true}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        fill = 0.25f;
        Tween t = Fill(1.0f, 0.5f);
        if (c.named) t.SetEase(c.ease);
        fill = 0.5f;  // changed after the call: the start is read when tweens first run
        for (int frame = 1; frame <= 24; ++frame) {
            Frames(1);
            const float e = Evaluate(c.ease, static_cast<float>(frame) * kDt / 0.5f);
            ASSERT_NEAR(fill, 0.5f + 0.5f * e, 1e-5f) << "frame " << frame;
        }
        Frames(1);
        EXPECT_EQ(fill, 1.0f);
        EXPECT_FALSE(t.IsActive());
    }
}

// Each frame, of two tweens driving one value the later started wins, whatever their kinds.
TEST_F(FloatValueTest, TakesItsTurnInStartOrderAmongOtherKinds) {
    auto setX = [this](float v) { box.SetPosition({v, 0, 0}); };
    auto getX = [this] { return box.Position().x; };
    for (bool valueFirst : {true, false}) {
        SCOPED_TRACE(valueFirst ? "value, then move" : "move, then value");
        box.SetPosition({});
        if (valueFirst) tweens.To(box, getX, setX, -10.0f, 1.0f).SetEase(Ease::Linear);
        tweens.MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear);
        if (!valueFirst) tweens.To(box, getX, setX, -10.0f, 1.0f).SetEase(Ease::Linear);
        Frames(5);
        // The winner reads its start on its first update, after the other's first step, and
        // from then on writes its own curve.
        const float end = valueFirst ? 10.0f : -10.0f;
        const float start = -end * 0.02f;
        EXPECT_NEAR(box.Position().x, start + (end - start) * 0.1f, 1e-4f);
        tweens.Kill(box);
    }
}

TEST_F(FloatValueTest, ASetterMayStartManyTweensWhileItRuns) {
    std::vector<float> started(300, 0.0f);
    int calls = 0;
    tweens.To(
        box, [] { return 0.0f; },
        [&](float v) {
            if (calls++ == 0)
                for (float& s : started) tweens.To(box, [&s] { return s; }, [&s](float x) { s = x; }, 1.0f, 0.1f);
            fill = v;  // the running setter is intact after the store grew
        },
        1.0f, 0.1f);
    Frames(1);
    EXPECT_GT(fill, 0.0f);
    EXPECT_EQ(started.front(), 0.0f);  // the new ones first run in the next frame
    RunPast(0.1f);
    EXPECT_EQ(fill, 1.0f);
    for (float s : started) ASSERT_EQ(s, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(FloatValueTest, AFinishedOrKilledTweenLetsGoOfItsGetterAndSetter) {
    auto held = std::make_shared<int>(0);
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "finished");
        Tween t = tweens.To(box, [held] { return 0.0f; }, [held](float v) { *held = static_cast<int>(v); }, 5.0f,
                            0.1f);
        EXPECT_EQ(held.use_count(), 3);
        Frames(1);
        if (kill) t.Kill();
        const int atKill = *held;
        RunPast(0.1f);
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_EQ(*held, kill ? atKill : 5);
        *held = 0;
    }
    // A later tween reuses the freed place and drives only its own value.
    Fill(2.0f, 0.1f);
    RunPast(0.1f);
    EXPECT_EQ(fill, 2.0f);
    EXPECT_EQ(*held, 0);
}

TEST_F(FloatValueTest, ASetterThatKillsItsTweenEndsItWithNoCompletion) {
    for (float seconds : {0.1f, 0.0f}) {  // 0: the kill comes in the tween's last step
        SCOPED_TRACE(seconds);
        int calls = 0;
        bool completed = false;
        Tween self;
        self = tweens.To(
            box, [] { return 0.0f; },
            [&](float) {
                ++calls;
                self.Kill();
            },
            1.0f, seconds);
        self.OnComplete([&] { completed = true; });
        RunPast(0.1f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(completed);
    }
}

}  // namespace
}  // namespace eng::testing
