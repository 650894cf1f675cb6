#pragma once
// The gameplay manager's object and the screen it drives.
//
// "GameManager": the GameManager behaviour with donutMaterials, the clips, donutTop (the
// starting part template), Snake (the player), its stack controller and motion.
// "UI": a screen canvas with "LevelBar" (levelMenuBar, a horizontal fill), "LevelText" and the
// panels as plain objects: the start-screen controls shown, every other panel hidden, and
// "LevelLoading" shown until the starting part is placed.
#include "content/audio/GameClips.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class GameManager;

namespace content {

struct PlayerRig;

struct ManagerRig {
    eng::GameObject manager, ui, donutTop;
    GameManager* gm = nullptr;
};

ManagerRig BuildGameManager(eng::World& world, const PlayerRig& player, const GameClips& clips);

}  // namespace content
