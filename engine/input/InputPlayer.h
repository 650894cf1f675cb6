#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/input/InputFrame.h"

namespace eng {

class InputState;

// Replays a file written by InputRecorder into an input state, frame by frame. Call Feed once
// per frame right after InputState::BeginFrame, in place of the platform's input.
class InputPlayer {
public:
    // Reads the whole file. A bad file logs one line naming the file, the line number and
    // what is wrong, and leaves the player empty (Open returns false).
    bool Open(const std::filesystem::path& path);
    // Applies the next frame; returns false once the recording has run out.
    bool Feed(InputState& input);
    bool Finished() const { return lines_.empty() || frame_ > lastFrame_; }
    std::uint64_t Frame() const { return frame_; }

private:
    struct Line {
        std::uint64_t frame;
        InputFrame data;
    };
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace eng
