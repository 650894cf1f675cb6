#pragma once
// The gameplay manager's object and the screen it drives.
//
// "GameManager": the GameManager behaviour with donutMaterials, the clips, donutTop (the
// starting part template), Snake (the player), its stack controller and motion.
// "UI": a screen canvas (1080 x 1920 units, a portrait phone; a 540 x 960 window shows it at
// half size) with "LevelBar" (levelMenuBar, a horizontal fill), "LevelText" and the panels the
// level flow shows and hides: the start-screen controls shown, every other panel hidden, and
// "LevelLoading" shown until the starting part is placed. "Swipe" (the swipe hint) holds
// "SwipeArea", the full-screen start control (SwipeToStart). "LevelFail" has the
// "ReviveButton" and "RetryButton" (calls of Revive and Restart); "NoInternetPanel" and
// "LevelLoading" cover the screen; the win multiplier's video button "ScoreMultiplier" has its
// second button at child 1. The menus, boosts and dialogs are listed in GameManagerMenus.h.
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
