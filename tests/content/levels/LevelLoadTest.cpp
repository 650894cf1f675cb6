// Level templates through the asset loader, as the level flow asks for them: by key, with a
// broken or missing file a failed load whose reasons are in the log, and a good one a
// template the stack resets for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelStyle.h"
#include "engine/scenes/AssetLoader.h"
#include "tests/engine/scenes/LogCapture.h"
#include "tests/game/scenario/RunScene.h"

namespace {

namespace fs = std::filesystem;
using content::levels::DesignedLevelsFolder;
using content::levels::kDesignedLevels;
using content::levels::RegisterLevelTemplates;

// What the loader's callback handed over. Request wraps it in an optional, so that a load nobody
// answered stays apart from one answered with a failure.
struct Loaded {
    eng::AssetStatus status;
    eng::GameObject tmpl;
};

class LevelLoad : public scenario::RunScene {
protected:
    // The callback stores its answer in a local that the loop watches. An empty result means that
    // no answer came within five rounds, so a test has to check the optional before it reads the
    // status.
    std::optional<Loaded> Request(const std::string& key) {
        std::optional<Loaded> out;
        world.Assets().LoadTemplate(key, [&out](eng::AssetStatus s, eng::GameObject t) { out = Loaded{s, t}; });
        // Reads are waited for before the frame runs, so a slow disk does not use up the rounds.
        for (int i = 0; i < 5 && !out; ++i) {
            world.Assets().WaitForReads();
            world.Frame(scenario::kStep);
        }
        return out;
    }
};

TEST_F(LevelLoad, BrokenOrMissingFilesFailTheLoadWithTheirProblemsInTheLog) {
    const fs::path dir = fs::temp_directory_path() / "glz_level_load";
    fs::create_directories(dir);
    // A designed level serves as the good file. Overwriting matters when an aborted run has left
    // the folder behind, since copy_file would otherwise throw on the existing file.
    fs::copy_file(DesignedLevelsFolder() / "level1.json", dir / "level1.json", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "level2.json") << R"({"format": "glazumo-level", "version": 1, "floor": {"length": 100},
        "track": [{"kind": "juiceGate", "z": 20, "materialIndex": 40}]})";
    std::ofstream(dir / "level3.json") << R"({"format": "glazumo-level", "vers)";
    // Keys count from 0 and files from 1, so Levels/Level1 reads level2.json. Four templates are
    // registered but three files written, which leaves Levels/Level3 as the missing one.
    RegisterLevelTemplates(world.Assets(), "Levels/Level", dir, 4);

    eng::test::LogCapture log;
    struct Case {
        const char* key;
        bool loads;
        const char* logged;
    };
    const Case cases[] = {
        {"Levels/Level0", true, nullptr},
        {"Levels/Level1", false, "level2.json: track[0] juiceGate: materialIndex: 40 is out of range"},
        {"Levels/Level2", false, "level3.json is not valid JSON"},
        {"Levels/Level3", false, "level4.json"},
    };
    for (const Case& c : cases) {
        // Without this an error of an earlier key could satisfy a later case.
        log.errors.clear();
        const auto r = Request(c.key);
        ASSERT_TRUE(r) << c.key;
        EXPECT_EQ(eng::Succeeded(r->status), c.loads) << c.key;
        EXPECT_EQ(static_cast<bool>(r->tmpl), c.loads) << c.key;
        if (c.logged) {
            EXPECT_TRUE(log.ErrorContains(c.logged)) << c.key << ": " << ::testing::PrintToString(log.errors);
        }
    }
    // The broken level's missing finish is in the log too, one line each.
    log.errors.clear();
    // The errors must be logged a second time, so nothing kept from the first request may answer
    // this one.
    world.Assets().ClearCache();
    Request("Levels/Level1");
    EXPECT_TRUE(log.ErrorContains("level2.json: endWithoutTruck: has no endLine"));
    fs::remove_all(dir);
}

TEST_F(LevelLoad, EveryDesignedLevelLoadsByKeyAndTheStackResetsForIt) {
    // No folder or count is passed here, so the registration's defaults must cover the keys 0 to
    // kDesignedLevels - 1.
    RegisterLevelTemplates(world.Assets(), "Levels/Level");
    for (int i = 0; i < kDesignedLevels; ++i) {
        const auto r = Request("Levels/Level" + std::to_string(i));
        ASSERT_TRUE(r && eng::Succeeded(r->status)) << "template " << i;
        auto* style = r->tmpl.GetComponent<content::levels::LevelStyle>();
        ASSERT_TRUE(style);
        EXPECT_GE(style->blockColors.size(), 2u);
    }
    // The last one into the scene, as the level flow places it.
    levelTemplate = world.Assets().Cached("Levels/Level" + std::to_string(kDesignedLevels - 1));
    Load();
    ASSERT_TRUE(levelData);
    // The check after the run proves a pick-up because the count is pinned to exactly 1 here.
    EXPECT_EQ(StackSize(), 1) << "the starting part is in the hand";
    EXPECT_FLOAT_EQ(snake->maxFloorLength, 560 - 5 + 5);
    EXPECT_FALSE(levelData->EndWithTruck.ActiveInHierarchy());
    snake->StartMovement();
    EXPECT_TRUE(RunUntilZ(12, 5)) << "the run starts on a designed level";
    EXPECT_GT(StackSize(), 1) << "and the first row of cones is collected";
}

}  // namespace
