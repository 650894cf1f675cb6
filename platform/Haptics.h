#pragma once
#include <cstddef>

namespace plat {

// The named haptic patterns phones offer.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Count,
};

inline constexpr std::size_t kHapticTypeCount = static_cast<std::size_t>(HapticType::Count);

// Plays haptic patterns. The on/off switch lives here, not in each backend, so switching
// haptics off silences every backend alike.
class Haptics {
public:
    virtual ~Haptics() = default;

    void Play(HapticType type) {
        if (enabled_ && type != HapticType::Count) Emit(type);
    }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

protected:
    virtual void Emit(HapticType type) = 0;

private:
    bool enabled_ = true;
};

const char* HapticTypeName(HapticType type);

}  // namespace plat
