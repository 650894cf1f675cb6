#pragma once
// The idle area, build index 4 "Idle": a ground with eight decorations to unlock, each with
// its unlock pad, the walking character with its guide arrow, the following camera, an exit
// zone and the screen (cash text, joystick, exit button).
//
// Scene order: "Main Camera"; "UI" (a screen canvas with "Coins" (text at child 0), "Joystick"
// with its "Handle", and "ExitButton", hidden until the manager shows it); "Ground"; the items
// under "Items", in their saved order; "Character" (tagged "Player", body at child 0 with the
// animator of the float "Walk"); "GuideArrow"; "IdleManager", whose trigger is the exit zone.
// Each item "Item_<name>" carries its pad's trigger; its children are the decoration
// (objToUnlock), "Before" (the placeholder), and "UnlockButton", a world-space canvas lying on
// the ground with "Fill", "Price" and "AdBadge", and an animator with the bool "Pressed".
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
class SceneManager;
class World;
}  // namespace eng
class IdleManager;
class ItemIdle;
class CharacterMovement;

namespace content {

// One decoration of the area, in saved order.
struct IdleItemDesign {
    std::string name;
    eng::Vec3 padPosition;
    int price;
    bool withAd;
};
// The eight decorations: five paid with cash, three with a rewarded ad.
const std::vector<IdleItemDesign>& IdleItemDesigns();

struct IdleRig {
    eng::GameObject camera, ui, joystick, exitButton, character, arrow, manager;
    IdleManager* idle = nullptr;
    CharacterMovement* walker = nullptr;
    std::vector<ItemIdle*> items;
};

IdleRig BuildIdleScene(eng::World& world);

// Adds the idle area to the build list as index 4 "Idle".
void RegisterIdleScene(eng::SceneManager& scenes);

}  // namespace content
