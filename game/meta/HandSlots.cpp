/*
 * Converts hand ownership between text and slot values.
 */
#include "game/meta/HandSlots.h"

namespace HandSlots {

Entries Parse(std::string_view text) {
    Entries e{};
    for (int i = 0; i < kCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        e[at] = at < text.size() && text[at] == static_cast<char>('0' + i) ? i : 0;
    }
    return e;
}

std::string Format(const Entries& entries) {
    std::string s;
    for (int i = 0; i < kCount; ++i) {
        const int v = entries[static_cast<std::size_t>(i)];
        s += static_cast<char>('0' + (v == i ? i : 0));
    }
    return s;
}

// False for misplaced digits or a wrong length: "0213" parses to item 3 alone, which Format writes
// as "000300".
bool IsClean(std::string_view text) { return text == Format(Parse(text)); }

}  // namespace HandSlots
