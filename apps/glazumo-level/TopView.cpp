/*
 * Turns a level into a picture. A layout worked out from the floor's size maps metres to pixels,
 * and the floor, the elements and the bot's path are all placed with it. The track is folded: z
 * picks a column, and within it a larger z means a smaller pixel row. Painting goes from back to
 * front, title and floor first, then the elements in level order, the path and the legend, so
 * whatever is drawn later covers what is under it.
 */
#include "apps/glazumo-level/TopView.h"

#include "content/levels/LevelBar.h"
#include "content/prefabs/KidPrefabs.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace glz {

using content::levels::Element;
using content::levels::Kind;
using content::levels::LevelTemplate;
using content::levels::Section;

namespace {

constexpr int kScale = 8;            // pixels a metre
constexpr float kColumnLength = 100;  // metres of track a column shows
constexpr int kMargin = 24, kGap = 44, kLegendWidth = 190, kTitle = 34;
constexpr Rgb kBackground{250, 246, 240}, kFloor{222, 216, 226}, kTick{200, 192, 206}, kInk{60, 34, 76},
              kPath{40, 40, 40};

// The fields have no defaults, so each must be set before a method that reads it is called.
struct Layout {
    float floorStart, floorEnd, width;
    int columns, columnWidth, columnHeight;

    int ColumnOf(float z) const {
        // With a floor starting at -5, z 94 falls in column 0 and z 95 opens column 1. The clamp
        // keeps a place before the start in the first column and one past the end in the last.
        return std::clamp(static_cast<int>(std::floor((z - floorStart) / kColumnLength)), 0, columns - 1);
    }
    int Left(int column) const { return kMargin + column * (columnWidth + kGap); }
    int Bottom() const { return kTitle + kMargin + columnHeight; }
    // The pixel of a point on the floor; the run goes up its column.
    int Px(float x, float z) const {
        // x is counted from the middle of the track. On a 12 m floor x -4 is 2 m in from the left
        // edge, 16 pixels.
        return Left(ColumnOf(z)) + static_cast<int>(std::lround((x + width / 2) * kScale));
    }
    int Py(float z) const { return PyIn(z, ColumnOf(z)); }
    // In a given column: a box that straddles two columns is drawn whole in the column of
    // its middle.
    int PyIn(float z, int column) const {
        // With a floor starting at -5, z 20 in column 0 is 25 m up, so its row is 200 pixels above
        // the bottom.
        const float within = z - floorStart - static_cast<float>(column) * kColumnLength;
        return Bottom() - static_cast<int>(std::lround(within * kScale));
    }
};

// Footprint of one element, in metres: half-width across and half-depth along the track.
void Footprint(const Element& e, float trackWidth, float& halfX, float& halfZ) {
    // These stand for the kinds the switch does not name, such as a part or a magnet: a box 1 m
    // square.
    halfX = 0.5f;
    halfZ = 0.5f;
    switch (e.kind) {
        case Kind::JuiceGate: case Kind::ToppingGate: case Kind::FreezeGate: case Kind::FanGate:
        case Kind::PackGate: case Kind::EndingGate: halfX = 5; halfZ = 0.5f; break;
        case Kind::LevelEnd: case Kind::EndLine: case Kind::EndTruck: case Kind::Bar:
            halfX = trackWidth / 2; halfZ = 0.5f; break;
        case Kind::Obstacle: halfX = 2; halfZ = 0.4f; break;
        case Kind::Cube: halfX = 1.25f; halfZ = 0.75f; break;
        case Kind::Drop: halfX = e.width / 2; halfZ = 1.5f; break;
        case Kind::Character: halfX = 3; halfZ = 2; break;
        case Kind::Truck: halfX = 3; halfZ = 1.5f; break;
        // A station's pad and a kid's volume span the track (the side mark is drawn apart).
        case Kind::FinishStation: halfX = trackWidth / 2; halfZ = 0.5f; break;
        case Kind::Kid: halfX = trackWidth / 2; halfZ = content::KidVolumeDepth(e.cones) / 2; break;
        case Kind::SellPoint: case Kind::Thief: halfX = 1.5f; halfZ = 0.5f; break;
        case Kind::Unicorn: halfX = 1; halfZ = 0.5f; break;
        default: break;
    }
}

void DrawBox(Picture& p, const Layout& l, float x, float z, float halfX, float halfZ, Rgb c, bool hollow) {
    // Clipped to the floor: a gate set to one side hangs over its edge.
    const float left = std::max(x - halfX, -l.width / 2), right = std::min(x + halfX, l.width / 2);
    // Both edges use the same z, so they land in the same column. The minimum of 2 pixels keeps a
    // thin box visible.
    const int x0 = l.Px(left, z), x1 = std::max(l.Px(right, z), x0 + 2);
    const int column = l.ColumnOf(z);
    // Rows grow downwards, so the far edge gives the top row y0. The + 1 takes in the near edge's
    // own row, as Fill leaves out its end, and the box is at least 2 rows high.
    const int y1 = l.PyIn(z - halfZ, column) + 1, y0 = std::min(l.PyIn(z + halfZ, column), y1 - 2);
    if (hollow) p.Outline(x0, y0, x1, y1, c);
    else p.Fill(x0, y0, x1, y1, c);
}

void DrawDot(Picture& p, const Layout& l, float x, float z, Rgb c) {
    const int px = l.Px(x, z), py = l.Py(z);
    p.Fill(px - 1, py - 1, px + 2, py + 2, c);
}

void DrawPath(Picture& p, const Layout& l, const Element& bar, Rgb c) {
    for (std::size_t i = 1; i < bar.path.size(); ++i) {
        const auto a = bar.path[i - 1], b = bar.path[i];
        const float len = std::hypot(b.x - a.x, b.z - a.z);
        // A step of 0.25 m is 2 pixels and a dot is 3 wide, so the dots join into a line. Two
        // equal points give a length of 0: the loop runs once, and t is 0 instead of a division by
        // zero.
        for (float d = 0; d <= len; d += 0.25f) {
            const float t = len > 0 ? d / len : 0;
            DrawDot(p, l, a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t, c);
        }
    }
    // The coins, where the builder puts them: spread along the raised stretch, 2 m in from
    // each of its ends.
    const std::vector<eng::Vec3> ridden = content::levels::BarPathPoints(bar);
    // The raised stretch runs from the second point to the last but one; with fewer than four
    // points no coins are drawn, only the line above.
    if (ridden.size() < 4) return;
    const eng::Vec3 first = ridden[1], last = ridden[ridden.size() - 2];
    // A stretch from 10 to 30 gives 12 to 28, so five coins sit at 12, 16, 20, 24 and 28. On one
    // shorter than 4 m the max stops the range from turning round, and all its coins share one
    // place.
    const float from = first.z + 2, to = std::max(from, last.z - 2);
    for (int k = 0; k < bar.coins; ++k) {
        // A single coin goes to the middle, which also avoids dividing by zero.
        const float t = bar.coins > 1 ? static_cast<float>(k) / static_cast<float>(bar.coins - 1) : 0.5f;
        const float z = from + t * (to - from);
        float x = first.x;
        // Finds the segment that holds z and interpolates x along it; if none does, x stays that
        // of the first raised point.
        for (std::size_t i = 2; i + 1 < ridden.size(); ++i) {
            const eng::Vec3 a = ridden[i - 1], b = ridden[i];
            if (z < a.z || z > b.z) continue;
            x = a.x + (b.x - a.x) * (b.z > a.z ? (z - a.z) / (b.z - a.z) : 0.0f);
            break;
        }
        // The ridden points count z from the bar, so bar.z is added here; the points of bar.path
        // above are used as they are.
        DrawBox(p, l, x, bar.z + z, 0.4f, 0.4f, KindColour(Kind::Cash), false);
    }
}

void DrawElement(Picture& p, const Layout& l, const Element& e, float trackWidth) {
    const bool hollow = e.section == Section::EndWithTruck;
    Rgb c = KindColour(e.kind);
    if (e.kind == Kind::Part && e.shape == content::levels::PartShape::Donut) c = {170, 110, 60};
    // Comes after the donut test, so a packed donut gets the packed colour.
    if (e.kind == Kind::Part && e.packed) c = {190, 160, 110};
    float halfX, halfZ;
    Footprint(e, trackWidth, halfX, halfZ);
    if (e.kind == Kind::Bar) DrawPath(p, l, e, c);
    // A box as wide as the track is centred whatever its x. For a station or a kid, x then only
    // picks the side of the mark drawn last: at 5.2 or -5.2 on a 12 m floor, with x 0 counting as
    // the right.
    const float x = halfX * 2 >= trackWidth ? 0 : e.x;
    // One element can stand for a row: count 3, z 20 and gap 4 draw boxes at 20, 24 and 28.
    for (int i = 0; i < e.count; ++i) {
        const float z = e.z + static_cast<float>(i) * e.gap;
        if (e.moving) DrawBox(p, l, x, z, 5.0f, 0.15f, c, true);  // its sweep
        DrawBox(p, l, x, z, halfX, halfZ, c, hollow);
    }
    // Targets carry their own track coordinates; they are not offsets from the element, nor
    // repeated with its count.
    for (const auto& t : e.targets) DrawBox(p, l, t.x, t.z, 0.6f, 0.6f, c, true);
    // Whose side a station's character or a kid stands on.
    if (e.kind == Kind::FinishStation || e.kind == Kind::Kid)
        DrawBox(p, l, (e.x < 0 ? -1.0f : 1.0f) * (trackWidth / 2 - 0.8f), e.z, 0.8f, 0.8f, c, false);
}

void DrawFloor(Picture& p, const Layout& l) {
    for (int c = 0; c < l.columns; ++c) {
        const float from = l.floorStart + static_cast<float>(c) * kColumnLength;
        // The last column stops at the floor's end: a 230 m floor from -5 leaves 30 m, or 240
        // pixels, in its third column.
        const float to = std::min(from + kColumnLength, l.floorEnd);
        const int left = l.Left(c), right = left + l.columnWidth;
        const int top = l.Bottom() - static_cast<int>(std::lround((to - from) * kScale));
        p.Fill(left, top, right, l.Bottom() + 1, kFloor);
        // Starts at the first multiple of ten in the column: 0 for one from -5, 100 for one from
        // 95.
        for (float z = std::ceil(from / 10) * 10; z < to; z += 10) {
            const int y = l.Bottom() - static_cast<int>(std::lround((z - from) * kScale));
            p.Fill(left, y, right, y + 1, kTick);
            p.Text(left - 22, y - 3, std::to_string(static_cast<int>(z)), kInk);
        }
    }
}

void DrawLegend(Picture& p, const LevelTemplate& level, int left, bool withPath) {
    // The set drops repeats and sorts by the enum's value, so the legend's order does not depend
    // on where elements stand in the level.
    std::set<int> kinds;
    for (const Element& e : level.elements) kinds.insert(static_cast<int>(e.kind));
    int y = kTitle + kMargin;
    for (int k : kinds) {
        const Kind kind = static_cast<Kind>(k);
        p.Fill(left, y, left + 14, y + 14, KindColour(kind));
        p.Text(left + 20, y + 2, std::string(content::levels::KindName(kind)), kInk, 2);
        y += 22;
    }
    if (withPath) {
        p.Fill(left, y + 6, left + 14, y + 8, kPath);
        p.Text(left + 20, y + 2, "bot", kInk, 2);
        y += 22;
    }
    p.Text(left, y + 10, "hollow: the truck road", kInk);
    p.Text(left, y + 22, "thin box: a sweep", kInk);
}

}  // namespace

Rgb KindColour(Kind kind) {
    // Indexed by the value of Kind, so the rows must stay in the enum's order. A kind added
    // without a row at the end would come out black, as the array fills what is left with zeros.
    static constexpr Rgb kColours[content::levels::kKindCount] = {
        {255, 107, 158},  // part
        {60, 170, 80},    // cash
        {255, 150, 200},  // juiceGate
        {255, 200, 80},   // toppingGate
        {120, 200, 255},  // freezeGate
        {150, 150, 150},  // fanGate
        {200, 140, 80},   // packGate
        {220, 40, 40},    // obstacle
        {140, 20, 40},    // cube
        {30, 30, 30},     // drop
        {40, 90, 230},    // magnet
        {170, 90, 230},   // unicorn
        {255, 140, 0},    // bar
        {0, 150, 150},    // endingGate
        {240, 220, 0},    // finishStation
        {0, 200, 170},    // sellPoint
        {90, 40, 110},    // thief
        {100, 160, 255},  // levelEnd
        {20, 20, 60},     // endLine
        {250, 120, 60},   // character
        {0, 110, 200},    // truck
        {255, 90, 255},   // kid
        {0, 60, 120},     // endTruck
    };
    const int i = static_cast<int>(kind);
    return i >= 0 && i < content::levels::kKindCount ? kColours[i] : Rgb{};
}

Picture DrawTopView(const LevelTemplate& level, const std::vector<content::levels::Point>& path) {
    Layout l;
    l.floorStart = content::levels::kFloorStart;
    l.floorEnd = level.floorLength + l.floorStart;
    l.width = level.floorWidth;
    // 90 m takes one column and 250 m three; the max keeps one column even for a floor of no
    // length.
    l.columns = std::max(1, static_cast<int>(std::ceil(level.floorLength / kColumnLength)));
    l.columnWidth = static_cast<int>(std::lround(level.floorWidth * kScale));
    l.columnHeight = static_cast<int>(kColumnLength) * kScale;
    // Left(columns) is where one more column would start, a gap past the last one. Taking the gap
    // back and adding the margin puts the legend 24 pixels from the last column's edge.
    const int legendLeft = l.Left(l.columns) - kGap + kMargin;
    // The height is the same for any floor length, 34 + 24 + 800 + 24 = 882 rows; a longer level
    // only makes the picture wider.
    Picture p(legendLeft + kLegendWidth, l.Bottom() + kMargin, kBackground);
    p.Text(kMargin, 10, (level.name.empty() ? std::string("level") : level.name) + "  (" +
                            std::to_string(static_cast<int>(level.floorLength)) + " m)", kInk, 2);
    DrawFloor(p, l);
    for (const Element& e : level.elements) DrawElement(p, l, e, level.floorWidth);
    // Points off the floor are skipped, since the column clamp would still find them a place
    // outside the drawn track.
    for (const auto& at : path)
        if (at.z >= l.floorStart && at.z <= l.floorEnd) DrawDot(p, l, at.x, at.z, kPath);
    DrawLegend(p, level, legendLeft, !path.empty());
    return p;
}

}  // namespace glz
