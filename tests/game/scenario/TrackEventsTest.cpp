// Drop ramps and the jump, finish slots, the end line and the unicorn on a running stack.
#include "tests/game/scenario/RunScene.h"

#include <algorithm>

#include "content/prefabs/UnicornPrefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"

namespace scenario {
namespace {

// Each test lays pieces on the track, lets LoadAndStart build and start the level, then advances
// it with RunUntil, RunUntilZ or RunFor. Checks read the live snake, cash, camera and panels
// between those steps. Starting stack and track pieces are placed before LoadAndStart, while level
// objects are looked up after it. Waits sit inside ASSERT_TRUE, so a run that never gets there
// ends the test before later checks read a half-played state.
class TrackEvents : public RunScene {};

TEST_F(TrackEvents, DropMakesThePlayerJumpOverItWhileThePartsFallIn) {
    PlaceStartingStack(2);
    Track().Drop({0, 0, 12});
    LoadAndStart();
    const int cashBefore = SnakeController::m_cash;
    float highest = 0;
    // The predicate doubles as a probe: it records the height before testing z, so the peak of the
    // whole jump is caught even though the player is back on the ground by z 25.
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, rig.player.Position().y);
        return rig.player.Position().z > 25;
    }));
    EXPECT_GE(highest, 4.0f);
    EXPECT_LT(highest, 4.6f) << "the rise stops at the first step at or above 4";
    EXPECT_FALSE(movement->jump);
    EXPECT_FALSE(snake->gateCrossed);
    EXPECT_LE(rig.player.Position().y, 0.0f) << "back down";
    EXPECT_EQ(StackSize(), 0) << "every part that passes over the hole drops";
    // The stack holds one part more than PlaceStartingStack adds, so 2 placed makes 3 parts, and
    // losing each one costs 1 cash.
    EXPECT_EQ(SnakeController::m_cash, cashBefore - 3);
    EXPECT_GE(haptics.Count(plat::HapticType::RigidImpact), 4);
}

TEST_F(TrackEvents, UnderAShieldThePartsCrossTheDrop) {
    PlaceStartingStack(2);
    Track().Drop({0, 0, 12});
    LoadAndStart();
    snake->StartShieldRoutine();
    ASSERT_TRUE(RunUntilZ(25));
    // All 3 parts remain, the 2 placed and the one the player begins with; without a shield the
    // same track leaves 0.
    EXPECT_EQ(StackSize(), 3);
}

TEST_F(TrackEvents, FinishSlotsEachTakeTheTailPartAndTheFirstMovesTheCamera) {
    PlaceStartingStack(3);
    auto track = Track();
    // The slots stand at z 20, 23 and 26.
    for (int i = 0; i < 3; ++i) track.FinishSlot({0, 0, 20.0f + 3.0f * static_cast<float>(i)});
    LoadAndStart();
    ASSERT_EQ(StackSize(), 4);
    // This copy is taken before the run because the snake's own list shrinks as the slots take
    // parts, and the checks below need the original order.
    std::vector<eng::GameObject> parts = snake->BodyParts;
    const int cash = SnakeController::m_cash;
    ASSERT_TRUE(RunUntilZ(20));
    // Reaching z 20 only brings the player to the first slot; the extra time covers the slots at
    // 23 and 26 and lets the parts settle into place.
    RunFor(1.2f);

    std::vector<eng::GameObject> slots = AllInLevel("FinishSlot");
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(StackSize(), 1);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject slot = slots[static_cast<std::size_t>(i)];
        // Slot 0 gets parts[3], slot 1 parts[2] and slot 2 parts[1], which leaves parts[0] as the
        // one still in the stack.
        eng::GameObject part = parts[static_cast<std::size_t>(3 - i)];  // tail first
        EXPECT_EQ(slot.Tag(), "Untagged");
        EXPECT_EQ(part.Parent(), slot) << i;
        EXPECT_NEAR(eng::Distance(part.Position(), slot.Child(1).Position()), 0, 1e-3) << i;
        EXPECT_NEAR(part.LocalScale().y, 0.4f, 1e-3);
    }
    EXPECT_EQ(SnakeController::m_cash, cash) << "handed-over parts keep their cash";
    EXPECT_EQ(snake->xCount, 2);
    EXPECT_FLOAT_EQ(Follow()->minDistance, 15);
    EXPECT_FLOAT_EQ(Follow()->generalOffset.y, 18);
    EXPECT_FLOAT_EQ(Follow()->generalOffset.z, -15);
}

TEST_F(TrackEvents, EndLineStopsTheRunAndOpensTheWinMultiplier) {
    Track().EndLine(15);
    LoadAndStart();
    snake->StartMagnetRoutine();
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 3));
    EXPECT_FALSE(MagnetBox()->Enabled());
    // Sampled after the moving flag drops, so an unchanged z half a second later shows that the
    // player has really halted.
    const float z = rig.player.Position().z;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(rig.player.Position().z, z);
    // The character eats the stack and the reaction popup asks for a dance; skipping it
    // opens the multiplier.
    ASSERT_TRUE(RunUntil([&] { return gm->ui_reactPanel.ActiveSelf(); }, 6));
    eng::GameObject skip;
    gm->ui_reactPanel.Walk([&](eng::GameObject o) {
        if (!skip && o.Name() == "SkipButton") skip = o;
    });
    // The component is tested first so that Press is not called through a null pointer.
    ASSERT_TRUE(skip.GetComponent<eng::Button>() && skip.GetComponent<eng::Button>()->Press());
    EXPECT_TRUE(gm->ui_winMultiplier.ActiveSelf());
}

TEST_F(TrackEvents, UnicornButtonBurstsTheUnicornIntoFourBonusParts) {
    Track().Unicorn({0, 0, 12});
    LoadAndStart();
    eng::GameObject button = InLevel("Unicorn_Button");
    eng::GameObject unicorn = InLevel("Unicorn");
    ASSERT_TRUE(RunUntil([&] { return !unicorn.ActiveSelf(); }, 3));
    EXPECT_TRUE(InLevel("UnicornParticle").ActiveSelf());
    ASSERT_EQ(snake->tempDonuts.size(), 4u);
    // Offsets are relative to the unicorn. Only x and z are compared here, because the parts are
    // still falling; their height is checked once they have landed.
    const eng::Vec3 offsets[4] = {{-1, -0.5f, -1}, {1.5f, 1, 2}, {-2.5f, 0, 1.5f}, {0, 0.5f, 5}};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject bonus = snake->tempDonuts[static_cast<std::size_t>(i)];
        EXPECT_TRUE(bonus.NameContains("Cone_Better0"));
        EXPECT_NEAR(bonus.Position().x, unicorn.Position().x + offsets[i].x, 1e-3);
        EXPECT_NEAR(bonus.Position().z, unicorn.Position().z + offsets[i].z, 1e-3);
    }
    EXPECT_TRUE(InLevel("Rod").ActiveSelf());
    // The wait starts at the hit, so only the rest of the blast remains; 0.1 more steps past its
    // end.
    RunFor(content::kUnicornBlastLength - content::kUnicornHitTime + 0.1f);
    EXPECT_FALSE(InLevel("Rod").ActiveSelf());
    EXPECT_FALSE(InLevel("Stick").ActiveSelf());

    // The bonus parts come down onto the track over a second; those on the player's line
    // join the stack.
    RunFor(0.5f);
    for (eng::GameObject bonus : snake->tempDonuts) EXPECT_NEAR(bonus.Position().y, 0, 1e-3);
    // The farthest bonus part lies 5 beyond the unicorn, so 8 takes the player past all four.
    ASSERT_TRUE(RunUntilZ(unicorn.Position().z + 8));
    EXPECT_GE(StackSize(), 3);
    (void)button;
}

}  // namespace
}  // namespace scenario
