#pragma once
// The store panel ("Store", hidden until the level menu opens it).
//
//   root                 Store
//     "Tabs"             "HandTab" ShowHandPanel, "ShapeTab" ShowShapePanel, "BoxesTab" ShowBoxesPanel
//     "Preview"          "ShowImage" (ui_showImage), "ShowHand3D" (ui_ShowHand3D, a model per item)
//     "HandButton"       ui_HandButton, holding
//       "HandItems"      handItems: six cards "Card0".."Card5" (Buttons, SelectHand(i)), each with
//                        child 0 "Selected", child 1 "Picture" (Image), child 2 "Lock"
//     "CashButton"       UnlockWithCash; child 0 "Price" (the price text)
//     "FreeButton"       child 0 "FreeAdButton", the Button of WatchVideo(0)
//     "CloseButton"      closes the store (the gameplay manager's HideStore)
//     "UseNowPanel"      ui_useNowPanel: "UseNowImage", "UseHand3D" (ui_useHand3D), "UseButton"
//                        UseDonut, "SkipUseButton" SkipUse
//     "TutorialPanel"    ui_tutorialPanel: "TutorialHand" (HandAnimator, bool "HandOut"),
//                        "TutorialCashButton", "TutorialCloseButton"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class Store;

namespace content::panels {

struct StorePanel {
    eng::GameObject root;
    Store* store = nullptr;
};

StorePanel BuildStorePanel(eng::World& world, eng::GameObject parent);

}  // namespace content::panels
