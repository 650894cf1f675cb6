/*
 * Builds a sell point from a tagged trigger box spanning the lane, a marker for where sold parts
 * fly, and a stall sized from the same width.
 */
#include "content/prefabs/SellPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"

namespace content {

eng::GameObject BuildSellPoint(eng::World& world, eng::GameObject parent, eng::Vec3 position, float width) {
    const Surfaces& s = Surface();
    eng::GameObject root = NewRoot(world, parent, "SellPoint");
    root.SetLocalPosition(position);
    root.SetTag("Sell");
    AddTriggerBox(root, {width, 2.0f, 1.0f}, {0, 1.0f, 0});
    // Sold parts fly off sideways, away from the middle of the track, and a little forward.
    const float away = position.x < 0 ? -1.0f : 1.0f;
    // Created before the stall so that it stays child 0. At x = -2 it lands 2 further left; x = 0
    // counts as the right side.
    Child(world, root, "PushTo", {away * 2.0f, 1.0f, 1.0f});
    eng::GameObject stall = Child(world, root, "Stall");
    AddMesh(Child(world, stall, "Awning", {0, 3.0f, 0}), BoxMesh({width + 0.4f, 0.2f, 1.4f}), s.cash);
    // For width 3 the posts stand at 1.6, their inner faces level with the trigger's edge at 1.5.
    for (float side : {-1.0f, 1.0f})
        AddMesh(Child(world, stall, "Post", {side * (width / 2 + 0.1f), 1.5f, 0}), BoxMesh({0.2f, 3.0f, 0.2f}), s.rail);
    auto* sign = Child(world, stall, "Sign", {0, 3.0f, -0.75f}).AddComponent<eng::Text3D>();
    sign->SetText("SELL $");
    sign->characterSize = 0.5f;
    sign->bold = true;
    Finish(root);
    return root;
}

}  // namespace content
