#pragma once
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/text/Font.h"

namespace plat::text {

// A glyph placed by the layout: its cell's rectangle (y up) and its slot in the face.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int glyph = 0;
};

struct TextBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a box of zero width anchors text at a point
};

// Lays out text in `face` at `em` units per em inside the box, with the given alignment.
// Pens advance by each glyph's advance plus the pair's kerning. Lines break at '\n', and
// words wrap when a box is wider than zero and a line would overflow it (a single word wider
// than the box stays whole). Blank glyphs make no quads. Appends to `out`, so one buffer
// serves a whole frame.
void LayoutText(const Face& face, std::string_view text, float em, TextBox box, TextAlign align,
                std::vector<GlyphQuad>& out);

// The width of one line of text (no breaks) at `em` units per em: the advances and kerning of
// its characters, trailing spaces left out.
float LineWidth(const Face& face, std::string_view line, float em);

}  // namespace plat::text
