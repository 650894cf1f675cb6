#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressRouter.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// A window at the reference size: one screen pixel per canvas unit, and the canvas centre
// at (540, 960).
constexpr Vec2 kScreen{1080, 1920};

class PressRouterTest : public ::testing::Test {
protected:
    World world;
    std::vector<std::string> pressed;

    GameObject MakeCanvas(const char* name, int order) {
        GameObject c = world.CreateObject(name);
        c.AddComponent<Canvas>()->sortingOrder = order;
        c.AddComponent<RectTransform>();
        return c;
    }
    // A 200 x 100 button with an image, centred at the anchored position.
    Button* MakeButton(GameObject parent, const std::string& name, Vec2 at) {
        GameObject b = world.CreateObject(name, parent);
        auto* rt = b.AddComponent<RectTransform>();
        rt->sizeDelta = {200, 100};
        rt->SetAnchoredPosition(at);
        b.AddComponent<Image>();
        auto* button = b.AddComponent<Button>();
        button->onClick.AddListener([this, name] { pressed.push_back(name); });
        return button;
    }
    bool PressAt(Vec2 canvasPoint) {
        return PressRouter::PressAt(world, canvasPoint + kScreen * 0.5f, kScreen);
    }
};

TEST_F(PressRouterTest, TheTopmostTargetTakesThePress) {
    GameObject low = MakeCanvas("Game", 0);
    GameObject high = MakeCanvas("Popup", 5);
    MakeButton(high, "Claim", {0, 0});
    MakeButton(low, "Below", {0, 0});   // under the higher canvas
    MakeButton(low, "Left", {-300, 0});
    MakeButton(low, "LeftTop", {-250, 0});  // later sibling: on top of Left where they overlap

    EXPECT_TRUE(PressAt({0, 0}));
    EXPECT_TRUE(PressAt({-380, 0}));
    EXPECT_TRUE(PressAt({-280, 0}));
    EXPECT_FALSE(PressAt({400, 400})) << "nothing there";
    EXPECT_EQ(pressed, (std::vector<std::string>{"Claim", "Left", "LeftTop"}));
}

TEST_F(PressRouterTest, BlockingAndPassThroughFollowRaycastTargetsAndInteractable) {
    GameObject canvas = MakeCanvas("Game", 0);
    Button* under = MakeButton(canvas, "Next", {0, 0});
    Button* over = MakeButton(canvas, "Skip", {0, 0});

    over->interactable = false;
    EXPECT_FALSE(PressAt({0, 0})) << "a non-interactable button on top uses the press up";

    over->gameObject().SetActive(false);
    EXPECT_TRUE(PressAt({0, 0})) << "a hidden one is not there";

    // A label over the button with no raycast target lets the press through; its child image
    // with one sends it to the button it sits in.
    GameObject label = world.CreateObject("Label", canvas);
    auto* lrt = label.AddComponent<RectTransform>();
    lrt->sizeDelta = {500, 500};
    label.AddComponent<Image>()->raycastTarget = false;
    GameObject icon = world.CreateObject("Icon", under->gameObject());
    icon.AddComponent<RectTransform>()->sizeDelta = {20, 20};
    icon.AddComponent<Image>();
    EXPECT_TRUE(PressAt({0, 0}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Next", "Next"}));
    EXPECT_EQ(PressRouter::HitObject(world, kScreen * 0.5f, kScreen), icon);

    // A world-space canvas takes no screen presses.
    canvas.GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    EXPECT_FALSE(PressAt({0, 0}));
}

TEST_F(PressRouterTest, ScreenPointsMapThroughTheFittedCanvasScale) {
    GameObject canvas = MakeCanvas("Game", 0);
    MakeButton(canvas, "Corner", {440, 860});  // near the top-right corner of the canvas
    // A 540 x 1200 window: the canvas fits by width at scale 0.5, centred vertically.
    Vec2 screen{540, 1200};
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(screen), 0.5f);
    EXPECT_TRUE(PressRouter::PressAt(world, {270 + 220, 600 + 430}, screen));
    EXPECT_FALSE(PressRouter::PressAt(world, {270 - 220, 600 + 430}, screen));
    EXPECT_EQ(pressed, std::vector<std::string>{"Corner"});
}

}  // namespace
}  // namespace eng
