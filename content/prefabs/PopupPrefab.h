#pragma once
// Price popups: the template the pool copies, and the pool's object.
//
// "PricePopup": a RectTransform with a dark backing Image and an Animator that fades it out,
// child 0 "Text" with the Text the stack writes "+$n" into.
// "ObjectPool": the ObjectPool behaviour holding `amount` copies of the popup.
#include "engine/components/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

inline constexpr int kPopupPoolSize = 10;

// The popup's fade: it holds, then fades the backing and the text to nothing by 0.6 s.
eng::AnimatorControllerRef PopupFadeController();

eng::GameObject BuildPricePopup(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildObjectPool(eng::World& world, eng::GameObject popupTemplate, int amount = kPopupPoolSize,
                                eng::GameObject parent = {});

}  // namespace content
