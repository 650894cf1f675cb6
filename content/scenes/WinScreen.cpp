/*
 * Fills the win panel and handles its one button. BuildWinScreen lays out the shade, title, cash
 * line and button, and links the button's click to NextLevelButton by method name. Enabling the
 * component refreshes the cash text and allows a new claim; pressing it pays the run cash and ends
 * the level.
 */
#include "content/scenes/WinScreen.h"

#include <string>

#include "content/palette/Palette.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/runner/FinishCalls.h"
#include "game/runner/SnakeController.h"

// The panel opens at the level-end step, when the run cash is the level's.
void NextLevelButton::OnEnable() {
    claimed_ = false;
    if (eng::Text* t = cashText.Get()) t->SetText("$" + std::to_string(SnakeController::m_cash));
}

const eng::MethodTable& NextLevelButton::Methods() const {
    // The click is bound by the string "Next" in BuildWinScreen, so the name there and the name
    // here must change together.
    static const eng::MethodTable t{eng::Method<NextLevelButton>("Next", &NextLevelButton::Next)};
    return t;
}

void NextLevelButton::Next() {
    GameManager* gm = GameManager::inst.Get();
    // With no game manager the press returns before claimed_ is set, so a later press can still
    // claim.
    if (claimed_ || !gm) return;
    // Set before the calls below, so a second press during or after them pays nothing more.
    claimed_ = true;
    FinishCalls::UpdateCoins(SnakeController::m_cash);
    gm->LevelComplete();
}

namespace content {
namespace {

eng::GameObject Widget(eng::World& w, eng::GameObject parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject o = w.CreateObject(name, parent);
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

eng::Text* Label(eng::GameObject o, const char* text, int fontSize, eng::Color color) {
    auto* t = o.AddComponent<eng::Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->color = color;
    t->bold = true;
    // Labels lie over the things they name. Were they raycast targets, the "NEXT" label would be
    // the topmost hit in place of its button's image.
    t->raycastTarget = false;
    return t;
}

}  // namespace

void BuildWinScreen(eng::World& world, GameManager& gm) {
    eng::GameObject panel = gm.ui_winMultiplier;
    // The shade takes presses, so a drag on the win screen reaches nothing below it.
    eng::GameObject shade = Widget(world, panel, "WinShade", {0, 0}, {1080, 1920});
    shade.AddComponent<eng::Image>()->color = ui::kShade;
    Label(Widget(world, shade, "WinTitle", {0, 420}, {1000, 140}), "LEVEL COMPLETE", 96, ui::kSolidPanel);
    // "$1" is a placeholder that OnEnable overwrites with the run cash.
    eng::Text* cash = Label(Widget(world, shade, "WinCash", {0, 220}, {800, 140}), "$1", 120, ui::kGold);

    eng::GameObject next = Widget(world, shade, "NextButton", {0, -300}, {520, 150});
    next.AddComponent<eng::Image>()->color = ui::kBar;
    Label(Widget(world, next, "Label", {0, 0}, {500, 120}), "NEXT", 64, ui::kSolidPanel);
    auto* button = next.AddComponent<NextLevelButton>();
    button->cashText = cash;
    next.AddComponent<eng::Button>()->onClick.AddCall(button, "Next");
}

}  // namespace content
