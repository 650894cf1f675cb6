/*
 * Maps characters to glyph slots and pairs of slots to kerning, so a character outside the font
 * kerns as '?' does.
 */
#include "platform/text/Font.h"

namespace plat::text {

int GlyphSlot(char c) {
    int code = static_cast<unsigned char>(c);
    if (code < kFirstChar || code > kLastChar) code = '?';
    return code - kFirstChar;
}

float Face::Kern(char a, char b) const {
    if (kerning.empty()) return 0;
    return kerning[static_cast<std::size_t>(GlyphSlot(a) * kGlyphCount + GlyphSlot(b))];
}

}  // namespace plat::text
