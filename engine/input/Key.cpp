/*
 * Converts keys to the names used in input files and back, both ways through one table indexed by
 * enum value.
 */
#include "engine/input/Key.h"

#include <array>

namespace eng {

namespace {
// Must keep the enum's order, since the position is the key.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Escape", "Space", "Enter", "Left", "Right", "Up", "Down",
    "A", "D", "W", "S", "R", "P", "M",
};
}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyCount ? kNames[i] : std::string_view{"?"};
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Back equals Escape, so KeyName gives "Escape" for it.
    if (name == "Back") return Key::Back;
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace eng
