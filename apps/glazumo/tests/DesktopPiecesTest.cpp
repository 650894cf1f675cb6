// The desktop game's pieces that need no window: where it draws, and its frame rate.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/glazumo/FrameRate.h"
#include "platform/DrawList.h"
#include "platform/desktop/VideoPlan.h"

namespace {

// One row of the table: three environment values, null when unset, then the plan expected from
// them. The order of drivers matters, as the vectors are compared element by element.
struct PlanCase {
    const char* name;
    const char* sdlVideoDriver;
    const char* display;
    const char* wayland;
    std::vector<std::string> drivers;
    std::string asked;
    bool offscreen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class VideoPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(VideoPlanTest, PicksTheDriversTheEnvironmentAsksFor) {
    const PlanCase& c = GetParam();
    plat::VideoPlan plan = plat::PlanVideo(c.sdlVideoDriver, c.display, c.wayland);
    EXPECT_EQ(plan.drivers, c.drivers);
    EXPECT_EQ(plan.asked, c.asked);
    EXPECT_EQ(plan.offscreen, c.offscreen);
}

// Each row's name becomes part of its test's name, so names must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Environments, VideoPlanTest,
    testing::Values(
        PlanCase{"NoDisplayDrawsOffscreen", nullptr, nullptr, nullptr, {"offscreen"}, "", true},
        PlanCase{"EmptyVariablesCountAsUnset", "", "", "", {"offscreen"}, "", true},
        PlanCase{"X11Display", nullptr, ":0", nullptr, {"x11"}, "DISPLAY=:0", false},
        PlanCase{"WaylandDisplay", nullptr, nullptr, "wayland-0", {"wayland"}, "WAYLAND_DISPLAY=wayland-0", false},
        PlanCase{"BothTryX11First", nullptr, ":1", "wayland-0", {"x11", "wayland"},
                 "DISPLAY=:1 and WAYLAND_DISPLAY=wayland-0", false},
        PlanCase{"SdlVideoDriverWinsOverDisplay", "kmsdrm", ":0", nullptr, {"kmsdrm"}, "SDL_VIDEODRIVER=kmsdrm",
                 false},
        PlanCase{"OffscreenAskedByName", "offscreen", ":0", nullptr, {"offscreen"}, "SDL_VIDEODRIVER=offscreen",
                 true}),
    [](const testing::TestParamInfo<PlanCase>& p) { return std::string(p.param.name); });

TEST(FrameRateTest, AveragesOverTheRunAndUpdatesTheRecentRateEachWindow) {
    glz::FrameRate rate;
    // With no frames yet there is no time to divide by, and the average must be 0.
    EXPECT_EQ(rate.Average(), 0.0);
    // Both ends are included, so 61 frames span 60 intervals; the average counts intervals, giving
    // 60 rather than 61.
    for (int i = 0; i <= 60; ++i) rate.Frame(10.0 + i / 60.0);  // one second at 60 a second
    EXPECT_EQ(rate.Frames(), 61);
    EXPECT_NEAR(rate.Seconds(), 1.0, 1e-9);
    EXPECT_NEAR(rate.Average(), 60.0, 1e-6);
    EXPECT_NEAR(rate.Recent(), 60.0, 0.5);
    // The run goes on from 11.0 to 12.5 s. The recent rate must forget the first second and read
    // 20, while the average keeps it: 60 + 30 intervals over 2.5 s is 36.
    for (int i = 1; i <= 30; ++i) rate.Frame(11.0 + i / 20.0);  // then 1.5 s at 20 a second
    EXPECT_NEAR(rate.Recent(), 20.0, 0.5);
    EXPECT_NEAR(rate.Average(), 90.0 / 2.5, 1e-6);
}

TEST(FrameRateTest, BeforeAWholeWindowTheRecentRateIsTheAverage) {
    glz::FrameRate rate;
    rate.Frame(0.0);
    rate.Frame(0.1);
    rate.Frame(0.2);
    // Three frames make two intervals in 0.2 s, hence 10.
    EXPECT_NEAR(rate.Recent(), 10.0, 1e-6);
}

TEST(FrameRateTest, TextSitsInTheTopLeftCornerOverEverything) {
    plat::DrawList list;
    list.screenWidth = 540;
    list.screenHeight = 960;
    // The list starts with text and an item in it, so the new text must point past the old
    // characters; an offset of 0 would read "earlie".
    list.chars = "earlier";
    list.ui.push_back({});
    glz::AddFrameRateText(list, 59.6);
    // Stops the test before the references below could reach past the end of the items.
    ASSERT_EQ(list.ui.size(), 3u);
    // The backing quad comes before the text, so the text is drawn over it.
    const plat::UiItem& back = list.ui[1];
    const plat::UiItem& text = list.ui[2];
    EXPECT_EQ(back.kind, plat::UiItem::Kind::Quad);
    ASSERT_EQ(text.kind, plat::UiItem::Kind::Text);
    // 59.6 is rounded to the nearest whole number, not cut to 59.
    EXPECT_EQ(std::string_view(list.chars).substr(text.textFirst, text.textCount), "60 fps");
    // Pixels from the bottom-left, y up: the box ends near the top and the left edges.
    EXPECT_GT(text.corners[0].y, 900.0f);
    EXPECT_LE(text.corners[2].y, 960.0f);
    EXPECT_LT(text.corners[0].x, 30.0f);
    EXPECT_GT(text.corners[2].x, text.corners[0].x);
}

}  // namespace
