#include "platform/text/FontBuild.h"

#include <algorithm>
#include <cmath>

#include "platform/text/BitmapFont.h"
#include "platform/text/DistanceField.h"
#include "platform/text/FontCheck.h"

// stb_truetype stays private to this file; it reads only files CheckFont has passed.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace plat::text {

namespace {

constexpr int kBakePixelsPerEm = 48;  // distance fields scale well, so one size serves all
constexpr int kFine = 2;              // coverage is drawn this much finer than the field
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

// One pixel-font glyph as a field, from its pixels drawn finely with a margin.
Cell BitmapCell(int slot, int scale, int pad, Glyph& g) {
    Cell c;
    c.w = font::kGlyphWidth * scale + 2 * pad, c.h = font::kGlyphHeight * scale + 2 * pad;
    c.glyph = &g;
    const int fw = c.w * kFine, fh = c.h * kFine, s = scale * kFine;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(fw * fh), 0);
    for (int row = 0; row < font::kGlyphHeight; ++row)
        for (int col = 0; col < font::kGlyphWidth; ++col) {
            if (!font::GlyphPixel(slot, col, row)) continue;
            for (int y = 0; y < s; ++y)
                std::fill_n(coverage.data() + (pad * kFine + row * s + y) * fw + pad * kFine + col * s, s, std::uint8_t{255});
        }
    c.px = DistanceField(coverage, fw, fh, kFine, kSpreadEms * font::kPixelsPerEm * static_cast<float>(s));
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
    const std::size_t first = cells.size();
    for (int i = 0; i < kGlyphCount; ++i) {
        int id = facts.glyphIds[static_cast<std::size_t>(i)];
        Glyph& g = face.glyphs[static_cast<std::size_t>(i)];
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, id, &advance, &bearing);
        g.advance = static_cast<float>(advance) * emPerUnit;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // in fine pixels, y down
        const float fine = scale * kFine;
        stbtt_GetGlyphBitmapBox(&info, id, fine, fine, &x0, &y0, &x1, &y1);
        if (x1 - x0 > kMaxGlyphEms * kBakePixelsPerEm * kFine || y1 - y0 > kMaxGlyphEms * kBakePixelsPerEm * kFine ||
            g.advance > kMaxGlyphEms || g.advance < 0)
            return cells.resize(first), error = "a glyph is far larger than a letter", false;
        if (x1 <= x0 || y1 <= y0) continue;  // a space, or a glyph with no outline
        // The coverage drawn finely with a margin as wide as the field reaches, then the field.
        Cell c;
        c.w = (x1 - x0 + kFine - 1) / kFine + 2 * pad, c.h = (y1 - y0 + kFine - 1) / kFine + 2 * pad;
        c.glyph = &g;
        const int fw = c.w * kFine, fh = c.h * kFine;
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(fw * fh), 0);
        stbtt_MakeGlyphBitmap(&info, coverage.data() + (pad * kFine) * fw + pad * kFine, x1 - x0, y1 - y0, fw, fine,
                              fine, id);
        c.px = DistanceField(coverage, fw, fh, kFine, kSpreadEms * kBakePixelsPerEm * kFine);
        const float k = 1.0f / (kBakePixelsPerEm * kFine);
        g.x0 = static_cast<float>(x0 - pad * kFine) * k, g.x1 = g.x0 + static_cast<float>(c.w) / kBakePixelsPerEm;
        g.y1 = static_cast<float>(-(y0 - pad * kFine)) * k, g.y0 = g.y1 - static_cast<float>(c.h) / kBakePixelsPerEm;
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
