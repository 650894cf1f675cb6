// The whole test track as the simulator shows it, and the scene structure the run relies on.
#include "tests/game/scenario/RunScene.h"

#include "content/prefabs/GatePrefabs.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/UnicornPrefab.h"
#include "content/track/RunnerTestScene.h"
#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/runner/TriggerScript.h"
#include "game/runner/UnicornScript.h"

namespace scenario {
namespace {

// Plays the full test scene to its end line, and checks the child positions, names and tags that
// code reaches into. The scene builder supplies its own player, manager and level, so this fixture
// holds just a world and a haptics recorder instead of extending RunScene. Process-wide state is
// reset before and after each test, which keeps one run's static values out of the next. The first
// test steps frames with no steering after the opening nudge, while the second steps none and
// reads what the builders made.
class RunnerScene : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the address handed over belongs to a
    // live recorder although it is declared further down.
    RunnerScene() {
        ResetShared();
        plat::Services::SetHaptics(&haptics);
    }
    // This body runs before the members are destroyed, so the service lets go of the recorder
    // while it still exists.
    ~RunnerScene() override {
        ResetShared();
        plat::Services::SetHaptics(nullptr);
    }
    // Declared before the recorder and so destroyed after it; the service pointer is already null
    // by then.
    eng::World world;
    RecordingHaptics haptics;
};

TEST_F(RunnerScene, TheTestTrackRunsFromTheFirstMoveToTheEndLine) {
    content::RunnerScene scene = content::BuildRunnerTestScene(world);
    SnakeController* snake = scene.player.snake;
    // The starting part joins during this first frame, so the stack cannot be checked earlier.
    world.Frame(kStep);
    ASSERT_EQ(snake->BodyParts.size(), 1u) << "the starting part is in the hand";
    scene.player.player.SetPosition({0.2f, 0, 0});  // the first sideways move starts the run
    int most = 0;
    // The cap of 1500 frames is 30 seconds of play, so a run that never reaches the end line still
    // ends the loop.
    for (int i = 0; i < 1500 && !scene.manager.gm->ui_winMultiplier.ActiveSelf(); ++i) {
        world.Frame(kStep);
        // The peak is kept because the stack can be smaller at the end than it was on the way.
        most = std::max(most, static_cast<int>(snake->BodyParts.size()));
    }
    // The loop also ends at its cap, so reaching the line has to be checked separately.
    EXPECT_TRUE(scene.manager.gm->ui_winMultiplier.ActiveSelf()) << "reached the end line";
    EXPECT_FALSE(scene.manager.gm->ui_levelFail.ActiveSelf());
    // The starting part and the level's seven items make 8; bonus parts can only raise the peak.
    EXPECT_GE(most, 8) << "loose cones, side cones (magnet), the moving cone and bonus parts";
    EXPECT_EQ(snake->xCount, 2) << "the finish slots were met";
    // Part 0 is read next, which needs a stack that is not empty.
    ASSERT_FALSE(snake->BodyParts.empty());
    SnakeBody* first = snake->BodyParts[0].GetComponent<SnakeBody>();
    EXPECT_EQ(first->type, IceCreamType::Popsicle);
    EXPECT_TRUE(first->donutLayer.hasCream);
    EXPECT_TRUE(first->donutLayer.isFreeze);
    EXPECT_GT(SnakeController::m_cash, 10);
}

TEST_F(RunnerScene, PrefabsCarryTheStructureTheRunReachesByIndexNameAndTag) {
    content::RunnerScene scene = content::BuildRunnerTestScene(world);
    eng::GameObject player = scene.player.player;
    SnakeController* snake = scene.player.snake;

    EXPECT_EQ(player.Child(0).Name(), "CameraTarget");
    // The canvas is found by going up two levels from the cash text, so another layer between them
    // would break this lookup.
    eng::GameObject canvas = snake->m_cashText.gameObject().Parent().Parent();
    ASSERT_TRUE(canvas.GetComponent<eng::Canvas>());
    EXPECT_FALSE(canvas.GetComponent<eng::Canvas>()->IsScreenSpace());
    EXPECT_EQ(canvas.Child(0).Name(), "PopupAnchor");
    // The countdown shows as a shrinking fill on child 0 of each icon, so that child needs an
    // Image with a radial fill.
    for (eng::GameObject icon : {snake->MagnetImg, snake->ShieldImg})
        EXPECT_EQ(icon.Child(0).GetComponent<eng::Image>()->fillMethod, eng::Image::FillMethod::Radial360);
    EXPECT_TRUE(snake->handBack.GetComponent<eng::TrailRenderer>());
    EXPECT_TRUE(snake->handBack.GetComponent<eng::MeshRenderer>());
    EXPECT_GE(scene.manager.gm->donutMaterials.size(), 12u);
    EXPECT_EQ(ObjectPool::SharedInstance->pooledObjects.size(), 10u);

    eng::GameObject packed = content::BuildPackedConePart(world);
    EXPECT_TRUE(packed.GetComponent<SnakeBody>()->is_packed);
    EXPECT_EQ(packed.Child(content::kBoxChild).Name(), "Box");
    EXPECT_TRUE(packed.Child(content::kBoxChild).GetComponent<eng::Animator>());
    eng::GameObject cone = content::BuildConePart(world);
    EXPECT_TRUE(cone.NameContains("Cone"));
    // Position and name must agree: child 0 is "ScoopPlace0", child 1 "ScoopPlace1", child 2
    // "ScoopPlace2".
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cone.Child(0).Child(i).Name(), "ScoopPlace" + std::to_string(i));
    EXPECT_EQ(cone.GetComponent<SnakeBody>()->m_popStick.ChildCount(), content::kPopsicleLayers);
    EXPECT_EQ(cone.GetComponent<SnakeBody>()->m_scoops.ChildCount(), content::kScoopSlots);
    EXPECT_EQ(cone.Scene(), eng::kTemplateScene) << "item builders make templates";

    for (eng::GameObject gate : {content::BuildJuiceGate(world, 0), content::BuildToppingGate(world, 3),
                                 content::BuildFreezeGate(world), content::BuildFanGate(world)}) {
        // A tag passes if "Gate" appears anywhere in it, so the different gates can keep different
        // tags.
        EXPECT_NE(gate.Tag().find("Gate"), std::string::npos) << gate.Name();
        EXPECT_TRUE(gate.GetComponent<TriggerScript>()) << gate.Name();
    }
    eng::GameObject unicorn = content::BuildUnicorn(world);
    EXPECT_TRUE(unicorn.GetComponent<eng::Animator>() && unicorn.GetComponent<UnicornScript>());

    LevelData* level = scene.levelData;
    // The stage has no handle of its own here and is reached from the face, two levels up; the
    // child indices below count from it.
    eng::GameObject stage = level->face.Parent().Parent();
    EXPECT_EQ(stage.Child(2).Name(), "FinishCameraTarget");
    EXPECT_EQ(stage.Child(3).Child(0).Name(), "LayoutGroup");
    EXPECT_EQ(level->mouth.Name(), "TestCube");
    EXPECT_TRUE(level->floorCollider);
    // The level is already loaded into this player, so its controller must point at this level's
    // own camera target.
    EXPECT_EQ(snake->camTarget, stage.Child(2));
    EXPECT_FALSE(stage.Child(2).ActiveSelf()) << "hidden at level start";
    EXPECT_FALSE(level->face.Child(0).ActiveSelf());
    EXPECT_EQ(level->allItems.size(), 7u) << "three cones, three side cones and the moving cone";
}

}  // namespace
}  // namespace scenario
