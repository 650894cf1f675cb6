/*
 * Makes the renderer's two textures and turns particles, ribbons, text and UI items into triangles
 * for the unlit program. The Add methods only append to stream_; DrawEffects and DrawUi decide
 * when it is flushed and with which texture. Text is first laid out into glyphs_, which AddGlyphs
 * turns into quads and then empties. Plain quads and ribbons sample a fully covered spot of the
 * font atlas, so they can share a draw call with text and still keep their order. BuildTextures
 * has to run first, since it loads the font and finds that spot.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/desktop/GlMath.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/text/FontLoad.h"

namespace plat {

using namespace glmath;

namespace {

constexpr int kDiscSize = 32;
// Bold from a face that has no bold of its own: the glyph's edge moved out by this much.
constexpr float kSyntheticBoldEms = 0.035f;
// Outlines are cut from the field, which reaches only so far past the glyph.
constexpr float kMaxOutlineEms = text::kSpreadEms * 0.85f;

// Uploads a one-channel texture that the caller must delete. Only the base level is supplied, so
// the filter has to be one that uses no mipmaps, or GL would treat the texture as incomplete.
GLuint MakeMask(int w, int h, const std::vector<std::uint8_t>& pixels, GLint filter) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // The pixel rows have no padding. At GL's default alignment of 4, a width that is not a
    // multiple of 4 would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

DrawVec2 Bilinear(const DrawVec2 (&c)[4], float u, float v) {
    // Corners: bottom-left, bottom-right, top-right, top-left.
    float bx = c[0].x + (c[1].x - c[0].x) * u, by = c[0].y + (c[1].y - c[0].y) * u;
    float tx = c[3].x + (c[2].x - c[3].x) * u, ty = c[3].y + (c[2].y - c[3].y) * u;
    // First along the bottom and top edges by u, then between them by v, so a turned or slanted
    // quad works as well; u and v of 0.5 give the average of the four corners.
    return {bx + (tx - bx) * v, by + (ty - by) * v};
}

// Where a ray from the middle of the unit square at `angle` (radians, 0 pointing down,
// growing clockwise) leaves it.
DrawVec2 SquareEdge(float angle) {
    float dx = -std::sin(angle), dy = -std::cos(angle);
    // Dividing by the larger part pushes the ray out to the nearest side. An angle of 0 gives
    // (0.5, 0), an eighth of a turn the corner (0, 0) and a quarter (0, 0.5). The larger part is
    // at least about 0.7, so the division is sound.
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * 0.5f / m, 0.5f + dy * 0.5f / m};
}

}  // namespace

void GlRenderer::BuildTextures() {
    std::string note;
    font_ = text::LoadFont(text::FontCandidates(std::getenv("GLAZUMO_FONT"), std::getenv("HOME")), note);
    if (!note.empty()) std::fprintf(stderr, "glazumo: %s\n", note.c_str());
    const text::Atlas& a = font_.atlas;
    atlas_ = MakeMask(a.width, a.height, a.pixels, GL_LINEAR);
    // The middle of the solid block: every sample there is full coverage.
    solidU_ = (static_cast<float>(a.solidX) + 0.5f) / static_cast<float>(a.width);
    solidV_ = (static_cast<float>(a.solidY) + 0.5f) / static_cast<float>(a.height);

    // A soft round dot for particles.
    std::vector<std::uint8_t> disc(kDiscSize * kDiscSize);
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            // Pixel centres are mapped to the range -1 to 1, which puts the dot's rim at distance
            // 1; column 0 lands at 0.5 / 32 * 2 - 1, about -0.97.
            float dx = (static_cast<float>(x) + 0.5f) / kDiscSize * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / kDiscSize * 2 - 1;
            // Full coverage out to five sixths of the radius, then a straight fall to 0 at the
            // rim: distance 0.9 gives 0.6.
            float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 6.0f, 0.0f, 1.0f);
            disc[static_cast<std::size_t>(y * kDiscSize + x)] = static_cast<std::uint8_t>(edge * 255);
        }
    disc_ = MakeMask(kDiscSize, kDiscSize, disc, GL_LINEAR);
}

void GlRenderer::AddBillboards(const DrawList& list) {
    // One pair of axes from the camera's rotation serves every particle, so they all lie parallel
    // to the screen rather than each turning towards the camera's position.
    DrawVec3 right = Rotate(cameraRot_, {1, 0, 0}), up = Rotate(cameraRot_, {0, 1, 0});
    for (const Billboard& b : list.billboards) {
        DrawVec3 r = Mul(right, b.size * 0.5f), u = Mul(up, b.size * 0.5f);
        const DrawColor& c = b.color;
        auto v = [&](DrawVec3 p, float tu, float tv) {
            stream_.push_back({p.x, p.y, p.z, tu, tv, c.r, c.g, c.b, c.a, 0});
        };
        DrawVec3 p00 = Sub(Sub(b.position, r), u), p10 = Sub(Add(b.position, r), u);
        DrawVec3 p11 = Add(Add(b.position, r), u), p01 = Add(Sub(b.position, r), u);
        v(p00, 0, 0), v(p10, 1, 0), v(p11, 1, 1), v(p00, 0, 0), v(p11, 1, 1), v(p01, 0, 1);
    }
}

// Each ribbon point spreads sideways across the line of sight, so the strip faces the camera.
void GlRenderer::AddStrips(const DrawList& list) {
    DrawVec3 cameraRight = Rotate(cameraRot_, {1, 0, 0});
    for (const StripDraw& s : list.strips) {
        // A ribbon needs two points to have a length, and one whose range ends past the point
        // array is skipped whole.
        if (s.count < 2 || s.first + s.count > list.stripPoints.size()) continue;
        const StripPoint* p = list.stripPoints.data() + s.first;
        DrawVec3 prevL{}, prevR{};
        DrawColor prevC{};
        for (std::uint32_t i = 0; i < s.count; ++i) {
            // The direction at a point runs from its previous neighbour to its next, and the ends
            // use themselves for the missing one. With three points that is 0 to 1, 0 to 2 and 1
            // to 2.
            DrawVec3 ahead = p[std::min(i + 1, s.count - 1)].position, behind = p[i == 0 ? 0 : i - 1].position;
            DrawVec3 side = Normalized(Cross(Sub(ahead, behind), Sub(cameraPos_, p[i].position)));
            // The cross product vanishes when the neighbours coincide or the ribbon runs straight
            // at the camera; without this the strip would shrink to no width there.
            if (Dot(side, side) == 0) side = cameraRight;
            DrawVec3 half = Mul(side, p[i].width * 0.5f);
            DrawVec3 l = Sub(p[i].position, half), r = Add(p[i].position, half);
            // The first point only supplies an edge. Each later one closes a quad with the edge
            // before it, so the colour blends from point to point and neighbouring quads share
            // their corners without a gap.
            if (i > 0) {
                const DrawColor& c = p[i].color;
                auto v = [&](DrawVec3 q, const DrawColor& k) {
                    stream_.push_back({q.x, q.y, q.z, solidU_, solidV_, k.r, k.g, k.b, k.a, 0});
                };
                v(prevL, prevC), v(prevR, prevC), v(r, c), v(prevL, prevC), v(r, c), v(l, c);
            }
            prevL = l, prevR = r, prevC = p[i].color;
        }
    }
}

// The outline goes down first, cut lower in the same field, then the glyphs over it.
void GlRenderer::AddGlyphs(const DrawMatrix* world, const TextStyle& st) {
    // The glyph numbers in glyphs_ index this face's table, so the style must carry the same bold
    // flag the text was laid out with.
    const text::Face& face = font_.FaceFor(st.bold);
    const float grow = st.bold && face.synthetic ? kSyntheticBoldEms : 0.0f;
    // Synthetic bold and outline share the field's limited reach, so the bold growth is taken off
    // what the outline may use.
    const float outlineEms = std::min(st.outlineWidth, kMaxOutlineEms - grow);
    const bool outlined = outlineEms > 0 && st.outlineColor.a > 0;
    const float du = 1.0f / static_cast<float>(font_.atlas.width), dv = 1.0f / static_cast<float>(font_.atlas.height);
    // Pass 0 is the outline and is skipped when there is none. The whole text is outlined before a
    // letter is filled, so one glyph's outline cannot cover its neighbour.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        const DrawColor& c = pass == 0 ? st.outlineColor : st.color;
        const float edge = text::EdgeAt(pass == 0 ? grow + outlineEms : grow);
        for (const text::GlyphQuad& q : glyphs_) {
            const text::Glyph& g = face.glyphs[static_cast<std::size_t>(q.glyph)];
            float u0 = static_cast<float>(g.atlasX) * du, u1 = static_cast<float>(g.atlasX + g.atlasW) * du;
            float v0 = static_cast<float>(g.atlasY) * dv, v1 = static_cast<float>(g.atlasY + g.atlasH) * dv;
            auto v = [&](float x, float y, float tu, float tv) {
                // Layout is flat: a world matrix lifts it onto the panel's plane, while UI text
                // has none and stays in screen coordinates.
                DrawVec3 p = world ? TransformPoint(*world, x, y, 0) : DrawVec3{x, y, 0};
                stream_.push_back({p.x, p.y, p.z, tu, tv, c.r, c.g, c.b, c.a, edge});
            };
            // The y0 edge takes v1, the larger atlas coordinate, and y1 takes v0, so the image is
            // flipped vertically between atlas and quad.
            v(q.x0, q.y0, u0, v1), v(q.x1, q.y0, u1, v1), v(q.x1, q.y1, u1, v0);
            v(q.x0, q.y0, u0, v1), v(q.x1, q.y1, u1, v0), v(q.x0, q.y1, u0, v0);
        }
    }
    glyphs_.clear();
}

void GlRenderer::AddWorldTexts(const DrawList& list) {
    for (const WorldText& t : list.worldTexts) {
        if (t.textFirst + t.textCount > list.chars.size()) continue;
        std::string_view s(list.chars.data() + t.textFirst, t.textCount);
        // The box is centred on the panel's origin: 4 wide and 2 high runs from (-2, -1) to (2,
        // 1).
        text::TextBox box{-t.boxWidth * 0.5f, -t.boxHeight * 0.5f, t.boxWidth * 0.5f, t.boxHeight * 0.5f};
        text::LayoutText(font_.FaceFor(t.bold), s, t.emSize, box, t.align, glyphs_);
        AddGlyphs(&t.world, {t.bold, t.color, t.outlineColor, t.outlineWidth});
    }
}

void GlRenderer::AddUiQuad(const UiItem& q) {
    const DrawColor& c = q.color;
    auto v = [&](float u, float w) {
        DrawVec2 p = Bilinear(q.corners, u, w);
        stream_.push_back({p.x, p.y, 0, solidU_, solidV_, c.r, c.g, c.b, c.a, 0});
    };
    float f = std::clamp(q.fillAmount, 0.0f, 1.0f);
    // An empty fill draws nothing, while a full radial one passes the next test too and ends up as
    // the plain quad at the bottom.
    if (q.fill != FillKind::None && f <= 0) return;
    if (q.fill == FillKind::Radial360 && f < 1) {
        // A fan from the middle, starting at the origin side and turning the chosen way. The
        // steps fall on the square's corners, so its edges stay straight.
        constexpr int kSteps = 64;
        constexpr float kTurn = 6.2831853f;
        // Origins 0 to 3 start at the bottom, left, top and right of the square, whichever way the
        // fill turns.
        float start = static_cast<float>(q.fillOrigin % 4) * kTurn / 4;
        float dir = q.fillClockwise ? 1.0f : -1.0f;
        float sweep = f * kTurn;
        // One triangle per started step, the last cut short at the sweep. A fill of 0.1 covers 6.4
        // of the 64 steps, so it takes seven triangles.
        for (int i = 0; i * (kTurn / kSteps) < sweep; ++i) {
            float a0 = i * (kTurn / kSteps), a1 = std::min(sweep, (i + 1) * (kTurn / kSteps));
            DrawVec2 e0 = SquareEdge(start + dir * a0), e1 = SquareEdge(start + dir * a1);
            v(0.5f, 0.5f), v(e0.x, e0.y), v(e1.x, e1.y);
        }
        return;
    }
    float u0 = 0, u1 = 1, w0 = 0, w1 = 1;
    if (q.fill == FillKind::Horizontal) {
        // Origin 1 keeps the right-hand part: a fill of 0.25 covers u from 0.75 to 1 there, and
        // from 0 to 0.25 otherwise.
        if (q.fillOrigin == 1) u0 = 1 - f;
        else u1 = f;
    }
    if (q.fill == FillKind::Vertical) {
        // The same upwards: origin 1 fills down from the top edge, the others up from the bottom.
        if (q.fillOrigin == 1) w0 = 1 - f;
        else w1 = f;
    }
    v(u0, w0), v(u1, w0), v(u1, w1), v(u0, w0), v(u1, w1), v(u0, w1);
}

void GlRenderer::AddUiText(const DrawList& list, const UiItem& t) {
    if (t.textFirst + t.textCount > list.chars.size()) return;
    std::string_view s(list.chars.data() + t.textFirst, t.textCount);
    // Only the bottom-left and top-right corners count, so text is laid out upright even when the
    // item's corners are turned.
    text::TextBox box{t.corners[0].x, t.corners[0].y, t.corners[2].x, t.corners[2].y};
    text::LayoutText(font_.FaceFor(t.bold), s, t.fontPixels, box, t.align, glyphs_);
    AddGlyphs(nullptr, {t.bold, t.color, t.outlineColor, t.outlineWidth});
}

void GlRenderer::DrawUi(const DrawList& list, int width, int height) {
    // With no depth test, overlap is settled by drawing order alone, and items later in the list
    // cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiItem& item : list.ui) {
        if (item.kind == UiItem::Kind::Quad) AddUiQuad(item);
        else AddUiText(list, item);
    }
    // The list was made for the screen size it names; scale it onto this framebuffer.
    float sx = static_cast<float>(width) / static_cast<float>(std::max(list.screenWidth, 1));
    float sy = static_cast<float>(height) / static_cast<float>(std::max(list.screenHeight, 1));
    // Scaling comes first, then the projection from pixels to GL's -1 to 1. For a list 540 wide on
    // a framebuffer 1080 wide, x 270 becomes pixel 540 and then 0, the middle.
    DrawMatrix m = Multiply(Ortho(static_cast<float>(width), static_cast<float>(height)), Scale({sx, sy, 1}));
    // All items went into one stream with one texture, so this single draw keeps quads and text in
    // list order.
    FlushUnlit(atlas_, m);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace plat
