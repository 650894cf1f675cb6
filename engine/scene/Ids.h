#pragma once
#include <cstdint>

namespace eng {

// Slot index plus generation. Generation 0 never names a live slot, so a default id is none,
// and a slot that was freed and reused gets a new generation, so old ids read as none.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const SlotId&) const = default;
};

using ObjectId = SlotId;
using ComponentId = SlotId;

// Scenes are numbered by load; the two special ones never unload.
using SceneHandle = std::int32_t;
inline constexpr SceneHandle kNoScene = 0;
inline constexpr SceneHandle kTemplateScene = 1;  // templates: never active, never stepped
inline constexpr SceneHandle kPersistentScene = 2;  // objects kept across scene loads

}  // namespace eng
