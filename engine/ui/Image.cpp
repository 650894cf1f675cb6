/*
 * Keeps the fill amount within 0 to 1, storing NaN as 0.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : mathf::Clamp01(amount);
}

}  // namespace eng
