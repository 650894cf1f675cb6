/*
 * Walks a TrueType file in memory before the rasteriser sees it, and works out the glyph of each
 * printable ASCII character on the way. The table directory comes first, then the header fields
 * that give the glyph count and index format, then the choice of character map; the later steps
 * rely on the ranges and counts the earlier ones established. Each character is then mapped to a
 * glyph and that glyph's outline is followed, recursing into composite parts. The first failure
 * stores its reason in the caller's string and ends the walk. A kerning table that does not fit
 * only turns kerning off.
 */
#include "platform/text/FontCheck.h"

#include <cstring>

namespace plat::text {

namespace {

// Bounds-checked big-endian reads over the whole file.
struct Bytes {
    const std::uint8_t* p;
    std::size_t size;

    // Testing at first keeps size - at from wrapping. With size 100, at 98 and n 4, the second
    // test is 4 <= 2, so it fails without ever forming at + n.
    bool Has(std::size_t at, std::size_t n) const { return at <= size && n <= size - at; }
    // The reads index p directly, so the caller must have covered the range with Has or a table
    // size check first.
    unsigned U8(std::size_t at) const { return p[at]; }
    unsigned U16(std::size_t at) const { return (unsigned{p[at]} << 8) | p[at + 1]; }
    int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return (std::uint32_t{U16(at)} << 16) | U16(at + 2); }
};

struct Table {
    std::size_t at = 0, size = 0;
    bool found = false;
};

constexpr int kMaxComponentDepth = 8;   // stb follows composite parts by recursion
constexpr unsigned kMaxPoints = 4096;   // a glyph's, parts included: far beyond any letter; bounds stb's work

// Holds a pointer into the caller's bytes and a reference to its error string, so both must
// outlive it.
class Checker {
public:
    Checker(const std::vector<std::uint8_t>& b, std::string& error) : b_{b.data(), b.size()}, error_(error) {}

    // The order matters: Header needs the tables found by Directory, and MapChar needs the glyph
    // count and the map chosen by Cmap. A character the font lacks gets glyph 0, whose outline is
    // checked like the others. On failure facts may be partly filled.
    bool Run(FontFacts& facts) {
        if (!Directory() || !Header() || !Cmap()) return false;
        for (int i = 0; i < kGlyphCount; ++i) {
            int id = MapChar(static_cast<unsigned>(kFirstChar + i));
            if (id < 0) return false;
            // The point budget is per character, so it restarts here and not in Glyph, which
            // recurses for parts.
            points_ = 0;
            if (!Glyph(static_cast<unsigned>(id), 0)) return false;
            facts.glyphIds[static_cast<std::size_t>(i)] = id;
        }
        facts.kernTable = KernReadable();
        return true;
    }

private:
    // Returns false so that a check can end with it; functions that return a glyph id follow it
    // with a comma and -1.
    bool Fail(const char* why) {
        error_ = why;
        return false;
    }

    bool Directory() {
        if (!b_.Has(0, 12)) return Fail("too short for a font file");
        std::uint32_t version = b_.U32(0);
        if (version == 0x4F54544Fu) return Fail("PostScript outlines (OpenType CFF) are not supported");
        if (version != 0x00010000u && version != 0x74727565u) return Fail("not a TrueType font file");
        unsigned n = b_.U16(4);
        if (!b_.Has(12, std::size_t{n} * 16)) return Fail("the table directory runs past the end of the file");
        for (unsigned i = 0; i < n; ++i) {
            std::size_t rec = 12 + std::size_t{i} * 16;
            std::size_t at = b_.U32(rec + 8), len = b_.U32(rec + 12);
            // Applies to tables we do not use as well. Once it holds, an offset below a table's
            // size is also inside the file, which lets later checks compare with table sizes
            // alone.
            if (!b_.Has(at, len)) return Fail("a table runs past the end of the file");
            // When a tag occurs twice, the first record wins. A table added to this list needs its
            // tag in NameOf too, or it would be matched as "kern".
            for (Table* t : {&cmap_, &head_, &hhea_, &hmtx_, &loca_, &glyf_, &maxp_, &kern_})
                if (std::memcmp(b_.p + rec, NameOf(t), 4) == 0 && !t->found) *t = {at, len, true};
        }
        if (!cmap_.found || !head_.found || !hhea_.found || !hmtx_.found || !loca_.found || !glyf_.found ||
            !maxp_.found)
            return Fail("a table every TrueType font needs is missing");
        return true;
    }

    const char* NameOf(const Table* t) const {
        if (t == &cmap_) return "cmap";
        if (t == &head_) return "head";
        if (t == &hhea_) return "hhea";
        if (t == &hmtx_) return "hmtx";
        if (t == &loca_) return "loca";
        if (t == &glyf_) return "glyf";
        if (t == &maxp_) return "maxp";
        return "kern";
    }

    bool Header() {
        if (head_.size < 54 || hhea_.size < 36 || maxp_.size < 6) return Fail("a font header table is too short");
        unsigned unitsPerEm = b_.U16(head_.at + 18);
        if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail("the font's units per em are out of range");
        locaLong_ = b_.S16(head_.at + 50);
        if (locaLong_ != 0 && locaLong_ != 1) return Fail("the glyph index format is unknown");
        glyphs_ = b_.U16(maxp_.at + 4);
        if (glyphs_ == 0) return Fail("the font has no glyphs");
        // The index has one entry more than there are glyphs, because a glyph ends where the next
        // begins. Three glyphs in the short format need 4 x 2 = 8 bytes. Range reads entry g + 1
        // on the strength of this.
        if (loca_.size < (std::size_t{glyphs_} + 1) * (locaLong_ ? 4 : 2)) return Fail("the glyph index is too short");
        unsigned metrics = b_.U16(hhea_.at + 34);
        // The upper limit also keeps glyphs_ - metrics below from wrapping.
        if (metrics == 0 || metrics > glyphs_) return Fail("the glyph metrics count is out of range");
        // The first glyphs have an advance and a bearing (4 bytes), the rest a bearing only (2
        // bytes). Ten glyphs with one full metric need 4 + 9 x 2 = 22 bytes.
        if (hmtx_.size < std::size_t{metrics} * 4 + std::size_t{glyphs_ - metrics} * 2)
            return Fail("the glyph metrics table is too short");
        return true;
    }

    // stb picks its character map among these records; we check them and map characters
    // ourselves from the Windows Unicode map (format 4 or 12) or the Unicode platform's.
    bool Cmap() {
        if (cmap_.size < 4) return Fail("the character map is too short");
        unsigned n = b_.U16(cmap_.at + 2);
        if (cmap_.size < 4 + std::size_t{n} * 8) return Fail("the character map's records run past its end");
        for (unsigned i = 0; i < n; ++i) {
            std::size_t rec = cmap_.at + 4 + std::size_t{i} * 8;
            unsigned platform = b_.U16(rec), encoding = b_.U16(rec + 2);
            std::size_t off = b_.U32(rec + 4);
            bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            // Records of no use to us are skipped, not refused. The 8 bytes cover the format read
            // below; MapChar checks the rest of the map.
            if (!unicode || off + 8 > cmap_.size) continue;
            std::size_t at = cmap_.at + off;
            unsigned format = b_.U16(at);
            // Format 12 replaces whatever was chosen before, while format 4 is taken only when
            // nothing has been chosen yet.
            if ((format == 4 || format == 12) && (!map_ || format == 12)) map_ = at, mapFormat_ = format;
        }
        if (!map_) return Fail("the font has no Unicode character map");
        return true;
    }

    bool InCmap(std::size_t at, std::size_t n) const { return at >= cmap_.at && at + n <= cmap_.at + cmap_.size; }

    // The glyph of a character, 0 when the font has none, -1 when the map is damaged.
    int MapChar(unsigned c) {
        if (mapFormat_ == 12) {
            if (!InCmap(map_, 16)) return Fail("the character map is damaged"), -1;
            std::uint32_t groups = b_.U32(map_ + 12);
            // The count is limited before it is multiplied, then the exact extent is tested: a
            // 16-byte header followed by 12 bytes per group.
            if (groups > cmap_.size / 12 || !InCmap(map_ + 16, std::size_t{groups} * 12))
                return Fail("the character map is damaged"), -1;
            for (std::uint32_t g = 0; g < groups; ++g) {
                std::size_t at = map_ + 16 + std::size_t{g} * 12;
                std::uint32_t first = b_.U32(at), last = b_.U32(at + 4), start = b_.U32(at + 8);
                // A group maps a run of characters to a run of glyphs: with first 32, last 126 and
                // start 3, character 65 gives 3 + 33 = 36.
                if (c >= first && c <= last) return Id(start + (c - first));
            }
            return 0;
        }
        if (!InCmap(map_, 14)) return Fail("the character map is damaged"), -1;
        // The map stores twice the segment count. Four arrays of 2 bytes per segment follow the
        // header, with 2 padding bytes after the end codes, hence segs * 8 + 2 below.
        std::size_t segs = b_.U16(map_ + 6) / 2;
        std::size_t ends = map_ + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2,
                    ranges = deltas + segs * 2;
        if (!InCmap(ends, segs * 8 + 2)) return Fail("the character map is damaged"), -1;
        for (std::size_t s = 0; s < segs; ++s) {
            unsigned end = b_.U16(ends + s * 2), start = b_.U16(starts + s * 2);
            if (c > end || c < start) continue;
            unsigned delta = b_.U16(deltas + s * 2), range = b_.U16(ranges + s * 2);
            // The sum wraps at 16 bits, which lets a delta act as a negative number: 65 + 65506 =
            // 65571 becomes glyph 35.
            if (range == 0) return Id((c + delta) & 0xFFFFu);
            // A nonzero range is a byte offset counted from its own place in the ranges array.
            // With range 4 and c two past start, the glyph is read 8 bytes after that place.
            std::size_t at = ranges + s * 2 + range + (c - start) * 2;
            if (!InCmap(at, 2)) return Fail("the character map is damaged"), -1;
            unsigned g = b_.U16(at);
            // A stored 0 means no glyph, so the delta must not be added to it.
            return g == 0 ? 0 : Id((g + delta) & 0xFFFFu);
        }
        return 0;
    }

    int Id(std::uint32_t g) { return g < glyphs_ ? static_cast<int>(g) : (Fail("a character maps past the last glyph"), -1); }

    // The byte range of a glyph's outline in the glyf table; empty glyphs have none.
    bool Range(unsigned g, std::size_t& at, std::size_t& len) {
        // Needs g < glyphs_, which Id and Composite see to. The short format stores half the
        // offset, so an entry of 100 means byte 200.
        std::size_t a = locaLong_ ? b_.U32(loca_.at + g * 4) : std::size_t{b_.U16(loca_.at + g * 2)} * 2;
        std::size_t e = locaLong_ ? b_.U32(loca_.at + g * 4 + 4) : std::size_t{b_.U16(loca_.at + g * 2 + 2)} * 2;
        if (e < a || e > glyf_.size) return Fail("a glyph runs past the outline table");
        at = glyf_.at + a, len = e - a;
        return true;
    }

    bool Glyph(unsigned g, int depth) {
        // Depths 0 to 8 pass. A glyph that contains itself reaches depth 9 and is refused here,
        // which is what ends the recursion.
        if (depth > kMaxComponentDepth) return Fail("a glyph's parts nest too deep (or form a loop)");
        std::size_t at = 0, len = 0;
        if (!Range(g, at, len)) return false;
        if (len == 0) return true;
        if (len < 10) return Fail("a glyph's header is cut short");
        // A negative contour count marks a glyph composed of other glyphs.
        int contours = b_.S16(at);
        if (contours >= 0) return Simple(at, len, static_cast<unsigned>(contours));
        return Composite(at, len, depth);
    }

    bool Simple(std::size_t at, std::size_t len, unsigned contours) {
        if (contours == 0) return true;
        std::size_t end = at + len, p = at + 10;
        // The extra 2 bytes hold the instruction length read further down.
        if (p + std::size_t{contours} * 2 + 2 > end) return Fail("a glyph's contours run past its end");
        int last = -1, lastStart = 0;
        for (unsigned i = 0; i < contours; ++i) {
            int e = static_cast<int>(b_.U16(p + i * 2));
            // Starting last at -1 allows a first contour that ends at point 0, and strictly rising
            // ends give each contour at least one point.
            if (e <= last) return Fail("a glyph's contour ends are out of order");
            lastStart = last + 1;
            last = e;
        }
        unsigned points = static_cast<unsigned>(last) + 1;
        points_ += points;  // a composite's parts count together
        if (points_ > kMaxPoints) return Fail("a glyph has too many points");
        p += std::size_t{contours} * 2;
        // This may carry p past end. There is at least one point, so the first flag check below
        // catches it.
        p += 2 + b_.U16(p);  // the hinting instructions, which we do not run
        std::size_t xBytes = 0, yBytes = 0;
        for (unsigned i = 0; i < points;) {
            if (p >= end) return Fail("a glyph's point flags run past its end");
            unsigned flags = b_.U8(p++), repeat = 1;
            if (flags & 8) {
                if (p >= end) return Fail("a glyph's point flags run past its end");
                repeat += b_.U8(p++);
            }
            // A repeat count may overshoot: with 5 points left and a repeat of 8, only 5 count
            // towards the coordinate sizes.
            if (repeat > points - i) repeat = points - i;
            // stb reads one point past a contour that starts off the curve, which for a
            // one-point last contour is past its buffer.
            if (lastStart == static_cast<int>(points) - 1 && i + repeat == points && !(flags & 1))
                return Fail("a glyph ends in a lone off-curve point");
            // Each x takes one byte when short, none when it repeats the previous value, else two.
            // Three points with flags 2 add 3 bytes for x and 6 for y. The y line uses its own two
            // bits.
            xBytes += repeat * ((flags & 2) ? 1 : (flags & 16) ? 0 : 2);
            yBytes += repeat * ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
            i += repeat;
        }
        if (p + xBytes + yBytes > end) return Fail("a glyph's coordinates run past its end");
        return true;
    }

    bool Composite(std::size_t at, std::size_t len, int depth) {
        std::size_t end = at + len, p = at + 10;
        for (;;) {
            // Each pass moves p on by at least 6 bytes, so this check also ends a list whose last
            // part is never marked.
            if (p + 4 > end) return Fail("a glyph's parts run past its end");
            unsigned flags = b_.U16(p), part = b_.U16(p + 2);
            // stb places parts by offsets only (it stops the program on matched points).
            if (!(flags & 2)) return Fail("a glyph's part is placed by matching points, which is not supported");
            // Skips the flags, the part number and the offsets (words or bytes), then an optional
            // scale of one, two or four 2-byte values. Flags 1 + 2 + 8 + 32 make 4 + 4 + 2 = 10
            // bytes with another part to come.
            p += 4 + ((flags & 1) ? 4 : 2);
            if (flags & 8) p += 2;
            else if (flags & 64) p += 4;
            else if (flags & 128) p += 8;
            if (p > end) return Fail("a glyph's parts run past its end");
            if (part >= glyphs_) return Fail("a glyph's part is past the last glyph");
            if (!Glyph(part, depth + 1)) return false;
            if (!(flags & 32)) return true;
        }
    }

    // stb reads the first subtable of an old-style kerning table as format 0 pairs.
    bool KernReadable() const {
        // Eighteen bytes are the table header, the subtable header and the pair search fields; 6
        // bytes per pair follow. Ten pairs need 78 bytes.
        if (!kern_.found || kern_.size < 18) return false;
        unsigned pairs = b_.U16(kern_.at + 10);
        return b_.U16(kern_.at + 2) >= 1 && b_.U16(kern_.at + 8) == 1 && 18 + std::size_t{pairs} * 6 <= kern_.size;
    }

    Bytes b_;
    std::string& error_;
    Table cmap_, head_, hhea_, hmtx_, loca_, glyf_, maxp_, kern_;
    int locaLong_ = 0;
    unsigned glyphs_ = 0;
    // File offset of the chosen map, 0 for none. That cannot clash with a real map: an accepted
    // file starts with its version, which does not read as format 4 or 12.
    std::size_t map_ = 0;
    unsigned mapFormat_ = 0;
    unsigned points_ = 0;  // of the glyph being checked, parts included
};

}  // namespace

// Clears facts before the walk. The error string is written only on failure.
bool CheckFont(const std::vector<std::uint8_t>& bytes, FontFacts& facts, std::string& error) {
    facts = {};
    return Checker(bytes, error).Run(facts);
}

}  // namespace plat::text
