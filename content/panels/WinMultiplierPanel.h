#pragma once
// The win-multiplier panel ("WinMultiplier", hidden until the level end shows it).
//
//   root            WinMultiplier
//     "Meter"       1040 x 130 at half scale: zones "Zone0".."Zone6" (x2 x3 x4 x5 x4 x3 x2)
//                   leftwards from anchored x 450 in steps of 130, then
//       "Pointer"   _pointer / _imgPos, its Animator playing the sweep, WinPointerCurved
//     "CurrentCoinsText"            where the plain claim's icons start
//     "RewardBlock"  child 0 "RewardIconStart" (the rewarded icons' start),
//                    child 1 "MultiplyCoinsText"; the rewarded icons fly under this block,
//                    the plain ones under the panel root
//     "ScoreMultiplierButton"       WatchVideo(true); child 1 "AdIcon" a second button
//     "NoThanksButton"              GetCoins
// The icons fly to the top bar's "cashimg", which the screen provides.
#include "engine/components/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Button;
class World;
}  // namespace eng
class WinMultiplier;

namespace content::panels {

// The pointer's sweep: anchored x from 450 down to -460 in 1 s and back in 1 s, again and
// again. It calls WinPointerCurved.Muptiplier at the instant the pointer enters each zone; at
// each zone edge the pointer steps by one unit, so at every instant the reported multiplier is
// the one of the zone the pointer stands in.
eng::AnimatorControllerRef PointerSweepController();

struct WinMultiplierPanel {
    eng::GameObject root;
    WinMultiplier* panel = nullptr;
    eng::Button* videoButton = nullptr;  // GameManager.scoreMultiplier
};

WinMultiplierPanel BuildWinMultiplierPanel(eng::World& world, eng::GameObject parent);

}  // namespace content::panels
