/*
 * Checks the UI widgets one at a time on small object trees: how values are clamped, when
 * listeners hear of a change or a press, and how a rect turns anchors into positions and sizes.
 * Most tests set a property or call Press directly, with no screen point or frame involved.
 * Receiver stands in for a component whose handler is bound by name, next to plain lambdas, so the
 * tests can tell apart listeners that follow a copied object and those that do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace eng {
namespace {

// A press handler listed by name, as scene-bound handlers are.
class Receiver : public Cloneable<Receiver, Behaviour> {
public:
    static constexpr const char* kTypeName = "Receiver";
    std::vector<int> got;
    // Maps the handler's name to the private member, which is how AddCall can reach WatchVideo
    // from a string. The table is a static local, built on the first call and shared by every
    // Receiver.
    const MethodTable& Methods() const override {
        static const MethodTable t{Method<Receiver>("WatchVideo", &Receiver::WatchVideo)};
        return t;
    }

private:
    void WatchVideo(int n) { got.push_back(n); }
};

TEST(ImageTest, FillAmountIsClampedToZeroOne) {
    World world;
    auto* img = world.CreateObject("Fill").AddComponent<Image>();
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f) << "a new image is full";
    struct Case {
        float in, out;
    };
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through.
    // It has to end as 0, while infinity ends as 1.
    for (Case c : {Case{0.3f, 0.3f}, Case{-0.5f, 0.0f}, Case{1.7f, 1.0f}, Case{1.0f, 1.0f},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                   Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        img->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << "in " << c.in;
    }
}

TEST(SliderTest, ValueIsClampedAndChangesAreReportedOnce) {
    World world;
    GameObject obj = world.CreateObject("Loading");
    auto* slider = obj.AddComponent<Slider>();
    auto* fill = world.CreateObject("Fill", obj).AddComponent<RectTransform>();
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float in, value;
    };
    // The rows run in order on one slider, so each starts from the value the row before left. 1.5
    // and 2.0 both clamp to 1, and the second is no change.
    for (Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{2.0f, 1.0f}, Case{-3.0f, 0.0f}}) {
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << "in " << c.in;
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.0f})) << "2.0 clamps to the value it had";

    slider->minValue = 10;
    slider->maxValue = 20;
    slider->wholeNumbers = true;
    // 14.6 rounds to 15, which lies halfway between 10 and 20: (15 - 10) / (20 - 10) = 0.5.
    slider->SetValue(14.6f);
    EXPECT_FLOAT_EQ(slider->value(), 15.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f) << "the fill follows the value";
}

TEST(ButtonTest, PressCallsHandlersOnlyWhenInteractableActiveAndEnabled) {
    World world;
    GameObject obj = world.CreateObject("Revive");
    auto* button = obj.AddComponent<Button>();
    auto* receiver = obj.AddComponent<Receiver>();
    button->onClick.AddCall(receiver, "WatchVideo", 2);
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });

    struct Case {
        const char* what;
        bool interactable, active, enabled, pressed;
    };
    // After the first row, each row switches off just one of the three conditions, so a failure
    // names the one that Press ignored.
    for (Case c : {Case{"interactable", true, true, true, true},
                   Case{"not interactable", false, true, true, false},
                   Case{"hidden", true, false, true, false},
                   Case{"disabled", true, true, false, false}}) {
        button->interactable = c.interactable;
        obj.SetActive(c.active);
        button->SetEnabled(c.enabled);
        // The button and its listeners are shared by the rows, so the records are emptied before
        // each press.
        receiver->got.clear();
        codeCalls = 0;
        EXPECT_EQ(button->Press(), c.pressed) << c.what;
        EXPECT_EQ(receiver->got, c.pressed ? std::vector<int>{2} : std::vector<int>{}) << c.what;
        EXPECT_EQ(codeCalls, c.pressed ? 1 : 0) << c.what;
    }
}

TEST(ButtonTest, SceneListenersOfATemplateCopyPointAtTheCopy) {
    World world;
    GameObject tpl = world.CreateObjectIn(kTemplateScene, "Card");
    auto* button = tpl.AddComponent<Button>();
    GameObject label = world.CreateObject("Label", tpl);
    auto* receiver = label.AddComponent<Receiver>();
    button->onClick.AddCall(receiver, "WatchVideo", true);
    std::vector<GameObject> objectTargets;
    // This listener carries its target object with it. On a copy the target becomes the copy's own
    // label, although the lambda still writes to the same vector.
    button->onClick.AddObjectListener(label, [&](GameObject target) { objectTargets.push_back(target); });
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });

    GameObject copy = world.Instantiate(tpl);
    auto* copyButton = copy.GetComponent<Button>();
    auto* copyReceiver = copy.Child(0).GetComponent<Receiver>();
    ASSERT_NE(copyButton, nullptr);
    ASSERT_NE(copyReceiver, nullptr);
    ASSERT_NE(copyReceiver, receiver);

    EXPECT_TRUE(copyButton->Press());
    EXPECT_EQ(copyReceiver->got, std::vector<int>{1}) << "bool true goes as 1";
    EXPECT_TRUE(receiver->got.empty()) << "the template's receiver is not called";
    ASSERT_EQ(objectTargets.size(), 1u);
    EXPECT_EQ(objectTargets[0], copy.Child(0));
    EXPECT_EQ(codeCalls, 0) << "code listeners stay with the template";
    EXPECT_EQ(copyButton->onClick.ListenerCount(), 0u);

    // A destroyed target is skipped silently.
    world.Destroy(copy.Child(0));
    // Destroy only takes effect at the end of a frame, so the label must be flushed before the
    // press. Press still returns true, because the button itself can be pressed.
    world.Frame(0.02f);
    EXPECT_TRUE(copyButton->Press());
    EXPECT_EQ(objectTargets.size(), 1u);
}

TEST(ToggleTest, PressFlipsTheValueAndShowsTheMark) {
    World world;
    GameObject obj = world.CreateObject("Haptic");
    auto* toggle = obj.AddComponent<Toggle>();
    toggle->graphic = world.CreateObject("Check", obj);
    // Starts from off whatever the default is, so the press below has to turn it on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    EXPECT_TRUE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic.ActiveSelf());
    // The refused press must leave both the value and the list of notifications as they were,
    // hence the single entry in seen.
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Press());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(RectTransformTest, AnchoredPositionIsMeasuredFromTheAnchorsInTheParentRect) {
    World world;
    GameObject canvasObj = world.CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>();
    canvasObj.AddComponent<RectTransform>();
    GameObject bar = world.CreateObject("TopBar", canvasObj);
    auto* rt = bar.AddComponent<RectTransform>();

    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored;
        Vec3 local;
    };
    // The canvas is 1080 x 1920 around its centre.
    for (Case c : {Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {450, 0}, {450, 0, 0}},
                   Case{{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {530, 940, 0}},
                   Case{{0, 0}, {0, 0}, {0, 0}, {5, 5}, {-535, -955, 0}},
                   // Stretched across the top: the pivot picks the point between the anchors.
                   Case{{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 860, 0}}}) {
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        // The local position is the anchor point in the parent rect plus the anchored offset. In
        // the second row anchor (1, 1) is the corner (540, 960), and (-10, -20) from there gives
        // (530, 940).
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(bar.LocalPosition(), c.local);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    }
    // The anchors are still those of the last row: they span the full width and no height, so the
    // size is 1080 + 0 by 0 + 200.
    rt->sizeDelta = {0, 200};
    EXPECT_EQ(rt->Size(), (Vec2{1080, 200})) << "stretched: the parent's width plus sizeDelta";

    // Under a plain object the anchored position is the local x and y.
    GameObject popup = world.CreateObject("Popup", world.CreateObject("Holder"));
    auto* prt = popup.AddComponent<RectTransform>();
    popup.SetLocalPosition({1, 1, 3});
    EXPECT_EQ(prt->anchoredPosition(), (Vec2{1, 1}));
    // Only x and y are written, and the z of 3 set above stays.
    prt->SetAnchoredPosition({-3, 0});
    EXPECT_EQ(popup.LocalPosition(), (Vec3{-3, 0, 3}));
}

}  // namespace
}  // namespace eng
