#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/Haptics.h"

namespace plat {

// Haptics for machines without a motor: counts what would have been played, per type, and
// can log each play. Tests read the counts.
class LoggingHaptics : public Haptics {
public:
    using Logger = std::function<void(std::string_view)>;

    int Count(HapticType type) const {
        return type == HapticType::Count ? 0 : counts_[static_cast<std::size_t>(type)];
    }
    int Total() const;
    void ResetCounts() { counts_ = {}; }
    // Empty by default: plays are silent.
    void SetLogger(Logger logger) { logger_ = std::move(logger); }

protected:
    void Emit(HapticType type) override;

private:
    std::array<int, kHapticTypeCount> counts_{};
    Logger logger_;
};

}  // namespace plat
