#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

class TweenSystem;

// Names one running tween. Setting up a tween that has finished or was killed does nothing,
// so a handle can be kept and used without checks. A handle must not outlive its world.
//   world.Tweens().Move(box, target, 1.0f).SetEase(Ease::InOutCubic).OnComplete([&] { ... });
class Tween {
public:
    Tween() = default;

    // Progress curve from now on; the default is OutQuad.
    Tween& SetEase(Ease ease);
    // Runs once when the tween finishes normally (never after a kill or when its target dies).
    // The callback may start and kill tweens, those of the same target included.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; its completion does not run.
    void Kill();
    // True until the tween finishes or is killed, or its target is found destroyed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    std::uint64_t Serial() const { return serial_; }

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::uint64_t serial) : system_(system), serial_(serial) {}

    TweenSystem* system_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace eng
