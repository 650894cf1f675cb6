#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace glz {

// The flags the desktop game and the simulator share, read the same way and refused with the
// same words. Each reader stores the value and returns true, or returns false with `error`
// set to a line that names the fix.

// --frames N: a whole number, 1 or more (0 and negative numbers are refused, not taken as
// "no limit": leaving the flag out is how to ask for no limit).
bool ReadFrames(std::string_view value, int& frames, std::string& error);
// --seed S: a whole number from 0 to 2^64 - 1.
bool ReadSeed(std::string_view value, std::uint64_t& seed, std::string& error);
// A file name (--record, --replay, --screenshot): not empty and not another flag.
bool ReadFileName(std::string_view flag, std::string_view value, std::string& out, std::string& error);

// "--seed needs a value, e.g. --seed 7"; an example for every flag that takes a value.
std::string NeedsValue(std::string_view flag);
// "unknown option --fast; see glazumo --help"
std::string UnknownOption(std::string_view flag, std::string_view program);
// Empty, or the refusal of --record and --replay together.
std::string CheckRecordAndReplay(const std::string& record, const std::string& replay);

// Help lines, indented and aligned as both programs print them.
extern const char* const kSeedHelp;
extern const char* const kRecordHelp;
extern const char* const kReplayHelp;

}  // namespace glz
