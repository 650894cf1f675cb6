#pragma once

namespace plat::font {

// Our built-in pixel font: printable ASCII (32 to 126), each glyph 5 pixels wide and 9 tall.
// Rows 0 to 6 sit on the baseline (capitals fill them), rows 7 and 8 hold descenders.
// A font pixel is a tenth of an em: glyphs advance 6 pixels and lines are 11 pixels apart,
// one pixel above the capitals and one below the descenders.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 9;
inline constexpr int kFirstChar = 32;
inline constexpr int kLastChar = 126;
inline constexpr int kGlyphCount = kLastChar - kFirstChar + 1;
inline constexpr float kPixelsPerEm = 10.0f;
inline constexpr float kAdvancePixels = 6.0f;
inline constexpr float kLinePixels = 11.0f;
inline constexpr float kTopPadPixels = 1.0f;

// The glyph slot drawn for a character: anything outside the font shows as '?'.
int GlyphIndex(char c);
// Whether pixel (col, row) of a glyph is ink; row 0 is the top row.
bool GlyphPixel(int glyph, int col, int row);

}  // namespace plat::font
