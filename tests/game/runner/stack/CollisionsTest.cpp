// What the player's own trigger runs into: loose parts, cash, obstacles, finish slots, drops,
// magnets, the unicorn; the exit rules and the revive.
#include "StackFixture.h"

namespace stack_test {

// Drives the player's trigger against tagged volumes and checks what each contact does to the
// stack, run cash, speed, camera, screens and haptics. The first test moves the player into a part
// and lets frames run; the others call Enter and Exit, or a manager method, directly. The volume's
// tag selects the reaction, and many reactions retag the volume so that a second contact finds
// nothing to do. Outcomes also hang on shared state such as IsPlayerMoving, isTrucking and the
// snake's flags, so tests set these before the contact. Delayed effects are checked by stepping
// time to just before or after they are due.
TEST_F(StackTest, PlayerCollectsALoosePartItRunsIntoEvenBeforeTheRun) {
    GameObject part = MakePart({0, 0, 3}, 2);
    Frames(1);
    EXPECT_TRUE(snake->BodyParts.empty());
    player.SetPosition({0, 0, 2.5f});
    Frames(1);
    ASSERT_EQ(snake->BodyParts.size(), 1u);
    EXPECT_EQ(snake->BodyParts[0], part);
    EXPECT_EQ(part.Tag(), "Untagged");
    // Run cash starts at 1 and the part brings the 2 it was made with.
    EXPECT_EQ(SnakeController::m_cash, 3);
    Frames(5);
    EXPECT_EQ(snake->BodyParts.size(), 1u);  // collected once
}

TEST_F(StackTest, CashAddsTwoAndGoes) {
    GameObject cash = MakeVolume("Cash", "Cash");
    Enter(cash);
    EXPECT_EQ(cash.Tag(), "Untagged");
    // Cash goes from 1 to 3; the label shows the new total while the popup shows only the gain.
    EXPECT_EQ(SnakeController::m_cash, 3);
    EXPECT_EQ(LabelText(), "$3");
    EXPECT_EQ(PopupText(ActivePopups().at(0)), "+$2");
    // The tag is read before this frame because the object no longer exists after it.
    Frames(1);
    EXPECT_FALSE(cash);
}

// An obstacle with two falling pieces, under a holder whose child 2 is a decoration.
struct Obstacle {
    // holder is the parent that carries the animator; self is the tagged volume the player
    // touches.
    GameObject holder, self;
    std::vector<GameObject> pieces;
};

class ObstacleTest : public StackTest {
protected:
    // The creation order matters: self becomes child 0, the rail child 1 and the decoration child
    // 2, which is the child a smashed cube takes with it. Passing 0 pieces gives an obstacle with
    // nothing to break.
    Obstacle MakeObstacle(const std::string& name, int pieces = 2) {
        Obstacle o;
        o.holder = world.CreateObject("Holder");
        o.holder.SetPosition({-500, 0, 0});
        o.holder.AddComponent<eng::Animator>();
        o.self = MakeVolume(name, "Obstacle", o.holder);
        world.CreateObject("Rail", o.holder);
        world.CreateObject("Decoration", o.holder);  // child 2
        for (int i = 0; i < pieces; ++i) {
            GameObject piece = world.CreateObject("Piece", o.self);
            auto* rb = piece.AddComponent<eng::Rigidbody>();
            // Pieces start held in place, so a piece found non-kinematic later must have been
            // released by the contact.
            rb->isKinematic = true;
            rb->useGravity = false;
            o.pieces.push_back(piece);
        }
        return o;
    }
};

TEST_F(ObstacleTest, NothingHappensWhileThePlayerIsNotMoving) {
    Obstacle o = MakeObstacle("Wall");
    Enter(o.self);
    // The tag is kept, so the same obstacle can still act once the player moves.
    EXPECT_EQ(o.self.Tag(), "Obstacle");
    EXPECT_FALSE(ui_levelFail.ActiveSelf());
    EXPECT_EQ(cameraObj.GetComponent<CameraShake>()->shakeMagnitude, 0);
}

TEST_F(ObstacleTest, WithoutShieldTheRunIsLost) {
    Obstacle o = MakeObstacle("Wall");
    GameConstants::IsPlayerMoving = true;
    Enter(o.self);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(player.GetComponent<eng::Collider>()->Enabled());
    EXPECT_FALSE(player.GetComponent<eng::TouchDrag>()->Enabled());
    EXPECT_TRUE(ui_levelFail.ActiveSelf());
    EXPECT_FLOAT_EQ(cameraObj.GetComponent<CameraShake>()->shakeMagnitude, 1.5f);
    // A broken obstacle is gone after about two seconds, so three are enough to show that this one
    // was not broken.
    Seconds(3);
    ASSERT_TRUE(o.self);  // the obstacle stays
    EXPECT_EQ(o.self.Tag(), "Obstacle");
}

TEST_F(ObstacleTest, InTruckModeItKnocksFourPartsAheadAndPushesBack) {
    Grow(6);
    Obstacle o = MakeObstacle("Wall");
    GameConstants::IsPlayerMoving = true;
    GameConstants::isTrucking = true;
    Enter(o.self);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    // Six parts less the four knocked off leave two.
    EXPECT_EQ(snake->BodyParts.size(), 2u);
    // The negative speed drives the player backwards, and the maximum of 0 holds until it returns
    // to 30 about a second later.
    EXPECT_FLOAT_EQ(move->playerSpeed, -10);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 0);
    EXPECT_EQ(o.self.Tag(), "Untagged");
    for (GameObject p : o.pieces) EXPECT_FALSE(p.GetComponent<eng::Rigidbody>()->isKinematic);
    Seconds(1.04f);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 30);
    EXPECT_TRUE(o.self);
    // This brings the total to 2.04 seconds: the obstacle outlives the push-back and goes about a
    // second after it.
    Seconds(1.0f);
    EXPECT_FALSE(o.self);
}

TEST_F(ObstacleTest, UnderAShieldItBreaksEvenInTruckMode) {
    Grow(6);
    Obstacle o = MakeObstacle("Wall");
    Obstacle bare = MakeObstacle("Post", 0);
    GameConstants::IsPlayerMoving = true;
    GameConstants::isTrucking = true;
    snake->isShieldActive = true;
    // 15 differs from the -10 that the truck rule sets, so an unchanged speed proves that the
    // shield was looked at first.
    move->playerSpeed = 15;
    Enter(o.self);
    Enter(bare.self);
    EXPECT_EQ(snake->BodyParts.size(), 6u);  // not the truck rule
    EXPECT_FLOAT_EQ(move->playerSpeed, 15);
    EXPECT_EQ(o.self.Tag(), "Untagged");
    for (GameObject p : o.pieces) EXPECT_FALSE(p.GetComponent<eng::Rigidbody>()->isKinematic);
    Seconds(2.1f);
    EXPECT_FALSE(o.self);
    EXPECT_TRUE(bare.self);  // nothing to break, so it stays
    EXPECT_EQ(bare.self.Tag(), "Untagged");
}

TEST_F(ObstacleTest, UnderAShieldACubeIsSmashedAtOnce) {
    // The name selects the reaction here: with the same tag and shield, "Wall" takes about two
    // seconds to go, while this one is gone after a frame.
    Obstacle o = MakeObstacle("Cube_3");
    // Fetched before the contact, because the smash destroys it and the holder could no longer
    // hand it out.
    GameObject decoration = o.holder.Child(2);
    GameConstants::IsPlayerMoving = true;
    snake->isShieldActive = true;
    Enter(o.self);
    EXPECT_FALSE(o.holder.GetComponent<eng::Animator>()->Enabled());
    Frames(1);
    EXPECT_FALSE(o.self);
    EXPECT_FALSE(decoration);
    EXPECT_TRUE(o.holder);
}

TEST_F(StackTest, FinishSlotsTakeTheTailAndSetTheCameraOnce) {
    std::vector<GameObject> parts = Grow(2);
    GameObject slot = MakeVolume("Slot", "Finish");
    world.CreateObject("Seat0", slot);
    GameObject seat = world.CreateObject("Seat", slot);  // child 1
    seat.SetLocalPosition({0, 1, 0});
    int cash = SnakeController::m_cash;
    Enter(slot);
    EXPECT_EQ(slot.Tag(), "Untagged");
    EXPECT_EQ(snake->xCount, 2);
    EXPECT_FLOAT_EQ(cam->minDistance, 15);
    EXPECT_EQ(cam->generalOffset, (Vec3{0, 18, -15}));
    ASSERT_EQ(snake->BodyParts.size(), 1u);
    // The slot takes the last part of the stack and becomes its parent; the part then travels to
    // the slot's child 1 and is rescaled on the way.
    EXPECT_EQ(parts[1].Parent(), slot);
    // A part handed to a slot leaves the stack without its worth being taken from the run cash.
    EXPECT_EQ(SnakeController::m_cash, cash);
    Seconds(1.02f);
    EXPECT_NEAR(Distance(parts[1].Position(), seat.Position()), 0, 1e-4f);
    EXPECT_EQ(parts[1].LocalScale(), (Vec3{0.08f, 0.4f, 0.1f}));

    // Moves the distance off 15 so that a second camera setup would be noticed.
    cam->minDistance = 2;
    GameObject second = MakeVolume("Slot2", "Finish");
    // Two children are needed because a slot that receives a part seats it at child 1; the third
    // slot has none, which is fine as the stack is empty by then.
    world.CreateObject("A", second);
    world.CreateObject("B", second);
    Enter(second);
    EXPECT_FLOAT_EQ(cam->minDistance, 2);  // the camera is set by the first slot only
    EXPECT_TRUE(snake->BodyParts.empty());
    GameObject third = MakeVolume("Slot3", "Finish");
    Enter(third);  // an empty stack: the slot only retags itself
    EXPECT_EQ(third.Tag(), "Untagged");
}

TEST_F(StackTest, EndLineStopsTheRunAndCompletesTheLevel) {
    GameConstants::IsPlayerMoving = true;
    GameConstants::isTrucking = true;
    snake->magnetCollider->SetEnabled(true);
    Enter(MakeVolume("End", "EndLine"));
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(GameConstants::isTrucking);
    EXPECT_FALSE(snake->magnetCollider->Enabled());
    // Nothing to eat: the level-complete line shows for three seconds after a second's pause,
    // then the reaction popup's place (skipped with no panel) opens the win multiplier.
    EXPECT_FALSE(ui_winMultiplier.ActiveSelf());
    // One second of pause and three of display make four, so the checks at 3.9 and 4.2 seconds
    // close in on that moment from both sides.
    Seconds(3.9f);
    EXPECT_FALSE(ui_winMultiplier.ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(ui_winMultiplier.ActiveSelf());
}

// The end of the truck finale: the run stops, the magnet box goes off, the multiplier shows,
// with the success haptic; the volume is taken once.
TEST_F(StackTest, EndTruckStopsTheFinaleOnceWithASuccessHaptic) {
    GameConstants::IsPlayerMoving = true;
    GameConstants::isTrucking = true;
    snake->magnetCollider->SetEnabled(true);
    GameObject end = MakeVolume("EndTruck", "EndTruck");
    Enter(end);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(GameConstants::isTrucking);
    EXPECT_FALSE(snake->magnetCollider->Enabled());
    EXPECT_TRUE(ui_winMultiplier.ActiveSelf());
    EXPECT_EQ(end.Tag(), "Untagged");
    EXPECT_EQ(Haptic(plat::HapticType::Success), 1);
    // The total rules out any other haptic beside the success one.
    EXPECT_EQ(haptics.Total(), 1);

    // Puts the screen and the moving flag back to their opposite values, so a repeated reaction
    // would change them again.
    ui_winMultiplier.SetActive(false);
    GameConstants::IsPlayerMoving = true;
    Enter(end);  // untagged now: the second contact finds nothing to do
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(ui_winMultiplier.ActiveSelf());
    EXPECT_EQ(haptics.Total(), 1);
}

// Without an offer, the contact leaves just the retag and one medium haptic.
TEST_F(StackTest, TruckVolumeIsTakenOnceAndLeavesTheRunAsItIs) {
    GameConstants::IsPlayerMoving = true;
    GameObject truck = MakeVolume("TruckStart", "Truck");
    Enter(truck);
    EXPECT_EQ(truck.Tag(), "Untagged");
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "no ad ready: no offer, the run goes on";
    EXPECT_EQ(Haptic(plat::HapticType::MediumImpact), 1);
    EXPECT_EQ(haptics.Total(), 1);
}

// A kid of the finale takes a part only from a moving player; the volume is marked so it is
// not taken twice, and leaving it ends the hand-over.
TEST_F(StackTest, CharTakesAPartOnlyWhileMovingAndLeavingItEndsTheHandOver) {
    struct Case { bool moving; const char* tagAfter; bool inTrigger; };
    for (Case c : {Case{false, "Char", false}, Case{true, "CharLeft", true}}) {
        SCOPED_TRACE(c.moving ? "moving" : "standing");
        GameConstants::IsPlayerMoving = c.moving;
        // The snake is shared by both cases, so the flag is cleared before each one.
        snake->inTrigger = false;
        GameObject kid = MakeVolume("Kid", "Char");
        Enter(kid);
        EXPECT_EQ(kid.Tag(), c.tagAfter);
        EXPECT_EQ(snake->inTrigger, c.inTrigger);
        Enter(kid);  // a second contact with a marked kid does nothing more
        EXPECT_EQ(kid.Tag(), c.tagAfter);
        Exit(kid);
        EXPECT_FALSE(snake->inTrigger);
    }
    // Set by hand, since a kid that was never marked has not started a hand-over; leaving it must
    // not clear the flag.
    snake->inTrigger = true;
    Exit(MakeVolume("Other", "Char"));  // only a marked kid ends it
    EXPECT_TRUE(snake->inTrigger);
}

TEST_F(StackTest, DropStartsOneJumpAndLeavingItEndsTheJumpSoon) {
    GameObject drop = MakeVolume("Drop", "Drop");
    Enter(drop);
    EXPECT_TRUE(move->jump);
    EXPECT_TRUE(snake->gateCrossed);
    EXPECT_EQ(Haptic(plat::HapticType::RigidImpact), 1);
    // gateCrossed is still set from the first ramp, and the haptic count staying at 1 shows that
    // no second jump began.
    Enter(MakeVolume("Drop2", "Drop"));  // a second ramp before leaving the first does nothing
    EXPECT_EQ(Haptic(plat::HapticType::RigidImpact), 1);

    // An odd scale makes the reset to one on leaving visible.
    player.SetLocalScale({2, 2, 2});
    Exit(drop);
    EXPECT_EQ(player.LocalScale(), Vec3::One());
    EXPECT_FALSE(snake->gateCrossed);
    // The jump outlasts the exit for a short while: it is still on after 0.1 seconds and off by
    // 0.22.
    Seconds(0.1f);
    EXPECT_TRUE(move->jump);
    Seconds(0.12f);
    EXPECT_FALSE(move->jump);
}

TEST_F(StackTest, LeavingAGatePutsTheCameraTargetBackAtHandHeight) {
    camTarget.SetPosition({1, 3, 2});
    snake->gateCrossed = true;
    Exit(MakeVolume("Gate", "CreamGate"));
    // Only the height changes; x and z keep the values the target had.
    EXPECT_EQ(camTarget.Position(), (Vec3{1, 0.45f, 2}));
    EXPECT_FALSE(snake->gateCrossed);
}

TEST_F(StackTest, AfterTheFinishLineMagnetsAndDropsAreIgnored) {
    snake->finishlineCrossed = true;
    GameObject magnet = MakeVolume("Magnet", "Magnet");
    Enter(magnet);
    Enter(MakeVolume("Drop", "Drop"));
    // A magnet that is still active was not picked up.
    EXPECT_TRUE(magnet.ActiveSelf());
    EXPECT_FALSE(snake->isMagnetic);
    EXPECT_FALSE(move->jump);
}

TEST_F(StackTest, UnicornButtonSetsHitAndTheUnicornScattersFourBonusParts) {
    GameObject button = MakeVolume("Button", "Unicorn_Button");
    auto* anim = button.AddComponent<eng::Animator>();
    Enter(button);
    EXPECT_TRUE(anim->GetBool("Hit"));

    GameObject shape = MakePart({}, 1, "Untagged", eng::kTemplateScene);
    snake->changeTemplates = {shape};
    gm->UnicornHit({0, 3, 100});
    // The count is asserted, not just expected, because the loop below indexes four entries.
    ASSERT_EQ(snake->tempDonuts.size(), 4u);
    // Offsets from the hit point, in the order the parts are made: the first lands at (-1, 2.5,
    // 99).
    const Vec3 offsets[] = {{-1, -0.5f, -1}, {1.5f, 1, 2}, {-2.5f, 0, 1.5f}, {0, 0.5f, 5}};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject bonus = snake->tempDonuts[i];
        EXPECT_EQ(bonus.Tag(), "Coin");
        EXPECT_EQ(bonus.Position(), (Vec3{0, 3, 100} + offsets[i]));
    }
    // Within about a second all four come down to height 0, whatever height they started from.
    Seconds(1.02f);
    for (GameObject bonus : snake->tempDonuts) EXPECT_FLOAT_EQ(bonus.Position().y, 0);
}

TEST_F(StackTest, ReviveMovesOnTurnsControlsBackOnAndRestartsTheRun) {
    gm->donutTop = MakePart({}, 1, "Untagged", eng::kTemplateScene);
    GameConstants::LevelStarted = true;  // a revive comes after the run started
    // Puts the player in the state a lost run leaves, with collider and drag both off.
    player.GetComponent<eng::Collider>()->SetEnabled(false);
    player.GetComponent<eng::TouchDrag>()->SetEnabled(false);
    player.SetPosition({0, 0, 10});
    gm->ReviveLevel();
    EXPECT_TRUE(player.GetComponent<eng::TouchDrag>()->Enabled());
    // The player moves on by 4, from 10 to 14.
    EXPECT_FLOAT_EQ(player.Position().z, 14);
    EXPECT_EQ(player.ChildCount(), 2);  // a fresh starting part
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    // The run restarts one second after the revive, checked just before at 0.98 and just after at
    // 1.04. The drag control is back at once, while the collider is checked only after the
    // restart.
    Seconds(0.98f);
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    Seconds(0.06f);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(player.GetComponent<eng::Collider>()->Enabled());
}

}  // namespace stack_test
