// Steering the real player rig with a finger: the drag, the track's width and the stack
// that follows, all in one frame.
#include "tests/game/scenario/RunScene.h"

#include "engine/input/InputState.h"

namespace scenario {
namespace {

class Steering : public RunScene {
protected:
    std::function<void(eng::InputState&)> feed;  // input for the next frame only

    Steering() {
        world.AddFrameStartHook([this] {
            if (!feed) return;
            auto f = std::move(feed);
            feed = nullptr;
            f(world.Input());
        });
    }
    // Puts a finger down at screen x 500 for one frame, then moves it by `pixels` the next.
    void Drag(float pixels) {
        feed = [](eng::InputState& in) { in.SetTouch(0, {500, 0}, eng::TouchPhase::Began); };
        Steps(1);
        feed = [=](eng::InputState& in) { in.SetTouch(0, {500 + pixels, 0}, eng::TouchPhase::Moved); };
        Steps(1);
    }
    // The finger leaves where it is; the frame after, no touch is left.
    void Lift(float pixels) {
        feed = [=](eng::InputState& in) { in.SetTouch(0, {500 + pixels, 0}, eng::TouchPhase::Ended); };
        Steps(2);
    }
};

// The drag moves the player 0.02 units a pixel; the track is 5 units either side. The clamp
// must hold in the frame of the drag: the player, the part in the hand and the hand are on
// the track when the frame ends, and the next physics step records a place on the track.
TEST_F(Steering, ADragPastTheEdgeIsKeptOnTheTrackInTheSameFrame) {
    struct Case { const char* name; float pixels, x; };
    LoadAndStart();
    ASSERT_EQ(StackSize(), 1);
    RunFor(1.5f);  // the growth punch of the starting part scales the player, and the hand with it
    for (Case c : {Case{"right, past the edge", 400, 5}, Case{"left, past the edge", -400, -5},
                   Case{"inside the track", 150, 3}}) {
        SCOPED_TRACE(c.name);
        rig.player.SetPosition({0, 0, rig.player.Position().z});
        Steps(1);
        Drag(c.pixels);
        EXPECT_FLOAT_EQ(rig.player.Position().x, c.x);
        EXPECT_FLOAT_EQ(snake->BodyParts[0].Position().x, c.x);
        EXPECT_FLOAT_EQ(snake->handObj.Position().x, c.x + 0.1f);
        Steps(1);
        ASSERT_GT(snake->PositionsHistory.Count(), 0u);
        EXPECT_FLOAT_EQ(snake->PositionsHistory[0].x, c.x);
        Lift(c.pixels);
    }
}

}  // namespace
}  // namespace scenario
