// Rows and columns of UI children: where each lands for each direction, alignment, spacing and
// padding; what a hidden child does; when the group lays out again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
// Readable corners in failure messages.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace eng

namespace eng::test {
namespace {

constexpr float kStep = 0.02f;

// A 400 x 200 group centred on its pivot, with children of 100 x 50, 60 x 80 and 40 x 40.
struct Panel {
    World world;
    GameObject group = world.CreateObject("Multipliers");
    RectTransform* groupRect = group.AddComponent<RectTransform>();
    LayoutGroup* layout = group.AddComponent<LayoutGroup>();
    std::vector<GameObject> blocks;
    Panel() {
        groupRect->sizeDelta = {400, 200};
        for (Vec2 size : {Vec2{100, 50}, Vec2{60, 80}, Vec2{40, 40}}) {
            GameObject b = world.CreateObject("x" + std::to_string(blocks.size() + 2), group);
            b.AddComponent<RectTransform>()->sizeDelta = size;
            blocks.push_back(b);
        }
    }
    // The lower-left corner of a child's rectangle, in the group's units.
    Vec2 Corner(int i) const {
        GameObject b = blocks[static_cast<std::size_t>(i)];
        auto* rt = b.GetComponent<RectTransform>();
        Vec3 p = b.LocalPosition();
        Vec2 s = rt->Size();
        return {p.x - rt->pivot.x * s.x, p.y - rt->pivot.y * s.y};
    }
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> out;
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i) out.push_back(Corner(i));
        return out;
    }
};

struct LayoutCase {
    const char* what;
    LayoutGroup::Direction direction;
    TextAnchor alignment;
    float spacing;
    LayoutGroup::Padding padding;
    std::vector<Vec2> corners;
};

TEST(LayoutGroupTest, PlacesEachChildByDirectionAlignmentSpacingAndPadding) {
    using D = LayoutGroup::Direction;
    const std::vector<LayoutCase> cases = {
        {"row from the upper left, padded left and top", D::Horizontal, TextAnchor::UpperLeft, 10,
         {20, 0, 5, 0}, {{-180, 45}, {-70, 15}, {0, 55}}},
        {"row in the middle", D::Horizontal, TextAnchor::MiddleCenter, 10, {},
         {{-110, -25}, {0, -40}, {70, -20}}},
        {"row against the lower right, padded right and bottom", D::Horizontal, TextAnchor::LowerRight, 0,
         {0, 30, 0, 10}, {{-30, -90}, {70, -90}, {130, -90}}},
        {"column from the upper left, padded left and top", D::Vertical, TextAnchor::UpperLeft, 5,
         {10, 0, 10, 0}, {{-190, 40}, {-190, -45}, {-190, -90}}},
        {"column in the middle", D::Vertical, TextAnchor::MiddleCenter, 0, {},
         {{-50, 35}, {-30, -45}, {-20, -85}}},
        {"column taller than the room, against the lower right", D::Vertical, TextAnchor::LowerRight, 10,
         {0, 10, 0, 20}, {{90, 60}, {130, -30}, {150, -80}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        Panel p;
        p.blocks[1].GetComponent<RectTransform>()->pivot = {0, 1};  // pivots do not move rectangles
        p.layout->direction = c.direction;
        p.layout->childAlignment = c.alignment;
        p.layout->spacing = c.spacing;
        p.layout->padding = c.padding;
        p.world.Frame(kStep);
        EXPECT_EQ(p.Corners(), c.corners);
    }
}

TEST(LayoutGroupTest, AHiddenChildTakesNoSpaceAndIsLeftWhereItIs) {
    Panel p;
    p.layout->spacing = 10;
    p.layout->childAlignment = TextAnchor::MiddleLeft;
    p.world.Frame(kStep);
    const Vec2 middleWas = p.Corner(1);

    p.blocks[0].SetActive(false);
    p.world.Frame(kStep);
    EXPECT_EQ(p.Corner(1), Vec2(-200, -40));  // the second takes the first's place
    EXPECT_EQ(p.Corner(2), Vec2(-130, -20));
    EXPECT_EQ(p.Corner(0), Vec2(-200, -25));  // not moved while hidden

    p.blocks[0].SetActive(true);
    p.blocks[2].SetActive(false);
    p.world.Frame(kStep);
    EXPECT_EQ(p.Corner(1), middleWas);
    EXPECT_EQ(p.Corner(2), Vec2(-130, -20));
}

TEST(LayoutGroupTest, LaysOutAgainWhenChildrenComeGoOrResize) {
    Panel p;
    p.layout->spacing = 10;
    p.world.Frame(kStep);

    p.blocks[0].GetComponent<RectTransform>()->sizeDelta = {150, 50};
    GameObject extra = p.world.CreateObject("x5", p.group);
    extra.AddComponent<RectTransform>()->sizeDelta = {20, 20};
    p.blocks.push_back(extra);
    p.blocks[1].SetLocalPosition({300, 300, 0});  // moved by hand: the group puts it back
    p.world.Frame(kStep);
    EXPECT_EQ(p.Corners(), (std::vector<Vec2>{{-200, 50}, {-40, 20}, {30, 60}, {80, 80}}));

    // A child without a rectangle is not laid out and takes no space.
    GameObject plain = p.world.CreateObject("marker", p.group);
    p.world.Destroy(p.blocks[0]);
    p.blocks.erase(p.blocks.begin());
    p.world.Frame(kStep);  // destroyed at the end of this frame
    p.world.Frame(kStep);
    EXPECT_EQ(p.Corners(), (std::vector<Vec2>{{-200, 20}, {-130, 60}, {-80, 80}}));
    EXPECT_EQ(plain.LocalPosition(), Vec3());
}

TEST(LayoutGroupTest, LayOutPlacesAtOnceAndShowingTheGroupPlacesItsChildren) {
    Panel p;
    p.group.SetActive(false);
    p.layout->direction = LayoutGroup::Direction::Vertical;
    p.group.SetActive(true);  // laid out as it is shown, before any frame
    EXPECT_EQ(p.Corner(0), Vec2(-200, 50));
    p.layout->spacing = 20;
    p.layout->LayOut();
    EXPECT_EQ(p.Corner(1), Vec2(-200, -50));
}

}  // namespace
}  // namespace eng::test
