#pragma once
// The gameplay manager's object and the screen it drives.
//
// "GameManager": the GameManager behaviour with donutMaterials, the clips, donutTop (the
// starting part template), Snake (the player), its stack controller and motion.
// "UI": a screen canvas (1080 x 1920 units, a portrait phone; a 540 x 960 window shows it at
// half size) with "LevelBar" (levelMenuBar, a horizontal fill), "LevelText" and the panels the
// level flow shows and hides: the start-screen controls shown, every other panel hidden, and
// "LevelLoading" shown until the starting part is placed. "Swipe" (the swipe hint) holds
// "SwipeArea", the full-screen start control (SwipeToStart). "NoInternetPanel" and
// "LevelLoading" cover the screen. The store, the win multiplier, the shape unlock (its
// "ClaimPanel" is ui_claimDonut), the popups and the fail panel are the meta panels
// (content/panels/MetaPanels.h), wired to the manager's fields and calls as the screen is
// built. The menus, boosts and dialogs are listed in GameManagerMenus.h.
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
