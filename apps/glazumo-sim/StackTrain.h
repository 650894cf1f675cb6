#pragma once
// The one thing the bot is told about this game's player: how far behind it the stack trails.
// Read from the stack's parts each time it is asked.
#include <functional>

#include "engine/scene/GameObject.h"

namespace glz {

// Metres from the back of the player's volume to the back of its last part; 0 with no parts
// behind it.
std::function<float()> StackTrainLength(eng::GameObject player);

}  // namespace glz
