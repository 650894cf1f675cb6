// Every panel fits a portrait phone screen, and each control the player sees can be reached
// by a press at its middle: nothing lies over it.
#include "tests/game/meta/MetaScene.h"

#include "content/panels/MetaPanels.h"

#include <ostream>

#include "engine/ui/PressRouter.h"
#include "engine/ui/Selectable.h"
#include "game/runner/SnakeController.h"
#include "game/meta/BonusLevel.h"
#include "game/meta/DailyRewardPanel.h"
#include "game/meta/FailLevel.h"
#include "game/meta/PopupPanel.h"
#include "game/meta/ReactionPopup.h"

namespace meta {
namespace {

class Layout : public MetaScene {
protected:
    const eng::Vec2 screen{540, 960};

    // The middle of an object, in screen pixels.
    eng::Vec2 ScreenMiddle(eng::GameObject o) const {
        eng::Vec3 p = ui.InverseTransformPoint(o.TransformPoint({0, 0, 0}));
        return ui.GetComponent<eng::Canvas>()->CanvasToScreen({p.x, p.y}, screen);
    }
    // Shows the panel and checks every visible control on it.
    void Check(eng::GameObject root, int expectedControls) {
        SCOPED_TRACE(root.Name());
        root.SetActive(true);
        Run(0.05f);
        EXPECT_FLOAT_EQ(root.LocalScale().x, 2.0f);
        EXPECT_EQ(root.GetComponent<eng::RectTransform>()->Size(), (eng::Vec2{540, 960}));
        int controls = 0;
        root.Walk(
            [&](eng::GameObject o) {
                auto* control = o.GetComponent<eng::Button>();
                if (!control || !o.ActiveInHierarchy()) return;
                ++controls;
                eng::RectTransform::Rect r = o.GetComponent<eng::RectTransform>()->LocalRect();
                for (eng::Vec2 corner : {r.min, r.max}) {
                    eng::Vec3 c = root.InverseTransformPoint(o.TransformPoint({corner.x, corner.y, 0}));
                    EXPECT_LE(std::abs(c.x), 270.5f) << o.Name();
                    EXPECT_LE(std::abs(c.y), 480.5f) << o.Name();
                }
                // What lies topmost at its middle is the control or a part of it (a control that
                // is not interactable takes the press and does nothing, as it should).
                eng::GameObject hit = eng::PressRouter::HitObject(world, ScreenMiddle(o), screen);
                EXPECT_TRUE(hit == o || hit.IsChildOf(o)) << o.Name() << " is covered by " << hit.Name();
                if (control->interactable) {
                    EXPECT_EQ(eng::PressRouter::FindPressable(world, ScreenMiddle(o), screen), control) << o.Name();
                }
            },
            false);
        EXPECT_EQ(controls, expectedControls);
        root.SetActive(false);
    }
};

// The whole set, as the gameplay screen builds it, over the screen's other panels.
TEST_F(Layout, EveryPanelFitsAndEveryControlCanBePressed) {
    ReadyAd();
    content::panels::MetaPanels all = content::panels::BuildMetaPanels(world, ui);
    Check(all.store.root, 3 + 6 + 1 + 1 + 1 + 1);  // tabs, cards, cash, free (+ its badge), close
    Check(all.win.root, 3);                         // claim (+ badge), no thanks
    Check(all.unlock.root, 3);                      // bonus (+ badge), skip
    Check(all.popup.root, 2);                       // the claim and its badge; the skip waits
    Check(all.react.root, 5);
    Check(all.bonus.root, 3);
    Check(all.fail.root, 2);
    Check(all.daily.root, 1);
}

// The banners sit on the screen's bottom edge: a strip 50 points high on a phone 360 points
// wide, 75 units of a panel 540 units wide. No button of any panel, shown or waiting (a claim
// panel inside a panel, a skip that appears later), may lie under it, where a press would hit
// the banner instead.
TEST_F(Layout, NoButtonLiesUnderTheBannerStrip) {
    constexpr float kStripTop = -480 + 50 * 540.0f / 360;
    content::panels::MetaPanels all = content::panels::BuildMetaPanels(world, ui);
    const eng::GameObject roots[] = {all.store.root, all.win.root,   all.unlock.root, all.popup.root,
                                     all.react.root, all.bonus.root, all.fail.root,   all.daily.root};
    int buttons = 0;
    for (eng::GameObject root : roots) {
        root.Walk([&](eng::GameObject o) {
            if (!o.GetComponent<eng::Button>()) return;
            ++buttons;
            const eng::RectTransform::Rect r = o.GetComponent<eng::RectTransform>()->LocalRect();
            const float bottom = root.InverseTransformPoint(o.TransformPoint({0, r.min.y, 0})).y;
            EXPECT_GE(bottom, kStripTop) << root.Name() << " / " << o.Name();
        });
    }
    EXPECT_GT(buttons, 30) << "the walk reached the panels' buttons";
}

// A click with the mouse on the win multiplier's plain claim goes through the screen's press
// routing to the panel.
TEST_F(Layout, AMouseClickClaims) {
    SnakeController::m_cash = 50;
    win.root.SetActive(true);
    Run(0.1f);
    ASSERT_TRUE(eng::PressRouter::PressAt(world, ScreenMiddle(Find(win.root, "NoThanksButton")), screen));
    Run(2.1f);
    EXPECT_EQ(credits, std::vector<int>{50});
}

}  // namespace
}  // namespace meta
