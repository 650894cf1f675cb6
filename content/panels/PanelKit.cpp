/*
 * Creates the shared pieces that panel builders put together: a hidden, scaled root, rectangles,
 * images, texts and buttons, and binds presses to calls. The button functions are composed from
 * Widget, Fill and Label, and the order of their children matters, because OnPress looks for the
 * ad badge as child 1. Images take presses only when asked to and texts made by Label do not, so a
 * press on a button's label is left to its face.
 */
#include "content/panels/PanelKit.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::panels {

eng::GameObject PanelRoot(eng::World& w, eng::GameObject parent, std::string name) {
    eng::GameObject root = w.CreateObject(std::move(name), parent);
    root.SetActive(false);
    root.AddComponent<eng::RectTransform>()->SetSizeDelta(kReference);
    // The smaller ratio keeps the whole panel inside the parent: 1080 x 1200 gives min(2, 1.25) =
    // 1.25. Without a RectTransform, or with a side of zero, the scale stays 1. It is worked out
    // once, so a later resize of the parent does not change it.
    float scale = 1;
    if (auto* rt = parent.GetComponent<eng::RectTransform>()) {
        eng::Vec2 size = rt->Size();
        if (size.x > 0 && size.y > 0) scale = std::min(size.x / kReference.x, size.y / kReference.y);
    }
    root.SetLocalScale({scale, scale, 1});
    return root;
}

eng::GameObject Widget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject o = w.CreateObject(std::move(name), parent);
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

eng::GameObject HiddenWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject o = Widget(w, parent, std::move(name), at, size);
    o.SetActive(false);
    return o;
}

eng::Image* Fill(eng::GameObject o, eng::Color color, bool catchesPresses) {
    auto* image = o.AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = catchesPresses;
    return image;
}

eng::Text* Label(eng::GameObject o, std::string text, int fontSize, eng::Color color, bool bold) {
    auto* t = o.AddComponent<eng::Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->raycastTarget = false;
    return t;
}

void Backdrop(eng::World& w, eng::GameObject panel, eng::Color color) {
    Fill(Widget(w, panel, "Backdrop", {0, 0}, kReference), color, true);
}

eng::Button* ButtonWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size,
                          eng::Color face, std::string label, int fontSize) {
    eng::GameObject o = Widget(w, parent, std::move(name), at, size);
    Fill(o, face, true);
    auto* button = o.AddComponent<eng::Button>();
    Label(Widget(w, o, "Label", {0, 0}, size), std::move(label), fontSize, kWhite);
    return button;
}

eng::Button* AdButtonWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size,
                            std::string label, int fontSize) {
    eng::Button* button = ButtonWidget(w, parent, std::move(name), at, size, kAd, std::move(label), fontSize);
    eng::GameObject o = button->gameObject();
    // The label leaves room for the badge at the right end.
    o.Child(0).GetComponent<eng::RectTransform>()->SetAnchoredPosition({-size.y * 0.35f, 0});
    // On a 360 x 110 button the badge is 77 wide and centred at x 125, so it ends at 163.5, inside
    // the button's edge at 180.
    eng::GameObject badge = Widget(w, o, "AdIcon", {size.x * 0.5f - size.y * 0.5f, 0}, {size.y * 0.7f, size.y * 0.7f});
    Fill(badge, kWhite, true);
    badge.AddComponent<eng::Button>();
    Label(Widget(w, badge, "Play", {0, 0}, {size.y * 0.7f, size.y * 0.7f}), ">", fontSize, kAd);
    return button;
}

// A plain ButtonWidget has only its label as a child, so the badge lookup adds nothing there. The
// method is given by name, so renaming it means changing the string at the call too.
void OnPress(eng::Button* button, eng::Behaviour* target, const char* method, int arg) {
    if (!button) return;
    button->onClick.AddCall(target, method, arg);
    if (auto* badge = button->gameObject().Child(1).GetComponent<eng::Button>()) badge->onClick.AddCall(target, method, arg);
}

// Binds the button alone and leaves a badge unbound, so it suits buttons without one. The listener
// keeps its own copy of the call and ignores the object it is passed.
void OnPress(eng::Button* button, eng::GameObject owner, std::function<void()> call) {
    if (!button) return;
    button->onClick.AddObjectListener(owner, [call](eng::GameObject) { call(); });
}

}  // namespace content::panels
