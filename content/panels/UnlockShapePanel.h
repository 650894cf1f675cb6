#pragma once
// The shape-unlock panel ("UnlockShape", hidden until the win multiplier hands over).
//
//   root               UnlockShape
//     "Picture"        660 units high (6.6 a per cent) at 0.7 scale, centred:
//       "ShapeImage"   shapeImage, the hand's coloured outline
//       "RenderImage"  renderImage, the grey locked cover, filled from the top by "Render"
//       "StartLine", "EndLine"   the bonus band's marks (startLine, endLine)
//       "PercentText"  shapePercentText
//     "UnlockButton"   WatchVideo: child 0 "Label", child 1 "AdIcon" (a second button),
//                      child 2 "ButtonPercent" (buttonPercenttext)
//     "SkipButton"     NextLevel(false); like every button, clear of the banner strip
//                      along the bottom edge (75 units)
//     "ClaimPanel"     ui_ClaimPanel: "ClaimImage", "Hand3D" (models of hands 1-5, child
//                      hand - 1, with an idle Animator), "ClaimButton" (ClaimReward; child 1 a
//                      second button), "ClaimSkip" (NextLevel(false))
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}
class Store;
class UnlockShape;

namespace content::panels {

struct UnlockShapePanel {
    eng::GameObject root;
    UnlockShape* panel = nullptr;
};

// `store` is the store panel's Store (tempStore), which keeps the hands to unlock.
UnlockShapePanel BuildUnlockShapePanel(eng::World& world, eng::GameObject parent, Store* store);

}  // namespace content::panels
