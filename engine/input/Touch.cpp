/*
 * Converts touch phases to lower-case names and back through one table indexed by enum value.
 */
#include "engine/input/Touch.h"

#include <array>
#include <cstddef>

namespace eng {

namespace {
// Must keep the order of TouchPhase, since the position is cast to the phase.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended",
                                                         "canceled"};
}  // namespace

std::string_view TouchPhaseName(TouchPhase phase) {
    const auto i = static_cast<std::size_t>(phase);
    return i < kPhaseNames.size() ? kPhaseNames[i] : std::string_view{"?"};
}

// The match is exact: "Began" gives nullopt.
std::optional<TouchPhase> TouchPhaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPhaseNames.size(); ++i)
        if (kPhaseNames[i] == name) return static_cast<TouchPhase>(i);
    return std::nullopt;
}

}  // namespace eng
