#include "apps/glazumo/AppOptions.h"

#include <charconv>
#include <string_view>

namespace glz {

namespace {

template <class T>
bool ParseWhole(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

AppOptions ParseAppOptions(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                o.error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a.starts_with("--data-dir=")) {
            continue;
        } else if (a == "--data-dir") {
            if (!value(v)) break;
        } else if (a == "--frames") {
            if (!value(v)) break;
            if (!ParseWhole(v, o.frames) || o.frames < 0) {
                o.error = "--frames needs a whole number of frames (0 or more), not '" + std::string(v) + "'";
                break;
            }
        } else if (a == "--seed") {
            if (!value(v)) break;
            if (!ParseWhole(v, o.seed)) {
                o.error = "--seed needs a whole number, not '" + std::string(v) + "'";
                break;
            }
        } else if (a == "--input") {
            if (!value(v)) break;
            o.input = v;
        } else if (a == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else {
            o.error = "unknown option " + std::string(a) + " (see --help)";
            break;
        }
    }
    return o;
}

const char* AppUsage() {
    return "usage: glazumo [options]\n"
           "  --data-dir PATH     keep the preference store in PATH\n"
           "  --frames N          quit after N frames\n"
           "  --screenshot F.png  after the last of --frames N, write it to F.png\n"
           "  --seed S            seed of the game's random source (default 1)\n"
           "  --input FILE        replay recorded input from FILE (the window's input resumes after)\n"
           "  --fixed-step        advance exactly 1/60 s a frame, so captures repeat\n"
           "  --demo              show the renderer's demo scene instead of the run\n"
           "  --help              this text\n";
}

}  // namespace glz
