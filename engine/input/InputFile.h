#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputFrame.h"

namespace eng {

// The text form of recorded input: JSON lines. The first line is the header
// {"glazumo-input":1}; each further line is one frame that differs from a plain continuation
// of the frame before, for example
//   {"frame":12,"mouse":[310.5,92],"buttons":{"held":[0],"down":[0]},"keys":{"down":["Escape"]},
//    "touches":[{"id":0,"x":310.5,"y":92,"phase":"began"}]}
// Members that are empty are left out. Blank lines and lines starting with '#' are skipped.
namespace input_file {

inline constexpr int kVersion = 1;

// What a recording can hold. A frame line is at most a few hundred bytes and nests three
// deep; the bounds sit far above that, so only a damaged or hostile file meets them.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
inline constexpr int kMaxDepth = 8;
// Frame numbers run from 0 to kMaxFrame: 24 hours at 60 frames a second.
inline constexpr std::uint64_t kMaxFrame = 24ull * 60 * 60 * 60 - 1;
// Positions are screen pixels; a finger or mouse a million pixels away is damage.
inline constexpr double kMaxCoordinate = 1e6;

std::string HeaderLine();
std::string FrameLine(std::uint64_t frame, const InputFrame& data);

// Both readers refuse a line longer than kMaxLineBytes or nested deeper than kMaxDepth before
// parsing it, and numbers out of their range; messages quote at most a short excerpt.

// False, with the reason in `error`, for a line longer than kMaxLineBytes.
bool CheckLength(std::string_view line, std::string& error);
// Parses a header; on failure fills `error` with what is wrong.
bool ReadHeader(std::string_view line, std::string& error);
// Parses a frame line. A line holds the whole frame: keys, buttons and touches it leaves out
// are up and absent. A key or button whose held flag changed from `data` (the continued
// previous frame) gets its press or release even when the line leaves "down" or "up" out,
// and a missing "mouse" keeps the position in `data`, so hand-written files stay short.
bool ReadFrame(std::string_view line, std::uint64_t& frame, InputFrame& data, std::string& error);

}  // namespace input_file
}  // namespace eng
