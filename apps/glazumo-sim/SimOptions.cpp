#include "apps/glazumo-sim/SimOptions.h"

#include <string_view>

#include "apps/common/RunFlags.h"

namespace glz {
namespace {

bool TakesValue(std::string_view flag) {
    return flag == "--frames" || flag == "--seed" || flag == "--record" || flag == "--replay" ||
           flag == "--screenshot" || flag == "--ads";
}

// Stores one flag's value; returns an error text, empty when the value is good.
std::string TakeValue(std::string_view flag, std::string_view value, SimOptions& o) {
    std::string error;
    if (flag == "--frames") ReadFrames(value, o.frames, error);
    else if (flag == "--seed") ReadSeed(value, o.seed, error);
    else if (flag == "--record") ReadFileName(flag, value, o.record, error);
    else if (flag == "--replay") ReadFileName(flag, value, o.replay, error);
    else if (flag == "--ads") o.ads.emplace_back(value);
    else
        error = "the simulator draws nothing, so it takes no --screenshot; the desktop game glazumo does, with or "
                "without a display: make run ARGS=\"--frames 600 --screenshot shot.png\"";
    return error;
}

}  // namespace

std::string SimUsage() {
    return std::string("usage: glazumo-sim [--frames N] [--seed S] [--record FILE | --replay FILE] [--ads FILE|SPEC] [--trace]\n"
                       "                   [--help]\n"
                       "  Runs the test track headless; a bot steers the player with a touch drag.\n"
                       "  --frames N        frames of 1/60 s to run at most, 1 or more (default: until\n"
                       "                    the run ends, or 120 s of game time)\n") +
           kSeedHelp + kRecordHelp + kReplayHelp +
           "  --ads FILE|SPEC   run with the stand-in ad networks, set by a JSON file or by\n"
           "                    key=value pairs: fill, latency, loadFail, showFail, reward,\n"
           "                    watch (how long the bot watches an ad), ecpm, currency,\n"
           "                    doubleReward, seed; max. or admob. before a key sets one\n"
           "                    network (e.g. --ads fill=0.9,watch=3,max.ecpm=12)\n"
           "  --trace           print a line per second of game time\n"
           "  --help            show this text\n"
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
        if (!TakesValue(arg)) {
            o.error = UnknownOption(arg, "glazumo-sim");
            break;
        }
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {  // a flag is no value
            o.error = NeedsValue(arg);
            break;
        }
        o.error = TakeValue(arg, argv[++i], o);
    }
    if (o.error.empty()) o.error = CheckRecordAndReplay(o.record, o.replay);
    return o;
}

}  // namespace glz
