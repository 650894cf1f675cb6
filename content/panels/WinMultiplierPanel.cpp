#include "content/panels/WinMultiplierPanel.h"

#include <memory>
#include <string>

#include "content/panels/PanelKit.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/WinMultiplier.h"
#include "game/meta/WinPointerCurved.h"

namespace content::panels {
namespace {

constexpr int kZones = 7;
constexpr int kZoneMultiplier[kZones] = {2, 3, 4, 5, 4, 3, 2};
constexpr float kRight = 450, kLeft = -460, kZoneWidth = 130;
constexpr float kHalfSweep = 1.0f;  // seconds from one end to the other

eng::Color ZoneColor(int multiplier) {
    switch (multiplier) {
        case 2: return {0, 0.5f, 1, 1};
        case 3: return {0, 1, 0, 1};
        case 4: return {1, 0.75f, 0, 1};
        default: return {1, 0, 0, 1};
    }
}

// Zone edge k (1 to 7) lies at x = 450 - 130 k; time runs in sevenths of the half sweep.
float Edge(int k) { return kRight - kZoneWidth * static_cast<float>(k); }
float LeftTime(int k) { return kHalfSweep * static_cast<float>(k) / 7.0f; }
float RightTime(int k) { return kHalfSweep + kHalfSweep * static_cast<float>(7 - k) / 7.0f; }

std::shared_ptr<eng::AnimationClip> SweepClip() {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "PointerSweep";
    clip->length = 2 * kHalfSweep;
    // Going left, edge k belongs to zone k: the pointer reaches it exactly as the event names
    // zone k, and is a unit to the right of it just before. Going right, the pointer stands on
    // the edge (still zone k) until the event, which moves it a unit into zone k - 1.
    std::vector<eng::Keyframe> keys{{0, kRight}};
    clip->AddEvent(0, "Muptiplier", kZoneMultiplier[0]);
    for (int k = 1; k <= 6; ++k) {
        keys.push_back({LeftTime(k), Edge(k) + 1});
        keys.push_back({LeftTime(k), Edge(k)});
        clip->AddEvent(LeftTime(k), "Muptiplier", kZoneMultiplier[k]);
    }
    keys.push_back({kHalfSweep, kLeft});
    clip->AddEvent(kHalfSweep, "Muptiplier", 2);  // x = -460 is past the last zone: x2
    for (int k = 6; k >= 1; --k) {
        keys.push_back({RightTime(k), Edge(k)});
        keys.push_back({RightTime(k), Edge(k) + 1});
        clip->AddEvent(RightTime(k), "Muptiplier", kZoneMultiplier[k - 1]);
    }
    keys.push_back({2 * kHalfSweep, kRight});
    // Set in order by hand: AddCurve's sort would not keep the order of keys of equal time,
    // which is what makes each step.
    eng::AnimationCurve curve{"", eng::AnimatedProperty::AnchoredX, {}, std::move(keys), false};
    clip->curves.push_back(std::move(curve));
    return clip;
}

void BuildMeter(eng::World& w, eng::GameObject root, WinMultiplier& win) {
    eng::GameObject meter = Widget(w, root, "Meter", {0, 90}, {1040, 130});
    meter.SetLocalScale({0.5f, 0.5f, 1});
    for (int k = 0; k < kZones; ++k) {
        float centre = Edge(k) - kZoneWidth * 0.5f;
        eng::GameObject zone = Widget(w, meter, "Zone" + std::to_string(k), {centre, 0}, {kZoneWidth - 6, 110});
        Fill(zone, ZoneColor(kZoneMultiplier[k]));
        Label(Widget(w, zone, "Label", {0, 0}, {kZoneWidth, 110}), "x" + std::to_string(kZoneMultiplier[k]), 56,
              kWhite);
    }
    eng::GameObject pointer = Widget(w, meter, "Pointer", {kRight, 0}, {26, 190});
    auto* image = Fill(pointer, kWhite);
    Fill(Widget(w, pointer, "Tip", {0, 105}, {56, 30}), kWhite);
    pointer.AddComponent<eng::Animator>()->controller = PointerSweepController();
    pointer.AddComponent<WinPointerCurved>()->_Pannel = &win;
    win._pointer = image;
    win._imgPos = pointer.GetComponent<eng::RectTransform>();
}

}  // namespace

eng::AnimatorControllerRef PointerSweepController() {
    static const eng::AnimatorControllerRef c = [] {
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Sweep", SweepClip());
        // A one-pass clip started again at each end, so its times never drift over passes.
        ctrl->AddTransition("Sweep", "Sweep").ExitTime(1);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

WinMultiplierPanel BuildWinMultiplierPanel(eng::World& w, eng::GameObject parent) {
    WinMultiplierPanel p;
    p.root = PanelRoot(w, parent, "WinMultiplier");
    auto* win = p.root.AddComponent<WinMultiplier>();
    p.panel = win;
    Backdrop(w, p.root);
    Label(Widget(w, p.root, "Title", {0, 330}, {500, 90}), "LEVEL COMPLETE!", 52, kGold);
    eng::GameObject current = Widget(w, p.root, "CurrentCoinsText", {0, 230}, {400, 60});
    win->currentCoinsText = Label(current, "Multiply your cash", 30, kWhite, false);
    BuildMeter(w, p.root, *win);

    eng::GameObject block = Widget(w, p.root, "RewardBlock", {0, -40}, {420, 110});
    Fill(Widget(w, block, "RewardIconStart", {-150, 0}, {64, 64}), kGold);
    win->multiplyCoinsText = Label(Widget(w, block, "MultiplyCoinsText", {40, 0}, {320, 100}), "", 72, kWhite);

    p.videoButton = AdButtonWidget(w, p.root, "ScoreMultiplierButton", {0, -190}, {380, 110}, "CLAIM", 44);
    OnPress(p.videoButton, win, "WatchVideo", true);
    eng::Button* plain = ButtonWidget(w, p.root, "NoThanksButton", {0, -320}, {300, 70}, {0, 0, 0, 0}, "No, thanks", 30);
    OnPress(plain, win, "GetCoins");
    return p;
}

}  // namespace content::panels
