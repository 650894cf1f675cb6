#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A sprite drawn in the rectangle, tinted by color, optionally only partly filled.
class Image : public Cloneable<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";

    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    SpriteRef sprite;
    FillMethod fillMethod = FillMethod::None;
    bool fillClockwise = true;  // radial fills
    int fillOrigin = 0;         // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool preserveAspect = false;

    void SetSprite(SpriteRef s) { sprite = std::move(s); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace eng
