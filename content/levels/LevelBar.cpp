#include "content/levels/LevelBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/BarPrefabs.h"
#include "content/prefabs/Build.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/Path.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"
#include "game/runner/SnakeController.h"

namespace content::levels {
namespace {

// The prefab's children, in order.
enum BarChild { kEntry, kStart, kUp, kDown, kEnd, kPath, kBarEnd, kRail, kFirstCoin };

// The point at `along` metres of the raised stretch's length (measured in z), from its start.
eng::Vec3 AlongRaised(const std::vector<eng::Vec3>& raised, float z) {
    for (std::size_t i = 1; i < raised.size(); ++i) {
        const eng::Vec3 a = raised[i - 1], b = raised[i];
        if (z > b.z && i + 1 < raised.size()) continue;
        const float t = b.z > a.z ? std::clamp((z - a.z) / (b.z - a.z), 0.0f, 1.0f) : 0.0f;
        return a + (b - a) * t;
    }
    return raised.front();
}

void DrawRail(eng::World& world, eng::GameObject rail, const std::vector<eng::Vec3>& raised) {
    // The prefab's straight rail is replaced by one piece per raised segment.
    rail.SetLocalPosition({});
    if (auto* mesh = rail.GetComponent<eng::MeshRenderer>()) mesh->SetEnabled(false);
    for (std::size_t i = 1; i < raised.size(); ++i) {
        const eng::Vec3 a = raised[i - 1], b = raised[i];
        const eng::Vec3 d = b - a;
        const float length = std::hypot(d.x, d.z);
        eng::GameObject piece = Child(world, rail, "RailPiece", (a + b) * 0.5f - eng::Vec3{0, 0.3f, 0});
        piece.SetLocalRotation(eng::Quat::Euler(0, std::atan2(d.x, d.z) * 57.29578f, 0));
        AddMesh(piece, BoxMesh({1.6f, 0.2f, length + 0.8f}), Surface().rail);
    }
}

}  // namespace

void BarStandCount::OnEnable() {
    SnakeController* snake = GetWorld().FindObjectOfType<SnakeController>();
    if (!snake || !snake->pathCones) return;
    eng::GameObject holder = snake->pathCones;
    while (holder.ChildCount() < stands) BuildBarStand(GetWorld(), holder);
    while (holder.ChildCount() > stands && holder.ChildCount() > 0) {
        eng::GameObject surplus = holder.Child(holder.ChildCount() - 1);
        surplus.SetParent({});
        GetWorld().Destroy(surplus);
    }
}

std::vector<eng::Vec3> BarPathPoints(const Element& bar) {
    std::vector<eng::Vec3> out;
    const float h = kBarRailHeight;
    const std::size_t n = bar.path.size();
    if (n == 0) return out;
    auto local = [&](const Point& p, float y) { return eng::Vec3{p.x, y, p.z - bar.z}; };
    out.push_back(local(bar.path.front(), 0));
    if (n == 2) {
        const eng::Vec3 a = local(bar.path[0], h), b = local(bar.path[1], h);
        const float span = b.z - a.z;
        const float in = std::min(4.0f, span / 3);
        out.push_back(a + (b - a) * (span > 0 ? in / span : 0.0f));
        out.push_back(b - (b - a) * (span > 0 ? in / span : 0.0f));
    } else {
        for (std::size_t i = 1; i + 1 < n; ++i) out.push_back(local(bar.path[i], h));
    }
    out.push_back(local(bar.path.back(), 0));
    return out;
}

eng::GameObject BuildLevelBar(eng::World& world, eng::GameObject parent, const Element& e) {
    const std::vector<eng::Vec3> points = BarPathPoints(e);
    const float length = points.size() >= 2 ? points.back().z : 40.0f;
    eng::GameObject bar = BuildBar(world, parent, {0, 0, e.z}, length, e.coins);
    bar.AddComponent<BarStandCount>()->stands = e.stands;
    if (points.size() < 4) return bar;

    // The prefab's four markers take the ends and the first and last raised points; any
    // further raised points get markers of their own, in order between them.
    const std::vector<eng::Vec3> raised(points.begin() + 1, points.end() - 1);
    bar.Child(kStart).SetLocalPosition(points.front());
    bar.Child(kUp).SetLocalPosition(raised.front());
    bar.Child(kDown).SetLocalPosition(raised.back());
    bar.Child(kEnd).SetLocalPosition(points.back());
    std::vector<eng::GameObject> nodes{bar.Child(kStart), bar.Child(kUp)};
    for (std::size_t i = 1; i + 1 < raised.size(); ++i)
        nodes.push_back(Child(world, bar.Child(kPath), "PathPoint" + std::to_string(i), raised[i]));
    nodes.push_back(bar.Child(kDown));
    nodes.push_back(bar.Child(kEnd));
    bar.Child(kPath).GetComponent<eng::Path>()->SetNodes(nodes);

    // The stands meet the end volume while still on the rail, before they go down.
    bar.Child(kBarEnd).SetLocalPosition(raised.back());
    DrawRail(world, bar.Child(kRail), raised);

    // The coins lie on the raised stretch, 2 m in from each end, evenly spread along z.
    const float first = raised.front().z + 2, last = std::max(first, raised.back().z - 2);
    for (int i = 0; i < e.coins; ++i) {
        const float t = e.coins > 1 ? static_cast<float>(i) / static_cast<float>(e.coins - 1) : 0.5f;
        bar.Child(kFirstCoin + i).SetLocalPosition(AlongRaised(raised, first + t * (last - first)));
    }
    return bar;
}

}  // namespace content::levels
