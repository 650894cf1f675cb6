// A level template that cannot be loaded: nothing else happens in the scene, and 3 seconds
// later the scene is loaded afresh to try again.
#include <stdexcept>

#include "tests/engine/scenes/LogCapture.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class LoadFail : public GameplayScene {
protected:
    // The first level's template (key "Levels/Level0") is broken in one of these ways.
    enum class Broken { UnknownKey, BuilderThrows, NoLevelData };
    void Break(Broken how) {
        if (how == Broken::UnknownKey) levelPath = "Missing/Level";
        if (how == Broken::BuilderThrows)
            world.Assets().RegisterBuilder(Key(0), [](eng::World&) -> eng::GameObject {
                throw std::runtime_error("floor length is missing");
            });
        if (how == Broken::NoLevelData)
            world.Assets().RegisterBuilder(Key(0), [](eng::World& w) {
                return w.CreateObjectIn(eng::kTemplateScene, "NotALevel");
            });
    }
    void LoadGameplay() {
        world.Scenes().LoadScene(GameManager::kGameplayScene);
        Frames(3);  // built, started, and the load has answered
    }
};

TEST_F(LoadFail, AFailedLoadReloadsTheSceneThreeSecondsLater) {
    for (Broken how : {Broken::UnknownKey, Broken::BuilderThrows, Broken::NoLevelData}) {
        SCOPED_TRACE(static_cast<int>(how));
        content::ResetProcessState();
        Break(how);
        eng::test::LogCapture log;
        const int before = scenesBuilt;
        LoadGameplay();
        ASSERT_EQ(scenesBuilt, before + 1);
        EXPECT_FALSE(GameManager::spawnedLevel);
        EXPECT_FALSE(GameConstants::LevelLoaded);
        EXPECT_TRUE(Shown(gm->levelLoadingPanel));
        EXPECT_FALSE(log.errors.empty()) << "the reason is in the log";

        RunUntil([&] { return scenesBuilt > before + 1; }, 2.9f - 3 * kFrame);
        EXPECT_EQ(scenesBuilt, before + 1) << "nothing before 3 s";
        ASSERT_TRUE(RunUntil([&] { return scenesBuilt > before + 1; }, 0.3f)) << "a fresh scene at 3 s";
        bool said = false;
        for (const std::string& line : log.other)
            said = said || line.find("loaded again in its place") != std::string::npos;
        EXPECT_TRUE(said) << "the missing restart loader is replaced by the gameplay scene, and the log says so";
        levelPath.clear();
        RegisterLevel(0);
    }
}

// With the restart loader in the build list, the reload goes through it.
TEST_F(LoadFail, TheReloadGoesThroughTheRestartLoaderWhenThereIsOne) {
    int loaderBuilt = 0;
    world.Scenes().Register(GameManager::kRestartLoaderScene, "Restart", [&](eng::World&) { ++loaderBuilt; });
    Break(Broken::UnknownKey);
    LoadGameplay();
    ASSERT_TRUE(RunUntil([&] { return loaderBuilt > 0; }, 3.5f));
    EXPECT_EQ(scenesBuilt, 1);
}

}  // namespace
}  // namespace flow_test
