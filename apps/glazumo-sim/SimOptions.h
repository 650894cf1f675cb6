#pragma once
#include <cstdint>
#include <string>

namespace glz {

// What a headless run was asked to do on the command line.
struct SimOptions {
    int frames = 300;         // frames of 1/60 s
    std::uint64_t seed = 1;   // the game's random source starts from this
    bool help = false;
    std::string error;        // set when the command line could not be read; names the fix
};

SimOptions ParseSimOptions(int argc, const char* const* argv);
const char* SimUsage();

}  // namespace glz
