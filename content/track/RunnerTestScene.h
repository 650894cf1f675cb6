#pragma once
// A whole run on the test track: player, main camera, sound manager, game manager and the
// level, loaded and waiting for the first move. The simulator and the desktop game use it to
// show a run before the level flow exists.
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class LevelData;

namespace content {

struct RunnerScene {
    PlayerRig player;
    ManagerRig manager;
    eng::GameObject camera, sound, levelTemplate, level;
    LevelData* levelData = nullptr;
};

// Builds into the world's active scene. Start the run with SnakeController::StartMovement (or
// move the player sideways off its starting place) and step the world.
RunnerScene BuildRunnerTestScene(eng::World& world);
// The same with a set of clips of the caller's (the process-wide set otherwise).
RunnerScene BuildRunnerTestScene(eng::World& world, const GameClips& clips);

}  // namespace content
