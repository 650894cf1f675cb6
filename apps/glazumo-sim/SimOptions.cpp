#include "apps/glazumo-sim/SimOptions.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace glz {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* SimUsage() {
    return "usage: glazumo-sim [--frames N] [--seed S] [--help]\n"
           "  --frames N  frames of 1/60 s to run (default 300)\n"
           "  --seed S    seed of the game's random source (default 1)\n"
           "  --help      show this text\n";
}

SimOptions ParseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg != "--frames" && arg != "--seed") {
            o.error = "unknown option " + std::string(arg) + "; see glazumo-sim --help";
            break;
        }
        if (i + 1 >= argc) {
            o.error = std::string(arg) + (arg == "--frames" ? " needs a value, e.g. --frames 600"
                                                            : " needs a value, e.g. --seed 7");
            break;
        }
        std::string_view value = argv[++i];
        bool ok = arg == "--frames" ? ParseNumber(value, o.frames) && o.frames >= 0
                                    : ParseNumber(value, o.seed);
        if (!ok) o.error = std::string(arg) + " needs a whole number, not '" + std::string(value) + "'";
    }
    return o;
}

}  // namespace glz
