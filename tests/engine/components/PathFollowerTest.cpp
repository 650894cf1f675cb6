/*
 * Drives a path follower through a world in fixed frames and compares where its object stands with
 * distances worked out by hand. The fixture puts the path on a level object and the follower on a
 * separate stand. A test chooses the options, hands the path over with SetPath and then steps
 * frames, so an expected position is the frame count times half a unit along the path.
 */
#include <gtest/gtest.h>

#include "engine/components/PathFollower.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// An eighth of a second is exact in binary, so summed frame times pick up no rounding: 20 frames
// are exactly 2.5 s.
constexpr float kDt = 0.125f;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class PathFollowerTest : public ::testing::Test {
protected:
    World world;
    GameObject level = world.CreateObject("Level");
    Path* path = level.AddComponent<Path>();
    GameObject stand = world.CreateObject("Stand");
    PathFollower* follower = stand.AddComponent<PathFollower>();

    void SetUp() override {
        // An L of length 20: 10 along z, then 10 along x.
        path->SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
        follower->speed = 4;  // half a unit per frame
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
};

TEST_F(PathFollowerTest, ReachesTheEndAtLengthOverSpeedAndStops) {
    follower->orientToPath = true;
    follower->SetPath(path);
    ExpectNear(stand.Position(), {0, 0, 0});

    Frames(20);  // 2.5 s: 10 units, the corner
    ExpectNear(stand.Position(), {0, 0, 10});
    Frames(19);  // 4.875 s
    EXPECT_FALSE(follower->ReachedEnd());
    ExpectNear(stand.Position(), {9.5f, 0, 10});
    ExpectNear(stand.Forward(), {1, 0, 0});
    Frames(1);  // 5 s = 20 / 4
    EXPECT_TRUE(follower->ReachedEnd());
    ExpectNear(stand.Position(), {10, 0, 10});
    Frames(4);
    ExpectNear(stand.Position(), {10, 0, 10});
    EXPECT_FLOAT_EQ(follower->distanceTravelled, 20.0f);
}

TEST_F(PathFollowerTest, LoopStartsOverAndAnInactiveFollowerWaits) {
    follower->endOfPath = PathFollower::EndOfPath::Loop;
    follower->SetPath(path);
    Frames(42);  // 21 units
    ExpectNear(stand.Position(), {0, 0, 1});

    // Ten frames would add 5 units if hidden time counted. Only the two frames after showing it
    // again do, taking z from 1 to 2.
    stand.SetActive(false);
    Frames(10);
    stand.SetActive(true);
    Frames(2);
    ExpectNear(stand.Position(), {0, 0, 2});
}

TEST_F(PathFollowerTest, APathOfTransformsFollowsThemWhenTheyMove) {
    GameObject start = world.CreateObject("StartPath", level);
    GameObject end = world.CreateObject("EndPath", level);
    start.SetPosition({0, 1, 0});
    end.SetPosition({0, 1, 8});
    path->SetNodes({start, end});
    follower->SetPath(path);
    Frames(4);
    ExpectNear(stand.Position(), {0, 1, 2});

    level.SetPosition({5, 0, 0});  // the level moves, and its markers with it
    // Eight frames make 4 units along the path, while the level's shift adds 5 to x.
    Frames(4);
    ExpectNear(stand.Position(), {5, 1, 4});
}

}  // namespace
}  // namespace eng
