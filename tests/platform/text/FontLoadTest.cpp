/*
 * Checks how TrueType bytes become an atlas of signed distances and how unusable files are turned
 * away. Damage is made by patching single fields in a copy of a real font, found through its table
 * directory, and the same bytes then go to both CheckFont and BuildFont, which must each refuse
 * them. LoadFont is tested one level up: it walks a list of candidates, notes the broken ones and
 * ends at the built-in font. Tests and cases that need the installed Comfortaa files are skipped
 * when those are absent.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/FontBuild.h"
#include "platform/text/FontCheck.h"
#include "platform/text/FontLoad.h"

namespace {

using plat::text::Font;
using plat::text::FontFiles;

// The last test also expects this path from FontCandidates when there is no setting, so the two
// must stay the same.
const char* const kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const char* const kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// A file that cannot be opened gives an empty vector, which the tests take as "not installed".
std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = ::testing::TempDir() + "glz_font_" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any reader gets the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The field's value at a point of a glyph given in ems from the pen, 0 to 255.
int FieldAt(const Font& f, const plat::text::Glyph& g, float xEm, float yEm) {
    // Ems grow upwards and atlas rows downwards, so v is measured from the top: yEm equal to y1
    // gives v = 0, the glyph's first row. A glyph with an empty box would divide by zero here, so
    // callers use glyphs that have ink.
    float u = (xEm - g.x0) / (g.x1 - g.x0), v = (g.y1 - yEm) / (g.y1 - g.y0);
    int x = g.atlasX + static_cast<int>(u * static_cast<float>(g.atlasW));
    int y = g.atlasY + static_cast<int>(v * static_cast<float>(g.atlasH));
    return f.atlas.pixels[static_cast<std::size_t>(y * f.atlas.width + x)];
}

// A glyph's field is high inside its ink and low outside: an 'I' is a stem standing on the
// baseline; beside the stem, above the capitals and below the baseline is empty.
void ExpectStemOfI(const Font& f, const plat::text::Face& face) {
    const plat::text::Glyph& l = face['I'];
    // A failed ASSERT leaves only this helper, which is enough to keep the divisions in FieldAt
    // from meeting an empty box.
    ASSERT_GT(l.x1, l.x0);
    float mid = 0, best = -1;
    for (float x = l.x0; x < l.x1; x += 0.01f) {  // the stem's middle: where the field peaks
        int v = FieldAt(f, l, x, 0.3f);
        // The strict comparison keeps the first of several equal peaks, so mid is the leftmost
        // point of the highest value.
        if (v > best) best = static_cast<float>(v), mid = x;
    }
    // The outline lies at about 128, the middle of 0 to 255. Limits of 145 and 100 ask for points
    // clearly inside or outside, leaving room for the coarse texels.
    EXPECT_GT(FieldAt(f, l, mid, 0.3f), 145) << "inside the stem";
    EXPECT_GT(FieldAt(f, l, mid, 0.05f), 128) << "the stem stands on the baseline";
    EXPECT_LT(FieldAt(f, l, mid + 0.2f, 0.3f), 100) << "beside the stem";
    EXPECT_LT(FieldAt(f, l, mid, face.ascent + 0.1f), 100) << "above it";
    EXPECT_LT(FieldAt(f, l, mid, -0.1f), 100) << "below the baseline";
    // Texels are stored row by row. The atlas names one texel that has to be at the full 255.
    const std::size_t solid = static_cast<std::size_t>(f.atlas.solidY * f.atlas.width + f.atlas.solidX);
    EXPECT_EQ(f.atlas.pixels[solid], 255);
}

TEST(FontBuildTest, BuiltInFontIsADistanceFieldOfThePixelGlyphs) {
    Font f = plat::text::BuiltInFont();
    EXPECT_TRUE(f.builtIn);
    EXPECT_FLOAT_EQ(f.regular.LineHeight(), 1.1f);
    EXPECT_FLOAT_EQ(f.regular['A'].advance, 0.6f);
    // The built-in font has no bold drawing of its own, so its bold face is marked synthetic.
    EXPECT_TRUE(f.bold.synthetic);
    ExpectStemOfI(f, f.regular);
}

TEST(FontBuildTest, ComfortaaBakesBothFacesWithTheirOwnMetrics) {
    std::vector<std::uint8_t> regular = Read(kComfortaa), bold = Read(kComfortaaBold);
    if (regular.empty() || bold.empty()) GTEST_SKIP() << "fonts-comfortaa is not installed";
    Font f;
    std::string error;
    // The bold bytes go in by pointer; null, as in the small font's test, means there is no bold
    // file.
    ASSERT_TRUE(plat::text::BuildFont(regular, &bold, f, error)) << error;
    EXPECT_FALSE(f.builtIn);
    EXPECT_FALSE(f.bold.synthetic);
    ExpectStemOfI(f, f.regular);
    ExpectStemOfI(f, f.bold);
    EXPECT_GT(f.regular['W'].advance, f.regular['i'].advance) << "a proportional face";
    EXPECT_GT(f.bold['I'].x1 - f.bold['I'].x0, f.regular['I'].x1 - f.regular['I'].x0) << "the bold stem is wider";
    EXPECT_GT(f.regular.LineHeight(), 1.0f);
    EXPECT_LT(f.regular.LineHeight(), 1.5f);
}

// The fuzz seed: a 1000-unit em, 'A' a square from (100, 0) to (400, 600), '0' and 'B' a
// composite of that square moved 10 units right; every glyph advances 600.
std::string SquareFont() {
    // Cuts the source path at the tests folder to reach the root:
    // /src/tests/platform/text/FontLoadTest.cpp leads to /src/fuzz/corpus/FontFile/square.ttf. It
    // relies on the compiler being given a path that contains that folder.
    std::string here = __FILE__;
    return here.substr(0, here.rfind("tests/platform/text/")) + "fuzz/corpus/FontFile/square.ttf";
}

TEST(FontBuildTest, ASmallFontBakesItsSimpleAndCompositeGlyphs) {
    std::vector<std::uint8_t> bytes = Read(SquareFont());
    ASSERT_FALSE(bytes.empty()) << SquareFont();
    Font f;
    std::string error;
    ASSERT_TRUE(plat::text::BuildFont(bytes, nullptr, f, error)) << error;
    struct Case {
        char c;
        float left;  // the square's left edge, ems
    };
    // Left edges in ems: 100 / 1000 is 0.1 for 'A', and the shift of 10 units makes 0.11 for the
    // two composites. A composite whose offset was dropped would be off by 0.01 em.
    for (Case c : {Case{'A', 0.1f}, Case{'0', 0.11f}, Case{'B', 0.11f}}) {
        SCOPED_TRACE(c.c);
        const plat::text::Glyph& g = f.regular[c.c];
        EXPECT_FLOAT_EQ(g.advance, 0.6f);
        EXPECT_GT(FieldAt(f, g, c.left + 0.15f, 0.3f), 225) << "the square's middle, 0.15 em in";
        // The whole range of 255 spans 0.32 em, 0.16 on each side of the outline. So 0.01 em
        // inside is 128 + 8 = 136 and 0.05 em outside is 128 - 40 = 88, each within 12.
        EXPECT_NEAR(FieldAt(f, g, c.left + 0.01f, 0.3f), 128 + 0.01f / 0.32f * 255, 12) << "just inside its left edge";
        EXPECT_NEAR(FieldAt(f, g, c.left - 0.05f, 0.3f), 128 - 0.05f / 0.32f * 255, 12) << "outside it";
        EXPECT_LT(FieldAt(f, g, c.left + 0.15f, 0.65f), 100) << "above it";
    }
    EXPECT_FALSE(f.regular['z'].x1 > f.regular['z'].x0) << "characters the font lacks take its empty glyph 0";
}

// TrueType numbers are big-endian: bytes 0x03 0xE8 make 1000. There is no bounds check, so the
// caller must keep at + 1 inside the file.
unsigned U16(const std::vector<std::uint8_t>& b, std::size_t at) { return (unsigned{b[at]} << 8) | b[at + 1]; }
std::size_t U32(const std::vector<std::uint8_t>& b, std::size_t at) { return (std::size_t{U16(b, at)} << 16) | U16(b, at + 2); }
// Stores the low 16 bits of v, high byte first, in place, so the file keeps its length and its
// other offsets stay right.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v >> 8), b[at + 1] = static_cast<std::uint8_t>(v);
}

// Where a table starts in a TrueType file (its directory is trusted: the files are ours).
std::size_t TableAt(const std::vector<std::uint8_t>& b, const char* tag) {
    // The table count is at byte 4 and the records start at byte 12, 16 bytes each, with the tag
    // first and the table's offset 8 bytes in.
    for (std::size_t rec = 12; rec < 12 + 16 * std::size_t{U16(b, 4)}; rec += 16)
        if (std::string(reinterpret_cast<const char*>(&b[rec]), 4) == tag) return U32(b, rec + 8);
    // Marks the test as failed but does not stop it; the caller goes on with offset 0.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Calls `damage(at, length, glyph)` on every glyph that has an outline (the glyph index is
// read first, so damage to it does not move the glyphs).
template <class F>
void EveryGlyph(std::vector<std::uint8_t>& b, F damage) {
    std::size_t loca = TableAt(b, "loca"), glyf = TableAt(b, "glyf");
    // The field at head + 50 tells how glyph offsets are stored: 1 means 32-bit byte offsets,
    // otherwise 16-bit values holding half the offset, so a stored 50 means byte 100.
    bool longOffsets = U16(b, TableAt(b, "head") + 50) == 1;
    unsigned glyphs = U16(b, TableAt(b, "maxp") + 4);
    auto offset = [&](unsigned g) { return longOffsets ? U32(b, loca + g * 4) : std::size_t{U16(b, loca + g * 2)} * 2; };
    std::vector<std::size_t> starts;
    // The index has one entry more than there are glyphs, so the last glyph's end is known too.
    // Two equal neighbours mean a glyph with no outline, which is passed over.
    for (unsigned g = 0; g <= glyphs; ++g) starts.push_back(offset(g));
    for (unsigned g = 0; g < glyphs; ++g)
        if (starts[g + 1] > starts[g]) damage(glyf + starts[g], starts[g + 1] - starts[g], g);
}

// Damage of every kind a file on disk can have: each is refused for its own reason, never
// read past its end.
TEST(FontCheckTest, RefusesDamagedFilesWithTheReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // These four need no installed font, so they run everywhere. The text is 13 bytes, one more
    // than the 12-byte header, so that it fails on its content and not its length. The last claims
    // 40 tables, which need 12 + 40 * 16 = 652 bytes, in a file of 12.
    std::vector<Case> cases = {
        {"empty", {}, "too short"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a TrueType font"},
        {"CFF outlines", {'O', 'T', 'T', 'O', 0, 1, 0, 0, 0, 0, 0, 0}, "CFF"},
        {"directory past the end", {0, 1, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0}, "directory runs past"},
    };
    const std::vector<std::uint8_t> good = Read(kComfortaa);
    if (!good.empty()) {
        // Cuts near the start, in the middle and near the end. Tables are padded to four bytes, so
        // a cut of nine reaches past any padding into the last table's data.
        for (std::size_t keep : {std::size_t{100}, good.size() / 2, good.size() - 9})
            cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep)}, "past the end"});
        // Each edit starts from a fresh copy of the good file, so a case holds one kind of damage
        // and its reason is not mixed with another's.
        auto edit = [&](const char* name, const char* reason, auto change) {
            std::vector<std::uint8_t> b = good;
            change(b);
            cases.push_back({name, b, reason});
        };
        // Byte 20 is the top byte of the first table's offset; 0x7F there puts the table beyond
        // two billion bytes.
        edit("a table past the end", "a table runs past", [](auto& b) { b[12 + 8] = 0x7F; });
        // Font units are divided by this number to give ems, so 0 leaves no scale.
        edit("no units per em", "units per em", [&](auto& b) { Put16(b, TableAt(b, "head") + 18, 0); });
        edit("no glyph metrics", "metrics count", [&](auto& b) { Put16(b, TableAt(b, "hhea") + 34, 0); });
        // Damages each map of format 4 or 12, so the font fails whichever of them is read. Format
        // 4 now claims 0xFFFE / 2 = 32767 segments, and format 12, whose upper half of the group
        // count is set, over 268 million groups.
        edit("character maps overrun", "character map is damaged", [&](auto& b) {
            std::size_t cmap = TableAt(b, "cmap");
            for (unsigned i = 0; i < U16(b, cmap + 2); ++i) {
                std::size_t sub = cmap + U32(b, cmap + 4 + i * 8 + 4);
                if (U16(b, sub) == 4) Put16(b, sub + 6, 0xFFFE);
                if (U16(b, sub) == 12) Put16(b, sub + 12, 0x0FFF);
            }
        });
        edit("glyph offsets past the outlines", "past the outline table", [&](auto& b) {
            std::size_t loca = TableAt(b, "loca");
            // Sets the high byte of each 16-bit word. A short entry is then at least 0xFF00, byte
            // 130560 after doubling, and a long one at least 0xFF00FF00.
            for (std::size_t k = loca; k < loca + 400; k += 2) b[k] = 0xFF;
        });
        // Turns a change to one glyph into a change to the whole file, applied to glyphs with a
        // positive contour count; a negative count marks a composite. The inner lambda holds
        // change by copy because it is returned and outlives this call.
        auto simple = [&](auto change) {
            return [change](auto& b) {
                EveryGlyph(b, [&](std::size_t at, std::size_t, unsigned) {
                    if (static_cast<std::int16_t>(U16(b, at)) > 0) change(b, at);
                });
            };
        };
        // Contour ends must rise. With two contours claimed and the first end copied over the
        // second, the two are equal.
        edit("contour ends out of order", "out of order", simple([](auto& b, std::size_t at) {
                 Put16(b, at, 2), Put16(b, at + 12, U16(b, at + 10));
             }));
        // A contour's end is the index of its last point, so 5000 means 5001 points, above the
        // 4096 used further down.
        edit("too many points", "too many points", simple([](auto& b, std::size_t at) {
                 Put16(b, at, 1), Put16(b, at + 10, 5000);
             }));
        edit("a lone off-curve point at the end", "lone off-curve point", simple([](auto& b, std::size_t at) {
                 // One contour of one point, no instructions, its flag off the curve.
                 Put16(b, at, 1), Put16(b, at + 10, 0), Put16(b, at + 12, 0), b[at + 14] = 0;
             }));
        // The instruction length follows the contour ends, at 10 + 2 * contours. 0xFFFF claims
        // 65535 bytes of instructions.
        edit("instructions past the outline", "run past its end", simple([](auto& b, std::size_t at) {
                 Put16(b, at + 10 + 2 * U16(b, at), 0xFFFF);
             }));
        // A contour count of 0xFFFF is -1, a composite. Flag 2 says the part is placed by an x, y
        // offset, and the part's index is the glyph's own, so following it would never end.
        edit("every glyph made of itself", "nest too deep", [&](auto& b) {
            EveryGlyph(b, [&](std::size_t at, std::size_t len, unsigned g) {
                // A composite with one part takes 16 bytes: a 10-byte header and a 6-byte record.
                // Shorter glyphs are left alone so as not to write into the next one.
                if (len < 16) return;
                Put16(b, at, 0xFFFF), Put16(b, at + 10, 2), Put16(b, at + 12, g);
            });
        });
        // With flag 2 clear, the two arguments are point numbers to be matched and not an offset.
        edit("parts placed by matching points", "matching points", [&](auto& b) {
            EveryGlyph(b, [&](std::size_t at, std::size_t len, unsigned) {
                if (len >= 16) Put16(b, at, 0xFFFF), Put16(b, at + 10, 0), Put16(b, at + 12, 1);
            });
        });
        edit("parts adding up to too many points", "too many points", [&](auto& b) {
            // The simple glyph with the most points, used again and again by every glyph
            // that has room for enough parts (one letter is plenty).
            unsigned most = 0, richest = 0;
            EveryGlyph(b, [&](std::size_t at, std::size_t, unsigned g) {
                int contours = static_cast<std::int16_t>(U16(b, at));
                // The last contour's end plus one is the glyph's point count; composites count as
                // 0 and are never chosen.
                unsigned points = contours > 0 ? U16(b, at + 10 + 2 * (contours - 1)) + 1 : 0;
                if (points > most) most = points, richest = g;
            });
            // Just enough parts to pass 4096 points: with 100 points in the richest glyph, 4096 /
            // 100 + 1 = 41 parts make 4100.
            const std::size_t parts = 4096 / most + 1;
            EveryGlyph(b, [&](std::size_t at, std::size_t len, unsigned g) {
                // The richest glyph must stay a simple outline, since the others are built from
                // it. A glyph too short for all the records is skipped.
                if (g == richest || len < 10 + parts * 6) return;
                Put16(b, at, 0xFFFF);
                for (std::size_t k = 0; k < parts; ++k) {
                    std::size_t rec = at + 10 + k * 6;
                    // 0x20 says that another part follows, so every record has it but the last;
                    // 0x02 makes the two zero bytes an offset of (0, 0).
                    Put16(b, rec, k + 1 < parts ? 0x22 : 0x02), Put16(b, rec + 2, richest), Put16(b, rec + 4, 0);
                }
            });
        });
        // Part index 0xFFF0 is 65520, more than the font's number of glyphs.
        edit("a part past the last glyph", "past the last glyph", [&](auto& b) {
            EveryGlyph(b, [&](std::size_t at, std::size_t len, unsigned) {
                if (len >= 16) Put16(b, at, 0xFFFF), Put16(b, at + 10, 2), Put16(b, at + 12, 0xFFF0);
            });
        });
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::text::FontFacts facts;
        std::string error;
        EXPECT_FALSE(plat::text::CheckFont(c.bytes, facts, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        Font f;
        // BuildFont has to refuse the same bytes by itself, so a caller that skips CheckFont is
        // still stopped.
        EXPECT_FALSE(plat::text::BuildFont(c.bytes, nullptr, f, error));
    }
    plat::text::FontFacts facts;
    std::string error;
    if (!good.empty()) {
        // Shows that the refusals above come from the damage and not from the font the copies were
        // made of.
        EXPECT_TRUE(plat::text::CheckFont(good, facts, error)) << "the undamaged file passes: " << error;
    }
}

TEST(FontLoadTest, MissingOrBrokenFilesFallBackToTheBuiltInFontWithOneLine) {
    const std::string missing = ::testing::TempDir() + "glz_font_nowhere/Nothing-Regular.ttf";
    // Begins like a TrueType file, but claims 9 tables and ends after 9 bytes.
    const std::string broken = TempFile("Broken-Regular.ttf", {0, 1, 0, 0, 0, 9, 1, 2, 3});
    struct Case {
        const char* name;
        std::vector<FontFiles> candidates;
        const char* noteHas;
    };
    // The last field tells whether the user named the file. A missing default only leads to a hint
    // about the package, while a missing named file is reported by name.
    const Case cases[] = {
        {"nothing installed", {{missing, "", false}}, "fonts-comfortaa"},
        {"a setting naming a missing file", {{missing, "", true}}, "Nothing-Regular.ttf cannot be opened"},
        {"a broken file", {{broken, "", false}}, "Broken-Regular.ttf is not a usable font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string note;
        Font f = plat::text::LoadFont(c.candidates, note);
        EXPECT_TRUE(f.builtIn);
        EXPECT_NE(note.find(c.noteHas), std::string::npos) << note;
        EXPECT_NE(note.find("built-in pixel font"), std::string::npos) << note;
        EXPECT_EQ(note.find('\n'), std::string::npos) << "one line";
        // The fallback must be a font that can be drawn with, not just a flag.
        EXPECT_FALSE(f.atlas.pixels.empty());
    }
}

TEST(FontLoadTest, TakesTheFirstUsableCandidateAndNamesTheBrokenOnesBeforeIt) {
    if (Read(kComfortaa).empty()) GTEST_SKIP() << "fonts-comfortaa is not installed";
    // Sixty-four bytes of 7 are enough for a header, but do not begin with a TrueType version.
    const std::string broken = TempFile("Junk-Regular.ttf", std::vector<std::uint8_t>(64, 7));
    const std::string brokenBold = TempFile("Junk-Bold.ttf", std::vector<std::uint8_t>(64, 7));
    std::string note;
    Font f = plat::text::LoadFont({{broken, "", true}, {kComfortaa, kComfortaaBold, false}}, note);
    EXPECT_FALSE(f.builtIn);
    EXPECT_FALSE(f.bold.synthetic);
    // The load succeeds with the second candidate, yet the note still tells the user why the first
    // was passed over.
    EXPECT_NE(note.find("Junk-Regular.ttf is not a usable font"), std::string::npos) << note;
    EXPECT_NE(f.source.find("Comfortaa-Bold.ttf"), std::string::npos);

    // A damaged bold face leaves the regular one, drawn heavier for bold.
    f = plat::text::LoadFont({{kComfortaa, brokenBold, false}}, note);
    EXPECT_FALSE(f.builtIn);
    EXPECT_TRUE(f.bold.synthetic);
    EXPECT_NE(note.find("Junk-Bold.ttf is not a usable font"), std::string::npos) << note;

    // All well: nothing to say.
    f = plat::text::LoadFont(plat::text::FontCandidates(nullptr, nullptr), note);
    EXPECT_FALSE(f.builtIn);
    // note still holds the line about the bold file from the load before, so LoadFont has to clear
    // it when there is nothing to report.
    EXPECT_EQ(note, "");
}

TEST(FontLoadTest, ASettingComesFirstAndBringsItsBoldFaceAlong) {
    auto list = plat::text::FontCandidates(kComfortaa, "/home/someone");
    // The setting, the system folder and the home folder give at least three entries, in order of
    // preference.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0].regular, kComfortaa);
    EXPECT_TRUE(list[0].named);
    // The bold name is derived from the regular one, Comfortaa-Regular.ttf giving
    // Comfortaa-Bold.ttf, and is checked only where that file can be read.
    if (!Read(kComfortaaBold).empty()) {
        EXPECT_EQ(list[0].bold, kComfortaaBold);
    }
    // The home folder comes last and is not marked as named, because the user did not ask for that
    // file.
    EXPECT_EQ(list.back().regular, "/home/someone/.local/share/fonts/Comfortaa-Regular.ttf");
    EXPECT_FALSE(list.back().named);
    EXPECT_EQ(plat::text::FontCandidates("", nullptr).front().regular, kComfortaa) << "an empty setting is no setting";
}

}  // namespace
