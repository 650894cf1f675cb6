/*
 * Turns the command line into an AppOptions value and holds the help text. ParseAppOptions offers
 * each argument to IsSwitch first, then checks it with TakesValue and hands the argument after it
 * to TakeValue. The error text is the one sign of failure: the first one ends the parse, and the
 * caller must look at it before using the other fields. Rules that concern two flags at once are
 * checked after the loop.
 */
#include "apps/glazumo/AppOptions.h"

#include <string_view>

#include "apps/common/RunFlags.h"

namespace glz {

namespace {

// Must list the same flags that TakeValue stores; a flag added here alone would have its value
// swallowed without a word. The match is on the whole argument, so "--seed=5" is not taken as
// --seed.
bool TakesValue(std::string_view flag) {
    return flag == "--frames" || flag == "--seed" || flag == "--replay" || flag == "--input" ||
           flag == "--record" || flag == "--screenshot" || flag == "--data-dir" || flag == "--ads" ||
           flag == "--test-ad";
}

// Stores one flag's value; returns an error text, empty when the value is good.
std::string TakeValue(std::string_view flag, std::string_view value, AppOptions& o) {
    std::string error;
    if (flag == "--frames") ReadFrames(value, o.frames, error);
    else if (flag == "--seed") ReadSeed(value, o.seed, error);
    else if (flag == "--replay" || flag == "--input") ReadFileName("--replay", value, o.replay, error);
    else if (flag == "--record") ReadFileName(flag, value, o.record, error);
    else if (flag == "--screenshot") ReadFileName(flag, value, o.screenshot, error);
    else if (flag == "--ads") o.ads.emplace_back(value);
    else if (flag == "--test-ad") {
        // These names must stay the same as those DesktopAds::RequestTestAd compares with; a name
        // it does not know would stay pending for the whole run.
        if (value == "interstitial" || value == "rewarded" || value == "banner" || value == "mrec" ||
            value == "collapsible" || value == "appopen")
            o.testAd = std::string(value);
        else
            error = "--test-ad needs one of interstitial, rewarded, banner, collapsible, mrec, appopen, not '" +
                    std::string(value) + "'";
    }
    return error;  // --data-dir: the data-folder lookup reads it
}

// Returns true when the argument is complete in itself. "--data-dir=PATH" counts as such because
// its value is in the same argument, though nothing is stored for it.
bool IsSwitch(std::string_view a, AppOptions& o) {
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--demo") o.demo = true;
    else if (a == "--test-track") o.testTrack = true;
    else if (a == "--fixed-step") o.fixedStep = true;
    else if (a == "--fps") o.fps = true;
    else return a.starts_with("--data-dir=");
    return true;
}

}  // namespace

AppOptions ParseAppOptions(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        std::string_view a = argv[i];
        if (IsSwitch(a, o)) continue;
        if (!TakesValue(a)) {
            o.error = UnknownOption(a, "glazumo");
            break;
        }
        // So "--record --fps" reports a missing value instead of recording to a file named
        // "--fps". A single dash gets through: "-5" goes on to TakeValue.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {  // a flag is no value
            o.error = NeedsValue(a);
            break;
        }
        // The increment uses up the value: with "--frames 60 --fps", i goes from 1 to 2 here and
        // the loop goes on at 3.
        o.error = TakeValue(a, argv[++i], o);
    }
    // Flags may come in any order, so pairs can be judged only now; the empty checks keep an
    // earlier error from being replaced.
    if (o.error.empty()) o.error = CheckRecordAndReplay(o.record, o.replay);
    if (o.error.empty() && o.demo && o.testTrack) o.error = "--demo and --test-track cannot be used together";
    if (!o.screenshot.empty() && o.frames == 0)
        o.warning = "--screenshot without --frames: the picture is of the last frame, taken when the "
                    "window closes (or at Ctrl+C)";
    return o;
}

std::string AppUsage() {
    return std::string("usage: glazumo [options]\n"
                       "  --frames N        quit after N frames, 1 or more (default: when the window closes)\n"
                       "  --screenshot F    write the last frame to F as a PNG\n") +
           kSeedHelp + kReplayHelp +
           "                    (--input FILE is the same); the window's input takes over after it\n" +
           kRecordHelp +
           "  --fixed-step      advance exactly 1/60 s a frame, so runs and captures repeat\n"
           "  --fps             show the frame rate in the top-left corner\n"
           "  --data-dir PATH   keep the preference store in PATH\n"
           "  --demo            show the renderer's demo scene instead of the game\n"
           "  --test-track      play the test track (every element on one short run) instead of\n"
           "                    the levels\n"
           "  --ads FILE|LINE   set the stand-in ad networks (see glazumo-sim --help); the\n"
           "                    player closes full-screen test ads with their X button\n"
           "  --test-ad FORMAT  show one test ad as soon as it loads: interstitial, rewarded,\n"
           "                    banner, collapsible, mrec or appopen\n"
           "  --help            this text\n"
           "  It opens a window on DISPLAY or WAYLAND_DISPLAY; with neither set it draws offscreen\n"
           "  (SDL's offscreen driver), and SDL_VIDEODRIVER picks a driver by name.\n"
           "  Exit status: 0 when it ran; 1 when it could not start (no window, no OpenGL 3.3) or\n"
           "  could not write a file it was asked for; 2 when the command line or the replayed\n"
           "  file is wrong.\n";
}

}  // namespace glz
