// The bot and the run watch on small tracks built from the real prefabs: the bot plays
// through the input state only, as in the simulator, at 60 frames a second.
#include <gtest/gtest.h>

#include "content/track/ProcessState.h"

#include <cmath>
#include <optional>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "apps/glazumo-sim/RunWatch.h"
#include "apps/glazumo-sim/SimBot.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "apps/glazumo-sim/TrackScan.h"
#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/prefabs/FinishStagePrefab.h"
#include "content/prefabs/FinishStationPrefabs.h"
#include "content/prefabs/SellPrefabs.h"
#include "content/prefabs/ThiefPrefabs.h"
#include "content/prefabs/TruckPrefabs.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/GatePrefabs.h"
#include "content/prefabs/HazardPrefabs.h"
#include "content/prefabs/PickupPrefabs.h"
#include "content/prefabs/UnicornPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/TestTrack.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEndLineZ = 70;

void ResetShared() { content::ResetProcessState(); }

class BotRun : public ::testing::Test {
protected:
    eng::World world;
    content::PlayerRig rig;
    eng::GameObject levelTemplate;
    std::optional<glz::SimBot> bot;
    std::optional<glz::RunWatch> watch;

    BotRun() {
        ResetShared();
        content::BuildSoundManager(world, content::SharedGameClips());
        eng::GameObject camera = content::BuildCameraRig(world);
        rig = content::BuildPlayer(world);
        if (auto* follow = camera.GetComponent<FollowCamera>()) follow->targets = {rig.player.Child(0), rig.player.Child(0)};
        content::BuildGameManager(world, rig, content::SharedGameClips());
        levelTemplate = content::BuildBareLevelTemplate(world, 100, 90);
        Track().EndLine(kEndLineZ);
    }
    ~BotRun() override { ResetShared(); }

    content::TrackBuilder Track() { return content::TrackBuilder(world, levelTemplate); }

    // Loads the level and hands the finger to the bot.
    void Start() {
        content::LoadLevel(world, levelTemplate, *rig.snake);
        rig.movement->playerSpeed = 15;
        glz::BotSettings settings;
        settings.trainLength = glz::StackTrainLength(rig.player);
        bot.emplace(rig.player, settings);
        world.AddFrameStartHook([this] { bot->Drive(world); });
        watch.emplace(world, rig.player);
    }

    // Lets the bot play until the run ends or the time is up.
    glz::RunEnd Play(float seconds = 15) {
        Start();
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && watch->End() == glz::RunEnd::Running; ++i) {
            world.Frame(kFrame);
            watch->Sample(world);
        }
        return watch->End();
    }
};

TEST_F(BotRun, FirstDragStartsTheRunAndThePlayerKeepsToTheMiddle) {
    Start();
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    EXPECT_TRUE(GameConstants::LevelStarted);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_GT(rig.player.Position().z, 0.5f);
    // With nothing on the track but the nudge behind it, it stays near the middle.
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    EXPECT_LT(std::abs(rig.player.Position().x), 1.0f);
}

// Walls on the line the player starts on, one on each side further on: the bot weaves
// between them, and its parts, which trail along its path, get through too.
TEST_F(BotRun, SteersAroundWallsAndKeepsItsParts) {
    auto t = Track();
    for (float z : {8.0f, 10.0f}) t.Cone({0, 0, z});
    t.Obstacle({0, 0, 25});
    t.Obstacle({-3, 0, 40});
    t.Obstacle({3, 0, 55});
    ASSERT_EQ(Play(), glz::RunEnd::EndLine) << watch->EndText();
    EXPECT_EQ(watch->Now().stack, 3);
    EXPECT_EQ(watch->Lost(), 0);
}

TEST_F(BotRun, FetchesPartsAndCashOffToEitherSide) {
    auto t = Track();
    for (float z : {15.0f, 17.0f, 19.0f}) t.Cone({-3.5f, 0, z});
    t.Cash({3.5f, 0, 45});
    ASSERT_EQ(Play(), glz::RunEnd::EndLine) << watch->EndText();
    EXPECT_EQ(watch->Collected(), 4);  // the starting cone and the three
    for (const glz::TrackThing& thing : glz::ScanTrack(world))
        EXPECT_NE(thing.kind, glz::ThingKind::Cash) << "the cash was left on the track";
}

// A drop on the straight line between parts: the bot goes round it with the whole stack and
// comes back for the parts beyond.
TEST_F(BotRun, GoesRoundADropAndBackForThePartsBeyond) {
    auto t = Track();
    for (float z : {8.0f, 10.0f}) t.Cone({0, 0, z});
    t.Drop({0, 0, 30});
    for (float z : {50.0f, 52.0f}) t.Cone({0, 0, z});
    ASSERT_EQ(Play(), glz::RunEnd::EndLine) << watch->EndText();
    EXPECT_EQ(watch->Lost(), 0);
    EXPECT_EQ(watch->Now().stack, 5);
}

// A wall across the whole track leaves no way round: the run fails there, and the watch
// names the wall.
TEST_F(BotRun, AWallAcrossTheTrackEndsTheRunAndIsNamed) {
    auto t = Track();
    for (float x : {-4.0f, 0.0f, 4.0f}) t.Obstacle({x, 0, 30});
    EXPECT_EQ(Play(), glz::RunEnd::Failed);
    EXPECT_NE(watch->EndText().find("hit an obstacle (Wall at x"), std::string::npos) << watch->EndText();
    EXPECT_LT(watch->Now().at.z, 30);
}

// A drop across the whole track takes the parts that cross it; finish slots take one each.
// Every part that came into the stack is accounted for once.
TEST_F(BotRun, WatchTellsLostPartsFromPartsHandedOver) {
    auto t = Track();
    for (int i = 0; i < 4; ++i) t.Cone({0, 0, 8 + 1.5f * static_cast<float>(i)});
    t.Drop({0, 0, 25}, 12);
    for (int i = 0; i < 4; ++i) t.Cone({0, 0, 35 + 1.5f * static_cast<float>(i)});
    for (float z : {55.0f, 57.0f}) t.FinishSlot({0, 0, z});
    ASSERT_EQ(Play(), glz::RunEnd::EndLine) << watch->EndText();
    EXPECT_GT(watch->Lost(), 0);
    EXPECT_EQ(watch->HandedOver(), 2);
    EXPECT_EQ(watch->Collected(), watch->Lost() + watch->HandedOver() + watch->Now().stack);
}

// A better shape replaces every part in its place: the watch counts no part won or lost,
// while a part knocked off in the same frame still counts as lost.
TEST_F(BotRun, WatchCountsABetterShapeAsNeitherWonNorLost) {
    auto t = Track();
    for (int i = 0; i < 4; ++i) t.Cone({0, 0, 0.2f + 0.01f * static_cast<float>(i)});
    Start();
    auto frame = [&] {
        world.Frame(kFrame);
        watch->Sample(world);
    };
    for (int i = 0; i < 10 && watch->Now().stack < 5; ++i) frame();
    ASSERT_EQ(watch->Now().stack, 5);
    const long checks = watch->StackChecks();
    ASSERT_EQ(watch->Collected(), 5);
    rig.snake->GetBetterShape(0);
    frame();
    EXPECT_EQ(watch->Collected(), 5);
    EXPECT_EQ(watch->Lost(), 0);
    rig.snake->GetBetterShape(1);
    rig.snake->RemoveBodyPart(2, true, false);
    frame();
    EXPECT_EQ(watch->Now().stack, 4);
    EXPECT_EQ(watch->Collected(), 5);
    EXPECT_EQ(watch->Lost(), 1);
    EXPECT_EQ(watch->StackChecks(), checks + 2);
}

// A thief in the middle of the lane: the bot takes its stack round it, and nothing is stolen.
TEST_F(BotRun, TakesTheStackRoundAThief) {
    auto t = Track();
    for (float z : {8.0f, 10.0f, 12.0f}) t.Cone({0, 0, z});
    content::BuildThief(world, levelTemplate, {0, 0, 45});
    ASSERT_EQ(Play(), glz::RunEnd::EndLine) << watch->EndText();
    EXPECT_EQ(watch->Stolen(), 0);
    EXPECT_EQ(watch->Now().stack, 4);
}

// The scan finds each active thing with a track tag once, wherever it hangs in the scene, and
// only the kinds asked for.
TEST(TrackScan, FindsEveryActiveTrackThingOfTheKindsAsked) {
    eng::World world;
    eng::GameObject holder = world.CreateObject("Holder");
    std::vector<eng::GameObject> expected;
    for (std::string_view tag : glz::TrackTags()) {
        ASSERT_TRUE(glz::KindOfTag(tag)) << tag;
        eng::GameObject o = world.CreateObject(std::string(tag) + "Thing", expected.size() % 2 ? holder : eng::GameObject{});
        o.SetTag(std::string(tag));
        expected.push_back(o);
    }
    world.CreateObject("Plain").SetTag("Untagged");
    world.CreateObject("Player").SetTag("Player");
    eng::GameObject off = world.CreateObject("Hidden");
    off.SetTag("Coin");
    off.SetActive(false);

    std::vector<eng::GameObject> found;
    for (const glz::TrackThing& t : glz::ScanTrack(world)) {
        EXPECT_EQ(t.kind, *glz::KindOfTag(t.object.Tag())) << t.object.Name();
        found.push_back(t.object);
    }
    auto byId = [](eng::GameObject a, eng::GameObject b) { return a.Id().index < b.Id().index; };
    std::sort(found.begin(), found.end(), byId);
    std::sort(expected.begin(), expected.end(), byId);
    EXPECT_EQ(found, expected);

    std::vector<glz::TrackThing> hazards = glz::ScanTrack(world, {glz::ThingKind::Obstacle, glz::ThingKind::Drop});
    ASSERT_EQ(hazards.size(), 2u);
    for (const glz::TrackThing& t : hazards)
        EXPECT_TRUE(t.kind == glz::ThingKind::Obstacle || t.kind == glz::ThingKind::Drop);
}

// Every tag that the game's track prefabs carry and that means something to a player is one
// the scan looks up: a new gate or pickup cannot be invisible to the bot.
TEST(TrackScan, KnowsEveryTagOfTheTracksPrefabs) {
    eng::World world;
    eng::GameObject track = world.CreateObject("Track");  // built live, under the track
    content::BuildJuiceGate(world, 0, track);
    for (int child = 3; child <= 8; ++child) content::BuildToppingGate(world, child, track);
    content::BuildFreezeGate(world, track);
    content::BuildFanGate(world, track);
    content::BuildPackGate(world, track);
    content::BuildObstacle(world, track);
    content::BuildSolidObstacle(world, track);
    content::BuildCubeObstacle(world, track);
    content::BuildDrop(world, 4.0f, track);
    content::BuildMagnetPickup(world, track);
    content::BuildMovingMagnetPickup(world, track);
    content::BuildMovingCone(world, track);
    content::BuildCash(world, track);
    content::BuildFinishSlot(world, track);
    content::BuildEndLine(world, track);
    content::BuildUnicorn(world, track);
    content::BuildFinishStage(world, track);
    content::BuildFinishStation(world, track, {});
    content::BuildSellPoint(world, track, {3, 0, 0});
    content::BuildThief(world, track, {-4, 0, 0});
    content::BuildTruck(world, track, {});
    const auto& known = glz::TrackTags();
    int tagged = 0;
    for (eng::GameObject root : world.AllRoots())
        root.Walk([&](eng::GameObject o) {
            if (!glz::KindOfTag(o.Tag())) return;
            ++tagged;
            EXPECT_NE(std::find(known.begin(), known.end(), o.Tag()), known.end()) << o.Name() << ": " << o.Tag();
        }, true);
    EXPECT_GT(tagged, 15);
}

TEST(TrackScan, TagsMeanWhatTheyMeanToAPlayer) {
    struct Case {
        const char* tag;
        std::optional<glz::ThingKind> kind;
    };
    const Case cases[] = {
        {"Coin", glz::ThingKind::Part},          {"Cash", glz::ThingKind::Cash},
        {"JuiceGate", glz::ThingKind::GoodGate}, {"ToppingGate", glz::ThingKind::GoodGate},
        {"FanGate", glz::ThingKind::BadGate},    {"FreezeGate", glz::ThingKind::PlainGate},
        {"Pack", glz::ThingKind::PlainGate},     {"Obstacle", glz::ThingKind::Obstacle},
        {"Drop", glz::ThingKind::Drop},          {"EndLine", glz::ThingKind::EndLine},
        {"Sell", glz::ThingKind::Sell},          {"Thief", glz::ThingKind::Thief},
        {"Truck", glz::ThingKind::Truck},        {"Char", std::nullopt},
        {"Untagged", std::nullopt},              {"Player", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(glz::KindOfTag(c.tag), c.kind) << c.tag;
}

}  // namespace
