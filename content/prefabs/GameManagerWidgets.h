#pragma once
// The small screen widgets the gameplay manager's panels are made of. Units are the screen
// canvas's: 1080 x 1920 with the origin at the centre and y up, which a portrait 540 x 960
// window shows at half size (so text of 40 units is 20 pixels there).
#include <string>

#include "content/palette/Palette.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::panel_ui {

inline eng::GameObject Widget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject o = w.CreateObject(std::move(name), parent);
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

// Decoration only: presses pass through to whatever lies under it.
inline eng::Image* Fill(eng::GameObject o, eng::Color color) {
    auto* image = o.AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

inline eng::Text* Label(eng::GameObject o, std::string text, int fontSize, eng::Color color, bool bold = true) {
    auto* t = o.AddComponent<eng::Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->raycastTarget = false;
    return t;
}

// A face that takes presses and calls `method` of `target` (with `arg`) when pressed.
inline eng::Button* MakeButton(eng::GameObject o, eng::Color face, eng::Behaviour* target, const char* method,
                               int arg = 0) {
    auto* image = Fill(o, face);
    image->raycastTarget = true;
    auto* button = o.AddComponent<eng::Button>();
    if (target) button->onClick.AddCall(target, method, arg);
    return button;
}

// A labelled button.
inline eng::Button* TextButton(eng::World& w, eng::GameObject parent, std::string name, const char* text, eng::Vec2 at,
                               eng::Vec2 size, eng::Behaviour* target, const char* method, int arg = 0) {
    eng::GameObject o = Widget(w, parent, std::move(name), at, size);
    eng::Button* b = MakeButton(o, ui::kBar, target, method, arg);
    Label(Widget(w, o, "Label", {0, 0}, {size.x - 20, size.y - 20}), text, static_cast<int>(size.y * 0.4f),
          ui::kSolidPanel);
    return b;
}

// A full-screen object (hidden or shown) with no look of its own.
inline eng::GameObject Screen(eng::World& w, eng::GameObject parent, std::string name, bool shown) {
    eng::GameObject o = w.CreateObject(std::move(name), parent);
    o.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
    o.SetActive(shown);
    return o;
}

// A hidden full-screen shade with a white card and its title. A modal shade takes every
// press; otherwise only the card does.
inline eng::GameObject Dialog(eng::World& w, eng::GameObject parent, std::string name, const char* title,
                              eng::Vec2 cardSize, bool modal = true, float cardY = 0) {
    eng::GameObject o = Screen(w, parent, std::move(name), false);
    Fill(o, modal ? ui::kShade : eng::Color{0, 0, 0, 0})->raycastTarget = modal;
    eng::GameObject card = Widget(w, o, "Card", {0, cardY}, cardSize);
    Fill(card, ui::kSolidPanel)->raycastTarget = true;
    Label(Widget(w, card, "Title", {0, cardSize.y / 2 - 80}, {cardSize.x - 40, 100}), title, 72, ui::kInk);
    return o;
}

}  // namespace content::panel_ui
