#include "platform/desktop/TextLayout.h"

#include "platform/desktop/BitmapFont.h"

namespace plat {

namespace {

struct Line {
    std::size_t first = 0, count = 0;
};

int Column(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// Trailing spaces do not count towards a line's width, so right and centred text sit true.
std::size_t TrimmedCount(std::string_view text, Line l) {
    std::size_t n = l.count;
    while (n > 0 && text[l.first + n - 1] == ' ') --n;
    return n;
}

// Breaks one paragraph (no '\n') into lines no wider than maxChars where words allow.
void WrapParagraph(std::string_view text, std::size_t first, std::size_t end, std::size_t maxChars,
                   std::vector<Line>& lines) {
    std::size_t start = first;
    while (end - start > maxChars) {
        std::size_t cut = start + maxChars;  // first character that does not fit
        std::size_t space = cut;
        while (space > start && text[space] != ' ') --space;
        if (space == start) {  // one long word: keep it whole up to its end
            while (cut < end && text[cut] != ' ') ++cut;
            space = cut;
        }
        lines.push_back({start, space - start});
        start = space;
        while (start < end && text[start] == ' ') ++start;
        if (start >= end) return;
    }
    lines.push_back({start, end - start});
}

}  // namespace

float LineWidth(std::string_view line, float em) {
    if (line.empty()) return 0;
    float px = em / font::kPixelsPerEm;
    // The last glyph ends at its ink, not at its advance.
    return (static_cast<float>(line.size() - 1) * font::kAdvancePixels + font::kGlyphWidth) * px;
}

void LayoutText(std::string_view text, float em, TextBox box, TextAlign align,
                std::vector<GlyphQuad>& out) {
    if (text.empty() || em <= 0) return;
    const float px = em / font::kPixelsPerEm;
    const float boxWidth = box.x1 - box.x0;
    const float advance = font::kAdvancePixels * px;
    const std::size_t maxChars =
        boxWidth > 0 ? static_cast<std::size_t>((boxWidth - font::kGlyphWidth * px) / advance) + 1 : 0;

    // The line list is reused from call to call, so a warm frame allocates nothing.
    thread_local std::vector<Line> lines;
    lines.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        if (maxChars > 0) WrapParagraph(text, start, i, maxChars, lines);
        else lines.push_back({start, i - start});
        start = i + 1;
    }

    const float lineHeight = font::kLinePixels * px;
    const float total = lineHeight * static_cast<float>(lines.size());
    float top = Row(align) == 0 ? box.y1
              : Row(align) == 1 ? (box.y0 + box.y1 + total) * 0.5f
                                : box.y0 + total;
    for (const Line& l : lines) {
        std::string_view s = text.substr(l.first, TrimmedCount(text, l));
        float w = LineWidth(s, em);
        float x = Column(align) == 0 ? box.x0
                : Column(align) == 1 ? (box.x0 + box.x1 - w) * 0.5f
                                     : box.x1 - w;
        float glyphTop = top - font::kTopPadPixels * px;
        for (char c : s) {
            if (c != ' ')
                out.push_back({x, glyphTop - font::kGlyphHeight * px, x + font::kGlyphWidth * px,
                               glyphTop, font::GlyphIndex(c)});
            x += advance;
        }
        top -= lineHeight;
    }
}

}  // namespace plat
