#pragma once
// The game's scenes as it runs them, registered in the build list by index:
//   2 "GamePlay": the gameplay scene (sound manager, main camera, player, game manager with
//     the screen, the win screen and the presses of the screen's controls). Its manager
//     plays the profile's level: the template comes from the asset loader under
//     kLevelPath + index, and the designed level files are registered there.
//   3 "SmoothRestart": the restart loader, which loads the gameplay scene afresh. Every level
//     end and retry goes through it, so each level runs in a new gameplay scene.
// The privacy gate (0), the splash (1) and the idle area (4) are not in the list yet; a level
// end that asks for the idle area gets a fresh gameplay scene instead (the level flow's
// fallback).
#include <filesystem>

#include "content/audio/GameClips.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kLevelPath = "Levels/Level";
inline constexpr const char* kRestartLoaderSceneName = "SmoothRestart";

struct GameplayScene {
    PlayerRig player;
    ManagerRig manager;
    eng::GameObject camera, sound;
};

// Builds the gameplay scene into the world's active scene. The manager starts the level
// lifecycle when it starts (a frame later).
GameplayScene BuildGameplayScene(eng::World& world, const GameClips& clips);

struct GameScenesSettings {
    // Where the level files are (the designed levels unless a tool or a test says otherwise).
    std::filesystem::path levelsFolder;
    const GameClips* clips = nullptr;  // the process-wide set when none
};

// Registers the level templates with the world's asset loader and the gameplay scene and the
// restart loader with its scene manager. Load GameManager::kGameplayScene to start playing.
void RegisterGameScenes(eng::World& world, const GameScenesSettings& settings = {});

}  // namespace content
