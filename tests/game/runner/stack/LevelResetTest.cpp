// The stack's reset for a freshly loaded level template, and the starting part.
#include "StackFixture.h"

namespace stack_test {

// Builds a small level template from bare objects, dirties the run state that a previous level
// could leave behind, and hands the template to InitializeLevel. The checks come in two stages.
// Flags, labels and references are read straight after the call, while objects marked for
// destruction still exist. One frame later the old objects must be gone and the starting part must
// sit in BodyParts.
class LevelResetTest : public StackTest {
protected:
    GameObject level, floor, stage, face, faceChild, finishCam, blockLayout, truck;
    LevelData* data = nullptr;

    void BuildLevel() {
        level = world.CreateObject("Level");
        data = level.AddComponent<LevelData>();
        floor = world.CreateObject("Floor", level);
        // Centred at z 100 with a length of 200, the floor runs from z 0 to 200. The
        // maxFloorLength check below expects 200 plus a margin of 5.
        floor.SetPosition({0, -1, 100});
        auto* box = floor.AddComponent<eng::BoxCollider>();
        box->SetSize({10, 1, 200});
        data->floorCollider = box;
        // The finish stage: grandparent of the face; child 2 the finish camera target, child 3's
        // child 0 the block layout.
        stage = world.CreateObject("Stage", level);
        GameObject character = world.CreateObject("Character", stage);
        face = world.CreateObject("Face", character);
        face.AddComponent<eng::SkinnedMeshRenderer>();
        faceChild = world.CreateObject("FaceChild", face);
        // Child indices follow creation order, so this filler holds index 1. Without it the finish
        // camera and the blocks would each slide down one place and the reset would pick the wrong
        // objects.
        world.CreateObject("Other", stage);
        finishCam = world.CreateObject("FinishCam", stage);
        GameObject blocks = world.CreateObject("Blocks", stage);
        blockLayout = world.CreateObject("Layout", blocks);
        world.CreateObject("OldBlock", blockLayout);
        data->face = face;
        truck = world.CreateObject("Truck", level);
        // Body takes index 0 so that the count text is child 1, the object the reset has to hide.
        world.CreateObject("Body", truck);
        world.CreateObject("Count", truck).AddComponent<eng::Text3D>();
        data->truck = truck;
        data->allItems = {MakePart({0, 0, 40}), MakePart({1, 0, 60})};
    }
};

TEST_F(LevelResetTest, ResetsTheRunAndPlacesTheStartingPartThatThePlayerCollects) {
    BuildLevel();
    GameObject donutTop = MakePart({}, 1, "Untagged", eng::kTemplateScene);
    gm->donutTop = donutTop;
    GameObject leftover = world.CreateObject("Truck (Clone)", player);  // child 1
    GameObject oldPart = world.CreateObject("OldPart", holder);
    GameObject spawned = world.CreateObject("Spawned");
    snake->tempDonuts = {spawned};
    // Each starting value differs from the one expected after the reset (cash 40 against 1, gap 9
    // against 2.5), so a field the reset skipped would show up.
    SnakeController::m_cash = 40;
    SnakeController::donutGap = 9;
    snake->isMagnetic = snake->isShieldActive = snake->finishlineCrossed = true;
    snake->xCount = 3;
    GameConstants::IsPlayerMoving = true;
    magnetIcon.SetActive(true);
    tutorial.SetActive(true);
    hand.SetActive(false);

    snake->InitializeLevel(data);

    EXPECT_EQ(snake->currentLevelData.Get(), data);
    EXPECT_EQ(LabelText(), "$1");
    EXPECT_EQ(snake->xCount, 1);
    EXPECT_FLOAT_EQ(snake->maxFloorLength, 200 + 5);
    EXPECT_FALSE(truck.Child(1).ActiveSelf());
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(snake->isMagnetic || snake->isShieldActive || snake->finishlineCrossed);
    EXPECT_FLOAT_EQ(SnakeController::donutGap, 2.5f);
    EXPECT_EQ(snake->m_Face, face);
    EXPECT_FALSE(finishCam.ActiveSelf());
    EXPECT_FALSE(faceChild.ActiveSelf());
    EXPECT_EQ(snake->camTarget, finishCam);
    EXPECT_EQ(snake->blockLayout, blockLayout);
    EXPECT_EQ(snake->donuts.size(), 2u);
    EXPECT_FALSE(magnetIcon.ActiveSelf());
    EXPECT_EQ(snake->magnetCollider->Center(), (Vec3{0, 0, 6}));
    EXPECT_FALSE(snake->magnetCollider->Enabled());
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_FLOAT_EQ(cam->minDistance, 6);
    EXPECT_FALSE(cam->endView);
    EXPECT_TRUE(snake->tempDonuts.empty());
    EXPECT_TRUE(GameConstants::LevelLoaded);
    ASSERT_EQ(player.ChildCount(), 3);  // camera target, the leftover (until the flush), the start part
    GameObject start = player.Child(2);
    EXPECT_EQ(start.Tag(), "Coin");

    Frames(1);
    EXPECT_FALSE(leftover);
    EXPECT_FALSE(oldPart);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(blockLayout.ChildCount(), 0);
    EXPECT_TRUE(camTarget);
    // The starting part is collected by the player's own trigger like any loose part.
    ASSERT_EQ(snake->BodyParts.size(), 1u);
    EXPECT_EQ(snake->BodyParts[0], start);
    EXPECT_EQ(start.Tag(), "Untagged");
    // The reset puts cash at 1 and the starting part, copied from a template priced 1, adds 1 when
    // it is collected.
    EXPECT_EQ(SnakeController::m_cash, 2);
}

}  // namespace stack_test
