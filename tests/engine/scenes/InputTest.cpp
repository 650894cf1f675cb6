/*
 * Checks the input path from platform reports to what game code reads, and the recording and
 * replay of that path through a text file. InputState is driven in a fixed order: BeginFrame
 * clears the last frame's down and up flags and drops ended touches, the Set calls report changes,
 * and the Get calls read the result. InputRecorder writes lines of JSON from a state that has had
 * its reports, and InputPlayer reads such a file and feeds a state after BeginFrame. The file
 * tests compare replayed frames with live ones and hold the reader to its limits on size, nesting
 * and number ranges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/JoystickState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "tests/engine/scenes/LogCapture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// One button or key as the game reads it in a frame. A tap that starts and ends between two frames
// is {false, true, true}: not held, yet both edges show.
struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

Seen KeySeen(const InputState& in, Key k) { return {in.GetKey(k), in.GetKeyDown(k), in.GetKeyUp(k)}; }
Seen MouseSeen(const InputState& in) {
    return {in.GetMouseButton(0), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0)};
}

TEST(InputState, DownAndUpLastOneFrameAndATapBetweenFramesStillCounts) {
    // Each step: what the platform reports this frame, then what the game reads.
    struct Step {
        std::vector<bool> reports;
        Seen seen;
    };
    const Step steps[] = {
        {{true}, {true, true, false}},
        {{}, {true, false, false}},
        {{true}, {true, false, false}},  // still held: no new press
        {{false}, {false, false, true}},
        {{}, {false, false, false}},
        {{true, false}, {false, true, true}},  // pressed and released between two frames
        {{false, true, false, true}, {true, true, true}},
    };
    InputState keys, mouse;
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        keys.BeginFrame();
        mouse.BeginFrame();
        for (bool held : s.reports) {
            keys.SetKey(Key::Back, held);
            mouse.SetMouseButton(0, held);
        }
        EXPECT_EQ(KeySeen(keys, Key::Escape), s.seen) << "Back and Escape are one key";
        EXPECT_EQ(MouseSeen(mouse), s.seen);
        // i was already advanced by the trace line, so steps[i - 2] is the step before this one.
        // In the fourth step i is 4 and steps[2] was held; in the first there is no earlier step
        // and the answer is false.
        EXPECT_EQ(keys.Previous().keys[0].held, i >= 2 && steps[i - 2].seen.held);
    }
    EXPECT_FALSE(mouse.GetMouseButton(7));
    EXPECT_FALSE(mouse.GetMouseButtonDown(-1));
}

TEST(InputState, TouchesBeginMoveStandStillAndLeaveAfterEnding) {
    InputState in;
    auto phases = [&] {
        std::vector<TouchPhase> out;
        for (int i = 0; i < in.TouchCount(); ++i) out.push_back(in.GetTouch(i).phase);
        return out;
    };
    using P = TouchPhase;
    in.BeginFrame();
    in.SetTouch(7, {10, 20}, P::Began);
    in.SetTouch(7, {12, 20}, P::Moved);  // moved in the frame it began: still Began
    EXPECT_EQ(phases(), (std::vector<P>{P::Began}));
    EXPECT_EQ(in.GetTouch(0).position, Vec2(12, 20));

    in.BeginFrame();
    in.SetTouch(3, {50, 60}, P::Began);
    EXPECT_EQ(phases(), (std::vector<P>{P::Stationary, P::Began}));

    in.BeginFrame();
    in.SetTouch(7, {30, 20}, P::Moved);
    // A later Stationary does not undo the Moved of the same frame, or the game would miss the
    // step from x 12 to 30.
    in.SetTouch(7, {30, 20}, P::Stationary);  // it did move this frame
    in.SetTouch(3, {50, 60}, P::Ended);
    EXPECT_EQ(phases(), (std::vector<P>{P::Moved, P::Ended}));
    EXPECT_EQ(in.TouchCount(), 2) << "an ended finger still counts in its last frame";

    in.BeginFrame();
    EXPECT_EQ(phases(), (std::vector<P>{P::Stationary}));
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
    EXPECT_EQ(in.GetTouch(5).fingerId, -1) << "out of range reads as an empty touch";
    in.SetTouch(9, {0, 0}, P::Ended);  // the end of a finger never seen: ignored
    EXPECT_EQ(in.TouchCount(), 1);
}

TEST(InputState, PositionsThatAreNotFiniteAreIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    InputState in;
    in.BeginFrame();
    in.SetMousePosition({1, 2});
    in.SetMousePosition({nan, 3});
    // One bad coordinate rejects the whole position but not the rest of the report.
    in.SetMouse({4, -inf}, true);
    EXPECT_EQ(in.MousePosition(), Vec2(1, 2));
    EXPECT_TRUE(in.GetMouseButtonDown(0)) << "the button still counts";

    in.SetTouch(4, {inf, 0}, TouchPhase::Began);
    EXPECT_EQ(in.TouchCount(), 0) << "a finger first seen nowhere is not added";
    in.SetTouch(5, {10, 20}, TouchPhase::Began);
    in.BeginFrame();
    in.SetTouch(5, {nan, nan}, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).position, Vec2(10, 20));
    in.BeginFrame();
    in.SetTouch(5, {0, inf}, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended) << "a finger must still be able to leave";
    EXPECT_EQ(in.GetTouch(0).position, Vec2(10, 20));
}

// Reads the back key from Update, as the player controller does.
class BackReader : public Cloneable<BackReader, Behaviour> {
public:
    static constexpr std::string_view kTypeName = "BackReader";
    // Update uses this without a check, so it must be set before the first frame.
    std::vector<bool>* seen = nullptr;
    void Update() override { seen->push_back(GetWorld().Input().GetKeyDown(Key::Back)); }
};

TEST(InputState, TheWorldRollsInputOverBeforeThePlatformFeedsIt) {
    World world;
    std::vector<bool> seen;
    world.CreateObject("player").AddComponent<BackReader>()->seen = &seen;
    int frame = 0;
    // The press in frame 2 is read by Update in frame 2. If the world rolled input over after this
    // hook, the down flag would be gone by then and the second entry would be false. The release
    // in frame 4 yields no down.
    world.AddFrameStartHook([&] {
        ++frame;
        if (frame == 2) world.Input().SetKey(Key::Back, true);
        if (frame == 4) world.Input().SetKey(Key::Back, false);
    });
    for (int i = 0; i < 5; ++i) world.Frame(0.02f);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, false}));
}

// Feeds a scripted session frame by frame.
using Script = std::function<void(int frame, InputState&)>;

// after sees each frame once its reports are in and before the next BeginFrame clears the edges,
// which is the moment to record it. Frames count from 0.
void PlayScript(const Script& script, int frames, InputState& in, const std::function<void()>& after) {
    for (int f = 0; f < frames; ++f) {
        in.BeginFrame();
        script(f, in);
        after();
    }
}

class InputFileTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove(path); }
    void WriteFile(const std::string& text) { std::ofstream(path) << text; }
    fs::path path = fs::temp_directory_path() /
                    ("glz_input_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                     "_" + std::to_string(std::random_device{}()) + ".jsonl");  // unique when suites run side by side
};

TEST_F(InputFileTest, ARecordingReplaysFrameForFrame) {
    const Script script = [](int f, InputState& in) {
        // f / 10 is whole-number division, so x steps only at frames 10, 20 and 30: 100.25, 101.25
        // and so on. The fractions are exact in binary, which lets the replay be compared for
        // equality.
        in.SetMousePosition({100.25f + static_cast<float>(f / 10), 300});
        if (f == 3) in.SetMouseButton(0, true);
        if (f == 9) in.SetMouseButton(0, false);
        if (f == 12) {
            // Down and up in one frame with the key not held at the end; a recording of the held
            // state alone would lose this tap.
            in.SetKey(Key::Space, true);
            in.SetKey(Key::Space, false);
        }
        if (f == 15) in.SetKey(Key::Back, true);
        if (f == 20) in.SetTouch(1, {5.5f, 6}, TouchPhase::Began);
        // Frames 25 to 27 report nothing for finger 1, so the recording also covers a finger at
        // rest before it ends in frame 28, the frame in which finger 2 begins.
        if (f > 20 && f < 25) in.SetTouch(1, {5.5f + static_cast<float>(f), 6}, TouchPhase::Moved);
        if (f == 28) in.SetTouch(1, {40, 6}, TouchPhase::Ended);
        if (f == 28) in.SetTouch(2, {1, 2}, TouchPhase::Began);
    };
    const int frames = 40;  // the last frames are quiet: the recording must still run to the end

    std::vector<InputFrame> live;
    InputState source;
    {
        // The recorder lives only in this block, so it is gone before the player opens the same
        // file.
        InputRecorder rec;
        ASSERT_TRUE(rec.Open(path));
        PlayScript(script, frames, source, [&] {
            rec.Record(source);
            live.push_back(source.Current());
        });
    }

    InputPlayer player;
    ASSERT_TRUE(player.Open(path));
    InputState replay;
    for (int f = 0; f < frames; ++f) {
        SCOPED_TRACE(f);
        replay.BeginFrame();
        ASSERT_TRUE(player.Feed(replay));
        EXPECT_EQ(replay.Current(), live[static_cast<std::size_t>(f)]);
    }
    // Finished turns true once the last frame has been fed; the Feed after it has nothing to give
    // and returns false.
    EXPECT_TRUE(player.Finished());
    replay.BeginFrame();
    EXPECT_FALSE(player.Feed(replay));
}

TEST_F(InputFileTest, AHandWrittenFileNeedsOnlyTheFramesThatChange) {
    // Frames 0 and 1 have no line and read as idle. Frames 3 and 4 have none either and carry on
    // from frame 2, so the button stays held. The line for frame 5 has no "buttons", which means
    // none are held, so the button is released there. Back and Escape name the same key in the
    // file too.
    WriteFile(
        "{\"glazumo-input\":1}\n"
        "# tap the screen, then press back\n"
        "{\"frame\":2,\"buttons\":{\"held\":[0],\"down\":[0]},\"mouse\":[10,20]}\n"
        "\n"
        "{\"frame\":5,\"keys\":{\"held\":[\"Back\"],\"down\":[\"Escape\"]}}\n");
    InputPlayer player;
    ASSERT_TRUE(player.Open(path));
    InputState in;
    std::vector<Seen> mouse, back;
    while (true) {
        in.BeginFrame();
        if (!player.Feed(in)) break;
        mouse.push_back(MouseSeen(in));
        back.push_back(KeySeen(in, Key::Back));
    }
    const Seen none{false, false, false}, press{true, true, false}, hold{true, false, false},
        release{false, false, true};
    EXPECT_EQ(mouse, (std::vector<Seen>{none, none, press, hold, hold, release}));
    EXPECT_EQ(back, (std::vector<Seen>{none, none, none, none, none, press}));
    EXPECT_EQ(in.MousePosition(), Vec2(10, 20)) << "a line without \"mouse\" keeps the position";
}

// A touch of finger `id` at x = `x`, and a frame line with that one touch.
std::string TouchJson(const std::string& id, const std::string& x) {
    // The numbers come in as text, so a case can write values that do not fit a 32-bit int or a
    // float, such as 4294967296 or 1e39.
    return "{\"id\":" + id + ",\"x\":" + x + ",\"y\":2,\"phase\":\"began\"}";
}
std::string TouchLine(const std::string& id, const std::string& x) {
    return "{\"frame\":0,\"touches\":[" + TouchJson(id, x) + "]}";
}
// `depth` lists, each inside the one before: [[[...]]].
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(InputFileTest, BadFilesNameTheLineAndWhatIsWrong) {
    const std::string header = "{\"glazumo-input\":1}\n";
    struct Case {
        std::string text;
        const char* where;
        const char* why;
    };
    // Some numbers would look valid if cut to 32 bits: 4294967297 becomes version 1 and 4294967296
    // becomes button or touch 0. 1e39 is above the largest float, about 3.4e38. Frame 5184000 is
    // 24 hours at 60 frames a second, one past the last frame allowed, 5183999. A comment line is
    // held to the length limit as well.
    const Case cases[] = {
        {"", "line 1", "empty"},
        {"{\"frame\":0}\n", "line 1", "header"},
        {"{\"glazumo-input\":2}\n", "line 1", "version 2"},
        {header + "{\"frame\":0}\n{\"frame\":1,\n", "line 3", "not a JSON object"},
        {header + "{\"mouse\":[1,2]}\n", "line 2", "missing \"frame\""},
        {header + "{\"frame\":4}\n{\"frame\":4}\n", "line 3", "does not come after frame 4"},
        {header + "{\"frame\":0,\"keys\":{\"down\":[\"Jump\"]}}\n", "line 2", "unknown key \"Jump\""},
        {header + "{\"frame\":0,\"buttons\":{\"held\":[3]}}\n", "line 2", "mouse button 3"},
        {header + "{\"frame\":0,\"touches\":[{\"id\":0,\"x\":1,\"y\":2,\"phase\":\"lifted\"}]}\n", "line 2",
         "unknown touch phase"},
        {header + "{\"frame\":0,\"touches\":[{\"x\":1}]}\n", "line 2", "a touch needs"},
        {header + "{\"frame\":0,\"mouse\":\"left\"}\n", "line 2", "[x, y]"},
        {header + "{\"frame\":0,\"wheel\":3}\n", "line 2", "unknown member \"wheel\""},
        // Numbers a frame cannot hold: refused, never wrapped or turned into infinity.
        {"{\"glazumo-input\":4294967297}\n", "line 1", "version 4294967297"},
        {header + "{\"frame\":0,\"buttons\":{\"held\":[4294967296]}}\n", "line 2", "mouse button 4294967296"},
        {header + "{\"frame\":0,\"buttons\":{\"held\":[-1]}}\n", "line 2", "mouse button -1"},
        {header + TouchLine("4294967296", "1") + "\n", "line 2", "touch id 4294967296"},
        {header + TouchLine("-1", "1") + "\n", "line 2", "touch id -1"},
        {header + TouchLine("0", "1e39") + "\n", "line 2", "\"x\" 1e+39 is not a position"},
        {header + TouchLine("0", "-1000001") + "\n", "line 2", "\"x\" -1000001"},
        {header + "{\"frame\":0,\"mouse\":[0,1e39]}\n", "line 2", "\"mouse\" must be [x, y]"},
        {header + "{\"frame\":18446744073709551615}\n", "line 2", "frame 18446744073709551615 is past"},
        {header + "{\"frame\":5184000}\n", "line 2", "frame 5184000 is past"},
        {header + "{\"frame\":0,\"touches\":[" + TouchJson("3", "1") + "," + TouchJson("3", "2") + "]}\n", "line 2",
         "touch id 3 appears twice"},
        // Values that would take the reader's stack or memory: refused before they are parsed.
        {header + "{\"frame\":0,\"touches\":" + Nested(30000) + "}\n", "line 2", "nested more than"},
        {header + "{\"frame\":0,\"keys\":{\"held\":" + Nested(30000) + "}}\n", "line 2", "nested more than"},
        {header + "{\"frame\":0,\"buttons\":{\"up\":" + Nested(30000) + "}}\n", "line 2", "nested more than"},
        // The line and "keys" are objects, "held" the first of six lists: 8 deep, the most a
        // line may nest, so the entry is read and refused as a key.
        {header + "{\"frame\":0,\"keys\":{\"held\":" + Nested(6) + "}}\n", "line 2", "unknown key (a list)"},
        {header + "{\"frame\":0,\"keys\":{\"held\":" + Nested(7) + "}}\n", "line 2", "nested more than 8"},
        {header + "{\"frame\":0}\n{\"frame\":1,\"mouse\":[1,2]" + std::string(15'000'000, ' ') + "}\n", "line 3",
         "longer than 65536 bytes"},
        {header + "# " + std::string(70'000, 'c') + "\n{\"frame\":0}\n", "line 2", "longer than 65536 bytes"},
        {header + "{\"frame\":0,\"keys\":{\"held\":[\"" + std::string(50'000, 'Q') + "\"]}}\n", "line 2",
         "unknown key \"QQQQ"},
        {header + "{\"frame\":0,\"" + std::string(50'000, 'w') + "\":1}\n", "line 2", "unknown member \"www"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WriteFile(c.text);
        test::LogCapture log;
        InputPlayer player;
        EXPECT_FALSE(player.Open(path));
        EXPECT_TRUE(log.ErrorContains(std::string(c.where) + ":", c.why)) << (log.errors.empty() ? "" : log.errors[0]);
        EXPECT_TRUE(log.ErrorContains(path.string()));
        EXPECT_EQ(log.errors.size(), 1u);
        for (const std::string& e : log.errors)
            EXPECT_LT(e.size(), path.string().size() + 250) << "quote a short excerpt, never the value";
        InputState in;
        EXPECT_FALSE(player.Feed(in));
    }
    test::LogCapture log;
    InputPlayer player;
    EXPECT_FALSE(player.Open(path.string() + ".absent"));
    EXPECT_TRUE(log.ErrorContains("cannot read"));
}

TEST_F(InputFileTest, TheLargestValuesARecordingCanHoldAreRead) {
    // One line of exactly the longest length, with every number at the edge of its range;
    // then the last frame a recording can hold.
    std::string line = "{\"frame\":0,\"mouse\":[-1000000,1000000],\"buttons\":{\"held\":[2]},"
                       "\"touches\":[{\"id\":2147483647,\"x\":1000000,\"y\":-1e6,\"phase\":\"began\"}],"
                       "\"keys\":{\"held\":[\"Escape\"]}}";
    // The spaces go in front of the closing brace, so the line stays one valid JSON object and
    // ends at exactly 65536 bytes, line break not counted.
    line.insert(line.size() - 1, 65536 - line.size(), ' ');
    ASSERT_EQ(line.size(), 65536u);
    WriteFile("{\"glazumo-input\":1}\n" + line + "\n{\"frame\":5183999}\n");
    test::LogCapture log;
    InputPlayer player;
    ASSERT_TRUE(player.Open(path)) << (log.errors.empty() ? "" : log.errors[0]);
    InputState in;
    in.BeginFrame();
    ASSERT_TRUE(player.Feed(in));
    EXPECT_EQ(in.MousePosition(), Vec2(-1e6f, 1e6f));
    // The file lists button 2 and Escape only as held. Both were up before, so feeding the frame
    // also makes them count as pressed in it.
    EXPECT_TRUE(in.GetMouseButtonDown(2));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0), (Touch{2147483647, {1e6f, -1e6f}, TouchPhase::Began}));
    // Only frame 0 was fed; the frames up to 5183999 are still to come.
    EXPECT_FALSE(player.Finished());
}

TEST_F(InputFileTest, ARecordingStopsAtTheLastFrameAReplayReads) {
    const std::uint64_t frames = 24ull * 60 * 60 * 60;  // 24 hours at 60 frames a second
    InputState in;
    {
        test::LogCapture log;
        InputRecorder rec;
        ASSERT_TRUE(rec.Open(path));
        in.BeginFrame();
        in.SetKey(Key::Space, true);
        rec.Record(in);
        in.BeginFrame();  // Space stays held: the later frames only continue this one
        // With the call above this makes frames + 5 calls, five more than a recording may hold.
        // The count stays at 5184000, the recorder closes and the notice appears once, not once
        // for each extra call.
        for (std::uint64_t f = 1; f < frames + 5; ++f) rec.Record(in);
        EXPECT_EQ(rec.FramesRecorded(), frames);
        EXPECT_FALSE(rec.IsOpen());
        ASSERT_EQ(log.other.size(), 1u);
        EXPECT_NE(log.other[0].find("recording stopped"), std::string::npos) << log.other[0];
    }
    InputPlayer player;
    ASSERT_TRUE(player.Open(path));
    std::ifstream file(path);
    // last is set only after a successful read, so it keeps the final line. That line must carry
    // frame 5183999, the highest the player accepts; without it the replay would end early.
    std::string line, last;
    while (std::getline(file, line)) last = line;
    EXPECT_NE(last.find("\"frame\":" + std::to_string(frames - 1)), std::string::npos) << last;
}

TEST(JoystickState, DragIsScaledByTheRadiusAndClampedToTheCircle) {
    // A drag of 25 with radius 50 gives 25 / 50 = 0.5.
    const auto half = JoystickState::FromDrag({100, 100}, {125, 100}, 50);
    EXPECT_TRUE(half.touched);
    EXPECT_FLOAT_EQ(half.horizontal, 0.5f);
    EXPECT_FLOAT_EQ(half.vertical, 0.f);
    // (-300, -300) / 50 is (-6, -6), about 8.49 long, and is scaled back to length 1, giving
    // -0.7071 on each axis. Clamping each axis alone would give -1 and -1, a longer push on
    // diagonals.
    const auto far = JoystickState::FromDrag({0, 0}, {-300, -300}, 50);
    EXPECT_NEAR(far.horizontal, -0.7071f, 1e-3f);
    EXPECT_NEAR(far.vertical, -0.7071f, 1e-3f);
}

}  // namespace
}  // namespace eng
