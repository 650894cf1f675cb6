#include "content/prefabs/PopupPrefab.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include <memory>

#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/runner/ObjectPool.h"

namespace content {
namespace {

eng::AnimatorControllerRef MakePopupFade() {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "PopupFade";
    clip->length = 0.6f;
    clip->loop = false;
    clip->AddCurve("", eng::AnimatedProperty::Alpha, {{0, ui::kShade.a}, {0.25f, ui::kShade.a}, {0.5f, 0}});
    clip->AddCurve("Text", eng::AnimatedProperty::Alpha, {{0, 1}, {0.3f, 1}, {0.6f, 0}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Fade", clip);
    return c;
}

}  // namespace

eng::AnimatorControllerRef PopupFadeController() {
    static const eng::AnimatorControllerRef c = MakePopupFade();
    return c;
}

// Sizes are in the world-space label's units (world units: the run keeps that canvas
// unscaled). The text is shrunk to a tenth so its whole-unit font size gives a fine size, and
// the popup is tipped back to face the follow camera like the label. The run colours the text
// green or red; the dark backing keeps both readable over the pastel track.
eng::GameObject BuildPricePopup(eng::World& world, eng::GameObject parent) {
    constexpr float kTextScale = 0.1f;
    eng::GameObject root = NewRoot(world, parent, "PricePopup");
    root.SetLocalRotation(eng::Quat::Euler(30, 0, 0));
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({1.7f, 0.75f});
    eng::GameObject label = Child(world, root, "Text");
    label.SetLocalScale({kTextScale, kTextScale, kTextScale});
    label.AddComponent<eng::RectTransform>()->SetSizeDelta({17, 7.5f});
    auto* text = label.AddComponent<eng::Text>();
    text->fontSize = 7;
    text->bold = true;
    text->raycastTarget = false;
    auto* back = root.AddComponent<eng::Image>();
    back->color = ui::kShade;
    back->raycastTarget = false;
    // The run leaves a popup where it rose while the player runs on; it fades out before the
    // follow camera reaches it. Showing the popup again starts the fade over.
    root.AddComponent<eng::Animator>()->controller = PopupFadeController();
    Finish(root);
    return root;
}

eng::GameObject BuildObjectPool(eng::World& world, eng::GameObject popupTemplate, int amount,
                                eng::GameObject parent) {
    eng::GameObject root = parent ? NewRoot(world, parent, "ObjectPool") : world.CreateObject("ObjectPool");
    if (!parent) root.SetActive(false);
    auto* pool = root.AddComponent<ObjectPool>();
    pool->objectToPool = popupTemplate;
    pool->amountToPool = amount;
    Finish(root);
    return root;
}

}  // namespace content
