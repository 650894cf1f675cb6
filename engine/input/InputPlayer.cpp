#include "engine/input/InputPlayer.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputFile.h"
#include "engine/input/InputState.h"

namespace eng {

namespace {

bool Skipped(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// std::getline, except that it keeps at most one byte more than a line may hold, so a line
// of many megabytes is refused without being read whole. The caller refuses the line, so the
// rest of it is left unread. Returns false at the end of the file.
bool ReadLine(std::istream& in, std::string& text) {
    using Traits = std::istream::traits_type;
    text.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool any = false;
    for (auto c = buffer.sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer.sbumpc()) {
        any = true;
        if (Traits::to_char_type(c) == '\n') return true;
        text.push_back(Traits::to_char_type(c));
        if (text.size() > input_file::kMaxLineBytes) return true;
    }
    return any;
}

}  // namespace

bool InputPlayer::Open(const std::filesystem::path& path) {
    lines_.clear();
    next_ = 0;
    frame_ = 0;
    lastFrame_ = 0;
    std::ifstream in(path);
    if (!in) {
        Log::Error("InputPlayer: cannot read " + path.string() + "; check the path");
        return false;
    }
    auto fail = [&](std::uint64_t lineNo, const std::string& why) {
        Log::Error("InputPlayer: " + path.string() + " line " + std::to_string(std::max<std::uint64_t>(lineNo, 1)) +
                   ": " + why);
        lines_.clear();
        return false;
    };
    std::string text;
    std::uint64_t lineNo = 0;
    bool header = false;
    InputFrame previous;
    while (ReadLine(in, text)) {
        ++lineNo;
        std::string error;
        // Refused before the comment test too, since the rest of the line is never read.
        if (!input_file::CheckLength(text, error)) return fail(lineNo, error);
        if (Skipped(text)) continue;
        if (!header) {
            if (!input_file::ReadHeader(text, error)) return fail(lineNo, error);
            header = true;
            continue;
        }
        Line line{0, previous.Continued()};
        if (!input_file::ReadFrame(text, line.frame, line.data, error)) return fail(lineNo, error);
        if (!lines_.empty() && line.frame <= lines_.back().frame)
            return fail(lineNo, "frame " + std::to_string(line.frame) + " does not come after frame " +
                                    std::to_string(lines_.back().frame));
        previous = line.data;
        lines_.push_back(std::move(line));
    }
    if (!header) return fail(lineNo, "the file is empty; it needs the header {\"glazumo-input\":1}");
    lastFrame_ = lines_.empty() ? 0 : lines_.back().frame;
    return true;
}

bool InputPlayer::Feed(InputState& input) {
    if (lines_.empty() || frame_ > lastFrame_) return false;
    // Frames without a line simply continue the one before, which BeginFrame has done.
    if (next_ < lines_.size() && lines_[next_].frame == frame_) input.SetFrame(lines_[next_++].data);
    ++frame_;
    return true;
}

}  // namespace eng
