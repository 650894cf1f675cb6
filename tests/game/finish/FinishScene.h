#pragma once
// A run scene for the end of a level: the real prefabs of stations, sell points, thieves, the
// bar, the truck and the kids on a bare level, with the level flow's panels counted instead
// of shown.
#include "tests/game/scenario/RunScene.h"

#include <string>

#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/touch/TouchDrag.h"
#include "engine/ui/Text3D.h"
#include "content/prefabs/PartPrefab.h"
#include "engine/tween/TweenSystem.h"
#include "game/runner/FinishCalls.h"

namespace finish {

using scenario::kStep;

class FinishScene : public scenario::RunScene {
protected:
    int reactPanels = 0, popupPanels = 0, watchPanels = 0;

    FinishScene() {
        FinishCalls::Reset();
        FinishCalls::onReactPanel = [this] { ++reactPanels; };
        FinishCalls::onPopupPanel = [this] { ++popupPanels; };
        FinishCalls::onWatchRewardPanel = [this] { ++watchPanels; };
    }
    ~FinishScene() override { FinishCalls::Reset(); }

    // Sets the prices of the stack's parts, front first, and the run cash to match.
    void SetPrices(const std::vector<int>& prices) {
        SnakeController::m_cash = 1;
        for (std::size_t i = 0; i < prices.size() && i < snake->BodyParts.size(); ++i) {
            snake->BodyParts[i].GetComponent<SnakeBody>()->m_price = prices[i];
            SnakeController::m_cash += prices[i];
        }
    }
    // The first packed part of the stack.
    eng::GameObject PackedPart() const {
        for (eng::GameObject p : snake->BodyParts)
            if (p && p.GetComponent<SnakeBody>()->is_packed) return p;
        return {};
    }
    bool Dragging() const { return rig.player.GetComponent<eng::TouchDrag>()->Enabled(); }
    static eng::Animator* AnimatorOf(eng::GameObject o) { return o.GetComponent<eng::Animator>(); }
    static std::string Text3DOf(eng::GameObject o) {
        auto* t = o.GetComponent<eng::Text3D>();
        return t ? t->text : std::string();
    }
    // The level copy's finish character (the face's grandparent) and its body.
    eng::GameObject Character() const { return snake->m_Face.Parent().Parent(); }
    eng::GameObject Body() const { return snake->m_Face.Parent(); }
    float MouthWeight() const { return snake->m_FaceSkin->GetBlendShapeWeight(snake->blendShapeIndex); }
    // The level copy's objects made by one prefab, in track order.
    std::vector<eng::GameObject> Copies(const std::string& name) const { return AllInLevel(name); }
};

}  // namespace finish
