#pragma once
// The player's rig: the player object and the scene objects its stack controller works with.
//
// "Player" (tag "Player"): TouchDrag, PlayerMovement, SnakeController (in that order: input,
// then motion, then the stack), a trigger box (from 0.1 above the track up) and a kinematic
// Rigidbody (so its contacts report). Its stack controller's multiplyPref is the multiplier
// block template.
//   child 0 "CameraTarget", the follow camera's normal target
//   child 1 "HandParent" -> "Hand" (handObj, MeshRenderer) -> "HandBack" (MeshRenderer and
//       TrailRenderer)
//   child 2 "CashCanvas", a world-space canvas: child 0 "PopupAnchor" (where price popups
//       appear), child 1 "CashFrame" -> "CashText" (m_cashText), child 2 "MagnetImg" and
//       child 3 "ShieldImg" (each a RectTransform whose child 0 "Fill" is a radial Image)
//   child 3 "TutorialText" (hidden 3D text of the truck finale)
//   child 4 "MagnetParticle"
// Scene roots beside it: "BodyParts" (the parts holder), "PassedDonuts", "PathCones" (the
// bar's stands, hidden) and "PathConeSpin", "Magnet" (MagnetScript with the magnet's box
// trigger, disabled; it follows the player each physics step), the "ObjectPool" and the
// "PricePopup" template it copies.
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class PlayerMovement;
class SnakeController;

namespace content {

struct PlayerSettings {
    eng::Vec3 startingPos{0, 0, 0};
    // The first part rides this far ahead of the player, inside the player's own volume, so
    // the starting part is collected on the first physics step.
    eng::Vec3 firstPartOffset{0, 0, 1.5f};
    int betterShapes = 3;
    int popupPoolSize = 10;
    eng::Vec3 magnetBoxSize{8.0f, 3.0f, 6.0f};
    // Stands of the bar: more than any bar lights, so the camera always has a next one.
    int barStands = 12;
};

struct PlayerRig {
    eng::GameObject player, bodyParts, passedDonuts, pathCones, magnet, pool, popupTemplate;
    std::vector<eng::GameObject> betterShapes;  // templates
    SnakeController* snake = nullptr;
    PlayerMovement* movement = nullptr;
};

// Builds the rig as live scene objects; the player wakes last, with every reference set.
PlayerRig BuildPlayer(eng::World& world, const PlayerSettings& settings = {});

}  // namespace content
