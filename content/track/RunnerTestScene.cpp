/*
 * Assembles a playable run on the test track without going through scene loading. It builds the
 * same sound, camera, player and manager as the gameplay scene, sets the camera by hand, then
 * builds a level template and loads a copy of it. The returned struct gives callers both template
 * and copy.
 */
#include "content/track/RunnerTestScene.h"

#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/track/TestTrack.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/runner/LevelData.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace content {

RunnerScene BuildRunnerTestScene(eng::World& world) { return BuildRunnerTestScene(world, SharedGameClips()); }

RunnerScene BuildRunnerTestScene(eng::World& world, const GameClips& clips) {
    RunnerScene scene;
    scene.sound = BuildSoundManager(world, clips);
    scene.camera = BuildCameraRig(world);
    scene.player = BuildPlayer(world);
    scene.manager = BuildGameManager(world, scene.player, clips);

    // What the level flow does when a level is asked for and its template arrives.
    if (auto* follow = scene.camera.GetComponent<FollowCamera>()) {
        eng::GameObject target = scene.player.player.Child(0);
        follow->targets = {target, target};
        follow->minDistance = 6;
        follow->generalOffset = {0, 11, -9};
    }
    scene.levelTemplate = BuildTestLevelTemplate(world);
    // The player must exist by now, because loading hands the level to its snake.
    scene.levelData = LoadLevel(world, scene.levelTemplate, *scene.player.snake);
    // Without level data there is no object to ask, so level stays an empty handle.
    scene.level = scene.levelData ? scene.levelData->gameObject() : eng::GameObject{};
    // Comes after loading, so 15 stands even if loading set another speed.
    scene.player.movement->playerSpeed = 15;
    return scene;
}

}  // namespace content
