#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

// The keys the game and the desktop controls read. The phone's back key arrives as Escape,
// as it does in mainstream engines, so Back is the same key.
enum class Key : unsigned char {
    Escape,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    R,
    P,
    M,
    Count,
    Back = Escape,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The name used in input files ("Escape", "Space", ...).
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace eng
