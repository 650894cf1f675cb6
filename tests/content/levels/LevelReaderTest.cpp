// Reading level text: the fields of each kind land where they belong, and nothing a file can
// hold crashes the reader or breaks a problem across lines.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "content/levels/LevelChecker.h"

namespace {

using namespace content::levels;

// Wraps track elements in a level with a header, a floor and an end section, so a test spells out
// just what it is about. The extra text lands after the closing bracket of endWithoutTruck and
// before the final brace, so it has to begin with a comma. The end line and the character are part
// of the result whatever the track holds.
std::string Level(const std::string& track, const std::string& extra = "") {
    return R"({"format": "glazumo-level", "version": 1, "name": "T", "floor": {"length": 200, "width": 14},
               "track": [)" + track + R"(],
               "endWithoutTruck": [{"kind": "endLine", "z": 150},
                                   {"kind": "character", "z": 170, "look": "squid",
                                    "blockColors": ["#FF8000", "#0000ff"], "targets": [[-2, 180]]}])" +
           extra + "}";
}

TEST(LevelReader, FieldsOfEachKindAreRead) {
    const auto r = ReadAndCheckLevel(nlohmann::ordered_json::parse(Level(R"(
        {"kind": "part", "x": -2.5, "z": 10, "count": 3, "gap": 1.5, "price": 4, "toppings": ["cherry", "roll"]},
        {"kind": "part", "z": 20, "shape": "donut", "packed": true},
        {"kind": "juiceGate", "z": 30, "materialIndex": 4},
        {"kind": "toppingGate", "z": 36, "childIndex": 9},
        {"kind": "obstacle", "x": 3, "z": 40, "pieces": 0},
        {"kind": "drop", "x": -1, "z": 50, "width": 3.5},
        {"kind": "magnet", "z": 60, "moving": true},
        {"kind": "bar", "z": 70, "path": [[0, 72], [1, 90]], "stands": 9, "coins": 2},
        {"kind": "finishStation", "x": 2, "z": 100, "target": [0.5, 1.5, 1]},
        {"kind": "sellPoint", "x": -2, "z": 110, "push": [-3, 1]},
        {"kind": "truck", "z": 120})",
        R"(, "endWithTruck": [{"kind": "kid", "x": 3, "z": 160, "cones": 7}, {"kind": "endTruck", "z": 190}])")));
    ASSERT_TRUE(r.Ok()) << ::testing::PrintToString(ProblemLines("t", r.problems));
    const LevelTemplate& l = r.level;
    EXPECT_EQ(l.name, "T");
    EXPECT_FLOAT_EQ(l.floorWidth, 14);
    // The sections end up in one list, one after the other: 11 track elements at 0 to 10, the
    // helper's end line and character at 11 and 12, then the kid and the end truck at 13 and 14.
    // The positions used below depend on this order, so a new track element shifts the later ones.
    ASSERT_EQ(l.elements.size(), 15u);
    const Element& part = l.elements[0];
    EXPECT_EQ(part.kind, Kind::Part);
    EXPECT_FLOAT_EQ(part.x, -2.5f);
    EXPECT_EQ(part.count, 3);
    EXPECT_FLOAT_EQ(part.gap, 1.5f);
    EXPECT_EQ(part.price, 4);
    EXPECT_EQ(part.toppings, (std::vector<Topping>{Topping::Cherry, Topping::Roll}));
    EXPECT_EQ(l.elements[1].shape, PartShape::Donut);
    EXPECT_TRUE(l.elements[1].packed);
    EXPECT_EQ(l.elements[2].materialIndex, 4);
    EXPECT_EQ(l.elements[3].childIndex, 9);
    EXPECT_EQ(l.elements[4].pieces, 0);
    EXPECT_FLOAT_EQ(l.elements[5].width, 3.5f);
    EXPECT_TRUE(l.elements[6].moving);
    const Element& bar = l.elements[7];
    ASSERT_EQ(bar.path.size(), 2u);
    EXPECT_FLOAT_EQ(bar.path[1].x, 1);
    EXPECT_FLOAT_EQ(bar.path[1].z, 90);
    EXPECT_EQ(bar.stands, 9);
    EXPECT_EQ(bar.coins, 2);
    EXPECT_TRUE(l.elements[8].hasTarget);
    EXPECT_FLOAT_EQ(l.elements[8].target.x, 0.5f);
    EXPECT_TRUE(l.elements[9].hasPush);
    EXPECT_FLOAT_EQ(l.elements[9].push.x, -3);
    const Element& character = l.elements[12];
    EXPECT_EQ(character.section, Section::EndWithoutTruck);
    EXPECT_EQ(character.look, CharacterLook::Squid);
    ASSERT_EQ(character.blockColors.size(), 2u);
    EXPECT_FLOAT_EQ(character.blockColors[0].r, 1);
    // The green byte of #FF8000 is hex 80, which is 128 of 255 or about 0.502. The second colour
    // is written in lower case, so both spellings of hex digits are covered.
    EXPECT_NEAR(character.blockColors[0].g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(character.blockColors[1].b, 1);
    ASSERT_EQ(character.targets.size(), 1u);
    const Element& kid = l.elements[13];
    EXPECT_EQ(kid.section, Section::EndWithTruck);
    // The index counts within the element's own section: the kid is 13th in the joint list when
    // counting from 0, yet first in endWithTruck.
    EXPECT_EQ(kid.index, 0);
    EXPECT_EQ(kid.cones, 7);
}

TEST(LevelReader, OversizedNestedAndOddTextIsAProblemNotACrash) {
    struct Case {
        const char* name;
        std::string text;
        const char* firstLine;
    };
    // The two nesting cases stay below the size limit, so they get as far as the parser. The
    // unclosed one fails there; the closed one is valid JSON and is turned down for being a list.
    // The huge version does not fit a 64-bit integer, so the JSON library holds it as a floating
    // point number. In the last case the raw string leaves the escapes to the JSON parser, which
    // makes real control bytes of them; the problem line shows each as a question mark.
    const Case cases[] = {
        {"empty", "", "f: file: is not valid JSON"},
        {"oversized", std::string(kMaxLevelFileBytes + 1, ' '), "f: file: is 1048577 bytes"},
        {"deep nesting", std::string(200000, '['), "f: file: is not valid JSON"},
        {"deep but closed", std::string(20000, '[') + std::string(20000, ']'), "f: level: the file must hold one JSON object"},
        {"number as text", "7", "f: level: the file must hold one JSON object, not number"},
        {"section of numbers", Level("1, 2"), "f: track[0]: must be an object"},
        {"section not a list", R"({"format": "glazumo-level", "version": 1, "floor": {"length": 100}, "track": {}})",
         "f: track: must be a list"},
        {"huge version", R"({"format": "glazumo-level", "version": 99999999999999999999, "floor": {"length": 100}})",
         "f: level: version: must be a whole number"},
        {"control bytes in a key", Level(R"({"kind": "cash", "z": 20, "a\nb\u0001": 1})"),
         "f: track[0] cash: a?b?: unknown field"},
    };
    for (const Case& c : cases) {
        // Declared outside the macro so that the result can still be looked at after the call.
        ReadResult r;
        EXPECT_NO_THROW(r = ReadLevelText(c.text)) << c.name;
        const auto got = ProblemLines("f", r.problems);
        ASSERT_FALSE(got.empty()) << c.name;
        // An rfind that may match at position 0 alone is a starts-with test, so the wording after
        // the expected text is left open.
        EXPECT_EQ(got[0].rfind(c.firstLine, 0), 0u) << c.name << ": " << got[0];
        for (const std::string& line : got) EXPECT_EQ(line.find('\n'), std::string::npos) << c.name;
    }
}

TEST(LevelReader, LargestStackCountsThePartsAndBonusesBeforeAPlace) {
    const auto r = ReadLevelText(Level(R"(
        {"kind": "part", "z": 10, "count": 4, "gap": 2},
        {"kind": "unicorn", "z": 30},
        {"kind": "part", "z": 60, "moving": true},
        {"kind": "cash", "z": 12, "count": 5})",
        R"(, "endWithTruck": [{"kind": "part", "z": 20, "count": 9}])"));
    // The row of four stands at z 10, 12, 14 and 16. At z 10 nothing is added yet, because a part
    // at the place itself does not count. At 13 two parts are passed, 1 + 2 = 3. At 40 it is the
    // whole row and the unicorn, 1 + 4 + 4 = 9, and at 61 the moving part makes 10.
    struct Case {
        float z;
        int stack;
    };
    // The starting part; a row counts up to the place; the unicorn adds four; other sections
    // and cash add nothing.
    for (Case c : {Case{5, 1}, Case{10, 1}, Case{13, 3}, Case{40, 9}, Case{61, 10}})
        EXPECT_EQ(LargestStackBefore(r.level, c.z), c.stack) << "at z " << c.z;
}

}  // namespace
