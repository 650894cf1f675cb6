#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextLayout.h"

namespace {

using plat::TextAlign;
using plat::text::Face;
using plat::text::GlyphQuad;

// A face with round numbers: every glyph advances 0.5 em and its cell spans 0 to 0.4 em
// across and -0.2 to 0.7 em up; ascent 0.8, descent 0.2, so lines are 1 em apart. "AV" is
// kerned 0.1 em closer. At 10 units per em the figures are tenfold.
Face TestFace() {
    Face f;
    for (auto& g : f.glyphs) g = {0.5f, 0, -0.2f, 0.4f, 0.7f};
    f.glyphs[0] = {0.25f};  // the space: an advance and no cell
    f.ascent = 0.8f, f.descent = 0.2f, f.lineGap = 0;
    f.kerning.assign(plat::text::kGlyphCount * plat::text::kGlyphCount, 0.0f);
    f.kerning[static_cast<std::size_t>(plat::text::GlyphSlot('A') * plat::text::kGlyphCount +
                                       plat::text::GlyphSlot('V'))] = -0.1f;
    return f;
}

constexpr float kEm = 10;

std::vector<GlyphQuad> Layout(const std::string& text, plat::text::TextBox box, TextAlign align) {
    std::vector<GlyphQuad> out;
    plat::text::LayoutText(TestFace(), text, kEm, box, align, out);
    return out;
}

std::string Letters(const std::vector<GlyphQuad>& g) {
    std::string s;
    for (const GlyphQuad& q : g) s += static_cast<char>(q.glyph + plat::text::kFirstChar);
    return s;
}

TEST(TextLayoutTest, AlignsInsideItsBoxForEveryAnchor) {
    struct Case {
        TextAlign align;
        float left, baseline;  // of the first glyph
    };
    // "AB" is 10 wide and one 10-unit line tall; the box is 100 x 50. The baseline is the
    // line's top less the ascent (8).
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 50 - 8},       {TextAlign::UpperCenter, 45, 50 - 8},
        {TextAlign::UpperRight, 90, 50 - 8},     {TextAlign::MiddleLeft, 0, 30 - 8},
        {TextAlign::MiddleCenter, 45, 30 - 8},   {TextAlign::MiddleRight, 90, 30 - 8},
        {TextAlign::LowerLeft, 0, 10 - 8},       {TextAlign::LowerCenter, 45, 10 - 8},
        {TextAlign::LowerRight, 90, 10 - 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto g = Layout("AB", {0, 0, 100, 50}, c.align);
        ASSERT_EQ(g.size(), 2u);
        EXPECT_FLOAT_EQ(g[0].x0, c.left);
        EXPECT_FLOAT_EQ(g[0].y0, c.baseline - 2);
        EXPECT_FLOAT_EQ(g[0].y1, c.baseline + 7);
        EXPECT_FLOAT_EQ(g[1].x0 - g[0].x0, 5);
        EXPECT_EQ(Letters(g), "AB");
    }
}

TEST(TextLayoutTest, WidthsFollowAdvancesKerningAndLeaveTrailingSpacesOut) {
    struct Case {
        const char* line;
        float width;
    };
    const Case cases[] = {
        {"", 0}, {"A", 5}, {"AB", 10}, {"A B", 12.5f}, {"AV", 9}, {"VA", 10}, {"AB  ", 10}, {"\t", 5},
    };
    Face f = TestFace();
    for (const Case& c : cases) EXPECT_FLOAT_EQ(plat::text::LineWidth(f, c.line, kEm), c.width) << '"' << c.line << '"';
    auto g = Layout("AVA", {0, 0, 0, 0}, TextAlign::UpperLeft);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_FLOAT_EQ(g[1].x0, 4) << "the kerned pair sits closer";
    EXPECT_FLOAT_EQ(g[2].x0, 9) << "an unkerned pair does not";
}

TEST(TextLayoutTest, BreaksLinesAtWordsAndNewlines) {
    struct Case {
        const char* text;
        float width;                 // of the box
        std::vector<std::string> lines;  // the letters on each line
    };
    // A box 20 wide takes four glyphs ("ab c" is 17.5 wide, "ab cd" 22.5).
    const Case cases[] = {
        {"ab cd ef", 20, {"ab", "cd", "ef"}},
        {"a b c", 20, {"abc"}},                            // "a b c" is 17.5: one line
        {"ab efghijk x", 20, {"ab", "efghijk", "x"}},      // a long word stands alone, whole
        {"efghijk", 20, {"efghijk"}},
        {"ab\ncd", 0, {"ab", "cd"}},                       // no box width: breaks only at '\n'
        {"ab\n\ncd", 100, {"ab", "", "cd"}},               // an empty line keeps its place
        {"abcdefgh ij", 0, {"abcdefghij"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto g = Layout(c.text, {0, 0, c.width, 100}, TextAlign::UpperLeft);
        std::vector<std::string> lines;
        float lastBaseline = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            float baseline = 100 - 8 - 10 * static_cast<float>(i);
            std::string s;
            while (at < g.size() && g[at].y0 + 2 == baseline) {
                if (s.empty()) {
                    EXPECT_FLOAT_EQ(g[at].x0, 0) << "each line starts at the left edge";
                }
                s += static_cast<char>(g[at++].glyph + plat::text::kFirstChar);
            }
            lines.push_back(s);
            lastBaseline = baseline;
        }
        EXPECT_EQ(at, g.size()) << "glyphs below line " << c.lines.size() << " (last baseline " << lastBaseline << ")";
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextLayoutTest, PointAnchoredTextCentresOnThePointAndBlankGlyphsMakeNoQuads) {
    auto g = Layout("A A", {0, 0, 0, 0}, TextAlign::MiddleCenter);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].x0, -6.25f);  // "A A" is 12.5 wide
    EXPECT_FLOAT_EQ(g[1].x0, 1.25f);
    EXPECT_FLOAT_EQ(g[0].y0, -5) << "the line (top 5, baseline -3) is centred on the point";
}

TEST(TextLayoutTest, CharactersOutsideTheFontShowAsQuestionMarks) {
    EXPECT_EQ(plat::text::GlyphSlot('\t'), plat::text::GlyphSlot('?'));
    EXPECT_EQ(plat::text::GlyphSlot(static_cast<char>(200)), plat::text::GlyphSlot('?'));
    EXPECT_EQ(plat::text::GlyphSlot('~'), plat::text::kGlyphCount - 1);
    EXPECT_EQ(Letters(Layout("a\x01", {0, 0, 0, 0}, TextAlign::UpperLeft)), "a?");
}

}  // namespace
