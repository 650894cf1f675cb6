// Which level template a level number plays, and that the one chosen is loaded by key and
// handed to the stack.
#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

struct Choice {
    const char* name;
    int currentLevel, totalLevels, restart;
    int expected;
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class ChosenTemplate : public ::testing::TestWithParam<Choice> {};

TEST_P(ChosenTemplate, IsTheLevelsOwnUpToTheLastDesignedOneThenTheStoredRetry) {
    const Choice& c = GetParam();
    ProfileClamp::ForgetReports();
    eng::Random rng(7);
    EXPECT_EQ(GameManager::ChooseTemplateIndex(c.currentLevel, c.totalLevels, c.restart, rng), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ChosenTemplate,
    ::testing::Values(Choice{"FirstLevelPlaysTemplate0", 1, 5, -1, 0},
                      Choice{"SecondLevelPlaysTemplate1", 2, 5, 3, 1},
                      Choice{"LastDesignedLevelPlaysTheLastTemplate", 5, 5, -1, 4},
                      Choice{"PastTheLastTheStoredRetryIsPlayed", 7, 5, 3, 3},
                      Choice{"StoredRetryZeroIsAValidTemplate", 6, 5, 0, 0},
                      Choice{"StoredNegativeLevelPlaysTheFirstTemplate", -5, 5, -1, 0},
                      Choice{"StoredZeroLevelPlaysTheFirstTemplate", 0, 5, 4, 0},
                      Choice{"NoDesignedLevelsFallsBackToTemplate0", 3, 0, -1, 0}),
    [](const ::testing::TestParamInfo<Choice>& p) { return std::string(p.param.name); });

// Past the last designed level with no retry stored, the draw skips the first two templates,
// which teach the controls. A stored retry that names no designed template (a build that had
// more of them) is drawn over too, and the largest stored level number is just a level past
// the last.
TEST(TemplateDraw, PastTheLastLevelDrawsFromTwoToTheLastTemplate) {
    struct Case {
        int level, total, restart;
    };
    for (Case c : {Case{6, 5, -1}, Case{6, 5, 5}, Case{6, 5, 99}, Case{INT_MAX, 5, -1}, Case{12, 10, -1}}) {
        std::set<int> seen;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            eng::Random rng(seed);
            seen.insert(GameManager::ChooseTemplateIndex(c.level, c.total, c.restart, rng));
        }
        std::set<int> all;
        for (int i = 2; i < c.total; ++i) all.insert(i);
        EXPECT_EQ(seen, all) << "level " << c.level << ", restart " << c.restart;
    }
}

TEST(TemplateDraw, WithTwoOrFewerTemplatesEveryTemplateCanBeDrawn) {
    for (int total : {1, 2}) {
        std::set<int> seen;
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            eng::Random rng(seed);
            seen.insert(GameManager::ChooseTemplateIndex(total + 1, total, -1, rng));
        }
        EXPECT_EQ(static_cast<int>(seen.size()), total);
        EXPECT_GE(*seen.begin(), 0);
        EXPECT_LT(*seen.rbegin(), total);
    }
}

class LevelChoice : public GameplayScene {};

// The key is levelPath followed by the index; the stack gets the copy's LevelData, and the
// level text names the level.
TEST_F(LevelChoice, TheChosenTemplateIsLoadedByKeyAndHandedToTheStack) {
    struct Case {
        int stored;
        int restart;
        const char* played;
        const char* text;
    };
    for (Case c : {Case{1, -1, "Level_0 (Clone)", "LEVEL 1"}, Case{4, -1, "Level_3 (Clone)", "LEVEL 4"},
                   Case{7, 3, "Level_3 (Clone)", "LEVEL 7"}, Case{-5, -1, "Level_0 (Clone)", "LEVEL 1"}}) {
        Profile().currentLevel = c.stored;
        if (c.restart >= 0) PrefKeys::Set(PrefKeys::Restart, c.restart);
        else eng::PlayerPrefs::DeleteKey(PrefKeys::Restart.key);
        StartGame();
        EXPECT_EQ(PlayedTemplate(), c.played) << "stored level " << c.stored;
        EXPECT_EQ(rig.snake->currentLevelData.Get(), GameManager::spawnedLevel.GetComponent<LevelData>());
        EXPECT_EQ(gm->levelText->text, c.text);
        EXPECT_FALSE(Shown(gm->levelLoadingPanel));
        EXPECT_EQ(Profile().currentLevel, c.stored) << "the stored value itself is kept";
    }
}

TEST_F(LevelChoice, TheLoadingPanelCoversTheScreenUntilTheStartingPartIsPlaced) {
    world.Scenes().LoadScene(GameManager::kGameplayScene);
    Frames(1);  // the scene is built at the end of this frame; its manager starts in the next
    Frames(1);
    EXPECT_FALSE(GameConstants::LevelLoaded);
    EXPECT_TRUE(Shown(gm->levelLoadingPanel));
    FollowCamera* cam = FollowCamera::instance.Get();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->minDistance, 6);
    EXPECT_EQ(cam->generalOffset, (eng::Vec3{0, 11, -9}));
    ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1));
    EXPECT_FALSE(Shown(gm->levelLoadingPanel));
    ASSERT_EQ(rig.snake->BodyParts.size(), 1u) << "the starting part is collected at once";
}

// Asked for twice before the first answer, only the newest template is placed.
TEST_F(LevelChoice, OnlyTheNewestTemplateRequestIsPlayed) {
    StartGame();
    gm->InitializeLevel();
    Profile().currentLevel = 3;
    gm->InitializeLevel();
    ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1));
    Frames(2);
    EXPECT_EQ(world.FindObjectsOfType<LevelData>().size(), 1u);
    EXPECT_EQ(PlayedTemplate(), "Level_2 (Clone)");
}

}  // namespace
}  // namespace flow_test
