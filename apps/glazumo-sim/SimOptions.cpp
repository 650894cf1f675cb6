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

// The flags that take a value, with an example for the message when it is missing.
const char* ValueExample(std::string_view flag) {
    if (flag == "--frames") return "--frames 600";
    if (flag == "--seed") return "--seed 7";
    if (flag == "--record") return "--record run.jsonl";
    if (flag == "--replay") return "--replay run.jsonl";
    return nullptr;
}

// Stores one flag's value; returns an error text, empty when the value is good.
std::string TakeValue(std::string_view flag, std::string_view value, SimOptions& o) {
    if (flag == "--record" || flag == "--replay") {
        if (value.empty() || value.starts_with("--"))
            return std::string(flag) + " needs a file name, e.g. " + ValueExample(flag);
        (flag == "--record" ? o.record : o.replay) = std::string(value);
        return {};
    }
    bool ok = flag == "--frames" ? ParseNumber(value, o.frames) && o.frames >= 0 : ParseNumber(value, o.seed);
    if (ok) return {};
    return std::string(flag) + " needs a whole number, not '" + std::string(value) + "'";
}

}  // namespace

const char* SimUsage() {
    return "usage: glazumo-sim [--frames N] [--seed S] [--record FILE | --replay FILE] [--trace] [--help]\n"
           "  Runs the test track headless; a bot steers the player with a touch drag.\n"
           "  --frames N     frames of 1/60 s to run at most (default: until the run ends,\n"
           "                 or 120 s of game time)\n"
           "  --seed S       seed of the game's random source (default 1)\n"
           "  --record FILE  write the input of every frame to FILE\n"
           "  --replay FILE  take the input from FILE (written by --record) instead of the bot\n"
           "  --trace        print a line per second of game time\n"
           "  --help         show this text\n"
           "  Exit status: 0 when the run reached the end line, or when --frames ran out first;\n"
           "  2 when the run failed or the command line is wrong.\n";
}

SimOptions ParseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--trace") {
            o.trace = true;
            continue;
        }
        const char* example = ValueExample(arg);
        if (!example) {
            o.error = "unknown option " + std::string(arg) + "; see glazumo-sim --help";
            break;
        }
        if (i + 1 >= argc) {
            o.error = std::string(arg) + " needs a value, e.g. " + example;
            break;
        }
        o.error = TakeValue(arg, argv[++i], o);
    }
    return o;
}

}  // namespace glz
