#include "platform/text/TextLayout.h"

namespace plat::text {

namespace {

struct Line {
    std::size_t first = 0, count = 0;
};

int Column(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Breaks one paragraph [first, end) into lines no wider than maxWidth where words allow:
// each line takes words while the next still fits, and a word that fits no line stands alone.
void WrapParagraph(const Face& face, std::string_view text, std::size_t first, std::size_t end, float maxWidth,
                   float em, std::vector<Line>& lines) {
    std::size_t start = first;
    while (start < end) {
        std::size_t cut = start;  // end of the last word that fits
        std::size_t i = start;
        while (i < end) {
            std::size_t wordEnd = i;
            while (wordEnd < end && text[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
            if (cut > start && LineWidth(face, text.substr(start, wordEnd - start), em) > maxWidth) break;
            cut = wordEnd;
            i = wordEnd;
        }
        lines.push_back({start, cut - start});
        start = cut;
        while (start < end && text[start] == ' ') ++start;
    }
    if (first == end) lines.push_back({first, 0});
}

}  // namespace

float LineWidth(const Face& face, std::string_view line, float em) {
    line = Trimmed(line);
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += face[line[i]].advance;
        if (i + 1 < line.size()) w += face.Kern(line[i], line[i + 1]);
    }
    return w * em;
}

void LayoutText(const Face& face, std::string_view text, float em, TextBox box, TextAlign align,
                std::vector<GlyphQuad>& out) {
    if (text.empty() || em <= 0) return;
    const float boxWidth = box.x1 - box.x0;

    // The line list is reused from call to call, so a warm frame allocates nothing.
    thread_local std::vector<Line> lines;
    lines.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        if (boxWidth > 0) WrapParagraph(face, text, start, i, boxWidth, em, lines);
        else lines.push_back({start, i - start});
        start = i + 1;
    }

    const float lineHeight = face.LineHeight() * em;
    const float total = lineHeight * static_cast<float>(lines.size());
    float top = Row(align) == 0 ? box.y1
              : Row(align) == 1 ? (box.y0 + box.y1 + total) * 0.5f
                                : box.y0 + total;
    for (const Line& l : lines) {
        std::string_view s = Trimmed(text.substr(l.first, l.count));
        float w = LineWidth(face, s, em);
        float x = Column(align) == 0 ? box.x0
                : Column(align) == 1 ? (box.x0 + box.x1 - w) * 0.5f
                                     : box.x1 - w;
        const float baseline = top - face.ascent * em;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const Glyph& g = face[s[i]];
            if (g.x1 > g.x0)
                out.push_back({x + g.x0 * em, baseline + g.y0 * em, x + g.x1 * em, baseline + g.y1 * em, GlyphSlot(s[i])});
            x += g.advance * em;
            if (i + 1 < s.size()) x += face.Kern(s[i], s[i + 1]) * em;
        }
        top -= lineHeight;
    }
}

}  // namespace plat::text
