#pragma once
// The bot plays a level headless: the level is built through the prefabs, loaded as a level
// template is, and driven by the simulator's bot until the level reaches its level-end step
// (the win multiplier opens), the run is lost, or three minutes of game time pass. Unless
// told otherwise, rewarded ads are always ready and always rewarded, so the truck and the
// magnet offers are taken;
// the bot holds the screen while it drives the truck. Its path is the player's place once
// every game metre.
#include <string>
#include <vector>

#include "apps/glazumo-sim/RunWatch.h"
#include "content/levels/LevelTemplate.h"

namespace glz {

struct BotRun {
    RunEnd end = RunEnd::Running;
    std::string endText;
    int stack = 0;        // parts in hand at the end
    int finishStack = 0;  // parts as the finish began (the end line, or the truck's load)
    int cash = 0;         // the run cash at the end
    bool trucked = false; // the truck was claimed and driven
    bool rodeBar = false; // the stack rode the bar's stands
    int barCoins = 0;     // coins the stands collected
    int lost = 0, sold = 0, stolen = 0, handedOver = 0;
    float time = 0;       // game seconds
    std::vector<content::levels::Point> path;
};

// With `adsReady` false no rewarded ad is ever ready: the truck only gives a haptic and a
// truck level ends through its normal finish.
BotRun RunBotOn(const content::levels::LevelTemplate& level, unsigned long long seed = 1, bool adsReady = true);

}  // namespace glz
