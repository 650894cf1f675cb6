// The finish and bar elements of a level file, built through their prefabs: every field of
// the element lands where the game reads it, the level's references find them, and a live
// copy sets up the stack controller (the bar's stands, the finish blocks' colours).
#include <gtest/gtest.h>

#include "content/levels/LevelBar.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelStyle.h"
#include "content/prefabs/BarPrefabs.h"
#include "engine/components/Animator.h"
#include "engine/components/Path.h"
#include "engine/components/PathFollower.h"
#include "game/runner/Kid.h"
#include "tests/game/scenario/RunScene.h"

namespace {

using namespace content::levels;

constexpr const char* kLevel = R"({"format": "glazumo-level", "version": 1, "name": "Finale", "floor": {"length": 300},
  "track": [
    {"kind": "part", "z": 10, "count": 3},
    {"kind": "bar", "z": 30, "path": [[0, 34], [-2, 50], [2, 70], [0, 80]], "stands": 15, "coins": 4},
    {"kind": "endingGate", "z": 90},
    {"kind": "finishStation", "x": -3, "z": 100, "target": [-6, 2, 0.5]},
    {"kind": "finishStation", "x": 3, "z": 106, "target": [6, 2, 0]},
    {"kind": "sellPoint", "x": 4, "z": 112, "push": [2.5, 0.5]},
    {"kind": "thief", "x": -4, "z": 118},
    {"kind": "truck", "z": 130}],
  "endWithoutTruck": [{"kind": "endLine", "z": 150},
                      {"kind": "character", "z": 165, "look": "squid", "blockColors": ["#ff0000", "#00ff00", "#0000ff"],
                       "targets": [[-3, 158], [3, 158]]}],
  "endWithTruck": [{"kind": "kid", "x": -2, "z": 160, "cones": 3}, {"kind": "kid", "x": 2, "z": 180, "cones": 6},
                   {"kind": "endTruck", "z": 200}]})";

LevelTemplate Read() {
    auto r = ReadLevelText(kLevel);
    EXPECT_TRUE(r.Ok() && CheckLevel(r.level).empty()) << ::testing::PrintToString(ProblemLines("t", CheckLevel(r.level)));
    return r.level;
}

eng::GameObject Named(eng::GameObject root, const std::string& name, int nth = 0) {
    eng::GameObject found;
    root.Walk([&](eng::GameObject o) {
        if (!found && o.Name() == name && nth-- == 0) found = o;
    });
    return found;
}

void ExpectNear(eng::Vec3 got, eng::Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(LevelElements, EachFieldLandsWhereTheGameReadsIt) {
    eng::World world;
    const eng::GameObject root = BuildLevel(world, Read());
    auto* data = root.GetComponent<LevelData>();
    ASSERT_TRUE(data);

    // The bar: its path from the first point on the track, over the rail, back down at the last.
    ASSERT_TRUE(data->startPathPoint && data->endPathPoint && data->path);
    ExpectNear(data->startPathPoint.Position(), {0, 0, 34}, "StartPath");
    ExpectNear(data->endPathPoint.Position(), {0, 0, 80}, "EndPath");
    const std::vector<eng::Vec3> ridden = data->path->WorldPoints();
    ASSERT_EQ(ridden.size(), 4u);
    ExpectNear(ridden[1], {-2, content::kBarRailHeight, 50}, "first raised point");
    ExpectNear(ridden[2], {2, content::kBarRailHeight, 70}, "last raised point");
    ExpectNear(Named(root, "BarEnd").Position(), ridden[2], "the stands meet BarEnd on the rail");
    const eng::GameObject bar = Named(root, "Bar");
    EXPECT_EQ(bar.GetComponent<BarStandCount>()->stands, 15);
    ASSERT_EQ(bar.ChildCount(), 8 + 4) << "the prefab's eight children, then the coins";
    for (int i = 0; i < 4; ++i) {
        const eng::Vec3 coin = bar.Child(8 + i).Position();
        EXPECT_TRUE(bar.Child(8 + i).CompareTag("Coin"));
        EXPECT_NEAR(coin.y, content::kBarRailHeight, 1e-4f) << "coin " << i << " on the rail";
        EXPECT_GE(coin.z, 52 - 1e-3f) << i;
        EXPECT_LE(coin.z, 68 + 1e-3f) << i;
        // On the path, where the stands pass: the path's x at that z.
        const float t = (coin.z - 50) / 20;
        EXPECT_NEAR(coin.x, -2 + 4 * t, 1e-3f) << i;
    }
    EXPECT_TRUE(Named(root, "EndingGate"));

    // Stations span the track; the sign of x puts the character on its side; child 1 is the target.
    const eng::GameObject left = Named(root, "FinishStation"), right = Named(root, "FinishStation", 1);
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left.CompareTag("Finish"));
    EXPECT_FLOAT_EQ(left.Position().x, 0);
    EXPECT_FLOAT_EQ(right.Position().z, 106);
    ExpectNear(left.Child(1).LocalPosition(), {-6, 2, 0.5f}, "target");
    EXPECT_LT(left.Child(2).Position().x, 0);
    EXPECT_GT(right.Child(2).Position().x, 0);

    const eng::GameObject sell = Named(root, "SellPoint");
    EXPECT_TRUE(sell.CompareTag("Sell"));
    EXPECT_FLOAT_EQ(sell.Position().x, 4);
    const eng::Vec3 push = sell.Child(0).Position() - sell.Position();
    EXPECT_FLOAT_EQ(push.x, 2.5f);
    EXPECT_FLOAT_EQ(push.z, 0.5f);
    const eng::GameObject thief = Named(root, "Thief");
    EXPECT_TRUE(thief.CompareTag("Thief"));
    EXPECT_FLOAT_EQ(thief.Position().x, -4);
    EXPECT_TRUE(Named(thief, "ThiefHand").CompareTag("ThiefHand"));

    // The truck and its road: kids on their side, wanting their cones.
    ASSERT_TRUE(data->truck);
    EXPECT_FLOAT_EQ(data->truck.Position().z, 130);
    std::vector<Kid*> kids = data->EndWithTruck.GetComponentsInChildren<Kid>(true);
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0]->coneCount, 3);
    EXPECT_EQ(kids[1]->coneCount, 6);
    EXPECT_LT(kids[0]->gameObject().Child(1).Position().x, 0);
    EXPECT_GT(kids[1]->gameObject().Child(1).Position().x, 0);
    EXPECT_FLOAT_EQ(kids[1]->gameObject().Position().z, 180);
    EXPECT_TRUE(Named(data->EndWithTruck, "EndTruck").CompareTag("EndTruck"));

    // The character: its look, and a "Target" spot at each target whose parent's child 2
    // carries the animator the empty-stack finish sets.
    EXPECT_EQ(data->face.Parent().Parent().Name(), "FinishStage_Squid");
    ASSERT_TRUE(data->characterAnimator);
    std::vector<eng::GameObject> targets;
    data->EndWithoutTruck.Walk([&](eng::GameObject o) {
        if (o.CompareTag("Target")) targets.push_back(o);
    });
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_FLOAT_EQ(targets[1].Parent().Position().x, 3);
    EXPECT_FLOAT_EQ(targets[1].Parent().Position().z, 158);
    EXPECT_TRUE(targets[0].Parent().Child(2).GetComponent<eng::Animator>());
}

class LiveLevel : public scenario::RunScene {};

// A live copy gives the stack controller as many stands as the bar asks for, bound to the
// bar's path, and the level's block colours.
TEST_F(LiveLevel, SetsUpTheStandsAndTheBlockColours) {
    ASSERT_EQ(snake->pathCones.ChildCount(), 12) << "the rig's own stands";
    levelTemplate = BuildLevel(world, Read());
    Load();
    ASSERT_EQ(snake->pathCones.ChildCount(), 15);
    for (eng::GameObject stand : snake->pathCones.Children()) {
        auto* follower = stand.GetComponent<eng::PathFollower>();
        ASSERT_TRUE(follower);
        EXPECT_EQ(follower->path.Get(), levelData->path.Get());
        EXPECT_FALSE(stand.ActiveSelf()) << "hidden until the bar shows it";
    }
    ASSERT_EQ(snake->blockColors.size(), 3u);
    EXPECT_EQ(snake->blockColors[1]->color, (eng::Color{0, 1, 0, 1}));
}

TEST_F(LiveLevel, ABarWithFewerStandsTakesTheRestAway) {
    std::string text = kLevel;
    text.replace(text.find("\"stands\": 15"), 12, "\"stands\": 9");
    auto r = ReadLevelText(text);
    ASSERT_TRUE(r.Ok());
    levelTemplate = BuildLevel(world, r.level);
    Load();
    EXPECT_EQ(snake->pathCones.ChildCount(), 9);
}

}  // namespace
