#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"

// The better-shape offer at the finish line: one of the candidate shapes, drawn at random each
// time the panel shows; a rewarded ad turns the whole stack into it.
class PopupPanel : public eng::Cloneable<PopupPanel, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "PopupPanel";

    std::vector<eng::GameObject> donuts;
    eng::GameObject skipBtn;
    int index = 0;

    void OnEnable() override;
    const eng::MethodTable& Methods() const override;

    void Claim();

private:
    void ShowSkipBtn();
    void ShowAd();
    bool claimed = false;  // this showing's reward was taken
};
