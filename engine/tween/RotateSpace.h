#pragma once
#include <cstdint>

namespace eng {

// The axis of a rotate-by tween: a world axis (the default), or the object's own axis.
enum class RotateSpace : std::uint8_t { World, Self };

}  // namespace eng
