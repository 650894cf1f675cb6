#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/BitmapFont.h"
#include "platform/desktop/TextLayout.h"

namespace {

using plat::GlyphQuad;
using plat::TextAlign;

// At 10 units per em a font pixel is one unit: glyphs advance 6 and lines are 11 apart.
constexpr float kEm = 10;

std::vector<GlyphQuad> Layout(const std::string& text, plat::TextBox box, TextAlign align) {
    std::vector<GlyphQuad> out;
    plat::LayoutText(text, kEm, box, align, out);
    return out;
}

TEST(TextLayoutTest, AlignsALineInsideItsBox) {
    struct Case {
        TextAlign align;
        float left, top;  // of the first glyph
    };
    // "AB" is 11 wide (6 + 5) and 11 tall with its padding; the box is 100 x 50.
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 50 - 1},
        {TextAlign::MiddleCenter, (100 - 11) / 2.0f, (50 + 11) / 2.0f - 1},
        {TextAlign::LowerRight, 100 - 11, 11 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto g = Layout("AB", {0, 0, 100, 50}, c.align);
        ASSERT_EQ(g.size(), 2u);
        EXPECT_FLOAT_EQ(g[0].x0, c.left);
        EXPECT_FLOAT_EQ(g[0].y1, c.top);
        EXPECT_FLOAT_EQ(g[0].y1 - g[0].y0, 9);
        EXPECT_FLOAT_EQ(g[1].x0 - g[0].x0, 6);
        EXPECT_EQ(g[1].glyph, plat::font::GlyphIndex('B'));
    }
}

TEST(TextLayoutTest, WrapsAtSpacesKeepsLongWordsWholeAndHonoursLineBreaks) {
    // A 29-unit box holds five glyphs a line: "ab cd", "efghijk" (too long, kept whole), "x".
    auto g = Layout("ab cd efghijk\nx", {0, 0, 29, 100}, TextAlign::UpperLeft);
    ASSERT_EQ(g.size(), 12u);
    std::string firstOfLines;
    std::vector<float> tops;
    for (const GlyphQuad& q : g)
        if (tops.empty() || tops.back() != q.y1) {
            tops.push_back(q.y1);
            EXPECT_FLOAT_EQ(q.x0, 0) << "each line starts at the left edge";
            firstOfLines += static_cast<char>(q.glyph + plat::font::kFirstChar);
        }
    EXPECT_EQ(firstOfLines, "aex");
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_FLOAT_EQ(tops[0] - tops[1], 11);
}

TEST(TextLayoutTest, PointAnchoredTextCentresOnThePointAndSpacesMakeNoQuads) {
    auto g = Layout("A A", {0, 0, 0, 0}, TextAlign::MiddleCenter);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].x0, -8.5f);  // "A A" is 17 wide
    EXPECT_FLOAT_EQ(g[1].x1, 8.5f);
}

TEST(TextLayoutTest, UnknownCharactersShowAsQuestionMarks) {
    EXPECT_EQ(plat::font::GlyphIndex('\t'), plat::font::GlyphIndex('?'));
    EXPECT_EQ(plat::font::GlyphIndex(static_cast<char>(200)), plat::font::GlyphIndex('?'));
    EXPECT_TRUE(plat::font::GlyphPixel(plat::font::GlyphIndex('|'), 2, 6));
    EXPECT_FALSE(plat::font::GlyphPixel(plat::font::GlyphIndex('|'), 2, 7)) << "rows left out are blank";
}

}  // namespace
