/*
 * Builds the idle area's screen on a 1080 by 1920 canvas and returns the parts that the scene has
 * to wire up. The cash panel, the joystick and the exit button are each made as a child of the
 * canvas, placed with Rect and then given their components. Nothing is connected here, so the exit
 * button has no call of its own until the caller adds one.
 */
#include "content/idle/IdleScreen.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/scenes/TapToPress.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

constexpr float kStickRadius = 150;

// Both anchors are set to the same point, so the element keeps the given size instead of
// stretching with its parent, and `at` is its offset from that point.
eng::RectTransform* Rect(eng::GameObject o, eng::Vec2 size, eng::Vec2 anchor, eng::Vec2 at) {
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

eng::Text* Label(eng::World& world, eng::GameObject parent, const char* text, int size) {
    eng::GameObject o = Child(world, parent, "Text");
    // Copies the parent's size, so the parent must already have its RectTransform: call Rect on it
    // before Label. The size is read once and does not follow later changes.
    Rect(o, parent.GetComponent<eng::RectTransform>()->sizeDelta, {0.5f, 0.5f}, {0, 0});
    auto* t = o.AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = true;
    t->color = ui::kInk;
    // Keeps the text from catching touches meant for the panel or button under it.
    t->raycastTarget = false;
    return t;
}

eng::Joystick* BuildStick(eng::World& world, eng::GameObject ui) {
    eng::GameObject base = Child(world, ui, "Joystick");
    Rect(base, {2 * kStickRadius, 2 * kStickRadius}, {0.5f, 0}, {0, 400});
    base.AddComponent<eng::Image>()->color = ui::kBarTrack;
    eng::GameObject knob = Child(world, base, "Handle");
    auto* knobRect = Rect(knob, {120, 120}, {0.5f, 0.5f}, {0, 0});
    auto* knobImage = knob.AddComponent<eng::Image>();
    knobImage->color = ui::kPanel;
    // The Joystick component is on the base, so the knob must not take the touch in its place.
    knobImage->raycastTarget = false;
    auto* stick = base.AddComponent<eng::Joystick>();
    // The same constant sizes the base, 300 across, so the stick's reach and its picture stay
    // matched.
    stick->radius = kStickRadius;
    stick->handle = knobRect;
    return stick;
}

}  // namespace

IdleScreen BuildIdleScreen(eng::World& world) {
    IdleScreen s;
    s.ui = world.CreateObject("UI");
    s.ui.AddComponent<eng::Canvas>();
    s.ui.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
    s.ui.AddComponent<TapToPress>();  // taps press the exit button

    eng::GameObject coins = Child(world, s.ui, "Coins");
    Rect(coins, {360, 110}, {0.5f, 1}, {0, -110});
    coins.AddComponent<eng::Image>()->color = ui::kPanel;
    // The text first: the cash text is child 0 of the panel.
    s.coins = Label(world, coins, "0", 60);

    s.joystick = BuildStick(world, s.ui);

    s.exitButton = Child(world, s.ui, "ExitButton");
    Rect(s.exitButton, {300, 120}, {1, 1}, {-190, -110});
    s.exitButton.AddComponent<eng::Image>()->color = ui::kBar;
    s.exit = s.exitButton.AddComponent<eng::Button>();
    Label(world, s.exitButton, "Continue", 48);
    return s;
}

}  // namespace content
