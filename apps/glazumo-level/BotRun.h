#pragma once
// The bot plays a level headless: the level is built through the prefabs, loaded as a level
// template is, and driven by the simulator's bot until the run ends or three minutes of game
// time pass. Its path is the player's place once every game metre.
#include <string>
#include <vector>

#include "apps/glazumo-sim/RunWatch.h"
#include "content/levels/LevelTemplate.h"

namespace glz {

struct BotRun {
    RunEnd end = RunEnd::Running;
    std::string endText;
    int stack = 0;  // parts in hand at the end
    int lost = 0;
    std::vector<content::levels::Point> path;
};

BotRun RunBotOn(const content::levels::LevelTemplate& level, unsigned long long seed = 1);

}  // namespace glz
