#pragma once
// A run on a small track built from the real prefabs: the sound manager, the main camera, the
// player rig and the game manager, and a bare level template that each test fills with the
// few things it is about before loading it.
#include <gtest/gtest.h>

#include "content/track/ProcessState.h"

#include <functional>
#include <string>
#include <vector>

#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/palette/Palette.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/TestTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "engine/scene/World.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

namespace scenario {

constexpr float kStep = 0.02f;

class RecordingHaptics : public plat::Haptics {
public:
    std::vector<plat::HapticType> played;
    int Count(plat::HapticType t) const {
        int n = 0;
        for (auto p : played) n += p == t;
        return n;
    }

protected:
    void Emit(plat::HapticType type) override { played.push_back(type); }
};

inline void ResetShared() { content::ResetProcessState(); }

class RunScene : public ::testing::Test {
protected:
    eng::World world;
    RecordingHaptics haptics;
    content::PlayerRig rig;
    content::ManagerRig manager;
    eng::GameObject camera, sound, levelTemplate, level;
    LevelData* levelData = nullptr;
    SnakeController* snake = nullptr;
    PlayerMovement* movement = nullptr;
    GameManager* gm = nullptr;

    RunScene() {
        ResetShared();
        plat::Services::SetHaptics(&haptics);
        sound = content::BuildSoundManager(world, content::SharedGameClips());
        camera = content::BuildCameraRig(world);
        rig = content::BuildPlayer(world, PlayerSettings());
        manager = content::BuildGameManager(world, rig, content::SharedGameClips());
        snake = rig.snake;
        movement = rig.movement;
        gm = manager.gm;
        eng::GameObject target = rig.player.Child(0);
        Follow()->targets = {target, target};
        Follow()->minDistance = 6;
        Follow()->generalOffset = {0, 11, -9};
        levelTemplate = content::BuildBareLevelTemplate(world);
    }
    ~RunScene() override {
        ResetShared();
        plat::Services::SetHaptics(nullptr);
    }

    virtual content::PlayerSettings PlayerSettings() const { return {}; }

    // Things placed with this land on the level template, so call it before Load.
    content::TrackBuilder Track() { return content::TrackBuilder(world, levelTemplate); }

    // The level template is copied in and the stack reset; one frame later the starting part
    // is in the hand.
    void Load() {
        levelData = content::LoadLevel(world, levelTemplate, *snake);
        level = levelData ? levelData->gameObject() : eng::GameObject{};
        movement->playerSpeed = 15;
        world.Frame(kStep);
    }
    void LoadAndStart() {
        Load();
        snake->StartMovement();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    void RunFor(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // Steps until the test holds (true) or `seconds` pass (false).
    bool RunUntil(const std::function<bool()>& test, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (test()) return true;
            world.Frame(kStep);
        }
        return test();
    }
    bool RunUntilZ(float z, float seconds = 10) {
        return RunUntil([&] { return rig.player.Position().z >= z; }, seconds);
    }

    // Loose parts placed right inside the player's volume at its start: the stack has them
    // all after Load.
    void PlaceStartingStack(int extra) {
        auto track = Track();
        for (int i = 0; i < extra; ++i) track.Cone({0, 0, 0.2f + 0.01f * static_cast<float>(i)});
    }

    int StackSize() const {
        int n = 0;
        for (eng::GameObject p : snake->BodyParts) n += p ? 1 : 0;
        return n;
    }
    SnakeBody* Part(int i) const {
        if (i < 0 || i >= static_cast<int>(snake->BodyParts.size())) return nullptr;
        return snake->BodyParts[static_cast<std::size_t>(i)].GetComponent<SnakeBody>();
    }
    FollowCamera* Follow() const { return camera.GetComponent<FollowCamera>(); }
    CameraShake* Shake() const { return camera.GetComponent<CameraShake>(); }
    eng::BoxCollider* MagnetBox() const { return snake->magnetCollider.Get(); }
    std::string CashText() const { return snake->m_cashText ? snake->m_cashText->text : std::string(); }
    // The level copy's object of that name (items keep their template names).
    eng::GameObject InLevel(const std::string& name) const {
        eng::GameObject found;
        level.Walk([&](eng::GameObject o) {
            if (!found && o.Name() == name) found = o;
        });
        return found;
    }
    std::vector<eng::GameObject> AllInLevel(const std::string& name) const {
        std::vector<eng::GameObject> out;
        level.Walk([&](eng::GameObject o) {
            if (o.Name() == name) out.push_back(o);
        });
        return out;
    }
};

}  // namespace scenario
