/*
 * Limits a value as it is stored and mirrors it to the fill's anchors. Changing minValue or
 * maxValue afterwards leaves both as they were until the next set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    // NaN compares unequal even to itself, so a stored one would make SetValue raise the event on
    // every call.
    if (std::isnan(v)) v = lo;
    v = mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateFill();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    return span == 0 ? 0.0f : mathf::Clamp01((value_ - minValue) / span);
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::LerpUnclamped(minValue, maxValue, mathf::Clamp01(t))); }

void Slider::UpdateFill() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = normalizedValue();
    }
}

}  // namespace eng
