/*
 * Builds the scene objects of one level from its element list. Run makes the root and the floor,
 * then walks the elements in list order and hands each one, with the holder for its section, to
 * Build, which picks a prefab builder or a hook by kind. Plain prefabs are built first and then
 * moved to the element's x and z, while hooks receive the whole element and do their own placing.
 * Positions are taken as they stand, so limits such as the floor's edges must have been checked
 * beforehand.
 */
#include "content/levels/LevelBuilder.h"

#include "content/levels/LevelStyle.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishStationPrefabs.h"
#include "content/prefabs/GatePrefabs.h"
#include "content/prefabs/HazardPrefabs.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PickupPrefabs.h"
#include "content/prefabs/TruckPrefabs.h"
#include "content/prefabs/UnicornPrefab.h"
#include "content/track/TestTrack.h"
#include "engine/scene/World.h"
#include "game/runner/LevelData.h"
#include "game/runner/PickupMovement.h"
#include "game/runner/SnakeBody.h"

namespace content::levels {
namespace {

// Sets the whole local position, so the height becomes 0 and any offset the prefab builder gave
// its root is replaced. Coordinates are relative to the parent, and the handle is returned so that
// calls can be nested.
eng::GameObject Place(eng::GameObject obj, float x, float z) {
    obj.SetLocalPosition({x, 0, z});
    return obj;
}

// Moving pickups sweep 5 m either side of where the level puts them.
void CentreSweep(eng::GameObject obj, float x) {
    // posX is one end of the sweep and l its length: with l at 10 and x at 2, posX becomes -3 and
    // the sweep is centred on 2. An object without the component is left as it is.
    if (auto* move = obj.GetComponent<PickupMovement>()) move->posX = x - move->l / 2;
}

// Only switches flags on, so a topping listed twice does no harm and the order does not matter.
// There is no default case: a new Topping value needs its own line here or it has no effect.
void Dress(SnakeBody& part, const std::vector<Topping>& toppings) {
    for (Topping t : toppings) {
        switch (t) {
            case Topping::Cream: part.cream = true; break;
            case Topping::ChocoCream: part.choco_cream = true; break;
            case Topping::Biscuit: part.biskut = true; break;
            case Topping::Roll: part.roll = true; break;
            case Topping::Sprinkles: part.sprinkles = true; break;
            case Topping::Freeze: part.freeze = true; break;
            case Topping::Cherry: part.cherry = true; break;
        }
    }
}

// z is passed apart from the element because a row calls this once for each piece, with the same e
// and a different z. A moving part is the ready-made moving cone, so the element's shape, packing,
// price and toppings apply only to parts that stand still.
eng::GameObject BuildLoosePart(eng::World& world, eng::GameObject parent, const Element& e, float z) {
    if (e.moving) {
        eng::GameObject cone = Place(BuildMovingCone(world, parent), e.x, z);
        CentreSweep(cone, e.x);
        return cone;
    }
    PartRecipe recipe;
    recipe.shape = e.shape == PartShape::Donut ? PartRecipe::Shape::Donut : PartRecipe::Shape::Cone;
    // The donut test comes first, so a packed donut keeps the donut name and only the recipe's
    // packed flag tells it apart.
    recipe.name = e.shape == PartShape::Donut ? "Dounut_Glazed" : e.packed ? "Cone_Packed" : "Cone";
    recipe.packed = e.packed;
    recipe.price = e.price;
    eng::GameObject part = Place(BuildPart(world, recipe, parent), e.x, z);
    if (auto* body = part.GetComponent<SnakeBody>()) Dress(*body, e.toppings);
    return part;
}

// Keeps references to the level and the hooks, so both must outlive it. BuildLevel uses it as a
// temporary within one expression, where even a default hooks argument is still alive.
class Builder {
public:
    Builder(eng::World& world, const LevelTemplate& level, const ElementHooks& hooks)
        : world_(world), level_(level), hooks_(hooks) {}

    eng::GameObject Run() {
        eng::GameObject root = world_.CreateObjectIn(eng::kTemplateScene, "Level_" + level_.name);
        auto* data = root.AddComponent<LevelData>();
        auto* style = root.AddComponent<LevelStyle>();
        TrackBuilder(world_, root).Floor(level_.floorLength, level_.floorWidth, kFloorStart);
        // Indexed by the number of the element's Section, so this order must match the enum: the
        // run goes straight under the root, then the finish without the truck, then the one with
        // it.
        eng::GameObject holders[kSectionCount] = {root, Child(world_, root, "EndWithoutTruck"),
                                                  Child(world_, root, "EndWithTruck")};
        for (const Element& e : level_.elements) {
            Build(holders[static_cast<int>(e.section)], e);
            // Block colours belong to the level's style rather than to the character's object.
            // They are added in the order listed, which the eating finish relies on when it picks
            // a colour by index.
            if (e.kind == Kind::Character)
                for (eng::Color c : e.blockColors) style->blockColors.push_back(eng::Material::Make("Block", c));
        }
        data->AddRef();
        data->EndWithoutTruck = holders[1];
        data->EndWithTruck = holders[2];
        holders[2].SetActive(false);
        return root;
    }

private:
    void Build(eng::GameObject parent, const Element& e) {
        const float x = e.x, z = e.z;
        switch (e.kind) {
            case Kind::Part:
                // Piece i stands at z + i * gap: z 10, gap 1.5 and count 3 give 10, 11.5 and 13.
                // The level checker works out a row's end with the same formula, so change both
                // together.
                for (int i = 0; i < e.count; ++i) BuildLoosePart(world_, parent, e, z + static_cast<float>(i) * e.gap);
                break;
            case Kind::Cash:
                for (int i = 0; i < e.count; ++i) Place(BuildCash(world_, parent), x, z + static_cast<float>(i) * e.gap);
                break;
            case Kind::JuiceGate: Place(BuildJuiceGate(world_, e.materialIndex, parent), x, z); break;
            case Kind::ToppingGate: Place(BuildToppingGate(world_, e.childIndex, parent), x, z); break;
            case Kind::FreezeGate: Place(BuildFreezeGate(world_, parent), x, z); break;
            case Kind::FanGate: Place(BuildFanGate(world_, parent), x, z); break;
            case Kind::PackGate: Place(BuildPackGate(world_, parent), x, z); break;
            case Kind::Obstacle:
                // A piece count of 0 or less selects the solid obstacle instead of one made of
                // pieces.
                Place(e.pieces > 0 ? BuildObstacle(world_, parent, e.pieces) : BuildSolidObstacle(world_, parent), x, z);
                break;
            case Kind::Cube: Place(BuildCubeObstacle(world_, parent), x, z); break;
            case Kind::Drop: Place(BuildDrop(world_, e.width, parent), x, z); break;
            case Kind::Magnet:
                if (e.moving) CentreSweep(Place(BuildMovingMagnetPickup(world_, parent), x, z), x);
                else Place(BuildMagnetPickup(world_, parent), x, z);
                break;
            case Kind::Unicorn: Place(BuildUnicorn(world_, parent), x, z); break;
            case Kind::LevelEnd:
                // This kind, like the end line and the end truck, always sits on the middle of the
                // track; the element's x is not used.
                BuildLevelEnd(world_, parent, {0, 0, z});
                break;
            case Kind::EndLine: Place(BuildEndLine(world_, parent), 0, z); break;
            case Kind::EndTruck:
                BuildEndTruck(world_, parent, {0, 0, z});
                break;
            case Kind::Bar: Hook(hooks_.bar, parent, e); break;
            case Kind::EndingGate: Hook(hooks_.endingGate, parent, e); break;
            case Kind::FinishStation: Hook(hooks_.finishStation, parent, e); break;
            case Kind::SellPoint: Hook(hooks_.sellPoint, parent, e); break;
            case Kind::Thief: Hook(hooks_.thief, parent, e); break;
            case Kind::Character: Hook(hooks_.character, parent, e); break;
            case Kind::Truck: Hook(hooks_.truck, parent, e); break;
            case Kind::Kid: Hook(hooks_.kid, parent, e); break;
        }
    }

    // An empty hook is allowed: the element is then shown as a marker, so a level can be built
    // before each kind has its own builder.
    void Hook(const ElementHooks::Build& build, eng::GameObject parent, const Element& e) {
        if (build) build(world_, parent, e);
        else BuildMarker(world_, parent, e);
    }

    eng::World& world_;
    const LevelTemplate& level_;
    const ElementHooks& hooks_;
};

}  // namespace

eng::GameObject BuildLevel(eng::World& world, const LevelTemplate& level, const ElementHooks& hooks) {
    return Builder(world, level, hooks).Run();
}

}  // namespace content::levels
