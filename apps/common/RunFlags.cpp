/*
 * Reads the text given after a command-line flag and words the refusals. The two number readers
 * share one parser that accepts only a text used up to its last character, and each reader that
 * fails builds an error line around what it was given. One table of examples serves both the file
 * name refusal and the missing value message, so both suggest the same usage. No state is kept
 * between calls.
 */
#include "apps/common/RunFlags.h"

#include <charconv>
#include <system_error>

namespace glz {

namespace {

// from_chars skips no spaces and stops at the first character it cannot use, so comparing `end`
// with the end of the text is what refuses "60x" or "1.5". For "60x" the 60 is already in `out` by
// then, so `out` counts only when the result is true.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view value) { return "'" + std::string(value) + "'"; }

// Null for a flag that is not listed, so callers test the result before adding it to a message.
const char* Example(std::string_view flag) {
    if (flag == "--frames") return "--frames 600";
    if (flag == "--seed") return "--seed 7";
    if (flag == "--record") return "--record run.jsonl";
    if (flag == "--replay") return "--replay run.jsonl";
    if (flag == "--input") return "--input run.jsonl";
    if (flag == "--screenshot") return "--screenshot shot.png";
    if (flag == "--data-dir") return "--data-dir /tmp/glazumo";
    return nullptr;
}

}  // namespace

// Parses into a local, so `frames` keeps its old value on a refusal, "0" and "-5" included.
bool ReadFrames(std::string_view value, int& frames, std::string& error) {
    int n = 0;
    if (ParseWhole(value, n) && n >= 1) {
        frames = n;
        return true;
    }
    error = "--frames needs a whole number of frames, 1 or more, not " + Quoted(value) +
            " (leave it out to run without a limit)";
    return false;
}

// The type is unsigned, for which from_chars takes no minus sign: "-1" is refused instead of
// wrapping round, and 18446744073709551616 is out of range.
bool ReadSeed(std::string_view value, std::uint64_t& seed, std::string& error) {
    if (ParseWhole(value, seed)) return true;
    error = "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(value);
    return false;
}

bool ReadFileName(std::string_view flag, std::string_view value, std::string& out, std::string& error) {
    // Without the "--" test, "--record --seed 7" would record to a file called "--seed".
    if (value.empty() || value.starts_with("--")) {
        const char* example = Example(flag);
        error = std::string(flag) + " needs a file name" + (example ? std::string(", e.g. ") + example : "");
        return false;
    }
    out = value;
    return true;
}

std::string NeedsValue(std::string_view flag) {
    const char* example = Example(flag);
    return std::string(flag) + " needs a value" + (example ? std::string(", e.g. ") + example : "");
}

std::string UnknownOption(std::string_view flag, std::string_view program) {
    return "unknown option " + std::string(flag) + "; see " + std::string(program) + " --help";
}

std::string CheckRecordAndReplay(const std::string& record, const std::string& replay) {
    if (record.empty() || replay.empty()) return {};
    return "--record and --replay cannot be used together: a replay plays a file that is "
           "already recorded (copy the file to keep another)";
}

const char* const kSeedHelp =
    "  --seed S          seed of the world's random source (default 1). It drives the camera's\n"
    "                    shake angles, the pitch of sound effects, how high price popups rise\n"
    "                    and where thrown parts land; on the test track no random draw changes\n"
    "                    the run itself (path, parts, cash), so every seed gives the same run.\n";
const char* const kRecordHelp = "  --record FILE     write the input of every frame to FILE\n";
const char* const kReplayHelp = "  --replay FILE     take the input from FILE (written by --record)\n";

}  // namespace glz
