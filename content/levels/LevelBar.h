#pragma once
// A level's bar, built from the bar prefab and bent to the level's path: "StartPath" on the
// track at the path's first point, every inner point raised to the rail, "EndPath" back on
// the track at the last point, "BarEnd" at the last raised point, the coins spread evenly
// along the raised stretch and the rail drawn under it.
//
// The stands ride in the player's rig ("PathCones"), not in the level: the bar carries
// BarStandCount, which sets how many the rig holds when the level goes live (before the
// stack controller binds them to the path).
#include "content/levels/LevelTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content::levels {

class BarStandCount : public eng::Cloneable<BarStandCount, eng::Component> {
public:
    static constexpr const char* kTypeName = "BarStandCount";

    int stands = 12;

    // Adds stands to the rig, or takes the surplus away, until it holds `stands`.
    void OnEnable() override;
};

eng::GameObject BuildLevelBar(eng::World& world, eng::GameObject parent, const Element& bar);

// The points of a bar element's path as the stands ride them, in the bar's own space (its
// root stands at the element's z): track height at both ends, rail height between. A path of
// two points gets a rise and a fall 4 m in from each end, as the prefab's own bar has.
std::vector<eng::Vec3> BarPathPoints(const Element& bar);

}  // namespace content::levels
