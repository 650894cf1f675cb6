// When tweens start, finish, complete and stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::testing {
namespace {

class TweenLifeTest : public TweenFixture {
protected:
    std::vector<std::string> calls;
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

TEST_F(TweenLifeTest, KillStopsEveryTweenOfTheTargetWhereItIsWithNoCompletion) {
    GameObject other = world.CreateObject("other");
    tweens.Move(box, {10, 0, 0}, 1.0f).OnComplete(Record("move"));
    tweens.Scale(box, {3, 3, 3}, 1.0f).OnComplete(Record("scale"));
    tweens.Move(other, {10, 0, 0}, 1.0f).OnComplete(Record("other"));
    Frames(10);
    Vec3 pos = box.Position(), scale = box.LocalScale();
    EXPECT_TRUE(tweens.IsTweening(box));
    EXPECT_EQ(tweens.Kill(box), 2);
    EXPECT_FALSE(tweens.IsTweening(box));
    RunPast(1.0f);
    EXPECT_EQ(box.Position(), pos);
    EXPECT_EQ(box.LocalScale(), scale);
    EXPECT_EQ(other.Position(), Vec3(10, 0, 0));  // another target's tweens go on
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

TEST_F(TweenLifeTest, KillingOneTweenByItsHandleLeavesTheOthers) {
    Tween move = tweens.Move(box, {10, 0, 0}, 0.5f).OnComplete(Record("move"));
    tweens.Scale(box, {3, 3, 3}, 0.5f).OnComplete(Record("scale"));
    Frames(5);
    float x = box.Position().x;
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    RunPast(0.5f);
    EXPECT_EQ(box.Position().x, x);
    EXPECT_EQ(box.LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(calls, std::vector<std::string>{"scale"});
}

TEST_F(TweenLifeTest, DestroyedTargetStopsItsTweensSilently) {
    GameObject other = world.CreateObject("other");
    Tween t = tweens.Move(box, {10, 0, 0}, 0.5f).OnComplete(Record("box"));
    tweens.PunchScale(box, Vec3::All(1), 0.5f).OnComplete(Record("punch"));
    tweens.Move(other, {10, 0, 0}, 0.5f).OnComplete(Record("other"));
    Frames(3);
    world.Destroy(box);
    RunPast(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(tweens.IsTweening(box));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
    // Starting a tween on the dead object gives a none handle that does nothing.
    Tween none = tweens.Move(box, {1, 1, 1}, 1).SetEase(Ease::Linear).OnComplete(Record("none"));
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Destroy is deferred: the tweens run in the frame it is asked for. Once the flush frees the
// target they write nothing more, even to a new object that takes the freed object's place.
TEST_F(TweenLifeTest, ANewObjectInAFreedTargetsPlaceIsNeverTouchedByItsTweens) {
    float fill = 0;
    int sets = 0;
    tweens.Move(box, {10, 0, 0}, 1.0f).OnComplete(Record("move"));
    auto set = [&](float v) {
        fill = v;
        ++sets;
    };
    tweens.To(box, [&] { return fill; }, set, 1.0f, 1.0f).OnComplete(Record("fill"));
    Frames(2);
    world.Destroy(box);
    Frames(1);
    EXPECT_EQ(sets, 3);
    GameObject next = world.CreateObject("next");
    ASSERT_EQ(next.Id().index, box.Id().index);
    RunPast(1.0f);
    EXPECT_EQ(next.Position(), Vec3{});
    EXPECT_FALSE(tweens.IsTweening(next));
    EXPECT_EQ(sets, 3);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_TRUE(calls.empty());
}

// Game code called by the update (here a completion) may free objects at once: the tweens
// of those objects still to come in that update are not stepped.
TEST_F(TweenLifeTest, ATargetFreedDuringTheUpdateGetsNoWriteLaterInIt) {
    SceneHandle level = world.NewScene(1, "Level");
    GameObject panel = world.CreateObjectIn(level, "panel");
    float fill = 0;
    int sets = 0;
    tweens.Move(box, {1, 0, 0}, 0.1f).OnComplete([&] { world.UnloadScene(level); });
    tweens.To(panel, [&] { return fill; }, [&](float v) {
        fill = v;
        ++sets;
    }, 1.0f, 1.0f);
    Frames(4);
    EXPECT_EQ(sets, 4);
    Frames(1);  // the move completes and unloads the panel's scene before the fill's turn
    EXPECT_FALSE(panel.IsValid());
    EXPECT_EQ(sets, 4);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifeTest, CompletionsRunOnceInStartOrder) {
    GameObject a = world.CreateObject("a"), b = world.CreateObject("b");
    tweens.Move(b, {1, 0, 0}, 0.1f).OnComplete(Record("b move"));
    tweens.Scale(a, {2, 2, 2}, 0.1f).OnComplete(Record("a scale"));
    tweens.Move(a, {1, 0, 0}, 0.04f).OnComplete(Record("a short"));
    tweens.Move(b, {0, 1, 0}, 0.1f).OnComplete(Record("b second"));
    Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"a short", "b move", "a scale", "b second"}));
}

// A completion may chain the next tween on the same target; that one reads its start value
// and first advances on the next frame.
TEST_F(TweenLifeTest, TweenStartedFromACompletionStartsOnTheNextFrame) {
    tweens.Move(box, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        calls.push_back("first");
        tweens.Move(box, {1, 5, 0}, 0.1f).SetEase(Ease::Linear).OnComplete(Record("second"));
    });
    Frames(5);
    EXPECT_EQ(box.Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(tweens.IsTweening(box));
    Frames(1);
    EXPECT_NEAR(box.Position().y, 1.0f, 1e-4f);  // one fifth of the way from (1, 0, 0)
    EXPECT_EQ(box.Position().x, 1.0f);
    Frames(5);
    EXPECT_EQ(box.Position(), Vec3(1, 5, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenLifeTest, CompletionMayKillTweensFinishingInTheSameFrame) {
    GameObject other = world.CreateObject("other");
    tweens.Move(box, {1, 0, 0}, 0.1f).OnComplete([&] {
        calls.push_back("box");
        tweens.Kill(other);
    });
    tweens.Move(other, {1, 0, 0}, 0.1f).OnComplete(Record("other"));
    RunPast(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"box"});
    EXPECT_NE(other.Position(), Vec3(1, 0, 0));  // killed where it was, before its last step
}

TEST_F(TweenLifeTest, CompletionStartingManyTweensWithCallbacks) {
    int done = 0;
    tweens.Move(box, {1, 0, 0}, 0.02f).OnComplete([&] {
        for (int i = 0; i < 200; ++i)
            tweens.Scale(box, Vec3::All(float(i)), 0.02f).OnComplete([&done] { ++done; });
    });
    Frames(4);
    EXPECT_EQ(done, 200);
    EXPECT_EQ(box.LocalScale(), Vec3::All(199));  // the last started wins
}

TEST_F(TweenLifeTest, ZeroDurationJumpsToTheEndOnTheNextUpdate) {
    box.SetLocalScale({1, 1, 1});
    tweens.Scale(box, {4, 4, 4}, 0).OnComplete(Record("done"));
    EXPECT_EQ(box.LocalScale(), Vec3(1, 1, 1));
    Frames(1);
    EXPECT_EQ(box.LocalScale(), Vec3(4, 4, 4));
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenLifeTest, StartValueIsReadWhenTheTweenFirstUpdates) {
    tweens.Move(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    box.SetPosition({5, 0, 0});  // moved after the call, before tweens run
    Frames(25);
    EXPECT_NEAR(box.Position().x, 7.5f, 1e-3f);
}

TEST_F(TweenLifeTest, TwoTweensOnOneValueBothRunAndTheLaterStartedWins) {
    tweens.Scale(box, {2, 2, 2}, 0.5f).OnComplete(Record("first"));
    tweens.Scale(box, {3, 3, 3}, 0.2f).SetEase(Ease::Linear).OnComplete(Record("second"));
    Frames(5);
    // The second read its start after the first had taken its first step.
    float secondStart = 1 + Evaluate(Ease::OutQuad, 0.02f / 0.5f);
    EXPECT_NEAR(box.LocalScale().x, secondStart + (3 - secondStart) * 0.5f, 1e-4f);
    RunPast(0.5f);
    EXPECT_EQ(box.LocalScale(), Vec3(2, 2, 2));  // the first outlives the second
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TweenLifeTest, TweensFollowTheTimeScale) {
    world.GetTime().timeScale = 0.5f;
    tweens.Move(box, {1, 0, 0}, 1.0f).OnComplete(Record("done"));
    Frames(55);  // 1.1 s of real time, 0.55 s of game time
    EXPECT_TRUE(calls.empty());
    Frames(50);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenLifeTest, ValueTweenDrivesASetterAndDiesWithItsOwner) {
    float fill = 0.25f;
    Vec3 anchored{450, 0, 0};
    tweens.To(box, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f);
    tweens.To(box, [&] { return anchored; }, [&](Vec3 v) { anchored = v; }, Vec3{-460, 10, 0}, 0.5f)
        .SetEase(Ease::Linear);
    Frames(10);
    EXPECT_NEAR(anchored.x, 450 - 910 * 0.4f, 1e-2f);
    RunPast(0.5f);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(anchored, Vec3(-460, 10, 0));
    tweens.To(box, [&] { return fill; }, [&](float v) { fill = v; }, 0.0f, 0.5f);
    world.Destroy(box);
    Frames(2);
    float frozen = fill;
    RunPast(0.5f);
    EXPECT_EQ(fill, frozen);
}

TEST_F(TweenLifeTest, HandleOfAFinishedTweenDoesNothing) {
    Tween t = tweens.Scale(box, {2, 2, 2}, 0.02f);
    RunPast(0.02f);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::OutBack).OnComplete(Record("late"));
    t.Kill();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tween{}.IsActive());
}

}  // namespace
}  // namespace eng::testing
