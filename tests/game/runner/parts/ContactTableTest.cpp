// A stack part's contacts, row by row: what each tag does, the shield, drops, selling, the
// shop, the bar, thieves, packed parts and parts outside the stack.
#include <gtest/gtest.h>

#include "game/monetization/MaxAdsManager.h"
#include "tests/game/monetization/ads/HeldAds.h"
#include "tests/game/runner/parts/GateKit.h"

namespace {

using namespace parts_test;
using HT = plat::HapticType;

// A volume with the children the finish and sell rows read.
eng::GameObject MakeTagged(PartsScene& s, const std::string& tag) {
    eng::GameObject v = s.MakeVolume(tag + "Volume", tag);
    s.world.CreateObject("Child0", v).SetLocalPosition({0, 0, 2});
    s.world.CreateObject("Child1", v).SetLocalPosition({0, 1, 0});
    v.AddComponent<eng::Animator>();
    if (tag.find("Gate") != std::string::npos || tag == "Pack")
        v.AddComponent<TriggerToppings>()->childIndex = 3;
    return v;
}

const std::vector<std::string> kAllTags{"Coin",     "Cash",  "Obstacle", "Bar",  "Teeth", "Magnet",
                                        "Finish",   "EndLine", "LevelEnd", "Drop", "Sell",  "Shop",
                                        "Scoop",    "Truck", "Thief",    "ToppingGate", "Pack"};

TEST(ContactTableTest, PartOutsideTheStackIgnoresEveryContact) {
    for (const std::string& tag : kAllTags) {
        SCOPED_TRACE(tag);
        PartsScene s;
        Part p = s.MakePart("Cone", false);
        GiveScoops(p, 1);
        eng::GameObject v = MakeTagged(s, tag);
        const std::uint32_t effects = s.EffectsPlayed();

        PartsScene::Touch(p, v);
        s.Frames(2);

        EXPECT_EQ(v.Tag(), tag);
        EXPECT_TRUE(v.ActiveSelf());
        ASSERT_TRUE(p.obj);
        EXPECT_EQ(p.obj.Tag(), "Untagged");
        EXPECT_TRUE(p.collider()->Enabled());
        EXPECT_TRUE(s.snake->BodyParts.empty());
        EXPECT_EQ(SnakeController::m_cash, 0);
        EXPECT_TRUE(s.haptics.played.empty());
        EXPECT_EQ(s.EffectsPlayed(), effects);
        EXPECT_EQ(p.body->donutLayer, DonutLayer());
        EXPECT_TRUE(p.body->interactBar);
    }
}

// A packed part keeps its box shut against thieves and gates, and reacts to the rest.
TEST(ContactTableTest, PackedPartPassesThievesAndGates) {
    for (const std::string tag : {"Thief", "ToppingGate", "Pack"}) {
        SCOPED_TRACE(tag);
        PartsScene s;
        Part p = s.MakePart();
        p.body->is_packed = true;
        GiveScoops(p, 1);
        eng::GameObject v = MakeTagged(s, tag);
        PartsScene::Touch(p, v);
        EXPECT_EQ(v.Tag(), tag);
        EXPECT_TRUE(p.body->is_attached);
        EXPECT_TRUE(p.collider()->Enabled());
        EXPECT_FALSE(p.body->donutLayer.hasCream);
        EXPECT_FALSE(p.body->once_gate);
    }
    PartsScene s;
    Part p = s.MakePart();
    p.body->is_packed = true;
    PartsScene::Touch(p, MakeTagged(s, "Cash"));
    EXPECT_EQ(SnakeController::m_cash, 2);
    PartsScene::Touch(p, MakeTagged(s, "Obstacle"));
    EXPECT_FALSE(s.InStack(p.obj));
}

// A part that touches a loose part brings it into the stack like the hand does.
TEST(ContactTableTest, CoinIsCollectedIntoTheStack) {
    PartsScene s;
    Part p = s.MakePart();
    Part loose = s.MakePart("Cone", false, {0, 0, 3});
    loose.obj.SetTag("Coin");
    loose.body->m_price = 3;

    PartsScene::Touch(p, loose.obj);

    ASSERT_EQ(s.snake->BodyParts.size(), 2u);
    EXPECT_EQ(s.snake->BodyParts[1], loose.obj);
    EXPECT_TRUE(loose.body->is_attached);
    EXPECT_EQ(loose.obj.Tag(), "Untagged");
    EXPECT_EQ(SnakeController::m_cash, 3);
    EXPECT_EQ(s.LastEffect(), s.stackAdd);
}

TEST(ContactTableTest, CashAddsTwoAndIsGone) {
    PartsScene s;
    Part p = s.MakePart();
    SnakeController::m_cash = 5;
    eng::GameObject cash = MakeTagged(s, "Cash");
    PartsScene::Touch(p, cash);
    EXPECT_EQ(cash.Tag(), "Untagged");
    EXPECT_EQ(SnakeController::m_cash, 7);
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::MediumImpact});
    s.Frames(1);
    EXPECT_FALSE(cash);
}

// With the shield an obstacle never costs a part: a "Cube" stops its animation, anything
// else falls to pieces and is gone a second later.
TEST(ContactTableTest, ShieldedObstacles) {
    PartsScene s;
    s.snake->isShieldActive = true;
    Part p = s.MakePart();

    eng::GameObject mover = s.world.CreateObject("CubeMover");
    auto* moverAnim = mover.AddComponent<eng::Animator>();
    eng::GameObject cube = s.MakeVolume("Cube", "Obstacle");
    cube.SetParent(mover);
    PartsScene::Touch(p, cube);
    EXPECT_FALSE(moverAnim->Enabled());
    EXPECT_EQ(cube.Tag(), "Obstacle");

    eng::GameObject saw = s.MakeVolume("Saw", "Obstacle");
    std::vector<eng::Rigidbody*> pieces;
    for (int i = 0; i < 2; ++i) {
        auto* rb = s.world.CreateObject("Piece", saw).AddComponent<eng::Rigidbody>();
        rb->isKinematic = true;
        pieces.push_back(rb);
    }
    eng::GameObject bare = s.MakeVolume("Barrier", "Obstacle");
    PartsScene::Touch(p, saw);
    PartsScene::Touch(p, bare);
    EXPECT_EQ(saw.Tag(), "Untagged");
    EXPECT_EQ(bare.Tag(), "Untagged");
    for (auto* rb : pieces) EXPECT_FALSE(rb->isKinematic);

    s.Seconds(0.9f);
    EXPECT_TRUE(saw);
    s.Seconds(0.2f);
    EXPECT_FALSE(saw);
    s.Seconds(0.5f);
    EXPECT_TRUE(bare);  // nothing to break: it stays
    EXPECT_TRUE(s.InStack(p.obj));
    EXPECT_TRUE(s.haptics.played.empty());
}

TEST(ContactTableTest, ObstacleWithoutShieldCutsThePart) {
    PartsScene s;
    Part first = s.MakePart();
    Part cut = s.MakePart();
    eng::GameObject obstacle = MakeTagged(s, "Obstacle");
    PartsScene::Touch(cut, obstacle);
    EXPECT_FALSE(s.InStack(cut.obj));
    EXPECT_TRUE(s.InStack(first.obj));
    EXPECT_EQ(obstacle.Tag(), "Obstacle");
    EXPECT_EQ(s.LastEffect(), s.knifeCut);
    EXPECT_GT(s.shake->shakeMagnitude, 0.0f);
}

TEST(ContactTableTest, TeethEatAnUnshieldedPart) {
    PartsScene s;
    Part p = s.MakePart();
    eng::GameObject teeth = MakeTagged(s, "Teeth");
    s.snake->isShieldActive = true;
    PartsScene::Touch(p, teeth);
    EXPECT_EQ(teeth.Tag(), "Untagged");
    EXPECT_FALSE(teeth.GetComponent<eng::Animator>()->GetBool("Eating"));
    EXPECT_TRUE(s.InStack(p.obj));

    s.snake->isShieldActive = false;
    eng::GameObject more = MakeTagged(s, "Teeth");
    PartsScene::Touch(p, more);
    EXPECT_TRUE(more.GetComponent<eng::Animator>()->GetBool("Eating"));
    EXPECT_FALSE(s.InStack(p.obj));
    EXPECT_EQ(s.LastEffect(), s.knifeCut);
}

// The first part starts the bar transfer; the bar then reads as untagged to the next one,
// and a part that already started it lets a later bar fall through the table.
TEST(ContactTableTest, OnlyTheFirstPartStartsTheBarTransfer) {
    PartsScene s;
    Part a = s.MakePart();
    Part b = s.MakePart();
    eng::GameObject bar = MakeTagged(s, "Bar");
    PartsScene::Touch(a, bar);
    EXPECT_FALSE(a.body->interactBar);
    EXPECT_EQ(bar.Tag(), "Untagged");
    PartsScene::Touch(b, bar);
    EXPECT_TRUE(b.body->interactBar);

    eng::GameObject second = MakeTagged(s, "Bar");
    PartsScene::Touch(a, second);
    EXPECT_EQ(second.Tag(), "Bar");
    EXPECT_TRUE(s.InStack(a.obj));
}

TEST(ContactTableTest, MagnetWithoutAReadyAdStartsAtOnce) {
    PartsScene s;
    Part p = s.MakePart();
    eng::GameObject magnet = MakeTagged(s, "Magnet");
    PartsScene::Touch(p, magnet);
    EXPECT_FALSE(magnet.ActiveSelf());
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::RigidImpact});
    EXPECT_TRUE(s.snake->isMagnetic);
}

// With a rewarded ad ready the run waits for the reward before the magnet starts.
TEST(ContactTableTest, MagnetWithAReadyAdWaitsForTheReward) {
    for (bool max : {true, false}) {
        SCOPED_TRACE(max ? "max ad" : "admob ad");
        PartsScene s;
        adtest::HoldRewardedAd(max);  // an ad that really shows, and stays until answered
        GameConstants::revive = true;
        GameConstants::IsPlayerMoving = true;
        Part p = s.MakePart();
        eng::GameObject magnet = MakeTagged(s, "Magnet");
        PartsScene::Touch(p, magnet);
        EXPECT_FALSE(magnet.ActiveSelf());
        EXPECT_FALSE(GameConstants::revive);
        EXPECT_TRUE(GameConstants::magnetAd);
        EXPECT_FALSE(GameConstants::IsPlayerMoving);
        EXPECT_FALSE(s.snake->isMagnetic);
    }
}

TEST(ContactTableTest, FinishHandsThePartToItsSecondChild) {
    PartsScene s;
    Part p = s.MakePart();
    eng::GameObject finish = MakeTagged(s, "Finish");
    PartsScene::Touch(p, finish);
    EXPECT_EQ(finish.Tag(), "Untagged");
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::RigidImpact});
    EXPECT_FALSE(s.InStack(p.obj));
    EXPECT_FALSE(p.collider()->Enabled());
    s.Seconds(1.1f);
    EXPECT_NEAR(eng::Distance(p.obj.Position(), finish.Child(1).Position()), 0, 1e-3) << "flown to child 1";
}

TEST(ContactTableTest, EndLineAndLevelEndAreTakenOnce) {
    PartsScene s;
    GameConstants::IsPlayerMoving = true;
    Part p = s.MakePart();
    eng::GameObject end = MakeTagged(s, "EndLine");
    PartsScene::Touch(p, end);
    EXPECT_EQ(end.Tag(), "Untagged");
    // The row's own haptic, then the level complete's success and the first bite of the
    // eating finish.
    EXPECT_EQ(s.haptics.played, (std::vector<HT>{HT::MediumImpact, HT::Success, HT::RigidImpact}));
    EXPECT_FALSE(GameConstants::IsPlayerMoving);

    eng::GameObject levelEnd = MakeTagged(s, "LevelEnd");
    PartsScene::Touch(p, levelEnd);
    EXPECT_EQ(levelEnd.Tag(), "Untagged");

    // The next part of the stack reaches the same volumes: they were taken, nothing happens.
    Part next = s.MakePart();
    GameConstants::IsPlayerMoving = true;
    s.haptics.played.clear();
    const std::uint32_t effects = s.EffectsPlayed();
    PartsScene::Touch(next, end);
    PartsScene::Touch(next, levelEnd);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(s.haptics.played.empty());
    EXPECT_EQ(s.EffectsPlayed(), effects);
    EXPECT_TRUE(s.InStack(next.obj));
}

// A drop knocks the part down once; the second drop it meets while falling finds once_gate
// set. Under the shield, or with once_gate already set, a drop does nothing.
TEST(ContactTableTest, DropKnocksAPartOffOnce) {
    PartsScene s;
    Part p = s.MakePart();
    s.world.Tweens().PunchScale(p.obj, {1, 1, 1}, 2.0f);
    eng::GameObject drop = MakeTagged(s, "Drop");
    PartsScene::Touch(p, drop);
    EXPECT_FALSE(s.InStack(p.obj));
    EXPECT_TRUE(p.body->once_gate);
    EXPECT_FALSE(s.Tweening(p.obj));
    EXPECT_EQ(s.haptics.played, (std::vector<HT>{HT::RigidImpact, HT::MediumImpact}));
    EXPECT_EQ(s.LastEffect(), s.stackAdd);

    s.haptics.played.clear();
    const std::uint32_t effects = s.EffectsPlayed();
    PartsScene::Touch(p, MakeTagged(s, "Drop"));
    EXPECT_TRUE(s.haptics.played.empty());
    EXPECT_EQ(s.EffectsPlayed(), effects);
}

TEST(ContactTableTest, DropSparesShieldedPartsAndPartsInAGate) {
    for (bool shield : {true, false}) {
        SCOPED_TRACE(shield ? "shield" : "once_gate");
        PartsScene s;
        Part p = s.MakePart();
        s.snake->isShieldActive = shield;
        p.body->once_gate = !shield;
        PartsScene::Touch(p, MakeTagged(s, "Drop"));
        EXPECT_TRUE(s.InStack(p.obj));
        EXPECT_TRUE(s.haptics.played.empty());
    }
}

TEST(ContactTableTest, SellLetsThePartGo) {
    PartsScene s;
    Part p = s.MakePart();
    p.obj.SetTag("Coin");
    s.world.Tweens().PunchScale(p.obj, {1, 1, 1}, 2.0f);
    PartsScene::Touch(p, MakeTagged(s, "Sell"));
    EXPECT_EQ(p.obj.Tag(), "Untagged");
    EXPECT_FALSE(p.body->is_attached);
    EXPECT_FALSE(p.collider()->Enabled());
    EXPECT_FALSE(s.Tweening(p.obj));
    EXPECT_GT(s.shake->shakeMagnitude, 0.0f);
}

// The shop destroys the part where it stands; its entry in the stack is left empty.
TEST(ContactTableTest, ShopLeavesAnEmptyEntry) {
    PartsScene s;
    Part a = s.MakePart();
    Part b = s.MakePart();
    Part c = s.MakePart();
    PartsScene::Touch(b, MakeTagged(s, "Shop"));
    s.Frames(1);
    ASSERT_EQ(s.snake->BodyParts.size(), 3u);
    EXPECT_FALSE(s.snake->BodyParts[1]);
    EXPECT_EQ(s.snake->BodyParts[0], a.obj);
    EXPECT_EQ(s.snake->BodyParts[2], c.obj);
    // Later contacts of the other parts still find their own place.
    PartsScene::Touch(c, MakeTagged(s, "Drop"));
    EXPECT_FALSE(s.InStack(c.obj));
    EXPECT_EQ(s.snake->BodyParts.size(), 2u);
}

TEST(ContactTableTest, ScoopStandGetsReady) {
    PartsScene s;
    Part p = s.MakePart();
    eng::GameObject stand = MakeTagged(s, "Scoop");
    PartsScene::Touch(p, stand);
    EXPECT_EQ(stand.Tag(), "Untagged");
    EXPECT_EQ(p.body->ScoopAnimator.Get(), stand.GetComponent<eng::Animator>());
    EXPECT_TRUE(stand.GetComponent<eng::Animator>()->GetBool("Ready"));
}

TEST(ContactTableTest, ThiefTakesThePart) {
    PartsScene s;
    Part p = s.MakePart();
    p.obj.SetTag("Coin");
    eng::GameObject thief = MakeTagged(s, "Thief");
    PartsScene::Touch(p, thief);
    EXPECT_EQ(p.obj.Tag(), "Untagged");
    EXPECT_EQ(thief.Tag(), "Untagged");
    EXPECT_FALSE(p.body->is_attached);
    EXPECT_FALSE(p.collider()->Enabled());
    EXPECT_EQ(s.LastEffect(), s.thief);
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::RigidImpact});
}

TEST(ContactTableTest, TruckVolumeIsTakenOnce) {
    PartsScene s;
    Part p = s.MakePart();
    eng::GameObject truck = MakeTagged(s, "Truck");
    PartsScene::Touch(p, truck);
    EXPECT_EQ(truck.Tag(), "Untagged");
    // It starts the finale and leaves the part where it is, and the next part finds it taken.
    EXPECT_TRUE(s.InStack(p.obj));
    Part next = s.MakePart();
    PartsScene::Touch(next, truck);
    EXPECT_TRUE(s.InStack(next.obj));
    // Only the first touch offers the truck (a haptic; no ad is ready, so nothing more).
    EXPECT_EQ(s.haptics.played, std::vector<HT>{HT::MediumImpact});
}

// The part's magnet paid by an ad: the run waits, the reward starts the magnet and the run
// goes on; an ad closed without the reward starts nothing.
TEST(ContactTableTest, APartsMagnetRewardStartsTheMagnetAndResumesTheRun) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "closed early");
        PartsScene s;
        int shows = 0;
        MaxAdsManager::SetRewardedBackend([&](std::string_view) { ++shows; });
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        GameConstants::IsPlayerMoving = true;
        Part p = s.MakePart();
        PartsScene::Touch(p, MakeTagged(s, "Magnet"));
        EXPECT_EQ(shows, 1);
        EXPECT_FALSE(GameConstants::IsPlayerMoving);
        MaxAdsManager* ads = MaxAdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        if (rewarded) ads->OnRewardedAdReceivedReward();
        ads->OnRewardedAdHidden();
        EXPECT_EQ(s.snake->isMagnetic, rewarded);
        EXPECT_TRUE(GameConstants::IsPlayerMoving);
        MaxAdsManager::SetRewardedBackend(nullptr);
    }
}

}  // namespace
