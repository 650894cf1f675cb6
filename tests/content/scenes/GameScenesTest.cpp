// The game's scenes as it runs them: the gameplay scene playing the designed levels, the
// presses of its controls from the screen, and the way on past a won level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "content/scenes/GameScenes.h"
#include "content/track/ProcessState.h"
#include "engine/input/InputState.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of a finger: where it is and what it does.
struct FingerFrame {
    bool finger = false;  // false: no finger is reported this frame
    eng::Vec2 at;
    eng::TouchPhase phase = eng::TouchPhase::Began;
    bool liftToo = false;  // and lifted again within the same frame
};

class GameScenes : public ::testing::Test {
protected:
    eng::MemoryPreferenceStore store;
    eng::World world;
    std::vector<int> scenesLoaded;
    std::vector<FingerFrame> fingers;  // fed one a frame, from the front
    bool mouseHeld = false;
    eng::Vec2 mouseAt;

    GameScenes() {
        content::ResetProcessState();
        eng::PlayerPrefs::SetStore(&store);
        content::RegisterGameScenes(world);
        world.Scenes().SceneLoaded().Add([this](int index) { scenesLoaded.push_back(index); });
        world.AddFrameStartHook([this] { Feed(); });
    }
    ~GameScenes() override {
        content::ResetProcessState();
        eng::PlayerPrefs::SetStore(nullptr);
    }

    void Feed() {
        eng::InputState& in = world.Input();
        in.SetMouse(mouseAt, mouseHeld);
        if (fingers.empty()) return;
        const FingerFrame f = fingers.front();
        fingers.erase(fingers.begin());
        if (f.finger) in.SetTouch(0, f.at, f.phase);
        if (f.liftToo) in.SetTouch(0, f.at, eng::TouchPhase::Ended);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(kFrame);
            world.Assets().WaitForReads();
        }
    }
    GameManager* Manager() const { return GameManager::inst.Get(); }
    bool LevelPlaced() const {
        const GameManager* gm = Manager();
        return gm && GameConstants::LevelLoaded && gm->PlayerController && gm->PlayerController->currentLevelData;
    }
    int GameplayScenesBuilt() const {
        int n = 0;
        for (int s : scenesLoaded) n += s == GameManager::kGameplayScene ? 1 : 0;
        return n;
    }
    // A fresh gameplay scene, until its level is placed.
    void StartGame() {
        const int built = GameplayScenesBuilt();
        world.Scenes().LoadScene(GameManager::kGameplayScene);
        for (int i = 0; i < 120 && (GameplayScenesBuilt() == built || !LevelPlaced()); ++i) Frames(1);
        ASSERT_TRUE(LevelPlaced());
    }
    // Screen points (1080 x 1920, y up) of the fail panel's RETRY and of an empty spot.
    static constexpr eng::Vec2 kRetry{540, 960 - 220};
    static constexpr eng::Vec2 kNext{540, 960 - 300};
    static constexpr eng::Vec2 kElsewhere{540, 1700};

    static eng::GameObject Named(eng::GameObject root, std::string_view name) {
        eng::GameObject found;
        root.Walk([&](eng::GameObject o) {
            if (!found && o.Name() == name) found = o;
        });
        return found;
    }
    // Where a control of the screen canvas sits on a 1080 x 1920 screen.
    static eng::Vec2 ScreenPointOf(eng::GameObject control) {
        eng::GameObject root = control;
        while (root.Parent()) root = root.Parent();
        const eng::Vec3 local = root.InverseTransformPoint(control.Position());
        return root.GetComponent<eng::Canvas>()->CanvasToScreen({local.x, local.y}, {1080, 1920});
    }

    // Frames until the restart loader was built (the retry's reload), at most `frames`.
    bool Reloaded(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (int s : scenesLoaded)
                if (s == GameManager::kRestartLoaderScene) return true;
        }
        return false;
    }
};

TEST_F(GameScenes, TheGameplaySceneStartsAtTheProfilesLevelWithTheDesignedTemplate) {
    struct Case {
        int level, templateIndex;
    };
    for (Case c : {Case{1, 0}, Case{4, 3}, Case{10, 9}}) {
        GameConstants::Instance().currentLevel = c.level;
        StartGame();
        GameManager* gm = Manager();
        EXPECT_EQ(gm->totalLevels, content::levels::kDesignedLevels);
        EXPECT_EQ(gm->levelPath, content::kLevelPath);
        EXPECT_EQ(gm->m_levelActive, c.templateIndex) << "level " << c.level;
        EXPECT_TRUE(GameManager::spawnedLevel.Name().starts_with("Level_")) << GameManager::spawnedLevel.Name();
        EXPECT_TRUE(gm->ui_swipe.ActiveSelf()) << "the start screen waits for the first drag";
        EXPECT_FALSE(GameConstants::IsPlayerMoving);
    }
}

// A control is pressed when the pointer comes up over the control it went down on.
TEST_F(GameScenes, ATapOnAControlPressesItAndASlideOffOrOntoItDoesNot) {
    using P = eng::TouchPhase;
    struct Case {
        const char* name;
        std::vector<FingerFrame> frames;
        bool mouse;  // the same path with the mouse button instead of a finger
        bool pressed;
    };
    const std::vector<Case> cases{
        {"a tap", {{true, kRetry, P::Began}, {true, kRetry, P::Ended}}, false, true},
        {"a tap held a while", {{true, kRetry, P::Began}, {true, kRetry, P::Stationary}, {true, kRetry, P::Ended}}, false,
         true},
        {"down and up within one frame", {{true, kRetry, P::Began, true}}, false, true},
        {"slid off before lifting", {{true, kRetry, P::Began}, {true, kElsewhere, P::Moved}, {true, kElsewhere, P::Ended}},
         false, false},
        {"slid onto it", {{true, kElsewhere, P::Began}, {true, kRetry, P::Moved}, {true, kRetry, P::Ended}}, false, false},
        {"lifted elsewhere", {{true, kElsewhere, P::Began}, {true, kElsewhere, P::Ended}}, false, false},
        {"a mouse click", {{false, kRetry}, {false, kRetry}}, true, true},
        {"a mouse press dragged off", {{false, kRetry}, {false, kElsewhere}}, true, false},
    };
    for (const Case& c : cases) {
        StartGame();
        scenesLoaded.clear();
        Manager()->LevelFail();
        ASSERT_TRUE(Manager()->ui_levelFail.ActiveSelf());
        fingers = c.frames;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            if (c.mouse) {
                mouseAt = c.frames[i].at;
                mouseHeld = i + 1 < c.frames.size();
            }
            Frames(1);
        }
        mouseHeld = false;
        EXPECT_EQ(Reloaded(10), c.pressed) << c.name;
    }
}

// A finger already down when the scene is built went down on nothing the scene knows.
TEST_F(GameScenes, AFingerDownBeforeTheSceneWasBuiltPressesNothing) {
    fingers.push_back({true, kElsewhere, eng::TouchPhase::Began});
    for (int i = 0; i < 200; ++i) fingers.push_back({true, kElsewhere, eng::TouchPhase::Stationary});
    StartGame();
    Manager()->LevelFail();
    fingers.clear();
    fingers.push_back({true, kRetry, eng::TouchPhase::Moved});
    fingers.push_back({true, kRetry, eng::TouchPhase::Ended});
    EXPECT_FALSE(Reloaded(10));
}

// After a won level a player takes the plain amount on the win multiplier and skips the shape
// unlock: the level's cash is paid once however often NO THANKS is tapped, and the game moves
// on through the restart loader.
TEST_F(GameScenes, NoThanksThenSkipPaysTheRunCashOnceAndMovesOn) {
    StartGame();
    GameManager* gm = Manager();
    SnakeController::m_cash = 57;
    gm->ScoreMultiplier();
    const int before = GameConstants::Instance().totalCash;
    const eng::Vec2 noThanks = ScreenPointOf(Named(gm->ui_winMultiplier, "NoThanksButton"));
    for (int tap = 0; tap < 2; ++tap) {
        fingers.push_back({true, noThanks, eng::TouchPhase::Began});
        fingers.push_back({true, noThanks, eng::TouchPhase::Ended});
    }
    for (int i = 0; i < 240 && !gm->ui_unlockShape.ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(gm->ui_unlockShape.ActiveSelf()) << "the shape unlock follows the multiplier";
    EXPECT_FALSE(gm->ui_winMultiplier.ActiveSelf());
    EXPECT_EQ(GameConstants::Instance().totalCash, before + 57);
    const eng::GameObject skipButton = Named(gm->ui_unlockShape, "SkipButton");
    EXPECT_FALSE(skipButton.ActiveInHierarchy()) << "the panel is set up afresh: skipping waits for the fill";
    for (int i = 0; i < 600 && !skipButton.ActiveInHierarchy(); ++i) Frames(1);
    EXPECT_EQ(std::count(scenesLoaded.begin(), scenesLoaded.end(), GameManager::kRestartLoaderScene), 0)
        << "the shape unlock waits for the player";
    const eng::Vec2 skip = ScreenPointOf(skipButton);
    fingers.push_back({true, skip, eng::TouchPhase::Began});
    fingers.push_back({true, skip, eng::TouchPhase::Ended});
    EXPECT_TRUE(Reloaded(10));
    EXPECT_EQ(GameConstants::Instance().totalCash, before + 57);
    EXPECT_EQ(GameConstants::Instance().currentLevel, 2);
}

}  // namespace
