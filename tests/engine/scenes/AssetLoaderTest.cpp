/*
 * Checks, through a real World and small JSON files in a temporary folder, how AssetLoader turns a
 * key into a template object. A test registers a file or a builder, requests the key and then
 * steps the world, because a completion runs inside World::Frame and not inside LoadTemplate. File
 * reads happen on a worker, so WaitForReads comes before the frame that should deliver the result.
 * Completions are stored as a Result in an optional, where empty means not completed yet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "tests/engine/scenes/LogCapture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
constexpr float kDt = 0.02f;

// A level-like template: a root named by the file, with one child per part.
GameObject BuildLevel(World& w, const AssetLoader::Json& doc) {
    // at and get throw on a missing member or a wrong type. The wrongtype case below relies on
    // this: "parts" holds the text "three", get<int> throws, and the loader is expected to report
    // BadData.
    GameObject root = w.CreateObjectIn(kTemplateScene, doc.at("name").get<std::string>());
    const int parts = doc.at("parts").get<int>();
    for (int i = 0; i < parts; ++i) w.CreateObject("part" + std::to_string(i), root);
    return root;
}

struct Result {
    AssetStatus status;
    GameObject tmpl;
    std::uint64_t frame;
};

class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests of this fixture do not read or delete each
        // other's files.
        dir = fs::temp_directory_path() /
              ("glz_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        assets.SetRoot(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the whole text is written out
    // before a load can read it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    // Asks for `key` and records when and how it completed.
    void Load(const std::string& key, std::optional<Result>& out) {
        assets.LoadTemplate(key, [this, &out](AssetStatus s, GameObject t) {
            EXPECT_FALSE(out.has_value()) << "a completion runs once";
            out = Result{s, t, world.GetTime().frameCount};
        });
    }

    // Steps frames until `r` is filled, letting the worker finish first.
    void RunUntil(const std::optional<Result>& r) {
        // Five frames are a ceiling: a completion that never comes ends the loop with r empty and
        // fails the caller's assertion instead of hanging.
        for (int i = 0; i < 5 && !r; ++i) {
            assets.WaitForReads();
            world.Frame(kDt);
        }
    }

    fs::path dir;
    World world;
    AssetLoader& assets = world.Assets();
};

TEST_F(AssetLoaderTest, FileTemplateIsReadOffThreadAndBuiltOnTheMainThreadAFrameLater) {
    Write("level1.json", R"({"name": "Level1", "parts": 3})");
    assets.RegisterFile("Level1", "level1.json", BuildLevel);
    world.Frame(kDt);

    std::optional<Result> r;
    Load("Level1", r);
    assets.WaitForReads();
    EXPECT_FALSE(r) << "never inside the request";
    world.Frame(kDt);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, AssetStatus::Succeeded);
    // The frame before the request made the count 1, so the next one is frame 2.
    EXPECT_EQ(r->frame, 2u);
    ASSERT_TRUE(r->tmpl);
    EXPECT_EQ(r->tmpl.Name(), "Level1");
    EXPECT_EQ(r->tmpl.ChildCount(), 3);
    EXPECT_EQ(r->tmpl.Scene(), kTemplateScene);
    EXPECT_EQ(assets.Cached("Level1"), r->tmpl);
}

TEST_F(AssetLoaderTest, FailuresCompleteAFrameLaterWithAReasonInTheLog) {
    Write("broken.json", R"({"name": "Broken", "parts": )");
    Write("wrongtype.json", R"({"name": "Odd", "parts": "three"})");
    Write("empty.json", R"({"name": "Empty", "parts": 0})");
    assets.RegisterFile("missing", "nowhere.json", BuildLevel);
    assets.RegisterFile("broken", "broken.json", BuildLevel);
    assets.RegisterFile("wrongtype", "wrongtype.json", BuildLevel);
    // The file reads and parses well, but the builder returns an empty object, which is NoTemplate
    // and not BadData.
    assets.RegisterFile("nothing", "empty.json", [](World&, const AssetLoader::Json&) { return GameObject{}; });
    assets.RegisterBuilder("nothingInCode", [](World&) { return GameObject{}; });

    struct Case {
        const char* key;
        AssetStatus status;
        const char* reason;
    };
    const Case cases[] = {
        {"Level9", AssetStatus::UnknownKey, "not in the asset catalogue"},
        {"missing", AssetStatus::Unreadable, "nowhere.json"},
        {"broken", AssetStatus::BadData, "not valid JSON"},
        {"wrongtype", AssetStatus::BadData, "rejected the data"},
        {"nothing", AssetStatus::NoTemplate, "no template"},
        {"nothingInCode", AssetStatus::NoTemplate, "no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case keeps an error about an earlier key from satisfying the
        // check below.
        test::LogCapture log;
        world.Frame(kDt);
        const std::uint64_t asked = world.GetTime().frameCount;
        std::optional<Result> r;
        Load(c.key, r);
        assets.WaitForReads();
        EXPECT_FALSE(r);
        RunUntil(r);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        EXPECT_FALSE(r->tmpl);
        EXPECT_GT(r->frame, asked);
        EXPECT_TRUE(log.ErrorContains(std::string("\"") + c.key + "\"", c.reason));
    }
}

TEST_F(AssetLoaderTest, ASecondRequestGetsTheSameTemplateBuiltOnce) {
    Write("level2.json", R"({"name": "Level2", "parts": 1})");
    int builds = 0;
    assets.RegisterFile("Level2", "level2.json", [&](World& w, const AssetLoader::Json& doc) {
        ++builds;
        return BuildLevel(w, doc);
    });
    // Two requests before the first completes share one read and one build.
    std::optional<Result> a, b, c;
    Load("Level2", a);
    Load("Level2", b);
    RunUntil(b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tmpl, b->tmpl);

    // A request made from a completion waits for the next frame, even when cached.
    std::uint64_t askedIn = 0;
    // The key is cached by now. The outer completion runs in some frame N and asks again from
    // there; the inner one must arrive in frame N + 1, so RunUntil needs at least two frames here.
    assets.LoadTemplate("Level2", [&](AssetStatus, GameObject) {
        askedIn = world.GetTime().frameCount;
        Load("Level2", c);
    });
    RunUntil(c);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->status, AssetStatus::Succeeded);
    EXPECT_EQ(c->tmpl, a->tmpl);
    EXPECT_EQ(c->frame, askedIn + 1);
    EXPECT_EQ(builds, 1);
}

TEST_F(AssetLoaderTest, CodeBuiltTemplatesAlsoCompleteAFrameLater) {
    int builds = 0;
    assets.RegisterBuilder("Cone", [&](World& w) {
        ++builds;
        return w.CreateObjectIn(kTemplateScene, "Cone");
    });
    world.Frame(kDt);
    std::optional<Result> r;
    // No WaitForReads here: this key has a builder and no file to read.
    Load("Cone", r);
    EXPECT_EQ(builds, 0) << "built on the frame of the completion, not in the request";
    world.Frame(kDt);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->frame, 2u);
    EXPECT_EQ(r->tmpl.Name(), "Cone");

    // A destroyed cached template is built again on the next request.
    world.Destroy(r->tmpl);
    world.Frame(kDt);
    std::optional<Result> again;
    Load("Cone", again);
    world.Frame(kDt);
    ASSERT_TRUE(again && again->tmpl);
    EXPECT_EQ(builds, 2);
}

TEST(AssetLoaderShutdown, PendingLoadsOfADestroyedWorldAreDroppedQuietly) {
    const fs::path file = fs::temp_directory_path() / "glz_assets_shutdown.json";
    std::ofstream(file) << R"({"name": "Late", "parts": 2})";
    bool called = false;
    for (int i = 0; i < 20; ++i) {  // some reads finish before the world dies, some do not
        World w;
        w.Assets().RegisterFile("Late", file, BuildLevel);
        // No frame is stepped in this loop, so called could only become true from inside the
        // request, the wait or the world's destruction. Odd rounds wait for the read and leave a
        // finished result undelivered; even rounds may leave the read running.
        w.Assets().LoadTemplate("Late", [&](AssetStatus, GameObject) { called = true; });
        if (i % 2) w.Assets().WaitForReads();
    }
    EXPECT_FALSE(called);
    fs::remove(file);
}

}  // namespace
}  // namespace eng
