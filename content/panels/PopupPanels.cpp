/*
 * Builds five panels that share one pattern. Each starts from a hidden PanelRoot, adds its
 * behaviour to that root and lays the backdrop first, so that the widgets made after it draw above
 * it. Buttons are then bound either to a behaviour's method by name or to a MetaCalls function,
 * and the parts a behaviour works on are stored in its fields while the root is still hidden. The
 * caller gets the root and the behaviour back together.
 */
#include "content/panels/PopupPanels.h"

#include <memory>
#include <string>

#include "content/panels/PanelKit.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/BonusLevel.h"
#include "game/meta/DailyRewardPanel.h"
#include "game/meta/FailLevel.h"
#include "game/meta/MetaCalls.h"
#include "game/meta/PopupPanel.h"
#include "game/meta/ReactionPopup.h"

namespace content::panels {
namespace {

constexpr float kSkipDelay = 2.0f;  // the popup's skip button shows after this long

// The popup's offer holds for a moment before the way out shows.
eng::AnimatorControllerRef PopupIntro() {
    // Built once and shared by every popup. The path Shapes must match the holder's name in
    // BuildPopupPanel. The shapes grow from 0.6 to full size in 0.3 s, and the clip runs on to 2 s
    // so that its event falls within it.
    static const eng::AnimatorControllerRef c = [] {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "PopupIntro";
        clip->length = kSkipDelay;
        clip->AddCurve("Shapes", eng::AnimatedProperty::ScaleX, {{0, 0.6f}, {0.3f, 1}}, true);
        clip->AddCurve("Shapes", eng::AnimatedProperty::ScaleY, {{0, 0.6f}, {0.3f, 1}}, true);
        clip->AddEvent(kSkipDelay, "ShowSkipBtn");
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Intro", clip);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

// A ready revive button beats gently.
eng::AnimatorControllerRef Pulse() {
    // The scale is 1 at both 0 and 0.8 s, so the loop joins without a jump. At 0.4 s a button 360
    // units wide measures 388.8.
    static const eng::AnimatorControllerRef c = [] {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "Pulse";
        clip->length = 0.8f;
        clip->loop = true;
        clip->AddCurve("", eng::AnimatedProperty::ScaleX, {{0, 1}, {0.4f, 1.08f}, {0.8f, 1}}, true);
        clip->AddCurve("", eng::AnimatedProperty::ScaleY, {{0, 1}, {0.4f, 1.08f}, {0.8f, 1}}, true);
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Pulse", clip);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

// The face has alpha 0, so only the text shows, yet ButtonWidget still makes it catch presses over
// the full 300 x 70.
eng::Button* NoThanks(eng::World& w, eng::GameObject parent, std::string name, float y, const char* text = "No, thanks") {
    return ButtonWidget(w, parent, std::move(name), {0, y}, {300, 70}, {0, 0, 0, 0}, text, 30);
}

// A bar that empties from the right: a track and its fill.
eng::Image* CountdownBar(eng::World& w, eng::GameObject parent, std::string name, float y) {
    eng::GameObject bar = Widget(w, parent, std::move(name), {0, y}, {400, 40});
    Fill(Widget(w, bar, "BarTrack", {0, 0}, {400, 40}), kTrack);
    // Four units smaller than the track on each side, so a rim of the track stays visible. The
    // caller stores this image in the behaviour's reviveFill; no fill amount is set here.
    eng::Image* fill = Fill(Widget(w, bar, "BarFill", {0, 0}, {392, 32}), kGold);
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    return fill;
}

// Wraps after five colours, so shape 3 takes colours 3, 4, 0 and 1 from the cone up. k must not be
// negative, as its remainder would index before the table.
eng::Color ShapeColor(int k) {
    static const eng::Color colors[] = {{0.95f, 0.55f, 0.70f, 1}, {0.55f, 0.35f, 0.20f, 1}, {0.55f, 0.85f, 0.65f, 1},
                                        {0.55f, 0.65f, 0.95f, 1}, {1.0f, 0.75f, 0.30f, 1}};
    return colors[k % 5];
}

// A waffle cone with its four scoops, as the stack will look.
void BetterShapePicture(eng::World& w, eng::GameObject parent, int k) {
    eng::GameObject shape = HiddenWidget(w, parent, "Shape" + std::to_string(k), {0, 0}, {220, 320});
    Fill(Widget(w, shape, "Cone", {0, -90}, {110, 150}), {0.85f, 0.62f, 0.35f, 1});
    // The scoops step up by 52 but are 60 high, so neighbours overlap by 8. The lowest, from y -35
    // to 25, covers the cone's top edge at -15.
    for (int s = 0; s < 4; ++s)
        Fill(Widget(w, shape, "Scoop" + std::to_string(s), {0, -5.0f + 52.0f * static_cast<float>(s)}, {130, 60}),
             ShapeColor(k + s));
}

}  // namespace

Panel<PopupPanel> BuildPopupPanel(eng::World& w, eng::GameObject parent, int shapes) {
    Panel<PopupPanel> p;
    p.root = PanelRoot(w, parent, "PopupPanel");
    auto* popup = p.root.AddComponent<PopupPanel>();
    p.panel = popup;
    Backdrop(w, p.root);
    Label(Widget(w, p.root, "Title", {0, 340}, {500, 80}), "BETTER SHAPE!", 52, kGold);
    eng::GameObject holder = Widget(w, p.root, "Shapes", {0, 60}, {240, 340});
    for (int k = 0; k < shapes; ++k) BetterShapePicture(w, holder, k);
    // Read after the loop, once the holder has its shapes, so entry k is the picture for shape k.
    // The pictures are still hidden at this point.
    popup->donuts = holder.Children();
    OnPress(AdButtonWidget(w, p.root, "ClaimButton", {0, -220}, {360, 110}, "GET IT", 44), popup, "Claim");
    eng::Button* skip = NoThanks(w, p.root, "SkipButton", -340);
    OnPress(skip, p.root, [] { MetaCalls::HidePopupPanel(); });
    // Starts hidden because the intro clip raises ShowSkipBtn only after kSkipDelay; until then
    // the claim button is the one choice on the panel.
    skip->gameObject().SetActive(false);
    popup->skipBtn = skip->gameObject();
    p.root.AddComponent<eng::Animator>()->controller = PopupIntro();
    return p;
}

Panel<ReactionPopup> BuildReactionPanel(eng::World& w, eng::GameObject parent) {
    Panel<ReactionPopup> p;
    p.root = PanelRoot(w, parent, "ReactPanel");
    auto* react = p.root.AddComponent<ReactionPopup>();
    p.panel = react;
    // Alpha 0.6 in place of the default 0.86 lets more of what lies below show through.
    Backdrop(w, p.root, {0.12f, 0.06f, 0.16f, 0.6f});
    Label(Widget(w, p.root, "Title", {0, 340}, {500, 80}), "MAKE THEM HAPPY!", 48, kGold);
    // Groups the bar and its text under one object: the bar spans y 0 to 40 and the text -60 to
    // -10, leaving 10 units between them.
    eng::GameObject countdown = Widget(w, p.root, "Countdown", {0, 220}, {420, 110});
    react->reviveFill = CountdownBar(w, countdown, "Bar", 20);
    react->timerText = Label(Widget(w, countdown, "TimerText", {0, -35}, {300, 50}), "5 sec", 34, kWhite);
    OnPress(AdButtonWidget(w, p.root, "DanceButton", {0, -60}, {360, 110}, "DANCE", 44), react, "DanceReact");
    OnPress(AdButtonWidget(w, p.root, "HappyButton", {0, -190}, {360, 110}, "HAPPY", 44), react, "HappyReact");
    OnPress(NoThanks(w, p.root, "SkipButton", -320), react, "SkipButton");
    return p;
}

Panel<BonusLevel> BuildBonusPanel(eng::World& w, eng::GameObject parent) {
    Panel<BonusLevel> p;
    p.root = PanelRoot(w, parent, "WatchAd");
    auto* bonus = p.root.AddComponent<BonusLevel>();
    p.panel = bonus;
    Backdrop(w, p.root);
    Label(Widget(w, p.root, "Title", {0, 300}, {500, 80}), "MORE CONES!", 56, kGold);
    Label(Widget(w, p.root, "Detail", {0, 200}, {500, 60}), "+15 cones for the kids", 34, kWhite, false);
    // The 15 on this button and in the detail line is text only; the number of cones is not set in
    // this builder, so a change of amount has to reach both strings.
    eng::Button* button = AdButtonWidget(w, p.root, "BonusButton", {0, -120}, {360, 110}, "+15", 48);
    OnPress(button, bonus, "WatchAd");
    bonus->bonusButton = button;
    OnPress(NoThanks(w, p.root, "SkipButton", -250), bonus, "SkipBonusLevel");
    return p;
}

Panel<FailLevel> BuildFailPanel(eng::World& w, eng::GameObject parent) {
    Panel<FailLevel> p;
    p.root = PanelRoot(w, parent, "LevelFail");
    auto* fail = p.root.AddComponent<FailLevel>();
    p.panel = fail;
    Backdrop(w, p.root);
    // Two full-size pages share the root and its backdrop. This one starts visible and
    // GameOverPanel starts hidden, and FailLevel is given both.
    eng::GameObject revive = Widget(w, p.root, "RevivePanel", {0, 0}, kReference);
    Label(Widget(w, revive, "ReviveTitle", {0, 300}, {500, 80}), "KEEP GOING?", 56, kGold);
    fail->reviveFill = CountdownBar(w, revive, "ReviveBar", 180);
    eng::Button* reviveBtn = AdButtonWidget(w, revive, "ReviveButton", {0, -60}, {360, 110}, "REVIVE", 44);
    OnPress(reviveBtn, fail, "Revive");
    // The animator sits on the button's own object, so the label and the badge, being its
    // children, scale with the face.
    auto* pulse = reviveBtn->gameObject().AddComponent<eng::Animator>();
    pulse->controller = Pulse();
    fail->reviveBtn = reviveBtn;
    fail->reviveBtnAnimator = pulse;
    fail->revivePanel = revive;
    eng::GameObject over = HiddenWidget(w, p.root, "GameOverPanel", {0, 0}, kReference);
    Label(Widget(w, over, "GameOverTitle", {0, 200}, {500, 90}), "LEVEL FAILED", 60, kPink);
    OnPress(ButtonWidget(w, over, "RetryButton", {0, -120}, {340, 110}, kGo, "RETRY", 48), fail, "Restart");
    fail->gameOverPanel = over;
    return p;
}

Panel<DailyRewardPanel> BuildDailyRewardPanel(eng::World& w, eng::GameObject parent) {
    Panel<DailyRewardPanel> p;
    p.root = PanelRoot(w, parent, "DailyRewardPanel");
    p.panel = p.root.AddComponent<DailyRewardPanel>();
    Backdrop(w, p.root);
    Label(Widget(w, p.root, "Title", {0, 300}, {500, 80}), "DAILY REWARD", 52, kGold);
    eng::GameObject calendar = Widget(w, p.root, "Calendar", {0, 80}, {504, 90});
    // Seven boxes of 66 and six gaps of 6 take 498 of the calendar's 504 units. The group places
    // the boxes in a row, so each is created at 0, 0. A wider box or gap needs a wider calendar.
    auto* row = calendar.AddComponent<eng::LayoutGroup>();
    row->spacing = 6;
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    for (int day = 1; day <= 7; ++day) {
        eng::GameObject box = Widget(w, calendar, "Day" + std::to_string(day), {0, 0}, {66, 90});
        Fill(box, kCard);
        Label(Widget(w, box, "DayText", {0, 0}, {66, 60}), std::to_string(day), 32, kInk);
    }
    eng::Button* close = ButtonWidget(w, p.root, "CloseButton", {0, -200}, {300, 90}, kPink, "CLOSE", 40);
    OnPress(close, p.root, [] { MetaCalls::HideDailyRewardPanel(); });
    return p;
}

}  // namespace content::panels
