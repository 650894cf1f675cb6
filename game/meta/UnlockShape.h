#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class Store;

// The panel after the win multiplier: the picture of the next hand fills up by a share each
// level; a rewarded bonus adds what a sweeping marker stands on; a full picture offers the
// hand for a rewarded ad. Leaving always completes the level. Progress is the saved "Render",
// the fraction still locked, worked in single precision.
class UnlockShape : public eng::Cloneable<UnlockShape, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "UnlockShape";

    eng::Ref<eng::Image> shapeImage, renderImage, claimImage;
    eng::GameObject Image3D, Hand3D;
    eng::Ref<eng::RectTransform> startLine, endLine;
    std::vector<eng::SpriteRef> shapesHand, shapesHandBorder;
    eng::GameObject unlockButton, skipButton;
    eng::Ref<eng::Text> shapePercentText, buttonPercenttext;
    eng::GameObject ui_ClaimPanel;
    eng::Ref<eng::Button> claimButton;
    eng::Ref<Store> tempStore;
    int unlockingHand = 1;

    const eng::MethodTable& Methods() const override;

    void SetButton();
    void StartDonutUnlock();
    void WatchVideo();
    void GetReward();
    void ClaimReward();
    void GetUnlockReward();
    void NextLevel(bool changeShape);
    void UpdateNewShapeToOpen();

    // The percentage form: rounded to a whole number, halves away from zero, then "%".
    static std::string Percent(float value);

    bool Stopped() const { return m_stop; }
    float RenderValue() const { return renderValue; }
    int ShapeIndex() const { return shapeIndex; }

private:
    void StartNextLevel();
    void Leave(bool changeShape);
    eng::Routine UnlockDounut();
    eng::Routine BonusUnlock();
    void ShowPercent(float shown);
    void ShowClaimPanel();
    void SetOffersInteractable(bool on);

    bool m_stop = false;
    float renderValue = 1;
    int shapeIndex = 0;
    // This showing has been left (skip, bonus or claim): a second way out does nothing, so
    // the level is completed once.
    bool leaving = false;
    bool scheduled = false;  // a bonus or a claim leads on in a second
    bool rewarded = false;
};
