#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glz {

// What the desktop game was asked to do on the command line.
struct AppOptions {
    int frames = 0;              // quit after this many frames (1 or more); 0: when the window closes
    std::string screenshot;      // a PNG of the last frame, written before quitting
    std::uint64_t seed = 1;      // the world's random source starts from this
    std::string replay;          // a recorded input file to replay from the first frame
    std::string record;          // write the input of every frame to this file
    bool demo = false;           // a still scene of primitives and text instead of the game
    bool testTrack = false;      // the test track instead of the levels
    bool fixedStep = false;      // frames of exactly 1/60 s, so a capture repeats
    bool fps = false;            // show the frame rate in a corner
    // Stand-in ad networks: settings files or settings lines, applied in order (may repeat).
    std::vector<std::string> ads;
    std::string testAd;          // ask for one ad of this format as soon as it is ready
    bool help = false;
    std::string error;           // set when the command line could not be read; names the fix
    std::string warning;         // set when the command line works but is likely not what was meant
};

// --data-dir is read by the data-folder lookup; it is accepted (with its value) here.
AppOptions ParseAppOptions(int argc, const char* const* argv);
std::string AppUsage();

}  // namespace glz
