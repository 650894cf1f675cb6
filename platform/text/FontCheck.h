#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Font.h"

namespace plat::text {

// What a checked TrueType file offers: the glyph of every character we draw (0 where the
// font has none) and whether its old-style kerning table may be read.
struct FontFacts {
    std::array<int, kGlyphCount> glyphIds{};
    bool kernTable = false;
};

// stb_truetype trusts every offset and count in a file, so a damaged or hostile file would
// make it read out of bounds or recurse without end. This walks everything stb will touch for
// the glyphs we draw (the table directory, head, hhea, hmtx, maxp, the cmap records, loca and
// each glyph's outline, composite parts included) with bounds checks, and maps characters to
// glyphs itself. False with the reason when any of it does not hold.
bool CheckFont(const std::vector<std::uint8_t>& bytes, FontFacts& facts, std::string& error);

}  // namespace plat::text
