// The top view puts each element where the level says, in its kind's colour.
#include <gtest/gtest.h>

#include "apps/glazumo-level/TopView.h"
#include "content/levels/LevelReader.h"

namespace {

using namespace content::levels;

bool Same(glz::Rgb a, glz::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Finds the pixel of (x, z) by searching the picture for the floor's tick at z 0 and going
// from there: 8 pixels a metre, the first column's left edge at 24, its bottom where z = -5.
struct Probe {
    const glz::Picture& p;
    int bottom;
    glz::Rgb At(float x, float z) const {
        return p.At(24 + static_cast<int>((x + 6) * 8), bottom - static_cast<int>((z + 5) * 8));
    }
};

TEST(TopView, DrawsElementsByKindWhereTheyStand) {
    const auto r = ReadLevelText(R"({"format": "glazumo-level", "version": 1, "floor": {"length": 90},
        "track": [{"kind": "obstacle", "x": -4, "z": 20}, {"kind": "juiceGate", "z": 40, "materialIndex": 1},
                  {"kind": "magnet", "x": 3, "z": 60}, {"kind": "truck", "z": 64}],
        "endWithoutTruck": [{"kind": "endLine", "z": 70}, {"kind": "character", "z": 80, "blockColors": ["#ff0000", "#00ff00"]}],
        "endWithTruck": [{"kind": "kid", "x": 2, "z": 75, "cones": 2}, {"kind": "endTruck", "z": 82}]})");
    ASSERT_TRUE(r.Ok());
    const glz::Picture p = glz::DrawTopView(r.level);
    // One 100 m column: 34 title, 24 margin, 800 of track.
    const Probe at{p, 34 + 24 + 800};
    EXPECT_TRUE(Same(at.At(-4, 20), glz::KindColour(Kind::Obstacle)));
    EXPECT_FALSE(Same(at.At(4, 20), glz::KindColour(Kind::Obstacle))) << "the other side is clear";
    EXPECT_TRUE(Same(at.At(0, 40), glz::KindColour(Kind::JuiceGate)));
    EXPECT_TRUE(Same(at.At(3, 60), glz::KindColour(Kind::Magnet)));
    EXPECT_FALSE(Same(at.At(-3, 60), glz::KindColour(Kind::Magnet)));
    EXPECT_TRUE(Same(at.At(0, 80), glz::KindColour(Kind::Character)));
    // The truck road is drawn hollow: the kid's volume spans the track and its middle shows
    // the floor; a filled mark at the track's edge shows the side the kid stands on.
    EXPECT_FALSE(Same(at.At(0, 75), glz::KindColour(Kind::Kid)));
    EXPECT_TRUE(Same(at.At(5.2f, 75), glz::KindColour(Kind::Kid)));
    EXPECT_FALSE(Same(at.At(-5.2f, 75), glz::KindColour(Kind::Kid))) << "the kid stands on the right";
}

}  // namespace
