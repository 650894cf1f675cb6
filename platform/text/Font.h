#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::text {

// The characters every font here carries: printable ASCII. Anything else shows as '?'.
inline constexpr int kFirstChar = 32;
inline constexpr int kLastChar = 126;
inline constexpr int kGlyphCount = kLastChar - kFirstChar + 1;

// The slot of a character in a face; characters outside the font take the slot of '?'.
int GlyphSlot(char c);

// One glyph's metrics in ems (y up, from the pen on the baseline) and its cell in the atlas.
struct Glyph {
    float advance = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the cell's box around the pen; none when x1 <= x0
    int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // pixels, atlasY the top row
};

struct Face {
    std::array<Glyph, kGlyphCount> glyphs{};
    std::vector<float> kerning;  // kGlyphCount x kGlyphCount ems, first glyph major; empty when none
    float ascent = 0.8f, descent = 0.3f, lineGap = 0;  // ems; descent is positive below the baseline
    // Drawn with a lower edge (the font has no bold face of its own, or it is the built-in font).
    bool synthetic = false;

    const Glyph& operator[](char c) const { return glyphs[static_cast<std::size_t>(GlyphSlot(c))]; }
    float Kern(char a, char b) const;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// One-channel signed distance field: 128 on a glyph's outline, rising inwards. A value of v
// lies (v - 128) / 255 x kSpreadEms x 2 ems inside the outline, so the renderer can draw the
// edge sharp at any size and outlines by lowering the edge.
struct Atlas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    int solidX = 0, solidY = 0;  // a pixel deep inside a solid block, for plain quads
};

inline constexpr float kSpreadEms = 0.16f;  // the distance the field covers on each side of an edge

// The distance field's value (0 to 1) that lies `ems` outside a glyph's outline.
inline float EdgeAt(float ems) { return 0.5f - ems / (2 * kSpreadEms); }

struct Font {
    Face regular, bold;
    Atlas atlas;
    std::string source;  // where the faces came from, for the start-up line
    bool builtIn = true;

    const Face& FaceFor(bool wantBold) const { return wantBold ? bold : regular; }
};

}  // namespace plat::text
