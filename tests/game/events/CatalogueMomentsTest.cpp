// The event catalogue moment by moment: each moment is played through the real panels, the
// real run and the real ad managers, and the outbox must hold that moment's rows for each
// service, in order (the ad rows that the ads themselves bring are checked with the ads).
#include <functional>
#include <ostream>

#include "content/panels/PopupPanels.h"
#include "content/prefabs/TruckPrefabs.h"
#include "game/meta/BonusLevel.h"
#include "game/meta/ReactionPopup.h"
#include "game/state/PrefKeys.h"
#include "tests/game/events/OutboxTap.h"
#include "tests/game/meta/MetaScene.h"
#include "tests/game/monetization/ads/AdRun.h"

namespace events_test {
namespace {

using nlohmann::json;
using Only = OutboxTap::Only;

// Plays the game's reportable moments, from panel buttons to whole stretches of a run, and checks
// which rows each analytics service receives and in what order. There are two tables:
// MetaCatalogue works on the panels shown around a level, and RunCatalogue on a loaded level with
// simulated ad networks. Both empty the tap after their setup, play one moment and compare what is
// left once the ad rows are filtered out. RewardRows builds the usual trio for a claimed reward:
// an event, a design entry and an Extras entry, in that order.
std::vector<Row> RewardRows(const char* event, json parameter, const char* design, const char* extras) {
    return {Ea(event, std::move(parameter)), Design(design), Am("Extras", extras)};
}

// --- The screens after a level, the store and the popups --------------------------------------

class MetaMoments : public meta::MetaScene {
public:
    using MetaScene::ButtonOf, MetaScene::CloseAd, MetaScene::EarnReward, MetaScene::Press, MetaScene::Run;
    using MetaScene::store, MetaScene::unlock, MetaScene::win;
    content::panels::Panel<ReactionPopup> react;
    content::panels::Panel<BonusLevel> bonus;
    OutboxTap tap;

    // The scene starts with an ad ready, so the reward buttons can be pressed at once and the
    // moments need not load one themselves.
    MetaMoments() {
        react = content::panels::BuildReactionPanel(world, ui);
        bonus = content::panels::BuildBonusPanel(world, ui);
        ReadyAd();
        // The expected texts contain this number, as in Level_5, so changing it means changing the
        // table.
        GameConstants::Instance().currentLevel = 5;
    }
    // Stored values that decide what the panel offers have to be written before this call, as
    // ShapeClaimed does.
    void OpenUnlock() {
        unlock.root.SetActive(true);
        unlock.panel->SetButton();
    }
    void RunFill() {
        // Steps in 5 ms frames until the skip button shows that the fill is over. The limit of
        // 4000 frames, 20 simulated seconds, keeps a fill that never ends from hanging the test.
        for (int i = 0; i < 4000 && !unlock.panel->skipButton.ActiveSelf(); ++i) world.Frame(0.005f);
    }
    // Needed only to make the class concrete; the catalogue test creates the scene itself and
    // never runs it as a test.
    void TestBody() override {}
};

struct MetaMoment {
    const char* name;
    std::function<void(MetaMoments&)> play;
    std::vector<Row> want;  // at level 5
};
// Lets failure messages show the moment's name.
void PrintTo(const MetaMoment& m, std::ostream* os) { *os << m.name; }

class MetaCatalogue : public ::testing::TestWithParam<MetaMoment> {};

TEST_P(MetaCatalogue, SendsItsRowsInOrder) {
    MetaMoments scene;
    // Drops whatever building the scene has sent, so that only the moment's own rows are compared.
    scene.tap.Take();
    GetParam().play(scene);
    // Ad rows are filtered out here; otherwise each rewarded moment would also have to list the
    // rows of the ad it played.
    EXPECT_EQ(scene.tap.Take(Only::NotAds), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, MetaCatalogue,
    ::testing::Values(
        MetaMoment{"WinMultiplierDoubled",
                   [](MetaMoments& s) {
                       s.win.root.SetActive(true);
                       s.win.panel->UpdateCoins();
                       // The press must be accepted before a reward can be earned. A failed
                       // assertion leaves only this lambda, so the row comparison still runs and
                       // fails as well.
                       ASSERT_TRUE(s.win.videoButton->Press());
                       // The row belongs to the reward and not to the press: BonusConesClosedEarly
                       // presses in the same way, earns nothing and expects no rows.
                       s.EarnReward();
                   },
                   RewardRows("Score", {{"Win_Score", "Doubled"}}, "Socre: Win_Score: Doubled",
                              R"({"Doubled_Score":"Level_5"})")},
        MetaMoment{"ShapeProgressClaimed",
                   [](MetaMoments& s) {
                       s.OpenUnlock();
                       // The progress button is pressed only after the fill has run to its end,
                       // plus another 0.2 s for the panel to settle.
                       s.RunFill();
                       s.Run(0.2f);
                       ASSERT_TRUE(s.ButtonOf(s.unlock.panel->unlockButton)->Press());
                       s.EarnReward();
                   },
                   RewardRows("Shape_Unlock", {{"Claimed", "Percent"}}, "Shape_Unlock: Claimed: Percent",
                              R"({"Shape_Unlock":"Percentage_Claimed"})")},
        MetaMoment{"ShapeClaimed",
                   [](MetaMoments& s) {
                       // These three stored values bring the panel to the state in which it offers
                       // a whole shape through ClaimButton, in place of the progress reward. They
                       // must be stored before the panel opens.
                       PrefKeys::Set(PrefKeys::Render, -0.005f);
                       PrefKeys::Set(PrefKeys::UnlockHandIndexInShapeUnlock, 2);
                       PrefKeys::Set(PrefKeys::Hands, "010000");
                       s.OpenUnlock();
                       ASSERT_TRUE(s.Press(s.unlock.root, "ClaimButton"));
                       s.EarnReward();
                   },
                   RewardRows("Shape_Unlock", {{"Claimed", "Shape"}}, "Shape_Unlock: Claimed: Shape",
                              R"({"Shape_Unlock":"Shape_Claimed"})")},
        MetaMoment{"StoreShapeWithAd",
                   [](MetaMoments& s) {
                       s.store.root.SetActive(true);
                       ASSERT_TRUE(s.Press(s.store.root, "FreeAdButton"));
                       s.EarnReward();
                   },
                   RewardRows("Shape_Unlock", {{"Claimed", "WithAd"}}, "Shape_Unlock: Claimed: WithAd",
                              R"({"Store_Shape":"Unlocked_With_Ad"})")},
        MetaMoment{"StoreShapeWithCash",
                   [](MetaMoments& s) {
                       // Set before the store opens, so the balance covers the price whenever the
                       // panel reads it.
                       GameConstants::Instance().totalCash = 1000000;
                       s.store.root.SetActive(true);
                       // No ad is involved, so the rows go out with the press and no EarnReward
                       // follows.
                       ASSERT_TRUE(s.ButtonOf(s.store.store->CashButton)->Press());
                   },
                   RewardRows("Shape_Unlock", {{"Claimed", "WithCash"}}, "Shape_Unlock: Claimed: WithCash",
                              R"({"Store_Shape":"Unlocked_With_Cash"})")},
        // While the event analytics service is down the store's rows wait for it entirely.
        MetaMoment{"StoreShapeWithCashWhileEventsAreDown",
                   [](MetaMoments& s) {
                       // The design and Extras rows are missing too, not just the event. A revive
                       // in the same state behaves differently: there only the event row is held
                       // back.
                       s.tap.firebaseLoaded = false;
                       GameConstants::Instance().totalCash = 1000000;
                       s.store.root.SetActive(true);
                       ASSERT_TRUE(s.ButtonOf(s.store.store->CashButton)->Press());
                   },
                   {}},
        MetaMoment{"ReactionDance",
                   [](MetaMoments& s) {
                       s.react.root.SetActive(true);
                       ASSERT_TRUE(s.Press(s.react.root, "DanceButton"));
                       s.EarnReward();
                   },
                   RewardRows("Reaction_Ad", {{"Dance", "Claimed"}}, "Reaction_Ad: Dance: Claimed",
                              R"({"End_Reaction":{"Dance":"Level_5"}})")},
        MetaMoment{"ReactionHappy",
                   [](MetaMoments& s) {
                       s.react.root.SetActive(true);
                       ASSERT_TRUE(s.Press(s.react.root, "HappyButton"));
                       s.EarnReward();
                       // The reward counts once per press, so the expected list still holds a
                       // single trio.
                       s.EarnReward();  // a second report of the same reward sends nothing more
                   },
                   RewardRows("Reaction_Ad", {{"Happy", "Claimed"}}, "Reaction_Ad: Happy: Claimed",
                              R"({"End_Reaction":{"Happy":"Level_5"}})")},
        MetaMoment{"BonusCones",
                   [](MetaMoments& s) {
                       s.bonus.root.SetActive(true);
                       ASSERT_TRUE(s.bonus.panel->bonusButton->Press());
                       s.EarnReward();
                   },
                   RewardRows("More_Cones", {{"Cones", "Claimed"}}, "More_Cones: Cones: Claimed",
                              R"({"Power_Claimed":{"More_Cones":"Level_5"}})")},
        // Closed early: no reward, no row.
        MetaMoment{"BonusConesClosedEarly",
                   [](MetaMoments& s) {
                       // Same opening and press as BonusCones; the only difference is how the ad
                       // ends.
                       s.bonus.root.SetActive(true);
                       ASSERT_TRUE(s.bonus.panel->bonusButton->Press());
                       s.CloseAd();
                   },
                   {}}),
    [](const auto& p) { return std::string(p.param.name); });

// --- The run and the level flow, with the stand-in ad networks ----------------------------------

class RunMoments : public adtest::AdRun {
public:
    using AdRun::gm, AdRun::MaxNet, AdRun::PlaceStartingStack, AdRun::ReadyRewarded, AdRun::RunFor, AdRun::RunUntil,
        AdRun::snake, AdRun::nets;
    OutboxTap tap;
    void TestBody() override {}

    // Adds a truck and both level endings to the level template, so it has to be called before the
    // level is loaded from it. The truck stands at distance z on the centre line.
    void PlaceTruck(float z) {
        content::BuildTruck(world, levelTemplate, {0, 0, z});
        eng::GameObject with = world.CreateObject("EndWithTruck", levelTemplate);
        // The ending with the truck starts hidden and the plain one visible, which is the state
        // before the truck is won.
        with.SetActive(false);
        eng::GameObject without = world.CreateObject("EndWithoutTruck", levelTemplate);
        auto* data = levelTemplate.GetComponent<LevelData>();
        // LevelData is how the game finds the two endings; creating the objects alone would not
        // connect them.
        data->EndWithTruck = with;
        data->EndWithoutTruck = without;
    }
    // The truck is re-parented to the player once it is won, so its parent tells whether the
    // reward has arrived.
    bool Hitched() const { return snake->m_Truck.Parent() == rig.player; }
    // Public forwards to the base class, because Loaded, Started and the boost helpers are free
    // functions that call them on the scene.
    void Load() { AdRun::Load(); }
    void LoadAndStart() { AdRun::LoadAndStart(); }
};

struct RunMoment {
    const char* name;
    // Put into the settings before the preparation runs. The texts in want must use the same
    // number.
    int level;
    // May be empty; the test checks before calling, since calling an empty std::function throws.
    std::function<void(RunMoments&)> prepare;  // its rows are not the moment's
    std::function<void(RunMoments&)> play;
    std::vector<Row> want;
};
void PrintTo(const RunMoment& m, std::ostream* os) { *os << m.name; }

class RunCatalogue : public ::testing::TestWithParam<RunMoment> {};

TEST_P(RunCatalogue, SendsItsRowsInOrder) {
    RunMoments scene;
    // Set after the scene is built and before the preparation, so a level loaded there already
    // sees this level, and a helper may still replace the cash.
    GameConstants::Instance().currentLevel = GetParam().level;
    // Appears again in the completion rows as Score 350. The boost helpers overwrite it with a
    // million or with zero.
    GameConstants::Instance().totalCash = 350;
    if (GetParam().prepare) GetParam().prepare(scene);
    // Loading and starting a level can send rows of their own; they are dropped here.
    scene.tap.Take();
    GetParam().play(scene);
    EXPECT_EQ(scene.tap.Take(Only::NotAds), GetParam().want);
}

// A progression row for the same service as the design entries, with fields that differ by status:
// a completion also carries the score.
Row Progression(json fields) { return {"game_analytics", "progression", std::move(fields)}; }
// A design entry with a number attached, unlike Design, which sends the id alone.
Row DesignValue(const char* id, double value) { return {"game_analytics", "design", {{"event_id", id}, {"value", value}}}; }

// Stops on the start screen. FirstMove needs this, because its StartMovement call is what sends
// the start rows.
void Loaded(RunMoments& s) { s.Load(); }
// Goes on into the run, so the start rows fall into the preparation and the moment holds only what
// comes later.
void Started(RunMoments& s) { s.LoadAndStart(); }
// Enough cash for any boost here, set before the load. The buttons are refreshed afterwards so
// that they offer the cash purchase.
void CashBoosts(RunMoments& s) {
    GameConstants::Instance().totalCash = 1000000;
    s.Load();
    s.gm->UpdateBoostButtonUI();
}
// With no cash and a rewarded ad ready, the ad is the only way to pay for a boost. The ad is
// prepared before the level loads, and the refresh then lets the buttons take it into account.
void AdBoosts(RunMoments& s) {
    GameConstants::Instance().totalCash = 0;
    s.ReadyRewarded(true, false);
    s.Load();
    s.gm->UpdateBoostButtonUI();
}

// Each entry gets a new scene, so cash, stored values and the services' state set by one do not
// need to be undone for the next.
INSTANTIATE_TEST_SUITE_P(
    Level, RunCatalogue,
    ::testing::Values(
        // The progression start goes first, then the event analytics entry.
        RunMoment{"FirstMove", 5, Loaded, [](RunMoments& s) { s.snake->StartMovement(); },
                  {Progression({{"status", "start"}, {"progression01", "Level 5"}}), Ea("Level_Start", {{"Level", 5}}),
                   Am("GameData", R"({"Level_5":"Start"})")}},
        RunMoment{"LevelCompleted", 5, Started, [](RunMoments& s) { s.gm->ScoreMultiplier(); },
                  {Ea("Level_End", {{"Level", 5}}),
                   Progression({{"status", "complete"}, {"progression01", "Level 5"}, {"progression02", "Score 350"}}),
                   Am("GameData", R"({"Level_5":"Complete"})")}},
        // Completing level 3 raises the level to 4 before the star is sent.
        RunMoment{"LevelThreeCompletedMakesAStar", 3, Started, [](RunMoments& s) { s.gm->ScoreMultiplier(); },
                  {Ea("Level_End", {{"Level", 3}}),
                   Progression({{"status", "complete"}, {"progression01", "Level 3"}, {"progression02", "Score 350"}}),
                   Am("GameData", R"({"Level_3":"Complete"})"), Ea("Star_Player", {{"Level", 4}}),
                   DesignValue("Star_Player: Level", 4)}},
        RunMoment{"LevelFailed", 5, Started, [](RunMoments& s) { s.gm->LevelFail(); },
                  {Progression({{"status", "fail"}, {"progression01", "Level 5"}})}},
        RunMoment{"Revived", 5, Started, [](RunMoments& s) { s.gm->ReviveLevel(); },
                  {Ea("Level_Revive", {{"Level", 5}}), DesignValue("Level_Revive:Level", 5),
                   Am("GameData", R"({"Level_5":"Revive"})")}},
        RunMoment{"RevivedWhileEventsAreDown", 5, Started,
                  [](RunMoments& s) {
                      // The revive does not wait as a whole: only its event row is held back,
                      // while the design and GameData rows still go out.
                      s.tap.firebaseLoaded = false;
                      s.gm->ReviveLevel();
                  },
                  {DesignValue("Level_Revive:Level", 5), Am("GameData", R"({"Level_5":"Revive"})")}},
        // Boosts on the start screen: bought with cash, or earned with an ad of the stand-in
        // network; the first magnet is free.
        RunMoment{"SpeedWithCash", 5, CashBoosts, [](RunMoments& s) { s.gm->UpdateSpeed(); },
                  RewardRows("Unlock_Speed", {{"Speed", "Unlocked"}}, "Unlock_Speed: Speed: Unlocked",
                             R"({"Power_Claimed":{"Speed":"Level_5"}})")},
        RunMoment{"ShieldWithCash", 5, CashBoosts, [](RunMoments& s) { s.gm->UpdateShield(); },
                  RewardRows("Unlock_Shield", {{"Shield", "Unlocked"}}, "Unlock_Shield: Shield: Unlocked",
                             R"({"Power_Claimed":{"Shield":"Level_5"}})")},
        RunMoment{"ScoreWithAd", 5, AdBoosts,
                  [](RunMoments& s) {
                      s.gm->UpdateScore();
                      // The rows appear only after the reward, so the ad needs simulated time to
                      // play through.
                      s.RunFor(3);
                      // A cash purchase would send the same three rows, so the network's own count
                      // is what proves that the ad path was taken.
                      EXPECT_EQ(s.nets.Stats().rewarded, 1) << "earned with an ad";
                  },
                  RewardRows("Unlock_Score", {{"Score", "Unlocked"}}, "Unlock_Score: Score: Unlocked",
                             R"({"Power_Claimed":{"Score":"Level_5"}})")},
        RunMoment{"FirstMagnetFree", 5, Loaded, [](RunMoments& s) { s.gm->GetMagnetReward(); },
                  RewardRows("Unlock_Magnet", {{"Magnet", "Unlocked"}}, "Unlock_Magnet: Magnet: Unlocked",
                             R"({"Power_Claimed":{"Magnet":"Level_5"}})")},
        RunMoment{"MagnetWithAd", 5,
                  [](RunMoments& s) {
                      // Marks the free first magnet as used. Without this GetMagnetReward would
                      // give it away at once, as in FirstMagnetFree, and no ad would be shown.
                      PrefKeys::Set(PrefKeys::FirstMagnet, 0);
                      AdBoosts(s);
                  },
                  [](RunMoments& s) {
                      s.gm->GetMagnetReward();
                      s.RunFor(3);
                      // The free magnet sends identical rows, so this count is what tells the two
                      // cases apart.
                      EXPECT_EQ(s.nets.Stats().rewarded, 1) << "earned with an ad";
                  },
                  RewardRows("Unlock_Magnet", {{"Magnet", "Unlocked"}}, "Unlock_Magnet: Magnet: Unlocked",
                             R"({"Power_Claimed":{"Magnet":"Level_5"}})")},
        RunMoment{"RatedFourStars", 5, Loaded, [](RunMoments& s) { s.gm->RateNow(4); },
                  {Ea("App_Store_Rating", {{"Rating", 4}}), Design("App_Store_Rating: Rating: 4"),
                   Am("Extras", R"({"App_Store_Rating":{"Rating_4":"Level_5"}})")}},
        RunMoment{"ExitPanelClosed", 5, Loaded, [](RunMoments& s) { s.gm->HideExitPanel(); },
                  {Ea("Game_Exit", {{"Exit", "Not Exited"}}), Design("Game_Exit: Exit: Not Exited")}},
        RunMoment{"ExitConfirmed", 5, Loaded, [](RunMoments& s) { s.gm->CloseApp(); },
                  {Ea("Game_Exit", {{"Exit", "Exited"}}), Design("Game_Exit: Exit: Exited")}},
        // The truck's reward row goes out when the stand-in network grants the reward.
        RunMoment{"TruckRewarded", 7,
                  [](RunMoments& s) {
                      // The ad must be ready and the truck in the template before the run starts,
                      // because the snake reaches the truck by itself and asks for the ad there.
                      s.ReadyRewarded(true, false);
                      s.PlaceStartingStack(2);
                      s.PlaceTruck(14);
                      s.LoadAndStart();
                  },
                  [](RunMoments& s) { ASSERT_TRUE(s.RunUntil([&] { return s.Hitched(); }, 8)); },
                  RewardRows("Truck_Level", {{"Truck", "Claimed"}}, "Truck_Level: Truck: Claimed",
                             R"({"Truck_Claimed":"Level_7"})")},
        RunMoment{"TruckAdClosedEarly", 7,
                  [](RunMoments& s) {
                      // Uses the same level, stack and truck distance as TruckRewarded, so the
                      // early close is the only thing that differs.
                      s.MaxNet().watch = 0.5;  // closed before its reward is due
                      s.ReadyRewarded(true, false);
                      s.PlaceStartingStack(2);
                      s.PlaceTruck(14);
                      s.LoadAndStart();
                  },
                  [](RunMoments& s) {
                      // A fixed time, because there is no success to wait for: the truck must
                      // never be hitched here.
                      s.RunFor(4);
                      // An empty list would also result if the truck were never reached. This
                      // count shows that the ad did open, and the next one that it paid no reward.
                      EXPECT_EQ(s.nets.Stats().shown, 1) << "the truck's ad was on screen";
                      EXPECT_EQ(s.nets.Stats().rewarded, 0);
                  },
                  {}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace events_test
