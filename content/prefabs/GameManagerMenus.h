#pragma once
// The gameplay manager's menus and boosts, built into its screen canvas (see
// GameManagerPrefab.h for the whole screen).
//
// Top left, under the level bar: "SettingButton", "StoreButton" and "DailyRewardButton".
// Top right: "Coin", the cash counter (child 0 "cashimg", the icon the won cash flies to;
// child 1 the amount's text).
// Above the swipe hint, the four boosts: "MagnetButton" (children 1 "FreeBadge" and 3
// "AdBadge"), then "IncreaseSpeed", "IncreaseScore" and "Shield", each with an "AdFace" and a
// "CashFace" whose child 0 is the price.
// Dialogs, hidden: "SettingPanel" (the "Haptic", "Sound" and "Music" switches, each with
// child 0 "On" and child 1 "Off"), "ExitPanel" ("ExitButton", "StayButton"), "RateUsPanel"
// ("Star1" to "Star5", "LaterButton"), "DailyRewardPanel" (child 1 the seven "Day" cells,
// child 2 the line under them, "CollectButton", "CloseButton") in its holder "DailyReward".
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class GameManager;

namespace content {

void BuildMenuButtons(eng::World& w, eng::GameObject ui, GameManager& gm);
void BuildBoostButtons(eng::World& w, eng::GameObject ui, GameManager& gm);
void BuildMenuDialogs(eng::World& w, eng::GameObject ui, GameManager& gm);

}  // namespace content
