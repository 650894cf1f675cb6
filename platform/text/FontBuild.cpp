#include "platform/text/FontBuild.h"

#include <algorithm>
#include <cmath>

#include "platform/text/BitmapFont.h"
#include "platform/text/FontCheck.h"

// stb_truetype stays private to this file; it reads only files CheckFont has passed.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace plat::text {

namespace {

constexpr int kBakePixelsPerEm = 48;  // distance fields scale well, so one size serves all
constexpr int kAtlasWidth = 1024;
constexpr int kSolidSize = 4;
constexpr float kMaxGlyphEms = 4;  // a cell wider or taller than this marks a damaged font

// A glyph's field before it has a place in the atlas.
struct Cell {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    Glyph* glyph = nullptr;  // null for the solid block
};

// Shelves left to right, top to bottom; the height grows to fit.
Atlas Pack(std::vector<Cell>& cells) {
    Atlas a;
    a.width = kAtlasWidth;
    std::vector<std::pair<int, int>> at(cells.size());
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        if (x + c.w + 1 > kAtlasWidth) x = 0, y += shelf + 1, shelf = 0;
        at[i] = {x, y};
        x += c.w + 1;  // a blank column keeps linear filtering from bleeding between cells
        shelf = std::max(shelf, c.h);
    }
    a.height = 1;
    while (a.height < y + shelf + 1) a.height *= 2;
    a.pixels.assign(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        for (int r = 0; r < c.h; ++r)
            std::copy_n(c.px.data() + static_cast<std::size_t>(r * c.w), c.w,
                        a.pixels.data() + static_cast<std::size_t>((at[i].second + r) * a.width + at[i].first));
        if (c.glyph) {
            c.glyph->atlasX = at[i].first, c.glyph->atlasY = at[i].second;
            c.glyph->atlasW = c.w, c.glyph->atlasH = c.h;
        } else {
            a.solidX = at[i].first + c.w / 2, a.solidY = at[i].second + c.h / 2;
        }
    }
    return a;
}

Cell SolidCell() { return {kSolidSize, kSolidSize, std::vector<std::uint8_t>(kSolidSize * kSolidSize, 255), nullptr}; }

// The distance from (x, y) to the unit square at (col, row), in font pixels.
float SquareDistance(float x, float y, int col, int row) {
    float dx = std::max({static_cast<float>(col) - x, 0.0f, x - static_cast<float>(col + 1)});
    float dy = std::max({static_cast<float>(row) - y, 0.0f, y - static_cast<float>(row + 1)});
    return std::sqrt(dx * dx + dy * dy);
}

// One pixel-font glyph as a field: each texel's distance to the nearest pixel of the other
// kind (outside the grid counts as blank), looked for only as far as the field reaches.
Cell BitmapCell(int slot, int scale, int pad, Glyph& g) {
    constexpr int kW = font::kGlyphWidth, kH = font::kGlyphHeight;
    bool ink[kH + 4][kW + 4] = {};  // two blank pixels around the glyph
    for (int r = 0; r < kH; ++r)
        for (int q = 0; q < kW; ++q) ink[r + 2][q + 2] = font::GlyphPixel(slot, q, r);
    Cell c;
    c.w = kW * scale + 2 * pad, c.h = kH * scale + 2 * pad;
    c.px.resize(static_cast<std::size_t>(c.w * c.h));
    c.glyph = &g;
    const float spread = kSpreadEms * font::kPixelsPerEm;  // in font pixels, under two
    for (int ty = 0; ty < c.h; ++ty)
        for (int tx = 0; tx < c.w; ++tx) {
            float x = (static_cast<float>(tx - pad) + 0.5f) / static_cast<float>(scale);
            float y = (static_cast<float>(ty - pad) + 0.5f) / static_cast<float>(scale);
            int col = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
            auto at = [&](int q, int r) { return q >= -2 && q < kW + 2 && r >= -2 && r < kH + 2 && ink[r + 2][q + 2]; };
            bool inside = at(col, row);
            float best = spread;
            for (int r = row - 2; r <= row + 2; ++r)
                for (int q = col - 2; q <= col + 2; ++q)
                    if (at(q, r) != inside) best = std::min(best, SquareDistance(x, y, q, r));
            float v = 0.5f + (inside ? best : -best) / (2 * spread);
            c.px[static_cast<std::size_t>(ty * c.w + tx)] =
                static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return c;
}

// Fills a face's glyph cells from a checked TrueType file.
bool BakeFace(const std::vector<std::uint8_t>& bytes, Face& face, std::vector<Cell>& cells, std::string& error) {
    FontFacts facts;
    if (!CheckFont(bytes, facts, error)) return false;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), 0)) return error = "the rasteriser does not take this file", false;
    info.gpos = 0;  // its layout tables are not checked, so stb never reads them
    if (!facts.kernTable) info.kern = 0;

    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakePixelsPerEm);
    const float emPerUnit = scale / kBakePixelsPerEm;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    face.ascent = static_cast<float>(ascent) * emPerUnit;
    face.descent = static_cast<float>(-descent) * emPerUnit;
    face.lineGap = std::max(0.0f, static_cast<float>(gap) * emPerUnit);
    if (!(face.ascent > 0) || face.ascent + face.descent <= 0 || face.LineHeight() > kMaxGlyphEms)
        return error = "the font's line metrics are out of range", false;

    const int pad = static_cast<int>(std::ceil(kSpreadEms * kBakePixelsPerEm));
    const float onEdge = 128, perPixel = 128.0f / (kSpreadEms * kBakePixelsPerEm);
    const std::size_t first = cells.size();
    for (int i = 0; i < kGlyphCount; ++i) {
        int id = facts.glyphIds[static_cast<std::size_t>(i)];
        Glyph& g = face.glyphs[static_cast<std::size_t>(i)];
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, id, &advance, &bearing);
        g.advance = static_cast<float>(advance) * emPerUnit;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, id, scale, scale, &x0, &y0, &x1, &y1);
        if (x1 - x0 > kMaxGlyphEms * kBakePixelsPerEm || y1 - y0 > kMaxGlyphEms * kBakePixelsPerEm ||
            g.advance > kMaxGlyphEms || g.advance < 0)
            return cells.resize(first), error = "a glyph is far larger than a letter", false;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, id, pad, static_cast<unsigned char>(onEdge), perPixel,
                                               &w, &h, &xoff, &yoff);
        if (!sdf) continue;  // a space, or a glyph with no outline
        Cell c{w, h, std::vector<std::uint8_t>(sdf, sdf + static_cast<std::size_t>(w * h)), &g};
        stbtt_FreeSDF(sdf, nullptr);
        const float k = 1.0f / kBakePixelsPerEm;
        g.x0 = static_cast<float>(xoff) * k, g.x1 = static_cast<float>(xoff + w) * k;
        g.y1 = static_cast<float>(-yoff) * k, g.y0 = static_cast<float>(-(yoff + h)) * k;
        cells.push_back(std::move(c));
    }
    if (facts.kernTable) {
        face.kerning.assign(static_cast<std::size_t>(kGlyphCount * kGlyphCount), 0.0f);
        for (int a = 0; a < kGlyphCount; ++a)
            for (int b = 0; b < kGlyphCount; ++b)
                face.kerning[static_cast<std::size_t>(a * kGlyphCount + b)] =
                    static_cast<float>(stbtt_GetGlyphKernAdvance(&info, facts.glyphIds[static_cast<std::size_t>(a)],
                                                                 facts.glyphIds[static_cast<std::size_t>(b)])) *
                    emPerUnit;
    }
    return true;
}

}  // namespace

Font BuiltInFont() {
    Font f;
    const float px = 1.0f / font::kPixelsPerEm;
    constexpr int kScale = 6;  // atlas texels per font pixel
    const int pad = static_cast<int>(std::ceil(kSpreadEms * font::kPixelsPerEm * kScale));
    std::vector<Cell> cells;
    for (int i = 0; i < kGlyphCount; ++i) {
        Glyph& g = f.regular.glyphs[static_cast<std::size_t>(i)];
        g.advance = font::kAdvancePixels * px;
        if (i == ' ' - kFirstChar) continue;
        const float padEms = static_cast<float>(pad) / kScale * px;
        g.x0 = -padEms, g.x1 = font::kGlyphWidth * px + padEms;
        // Rows 0 to 6 stand on the baseline, rows 7 and 8 hang below it.
        g.y1 = 7 * px + padEms, g.y0 = -2 * px - padEms;
        cells.push_back(BitmapCell(i, kScale, pad, g));
    }
    cells.push_back(SolidCell());
    f.regular.ascent = (7 + font::kTopPadPixels) * px;
    f.regular.descent = (font::kLinePixels - 7 - font::kTopPadPixels) * px;
    f.atlas = Pack(cells);
    f.bold = f.regular;
    f.bold.synthetic = true;
    f.source = "the built-in pixel font";
    f.builtIn = true;
    return f;
}

bool BuildFont(const std::vector<std::uint8_t>& regular, const std::vector<std::uint8_t>* bold, Font& out,
               std::string& error) {
    Font f;
    std::vector<Cell> cells;
    if (!BakeFace(regular, f.regular, cells, error)) return false;
    if (bold) {
        if (!BakeFace(*bold, f.bold, cells, error)) return false;
    }
    cells.push_back(SolidCell());
    f.atlas = Pack(cells);  // the cells point into f's faces, so the copy of bold comes after
    if (!bold) {
        f.bold = f.regular;
        f.bold.synthetic = true;
    }
    f.builtIn = false;
    out = std::move(f);
    return true;
}

}  // namespace plat::text
