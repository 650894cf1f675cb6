// The command lines of both programs (apps/): the input is split at new lines into the
// arguments after the program's name, and read as the desktop game, the simulator and the
// data-folder lookup read them.
#include <cstdint>
#include <string>
#include <vector>

#include "apps/glazumo-sim/SimOptions.h"
#include "apps/glazumo/AppOptions.h"
#include "fuzz/FuzzSupport.h"
#include "platform/DataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glz::fuzz::Check;
    std::vector<std::string> args = glz::fuzz::Split(glz::fuzz::Text(data, size), '\n');
    args.insert(args.begin(), "glazumo");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);  // as the system hands it over

    const glz::AppOptions app = glz::ParseAppOptions(argc, argv.data());
    if (app.error.empty()) Check(app.frames >= 0, "the game's frame count is 0 or more");

    const glz::SimOptions sim = glz::ParseSimOptions(argc, argv.data());
    if (sim.error.empty()) Check(sim.frames >= -1, "the simulator's frame count is -1 (none) or more");

    (void)plat::DataDirFlag(argc, argv.data());
    return 0;
}
