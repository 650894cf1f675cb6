#include "content/levels/LevelHooks.h"

#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishStagePrefab.h"
#include "engine/scene/World.h"

namespace content::levels {

eng::GameObject BuildMarker(eng::World& world, eng::GameObject parent, const Element& e) {
    std::string name(KindName(e.kind));
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    eng::GameObject marker = Child(world, parent, name, {e.x, 0, e.z});
    AddMesh(Child(world, marker, "Marker", {0, 0.1f, 0}), BoxMesh({1.0f, 0.2f, 1.0f}), Surface().finish);
    return marker;
}

eng::GameObject BuildDefaultCharacter(eng::World& world, eng::GameObject parent, const Element& e) {
    eng::GameObject stage = BuildFinishStage(world, parent);
    stage.SetLocalPosition({0, 0, e.z});
    // The eating finish reads the look from the character's name.
    if (e.look == CharacterLook::Poppy) stage.SetName("FinishStage_Poppy");
    if (e.look == CharacterLook::Squid) stage.SetName("FinishStage_Squid");
    for (const Point& p : e.targets) {
        Element spot = e;
        spot.kind = Kind::Character;
        spot.x = p.x;
        spot.z = p.z;
        BuildMarker(world, parent, spot).SetName("TargetSpot");
    }
    return stage;
}

const ElementHooks& DefaultElementHooks() {
    static const ElementHooks hooks = [] {
        ElementHooks h;
        h.bar = h.endingGate = h.finishStation = h.sellPoint = h.thief = h.truck = h.kid = BuildMarker;
        h.character = BuildDefaultCharacter;
        return h;
    }();
    return hooks;
}

}  // namespace content::levels
