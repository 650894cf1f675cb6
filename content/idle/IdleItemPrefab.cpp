/*
 * Builds one unlockable decoration live in the world: an item with a trigger box, the decoration
 * itself, a flat placeholder at the same spot and a pad that shows the price. BuildIdleItem drives
 * the rest: it creates the item inactive, fills in the ItemIdle fields as the parts are made and
 * activates it last. The price must be stored in the component before the pad is built, because
 * BuildPad prints it from there. All pads share one animator controller.
 */
#include "content/idle/IdleItemPrefab.h"

#include <memory>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "engine/components/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AnimatorController.h"
#include "engine/components/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/idle/ItemIdle.h"

namespace content {
namespace {

constexpr eng::Vec3 kPadSize{3, 2, 3};
// The decoration stands behind its pad, away from the path in front of it.
constexpr eng::Vec3 kDecorationOffset{0, 0, 3};
// Shrinks text laid out in larger units to world size: the 50 by 20 label becomes 2.5 by 1, which
// fits on the 3 by 3 pad.
constexpr float kTextScale = 0.05f;

// "Pressed" swells the pad a little while the player stands on it.
eng::AnimatorControllerRef PadController() {
    // Made on the first call and kept in the static, so later calls hand out the same controller.
    // Changing it through one pad would change it for the others too.
    static const eng::AnimatorControllerRef c = [] {
        auto up = std::make_shared<eng::AnimationClip>();
        up->name = "PadPressed";
        up->length = 0.2f;
        // The pad is turned flat, so its local X and Y both run along the ground. At the full 1.15
        // the 3 unit pad measures 3.45 each way, reached after 0.2 seconds.
        for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY})
            up->AddCurve("", p, {{0, 1}, {0.2f, 1.15f}});
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddParameter("Pressed", eng::AnimatorParamType::Bool);
        ctrl->AddState("Idle");
        ctrl->AddState("Pressed", up);
        ctrl->AddTransition("Idle", "Pressed").When("Pressed");
        ctrl->AddTransition("Pressed", "Idle").When("Pressed", eng::AnimatorCondition::Mode::IfNot);
        return ctrl;
    }();
    return c;
}

eng::MaterialRef Tint(const char* name, eng::Color c) { return eng::Material::Make(name, c); }

// The decoration's look: a few primitives by index, so the area has some variety.
void DressDecoration(eng::World& world, eng::GameObject deco, int index) {
    static const eng::Color kColours[] = {{0.55f, 0.35f, 0.2f}, {0.3f, 0.7f, 0.35f}, {0.5f, 0.75f, 0.95f},
                                          {0.95f, 0.6f, 0.75f}, {0.95f, 0.85f, 0.3f}, {0.7f, 0.55f, 0.9f},
                                          {0.9f, 0.45f, 0.3f},  {0.6f, 0.6f, 0.65f}};
    // Colour repeats every 8 and shape every 4, so the first eight items all differ: index 1 and
    // index 5 are both cones, but in different colours. The index must not be negative, since the
    // remainder is used directly to pick from the array.
    eng::MaterialRef mat = Tint("IdleDecoration", kColours[index % 8]);
    switch (index % 4) {
        // Each shape is lifted by half its height so that it stands on the ground instead of
        // sinking into it: the cone is 3 high and sits at 1.5.
        case 0: AddMesh(Child(world, deco, "Shape", {0, 0.5f, 0}), BoxMesh({3, 1, 1}), mat); break;
        case 1: AddMesh(Child(world, deco, "Shape", {0, 1.5f, 0}), ConeMesh(1.2f, 3), mat); break;
        case 2: AddMesh(Child(world, deco, "Shape", {0, 0.5f, 0}), CylinderMesh(1.3f, 1), mat); break;
        default: AddMesh(Child(world, deco, "Shape", {0, 1, 0}), SphereMesh(1), mat); break;
    }
}

eng::GameObject PadLabel(eng::World& world, eng::GameObject pad, const char* name, const std::string& text) {
    // Twice the fill's offset, on the same side of the pad, so that the text and the fill do not
    // lie in one plane.
    eng::GameObject label = Child(world, pad, name, {0, 0, -0.01f});
    label.SetLocalScale({kTextScale, kTextScale, kTextScale});
    label.AddComponent<eng::RectTransform>()->SetSizeDelta({50, 20});
    auto* t = label.AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = 12;
    t->bold = true;
    t->color = ui::kInk;
    return label;
}

// The pad: a world-space canvas lying flat on the ground, its fill growing as it is paid.
eng::GameObject BuildPad(eng::World& world, eng::GameObject item, ItemIdle& idle) {
    // Lifted slightly so the flat pad does not share a plane with the ground.
    eng::GameObject pad = Child(world, item, "UnlockButton", {0, 0.02f, 0});
    pad.SetLocalRotation(eng::Quat::Euler(90, 0, 0));
    auto* canvas = pad.AddComponent<eng::Canvas>();
    canvas->renderMode = eng::Canvas::RenderMode::WorldSpace;
    // The canvas is rotated onto the ground, so the pad's depth (z) becomes the height of the
    // rectangle.
    pad.AddComponent<eng::RectTransform>()->SetSizeDelta({kPadSize.x, kPadSize.z});
    pad.AddComponent<eng::Image>()->color = ui::kShade;
    eng::GameObject fill = Child(world, pad, "Fill", {0, 0, -0.005f});
    fill.AddComponent<eng::RectTransform>()->SetSizeDelta({kPadSize.x, kPadSize.z});
    auto* image = fill.AddComponent<eng::Image>();
    image->color = ui::kGold;
    image->fillMethod = eng::Image::FillMethod::Vertical;
    // Nothing is paid yet, so the gold starts empty.
    image->SetFillAmount(0);
    idle.imageToFill = image;
    idle.priceText = PadLabel(world, pad, "Price", std::to_string(idle.itemPrice)).GetComponent<eng::Text>();
    // Made for cash and ad items alike; withAd plays no part here.
    eng::GameObject badge = PadLabel(world, pad, "AdBadge", "AD");
    badge.AddComponent<eng::Image>()->color = ui::kBar;
    idle.adBtn = badge;
    pad.AddComponent<eng::Animator>()->controller = PadController();
    return pad;
}

}  // namespace

ItemIdle* BuildIdleItem(eng::World& world, eng::GameObject parent, const IdleItemDesign& design, int index) {
    eng::GameObject item = world.CreateObject("Item_" + design.name, parent);
    item.SetActive(false);  // wakes once its references are set
    item.SetLocalPosition(design.padPosition);
    // The box is 2 high and centred at 1, so it reaches from the item's own level up to 2 above
    // it.
    AddTriggerBox(item, kPadSize, {0, 1, 0});
    auto* idle = item.AddComponent<ItemIdle>();
    idle->withAd = design.withAd;
    // Both prices start equal: nothing has been paid off yet.
    idle->itemPrice = idle->totalPrice = design.price;
    eng::GameObject deco = Child(world, item, design.name, kDecorationOffset);
    DressDecoration(world, deco, index);
    idle->objToUnlock = deco;
    // A slab 0.1 thick, raised by half of that to rest on the ground where the decoration stands.
    eng::GameObject before = Child(world, item, "Before", kDecorationOffset + eng::Vec3{0, 0.05f, 0});
    AddMesh(before, BoxMesh({2.5f, 0.1f, 2.5f}), Tint("IdlePlaceholder", {0.8f, 0.8f, 0.8f, 0.6f}));
    idle->objBefore = before;
    idle->unlockButton = BuildPad(world, item, *idle);
    item.SetActive(true);
    return idle;
}

}  // namespace content
