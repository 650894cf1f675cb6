#pragma once
// The gameplay scene as the game builds it, registered as build index 2 "GamePlay": the sound
// manager, the main camera, the player rig and the game manager, in the order of the test
// track's scene. Level templates are registered under "Levels/Level<i>" as bare tracks with an
// end line close ahead, so a run straight down the middle wins in a second or two. Each load
// of the scene builds everything afresh, as every level does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/input/InputState.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"
#include "platform/Haptics.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessDevice.h"

namespace flow_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEndLineZ = 12;

class CountingHaptics : public plat::Haptics {
public:
    std::vector<plat::HapticType> played;

protected:
    void Emit(plat::HapticType type) override { played.push_back(type); }
};

class GameplayScene : public ::testing::Test {
protected:
    eng::World world;
    eng::MemoryPreferenceStore store;
    plat::HeadlessDevice device;
    CountingHaptics haptics;
    // The rig of the scene built last.
    content::PlayerRig rig;
    content::ManagerRig manager;
    GameManager* gm = nullptr;
    int scenesBuilt = 0;
    int totalLevels = 5;
    std::string levelPath;  // the prefab's when empty
    std::vector<std::string> templatesBuilt;
    // Where the finger is this frame, if down.
    bool fingerDown = false;
    eng::Vec2 finger{540, 600};
    bool fingerWasDown = false;

    GameplayScene() {
        content::ResetProcessState();
        ProfileClamp::ForgetReports();
        eng::PlayerPrefs::SetStore(&store);
        plat::Services::SetDevice(&device);
        plat::Services::SetHaptics(&haptics);
        world.Scenes().Register(GameManager::kGameplayScene, GameManager::kGameplaySceneName,
                                [this](eng::World& w) { BuildGameplay(w); });
        for (int i = 0; i < 10; ++i) RegisterLevel(i);
        world.AddFrameStartHook([this] { FeedFinger(); });
    }
    ~GameplayScene() override {
        content::ResetProcessState();
        plat::Services::SetHaptics(nullptr);
        plat::Services::SetDevice(nullptr);
        eng::PlayerPrefs::SetStore(nullptr);
    }

    static std::string Key(int i) { return "Levels/Level" + std::to_string(i); }
    // Things every level template gets besides its end line (walls, say).
    std::function<void(content::TrackBuilder&)> furnish;
    void RegisterLevel(int i) {
        world.Assets().RegisterBuilder(Key(i), [this, i](eng::World& w) {
            templatesBuilt.push_back(Key(i));
            eng::GameObject root = content::BuildBareLevelTemplate(w, 100, 60);
            root.SetName("Level_" + std::to_string(i));
            content::TrackBuilder track(w, root);
            track.EndLine(kEndLineZ);
            if (furnish) furnish(track);
            root.GetComponent<LevelData>()->AddRef();
            return root;
        });
    }

    void BuildGameplay(eng::World& w) {
        ++scenesBuilt;
        content::BuildSoundManager(w, content::SharedGameClips());
        eng::GameObject camera = content::BuildCameraRig(w);
        rig = content::BuildPlayer(w);
        manager = content::BuildGameManager(w, rig, content::SharedGameClips());
        gm = manager.gm;
        gm->totalLevels = totalLevels;
        if (!levelPath.empty()) gm->levelPath = levelPath;
        if (auto* follow = camera.GetComponent<FollowCamera>()) {
            eng::GameObject target = rig.player.Child(0);
            follow->targets = {target, target};
        }
    }

    // Loads the gameplay scene and steps until its level template is placed.
    void StartGame() {
        world.Scenes().LoadScene(GameManager::kGameplayScene);
        Frames(2);  // built at the end of the first frame; its manager starts in the second
        ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1)) << "the level template is placed";
    }

    void FeedFinger() {
        eng::InputState& in = world.Input();
        if (fingerDown) in.SetTouch(0, finger, fingerWasDown ? eng::TouchPhase::Moved : eng::TouchPhase::Began);
        else if (fingerWasDown) in.SetTouch(0, finger, eng::TouchPhase::Ended);
        fingerWasDown = fingerDown;
    }
    // A finger put down, then slid sideways a little over a few frames.
    void Drag(eng::Vec2 at = {540, 600}) {
        finger = at;
        fingerDown = true;
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            finger.x += 10;
            Frames(1);
        }
        fingerDown = false;
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    bool RunUntil(const std::function<bool()>& test, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (test()) return true;
            world.Frame(kFrame);
        }
        return test();
    }
    // The name of the template the scene's level was copied from ("Level_3 (Clone)").
    // Presses a control of the screen by name, as a tap on it would.
    bool Press(const std::string& name) {
        eng::GameObject found;
        manager.ui.Walk([&](eng::GameObject o) {
            if (!found && o.Name() == name) found = o;
        });
        auto* button = found.GetComponent<eng::Button>();
        return button && button->Press();
    }
    // Presses a control of one panel (several panels have a "SkipButton").
    static bool PressIn(eng::GameObject panel, const std::string& name) {
        eng::GameObject found;
        panel.Walk([&](eng::GameObject o) {
            if (!found && o.Name() == name) found = o;
        });
        auto* button = found.GetComponent<eng::Button>();
        return button && button->Press();
    }
    std::string PlayedTemplate() const { return GameManager::spawnedLevel.Name(); }
    GameConstants& Profile() { return GameConstants::Instance(); }
    bool Shown(eng::GameObject o) const { return o.ActiveSelf(); }
    // Runs the level straight to its end line.
    // Once the stack is eaten the reaction popup asks for a dance; a player who skips it
    // sees the win multiplier at once.
    bool WinLevel() {
        const bool asked = RunUntil([&] { return gm->ui_reactPanel.ActiveSelf() || gm->ui_winMultiplier.ActiveSelf(); }, 5);
        if (asked && gm->ui_reactPanel.ActiveSelf()) PressIn(gm->ui_reactPanel, "SkipButton");
        return gm->ui_winMultiplier.ActiveSelf();
    }
};

}  // namespace flow_test
