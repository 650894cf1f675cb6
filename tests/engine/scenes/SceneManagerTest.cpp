/*
 * Steps a World by hand and checks how its SceneManager replaces one scene with another, at once
 * or in the background. The fixture registers five builders that each create one root object, and
 * probes on the objects append their life events to one shared vector, so a test can compare the
 * exact order of calls. A valid request takes effect at the end of a later frame, so the tests
 * ask, step, then look at the active scene and its objects. Background loads are followed through
 * the returned AsyncOperation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "tests/engine/scenes/LogCapture.h"

namespace eng {
namespace {

constexpr float kDt = 0.02f;

// Records its life events as "Event:label" and runs an optional action on Start.
class Probe : public Cloneable<Probe, Behaviour> {
public:
    static constexpr std::string_view kTypeName = "Probe";
    Probe(std::vector<std::string>* log_, std::string label_, std::function<void()> onStart_ = {})
        : log(log_), label(std::move(label_)), onStart(std::move(onStart_)) {}
    // Not owned. A null log turns recording off; otherwise the vector must outlive the probe,
    // since OnDestroy still writes to it.
    std::vector<std::string>* log;
    std::string label;
    std::function<void()> onStart;

    void Awake() override { Note("Awake"); }
    void Start() override {
        // Noted before the action runs, so the log shows Start ahead of whatever the action
        // causes.
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const char* what) {
        if (log) log->push_back(std::string(what) + ":" + label);
    }
};

// The five scenes of the game's build list, each a root object "rootN" carrying a probe.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* names[] = {"Privacy", "Splash", "GamePlay", "Restart", "Idle"};
        for (int i = 0; i < 5; ++i)
            world.Scenes().Register(i, names[i], [this, i](World& w) {
                GameObject root = w.CreateObject("root" + std::to_string(i));
                // startActions[i] is read each time the scene is built, not when it is registered,
                // so a test can set it after SetUp, before the frame that builds the scene.
                root.AddComponent<Probe>(&events, "root" + std::to_string(i), startActions[i]);
            });
    }

    void MakePersistent() {
        GameObject keeper = world.CreateObject("keeper");
        keeper.DontDestroyOnLoad();
        keeper.AddComponent<Probe>(&events, "keeper");
    }

    // Matches the whole entry, label included, such as "Start:root2".
    bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

    // Declared before the world, which writes to them while it tears its objects down.
    std::vector<std::string> events;
    // Indexed by build index. An empty entry leaves that scene's probe with nothing extra to do on
    // Start.
    std::function<void()> startActions[5];
    World world;
    // Must stay below world, because members are initialised in declaration order and this one is
    // bound from it.
    SceneManager& scenes = world.Scenes();
};

TEST_F(SceneManagerTest, LoadsByIndexOrNameAtTheEndOfTheFrame) {
    struct Case {
        std::function<void(SceneManager&)> load;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {[](SceneManager& s) { s.LoadScene(2); }, 2, "GamePlay"},
        {[](SceneManager& s) { s.LoadScene(std::string_view("GamePlay")); }, 2, "GamePlay"},
        {[](SceneManager& s) { s.LoadScene(4); }, 4, "Idle"},
        {[](SceneManager& s) { s.LoadScene(std::string_view("Privacy")); }, 0, "Privacy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes back to scene 1 first, so the handle taken below belongs to the scene
        // about to be replaced, whatever the previous case loaded.
        scenes.LoadScene(1);
        world.Frame(kDt);
        ASSERT_EQ(scenes.ActiveSceneBuildIndex(), 1);
        GameObject old = world.Find("root1");
        ASSERT_TRUE(old);

        c.load(scenes);
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1) << "the game's own frame finishes in the old scene";
        world.Frame(kDt);
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), c.index);
        EXPECT_EQ(scenes.ActiveSceneName(), c.name);
        EXPECT_TRUE(world.Find("root" + std::to_string(c.index)));
        if (c.index != 1) {
            EXPECT_FALSE(old) << "the old scene's objects die with it";
        }
    }
    EXPECT_EQ(scenes.SceneCount(), 5);
}

TEST_F(SceneManagerTest, NewSceneObjectsAwakeDuringTheLoadAndStartBeforeTheirFirstUpdate) {
    MakePersistent();
    scenes.LoadScene(1);
    world.Frame(kDt);
    // The first frame only builds scene 1 at its end. This second one runs root1's Start, which
    // would otherwise turn up in the log compared below.
    world.Frame(kDt);
    scenes.LoadScene(2);
    events.clear();
    world.Frame(kDt);
    // The load runs last in the frame: the old scene's update, its destruction, then the new
    // scene's creation. Start waits for the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Update:keeper", "Update:root1", "Destroy:root1", "Awake:root2"}));
    events.clear();
    world.Frame(kDt);
    // The pending Start runs ahead of all updates, even that of the older keeper.
    EXPECT_EQ(events, (std::vector<std::string>{"Start:root2", "Update:keeper", "Update:root2"}));
    EXPECT_TRUE(world.Find("keeper")) << "objects marked to survive stay";
}

TEST_F(SceneManagerTest, BackgroundLoadRisesToNinetyPercentWaitsForReleaseThenActivates) {
    MakePersistent();
    scenes.LoadScene(1);
    world.Frame(kDt);
    GameObject old = world.Find("root1");

    AsyncOperation op = scenes.LoadSceneAsync(2);
    // Set before the first frame, because a load left alone activates by itself on its third
    // frame.
    op.SetAllowSceneActivation(false);
    int completions = 0;
    op.OnCompleted([&](AsyncOperation done) {
        ++completions;
        EXPECT_TRUE(done.IsDone());
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 2) << "the completion sees the new scene";
    });

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        world.Frame(kDt);
        progress.push_back(op.Progress());
        EXPECT_FALSE(op.IsDone());
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1) << "held back: the old scene stays";
    }
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(progress[static_cast<std::size_t>(i)], expected[i]);
    // Compared exactly, unlike the values above. Adding 0.3f three times gives the float just
    // above 0.9f, and dividing that by 0.9f does not give 1, so full progress has to be 0.9f
    // itself.
    EXPECT_EQ(op.Progress() / 0.9f, 1.0f) << "loaders divide by 0.9 and wait for exactly 1";
    EXPECT_TRUE(old);

    op.SetAllowSceneActivation(true);
    op.SetAllowSceneActivation(true);  // loaders release every frame once full; harmless
    world.Frame(kDt);
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.HasError());
    EXPECT_EQ(op.Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 2);
    EXPECT_FALSE(old);
    EXPECT_TRUE(world.Find("keeper"));
    // Activation builds the scene at the end of the frame, so root2 exists here but starts only in
    // the next one, as with a plain load.
    EXPECT_FALSE(Has("Start:root2"));
    world.Frame(kDt);
    EXPECT_TRUE(Has("Start:root2"));
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, BackgroundLoadNotHeldBackActivatesAsSoonAsItIsLoaded) {
    AsyncOperation op = scenes.LoadSceneAsync(std::string_view("Restart"));
    int frames = 0;
    // The limit of 10 makes a load that never finishes fail the test instead of hanging it.
    while (!op.IsDone() && frames < 10) {
        world.Frame(kDt);
        ++frames;
    }
    // Progress goes 0.3, 0.6, 0.9, and activation shares the frame that reaches 0.9, so there is
    // no fourth frame.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 3);
}

TEST_F(SceneManagerTest, UnknownScenesAreReportedAndChangeNothing) {
    scenes.LoadScene(1);
    world.Frame(kDt);
    {
        test::LogCapture log;
        scenes.LoadScene(7);
        // Differs from the registered "GamePlay" only in the case of one letter: names must match
        // exactly.
        scenes.LoadScene(std::string_view("Gameplay"));
        world.Frame(kDt);
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
        EXPECT_TRUE(log.ErrorContains("build index 7", "2 \"GamePlay\""));
        EXPECT_TRUE(log.ErrorContains("\"Gameplay\"", "4 \"Idle\""));
    }
    struct Case {
        const char* what;
        std::function<AsyncOperation()> start;
    };
    const Case cases[] = {
        {"index", [&] { return scenes.LoadSceneAsync(-1); }},
        {"name", [&] { return scenes.LoadSceneAsync(std::string_view("Nope")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        AsyncOperation op = c.start();
        // Done at once with an error, so a loading screen polling it is never stuck.
        EXPECT_TRUE(op.IsDone());
        EXPECT_TRUE(op.HasError());
        EXPECT_EQ(op.Status(), LoadStatus::Failed);
        bool called = false;
        // Added after the operation has already ended, so the callback has to run inside this
        // call; no frame is stepped before the check.
        op.OnCompleted([&](AsyncOperation) { called = true; });
        EXPECT_TRUE(called);
        EXPECT_EQ(log.errors.size(), 1u);
        world.Frame(kDt);
        EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
    }
}

TEST_F(SceneManagerTest, ALoadStartedInsideStartWorks) {
    // The privacy gate loads the splash from its Start; the restart loader starts a
    // background load from its Start.
    startActions[0] = [this] { scenes.LoadScene(1); };
    AsyncOperation restartLoad;
    startActions[3] = [this, &restartLoad] { restartLoad = scenes.LoadSceneAsync(2); };

    scenes.LoadScene(0);
    world.Frame(kDt);  // builds scene 0
    world.Frame(kDt);  // its Start asks for scene 1, built at the end of this frame
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
    EXPECT_TRUE(Has("Start:root0"));

    scenes.LoadScene(3);
    world.Frame(kDt);
    // One frame runs the Start that asks for the load and loading takes three more at most, so
    // five is enough.
    for (int i = 0; i < 5 && scenes.ActiveSceneBuildIndex() != 2; ++i) world.Frame(kDt);
    ASSERT_TRUE(restartLoad);
    EXPECT_TRUE(restartLoad.IsDone());
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 2);
}

TEST_F(SceneManagerTest, ASceneChangeCancelsBackgroundLoadsStillHeldBack) {
    scenes.LoadScene(2);
    world.Frame(kDt);
    AsyncOperation held = scenes.LoadSceneAsync(3);
    held.SetAllowSceneActivation(false);
    // Two frames bring the load to 0.6, so the scene change below catches it still loading, not
    // full and waiting.
    world.Frame(kDt);
    world.Frame(kDt);

    test::LogCapture log;
    scenes.LoadScene(4);
    world.Frame(kDt);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 4);
    EXPECT_TRUE(held.IsDone());
    // A cancelled load also counts as done, so only the status tells it from one that activated.
    EXPECT_EQ(held.Status(), LoadStatus::Cancelled);
    held.SetAllowSceneActivation(true);  // too late: nothing happens
    // With these frames the load has had five, more than the three it needs, so a cancelled load
    // that was still alive would have switched to scene 3.
    world.Frame(kDt);
    world.Frame(kDt);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 4);
}

TEST_F(SceneManagerTest, LoadsAskedForWhileASceneIsBuiltHappenAtTheNextFrameEnd) {
    scenes.Register(5, "Chain", [this](World& w) {
        w.CreateObject("chain");
        // Asked for from inside a running build. The request has to wait, or scene 5 would be
        // replaced before its own build had finished.
        scenes.LoadScene(1);
    });
    std::vector<int> loaded;
    scenes.SceneLoaded().Add([&](int index) { loaded.push_back(index); });
    scenes.LoadScene(5);
    world.Frame(kDt);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 5);
    EXPECT_TRUE(world.Find("chain"));
    world.Frame(kDt);
    EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
    // Each load reports once, and scene 5 is reported before the scene it asked for.
    EXPECT_EQ(loaded, (std::vector<int>{5, 1}));
}

}  // namespace
}  // namespace eng
