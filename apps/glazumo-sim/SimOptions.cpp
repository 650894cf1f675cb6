/*
 * Turns the command line into a SimOptions and builds the help text. ParseSimOptions walks the
 * arguments once, left to right; a flag that TakesValue knows goes with the argument after it to
 * TakeValue, which fills the matching field or returns an error text. The first error ends the
 * walk, and the checks on flags that depend on each other run only after a walk without one.
 * Nothing is printed here: a non-empty error field tells the caller that the line was refused.
 */
#include "apps/glazumo-sim/SimOptions.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "apps/common/RunFlags.h"

namespace glz {
namespace {

// Must stay in step with the chain in TakeValue. A flag missing here is reported as unknown even
// if TakeValue has a branch for it, and one listed here without a branch there falls through to
// the last else and gets the --screenshot message.
bool TakesValue(std::string_view flag) {
    return flag == "--frames" || flag == "--seed" || flag == "--record" || flag == "--replay" ||
           flag == "--screenshot" || flag == "--ads" || flag == "--levels" || flag == "--profile" ||
           flag == "--remote" || flag == "--bot" || flag == "--report";
}

// --levels N: the levels to win in one go, 1 to kMaxLevels.
constexpr int kMaxLevels = 10000;
std::string ReadLevels(std::string_view value, int& levels) {
    int n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars stops at the first character that is no digit, so 3x gives n = 3 with end short
    // of the value's end and is refused. ec catches text with no number and numbers too big for an
    // int. levels is written only when every test passes, so 0 and 10001 leave it alone.
    if (ec == std::errc() && end == value.data() + value.size() && n >= 1 && n <= kMaxLevels) {
        levels = n;
        return {};
    }
    return "--levels needs a whole number of levels from 1 to " + std::to_string(kMaxLevels) + ", not '" +
           std::string(value) + "'";
}

// --profile DIR: a folder, made when missing.
std::string ReadProfile(std::string_view value, std::string& profile) {
    // An empty argument can still arrive, as in --profile "", and CheckLevelFlags reads an empty
    // profile as the flag not given.
    if (value.empty()) return "--profile needs a folder, e.g. --profile /tmp/glazumo-profile";
    profile = value;
    return {};
}

std::string ReadBot(std::string_view value, BotPolicy& bot) {
    if (const std::optional<BotPolicy> p = ParseBotPolicy(value)) {
        bot = *p;
        return {};
    }
    return "--bot is greedy, frugal or random, not '" + std::string(value) + "'";
}

// --profile needs --levels: the test track reads no profile.
std::string CheckLevelFlags(const SimOptions& o) {
    if (!o.profile.empty() && !o.PlaysLevels())
        return "--profile is the profile the levels are played from; add --levels N (the test track uses none)";
    if ((!o.remote.empty() || o.offline) && !o.PlaysLevels())
        return std::string(o.offline ? "--offline" : "--remote") +
               " sets the outside services of the levels; add --levels N (the test track uses none)";
    // Only the policy is kept, not whether the flag was given, so --bot frugal without --levels
    // passes like the default. With a report folder set the text names --report, whatever the
    // policy.
    if ((o.bot != BotPolicy::Frugal || !o.report.empty()) && !o.PlaysLevels())
        return std::string(o.report.empty() ? "--bot" : "--report") +
               " concerns the screens between levels; add --levels N (the test track has none)";
    if (!o.remote.empty() && o.offline)
        return "--offline cuts the network, so no --remote values could arrive; use one or the other";
    return {};
}

// Stores one flag's value; returns an error text, empty when the value is good.
std::string TakeValue(std::string_view flag, std::string_view value, SimOptions& o) {
    // Some readers fill error through a reference and the others return it; both end in the one
    // text returned. --ads appends, so the order on the command line is kept, while a repeated
    // --remote keeps the last value.
    std::string error;
    if (flag == "--frames") ReadFrames(value, o.frames, error);
    else if (flag == "--seed") ReadSeed(value, o.seed, error);
    else if (flag == "--record") ReadFileName(flag, value, o.record, error);
    else if (flag == "--replay") ReadFileName(flag, value, o.replay, error);
    else if (flag == "--levels") error = ReadLevels(value, o.levels);
    else if (flag == "--profile") error = ReadProfile(value, o.profile);
    else if (flag == "--ads") o.ads.emplace_back(value);
    else if (flag == "--remote") o.remote = value;
    else if (flag == "--bot") error = ReadBot(value, o.bot);
    else if (flag == "--report") ReadFileName(flag, value, o.report, error);
    else
        error = "the simulator draws nothing, so it takes no --screenshot; the desktop game glazumo does, with or "
                "without a display: make run ARGS=\"--frames 600 --screenshot shot.png\"";
    return error;
}

}  // namespace

// Starts from a std::string so that the + chain below joins text; two plain literals cannot be
// added.
std::string SimUsage() {
    return std::string("usage: glazumo-sim [--levels N [--profile DIR] [--remote FILE|URL | --offline]\n"
                       "                   [--bot greedy|frugal|random] [--report DIR]]\n"
                       "                  [--frames N] [--seed S] [--record FILE | --replay FILE]\n"
                       "                  [--ads FILE|LINE] [--trace] [--help]\n"
                       "       glazumo-sim events --profile DIR [--json] [--service NAME]\n"
                       "  Runs the test track headless; a bot steers the player with a touch drag.\n"
                       "  --levels N        play the levels instead, from the profile's level on, until N\n"
                       "                    are won (a failed level is retried, up to 3 tries)\n"
                       "  --profile DIR     the data folder holding the profile (default: a fresh profile\n"
                       "                    in a temporary folder, removed at exit); the stand-in analytics\n"
                       "                    services keep what they receive there (glazumo-sim events lists it)\n"
                       "  --remote FILE|URL remote configuration values for the levels, from a JSON file or\n"
                       "                    an http:// or https:// address\n"
                       "  --bot POLICY      how the bot answers the offers around a level: frugal (the\n"
                       "                    default) takes none and watches no ad; greedy buys the boosts\n"
                       "                    it can pay for and takes the multiplier ad, the shape claim,\n"
                       "                    the popup's offer and the revive; random tosses a coin from\n"
                       "                    the seeded source for each\n"
                       "  --report DIR      write DIR/levels.csv (a row per try) and DIR/levels.png (total\n"
                       "                    cash and stack size over the tries)\n"
                       "  --offline         the levels run with the network cut: every remote fetch fails\n"
                       "  --frames N        frames of 1/60 s to run at most, 1 or more (default: until\n"
                       "                    the run ends, or 120 s of game time)\n") +
           kSeedHelp + kRecordHelp + kReplayHelp +
           "  --ads FILE|LINE   run (the test track or the levels) with the stand-in ad networks,\n"
           "                    set by a JSON file or by\n"
           "                    key=value pairs: fill, latency, loadFail, showFail, reward,\n"
           "                    watch (how long the bot watches an ad), ecpm, currency,\n"
           "                    doubleReward, seed; max. or admob. before a key sets one\n"
           "                    network (e.g. --ads fill=0.9,watch=3,max.ecpm=12)\n"
           "  --trace           print a line per second of game time\n"
           "  --help            show this text\n"
           "  Exit status: 0 when the run reached the end line (with --levels: when N levels were\n"
           "  won), or when --frames ran out first; 2 when the run failed (a level failed 3 times)\n"
           "  or the command line is wrong.\n";
}

SimOptions ParseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // The walk goes on after --help, so a wrong flag later on still sets the error.
            o.help = true;
            continue;
        }
        if (arg == "--trace") {
            o.trace = true;
            continue;
        }
        if (arg == "--offline") {
            o.offline = true;
            continue;
        }
        if (!TakesValue(arg)) {
            o.error = UnknownOption(arg, "glazumo-sim");
            break;
        }
        // The bounds test comes first so that argv[i + 1] is read only when there is an argument.
        // --levels --trace is refused here; --levels -3 has a single dash, gets through and is
        // turned down by ReadLevels.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {  // a flag is no value
            o.error = NeedsValue(arg);
            break;
        }
        // ++i steps over the value: in --levels 3 --trace the 3 at i = 2 is consumed here and the
        // loop reads --trace at i = 3.
        o.error = TakeValue(arg, argv[++i], o);
    }
    // These wait for the whole line, so flags may come in any order: --profile DIR --levels 2 is
    // as good as the reverse.
    if (o.error.empty()) o.error = CheckRecordAndReplay(o.record, o.replay);
    if (o.error.empty()) o.error = CheckLevelFlags(o);
    return o;
}

}  // namespace glz
