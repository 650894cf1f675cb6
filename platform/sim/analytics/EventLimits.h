#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/EventAnalytics.h"

namespace plat {

// The limits event analytics services usually enforce: they drop or cut what breaks them, so
// the stand-in keeps such an event and says what a real service would have done.
struct EventLimits {
    static constexpr std::size_t kMaxNameLength = 40;
    static constexpr std::size_t kMaxParameters = 25;
    static constexpr std::size_t kMaxTextLength = 100;  // characters, not bytes
};

// True for 1 to 40 ASCII letters, digits or underscores, the first a letter.
bool IsValidEventName(std::string_view name);
// Characters of UTF-8 text (bytes that do not continue a character).
std::size_t CharacterCount(std::string_view text);

// What breaks the limits in one event, one line per fault; empty when nothing does.
std::vector<std::string> EventLimitWarnings(std::string_view name, const std::vector<EventParameter>& parameters);

}  // namespace plat
