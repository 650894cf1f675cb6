#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/InputFile.h"
#include "engine/input/InputState.h"

namespace eng {

bool InputRecorder::Open(const std::filesystem::path& path) {
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        Log::Error("InputRecorder: cannot write " + path.string() +
                   "; check that the folder exists and is writable");
        return false;
    }
    path_ = path;
    last_ = {};
    frame_ = 0;
    out_ << input_file::HeaderLine() << '\n';
    return true;
}

void InputRecorder::Record(const InputState& input) {
    if (!out_.is_open()) return;
    if (frame_ > input_file::kMaxFrame) {
        // A replay refuses frame numbers past this, so the file ends here and stays readable.
        Log::Warning("InputRecorder: " + path_.string() + " holds 24 hours of input, the most a recording can; "
                     "recording stopped");
        Close();
        return;
    }
    const InputFrame& now = input.Current();
    // The first frame is written whatever it holds, so a replay starts from the same mouse.
    lastWritten_ = frame_ == 0 || !(now == last_.Continued());
    if (lastWritten_) out_ << input_file::FrameLine(frame_, now) << '\n';
    last_ = now;
    ++frame_;
}

void InputRecorder::Close() {
    if (!out_.is_open()) return;
    if (frame_ > 0 && !lastWritten_) out_ << input_file::FrameLine(frame_ - 1, last_) << '\n';
    out_.flush();
    if (!out_) Log::Error("InputRecorder: writing " + path_.string() + " failed; the recording is incomplete");
    out_.close();
}

}  // namespace eng
