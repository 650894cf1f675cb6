/*
 * Draws into a plain buffer of RGB bytes. Fill is the one method that writes pixels, and it clips
 * to the picture; the constructor, Outline and Text all paint through it, so they can be given
 * coordinates that run over the edge.
 */
#include <algorithm>
#include <vector>

// Outside code: its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include "apps/glazumo-level/TopView.h"

namespace glz {

Picture::Picture(int w, int h, Rgb background) : width(w), height(h), rgb(static_cast<std::size_t>(w * h) * 3) {
    Fill(0, 0, w, h, background);
}

void Picture::Fill(int x0, int y0, int x1, int y1, Rgb c) {
    // A box wholly outside ends up with its start at or past its end, so the loops below do
    // nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* px = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
            px[0] = c.r;
            px[1] = c.g;
            px[2] = c.b;
        }
}

// The far ends are exclusive, so the last row and column drawn are y1 - 1 and x1 - 1.
void Picture::Outline(int x0, int y0, int x1, int y1, Rgb c) {
    Fill(x0, y0, x1, y0 + 1, c);
    Fill(x0, y1 - 1, x1, y1, c);
    Fill(x0, y0, x0 + 1, y1, c);
    Fill(x1 - 1, y0, x1, y1, c);
}

// A place outside the picture reads as black, just as a black pixel does.
Rgb Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint8_t* px = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
    return {px[0], px[1], px[2]};
}

void Picture::Text(int x, int y, const std::string& text, Rgb c, int scale) {
    // The font gives its letters as axis-aligned quads of four vertices, 16 bytes each.
    struct Vertex {
        float x, y, z;
        unsigned char colour[4];
    };
    // Room for 70 quads a character; the extra 4 vertices keep the buffer from being empty when
    // the text is.
    std::vector<Vertex> quads(text.size() * 70 * 4 + 4);
    // The font call wants a writable, zero-terminated string, hence the copy.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    unsigned char colour[4] = {c.r, c.g, c.b, 255};
    const int n = stb_easy_font_print(0, 0, copy.data(), colour, quads.data(),
                                      static_cast<int>(quads.size() * sizeof(Vertex)));
    for (int q = 0; q < n; ++q) {
        // Vertices 0 and 2 are opposite corners, enough to fill the quad. Scale stretches the
        // font's own coordinates before the offset: at scale 2 a corner at 3 lands 6 pixels right
        // of x.
        const Vertex* v = &quads[static_cast<std::size_t>(q) * 4];
        Fill(x + static_cast<int>(v[0].x) * scale, y + static_cast<int>(v[0].y) * scale,
             x + static_cast<int>(v[2].x) * scale, y + static_cast<int>(v[2].y) * scale, c);
    }
}

}  // namespace glz
