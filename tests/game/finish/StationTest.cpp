// Handing the stack over at finish stations: the part in the hand flies to the station's
// character, the run cash grows by its price, and the first handover sets the finish camera.
#include "tests/game/finish/FinishScene.h"

#include "content/prefabs/FinishStationPrefabs.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenSystem.h"

namespace finish {
namespace {

// Runs the stack into finish stations and checks the handover from both ends: the part leaves the
// stack and is paid for, while the station loses its tag and its Target moves into the character's
// hand. PlaceStations fills the level template, so it must come before the load; the stations list
// is then filled from the loaded copy, which is what the run meets. Tests wait for the Untagged
// tag or a rise of xCount as the sign that a handover has happened.
class Stations : public FinishScene {
protected:
    std::vector<eng::GameObject> stations;
    // Three stations with the defaults stand at z 14, 18 and 22, and the sign passed to the prefab
    // alternates 1, -1, 1.
    void PlaceStations(int n, float firstZ = 14, float gap = 4) {
        for (int i = 0; i < n; ++i)
            content::BuildFinishStation(world, levelTemplate, {0, 0, firstZ + gap * static_cast<float>(i)}, i % 2 ? -1 : 1, i);
    }
    void LoadStations() {
        LoadAndStart();
        stations = Copies("FinishStation");
    }
    // Walks the character's tree and keeps the first object tagged Hand; the handle stays empty
    // when there is none.
    eng::GameObject Hand(eng::GameObject station) const {
        eng::GameObject hand;
        station.FindChild("Character").Walk([&](eng::GameObject o) {
            if (!hand && o.CompareTag("Hand")) hand = o;
        });
        return hand;
    }
};

TEST_F(Stations, EachStationTakesThePartInTheHandAndPaysItsPrice) {
    PlaceStartingStack(2);
    PlaceStations(3);
    LoadStations();
    ASSERT_EQ(StackSize(), 3);
    SetPrices({2, 3, 4});
    const std::vector<eng::GameObject> parts = snake->BodyParts;
    std::vector<eng::GameObject> targets;
    // The targets are collected before the run because a handover moves each one into the hand,
    // after which it is no longer the station's direct child.
    for (eng::GameObject st : stations) targets.push_back(st.FindChild("Target"));
    int cash = SnakeController::m_cash;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        eng::GameObject station = stations[static_cast<std::size_t>(k)];
        ASSERT_TRUE(RunUntil([&] { return station.Tag() == "Untagged"; }, 3));
        // The part in the hand reached the pad first: the player's own volume never does.
        EXPECT_EQ(StackSize(), 2 - k);
        for (eng::GameObject p : snake->BodyParts) EXPECT_NE(p, parts[static_cast<std::size_t>(k)]);
        // k + 2 is the price of part k, so the run cash goes from 10 to 12, 15 and 19. xCount
        // starts at 1 and happens to take the same values 2, 3 and 4.
        cash += k + 2;
        EXPECT_EQ(SnakeController::m_cash, cash) << "paid at once";
        EXPECT_EQ(CashText(), "$" + std::to_string(cash));
        EXPECT_EQ(snake->xCount, k + 2);
        eng::GameObject target = targets[static_cast<std::size_t>(k)];
        EXPECT_EQ(target.Tag(), "Untagged");
        EXPECT_EQ(target.Parent(), Hand(station)) << "the landing point rides in the hand";
        // The part is still in flight here: its collider is already off and a tween is moving it.
        EXPECT_FALSE(parts[static_cast<std::size_t>(k)].GetComponent<eng::Collider>()->Enabled());
        EXPECT_TRUE(world.Tweens().IsTweening(parts[static_cast<std::size_t>(k)]));
    }
    RunFor(1.1f);
    for (int k = 0; k < 3; ++k) {
        eng::GameObject part = parts[static_cast<std::size_t>(k)];
        // The landing point rides in the hand, so each part is compared with where its target is
        // now, within one unit.
        EXPECT_LT(eng::Distance(part.Position(), targets[static_cast<std::size_t>(k)].Position()), 1.0f) << k;
    }
}

TEST_F(Stations, TheFirstHandoverSetsTheCameraCentresThePlayerAndStopsSteering) {
    PlaceStartingStack(1);
    PlaceStations(2);
    Load();
    // The player is moved off centre between the load and the start, so that the centring has 1.5
    // units to undo.
    rig.player.SetPosition({1.5f, 0, 0});
    snake->StartMovement();
    stations = Copies("FinishStation");
    // The magnet has to be running first, or finding its box and image off after the handover
    // would prove nothing.
    snake->StartMagnetRoutine();
    ASSERT_TRUE(RunUntil([&] { return snake->xCount == 2; }, 3));
    EXPECT_FLOAT_EQ(Follow()->minDistance, 15);
    EXPECT_EQ(Follow()->generalOffset, (eng::Vec3{0, 18, -15}));
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(MagnetBox()->Enabled());
    EXPECT_FALSE(snake->MagnetImg.ActiveSelf());
    EXPECT_TRUE(AnimatorOf(Body())->GetBool("End"));
    RunFor(0.1f);
    EXPECT_NEAR(rig.player.Position().x, 0, 1e-4) << "centred on the track";

    // Later handovers leave the camera alone.
    Follow()->minDistance = 7;
    // These values differ from the first handover's 15 and (0, 18, -15), so a second camera change
    // would show.
    Follow()->generalOffset = {1, 2, 3};
    ASSERT_TRUE(RunUntil([&] { return snake->xCount == 3; }, 3));
    EXPECT_FLOAT_EQ(Follow()->minDistance, 7);
    EXPECT_EQ(Follow()->generalOffset, (eng::Vec3{1, 2, 3}));
}

TEST_F(Stations, TheStationCatchesFlashesAndFiresItsCannon) {
    PlaceStations(1);
    LoadStations();
    eng::GameObject station = stations[0];
    ASSERT_TRUE(RunUntil([&] { return station.Tag() == "Untagged"; }, 3));
    auto* cannon = station.FindChild("Cannon").Child(0).GetComponent<eng::ParticleSystem>();
    EXPECT_TRUE(cannon->isPlaying());
    EXPECT_TRUE(world.Tweens().IsTweening(station.FindChild("Cannon"))) << "the cannon's punch";
    eng::GameObject flash = station.FindChild("Flash");
    // The two waits must stay in this order: the flash has to be seen on before its going off
    // means anything.
    EXPECT_TRUE(RunUntil([&] { return flash.ActiveSelf(); }, 0.2f));
    EXPECT_TRUE(RunUntil([&] { return !flash.ActiveSelf(); }, 0.2f)) << "a blink";
    RunFor(0.1f);
    EXPECT_TRUE(AnimatorOf(station.FindChild("Character"))->IsInState("Catch"));
}

// The hand is found among the character's transforms but the very last one: a hand that is
// the last transform of its tree keeps nothing.
TEST_F(Stations, AHandThatIsTheLastTransformIsLeftOut) {
    PlaceStations(2);
    LoadStations();
    // With the fingers moved out to the level, nothing follows the hand in the character's tree,
    // which makes it the last transform.
    for (eng::GameObject fingers : AllInLevel("Fingers")) fingers.SetParent(level);
    Steps(1);
    eng::GameObject lone = stations[0].FindChild("Target");
    ASSERT_TRUE(RunUntil([&] { return stations[0].Tag() == "Untagged"; }, 3));
    // The handover did take place, but without a hand to hold it the target stays under the
    // station.
    EXPECT_EQ(lone.Parent(), stations[0]);
}

// A handover with no valid part still plays the station's effects and sets the camera, but
// takes nothing and pays nothing.
TEST_F(Stations, AHandoverOutsideTheStackTakesNothing) {
    PlaceStartingStack(1);
    PlaceStations(1, 60);
    LoadStations();
    const int cash = SnakeController::m_cash;
    // The stack holds two parts, so 0 and 1 are the valid indices; these are one below, one just
    // past the end and one far past it.
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        // Reset on each pass, so that reading 15 afterwards shows this very call set the camera.
        Follow()->minDistance = 6;
        snake->PassDonut(index, stations[0].FindChild("Target"));
        EXPECT_EQ(StackSize(), 2);
        EXPECT_EQ(SnakeController::m_cash, cash);
        EXPECT_EQ(snake->xCount, 1);
        EXPECT_FLOAT_EQ(Follow()->minDistance, 15) << "the camera is still set";
        EXPECT_FALSE(Dragging());
        EXPECT_TRUE(stations[0].FindChild("Cannon").Child(0).GetComponent<eng::ParticleSystem>()->isPlaying());
    }
}

}  // namespace
}  // namespace finish
