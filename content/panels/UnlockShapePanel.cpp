/*
 * Builds the screen that uncovers a new hand step by step, with the claim panel that follows it.
 * BuildUnlockShapePanel adds UnlockShape to the root, gives it the sprites and the Store, then
 * fills its fields as the picture, buttons and claim panel are made. Presses reach UnlockShape by
 * method name. Hands are numbered from 1 here, while lists and children count from 0.
 */
#include "content/panels/UnlockShapePanel.h"

#include <memory>

#include "content/panels/HandArt.h"
#include "content/panels/PanelKit.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/Store.h"
#include "game/meta/UnlockShape.h"

namespace content::panels {
namespace {

// Hands 1 to 5; both loops start at 1, so hand 0 gets neither an unlock sprite nor a claim model.
constexpr int kHands = 5;

// The claimed hand bobs gently while it waits.
eng::AnimatorControllerRef IdleBob() {
    static const eng::AnimatorControllerRef c = [] {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "HandIdle";
        clip->length = 1.6f;
        clip->loop = true;
        // Both axes carry the same keys, so the hand keeps its proportions. The last key repeats
        // the first, which makes the loop seamless.
        clip->AddCurve("", eng::AnimatedProperty::ScaleX, {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}}, true);
        clip->AddCurve("", eng::AnimatedProperty::ScaleY, {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}}, true);
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Idle", clip);
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

void BuildPicture(eng::World& w, eng::GameObject root, UnlockShape& u) {
    eng::GameObject picture = Widget(w, root, "Picture", {0, 90}, {440, 660});
    // Everything inside is laid out in unscaled units and shrunk together: 440 x 660 shows as 308
    // x 462. Positions for the lines must therefore use the 660 scale; 50 per cent spans 330
    // units, not 231.
    picture.SetLocalScale({0.7f, 0.7f, 1});
    u.shapeImage = Fill(Widget(w, picture, "ShapeImage", {0, 0}, {440, 660}), kWhite);
    // Made after "ShapeImage" and with the same size, so the cover matches the outline point for
    // point as its fill changes.
    eng::Image* cover = Fill(Widget(w, picture, "RenderImage", {0, 0}, {440, 660}), kWhite);
    cover->fillMethod = eng::Image::FillMethod::Vertical;
    cover->fillOrigin = 1;  // the locked part is the top
    u.renderImage = cover;
    u.startLine = HiddenWidget(w, picture, "StartLine", {0, 0}, {480, 8}).GetComponent<eng::RectTransform>();
    Fill(u.startLine.gameObject(), kGold);
    u.endLine = HiddenWidget(w, picture, "EndLine", {0, 0}, {480, 8}).GetComponent<eng::RectTransform>();
    Fill(u.endLine.gameObject(), kGold);
    u.shapePercentText = Label(Widget(w, picture, "PercentText", {0, 0}, {400, 110}), "0%", 96, kWhite);
}

void BuildClaimPanel(eng::World& w, eng::GameObject root, UnlockShape& u) {
    eng::GameObject claim = HiddenWidget(w, root, "ClaimPanel", {0, 0}, kReference);
    Fill(claim, kDim, true);
    u.ui_ClaimPanel = claim;
    Label(Widget(w, claim, "ClaimTitle", {0, 360}, {500, 80}), "NEW HAND!", 56, kGold);
    u.claimImage = Fill(Widget(w, claim, "ClaimImage", {0, 80}, {240, 360}), kWhite);
    u.claimImage->preserveAspect = true;
    eng::GameObject hands = Widget(w, claim, "Hand3D", {0, 80}, {240, 360});
    hands.AddComponent<eng::Animator>()->controller = IdleBob();
    // Hand 1 becomes child 0 and hand 5 child 4, so the child index is the hand number less one.
    for (int hand = 1; hand <= kHands; ++hand) BuildHandModel(w, hands, hand, 300);
    u.Hand3D = hands;
    // Both fields name one object: hiding or moving it through either affects the other.
    u.Image3D = hands;
    eng::Button* claimButton = AdButtonWidget(w, claim, "ClaimButton", {0, -210}, {360, 110}, "CLAIM", 44);
    OnPress(claimButton, &u, "ClaimReward");
    u.claimButton = claimButton;
    eng::Button* skip = ButtonWidget(w, claim, "ClaimSkip", {0, -340}, {300, 70}, {0, 0, 0, 0}, "No, thanks", 30);
    OnPress(skip, &u, "NextLevel", false);
}

}  // namespace

UnlockShapePanel BuildUnlockShapePanel(eng::World& w, eng::GameObject parent, Store* store) {
    UnlockShapePanel p;
    p.root = PanelRoot(w, parent, "UnlockShape");
    auto* u = p.root.AddComponent<UnlockShape>();
    p.panel = u;
    // The Store belongs to the store panel; only the pointer is kept here, so it must outlive its
    // use by this panel.
    u->tempStore = store;
    for (int hand = 1; hand <= kHands; ++hand) {
        // Both lists grow in step, so index 0 holds hand 1 in each.
        u->shapesHand.push_back(HandLockedSprite(hand));
        u->shapesHandBorder.push_back(HandBorderSprite(hand));
    }
    Backdrop(w, p.root);
    Label(Widget(w, p.root, "Title", {0, 400}, {500, 80}), "UNLOCKING A HAND", 44, kWhite);
    BuildPicture(w, p.root, *u);

    eng::Button* bonus = AdButtonWidget(w, p.root, "UnlockButton", {0, -215}, {380, 110}, "BONUS", 40);
    // Must follow AdButtonWidget, which makes the label and the ad icon as children 0 and 1. This
    // text thus becomes child 2, the index read just below.
    Label(Widget(w, bonus->gameObject(), "ButtonPercent", {-30, -70}, {300, 40}), "", 28, kWhite);
    OnPress(bonus, u, "WatchVideo");
    u->unlockButton = bonus->gameObject();
    u->buttonPercenttext = bonus->gameObject().Child(2).GetComponent<eng::Text>();
    eng::Button* skip = ButtonWidget(w, p.root, "SkipButton", {0, -355}, {300, 70}, {0, 0, 0, 0}, "No, thanks", 30);
    OnPress(skip, u, "NextLevel", false);
    u->skipButton = skip->gameObject();
    BuildClaimPanel(w, p.root, *u);
    return p;
}

}  // namespace content::panels
