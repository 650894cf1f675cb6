/*
 * Counts each played type in its own array slot, then logs it by name if a logger is set.
 */
#include "platform/headless/LoggingHaptics.h"

#include <numeric>
#include <string>

namespace plat {

int LoggingHaptics::Total() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

void LoggingHaptics::Emit(HapticType type) {
    ++counts_[static_cast<std::size_t>(type)];
    if (logger_) logger_(std::string("[haptics] ") + HapticTypeName(type));
}

}  // namespace plat
