#pragma once
#include <array>
#include <string>
#include <string_view>

// The saved "Hands" text: six digits, position i holds the digit i when store item i is owned
// and '0' when it is locked. A text that was edited or cut short is read position by position:
// only a position that holds its own digit counts as owned, so nothing is unlocked by a stray
// digit and a short text is simply locked past its end. Writing always gives six clean digits.
namespace HandSlots {

inline constexpr int kCount = 6;
using Entries = std::array<int, kCount>;

Entries Parse(std::string_view text);
std::string Format(const Entries& entries);
// Whether the text is exactly what Format would write for what Parse reads.
bool IsClean(std::string_view text);

}  // namespace HandSlots
