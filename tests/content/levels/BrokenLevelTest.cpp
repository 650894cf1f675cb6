// The broken sample files beside this test: each fails the check with exactly the lines
// listed, in order. A line is matched on its start: file, element, field and the first words
// of the message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/LevelChecker.h"

namespace {

namespace fs = std::filesystem;
using content::levels::ProblemLines;
using content::levels::ReadAndCheckLevelFile;

// Runs a table of sample level files through ReadAndCheckLevelFile and compares the problem lines
// that come back with those written down for each. A table row becomes one gtest case through the
// parameterised suite, named after its file. The comparison has two stages: the counts must agree,
// then the lines are compared pairwise by index, so an additional, missing or reordered problem
// fails the case. Because the expectations are prefixes, the tail of a message can be reworded
// without touching the table.
struct BrokenCase {
    const char* file;
    std::vector<std::string> lines;  // each the start of a line, after "FILE: "
};

// gtest uses this to print the parameter; without it the struct would be dumped as raw bytes. It
// has to stay in the namespace of BrokenCase for gtest's lookup to find it.
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.file; }

// The order is the checker's, not always that of the track: off_track.json ends with a second line
// for track[2], after the one for track[4]. A new expectation goes where the checker reports it.
const BrokenCase kCases[] = {
    {"truncated.json", {"file: is not valid JSON: parse error at line 1, column 64"}},
    {"not_an_object.json", {"level: the file must hold one JSON object, not array"}},
    {"wrong_header.json",
     {"level: extra: unknown field", "level: format: \"other-game\" is not a level file",
      "level: version: version 2 is not known"}},
    {"unknown_fields.json",
     {"track[0] juiceGate: materialIdx: unknown field", "track[0] juiceGate: materialIndex: missing",
      "track[1] levelEnd: x: unknown field", "track[2]: kind: \"rocket\" is not a kind"}},
    {"bad_values.json",
     {"track[0] part: count: 0 is out of range; use a whole number from 1 to 50",
      "track[1] part: count: 18446744073709551615 is out of range",
      "track[2] part: price: must be a whole number",
      "track[3] cash: x: must be a number, not string",
      "track[4] toppingGate: childIndex: 12 is out of range; use a whole number from 3 to 9",
      "track[5] drop: width: 1e+300 is out of range",
      "track[6] part: shape: \"cube\" is not one of \"cone\", \"donut\"",
      "track[6] part: toppings[1]: is given twice",
      "track[6] part: toppings[2]: must be one of",
      "track[7] part: moving: only a single plain cone moves"}},
    {"off_track.json",
     {"track[0] obstacle: x: 5 puts it off the track; keep x within 4",
      "track[1] part: z: 1 is too near the start",
      "track[2] cash: z: the row ends at 125, past the end of the floor (115)",
      "track[3] magnet: x: 1 puts it off the track; keep x within 0.4",
      "track[4] fanGate: x: 4.5 hangs the gate off the track; keep x within 4",
      "track[2] cash: z: is past the end line (90)"}},
    {"gate_overlap.json", {"track[1] toppingGate: z: overlaps track[0] juiceGate at z 20"}},
    {"no_finish.json", {"endWithoutTruck: has no endLine", "endWithoutTruck: has no character"}},
    {"finish_structure.json",
     {"track[0] finishStation: target: missing; a \"Finish\" volume needs its landing point (its child 1)",
      "track[1] finishStation: target: is 12 m from the station; keep it within 10",
      "track[2] sellPoint: push: missing; a \"Sell\" object needs its child 0",
      "track[3] sellPoint: push: is too short",
      "endWithoutTruck[1] character: blockColors: gives only 1; ",
      "track[1] finishStation: z: is 0 m after track[0] finishStation; a station's pad spans the track"}},
    {"finale_fit.json",
     {"track[0] bar: path: its raised stretch (between the first and the last inner point) is 1 m long",
      "endWithTruck[1] kid: z: overlaps endWithTruck[0] kid; a kid wanting 5 after one wanting 5 must stand at least 12 m",
      "endWithTruck[2] endTruck: z: cuts into the last kid's volume; put it at 114 or further"}},
    {"bar_stands.json",
     {"track[2] bar: stands: 8 stands, but a stack of up to 13 parts and 4 coins lights 9; "
      "the camera follows the next one, so give at least 10"}},
    {"truck_road.json",
     {"track[1] kid: belongs to the truck road; move it to endWithTruck",
      "track[0] truck: a truck level needs kids on endWithTruck",
      "track[0] truck: a truck level needs an endTruck",
      "endWithTruck[0] part: z: is behind the truck (60)"}},
    {"road_without_truck.json", {"endWithTruck: is never shown: the level has no truck"}},
    {"no_such_level.json", {"file: does not exist; check the path"}},
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, FailsWithTheExpectedLines) {
    const BrokenCase& c = GetParam();
    // The samples are found from this source file's own path, so the bad folder must move together
    // with the test.
    const std::string file = (fs::path(__FILE__).parent_path() / "bad" / c.file).string();
    // The same path string goes to ProblemLines and into the prefix compared below, since each
    // line is expected to begin with it.
    const auto lines = ProblemLines(file, ReadAndCheckLevelFile(file).problems);
    // Ends the case on a count mismatch, because the loop indexes both lists with one counter. The
    // lines actually produced are printed, to show which one is extra or lacking.
    ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
    // With a start position of 0, rfind can match only at the very beginning: it gives 0 for a
    // line with the expected prefix and npos otherwise.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(file + ": " + c.lines[i], 0), 0u) << "line " << i << ": " << lines[i];
}

INSTANTIATE_TEST_SUITE_P(Samples, BrokenLevel, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) {
                             // gtest wants case names unique and made of letters, digits and
                             // underscores, so two samples must differ before their first dot:
                             // bad_values.json becomes bad_values.
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
