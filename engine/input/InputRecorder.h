#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/input/InputFrame.h"

namespace eng {

class InputState;

// Writes each frame's input to a file (format in InputFile.h), to be replayed by InputPlayer.
// Call Record once per frame after the platform has fed the input state. Frames are counted
// from 0 at Open; frames that only continue the one before are not written, except the last
// one, which Close writes so a replay knows how long the recording ran. A recording stops
// (with a warning) after input_file::kMaxFrame, the last frame a replay reads.
class InputRecorder {
public:
    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder() { Close(); }

    // Starts a new file; logs and returns false when it cannot be written.
    bool Open(const std::filesystem::path& path);
    void Record(const InputState& input);
    void Close();
    bool IsOpen() const { return out_.is_open(); }
    std::uint64_t FramesRecorded() const { return frame_; }

private:
    std::ofstream out_;
    std::filesystem::path path_;
    InputFrame last_;
    std::uint64_t frame_ = 0;
    bool lastWritten_ = false;
};

}  // namespace eng
