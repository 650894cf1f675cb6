// The on-screen joystick: a press inside its circle takes it, the drag gives two axes in
// [-1, 1] clamped to the circle, and lifting the finger puts it back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using eng::Vec2;

// A 1080 x 1920 canvas on a 540 x 960 screen (half scale): the stick's centre, 560 units
// below the canvas centre, is at screen (270, 200) and its radius of 150 units is 75 pixels.
constexpr Vec2 kCentre{270, 200};
constexpr float kRadiusPx = 75;

// Tests set `finger` and call Frame(); the hook added in the constructor runs Feed() at the start
// of that frame, which turns `finger` into touch or mouse input before the stick's state is read.
class JoystickTest : public ::testing::Test {
protected:
    eng::World world;
    plat::HeadlessDevice device;
    eng::GameObject canvas, base, knob;
    eng::Joystick* stick = nullptr;
    std::optional<Vec2> finger;   // where finger 0 is this frame, when down
    // Whether the previous Feed() saw a finger. Together with `finger` it picks the touch phase:
    // down after up is Began, down after down is Moved, up after down is Ended.
    bool fingerWasDown = false;
    bool useMouse = false;

    JoystickTest() {
        device.SetScreenSize(540, 960);
        plat::Services::SetDevice(&device);
        canvas = world.CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        canvas.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
        base = world.CreateObject("Joystick", canvas);
        auto* rt = base.AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({300, 300});
        // At half scale 560 units are 280 pixels, so the centre lands at 480 - 280 = 200 pixels,
        // which is kCentre.y.
        rt->SetAnchoredPosition({0, -560});
        base.AddComponent<eng::Image>();
        knob = world.CreateObject("Handle", base);
        auto* knobRect = knob.AddComponent<eng::RectTransform>();
        stick = base.AddComponent<eng::Joystick>();
        stick->radius = 150;
        stick->handle = knobRect;
        world.AddFrameStartHook([this] { Feed(); });
    }
    // Services holds a plain pointer to the `device` member, so it is cleared here, before the
    // members are destroyed.
    ~JoystickTest() override { plat::Services::SetDevice(nullptr); }

    void Feed() {
        eng::InputState& in = world.Input();
        // With no finger the mouse stays where it last was and its button goes up, so a release
        // does not also move the pointer.
        if (useMouse) {
            in.SetMouse(finger.value_or(in.MousePosition()), finger.has_value());
        } else if (finger) {
            in.SetTouch(0, *finger, fingerWasDown ? eng::TouchPhase::Moved : eng::TouchPhase::Began);
        } else if (fingerWasDown) {
            // The lift is sent at (0, 0), far from the stick, so the release has to come from the
            // phase and not from the position. It goes out once: fingerWasDown is false by the
            // next frame.
            in.SetTouch(0, {0, 0}, eng::TouchPhase::Ended);
        }
        fingerWasDown = finger.has_value();
    }
    void Frame() { world.Frame(1.0f / 60.0f); }
    // Puts the finger down at the centre, then drags it by `offset` pixels.
    void DragBy(Vec2 offset) {
        // Two frames are needed. The first sends Began at the centre, which takes the stick, and
        // the second sends Moved with the offset. A single frame at the final position would be a
        // press outside the circle in the far cases.
        finger = kCentre;
        Frame();
        finger = kCentre + offset;
        Frame();
    }
};

struct AxisCase {
    std::string name;
    Vec2 offset;  // pixels from the centre
    float h, v;
};

TEST_F(JoystickTest, TheDragGivesAxesClampedToTheCircle) {
    // A drag of (300, 300) pixels is cut back to length 1 along its own direction, so both axes
    // become sqrt(0.5), about 0.707. Clamping each axis alone would give (1, 1) and fail.
    const float d = std::sqrt(0.5f);
    const AxisCase cases[] = {
        {"centre", {0, 0}, 0, 0},
        {"right edge", {kRadiusPx, 0}, 1, 0},
        {"top edge", {0, kRadiusPx}, 0, 1},
        {"left half way", {-kRadiusPx / 2, 0}, -0.5f, 0},
        {"inside, down and right", {0.4f * kRadiusPx, -0.6f * kRadiusPx}, 0.4f, -0.6f},
        {"far outside, up and right", {4 * kRadiusPx, 4 * kRadiusPx}, d, d},
        {"far below", {0, -10 * kRadiusPx}, 0, -1},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        DragBy(c.offset);
        EXPECT_TRUE(stick->Touched());
        EXPECT_NEAR(stick->Horizontal(), c.h, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.v, 1e-4f);
        const float len = std::hypot(stick->Horizontal(), stick->Vertical());
        EXPECT_LE(len, 1.0f + 1e-5f);
        // The knob sits at the deflection, in the stick's units.
        auto* k = knob.GetComponent<eng::RectTransform>();
        // The handle moves in canvas units, not pixels: half way left is 37.5 pixels on screen,
        // but h = -0.5 puts the knob at x = -75.
        EXPECT_NEAR(k->anchoredPosition().x, c.h * 150, 0.05f);
        EXPECT_NEAR(k->anchoredPosition().y, c.v * 150, 0.05f);

        finger.reset();
        Frame();
        EXPECT_FALSE(stick->Touched()) << "released";
        // Exact comparison on purpose: a release sets the axes to zero, it does not let them drift
        // back.
        EXPECT_EQ(stick->Horizontal(), 0);
        EXPECT_EQ(stick->Vertical(), 0);
        EXPECT_EQ(k->anchoredPosition().x, 0);
        // One idle frame with no touch sent, so the next case begins with a fresh press.
        Frame();
    }
}

TEST_F(JoystickTest, OnlyAPressThatStartsInsideTheCircleTakesIt) {
    struct Case {
        std::string name;
        Vec2 down;
        bool takes;
    };
    // The corner case is 70 pixels off on both axes, inside the 150 pixel square of the image, but
    // its distance is about 99 pixels, more than the radius of 75.
    const Case cases[] = {
        {"at the centre", kCentre, true},
        {"just inside", kCentre + Vec2{0, kRadiusPx - 1}, true},
        {"in the box's corner, outside the circle", kCentre + Vec2{70, 70}, false},
        {"far away", {500, 900}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finger = c.down;
        Frame();
        EXPECT_EQ(stick->Touched(), c.takes);
        // Sliding into the circle later does not take it either.
        finger = kCentre;
        // The finger is still down from the frame before, so this arrives as Moved. For the cases
        // that took the stick it checks that the drag keeps it.
        Frame();
        EXPECT_EQ(stick->Touched(), c.takes);
        finger.reset();
        Frame();
        Frame();
    }
}

TEST_F(JoystickTest, TheMouseDragsItToo) {
    useMouse = true;
    finger = kCentre;
    Frame();
    finger = kCentre + Vec2{-kRadiusPx, 0};
    Frame();
    EXPECT_TRUE(stick->Touched());
    EXPECT_NEAR(stick->Horizontal(), -1, 1e-4f);
    finger.reset();
    Frame();
    EXPECT_FALSE(stick->Touched());
}

TEST_F(JoystickTest, AControlLyingOverTheStickTakesThePress) {
    // Created after the stick under the same canvas and centred on it. The press at kCentre is
    // well inside the stick's circle, so what keeps the stick from taking it is the button on top.
    eng::GameObject over = world.CreateObject("Over", canvas);
    auto* rt = over.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({0, -560});
    over.AddComponent<eng::Image>();
    over.AddComponent<eng::Button>();
    finger = kCentre;
    Frame();
    EXPECT_FALSE(stick->Touched());
}

TEST_F(JoystickTest, HidingTheStickReleasesIt) {
    DragBy({kRadiusPx, 0});
    ASSERT_TRUE(stick->Touched());
    base.SetActive(false);
    // Checked with no frame in between: deactivating must release the stick at once, not at the
    // next update.
    EXPECT_FALSE(stick->Touched());
    base.SetActive(true);
    // `finger` was never reset, so Feed() sends Moved here and the stick gets no new press.
    Frame();
    EXPECT_FALSE(stick->Touched()) << "a finger already down does not take it again";
}

}  // namespace
