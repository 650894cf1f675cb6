// The truck finale: the stack is loaded into the truck for a rewarded ad and the truck rides
// on the player; kids take their cones; a kid short of cones first brings the bonus offer,
// the second time it ends the level.
#include "tests/game/finish/FinishScene.h"

#include "content/prefabs/KidPrefabs.h"
#include "content/prefabs/TruckPrefabs.h"
#include "engine/physics/Collider.h"
#include <ostream>

#include "engine/input/InputState.h"
#include "game/runner/Kid.h"

namespace finish {
namespace {

// Plays the truck finale in stages: the run meets the truck, a rewarded ad is shown, the reward
// loads the stack, and the hitched truck then carries it to the kids. PlaceTruck must come before
// LoadTruckLevel, which points the handles at the loaded copy. The ad backend just counts, so each
// test decides when the reward and the closing arrive by calling the ad manager itself. The loaded
// cones stay in the snake's BodyParts, and the kids are served from that list.
class Truck : public FinishScene {
protected:
    eng::GameObject truck, endWith, endWithout;
    int adsShown = 0;
    bool holding = false;  // a finger on the screen drives the truck

    Truck() {
        // The press is set again at the start of each frame for as long as holding is true, so a
        // test can keep the finger down by setting one flag.
        world.AddFrameStartHook([this] {
            if (holding) world.Input().SetMouseButton(0, true);
        });
    }

    // A truck at z, with the level's two endings under their holders.
    void PlaceTruck(float z) {
        content::BuildTruck(world, levelTemplate, {0, 0, z});
        endWith = world.CreateObject("EndWithTruck", levelTemplate);
        // The ending with the truck starts hidden and the other one shown; earning the reward
        // swaps them.
        endWith.SetActive(false);
        endWithout = world.CreateObject("EndWithoutTruck", levelTemplate);
        auto* data = levelTemplate.GetComponent<LevelData>();
        data->EndWithTruck = endWith;
        data->EndWithoutTruck = endWithout;
    }
    void ReadyAd() {
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        MaxAdsManager::SetRewardedBackend([this](std::string_view) { ++adsShown; });
    }
    void LoadTruckLevel() {
        LoadAndStart();
        truck = snake->m_Truck;
        // Until now these handles pointed at the template's objects. Reading them back from the
        // loaded level data also picks up a road that a test put in EndWithTruck after PlaceTruck.
        endWith = levelData->EndWithTruck;
        endWithout = levelData->EndWithoutTruck;
    }
    std::string TruckCount() const { return Text3DOf(truck.Child(1)); }
    bool Hitched() const { return truck.Parent() == rig.player; }
    // Runs to the truck, earns the reward and waits until the truck rides on the player.
    void ClaimTruck() {
        // The reward may be sent only once the ad has been asked for, and the finger goes down
        // only after the truck is hitched, so nothing is steered during the loading.
        ASSERT_TRUE(RunUntil([&] { return adsShown > 0; }, 3));
        MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
        ASSERT_TRUE(RunUntil([&] { return Hitched(); }, 5));
        holding = true;
    }
    // Kids are numbered in the order the walk over the level meets them, and i must be below their
    // number.
    Kid* KidAt(int i) const {
        std::vector<eng::GameObject> kids;
        level.Walk([&](eng::GameObject o) {
            if (o.GetComponent<Kid>()) kids.push_back(o);
        });
        return kids[static_cast<std::size_t>(i)].GetComponent<Kid>();
    }
};

struct NoOfferCase {
    const char* name;
    bool initialised, maxReady, admobReady;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const NoOfferCase& c, std::ostream* os) { *os << c.name; }

class NoTruckOffer : public Truck, public ::testing::WithParamInterface<NoOfferCase> {};

// Without an initialised mediation SDK and a ready rewarded ad, the truck only gives a haptic.
TEST_P(NoTruckOffer, TheTruckOnlyGivesAHaptic) {
    GameConstants::isMaxInitialized = GetParam().initialised;
    GameConstants::isMaxRewardedAdReady = GetParam().maxReady;
    GameConstants::isAdmobRewardedAdReady = GetParam().admobReady;
    // The counting backend is installed although no ad is expected, so that a wrongly shown ad
    // would be noticed.
    MaxAdsManager::SetRewardedBackend([this](std::string_view) { ++adsShown; });
    PlaceStartingStack(2);
    PlaceTruck(14);
    LoadTruckLevel();
    ASSERT_TRUE(RunUntil([&] { return truck.Tag() == "Untagged"; }, 3));
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(GameConstants::truckAd);
    EXPECT_EQ(adsShown, 0);
    EXPECT_EQ(haptics.Count(plat::HapticType::MediumImpact), 4) << "three parts joining, and the truck";
    RunFor(1);
    EXPECT_FALSE(Hitched());
    EXPECT_EQ(StackSize(), 3);
}

// Each case removes one condition: the first has the SDK up but no ad ready, the second has both
// ads ready but the SDK not started. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NoTruckOffer,
                         ::testing::Values(NoOfferCase{"NoAdReady", true, false, false},
                                           NoOfferCase{"SdkNotStarted", false, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Truck, TheRewardLoadsTheWholeStackAndHitchesTheTruck) {
    ReadyAd();
    PlaceStartingStack(6);
    PlaceTruck(14);
    LoadTruckLevel();
    SetPrices({1, 1, 2, 2, 3, 3, 4});
    // Seven parts with prices adding up to 16 put the run cash at 17 here, so a full load brings
    // it to 33.
    const int cash = SnakeController::m_cash;
    ASSERT_TRUE(RunUntil([&] { return adsShown > 0; }, 3));
    EXPECT_FALSE(GameConstants::IsPlayerMoving) << "the run waits for the ad";
    EXPECT_TRUE(GameConstants::truckAd);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 0);
    MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
    // No step runs between the reward and these checks, so the swap of endings and the new camera
    // must come from the reward call itself. The loading takes time and is waited for below.
    EXPECT_FALSE(Character().ActiveSelf());
    EXPECT_TRUE(endWith.ActiveSelf());
    EXPECT_FALSE(endWithout.ActiveSelf());
    EXPECT_TRUE(Follow()->endView);
    EXPECT_EQ(Follow()->generalOffset, (eng::Vec3{0, 30, -35}));
    EXPECT_FALSE(truck.Child(2).ActiveSelf());
    EXPECT_FALSE(Dragging());
    ASSERT_TRUE(RunUntil([&] { return Hitched(); }, 5));
    EXPECT_EQ(TruckCount(), "7");
    EXPECT_TRUE(truck.Child(1).ActiveSelf());
    EXPECT_EQ(SnakeController::m_cash, cash + 16) << "every cone is paid as it is loaded";
    // The cones are hidden rather than removed, because the kids are later served from this same
    // list.
    EXPECT_EQ(StackSize(), 7) << "the load stays listed";
    for (eng::GameObject p : snake->BodyParts) EXPECT_FALSE(p.ActiveSelf());
    EXPECT_FALSE(snake->handObj.ActiveSelf());
    EXPECT_FALSE(truck.GetComponent<eng::Collider>()->Enabled());
    EXPECT_EQ(truck.LocalPosition(), (eng::Vec3{0, 6.5f, -3}));
    EXPECT_TRUE(GameConstants::isTrucking);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    // The truck's top speed replaces the 0 that held the player during the ad. A run resumed
    // without the reward gets 20 instead.
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 35);
    EXPECT_TRUE(Dragging());
}

// The ad closes after its reward, as ads do: the run stays stopped while the truck is loaded.
TEST_F(Truck, TheAdClosingAfterItsRewardLeavesTheLoadingAlone) {
    ReadyAd();
    PlaceStartingStack(6);
    PlaceTruck(14);
    LoadTruckLevel();
    ASSERT_TRUE(RunUntil([&] { return adsShown > 0; }, 3));
    MaxAdsManager::Instance()->OnRewardedAdReceivedReward();
    // Without a reward this same call sets the run going again, so here it must leave the player
    // stopped.
    MaxAdsManager::Instance()->OnRewardedAdHidden();
    const float z = rig.player.Position().z;
    ASSERT_TRUE(RunUntil([&] {
        // The check sits inside the condition so that it is made at each poll; looking only at the
        // end would miss a player who moved too early.
        EXPECT_FALSE(GameConstants::IsPlayerMoving && !Hitched()) << "moving before the truck is hitched";
        return Hitched();
    }, 5));
    EXPECT_NEAR(rig.player.Position().z, z, 0.5f) << "the player waited by the truck";
}

TEST_F(Truck, AnAdClosedWithoutTheRewardLeavesTheTruckAndTheRunGoesOn) {
    ReadyAd();
    PlaceStartingStack(2);
    PlaceTruck(14);
    LoadTruckLevel();
    ASSERT_TRUE(RunUntil([&] { return adsShown > 0; }, 3));
    MaxAdsManager::Instance()->OnRewardedAdHidden();
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 20);
    RunFor(1);
    EXPECT_FALSE(Hitched());
    EXPECT_EQ(StackSize(), 3);
    EXPECT_TRUE(Character().ActiveSelf()) << "the level ends as usual";
    EXPECT_TRUE(endWithout.ActiveSelf());
}

TEST_F(Truck, AKidTakesItsConesOneByOne) {
    ReadyAd();
    PlaceStartingStack(6);
    PlaceTruck(14);
    // Replaces the plain ending that PlaceTruck stored, so it has to come after that call and
    // before the load copies the template.
    levelTemplate.GetComponent<LevelData>()->EndWithTruck = content::BuildTruckRoad(world, levelTemplate, {0, 0, 40}, {3});
    LoadTruckLevel();
    EXPECT_FALSE(endWith.ActiveSelf()) << "the road waits for the truck";
    ClaimTruck();
    Kid* kid = KidAt(0);
    eng::GameObject countText = kid->countText->gameObject();
    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil([&] {
        const std::string t = Text3DOf(countText);
        // Notes a text only while it is visible and different from the last one noted, so a number
        // shown for many steps is listed once. The wait ends when the count is 0 and the text
        // hidden, which is why no "0" is expected.
        if (countText.ActiveSelf() && (shown.empty() || shown.back() != t)) shown.push_back(t);
        return kid->coneCount == 0 && !countText.ActiveSelf();
    }, 4));
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    // Seven cones were loaded and the kid took three, leaving four on the list and on the truck's
    // counter.
    EXPECT_EQ(StackSize(), 4);
    EXPECT_EQ(TruckCount(), "4");
    EXPECT_EQ(kid->gameObject().Tag(), "CharLeft");
    EXPECT_EQ(kid->gameObject().Child(0).Parent(), kid->gameObject());
    int cones = 0;
    for (eng::GameObject c : kid->gameObject().Children()) cones += c.GetComponent<SnakeBody>() ? 1 : 0;
    EXPECT_EQ(cones, 3);
    RunFor(0.1f);
    EXPECT_TRUE(kid->cashParticle->isPlaying());
}

// The first kid short of cones: the truck stops, backs off and the bonus offer comes; with
// the 15 extra cones the same kid is served on the second pass. The second kid short of cones
// ends the level: it gets what is left and its count still runs down to 0.
TEST_F(Truck, KidsShortOfConesBringTheOfferThenEndTheLevel) {
    ReadyAd();
    // Gives two cones in all, fewer than the first kid's 5. The bonus makes 17, that kid leaves
    // 12, and 12 is again short of the second kid's 20.
    PlaceStartingStack(1);
    PlaceTruck(14);
    levelTemplate.GetComponent<LevelData>()->EndWithTruck =
        content::BuildTruckRoad(world, levelTemplate, {0, 0, 40}, {5, 20}, 40);
    LoadTruckLevel();
    ClaimTruck();
    Kid* first = KidAt(0);
    ASSERT_TRUE(RunUntil([&] { return watchPanels > 0; }, 4));
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    // The tag has to stay Char, as a kid still waiting, since the same kid is served on the next
    // pass.
    EXPECT_EQ(first->gameObject().Tag(), "Char");
    EXPECT_EQ(first->coneCount, 5) << "nothing handed over";
    EXPECT_EQ(snake->additionalCounter, 1);
    const float z = rig.player.Position().z;
    EXPECT_LT(z, first->gameObject().Position().z - 2) << "backed off out of the kid's reach";

    snake->AddMoreCones();
    ASSERT_EQ(snake->BodyParts.size(), 17u);
    EXPECT_EQ(TruckCount(), "17");
    // The first two entries are the cones loaded from the run, so the extra ones begin at index 2.
    for (std::size_t i = 2; i < 17; ++i) {
        eng::GameObject extra = snake->BodyParts[i];
        EXPECT_FALSE(extra.ActiveSelf());
        EXPECT_EQ(extra.LocalScale(), eng::Vec3::All(0.5f));
        eng::GameObject dress = extra.Child(0).Child(0);
        // An extra cone comes with everything on: the dress's first five children and the five
        // under its sixth child must all be active.
        for (int j = 0; j < 5; ++j) {
            EXPECT_TRUE(dress.Child(j).ActiveSelf()) << j;
            EXPECT_TRUE(dress.Child(5).Child(j).ActiveSelf()) << j;
        }
    }
    // The test calls AddMoreCones directly, without the offer's panel, so it has to restart the
    // run by hand.
    GameConstants::IsPlayerMoving = true;  // the offer's reward resumes the run
    GameConstants::maxPlayerSpeed = 35;
    ASSERT_TRUE(RunUntil([&] { return first->coneCount == 0; }, 4));
    EXPECT_EQ(snake->BodyParts.size(), 12u);

    Kid* second = KidAt(1);
    // The count dropping below 20 is the first sign that the second kid is being served instead of
    // bringing another offer.
    ASSERT_TRUE(RunUntil([&] { return second->coneCount < 20; }, 4));
    EXPECT_EQ(watchPanels, 1) << "no second offer";
    EXPECT_FALSE(GameConstants::isTrucking);
    EXPECT_FALSE(MagnetBox()->Enabled());
    // The count falls by 20 although only 12 cones are left, so the last 8 steps hand over
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return second->coneCount == 0; }, 2));
    EXPECT_TRUE(snake->BodyParts.empty()) << "it got the 12 left";
    EXPECT_FALSE(second->countText->gameObject().ActiveSelf());
    // The two waits bracket the delay: the panel must still be hidden after 1.9 s and shown by 2.2
    // s.
    RunFor(1.9f);
    EXPECT_FALSE(gm->ui_winMultiplier.ActiveSelf());
    RunFor(0.3f);
    EXPECT_TRUE(gm->ui_winMultiplier.ActiveSelf()) << "two seconds after its particle";
}

TEST_F(Truck, AKidMetWhileTheRunStandsStillIsNotServed) {
    PlaceStartingStack(3);
    // The kid stands just ahead of the start, and Load alone leaves the run standing, so after
    // half a second its count and tag must be untouched.
    content::BuildKid(world, levelTemplate, {0, 0, 2}, 2);
    Load();  // the run has not started
    RunFor(0.5f);
    EXPECT_EQ(KidAt(0)->coneCount, 2);
    EXPECT_EQ(KidAt(0)->gameObject().Tag(), "Char");
}

}  // namespace
}  // namespace finish
