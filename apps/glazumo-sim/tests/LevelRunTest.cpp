// Level after level as the simulator plays them: the game's own scenes, the designed level
// files, the bot at the wheel and the taps on the screens after each run, with the profile in
// a store of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/glazumo-sim/LevelRun.h"
#include "apps/glazumo-sim/SimAds.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileDocument.h"
#include "game/state/SaveDataProgress.h"

namespace {

using glz::LevelSession;
using glz::LevelTry;
using glz::SessionEnd;

class LevelRuns : public ::testing::Test {
protected:
    eng::MemoryPreferenceStore store;
    std::optional<eng::World> world;
    std::vector<int> scenesLoaded;  // build indices, in the order they were built
    // Called after each frame, while a try is in play.
    std::function<void(LevelSession&)> duringPlay;

    LevelRuns() {
        content::ResetProcessState();
        eng::PlayerPrefs::SetStore(&store);
    }
    ~LevelRuns() override {
        world.reset();
        SaveDataProgress::ResetForTests();
        content::ResetProcessState();
        eng::PlayerPrefs::SetStore(nullptr);
    }

    // A profile saved at `level`, as a previous session would have left it.
    void SaveProfileAt(int level) {
        GameConstants profile;
        profile.currentLevel = level;
        GameConstants::SetInstance(profile);
        SaveDataProgress::SaveData();
    }

    // Loads the saved profile and plays until the session ends (or a long limit).
    std::vector<LevelTry> Play(int levels, int triesPerLevel = 3, unsigned long long seed = 1,
                               glz::BotPolicy policy = glz::BotPolicy::Frugal, const char* ads = nullptr) {
        SaveDataProgress::ResetForTests();  // a fresh process loads the profile again
        SaveDataProgress::LoadData();
        world.emplace();
        world->Rng() = eng::Random(seed);
        world->Scenes().SceneLoaded().Add([this](int index) { scenesLoaded.push_back(index); });
        glz::SimAds simAds;
        LevelSession::Settings settings;
        settings.levels = levels;
        settings.triesPerLevel = triesPerLevel;
        settings.policy = policy;
        settings.screenCovered = [&simAds] { return simAds.AdOnScreen(); };  // as the program sets it
        LevelSession session(*world, settings);
        glz::StartLevelSession(*world, session, nullptr, nullptr);
        if (ads) {
            EXPECT_TRUE(simAds.Set({ads}));
            simAds.Start(*world);
        }
        for (int f = 0; f < 60 * 60 * 20 && session.End() == SessionEnd::Playing; ++f) {
            glz::LevelSessionFrame(*world, session);
            if (duringPlay && session.InPlay()) duringPlay(session);
        }
        end = session.End();
        problem = session.Problem();
        std::vector<LevelTry> tries = session.Tries();
        world.reset();  // its frame hook holds the session
        return tries;
    }

    int SavedLevel() const {
        return ProfileDocument::Read(eng::PlayerPrefs::GetString(PrefKeys::GameData)).profile.currentLevel;
    }

    SessionEnd end = SessionEnd::Playing;
    std::string problem;
};

std::string Describe(const std::vector<LevelTry>& tries) {
    std::string out;
    for (const LevelTry& t : tries)
        out += "level " + std::to_string(t.level) + " template " + std::to_string(t.templateIndex) + " " +
               t.templateName + (t.won ? " won" : " failed: " + t.endText) + "\n";
    return out;
}

TEST_F(LevelRuns, ThreeLevelsFromAFreshProfileEachInAFreshSceneAndTheProfileHoldsLevelFour) {
    const std::vector<LevelTry> tries = Play(3);
    ASSERT_EQ(end, SessionEnd::Done) << problem << "\n" << Describe(tries);
    ASSERT_EQ(tries.size(), 3u) << Describe(tries);
    for (int i = 0; i < 3; ++i) {
        const LevelTry& t = tries[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.level, i + 1);
        EXPECT_EQ(t.templateIndex, i) << "level n plays template n - 1";
        EXPECT_TRUE(t.won) << Describe(tries);
        EXPECT_FALSE(t.templateName.empty());
        EXPECT_GT(t.cash, 1) << "the run earned something";
        EXPECT_GT(t.stackAtFinish, 1) << "the bot collected parts on the way";
    }
    EXPECT_EQ(SavedLevel(), 4);
    // A won level hands over through the restart loader; from level metaAfterLevel on (set by
    // the remote configuration) the level end opens the idle area first, and leaving it goes
    // through the restart loader too.
    const int meta = GameConstants::Instance().metaAfterLevel;
    ASSERT_LE(meta, 3) << "these levels reach the idle area's hand-over";
    const int play = GameManager::kGameplayScene, loader = GameManager::kRestartLoaderScene;
    const int idle = GameManager::kIdleScene;
    std::vector<int> expected{play};
    for (int level = 1; level <= 3; ++level) {
        if (level >= meta) expected.push_back(idle);
        expected.push_back(loader);
        expected.push_back(play);
    }
    EXPECT_EQ(scenesLoaded, expected);
    // Each won level's run cash is paid in once, on top of the 100 a profile starts with (these
    // levels sell nothing on the way).
    int paid = 100;
    for (const LevelTry& t : tries) paid += t.cash;
    EXPECT_EQ(GameConstants::Instance().totalCash, paid);
}

// Past the last designed level a template is drawn, never one of the first two; the draw
// depends on the seed, and the one drawn is played and won.
TEST_F(LevelRuns, PastTheLastDesignedLevelADrawnTemplateIsPlayed) {
    for (unsigned long long seed : {1ull, 2ull, 3ull}) {
        SaveProfileAt(11);
        const std::vector<LevelTry> tries = Play(1, 3, seed);
        ASSERT_EQ(end, SessionEnd::Done) << "seed " << seed << ": " << problem << "\n" << Describe(tries);
        ASSERT_EQ(tries.size(), 1u);
        EXPECT_EQ(tries[0].level, 11);
        EXPECT_GE(tries[0].templateIndex, 2) << "seed " << seed;
        EXPECT_LE(tries[0].templateIndex, 9) << "seed " << seed;
        EXPECT_TRUE(tries[0].won) << Describe(tries);
        EXPECT_EQ(SavedLevel(), 12);
        EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefKeys::Restart.key)) << "the next level draws again";
    }
}

// A wall across the whole track, put into the first try's level, makes the bot lose it; the
// fail panel's RETRY reloads the scene with a fresh copy of the same template, and the bot
// wins that one.
TEST_F(LevelRuns, AFailedLevelIsRetriedFromTheFailPanel) {
    int restartSeen = -1;
    duringPlay = [&](LevelSession& session) {
        if (session.TriesBegun() == 1 && restartSeen < 0) {
            content::TrackBuilder track(*world, GameManager::spawnedLevel);
            for (float x = -5; x <= 5; x += 2) track.SolidObstacle({x, 0, 25});
            restartSeen = -2;
        }
        if (session.TriesBegun() == 2 && restartSeen == -2) restartSeen = PrefKeys::Get(PrefKeys::Restart);
    };
    const std::vector<LevelTry> tries = Play(1);
    ASSERT_EQ(end, SessionEnd::Done) << problem << "\n" << Describe(tries);
    ASSERT_EQ(tries.size(), 2u) << Describe(tries);
    EXPECT_FALSE(tries[0].won);
    EXPECT_NE(tries[0].endText.find("hit an obstacle"), std::string::npos) << tries[0].endText;
    EXPECT_TRUE(tries[1].won) << Describe(tries);
    EXPECT_EQ(tries[1].level, 1) << "a failed level is not counted as won";
    EXPECT_EQ(tries[1].templateIndex, 0);
    EXPECT_EQ(restartSeen, 0) << "the fail stored the template for the retry";
    EXPECT_EQ(SavedLevel(), 2);
    const int play = GameManager::kGameplayScene, loader = GameManager::kRestartLoaderScene;
    EXPECT_EQ(scenesLoaded, (std::vector<int>{play, loader, play, loader, play})) << "the retry reloads the scene";
}

// A level the bot cannot get past is tried as often as the session allows, then the session
// says so instead of playing on for ever.
TEST_F(LevelRuns, ALevelThatFailsEveryTryStopsTheSession) {
    eng::GameObject blocked;
    duringPlay = [&](LevelSession&) {
        const eng::GameObject level = GameManager::spawnedLevel;
        if (level == blocked) return;
        content::TrackBuilder track(*world, level);
        for (float x = -5; x <= 5; x += 2) track.SolidObstacle({x, 0, 25});
        blocked = level;
    };
    const std::vector<LevelTry> tries = Play(1, 2);
    EXPECT_EQ(end, SessionEnd::GaveUp);
    EXPECT_EQ(problem, "level 1 failed 2 times in a row");
    ASSERT_EQ(tries.size(), 2u) << Describe(tries);
    EXPECT_FALSE(tries[0].won);
    EXPECT_FALSE(tries[1].won);
    EXPECT_EQ(SavedLevel(), 1) << "nothing was won";
}

// Whatever the policy, a fail with no ad network goes on: a revive pressed brings no ad, the
// fail panel comes back and RETRY plays the level again. The balance after each try is the
// one before plus what the try earned.
TEST_F(LevelRuns, EveryPolicyGetsPastAFailWithoutAds) {
    for (glz::BotPolicy policy : {glz::BotPolicy::Frugal, glz::BotPolicy::Greedy, glz::BotPolicy::Random}) {
        SCOPED_TRACE(glz::BotPolicyName(policy));
        bool blocked = false;
        duringPlay = [&](LevelSession& session) {
            if (session.TriesBegun() != 1 || blocked) return;
            content::TrackBuilder track(*world, GameManager::spawnedLevel);
            for (float x = -5; x <= 5; x += 2) track.SolidObstacle({x, 0, 25});
            blocked = true;
        };
        SaveProfileAt(1);
        GameConstants profile = GameConstants::Instance();
        profile.totalCash = 100;
        GameConstants::SetInstance(profile);
        SaveDataProgress::SaveData();
        const std::vector<LevelTry> tries = Play(1, 3, 1, policy);
        ASSERT_EQ(end, SessionEnd::Done) << problem << "\n" << Describe(tries);
        ASSERT_EQ(tries.size(), 2u) << Describe(tries);
        EXPECT_FALSE(tries[0].won);
        EXPECT_TRUE(tries[1].won);
        EXPECT_EQ(tries[0].totalCash, 100 + tries[0].earned);
        EXPECT_EQ(tries[1].totalCash, tries[0].totalCash + tries[1].earned);
        EXPECT_EQ(tries[1].earned, tries[1].cash) << "no multiplier without an ad";
        EXPECT_EQ(tries[1].totalCash, GameConstants::Instance().totalCash);
        SaveDataProgress::ResetForTests();
        content::ResetProcessState();
        scenesLoaded.clear();
    }
}

// With ads, the greedy bot revives a failed run: the try goes on from where it stopped
// instead of starting again, and the summary names the revive.
TEST_F(LevelRuns, GreedyRevivesAFailedRunWhenAnAdPays) {
    bool blocked = false;
    duringPlay = [&](LevelSession& session) {
        if (session.TriesBegun() != 1 || blocked) return;
        content::TrackBuilder track(*world, GameManager::spawnedLevel);
        for (float x = -5; x <= 5; x += 2) track.SolidObstacle({x, 0, 25});
        blocked = true;
    };
    const std::vector<LevelTry> tries = Play(1, 3, 1, glz::BotPolicy::Greedy, "fill=1");
    ASSERT_EQ(end, SessionEnd::Done) << problem << "\n" << Describe(tries);
    ASSERT_FALSE(tries.empty());
    EXPECT_NE(tries[0].bought.find("revive"), std::string::npos) << tries[0].bought << "\n" << Describe(tries);
    ASSERT_EQ(tries.size(), 1u) << "the revived run is the same try\n" << Describe(tries);
    EXPECT_TRUE(tries[0].won);
    EXPECT_EQ(SavedLevel(), 2);
}

// A claim through the multiplier's ad pays the multiplied cash: the bot waits for the ad to
// close before it taps again, as a player cannot press through a full-screen ad (a tap on
// "No, thanks" under the ad took the plain amount and the reward then paid nothing).
TEST_F(LevelRuns, TheMultipliersAdClaimPaysTheMultipliedCash) {
    const std::vector<LevelTry> tries = Play(1, 3, 1, glz::BotPolicy::Greedy, "fill=1");
    ASSERT_EQ(end, SessionEnd::Done) << problem << "\n" << Describe(tries);
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_NE(tries[0].bought.find("multiplier"), std::string::npos) << tries[0].bought;
    EXPECT_GE(tries[0].earned, 2 * tries[0].cash) << "the multiplier is x2 at the least\n" << Describe(tries);
}

}  // namespace
