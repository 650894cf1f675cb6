/*
 * Builds the store screen and hands its parts to the Store component. BuildStorePanel puts Store
 * on the root first, because the helpers write the objects they make into its fields and tie
 * button presses to its methods by name. Cards and hand models are made in item order, so an item
 * number serves as both the argument of a press and the place of a child. The close buttons bypass
 * Store and call MetaCalls::HideStore.
 */
#include "content/panels/StorePanel.h"

#include <memory>
#include <string>

#include "content/panels/HandArt.h"
#include "content/panels/PanelKit.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaCalls.h"
#include "game/meta/Store.h"

namespace content::panels {
namespace {

// The tutorial's finger waits over the buy button, then points at the close button once
// "HandOut" is set.
eng::AnimatorControllerRef TutorialHandController() {
    // Built on the first call and shared by later ones, so an edit to the returned controller
    // would reach each Animator that uses it.
    static const eng::AnimatorControllerRef c = [] {
        auto tapBuy = std::make_shared<eng::AnimationClip>();
        tapBuy->name = "TapBuy";
        tapBuy->length = 0.8f;
        tapBuy->loop = true;
        tapBuy->AddCurve("", eng::AnimatedProperty::AnchoredX, {{0, -120}});
        // The finger rises 20 units and is back at its starting height at 0.8 s, the clip's
        // length, so the loop has no jump. The single x key keeps it in its column.
        tapBuy->AddCurve("", eng::AnimatedProperty::AnchoredY, {{0, -400}, {0.4f, -380}, {0.8f, -400}}, true);
        auto tapClose = std::make_shared<eng::AnimationClip>();
        tapClose->name = "TapClose";
        tapClose->length = 0.8f;
        tapClose->loop = true;
        tapClose->AddCurve("", eng::AnimatedProperty::AnchoredX, {{0, 220}});
        tapClose->AddCurve("", eng::AnimatedProperty::AnchoredY, {{0, 360}, {0.4f, 380}, {0.8f, 360}}, true);
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddParameter("HandOut", eng::AnimatorParamType::Bool);
        ctrl->AddState("TapBuy", tapBuy);
        ctrl->AddState("TapClose", tapClose);
        ctrl->AddTransition("TapBuy", "TapClose").When("HandOut");
        // The way back needs its own transition: clearing "HandOut" returns the finger to the buy
        // button, so the tutorial can run again on the same Animator.
        ctrl->AddTransition("TapClose", "TapBuy").When("HandOut", eng::AnimatorCondition::Mode::IfNot);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

void BuildTabs(eng::World& w, eng::GameObject root, Store& store) {
    eng::GameObject tabs = Widget(w, root, "Tabs", {0, 340}, {480, 60});
    // The three arrays run in parallel: entry i gives one tab's object name, label and Store
    // method. The methods are plain strings, so a rename in Store must be repeated here.
    const char* names[] = {"HandTab", "ShapeTab", "BoxesTab"};
    const char* labels[] = {"HANDS", "SHAPES", "BOXES"};
    const char* methods[] = {"ShowHandPanel", "ShowShapePanel", "ShowBoxesPanel"};
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at x = -160, 0 and 160; being 150 wide, they leave 10 units between
        // neighbours.
        eng::Button* tab = ButtonWidget(w, tabs, names[i], {-160.0f + 160.0f * static_cast<float>(i), 0}, {150, 56},
                                        i == 0 ? kPink : kTrack, labels[i], 26);
        OnPress(tab, &store, methods[i]);
    }
}

void BuildCards(eng::World& w, eng::GameObject root, Store& store) {
    store.ui_HandButton = Widget(w, root, "HandButton", {0, -100}, {480, 320});
    store.handItems = Widget(w, store.ui_HandButton, "HandItems", {0, 0}, {480, 320});
    for (int i = 0; i < kStoreItems; ++i) {
        const float x = -160.0f + 160.0f * static_cast<float>(i % 3);
        // Two rows of three: card 4 gets x = -160 + 160 * 1 = 0 and y = -80. The second row takes
        // whatever is left, so a seventh card (i = 6) would land on card 3.
        const float y = i < 3 ? 80.0f : -80.0f;
        eng::GameObject card = Widget(w, store.handItems, "Card" + std::to_string(i), {x, y}, {144, 144});
        Fill(card, kMuted, true);
        card.AddComponent<eng::Button>()->onClick.AddCall(&store, "SelectHand", i);
        // "Selected", "Picture" and "Lock" must be made in this order, since they are known as
        // children 0, 1 and 2 of the card.
        Fill(HiddenWidget(w, card, "Selected", {0, -62}, {144, 20}), kGo);
        auto* picture = Fill(Widget(w, card, "Picture", {0, 6}, {90, 120}), kWhite);
        picture->SetSprite(HandSprite(i));
        picture->preserveAspect = true;
        eng::GameObject lock = Widget(w, card, "Lock", {0, 0}, {144, 144});
        Fill(lock, {0.24f, 0.13f, 0.30f, 0.7f});
        Label(Widget(w, lock, "LockText", {0, 0}, {144, 60}), "?", 64, kWhite);
    }
}

void BuildBuyButtons(eng::World& w, eng::GameObject root, Store& store) {
    eng::Button* cash = ButtonWidget(w, root, "CashButton", {-125, -340}, {230, 100}, kGo, "", 40);
    // The button's own label, made with empty text, becomes the price text. It stays child 0 and
    // only its name changes.
    cash->gameObject().Child(0).SetName("Price");
    cash->onClick.AddCall(&store, "UnlockWithCash", 0);
    store.CashButton = cash->gameObject();
    // FreeButton is a plain holder with the real Button as its child 0, whereas CashButton is the
    // Button's own object. Code that looks for the Button must go one level down here.
    eng::GameObject free = Widget(w, root, "FreeButton", {125, -340}, {230, 100});
    eng::Button* ad = AdButtonWidget(w, free, "FreeAdButton", {0, 0}, {230, 100}, "FREE", 40);
    OnPress(ad, &store, "WatchVideo", 0);
    store.FreeButton = free;
}

void BuildUseNowPanel(eng::World& w, eng::GameObject root, Store& store) {
    eng::GameObject panel = HiddenWidget(w, root, "UseNowPanel", {0, 0}, kReference);
    Fill(panel, kDim, true);
    store.ui_useNowPanel = panel;
    Label(Widget(w, panel, "UseNowTitle", {0, 330}, {500, 80}), "NEW HAND!", 56, kGold);
    store.ui_useNowImage = Fill(Widget(w, panel, "UseNowImage", {0, 60}, {220, 330}), {1, 1, 1, 0.35f});
    store.ui_useHand3D = Widget(w, panel, "UseHand3D", {0, 60}, {220, 330});
    // One model per item, added in item order and with nothing else in the holder, so child i is
    // item i.
    for (int i = 0; i < kStoreItems; ++i) BuildHandModel(w, store.ui_useHand3D, i, 300);
    OnPress(ButtonWidget(w, panel, "UseButton", {0, -220}, {320, 100}, kGo, "USE NOW", 40), &store, "UseDonut");
    // A fill with zero alpha leaves just the word "Later" visible.
    OnPress(ButtonWidget(w, panel, "SkipUseButton", {0, -340}, {300, 70}, {0, 0, 0, 0}, "Later", 30), &store,
            "SkipUse");
}

// The tutorial has its own buy and close buttons, with the same positions and sizes as
// "CashButton" and "CloseButton", above a shade of full reference size. Moving a real button means
// moving its copy here and the finger's keys in TutorialHandController.
void BuildTutorial(eng::World& w, eng::GameObject root, Store& store) {
    eng::GameObject panel = HiddenWidget(w, root, "TutorialPanel", {0, 0}, kReference);
    store.ui_tutorialPanel = panel;
    Fill(Widget(w, panel, "Shade", {0, 0}, kReference), {0, 0, 0, 0.45f}, true);
    eng::Button* buy = ButtonWidget(w, panel, "TutorialCashButton", {-125, -340}, {230, 100}, kGo, "BUY", 40);
    buy->onClick.AddCall(&store, "UnlockWithCash", 0);
    store.TutorialCashButton = buy;
    eng::Button* close = ButtonWidget(w, panel, "TutorialCloseButton", {220, 420}, {70, 70}, kPink, "X", 36);
    OnPress(close, panel, [] { MetaCalls::HideStore(); });
    store.TutorialCloseButton = close;
    // Starts exactly on the first keys of "TapBuy", so the finger doesn't jump when the Animator
    // takes over.
    eng::GameObject finger = Widget(w, panel, "TutorialHand", {-120, -400}, {56, 56});
    Fill(finger, kWhite);
    Fill(Widget(w, finger, "Tip", {0, 0}, {26, 26}), kPink);
    auto* animator = finger.AddComponent<eng::Animator>();
    animator->controller = TutorialHandController();
    store.HandAnimator = animator;
}

}  // namespace

StorePanel BuildStorePanel(eng::World& w, eng::GameObject parent) {
    StorePanel p;
    p.root = PanelRoot(w, parent, "Store");
    auto* store = p.root.AddComponent<Store>();
    p.store = store;
    Backdrop(w, p.root, {0.98f, 0.93f, 0.97f, 1});
    Label(Widget(w, p.root, "Title", {0, 420}, {400, 80}), "STORE", 56, kInk);
    eng::Button* close = ButtonWidget(w, p.root, "CloseButton", {220, 420}, {70, 70}, kPink, "X", 36);
    OnPress(close, p.root, [] { MetaCalls::HideStore(); });
    BuildTabs(w, p.root, *store);
    eng::GameObject preview = Widget(w, p.root, "Preview", {0, 180}, {200, 240});
    store->ui_showImage = Widget(w, preview, "ShowImage", {0, 0}, {160, 240});
    Fill(store->ui_showImage, {1, 1, 1, 0.35f});
    store->ui_ShowHand3D = Widget(w, preview, "ShowHand3D", {0, 0}, {160, 240});
    // The same models as in the use-now panel, but separate objects, so the preview and that panel
    // can each show a different hand.
    for (int i = 0; i < kStoreItems; ++i) BuildHandModel(w, store->ui_ShowHand3D, i, 220);
    BuildCards(w, p.root, *store);
    BuildBuyButtons(w, p.root, *store);
    BuildUseNowPanel(w, p.root, *store);
    BuildTutorial(w, p.root, *store);
    return p;
}

}  // namespace content::panels
