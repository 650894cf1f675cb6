// Recorded input files (engine/input): each line through the line readers, then the whole
// input as a file through the player, whose frames are recorded again and replayed.
// Whatever is accepted must hold positions in range and write back unchanged.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputFile.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "fuzz/FuzzSupport.h"

namespace {

using glz::fuzz::Check;
namespace input_file = eng::input_file;

// Play stops at this count both for the input and for its recording, so a long input still gives
// two lists of the same length to compare.
constexpr std::size_t kMaxFramesPlayed = 200;  // a few seconds of play: every member and phase shows

// A NaN coordinate is refused as well, because a comparison with NaN is false; no separate check
// for it is needed.
bool InRange(eng::Vec2 p) {
    return std::fabs(p.x) <= input_file::kMaxCoordinate && std::fabs(p.y) <= input_file::kMaxCoordinate;
}

// Each finger is compared only with the ones before it, which covers each pair once.
void CheckSound(const eng::InputFrame& frame) {
    Check(InRange(frame.mousePosition), "the mouse position is a number in range");
    for (std::size_t i = 0; i < frame.touches.size(); ++i) {
        Check(frame.touches[i].fingerId >= 0, "a finger id is 0 or more");
        Check(InRange(frame.touches[i].position), "a finger's position is a number in range");
        for (std::size_t j = 0; j < i; ++j)
            Check(frame.touches[j].fingerId != frame.touches[i].fingerId, "a finger appears once");
    }
}

// Lines are tried as the header until one is accepted, and the lines after it are read as frames.
// A refused line does not end the run: the next one is still read.
void ReadLines(std::string_view text) {
    bool header = false;
    eng::InputFrame previous;
    for (const std::string& line : glz::fuzz::Split(text, '\n')) {
        std::string error;
        if (!header) {
            header = input_file::ReadHeader(line, error);
            Check(header || !error.empty(), "a refused header says why");
            continue;
        }
        // A frame line is read on top of what carries over from the last accepted frame. Since
        // `data` is built anew for each line, whatever a refused line left in it is dropped, and
        // `previous` moves on only after a line has passed.
        eng::InputFrame data = previous.Continued();
        std::uint64_t frame = 0;
        if (!input_file::ReadFrame(line, frame, data, error)) {
            Check(!error.empty() && error.size() < 300, "a refusal says briefly why");
            continue;
        }
        Check(frame <= input_file::kMaxFrame, "the frame number is one a recording can hold");
        CheckSound(data);
        // The second read has to start from the same carried-over state as the first, so this
        // comes before `previous` is replaced.
        eng::InputFrame again = previous.Continued();
        std::uint64_t frameAgain = 0;
        Check(input_file::ReadFrame(input_file::FrameLine(frame, data), frameAgain, again, error),
              "a frame written back reads again");
        Check(frameAgain == frame && again == data, "a frame written back reads the same");
        previous = data;
    }
}

// Gives the frames the player fed, or an empty list when the file is refused. With a recorder,
// each frame is also recorded as it is played.
std::vector<eng::InputFrame> Play(const std::filesystem::path& file, eng::InputRecorder* recorder) {
    std::vector<eng::InputFrame> frames;
    eng::InputPlayer player;
    if (!player.Open(file)) {
        Check(player.Finished(), "a refused file holds nothing");
        return frames;
    }
    // One state lives through the whole play, so what a frame leaves in it is there for the next.
    // BeginFrame comes before Feed, and the frame is checked before it is recorded or kept.
    eng::InputState in;
    while (!player.Finished() && frames.size() < kMaxFramesPlayed) {
        in.BeginFrame();
        Check(player.Feed(in), "a player that has not finished feeds a frame");
        CheckSound(in.Current());
        if (recorder) recorder->Record(in);
        frames.push_back(in.Current());
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glz::fuzz::QuietLog();
    const std::string_view text = glz::fuzz::Text(data, size);
    ReadLines(text);

    const auto file = glz::fuzz::ScratchFolder() / "input.jsonl";
    const auto again = glz::fuzz::ScratchFolder() / "recorded.jsonl";
    glz::fuzz::WriteFile(file, text);
    std::vector<eng::InputFrame> played;
    {
        // The recorder lives only in this block, so it is gone before the recording is opened for
        // replay.
        eng::InputRecorder recorder;
        Check(recorder.Open(again), "the scratch recording opens");
        played = Play(file, &recorder);
    }
    // Recording what was played and replaying that gives the same frames.
    const std::vector<eng::InputFrame> replayed = Play(again, nullptr);
    // This holds for a refused input too: nothing was played, so the recording must give no frames
    // either.
    Check(replayed == played, "a replay recorded again replays the same");
    return 0;
}
