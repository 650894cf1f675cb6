/*
 * Builds the stackable parts, from the plain cone to the packed one, out of a single recipe.
 * BuildPart lays out the whole tree and hands its pieces to the SnakeBody fields; scoops, toppings
 * and the popsicle are built up front but hidden, so a part changes its look by showing and hiding
 * children. Child order matters: the starting part reaches its first scoop place by index, and the
 * box has to land on a fixed index. The other builders only fill in a recipe, except the starting
 * part, which also adds decorations afterwards.
 */
#include "content/prefabs/PartPrefab.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/ParticleSystem.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"
#include "game/runner/SnakeBody.h"

namespace content {
namespace {

constexpr float kScoopBase = 1.25f;  // height of the first scoop above the part's origin
// Scoop i sits at 1.25 + 0.45 * i, so the first three are at 1.25, 1.70 and 2.15. The empty places
// and the scoop meshes share this formula and stay lined up.
constexpr float kScoopStep = 0.45f;

eng::GameObject MeshChild(eng::World& w, eng::GameObject parent, std::string name, eng::MeshRef mesh,
                          eng::MaterialRef mat, eng::Vec3 at, bool hidden) {
    eng::GameObject o = hidden ? HiddenChild(w, parent, std::move(name), at) : Child(w, parent, std::move(name), at);
    AddMesh(o, std::move(mesh), std::move(mat));
    return o;
}

// Has to run before the other body builders, so that ScoopPlace0 is the body's child 0, where
// BuildStartingPart looks for it.
void BuildScoopPlaces(eng::World& w, eng::GameObject body) {
    for (int i = 0; i < 3; ++i)
        Child(w, body, "ScoopPlace" + std::to_string(i), {0, kScoopBase + kScoopStep * i, 0});
}

// Whatever is returned ends up in m_Cone, so that field holds the donut when the recipe asks for
// one.
eng::GameObject BuildShell(eng::World& w, eng::GameObject body, PartRecipe::Shape shape) {
    const Surfaces& s = Surface();
    if (shape == PartRecipe::Shape::Cone) {
        eng::GameObject cone = MeshChild(w, body, "ConeBody", ConeMesh(0.4f, 1.2f), s.cone, {0, 0.6f, 0}, false);
        cone.SetLocalRotation(eng::Quat::Euler(180, 0, 0));  // the point goes down
        return cone;
    }
    eng::GameObject donut = MeshChild(w, body, "DonutBody", TorusMesh(0.45f, 0.22f), s.donut, {0, 0.3f, 0}, false);
    // A child of the donut, so it is shown and hidden with it. Its thicker tube sits 0.05 higher:
    // it stands 0.07 above the dough on top, yet ends 0.03 short of it underneath.
    MeshChild(w, donut, "Glaze", TorusMesh(0.45f, 0.24f), s.donutGlaze, {0, 0.05f, 0}, false);
    return donut;
}

eng::GameObject BuildScoops(eng::World& w, eng::GameObject body) {
    eng::GameObject scoops = Child(w, body, "Scoops");
    const eng::MaterialRef vanilla = DonutMaterials()[Vanilla];
    for (int i = 0; i < kScoopSlots; ++i) {
        eng::GameObject slot = MeshChild(w, scoops, "Scoop" + std::to_string(i), SphereMesh(0.38f), vanilla,
                                         {0, kScoopBase + kScoopStep * i, 0}, true);
        // Higher scoops shrink by 8% of full size a step: 1, 0.92, 0.84. The scale stays above
        // zero only up to i = 12.
        slot.SetLocalScale(eng::Vec3::All(1.0f - 0.08f * static_cast<float>(i)));
    }
    return scoops;
}

void BuildToppings(eng::World& w, eng::GameObject body, SnakeBody& part) {
    const Surfaces& s = Surface();
    // The holder itself is visible and sits at the first scoop's height, so the positions below
    // are relative to it: the cream's 0.35 is 1.6 above the part's origin.
    part.toppings = Child(w, body, "Toppings", {0, kScoopBase, 0});
    eng::GameObject t = part.toppings;
    part.m_cream = MeshChild(w, t, "Cream", ConeMesh(0.3f, 0.5f), s.cream, {0, 0.35f, 0}, true);
    part.m_chocoCream = MeshChild(w, t, "ChocoCream", ConeMesh(0.28f, 0.45f), s.chocoCream, {0, 0.4f, 0}, true);
    part.m_sprinkles = MeshChild(w, t, "Sprinkles", SphereMesh(0.4f), s.sprinkles, {0, 0.1f, 0}, true);
    part.m_roll = MeshChild(w, t, "Roll", CylinderMesh(0.06f, 0.7f), s.roll, {0.15f, 0.45f, 0}, true);
    part.m_biskut = MeshChild(w, t, "Biskut", BoxMesh({0.35f, 0.5f, 0.08f}), s.biskut, {-0.15f, 0.45f, 0}, true);
    part.m_cherry = MeshChild(w, t, "Cherry", SphereMesh(0.14f), s.cherry, {0, 0, 0.5f}, true);
}

void BuildPopsicle(eng::World& w, eng::GameObject body, SnakeBody& part) {
    const Surfaces& s = Surface();
    // Here the holder is hidden while the stick and layers inside it are not: showing the holder
    // reveals a bare popsicle, and the four coatings still have to be shown one by one.
    part.m_Popsicle = HiddenChild(w, body, "Popsicle");
    eng::GameObject pop = part.m_Popsicle;
    part.m_popStick = Child(w, pop, "PopStick");
    // Popsicle layers use their own run of the material list, kPopsicleLayerOffset after the scoop
    // flavours.
    const eng::MaterialRef bare = DonutMaterials()[Vanilla + kPopsicleLayerOffset];
    // The spacing equals the layer height, so the layers touch. Five of them would span 0.74 to
    // 2.34, which the ChocoBar, from 0.72 to 2.36, encloses with 0.02 to spare.
    for (int i = 0; i < kPopsicleLayers; ++i)
        MeshChild(w, part.m_popStick, "Layer" + std::to_string(i), BoxMesh({0.7f, 0.32f, 0.3f}), bare,
                  {0, 0.9f + 0.32f * static_cast<float>(i), 0}, false);
    MeshChild(w, pop, "Stick", CylinderMesh(0.06f, 0.8f), s.stick, {0, 0.4f, 0}, false);
    part.m_chocoBar = MeshChild(w, pop, "ChocoBar", BoxMesh({0.74f, 1.64f, 0.34f}), s.chocoCream, {0, 1.54f, 0}, true);
    part.m_sprinklesBar = MeshChild(w, pop, "SprinklesBar", BoxMesh({0.76f, 0.3f, 0.36f}), s.sprinkles, {0, 2.3f, 0}, true);
    part.m_biskutBar = MeshChild(w, pop, "BiskutBar", BoxMesh({0.3f, 0.4f, 0.08f}), s.biskut, {0, 2.5f, 0.2f}, true);
    part.m_rollBar = MeshChild(w, pop, "RollBar", CylinderMesh(0.05f, 0.6f), s.roll, {0.2f, 2.5f, 0}, true);
}

void BuildBox(eng::World& w, eng::GameObject root) {
    // Body and the two particle bursts take children 0 to 2, so empty spacers fill the gap up to
    // kBoxChild. Adding or removing a root child in BuildPart before this call means changing the
    // 3 as well.
    for (int i = 3; i < kBoxChild; ++i) Child(w, root, "Spacer" + std::to_string(i));
    eng::GameObject box = MeshChild(w, root, "Box", BoxMesh({1.1f, 1.8f, 1.1f}), Surface().box, {0, 0.9f, 0}, false);
    box.AddComponent<eng::Animator>()->controller = BoxController();
}

}  // namespace

eng::GameObject BuildPart(eng::World& world, const PartRecipe& recipe, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, recipe.name);
    root.SetTag(recipe.tag);
    AddKinematicBody(root);
    AddTriggerBox(root, {1.0f, 1.6f, 1.0f}, {0, 0.8f, 0});
    root.AddComponent<eng::Animator>()->controller = PartWobbleController();
    auto* part = root.AddComponent<SnakeBody>();
    part->m_price = recipe.price;
    part->is_packed = recipe.packed;

    // Must be the root's first child, since BuildStartingPart fetches it as Child(0).
    eng::GameObject body = Child(world, root, "Body");
    BuildScoopPlaces(world, body);
    part->m_Cone = BuildShell(world, body, recipe.shape);
    part->m_scoops = BuildScoops(world, body);
    BuildToppings(world, body, *part);
    BuildPopsicle(world, body, *part);
    part->freezeParticle = AddBurst(world, root, "FreezeParticle", {0.8f, 0.95f, 1.0f});
    part->juiceParticle = AddBurst(world, root, "JuiceParticle", eng::Color::White());
    // Comes after both bursts, because BuildBox counts on three children being there already.
    if (recipe.packed) BuildBox(world, root);
    Finish(root);
    return root;
}

eng::GameObject BuildConePart(eng::World& world, eng::GameObject parent) { return BuildPart(world, {}, parent); }

eng::GameObject BuildDonutPart(eng::World& world, eng::GameObject parent) {
    PartRecipe recipe;
    recipe.name = "Dounut_Glazed";
    recipe.shape = PartRecipe::Shape::Donut;
    return BuildPart(world, recipe, parent);
}

eng::GameObject BuildPackedConePart(eng::World& world, eng::GameObject parent) {
    PartRecipe recipe;
    recipe.name = "Cone_Packed";
    recipe.packed = true;
    return BuildPart(world, recipe, parent);
}

eng::GameObject BuildStartingPart(eng::World& world, eng::GameObject parent) {
    PartRecipe recipe;
    recipe.name = "Dounut_Cone";
    eng::GameObject root = BuildPart(world, recipe, parent);
    // Built after the part is finished: these are plain hidden decorations, nothing wakes.
    eng::GameObject place = root.Child(0).Child(0);
    const Surfaces& s = Surface();
    // The modulo keeps the material index within the flavours, repeating them should there be
    // fewer than five.
    for (int j = 0; j < 5; ++j)
        MeshChild(world, place, "ExtraScoop" + std::to_string(j), SphereMesh(0.3f), DonutMaterials()[j % kFlavourCount],
                  {0, 0.35f * static_cast<float>(j), 0}, true);
    // Visible but empty to look at, since its children start hidden. They begin at 1.8, above the
    // top extra scoop's centre at 1.4.
    eng::GameObject extras = Child(world, place, "ExtraToppings");
    const eng::MaterialRef looks[5] = {s.cream, s.chocoCream, s.sprinkles, s.biskut, s.cherry};
    for (int j = 0; j < 5; ++j)
        MeshChild(world, extras, "ExtraTopping" + std::to_string(j), SphereMesh(0.12f), looks[j],
                  {0, 1.8f + 0.1f * static_cast<float>(j), 0}, true);
    return root;
}

// The index only makes the name distinct; the geometry is the same for all values. The "Untagged"
// tag replaces the recipe's own, so tag checks do not take it for a normal part.
eng::GameObject BuildBetterPart(eng::World& world, int shapeIndex, eng::GameObject parent) {
    PartRecipe recipe;
    recipe.name = "Cone_Better" + std::to_string(shapeIndex);
    recipe.tag = "Untagged";
    return BuildPart(world, recipe, parent);
}

}  // namespace content
