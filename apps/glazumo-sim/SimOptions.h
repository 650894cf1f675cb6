#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "apps/glazumo-sim/BotPolicy.h"

namespace glz {

// What a headless run was asked to do on the command line.
struct SimOptions {
    int frames = -1;          // frames of 1/60 s, 1 or more; -1: until the run ends or the time limit
    std::uint64_t seed = 1;   // the game's random source starts from this
    std::string record;       // write the input of every frame to this file
    std::string replay;       // take the input from this file instead of the bot
    // Stand-in ad networks: settings files or settings lines, applied in order (--ads may repeat).
    std::vector<std::string> ads;
    bool trace = false;       // a line per second of game time
    int levels = 0;           // levels to win, one after another from the profile's (0: the test track)
    std::string profile;      // the data folder of the profile the levels are played from
    std::string remote;       // remote configuration values: a JSON file or an http(s) address
    BotPolicy bot = BotPolicy::Frugal;  // how the bot answers the offers around a run
    std::string report;       // a folder for levels.csv and levels.png
    bool offline = false;     // the network is cut: every remote fetch fails
    bool help = false;
    std::string error;        // set when the command line could not be read; names the fix

    bool FramesGiven() const { return frames >= 0; }
    bool PlaysLevels() const { return levels > 0; }
};

SimOptions ParseSimOptions(int argc, const char* const* argv);
std::string SimUsage();

}  // namespace glz
