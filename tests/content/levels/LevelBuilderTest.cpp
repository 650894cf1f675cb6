// Building a level template through the real prefab builders and the hooks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"
#include "content/levels/LevelStyle.h"
#include "engine/components/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/runner/LevelData.h"
#include "game/runner/PickupMovement.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/TriggerJuice.h"
#include "game/runner/TriggerToppings.h"

namespace {

using namespace content::levels;

// Builds one sample level, with elements in all three sections, and inspects the resulting object
// tree. Read turns the text into a template that must pass the check, BuildLevel makes the objects
// in a world, and the tests then look at tags, components, positions and the references held by
// LevelData. Further tests swap the character's look, record the calls made to the element hooks,
// and build the designed levels. The expected numbers are tied to this text: adding or moving an
// element here changes the counts, indices and positions asserted below.
constexpr const char* kLevel = R"({"format": "glazumo-level", "version": 1, "name": "Built", "floor": {"length": 260},
  "track": [
    {"kind": "part", "x": -3, "z": 10, "count": 3, "toppings": ["cream", "cherry"]},
    {"kind": "part", "z": 20, "shape": "donut"},
    {"kind": "part", "z": 24, "packed": true, "price": 3},
    {"kind": "part", "x": 0.5, "z": 28, "moving": true},
    {"kind": "cash", "x": 2, "z": 32, "count": 2},
    {"kind": "juiceGate", "z": 40, "materialIndex": 3},
    {"kind": "toppingGate", "z": 46, "childIndex": 7},
    {"kind": "freezeGate", "z": 52}, {"kind": "fanGate", "z": 58}, {"kind": "packGate", "z": 64},
    {"kind": "obstacle", "x": 4, "z": 70}, {"kind": "obstacle", "x": -4, "z": 74, "pieces": 0},
    {"kind": "cube", "x": -3, "z": 80}, {"kind": "drop", "x": 3, "z": 86, "width": 3},
    {"kind": "magnet", "x": 1, "z": 92}, {"kind": "magnet", "z": 96, "moving": true},
    {"kind": "unicorn", "z": 100},
    {"kind": "bar", "z": 110, "path": [[0, 112], [0, 140]], "stands": 12, "coins": 2},
    {"kind": "endingGate", "z": 150},
    {"kind": "finishStation", "x": -3, "z": 160, "target": [0, 1.5, 1]},
    {"kind": "sellPoint", "x": 3, "z": 165, "push": [3, 1]},
    {"kind": "thief", "x": -4, "z": 170},
    {"kind": "truck", "z": 180},
    {"kind": "levelEnd", "z": 190}],
  "endWithoutTruck": [{"kind": "endLine", "z": 200},
                      {"kind": "character", "z": 215, "look": "poppy", "blockColors": ["#ff0000", "#00ff00", "#0000ff"]}],
  "endWithTruck": [{"kind": "kid", "x": 2, "z": 220, "cones": 3}, {"kind": "endTruck", "z": 250}]})";

// Both the reading and the check must come out without problems, so a mistake in the sample text
// shows up here before it confuses the build assertions. These are EXPECTs, which a function
// returning a value needs, so the level is returned even after a failure.
LevelTemplate Read(const std::string& text) {
    auto r = ReadLevelText(text);
    EXPECT_TRUE(r.Ok()) << ::testing::PrintToString(ProblemLines("t", r.problems));
    EXPECT_TRUE(CheckLevel(r.level).empty()) << ::testing::PrintToString(ProblemLines("t", CheckLevel(r.level)));
    return r.level;
}

// Counts each object under its own tag. Looking up a tag that never occurred with the map's
// operator[] gives 0, so a missing element fails its count instead of throwing.
std::map<std::string, int> TagCounts(eng::GameObject root) {
    std::map<std::string, int> n;
    root.Walk([&](eng::GameObject o) { ++n[o.Tag()]; });
    return n;
}

// The tests index this list, so they depend on its order following the level text: the row of
// three parts first, then the donut, then the packed cone.
template <class T>
std::vector<T*> All(eng::GameObject root) {
    return root.GetComponentsInChildren<T>(true);
}

TEST(LevelBuilder, BuildsEveryElementThroughItsPrefab) {
    eng::World world;
    const eng::GameObject root = BuildLevel(world, Read(kLevel));
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Scene(), eng::kTemplateScene);
    EXPECT_EQ(root.Name(), "Level_Built");

    auto tags = TagCounts(root);
    // The sum is 3 + 1 + 1 + 1 + 2: a row adds its count, and the bar its coins.
    EXPECT_EQ(tags["Coin"], 8) << "three in a row, a donut, a packed cone, a moving cone, the bar's two coins";
    EXPECT_EQ(tags["Cash"], 2);
    EXPECT_EQ(tags["Obstacle"], 3) << "two walls and the cube";
    EXPECT_EQ(tags["Drop"], 1);
    EXPECT_EQ(tags["Magnet"], 2);
    EXPECT_EQ(tags["Unicorn_Button"], 1);
    EXPECT_EQ(tags["EndLine"], 1);
    EXPECT_EQ(tags["LevelEnd"], 1);
    EXPECT_EQ(tags["EndTruck"], 1);
    EXPECT_EQ(tags["Pack"], 1);
    EXPECT_EQ(tags["Face"], 1);

    auto juice = All<TriggerJuice>(root);
    // Stops here on a wrong count, since the next lines use the first entry without looking.
    ASSERT_EQ(juice.size(), 1u);
    EXPECT_EQ(juice[0]->materialIndex, 3);
    EXPECT_FLOAT_EQ(juice[0]->gameObject().Position().z, 40);
    bool cream = false;
    // Asks only that some topping trigger carries the gate's childIndex, not how many triggers
    // there are.
    for (TriggerToppings* t : All<TriggerToppings>(root)) cream = cream || t->childIndex == 7;
    EXPECT_TRUE(cream);

    // Rows are laid out along z; toppings and prices are on the parts' starting flags.
    std::vector<SnakeBody*> parts = All<SnakeBody>(root);
    ASSERT_EQ(parts.size(), 8u) << "the track's six and the bar's two coins";
    for (int i = 0; i < 3; ++i) {
        const eng::GameObject p = parts[static_cast<std::size_t>(i)]->gameObject();
        EXPECT_FLOAT_EQ(p.Position().x, -3);
        // Parts in a row stand 2 m apart from the element's own z, here at 10, 12 and 14.
        EXPECT_FLOAT_EQ(p.Position().z, 10 + 2.0f * static_cast<float>(i));
        EXPECT_TRUE(parts[static_cast<std::size_t>(i)]->cream && parts[static_cast<std::size_t>(i)]->cherry);
        // A topping the text doesn't list must stay off.
        EXPECT_FALSE(parts[static_cast<std::size_t>(i)]->roll);
    }
    // Index 3 is the first part after the row of three, and index 4 the packed cone that follows
    // it.
    EXPECT_FALSE(parts[3]->gameObject().NameContains("Cone")) << "a donut";
    EXPECT_TRUE(parts[4]->is_packed);
    EXPECT_EQ(parts[4]->m_price, 3);
    // Moving pickups sweep 5 m either side of their x.
    auto sweeps = All<PickupMovement>(root);
    ASSERT_EQ(sweeps.size(), 2u);
    // posX is the left end of the sweep: the moving part at x 0.5 starts from -4.5, and the
    // magnet, which gives no x, from -5.
    EXPECT_FLOAT_EQ(sweeps[0]->posX, 0.5f - 5);
    EXPECT_FLOAT_EQ(sweeps[1]->posX, -5);
}

TEST(LevelBuilder, FillsTheLevelDataAndTheFinishSetUps) {
    eng::World world;
    const eng::GameObject root = BuildLevel(world, Read(kLevel));
    auto* data = root.GetComponent<LevelData>();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->floorCollider);
    EXPECT_FLOAT_EQ(data->floorCollider->Size().z, 260);
    // The floor begins 5 m before z 0, so its centre is half its length further on: with 260 m it
    // lies at 125 and the floor spans -5 to 255.
    EXPECT_FLOAT_EQ(data->floorCollider->gameObject().Position().z, -5 + 130);
    // Six parts from the track plus the bar's two coins; a coin left out of allItems would show as
    // 6.
    EXPECT_EQ(data->allItems.size(), 8u) << "every stack part, the bar's coins too";
    ASSERT_TRUE(data->face);
    EXPECT_TRUE(data->mouth);
    EXPECT_TRUE(data->layoutGroup);
    EXPECT_TRUE(data->characterAnimator);
    // The look is in the character's name, the face's grandparent.
    EXPECT_EQ(data->face.Parent().Parent().Name(), "FinishStage_Poppy");
    EXPECT_FLOAT_EQ(data->face.Parent().Parent().Position().z, 215);
    ASSERT_TRUE(data->EndWithoutTruck && data->EndWithTruck);
    EXPECT_TRUE(data->EndWithoutTruck.ActiveSelf());
    EXPECT_FALSE(data->EndWithTruck.ActiveSelf()) << "shown only when the truck is claimed";
    EXPECT_TRUE(data->face.IsChildOf(data->EndWithoutTruck));
    bool endTruckOnRoad = false;
    // The end truck must hang under the hidden road object, so that it appears and disappears with
    // it.
    data->EndWithTruck.Walk([&](eng::GameObject o) { endTruckOnRoad = endTruckOnRoad || o.CompareTag("EndTruck"); });
    EXPECT_TRUE(endTruckOnRoad);

    auto* style = root.GetComponent<LevelStyle>();
    ASSERT_TRUE(style);
    ASSERT_EQ(style->blockColors.size(), 3u);
    // The third colour, #0000ff, becomes full blue with an alpha of 1, which shows that the order
    // of the list is kept as well as the values.
    EXPECT_EQ(style->blockColors[2]->color, (eng::Color{0, 0, 1, 1}));
}

TEST(LevelBuilder, CharacterLookNamesTheStage) {
    struct Case {
        const char* look;
        const char* name;
    };
    for (Case c : {Case{"plain", "FinishStage"}, Case{"poppy", "FinishStage_Poppy"}, Case{"squid", "FinishStage_Squid"}}) {
        std::string text = kLevel;
        // The 7 is the length of "poppy" with its two quotes, so the quotes are put back around
        // the new look. Changing the look in the sample text means changing this search too.
        text.replace(text.find("\"poppy\""), 7, std::string("\"") + c.look + "\"");
        // A new world for each look keeps the stages apart, and it must outlive the data pointer
        // taken from it.
        eng::World world;
        auto* data = BuildLevel(world, Read(text)).GetComponent<LevelData>();
        ASSERT_TRUE(data && data->face) << c.look;
        EXPECT_EQ(data->face.Parent().Parent().Name(), c.name);
    }
}

TEST(LevelBuilder, HandsEachHookedKindToItsHookUnderItsSection) {
    // One recorded hook call: the element's kind, the name of the parent it was handed, and its
    // place.
    struct Call {
        Kind kind;
        std::string parent;
        float x, z;
    };
    std::vector<Call> calls;
    // Stands in for a real builder: it notes the call, then returns a marker so that BuildLevel
    // still receives an object. It holds calls by reference, so all the hooks write to one list in
    // the order they run.
    auto record = [&calls](eng::World& world, eng::GameObject parent, const Element& e) {
        calls.push_back({e.kind, parent.Name(), e.x, e.z});
        return BuildMarker(world, parent, e);
    };
    ElementHooks hooks;
    hooks.bar = hooks.endingGate = hooks.finishStation = hooks.sellPoint = hooks.thief = hooks.character =
        hooks.truck = hooks.kid = record;
    eng::World world;
    BuildLevel(world, Read(kLevel), hooks);
    // The track's elements come first in file order, then the section without the truck, then the
    // one with it. Kinds that have no hook set here, such as the gates for juice and toppings, do
    // not appear.
    const std::vector<Kind> want = {Kind::Bar, Kind::EndingGate, Kind::FinishStation, Kind::SellPoint,
                                    Kind::Thief, Kind::Truck, Kind::Character, Kind::Kid};
    ASSERT_EQ(calls.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(calls[i].kind, want[i]) << i;
    // Track elements hang directly under the level's root, while the two endings have parents of
    // their own; indices 6 and 7 are the character and the kid.
    EXPECT_EQ(calls[0].parent, "Level_Built");
    EXPECT_EQ(calls[6].parent, "EndWithoutTruck");
    EXPECT_EQ(calls[7].parent, "EndWithTruck");
    EXPECT_FLOAT_EQ(calls[7].x, 2);
    EXPECT_FLOAT_EQ(calls[7].z, 220);
}

TEST(LevelBuilder, EveryDesignedLevelBuilds) {
    for (int i = 0; i < kDesignedLevels; ++i) {
        eng::World world;
        const auto r = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(i));
        // An ASSERT leaves the whole test, so the first level that fails here ends the loop and
        // the later ones are not tried.
        ASSERT_TRUE(r.Ok()) << LevelFileName(i);
        const eng::GameObject root = BuildLevel(world, r.level);
        auto* data = root.GetComponent<LevelData>();
        ASSERT_TRUE(data && data->floorCollider && data->face && data->layoutGroup) << LevelFileName(i);
        // The expected total comes from the template itself: the count of each part entry plus the
        // coins of each bar. For the sample text above that would be 3 + 1 + 1 + 1 + 2 = 8.
        int parts = 0;
        for (const Element* e : r.level.Of(Kind::Part)) parts += e->count;
        for (const Element* e : r.level.Of(Kind::Bar)) parts += e->coins;
        EXPECT_EQ(static_cast<int>(data->allItems.size()), parts) << LevelFileName(i);
    }
}

}  // namespace
