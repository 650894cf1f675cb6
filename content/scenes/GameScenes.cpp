/*
 * Puts the gameplay scene together and registers the scenes with the world. RegisterGameScenes
 * stores builder callbacks, so BuildGameplayScene runs when its scene is loaded, not at
 * registration. The level templates are registered under the same kLevelPath that the game manager
 * is given, which is how the manager's level requests find them.
 */
#include "content/scenes/GameScenes.h"

#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/idle/IdleScene.h"
#include "content/levels/LevelCatalogue.h"
#include "content/scenes/RestartLoader.h"
#include "content/scenes/TapToPress.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"

namespace content {

GameplayScene BuildGameplayScene(eng::World& world, const GameClips& clips) {
    GameplayScene scene;
    scene.sound = BuildSoundManager(world, clips);
    scene.camera = BuildCameraRig(world);
    scene.player = BuildPlayer(world);
    // The manager is wired to the player, so the player has to be built first.
    scene.manager = BuildGameManager(world, scene.player, clips);
    GameManager& gm = *scene.manager.gm;
    gm.levelPath = kLevelPath;
    gm.totalLevels = levels::kDesignedLevels;
    scene.manager.ui.AddComponent<TapToPress>();
    // The camera follows the player from the start screen on; the level flow sets its
    // distance and offset.
    if (auto* follow = scene.camera.GetComponent<FollowCamera>()) {
        // The player's first child is followed, not its root, and it fills both target entries.
        const eng::GameObject target = scene.player.player.Child(0);
        follow->targets = {target, target};
    }
    return scene;
}

void RegisterGameScenes(eng::World& world, const GameScenesSettings& settings) {
    const std::filesystem::path folder =
        settings.levelsFolder.empty() ? levels::DesignedLevelsFolder() : settings.levelsFolder;
    levels::RegisterLevelTemplates(world.Assets(), kLevelPath, folder);
    // The callback below keeps this pointer, not a copy of the clips. A set passed in the settings
    // must outlive the registered scene, while the settings object itself may go once this
    // returns.
    const GameClips* clips = settings.clips ? settings.clips : &SharedGameClips();
    eng::SceneManager& scenes = world.Scenes();
    scenes.Register(GameManager::kGameplayScene, GameManager::kGameplaySceneName,
                    [clips](eng::World& w) { BuildGameplayScene(w, *clips); });
    scenes.Register(GameManager::kRestartLoaderScene, kRestartLoaderSceneName,
                    [](eng::World& w) { BuildRestartLoaderScene(w); });
    RegisterIdleScene(scenes);
}

}  // namespace content
