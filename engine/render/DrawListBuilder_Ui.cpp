/*
 * Turns a screen canvas's images and labels into pixel-space items in the draw list. VisitScreenUi
 * walks the canvas's tree, builds a ToScreen mapping for each active object with a RectTransform,
 * and lets AddQuad or AddLabel send the rectangle's corners through it. Items are appended in
 * visiting order, which decides what covers what. Build must have set out_, screen_ and
 * currentCanvas_ first, since they are used unchecked.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/DrawMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

using namespace drawmath;

namespace {

// Maps a point in a widget's local units to screen pixels through its canvas.
struct ToScreen {
    GameObject canvasObj;
    const Canvas* canvas;
    Vec2 screen;
    GameObject obj;

    Vec2 operator()(Vec2 local) const {
        // Goes through world space and back into the canvas's units, so the transforms between
        // widget and canvas all count; depth is then dropped.
        Vec3 inCanvas = canvasObj.InverseTransformPoint(obj.TransformPoint({local.x, local.y, 0}));
        return canvas->CanvasToScreen({inCanvas.x, inCanvas.y}, screen);
    }
};

// A preserved aspect shrinks the rectangle around its centre to the sprite's proportions.
RectTransform::Rect FitAspect(RectTransform::Rect r, Vec2 native) {
    Vec2 size = r.Size();
    if (native.x <= 0 || native.y <= 0 || size.x <= 0 || size.y <= 0) return r;
    // The smaller ratio makes the sprite fit both ways: a 50 by 50 sprite in a 200 by 100
    // rectangle gets min(4, 2) = 2 and ends up 100 by 100.
    float s = std::min(size.x / native.x, size.y / native.y);
    Vec2 half = native * (s * 0.5f);
    Vec2 centre = (r.min + r.max) * 0.5f;
    return {centre - half, centre + half};
}

void AddQuad(plat::DrawList& out, const Image& img, const RectTransform& rt, const ToScreen& map) {
    Color color = img.sprite ? Tint(img.color, img.sprite->color) : img.color;
    if (color.a <= 0) return;
    RectTransform::Rect r = rt.LocalRect();
    if (img.preserveAspect && img.sprite) r = FitAspect(r, img.sprite->size);
    plat::UiItem q;
    q.kind = plat::UiItem::Kind::Quad;
    // Corners are mapped one by one, going around the rectangle from its local min, so a rotated
    // image stays rotated on screen.
    q.corners[0] = ToDraw(map(r.min));
    q.corners[1] = ToDraw(map({r.max.x, r.min.y}));
    q.corners[2] = ToDraw(map(r.max));
    q.corners[3] = ToDraw(map({r.min.x, r.max.y}));
    q.color = ToDraw(color);
    q.fill = static_cast<plat::FillKind>(img.fillMethod);
    q.fillAmount = img.fillAmount();
    q.fillOrigin = img.fillOrigin;
    q.fillClockwise = img.fillClockwise;
    out.ui.push_back(q);
}

void AddLabel(plat::DrawList& out, const Text& txt, const RectTransform& rt, const ToScreen& map) {
    if (txt.text.empty() || txt.color.a <= 0) return;
    RectTransform::Rect r = rt.LocalRect();
    Vec2 a = map(r.min), b = map(r.max);
    // The font follows the widget's scale on screen (a punch grows the text with its box).
    Vec2 o = map({0, 0}), up = map({0, 1});
    // Pixels per local unit, taken as a length so that rotation or a flipped y cannot make it
    // negative. A fontSize of 20 at 1.5 pixels per unit gives 30.
    float unit = std::hypot(up.x - o.x, up.y - o.y);
    plat::UiItem t;
    t.kind = plat::UiItem::Kind::Text;
    // Mapping can swap the corners, so they are sorted: corner 0 gets the smaller x and y. The box
    // is upright even when the widget is rotated.
    t.corners[0] = {std::min(a.x, b.x), std::min(a.y, b.y)};
    t.corners[2] = {std::max(a.x, b.x), std::max(a.y, b.y)};
    t.corners[1] = {t.corners[2].x, t.corners[0].y};
    t.corners[3] = {t.corners[0].x, t.corners[2].y};
    t.color = ToDraw(txt.color);
    t.fontPixels = static_cast<float>(txt.fontSize) * unit;
    t.align = static_cast<plat::TextAlign>(txt.alignment);
    t.bold = txt.bold;
    t.outlineColor = ToDraw(txt.outlineColor);
    t.outlineWidth = txt.outlineWidth;
    t.textFirst = static_cast<std::uint32_t>(out.chars.size());
    t.textCount = static_cast<std::uint32_t>(txt.text.size());
    out.chars += txt.text;
    out.ui.push_back(t);
}

}  // namespace

// Depth-first in hierarchy order, so later widgets land on top.
void DrawListBuilder::VisitScreenUi(GameObject obj) {
    if (!obj.ActiveSelf()) return;
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        ToScreen map{currentCanvas_->gameObject(), currentCanvas_, screen_, obj};
        for (Component* c : obj.Components()) {
            if (!c->Enabled()) continue;
            if (auto* img = dynamic_cast<Image*>(c)) AddQuad(*out_, *img, *rt, map);
            else if (auto* txt = dynamic_cast<Text*>(c)) AddLabel(*out_, *txt, *rt, map);
        }
    }
    // Children are visited even when this object has no RectTransform. A nested Canvas is not
    // treated apart: its widgets map through the outer one.
    const int n = obj.ChildCount();
    for (int i = 0; i < n; ++i) VisitScreenUi(obj.Child(i));
}

}  // namespace eng
