#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneEvent.h"
#include "engine/scene/Component.h"

namespace eng {

// A value between minValue and maxValue (0 to 1 by default). Its `fillRect`, when set, is
// stretched from the left edge to the value: its anchorMax.x follows the normalized value.
class Slider : public Cloneable<Slider, Component> {
public:
    static constexpr const char* kTypeName = "Slider";

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    SceneEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] (rounded with wholeNumbers); raises onValueChanged when
    // the stored value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Constrain(float v) const;
    void UpdateFill();
    float value_ = 0.0f;
};

}  // namespace eng
